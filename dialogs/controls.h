#pragma once

#include "core/colours.h"
#include "dialogs/typing.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace gridcraft {

class Platform;

// Fills the widget's background with the colour.
void fillBackground(QWidget* widget, QColor colour);

// A command button at its design place (twips). Enter presses it while it has the focus, as
// the space bar does; it is never a window's default button, so Enter elsewhere does nothing.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height);

// A label with a single-line border on a coloured ground, its text wrapped within it.
QLabel* borderedLabel(QWidget* parent, const QString& name, QColor background, int left, int top, int width,
                      int height);

// A multi-line text that typing cannot change: each typed character is refused with a beep; the
// caret keys move through the text and scroll it.
class ReadOnlyText : public QPlainTextEdit {
    Q_OBJECT
public:
    ReadOnlyText(Platform& platform, QWidget* parent);
    // Shows the text (lines ended by carriage return and line feed) from its first line.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Platform& platform_;
};

}  // namespace gridcraft
