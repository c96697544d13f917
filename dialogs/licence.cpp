#include "dialogs/licence.h"

#include "core/colours.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace gridcraft {

Licence::Licence(Program& program)
    : SmallWindow(program, Id, smallwindowflags::BorderOnly, 5430, 4755),
      Label1(borderedLabel(this, QStringLiteral("Label1"), bgrColour(Cyan), 90, 90, 5235, 4200)),
      ExitCopyright(commandButton(this, QStringLiteral("ExitCopyright"), tr("&OK"), 2250, 4365, 915, 330)) {
    ExitCopyright->setFocus();
    connect(ExitCopyright, &QPushButton::clicked, this, [this] { closeSelf(); });

    Label1->setText(shownText(texts::noticeText()));
}

void Licence::paintEvent(QPaintEvent* event) {
    SmallWindow::paintEvent(event);
    // Without a title bar the window manager may draw no frame either: the single line is ours.
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gridcraft
