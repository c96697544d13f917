#include "palette/shapes.h"

#include "platform/accessiblecells.h"
#include "platform/windowbuttons.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "shell/colours.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace gridcraft {

namespace {

// The window's size, twips, frame included.
constexpr int WindowWidth = 2160;
constexpr int WindowHeight = 6060;

// A page frame in the client area, and the grid of cells inside it (twips in the frame).
constexpr int FrameLeft = 0, FrameTop = 20, FrameWidth = 2100, FrameHeight = 5380;
constexpr int CellSide = 510;
constexpr int CellsLeft = 30;
constexpr int CellsTop = 240;
constexpr int LinesEnd = 5350;

// The keyboard's highlight of a cell: yellow, which no line or caption of the page uses.
constexpr unsigned HighlightColour = 0x0000FFFF;


int cellLeft(int column) { return CellsLeft + CellSide * column; }
int cellTop(int row) { return CellsTop + CellSide * row; }

// The cell index (0..count-1) whose pixel span holds p, edges rounded one by one so that the
// cells touch; -1 outside.
int cellAt(int p, int first, int count) {
    if (p < px(first)) return -1;
    for (int i = 0; i < count; ++i)
        if (p < px(first + CellSide * (i + 1))) return i;
    return -1;
}

// Every typed character is refused with a beep; keys that type nothing (the caret keys, Tab)
// work as usual.
class HelpTextBox : public QPlainTextEdit {
public:
    HelpTextBox(Platform& platform, QWidget* parent) : QPlainTextEdit(parent), platform_(platform) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool movesFocus = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (!movesFocus && !event->text().isEmpty()) {
            platform_.beep();
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    Platform& platform_;
};

}  // namespace

// One page: the caption in cyan, the 40 pictures in their bordered cells and the white lines.
// With the focus, the arrow keys move a highlight among the cells and Enter or Space chooses
// the highlighted part as a click on it would; without the focus the page looks as ever.
class IconFramePage : public QWidget, public AccessibleCells {
public:
    IconFramePage(Shapes& shapes, int page, QWidget* parent)
        : QWidget(parent), shapes_(shapes), page_(page) {
        setObjectName(QStringLiteral("IconFrame%1").arg(page));
        setAccessibleName(Shapes::pageCaption(page));
        setGeometry(pxRect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        installAccessibleCells();
    }

    // The highlighted cell, as the part it holds.
    int highlightedPart() const { return Catalogue::partAt(page_ + 1, column_, row_); }
    bool highlightShown() const { return hasFocus() && keyboard_; }

    int accessibleCellCount() const override { return Catalogue::Columns * Catalogue::Rows; }
    // Cells in the order of their part numbers, down each column first.
    QString accessibleCellName(int cell) const override { return Catalogue::partName(partOfCell(cell)); }
    QRect accessibleCellRect(int cell) const override { return Shapes::picSourceRect(partOfCell(cell)); }
    int accessibleFocusCell() const override { return highlightedPart() - partOfCell(0); }
    QAccessible::Role accessibleCellRole() const override { return QAccessible::Button; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), bgrColour(Black));

        for (int column = 0; column < Catalogue::Columns; ++column)
            for (int row = 0; row < Catalogue::Rows; ++row) {
                const int n = Catalogue::partAt(page_ + 1, column, row);
                const QRect cell = Shapes::picSourceRect(n);
                // The picture's thin border, then the picture inside it at its natural size.
                p.setPen(palette().color(QPalette::WindowText));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.drawImage(cell.topLeft() + QPoint(1, 1), shapes_.picture(n));
            }

        // White lines over the cell edges: 11 across, 5 down (the outer two from the top, so
        // that they enclose the caption band).
        for (int k = 0; k <= Catalogue::Rows; ++k)
            p.fillRect(QRect(QPoint(px(CellsLeft), px(cellTop(k))), QPoint(px(cellLeft(4)), px(cellTop(k)))), bgrColour(White));
        for (int k = 0; k <= Catalogue::Columns; ++k) {
            const int top = (k == 0 || k == Catalogue::Columns) ? 0 : CellsTop;
            p.fillRect(QRect(QPoint(px(cellLeft(k)), px(top)), QPoint(px(cellLeft(k)), px(LinesEnd))), bgrColour(White));
        }

        p.setPen(bgrColour(Cyan));
        const QRect band(px(CellsLeft) + 4, 0, px(cellLeft(4)) - px(CellsLeft) - 6, px(CellsTop));
        p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Shapes::pageCaption(page_));

        if (highlightShown()) {
            // Two lines over the cell's own edges and the white lines around it.
            const QRect cell = Shapes::picSourceRect(highlightedPart());
            const QRect around(cell.topLeft(), cell.bottomRight() + QPoint(1, 1));
            p.setPen(bgrColour(HighlightColour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(around.adjusted(0, 0, -1, -1));
            p.drawRect(around.adjusted(1, 1, -2, -2));
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton ? Shapes::partAtPixel(page_, event->position().toPoint()) : 0;
        // The mouse user sees the page as before; the keys go on from the picture clicked.
        setKeyboard(false);
        if (pressed_ != 0) moveHighlight(Catalogue::columnOf(pressed_), Catalogue::rowOf(pressed_), false);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const int n = pressed_;
        pressed_ = 0;
        // A click: pressed and released on the same picture.
        if (n != 0 && Shapes::partAtPixel(page_, event->position().toPoint()) == n) shapes_.PicSource_Click(n);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Left: moveHighlight(column_ - 1, row_, true); break;
        case Qt::Key_Right: moveHighlight(column_ + 1, row_, true); break;
        case Qt::Key_Up: moveHighlight(column_, row_ - 1, true); break;
        case Qt::Key_Down: moveHighlight(column_, row_ + 1, true); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            setKeyboard(true);
            shapes_.PicSource_Click(highlightedPart());
            break;
        default: QWidget::keyPressEvent(event); return;
        }
        event->accept();
    }

    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        // Tab and the like bring the highlight, a click does not, and the window coming back to
        // the front shows it as it was.
        switch (event->reason()) {
        case Qt::MouseFocusReason: setKeyboard(false); break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: break;
        default: setKeyboard(true); break;
        }
        update();
        notifyCellFocus(this, accessibleFocusCell());
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    int partOfCell(int cell) const { return Catalogue::partAt(page_ + 1, 0, 0) + cell; }
    void setKeyboard(bool on) {
        if (on != keyboard_) update();
        keyboard_ = on;
    }
    // The highlight stops at the edges of the page.
    void moveHighlight(int column, int row, bool byKeyboard) {
        setKeyboard(byKeyboard);
        column_ = std::clamp(column, 0, Catalogue::Columns - 1);
        row_ = std::clamp(row, 0, Catalogue::Rows - 1);
        update();
        if (byKeyboard) notifyCellFocus(this, accessibleFocusCell());
    }

    Shapes& shapes_;
    int page_;
    int pressed_ = 0;
    int column_ = 0, row_ = 0;  // the highlighted cell
    bool keyboard_ = false;     // the focus came, or the highlight moved, by the keyboard
};

QString Shapes::pageCaption(int page) {
    static const std::array<QString, PageCount> captions{
        QStringLiteral("Mechanical Parts    1"), QStringLiteral("Building Materials   2"),
        QStringLiteral("Tube Fittings          3"), QStringLiteral("Kid's Corner           4"),
        QStringLiteral("Kid's Fun Shapes    5"), QStringLiteral("Misc.                    6"),
    };
    return page >= 0 && page < PageCount ? captions[static_cast<std::size_t>(page)] : QString();
}

QRect Shapes::picSourceRect(int n) {
    if (n < 1 || n > Catalogue::PartCount) return {};
    const int c = Catalogue::columnOf(n), r = Catalogue::rowOf(n);
    return QRect(QPoint(px(cellLeft(c)), px(cellTop(r))), QPoint(px(cellLeft(c + 1)) - 1, px(cellTop(r + 1)) - 1));
}

int Shapes::partAtPixel(int page, QPoint pixel) {
    const int column = cellAt(pixel.x(), CellsLeft, Catalogue::Columns);
    const int row = cellAt(pixel.y(), CellsTop, Catalogue::Rows);
    if (page < 0 || page >= PageCount || column < 0 || row < 0) return 0;
    return Catalogue::partAt(page + 1, column, row);
}

QString Shapes::helpParagraphs() {
    return QStringList{
        QStringLiteral("Left click on any part in 'Shapes', then left click the box in the main work area "
                       "where you wish to place the part."),
        QStringLiteral("To erase a part in a work area box, right click on it."),
        QStringLiteral("Two parts can be put in the same box, the first one goes to the back and the second "
                       "one in front."),
        QStringLiteral("Click << or >> button to select pages 1 - 6."),
        QStringLiteral("Click on 'Shapes' title bar and drag it to a new position."),
    }
        .join(QStringLiteral("\r\n\r\n"));
}

Shapes::Shapes(Program& program)
    : ProgramWindow(program, Id, program.containerWindow(),
                    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Shapes"));
    // A utility window of the container's: window managers keep it with the program.
    // The palette floats above the work area (the work area makes it topmost each time it shows
    // it; it is so from the start) and never takes the activation by being shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    offerNoTitleBarButtons(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, bgrColour(Black));
    setPalette(black);
    setAutoFillBackground(true);

    for (int page = 0; page < PageCount; ++page) {
        frames_[static_cast<std::size_t>(page)] = new IconFramePage(*this, page, this);
        frames_[static_cast<std::size_t>(page)]->setVisible(page == 0);
    }

    auto button = [this](const char* name, const QString& caption, QRect at) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };
    PrevFrame = button("PrevFrame", QStringLiteral("&< <"), pxRect(0, 5410, 550, 300));
    NextFrame = button("NextFrame", QStringLiteral("&> >"), pxRect(1590, 5415, 550, 300));
    Help1 = button("Help1", QStringLiteral("&Help"), pxRect(540, 5410, 1065, 300));
    // The middle button lies over the ends of its neighbours.
    Help1->raise();
    connect(PrevFrame, &QPushButton::clicked, this, &Shapes::PrevFrame_Click);
    connect(NextFrame, &QPushButton::clicked, this, &Shapes::NextFrame_Click);
    connect(Help1, &QPushButton::clicked, this, &Shapes::Help1_Click);

    HelpText = new HelpTextBox(program.platform(), this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setGeometry(pxRect(45, 720, 2025, 4635));
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpText->setReadOnly(true);
    HelpText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HelpText->setTabChangesFocus(true);
    HelpText->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette cyan = HelpText->palette();
    cyan.setColor(QPalette::Base, bgrColour(Cyan));
    cyan.setColor(QPalette::Text, bgrColour(Black));
    HelpText->setPalette(cyan);
    HelpText->hide();

    // The page frames take the focus where they stand in the order: the first two before the
    // buttons, the other four after the help text. Only the frame on view can have it.
    const QList<QWidget*> order{frames_[0], frames_[1], PrevFrame, NextFrame, Help1,     HelpText,
                                frames_[2], frames_[3], frames_[4], frames_[5]};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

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
    // The design size is the outer size; the client area is what the frame leaves of it. While
    // the window is being shown again its frame is not known yet and looks empty: the frame
    // seen last still holds.
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isNull()) frame_ = frame;
    const QSize client = pxSize(WindowWidth, WindowHeight) - frame_;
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
}

int Shapes::highlightedPart() const { return frames_[static_cast<std::size_t>(program().state().CurrentPage)]->highlightedPart(); }

bool Shapes::highlightShown() const {
    return frames_[static_cast<std::size_t>(program().state().CurrentPage)]->highlightShown();
}

void Shapes::Help1_Click() {
    helpShown_ = !helpShown_;
    Help1->setText(helpShown_ ? QStringLiteral("&Close Help") : QStringLiteral("&Help"));
    if (helpShown_) {
        HelpText->show();
        // The text box breaks lines at CR LF as at a single line end.
        HelpText->setPlainText(helpParagraphs().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        fitHelpText();
    } else {
        HelpText->hide();
    }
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
        const QRect needed = QFontMetrics(font).boundingRect(room.adjusted(0, 0, 0, 10000), Qt::TextWordWrap, text);
        if (needed.height() <= room.height()) break;
    }
    HelpText->setFont(font);
}

void Shapes::PicSource_Click(int n) {
    if (n < 1 || n > Catalogue::PartCount) return;
    program().state().CurrentPart = n;
    program().state().SkipNextRelease = 0;
}

}  // namespace gridcraft
