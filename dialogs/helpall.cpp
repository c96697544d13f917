#include "dialogs/helpall.h"

#include "dialogs/controls.h"
#include "dialogs/texts.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QPushButton>

namespace gridcraft {

HelpAll::HelpAll(Program& program)
    : SmallWindow(program, Id, smallwindowflags::CaptionOnly, 7140, 5970),
      HelpText(new ReadOnlyText(program.platform(), this)),
      ExitHelp(commandButton(this, QStringLiteral("ExitHelp"), QStringLiteral("E&xit"), 2820, 5580, 1125, 345)) {
    setWindowTitle(QStringLiteral("Help"));

    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setGeometry(pxRect(150, 60, 6850, 5475));
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(HelpText, bgrColour(Cyan));

    setTabOrder(ExitHelp, HelpText);
    ExitHelp->setFocus();
    connect(ExitHelp, &QPushButton::clicked, this, [this] { closeSelf(); });

    HelpText->setText(texts::helpText());
}

}  // namespace gridcraft
