#pragma once

#include "widgets/rules/typing.h"

#include <QColor>
#include <QList>
#include <QPlainTextEdit>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The controls every window of the program is built from, so that a button, a fill, a label or
// a read-only text looks and answers the keys the same in every window. Places and sizes are in
// twips, converted to pixels once, where a control is placed.
namespace gridcraft {

class Platform;

// Fills the widget's background with the colour: its own ground and, for a text box or a list,
// the ground its text stands on.
void fillBackground(QWidget* widget, QColor colour);

// Fills a window's ground with the colour alone. The text boxes and lists in it keep the
// desktop's ground for their text, which they would take from the window otherwise.
void fillWindow(QWidget* window, QColor colour);

// The single-line border the program's labels and text boxes have.
void singleLineBorder(QFrame* frame);

// What Enter does to a command button that has the focus.
enum class EnterKey {
    Presses,  // as the space bar does
    Passes,   // nothing: the window sees the key (the file dialog gives it to its accept button)
};

// A command button at its design place. It is never a window's default button, so Enter where
// no button has the focus does nothing unless the window says otherwise.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height, EnterKey enter = EnterKey::Presses);

// A one-line caption on the window's ground, such as a list's name.
QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height);

// A label with a single-line border on a coloured ground, its text wrapped within it.
QLabel* borderedLabel(QWidget* parent, const QString& name, QColor background, int left, int top, int width,
                      int height);

// Refills a list control only when what it should show differs from what it shows: a refill
// loses the highlight and the scroll position and, in a folder of thousands of files, takes
// time the user sees. Returns whether it refilled.
template <class Entry, class Refill>
bool refillIfChanged(const QList<Entry>& shown, const QList<Entry>& wanted, Refill refill) {
    if (shown == wanted) return false;  // a list shared with the rules is seen as equal at once
    refill(wanted);
    return true;
}

// A multi-line text that typing cannot change, alike in every window that shows one. Each key
// that would enter or remove a character (Backspace and Enter too) is refused with a beep, so
// the user knows the text is not to be typed into. Delete and the caret keys pass silently: the
// caret keys move through the text and scroll it, and Delete, like them, types nothing. Tab
// moves the focus on, and Alt keys go on to the window's access keys. It offers no menu of
// editing commands.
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
