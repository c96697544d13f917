#include "dialogs/allyesno.h"

#include "core/colours.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "platform/accessiblewindows.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPushButton>

namespace gridcraft {

AllYesNo::AllYesNo(Program& program)
    : SmallWindow(program, Id, smallwindowflags::WithSystemMenu, 2670, 1395),
      Label1(borderedLabel(this, QStringLiteral("Label1"), bgrColour(Cyan), 45, 45, 2580, 960)),
      AllYes(commandButton(this, QStringLiteral("AllYes"), tr("&Yes"), 270, 1035, 780, 285)),
      AllNo(commandButton(this, QStringLiteral("AllNo"), tr("&No"), 1620, 1035, 825, 285)) {
    setWindowTitle(tr("Help"));

    setTabOrder(AllYes, AllNo);
    AllYes->setFocus();
    connect(AllYes, &QPushButton::clicked, this, [this] { answer(Yes); });
    connect(AllNo, &QPushButton::clicked, this, [this] { answer(No); });

    Label1->setText(texts::questionText(program.state().YesNoCode));
    // A screen reader reads the box as an alert, by its question, before the button that has the
    // focus: the question is the box's description, and the label that shows it labels the box,
    // so that it is not read a second time as a label of its own.
    setAccessibleRole(this, QAccessible::AlertMessage);
    setAccessibleDescription(Label1->text());
    Label1->setBuddy(this);
}

void AllYesNo::answer(int code) {
    // Written before closeSelf, so the answer is in place when the box closes.
    program().state().YesNoCode = code;
    closeSelf();
}

}  // namespace gridcraft
