#pragma once

#include <QListWidget>

namespace gridcraft {

// A directory list as the file dialog has always had it: the directories from the root down to
// the current one, each shown as an open folder one step further in, then the current one's
// subdirectories as closed folders. A click (or moving the highlight with the keys) only
// highlights an entry; a double click enters it.
class DirectoryList : public QListWidget {
    Q_OBJECT
public:
    struct Line {
        QString label;
        int depth = 0;
        bool open = false;
        bool operator==(const Line&) const = default;
    };

    explicit DirectoryList(QWidget* parent = nullptr);

    // Shows the lines with the given one highlighted; raises no signal.
    void setLines(const QList<Line>& lines, int highlighted);

signals:
    void highlighted(int row);
    void entered(int row);

private:
    QList<Line> lines_;
};

}  // namespace gridcraft
