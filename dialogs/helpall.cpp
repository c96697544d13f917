#include "dialogs/helpall.h"

#include "core/colours.h"
#include "core/twips.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPushButton>

#include <algorithm>

namespace gridcraft {

namespace {

// The smallest size the text is set in, in points; below it a desktop would have to do with
// broken lines.
constexpr qreal SmallestPointSize = 5.0;

}  // namespace

HelpAll::HelpAll(Program& program)
    : SmallWindow(program, Id, smallwindowflags::CaptionOnly, 7140, 5970),
      HelpText(new ReadOnlyText(program.platform(), this)),
      ExitHelp(commandButton(this, QStringLiteral("ExitHelp"), tr("E&xit"), 2820, 5580, 1125, 345)) {
    setWindowTitle(tr("Help"));

    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setGeometry(pxRect(150, 60, 6850, 5475));
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(HelpText, bgrColour(Cyan));

    setTabOrder(ExitHelp, HelpText);
    ExitHelp->setFocus();
    connect(ExitHelp, &QPushButton::clicked, this, [this] { closeSelf(); });

    HelpText->setText(texts::helpText());
    // The box's room is known once it has been laid out, and again whenever it changes.
    HelpText->viewport()->installEventFilter(this);
    fitLines();
}

qreal HelpAll::lineRoom() const {
    // The text box lays each line out within its view less the document's margin on both sides;
    // one pixel more is kept for the rounding of the glyphs' advances.
    return HelpText->viewport()->width() - 2 * HelpText->document()->documentMargin() - 1;
}

void HelpAll::fitLines() {
    // Every line of the text is a line of its own, laid out by hand with leading spaces: the
    // desktop's font where the longest line fits, else the largest smaller size where it does.
    const QStringList lines = texts::helpLines();
    QFont font = QApplication::font(HelpText);
    const qreal room = lineRoom();
    if (font.pointSizeF() > 0 && room > 0) {
        auto widest = [&](const QFont& f) {
            const QFontMetricsF metrics(f);
            qreal w = 0;
            for (const QString& line : lines) w = std::max(w, metrics.horizontalAdvance(line));
            return w;
        };
        for (qreal size = font.pointSizeF(); size > SmallestPointSize && widest(font) > room; size -= 0.5)
            font.setPointSizeF(size - 0.5);
    }
    if (HelpText->font() != font) HelpText->setFont(font);
}

bool HelpAll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == HelpText->viewport() && event->type() == QEvent::Resize) fitLines();
    return SmallWindow::eventFilter(watched, event);
}

}  // namespace gridcraft
