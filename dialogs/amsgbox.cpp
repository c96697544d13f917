#include "dialogs/amsgbox.h"

#include "core/colours.h"
#include "core/twips.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "platform/accessiblewindows.h"
#include "widgets/controls.h"

#include <QPushButton>

namespace gridcraft {

AMsgbox::AMsgbox(Program& program)
    : SmallWindow(program, Id, smallwindowflags::CaptionOnly, 2640, 2220),
      TextMsg(new ReadOnlyText(program.platform(), this)),
      AMsgExit(commandButton(this, QStringLiteral("AMsgExit"), tr("E&xit"), 900, 1845, 960, 330)) {
    setWindowTitle(tr("Help"));
    setAccessibleRole(this, QAccessible::AlertMessage);

    TextMsg->setObjectName(QStringLiteral("TextMsg"));
    TextMsg->setGeometry(pxRect(45, 45, 2535, 1725));
    TextMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(TextMsg, bgrColour(Cyan));

    // The button comes first in the tab order and holds the focus.
    setTabOrder(AMsgExit, TextMsg);
    AMsgExit->setFocus();
    connect(AMsgExit, &QPushButton::clicked, this, [this] { closeSelf(); });

    setReason(QString());
}

void AMsgbox::setReason(const QString& reason) {
    const ProgramState& s = program().state();
    TextMsg->setText(texts::messageText(s.MessageNumber, s.ChosenFile, reason));
    // A screen reader reads the box as an alert, by its message, before the button that has the
    // focus.
    setAccessibleDescription(TextMsg->toPlainText());
}

}  // namespace gridcraft
