#include "workarea/display.h"

#include "core/colours.h"
#include "core/filename.h"
#include "core/inert.h"
#include "core/placement.h"
#include "core/twips.h"
#include "palette/shapes.h"
#include "platform/accessiblecells.h"
#include "platform/setwindowpos.h"
#include "framework/program.h"
#include "widgets/controls.h"
#include "workarea/commands.h"
#include "workarea/rules/composition.h"
#include "workarea/rules/gridgeometry.h"
#include "workarea/worksurface.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace gridcraft {

namespace {

constexpr int Border = 1;  // the single-line border, pixels

// The one local file a drag from a file manager carries; empty for anything else (text, several
// files, a file on another machine).
QString draggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1) return {};
    return localFileName(urls.first());
}

// The grid button offers what a click does.
const auto HideGridCaption = QStringLiteral("&Hide Grid - Shapes");
const auto ShowGridCaption = QStringLiteral("Show &Grid - Shapes");

// The desktop's keys for a command, and the keys every desktop knows for it.
QList<QKeySequence> keysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : usual)
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

}  // namespace

Display::Display(Program& program)
    : ProgramWindow(program, Id),
      table_(program.state()),
      client_(nullptr),
      background_(bgrColour(Black)),
      composed_([this](int box, std::size_t layer) -> const QImage& { return layerPicture(box, layer); },
                background_) {
    setTag(QStringLiteral("Display"));
    resize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));

    client_ = new WorkSurface(*this);
    client_->setGeometry(rect().adjusted(Border, Border, -Border, -Border));
    drawing_ = QImage(client_->size(), QImage::Format_ARGB32_Premultiplied);
    drawing_.fill(Qt::transparent);
    composed_.setDrawing(drawing_);

    Label1 = borderedLabel(client_, QStringLiteral("Label1"), bgrColour(LightGrey), 0, 6390, WorkAreaSize.width(), 435);

    // Made in tab order. Enter and Space press the one that has the focus, as in the main menu.
    auto button = [this](const QString& name, const QString& caption, int left, int top, int width, int height,
                         void (*command)(Program&)) {
        QPushButton* b = commandButton(client_, name, caption, left, top, width, height);
        Program* p = &this->program();
        connect(b, &QPushButton::clicked, this, [p, command] { command(*p); });
        return b;
    };
    HideShowGrids = button(QStringLiteral("HideShowGrids"), HideGridCaption, 4530, 6450, 1845,
                           330, &commands::HideShowGrids);
    FileSave = button(QStringLiteral("FileSave"), QStringLiteral("&Save File"), 6750, 6450, 1050, 325,
                      &commands::FileSave);
    FileOpen = button(QStringLiteral("FileOpen"), QStringLiteral("&Open File"), 8160, 6450, 1050, 325,
                      &commands::FileOpen);
    PrintAll = button(QStringLiteral("PrintAll"), QStringLiteral("&Print"), 3090, 6450, 1000, 325,
                      &commands::PrintAll);
    ClearAll = button(QStringLiteral("ClearAll"), QStringLiteral("&Clear All"), 1740, 6450, 1000, 325,
                      &commands::ClearAll);
    Exit1 = button(QStringLiteral("Exit1"), QStringLiteral("E&xit to Menu"), 150, 6450, 1300, 325,
                   &commands::Exit1);
    setTabOrder(HideShowGrids, FileSave);
    setTabOrder(FileSave, FileOpen);
    setTabOrder(FileOpen, PrintAll);
    setTabOrder(PrintAll, ClearAll);
    setTabOrder(ClearAll, Exit1);
    // The boxes follow the buttons and lead back to the first: Tab goes round from their
    // surface, which holds the buttons, to the grid button. The grid button has the focus at
    // first (firstControl), though the surface comes first in the chain.

    // F6 takes the keyboard to the palette (and F6 there brings it back), so that a part can be
    // picked without the window manager. No access key uses it.
    auto* toPalette = new QShortcut(Shapes::PaletteKey, this, this, [this] {
        if (Shapes* shapes = this->program().existing<Shapes>(); shapes && shapes->isVisible()) shapes->takeKeyboard();
    });
    toPalette->setContext(Qt::WidgetWithChildrenShortcut);

    table_.setShowLayer([this](int box, std::size_t layer, int part) { showLayer(box, layer, part); });

    // Keys with Ctrl, which no access key uses; a modal box or the main menu does not see them.
    undoKey_ = addKey(keysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}), &commands::Undo);
    redoKey_ = addKey(keysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}),
                      &commands::Redo);
    copyKey_ = addKey(keysOf(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}),
                      &commands::CopyPicture);

    // Load step.
    program.platform().enterProgramFolder();
    table_.open();
    DrawGrid();
    setWindowTitle(program.state().ProgramTitle);
    // A model file dropped from a file manager opens as Open File opens it.
    setAcceptDrops(true);
}

Display::~Display() = default;

QWidget* Display::clientArea() const { return client_; }

const QImage& Display::layerPicture(int box, std::size_t layer) const {
    return pictures_[static_cast<std::size_t>(box)][layer];
}

void Display::showLayer(int box, std::size_t layer, int part) {
    QImage& picture = pictures_[static_cast<std::size_t>(box)][layer];
    picture = part == 0 ? QImage() : program().get<Shapes>().picture(part);
    composed_.updateBox(box);
    client_->update(grid::boxPixelRect(box));
    notifyCellNameChanged(client_, box);
}

QAction* Display::addKey(QList<QKeySequence> keys, void (*command)(Program&)) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    Program* p = &program();
    connect(action, &QAction::triggered, this, [p, command] { command(*p); });
    return action;
}

void Display::keysAlsoIn(QWidget* palette) {
    if (!palette || palette == keysIn_) return;
    for (QAction* action : {undoKey_, redoKey_, copyKey_}) palette->addAction(action);
    keysIn_ = palette;
}

void Display::DrawGrid() {
    const int mode = program().state().GridMode;
    HideShowGrids->setText(mode == GridHidden ? ShowGridCaption : HideGridCaption);
    const QColor pen = mode == GridHidden ? QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText) : bgrColour(DarkGreen);
    {
        QPainter painter(&drawing_);
        for (const QLine& line : grid::gridPixelLines(mode)) painter.fillRect(QRect(line.p1(), line.p2()), pen);
    }
    composed_.setDrawing(drawing_);
    client_->update();

    if (mode == GridShown) {
        SetWindowPos(&program().get<Shapes>(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else if (mode == GridHidden) {
        program().hide(WindowId::Shapes);
    }
    keysAlsoIn(program().existing<Shapes>());
}

void Display::showModel() { table_.showModel(); }

void Display::emptyWorkArea() { table_.empty(); }

void Display::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    drawing_.fill(Qt::transparent);
    composed_.setBackground(colour);
    composed_.setDrawing(drawing_);
    client_->update();
}

void Display::updateContainerCaption() {
    const ProgramState& s = program().state();
    QString caption = s.ProgramTitle;
    // A name is shown with its control characters made harmless: no line end in a title bar.
    if (!s.ModelFileName.isEmpty()) caption += QStringLiteral(" [") + inert(s.ModelFileName) + QLatin1Char(']');
    program().setContainerCaption(caption);
}

void Display::setWindowSize(int widthTwips, int heightTwips) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? frame : static_cast<QWidget*>(this))->resize(pxSize(widthTwips, heightTwips));
    if (frame) resize(frame->size());
}

void Display::paintClient(QPainter& painter, const QRect& area) const {
    // Background, the lines drawn so far and the boxes, as composed: one copy.
    const QImage& picture = composed_.image();
    if (!picture.rect().contains(area)) painter.fillRect(area, background_);
    painter.drawImage(area.topLeft(), picture, area);
}

void Display::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QWidget* Display::firstControl() const { return HideShowGrids; }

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
        composed_.setDrawing(drawing_);
    }
}

bool Display::takesDrop(const QMimeData* data) const {
    // Not while a question, a message or the file dialog waits for its answer.
    return !draggedFile(data).isEmpty() && !program().boxUp() && !QApplication::activeModalWidget();
}

void Display::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop(event->mimeData())) event->acceptProposedAction();
}

void Display::dragMoveEvent(QDragMoveEvent* event) {
    if (takesDrop(event->mimeData())) event->acceptProposedAction();
}

void Display::dropEvent(QDropEvent* event) {
    if (!takesDrop(event->mimeData())) return;
    const QString file = draggedFile(event->mimeData());
    event->acceptProposedAction();
    // Once the drop is over: the file manager waits for its end, and the open may ask a question.
    QTimer::singleShot(0, this, [this, file] { commands::OpenNamedFile(program(), file); });
}

void Display::closeEvent(QCloseEvent* event) {
    if (commands::QueryClose(program()))
        event->accept();
    else
        event->ignore();
}

}  // namespace gridcraft
