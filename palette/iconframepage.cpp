#include "palette/iconframepage.h"

#include "core/colours.h"
#include "core/twips.h"
#include "palette/rules/catalogue.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace gridcraft {

namespace {

// The page in the palette's client area (twips).
constexpr int FrameLeft = 0, FrameTop = 20, FrameWidth = 2100, FrameHeight = 5380;
// Where the lines down the page end, short of its foot.
constexpr int LinesEnd = 5350;

// The keyboard's highlight of a cell: yellow, which no line or caption of the page uses.
constexpr unsigned HighlightColour = 0x0000FFFF;

// The cell index (0..count-1) whose pixel span holds p, edges rounded one by one so that the
// cells touch; -1 outside.
int cellAt(int p, int first, int count) {
    if (p < px(first)) return -1;
    for (int i = 0; i < count; ++i)
        if (p < px(first + IconFramePage::CellSide * (i + 1))) return i;
    return -1;
}

}  // namespace

QRect IconFramePage::cellRect(int n) {
    if (n < 1 || n > Catalogue::PartCount) return {};
    const int c = Catalogue::columnOf(n), r = Catalogue::rowOf(n);
    return QRect(QPoint(px(cellLeft(c)), px(cellTop(r))),
                 QPoint(px(cellLeft(c + 1)) - 1, px(cellTop(r + 1)) - 1));
}

int IconFramePage::partAtPixel(int page, QPoint pixel) {
    const int column = cellAt(pixel.x(), CellsLeft, Catalogue::Columns);
    const int row = cellAt(pixel.y(), CellsTop, Catalogue::Rows);
    if (page < 0 || page >= Catalogue::PageCount || column < 0 || row < 0) return 0;
    return Catalogue::partAt(page + 1, column, row);
}

IconFramePage::IconFramePage(PaletteChoices& palette, int page, const QString& caption, QWidget* parent)
    : QWidget(parent), palette_(palette), page_(page), caption_(caption) {
    setObjectName(QStringLiteral("IconFrame%1").arg(page));
    // The caption's run of spaces before the digit is for the eye alone.
    setAccessibleName(caption.simplified());
    setGeometry(pxRect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleCells();
}

int IconFramePage::highlightedPart() const { return Catalogue::partAt(page_ + 1, column_, row_); }

int IconFramePage::accessibleCellCount() const { return Catalogue::Columns * Catalogue::Rows; }

QRect IconFramePage::captionBand() {
    return QRect(px(CellsLeft) + 4, 0, px(cellLeft(Catalogue::Columns)) - px(CellsLeft) - 6, px(CellsTop));
}

QString IconFramePage::accessibleCellName(int cell) const {
    const int part = partOfCell(cell);
    // The chosen part says so wherever it is reached, as well as by its selected state, which
    // not every screen reader speaks for a button.
    if (part == palette_.chosenPart()) return palette_.chosenName(part);
    return Catalogue::partName(part);
}

QRect IconFramePage::accessibleCellRect(int cell) const { return cellRect(partOfCell(cell)); }

void IconFramePage::accessibleCellPress(int cell) { palette_.choosePart(partOfCell(cell)); }

bool IconFramePage::accessibleCellSelected(int cell) const {
    return palette_.chosenPart() == partOfCell(cell);
}

int IconFramePage::cellOfPart(int part) const {
    const int cell = part - partOfCell(0);
    return cell >= 0 && cell < accessibleCellCount() ? cell : -1;
}

void IconFramePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), bgrColour(Black));

    for (int column = 0; column < Catalogue::Columns; ++column)
        for (int row = 0; row < Catalogue::Rows; ++row) {
            const int n = Catalogue::partAt(page_ + 1, column, row);
            const QRect cell = cellRect(n);
            // The picture's thin border, then the picture inside it at its natural size.
            p.setPen(palette().color(QPalette::WindowText));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.drawImage(cell.topLeft() + QPoint(1, 1), palette_.picture(n));
        }

    // White lines over the cell edges: 11 across, 5 down (the outer two from the top, so
    // that they enclose the caption band).
    for (int k = 0; k <= Catalogue::Rows; ++k)
        p.fillRect(QRect(QPoint(px(CellsLeft), px(cellTop(k))),
                         QPoint(px(cellLeft(Catalogue::Columns)), px(cellTop(k)))),
                   bgrColour(White));
    for (int k = 0; k <= Catalogue::Columns; ++k) {
        const int top = (k == 0 || k == Catalogue::Columns) ? 0 : CellsTop;
        p.fillRect(QRect(QPoint(px(cellLeft(k)), px(top)), QPoint(px(cellLeft(k)), px(LinesEnd))),
                   bgrColour(White));
    }

    p.setPen(bgrColour(Cyan));
    p.drawText(captionBand(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);

    if (highlightShown()) {
        // Two lines over the cell's own edges and the white lines around it.
        const QRect cell = cellRect(highlightedPart());
        const QRect around(cell.topLeft(), cell.bottomRight() + QPoint(1, 1));
        p.setPen(bgrColour(HighlightColour));
        p.setBrush(Qt::NoBrush);
        p.drawRect(around.adjusted(0, 0, -1, -1));
        p.drawRect(around.adjusted(1, 1, -2, -2));
    }
}

void IconFramePage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? partAtPixel(page_, event->position().toPoint()) : 0;
    // The mouse user sees the page as before; the keys go on from the picture clicked.
    setKeyboard(false);
    if (pressed_ != 0) moveHighlight(Catalogue::columnOf(pressed_), Catalogue::rowOf(pressed_), false);
}

void IconFramePage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int n = pressed_;
    pressed_ = 0;
    // A click: pressed and released on the same picture.
    if (n != 0 && partAtPixel(page_, event->position().toPoint()) == n) palette_.choosePart(n);
}

void IconFramePage::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            moveHighlight(column_ - 1, row_, true);
            break;
        case Qt::Key_Right:
            moveHighlight(column_ + 1, row_, true);
            break;
        case Qt::Key_Up:
            moveHighlight(column_, row_ - 1, true);
            break;
        case Qt::Key_Down:
            moveHighlight(column_, row_ + 1, true);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            setKeyboard(true);
            palette_.choosePart(highlightedPart());
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void IconFramePage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Tab and the like bring the highlight, a click does not, and the window coming back to
    // the front shows it as it was.
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            setKeyboard(false);
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            setKeyboard(true);
            break;
    }
    update();
    // After Qt has told of the page taking the focus, the part highlighted in it.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) notifyCellFocus(this, accessibleFocusCell());
    });
}

void IconFramePage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int IconFramePage::partOfCell(int cell) const { return Catalogue::partAt(page_ + 1, 0, 0) + cell; }

void IconFramePage::setKeyboard(bool on) {
    if (on != keyboard_) update();
    keyboard_ = on;
}

// The highlight stops at the edges of the page.
void IconFramePage::moveHighlight(int column, int row, bool byKeyboard) {
    setKeyboard(byKeyboard);
    column_ = std::clamp(column, 0, Catalogue::Columns - 1);
    row_ = std::clamp(row, 0, Catalogue::Rows - 1);
    update();
    if (byKeyboard) notifyCellFocus(this, accessibleFocusCell());
}

}  // namespace gridcraft
