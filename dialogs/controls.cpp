/*
 * Makes buttons, bordered labels and a text box that refuses typing. The two factory functions
 * take twips, turn them into pixels and leave the widget to its Qt parent, which deletes it.
 * Colours go through the palette, each step starting from a copy of the current one, so that later
 * changes add to earlier ones.
 */
#include "dialogs/controls.h"

#include "core/twips.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace gridcraft {

void fillBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    // Labels paint their ground with Window and text boxes with Base, so both are set to serve
    // either kind.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pxRect(left, top, width, height));
    // QPushButton answers Enter only with this set or as the default button.
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* borderedLabel(QWidget* parent, const QString& name, QColor background, int left, int top, int width,
                      int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(pxRect(left, top, width, height));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // Text that looks like markup is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(1);
    fillBackground(label, background);
    // Taken after fillBackground, so its colours are kept; WindowText also colours the plain
    // frame.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// The platform is held by reference and must outlive the box.
ReadOnlyText::ReadOnlyText(Platform& platform, QWidget* parent) : QPlainTextEdit(parent), platform_(platform) {
    setReadOnly(true);
    // Read-only, yet with a caret that the arrow and page keys move.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void ReadOnlyText::keyPressEvent(QKeyEvent* event) {
    if (typesCharacter(event->key(), event->modifiers(), event->text())) {
        platform_.beep();
        // Accepted, so that the refused key does not go on to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace gridcraft
