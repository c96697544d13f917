/*
 * Builds and styles the widgets that windows share. The button and label makers place each control
 * through pxRect, which takes twips, and leave it owned by its parent widget; borderedLabel also
 * builds on singleLineBorder and fillBackground. ReadOnlyText passes its text through shownText
 * before showing it, and asks typesCharacter about a key press before the base class sees it.
 */
#include "widgets/controls.h"

#include "core/twips.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace gridcraft {

void fillBackground(QWidget* widget, QColor colour) {
    // Works on a copy of the widget's own palette, so roles other than these two keep their
    // colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void fillWindow(QWidget* window, QColor colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void singleLineBorder(QFrame* frame) {
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height, EnterKey enter) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pxRect(left, top, width, height));
    // Outside a dialog an auto-default button is pressed by Enter while it has the focus and
    // never becomes the default button.
    button->setAutoDefault(enter == EnterKey::Presses);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(pxRect(left, top, width, height));
    return label;
}

QLabel* borderedLabel(QWidget* parent, const QString& name, QColor background, int left, int top, int width,
                      int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(pxRect(left, top, width, height));
    singleLineBorder(label);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(1);
    fillBackground(label, background);
    // The palette is read again here because fillBackground has just replaced it; an older copy
    // would undo the background.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

ReadOnlyText::ReadOnlyText(Platform& platform, QWidget* parent)
    : QPlainTextEdit(parent), platform_(platform) {
    setReadOnly(true);
    // Read-only, yet with a caret that the arrow and page keys move.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line is broken inside itself, so it does not run off to the right.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
}

void ReadOnlyText::setText(const QString& text) {
    setPlainText(shownText(text));
    // Caret and scroll bar both go to the top, so the next arrow key starts from the first visible
    // line.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void ReadOnlyText::keyPressEvent(QKeyEvent* event) {
    // A refused key ends here: accepting it keeps it from travelling on to the parent, so Enter
    // beeps and presses nothing there. Alt combinations, Tab, Delete and the caret keys go on to
    // the base class.
    if (typesCharacter(event->key(), event->modifiers(), event->text())) {
        platform_.beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace gridcraft
