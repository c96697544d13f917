#pragma once

#include "filedialog/rules/filedialogrules.h"

#include <QList>
#include <QListView>

namespace gridcraft {

// The file dialog's directory list: the directories from the root down to
// the current one, each shown as an open folder one step further in, then the current one's
// subdirectories as closed folders. A click (or moving the highlight with the keys) only
// highlights an entry; a double click enters it. The lines are a model shown in rows of one
// height, so that a folder of many thousand subfolders lists at once and a key costs the same
// in any folder.
class DirectoryList : public QListView {
    Q_OBJECT
public:
    // The rules' own lines: the list is shown as they hold it, never copied line by line.
    using Line = FileDialogRules::DirEntry;

    explicit DirectoryList(QWidget* parent = nullptr);

    // Shows the lines with the given one highlighted; raises no signal. A list shared with the
    // one shown is seen as unchanged at once.
    void setLines(const QList<Line>& lines, int highlighted);
    int count() const;

signals:
    void highlighted(int row);
    void entered(int row);

private:
    class Lines;
    Lines* lines_;
};

}  // namespace gridcraft
