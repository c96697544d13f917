#include "workarea/display.h"

#include "palette/catalogue.h"
#include "palette/shapes.h"
#include "platform/accessiblecells.h"
#include "platform/setwindowpos.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "shell/colours.h"
#include "shell/twips.h"
#include "workarea/commands.h"
#include "workarea/composition.h"
#include "workarea/gridgeometry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace gridcraft {

namespace {

constexpr int Border = 1;  // the single-line border, pixels

// The grid button offers what a click does.
const auto HideGridCaption = QStringLiteral("&Hide Grid - Shapes");
const auto ShowGridCaption = QStringLiteral("Show &Grid - Shapes");


// The buttons as the boxes are told them; other buttons are not the work area's.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}

// A layer as a screen reader says it: the part's number and description, or "empty".
QString layerName(int part) {
    const QString name = Catalogue::partName(part);
    return name.isEmpty() ? QStringLiteral("empty") : name;
}

// The work area's buttons among those an event says are down.
int buttonCodes(Qt::MouseButtons buttons) {
    int codes = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) codes |= buttonCode(b);
    return codes;
}

}  // namespace

// The client area: one painted surface for the grid and all the boxes, which turns mouse
// presses and releases into presses and releases on the box under the pointer.
class WorkSurface : public QWidget, public AccessibleCells {
public:
    explicit WorkSurface(Display& display) : QWidget(&display), display_(display) {
        setObjectName(QStringLiteral("DisplayClient"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        installAccessibleCells();
    }

    // For a screen reader, each box by its row and column (from 1) and the parts it shows.
    int accessibleCellCount() const override { return BoxCount; }
    QString accessibleCellName(int box) const override {
        return QStringLiteral("Row %1, column %2, back: %3; front: %4")
            .arg(grid::rowOf(box) + 1)
            .arg(grid::columnOf(box) + 1)
            .arg(layerName(display_.table_.shown(box, BackLayer)), layerName(display_.table_.shown(box, FrontLayer)));
    }
    QRect accessibleCellRect(int box) const override { return grid::boxPixelRect(box); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        display_.paintClient(painter, event->rect());
    }
    // The event says which buttons are down: a release that went elsewhere (to a question box
    // that was up meanwhile) is forgotten at the next press.
    void mousePressEvent(QMouseEvent* event) override {
        if (const int code = buttonCode(event->button())) {
            down_ = buttonCodes(event->buttons()) | code;
            display_.table_.press(grid::boxAtPixel(event->position().toPoint()), code, down_);
        }
    }
    // The second press of a double click comes as a double click alone, or after a press of its
    // own, depending on the desktop: it is one press either way.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (!(down_ & buttonCode(event->button()))) mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (const int code = buttonCode(event->button())) {
            down_ = buttonCodes(event->buttons()) & ~code;
            display_.table_.release(grid::boxAtPixel(event->position().toPoint()), code, down_);
        }
    }

private:
    Display& display_;
    int down_ = 0;  // the buttons pressed here and not yet released
};

Display::Display(Program& program)
    : ProgramWindow(program, Id), table_(program.state()), client_(nullptr), background_(bgrColour(Black)) {
    setTag(QStringLiteral("Display"));
    resize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));

    client_ = new WorkSurface(*this);
    client_->setGeometry(rect().adjusted(Border, Border, -Border, -Border));
    drawing_ = QImage(client_->size(), QImage::Format_ARGB32_Premultiplied);
    drawing_.fill(Qt::transparent);

    Label1 = new QLabel(client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(pxRect(0, 6390, WorkAreaSize.width(), 435));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    QPalette grey = Label1->palette();
    grey.setColor(QPalette::Window, bgrColour(LightGrey));
    grey.setColor(QPalette::WindowText, bgrColour(Black));
    Label1->setPalette(grey);
    Label1->setAutoFillBackground(true);

    // Made in tab order.
    auto button = [this](const char* name, const QString& caption, QRect at, void (*command)(Program&)) {
        auto* b = new QPushButton(caption, client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        b->setAutoDefault(false);
        Program* p = &this->program();
        connect(b, &QPushButton::clicked, this, [p, command] { command(*p); });
        return b;
    };
    HideShowGrids = button("HideShowGrids", HideGridCaption, pxRect(4530, 6450, 1845, 330),
                           &commands::HideShowGrids);
    FileSave = button("FileSave", QStringLiteral("&Save File"), pxRect(6750, 6450, 1050, 325), &commands::FileSave);
    FileOpen = button("FileOpen", QStringLiteral("&Open File"), pxRect(8160, 6450, 1050, 325), &commands::FileOpen);
    PrintAll = button("PrintAll", QStringLiteral("&Print"), pxRect(3090, 6450, 1000, 325), &commands::PrintAll);
    ClearAll = button("ClearAll", QStringLiteral("&Clear All"), pxRect(1740, 6450, 1000, 325), &commands::ClearAll);
    Exit1 = button("Exit1", QStringLiteral("E&xit to Menu"), pxRect(150, 6450, 1300, 325), &commands::Exit1);
    setTabOrder(HideShowGrids, FileSave);
    setTabOrder(FileSave, FileOpen);
    setTabOrder(FileOpen, PrintAll);
    setTabOrder(PrintAll, ClearAll);
    setTabOrder(ClearAll, Exit1);

    table_.setShowLayer([this](int box, std::size_t layer, int part) { showLayer(box, layer, part); });

    // Load step.
    program.platform().enterProgramFolder();
    table_.open();
    DrawGrid();
    setWindowTitle(program.state().ProgramTitle);
    HideShowGrids->setFocus();
}

Display::~Display() = default;

QWidget* Display::clientArea() const { return client_; }

const QImage& Display::layerPicture(int box, std::size_t layer) const {
    return pictures_[static_cast<std::size_t>(box)][layer];
}

void Display::showLayer(int box, std::size_t layer, int part) {
    QImage& picture = pictures_[static_cast<std::size_t>(box)][layer];
    picture = part == 0 ? QImage() : program().get<Shapes>().picture(part);
    client_->update(grid::boxPixelRect(box));
}

void Display::DrawGrid() {
    const int mode = program().state().GridMode;
    HideShowGrids->setText(mode == GridHidden ? ShowGridCaption : HideGridCaption);
    const QColor pen = mode == GridHidden ? QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText) : bgrColour(DarkGreen);
    {
        QPainter painter(&drawing_);
        for (const QLine& line : grid::gridPixelLines(mode)) painter.fillRect(QRect(line.p1(), line.p2()), pen);
    }
    client_->update();

    if (mode == GridShown) {
        SetWindowPos(&program().get<Shapes>(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else if (mode == GridHidden) {
        program().hide(WindowId::Shapes);
    }
}

void Display::showModel() { table_.showModel(); }

void Display::emptyWorkArea() { table_.empty(); }

void Display::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    drawing_.fill(Qt::transparent);
    client_->update();
}

void Display::updateContainerCaption() {
    const ProgramState& s = program().state();
    QString caption = s.ProgramTitle;
    if (!s.ModelFileName.isEmpty()) caption += QStringLiteral(" [") + s.ModelFileName + QLatin1Char(']');
    program().setContainerCaption(caption);
}

void Display::setWindowSize(int widthTwips, int heightTwips) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? frame : static_cast<QWidget*>(this))->resize(pxSize(widthTwips, heightTwips));
    if (frame) resize(frame->size());
}

void Display::paintClient(QPainter& painter, const QRect& area) const {
    // Background, the lines drawn so far, then each box's back and front picture.
    painter.fillRect(area, background_);
    painter.drawImage(area.topLeft(), drawing_, area);
    paintBoxes(painter, area, [this](int box, std::size_t layer) -> const QImage& { return layerPicture(box, layer); });
}

void Display::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Display::resizeEvent(QResizeEvent* event) {
    ProgramWindow::resizeEvent(event);
    if (!client_) return;
    client_->setGeometry(rect().adjusted(Border, Border, -Border, -Border));
    // The drawing keeps what was drawn when the window shrinks and grows again.
    const QSize needed = drawing_.size().expandedTo(client_->size());
    if (needed != drawing_.size()) {
        QImage larger(needed, QImage::Format_ARGB32_Premultiplied);
        larger.fill(Qt::transparent);
        QPainter(&larger).drawImage(0, 0, drawing_);
        drawing_ = std::move(larger);
    }
}

void Display::closeEvent(QCloseEvent* event) {
    if (commands::QueryClose(program()))
        event->accept();
    else
        event->ignore();
}

}  // namespace gridcraft
