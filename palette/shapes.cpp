#include "palette/shapes.h"

#include "core/colours.h"
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "palette/iconframepage.h"
#include "platform/accessiblecells.h"
#include "platform/accessiblewindows.h"
#include "platform/announcement.h"
#include "platform/x11/windowbuttons.h"
#include "platform/x11/windowframe.h"
#include "widgets/controls.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace gridcraft {

namespace {

// The window's size, twips, frame included.
constexpr int WindowWidth = 2160;
constexpr int WindowHeight = 6060;
// The frame that size was drawn for, a one-pixel border round a 19-pixel title bar: the client
// area it leaves (142 x 383 pixels) is the one the pages and buttons were laid out in, and the
// one to keep where no window manager says what frame it draws.
constexpr int DesignFrameWidth = 30;
constexpr int DesignFrameHeight = 315;

}  // namespace

QString Shapes::pageCaption(int page) {
    // The page's name, then its number at the right end of the title label, where the
    // spaces put it.
    static constexpr std::array<const char*, PageCount> captions{
        QT_TR_NOOP("Mechanical Parts    1"),    QT_TR_NOOP("Building Materials   2"),
        QT_TR_NOOP("Tube Fittings          3"), QT_TR_NOOP("Kid's Corner           4"),
        QT_TR_NOOP("Kid's Fun Shapes    5"),    QT_TR_NOOP("Misc.                    6"),
    };
    return page >= 0 && page < PageCount ? tr(captions[static_cast<std::size_t>(page)]) : QString();
}

const QImage& Shapes::picture(int n) const { return program().catalogue().picture(n); }

QRect Shapes::picSourceRect(int n) { return IconFramePage::cellRect(n); }

int Shapes::partAtPixel(int page, QPoint pixel) { return IconFramePage::partAtPixel(page, pixel); }

QString Shapes::helpParagraphs() {
    return QStringList{
        tr("Left click on any part in 'Shapes', then left click the box in the main work area "
           "where you wish to place the part."),
        tr("To erase a part in a work area box, right click on it."),
        tr("Two parts can be put in the same box, the first one goes to the back and the second "
           "one in front."),
        tr("Click << or >> button to select pages 1 - 6."),
        tr("Click on 'Shapes' title bar and drag it to a new position."),
        tr("Without a mouse: F6 goes from the work area to 'Shapes' and back; the arrow keys "
           "move in either, Enter picks a part or places it, Delete erases."),
    }
        .join(QStringLiteral("\r\n\r\n"));
}

Shapes::Shapes(Program& program)
    : ProgramWindow(program, Id, program.containerWindow(),
                    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Shapes"));
    setAccessibleRole(this, QAccessible::Window);
    // A utility window of the container's: window managers keep it with the program.
    // The palette floats above the work area (the work area makes it topmost each time it shows
    // it; it is so from the start) and never takes the activation by being shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    offerNoTitleBarButtons(this);
    fillWindow(this, bgrColour(Black));

    for (int page = 0; page < PageCount; ++page) {
        frames_[static_cast<std::size_t>(page)] = new IconFramePage(*this, page, pageCaption(page), this);
        frames_[static_cast<std::size_t>(page)]->setVisible(page == 0);
    }

    // Enter and Space press the button that has the focus.
    PrevFrame = commandButton(this, QStringLiteral("PrevFrame"), QStringLiteral("&< <"), 0, 5410, 550, 300);
    NextFrame =
        commandButton(this, QStringLiteral("NextFrame"), QStringLiteral("&> >"), 1590, 5415, 550, 300);
    Help1 = commandButton(this, QStringLiteral("Help1"), tr("&Help"), 540, 5410, 1065, 300);
    // A screen reader says what the page buttons do; their captions are arrows.
    PrevFrame->setAccessibleName(tr("Previous page"));
    NextFrame->setAccessibleName(tr("Next page"));
    // Their arrows point the way the buttons stand, whichever way the language reads.
    PrevFrame->setLayoutDirection(Qt::LeftToRight);
    NextFrame->setLayoutDirection(Qt::LeftToRight);
    // The middle button lies over the ends of its neighbours.
    Help1->raise();
    connect(PrevFrame, &QPushButton::clicked, this, &Shapes::PrevFrame_Click);
    connect(NextFrame, &QPushButton::clicked, this, &Shapes::NextFrame_Click);
    connect(Help1, &QPushButton::clicked, this, &Shapes::Help1_Click);

    HelpText = new ReadOnlyText(program.platform(), this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setGeometry(pxRect(45, 720, 2025, 4635));
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    singleLineBorder(HelpText);
    fillBackground(HelpText, bgrColour(Cyan));
    HelpText->hide();

    // The page frames take the focus where they stand in the order: the first two before the
    // buttons, the other four after the help text. Only the frame on view can have it.
    const QList<QWidget*> order{frames_[0], frames_[1], PrevFrame,  NextFrame,  Help1,
                                HelpText,   frames_[2], frames_[3], frames_[4], frames_[5]};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Back to the container, where the work area has the keyboard again as it had it.
    auto* back = new QShortcut(PaletteKey, this, this, [this] {
        if (QWidget* container = this->program().containerWindow()) container->activateWindow();
    });
    back->setContext(Qt::WindowShortcut);

    // Load step: the window at its place, page 1 on view, and shown.
    keepOuterSize();
    move(pxPoint(PaletteStartPlace.x(), PaletteStartPlace.y()));
    program.state().CurrentPage = 0;
    show();
}

QWidget* Shapes::IconFrame(int page) const {
    return page >= 0 && page < PageCount ? frames_[static_cast<std::size_t>(page)] : nullptr;
}

void Shapes::keepOuterSize() {
    // The design size is the outer size; the client area is what the frame leaves of it, where
    // the window manager says what frame it draws. Where none says so (Wayland, whose title
    // bar lies outside the client area; an X window manager that sets no frame extents) no
    // frame can be measured, and the client area is the one the design's own frame left: a
    // frame guessed from the window's geometry would be subtracted from a size that never held
    // it. While the window is being shown again its extents may read empty: those seen last
    // still hold. However large a frame, the pages and the bottom row of buttons keep their room.
    if (const auto extents = reportedFrameExtents(this)) {
        const QSize frame(extents->left() + extents->right(), extents->top() + extents->bottom());
        if (!frame.isNull()) frame_ = frame;
    }
    const int bottomRow = std::max({PrevFrame->geometry().bottom(), Help1->geometry().bottom(),
                                    NextFrame->geometry().bottom()}) +
                          1;
    const QSize room(frames_[0]->geometry().right() + 1, bottomRow);
    const QSize frame = frame_.isNull() ? pxSize(DesignFrameWidth, DesignFrameHeight) : frame_;
    const QSize client = (pxSize(WindowWidth, WindowHeight) - frame).expandedTo(room);
    if (minimumSize() != client || maximumSize() != client) setFixedSize(client);
}

void Shapes::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void Shapes::moveEvent(QMoveEvent* event) {
    ProgramWindow::moveEvent(event);
    keepOuterSize();  // the frame may have come or changed with the move
}

void Shapes::showEvent(QShowEvent* event) {
    ProgramWindow::showEvent(event);
    keepOuterSize();
}

void Shapes::NextFrame_Click() {
    int& page = program().state().CurrentPage;
    if (page > PageCount - 2) {
        program().platform().beep();
        return;
    }
    ++page;
    showPage(page - 1, page);
}

void Shapes::PrevFrame_Click() {
    int& page = program().state().CurrentPage;
    if (page < 1) {
        program().platform().beep();
        return;
    }
    --page;
    showPage(page + 1, page);
}

void Shapes::showPage(int from, int to) {
    IconFramePage* old = frames_[static_cast<std::size_t>(from)];
    IconFramePage* shown = frames_[static_cast<std::size_t>(to)];
    // A page turned while its frame has the focus hands the focus to the page now on view,
    // where hiding the old one alone would send it to the next control.
    const bool focused = old->hasFocus();
    shown->show();
    if (focused) shown->setFocus(Qt::OtherFocusReason);
    old->hide();
    announce(this, shown->accessibleName());
}

int Shapes::highlightedPart() const {
    return frames_[static_cast<std::size_t>(program().state().CurrentPage)]->highlightedPart();
}

bool Shapes::highlightShown() const {
    return frames_[static_cast<std::size_t>(program().state().CurrentPage)]->highlightShown();
}

void Shapes::takeKeyboard() {
    IconFramePage* page = frames_[static_cast<std::size_t>(program().state().CurrentPage)];
    page->showKeyboardHighlight();
    page->setFocus(Qt::ShortcutFocusReason);
    activateWindow();
}

void Shapes::Help1_Click() {
    helpShown_ = !helpShown_;
    Help1->setText(helpShown_ ? tr("&Close Help") : tr("&Help"));
    if (helpShown_) {
        HelpText->show();
        HelpText->setText(helpParagraphs());
        fitHelpText();
    } else {
        HelpText->hide();
    }
    announce(this, helpShown_ ? tr("Help shown over the page") : tr("Help closed"));
}

void Shapes::fitHelpText() {
    // The box has no scroll bars: the desktop's font, made smaller where the whole text would
    // not fit in the box otherwise.
    QFont font = this->font();
    if (font.pointSizeF() <= 0) return;
    const QString text = HelpText->toPlainText();
    const int margin = 2 * static_cast<int>(HelpText->document()->documentMargin() + 0.5) + 2;
    const QRect room(0, 0, HelpText->viewport()->width() - margin, HelpText->viewport()->height() - margin);
    for (qreal size = font.pointSizeF(); size > 5; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(room.adjusted(0, 0, 0, 10000), Qt::TextWordWrap, text);
        if (needed.height() <= room.height()) break;
    }
    HelpText->setFont(font);
}

void Shapes::PicSource_Click(int n) {
    if (n < 1 || n > Catalogue::PartCount) return;
    const int before = chosenPart();
    program().state().CurrentPart = n;
    program().state().SkipNextRelease = 0;
    // Assistive technology hears which part is the chosen one now.
    if (before != n)
        for (IconFramePage* page : frames_)
            for (int part : {before, n}) notifyCellSelectionChanged(page, page->cellOfPart(part));
    // Said where the user is: on the part itself when the keys are on it, else in a few words.
    IconFramePage* page = frames_[static_cast<std::size_t>(program().state().CurrentPage)];
    if (page->hasFocus() && page->highlightedPart() == n)
        notifyFocusCellChanged(page);
    else
        announce(this, pickedName(n));
}

QString Shapes::pickedName(int part) { return tr("%1, picked").arg(Catalogue::partName(part)); }

int Shapes::chosenPart() const {
    const ProgramState& s = program().state();
    return s.CurrentPart == EraseMarker ? s.SavedPart : s.CurrentPart;
}

}  // namespace gridcraft
