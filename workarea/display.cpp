#include "workarea/display.h"

#include "core/colours.h"
#include "core/filename.h"
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "platform/accessiblecells.h"
#include "platform/announcement.h"
#include "platform/setwindowpos.h"
#include "widgets/controls.h"
#include "workarea/modalboxes.h"
#include "workarea/rules/composition.h"
#include "workarea/rules/gridgeometry.h"
#include "workarea/worksurface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace gridcraft {

namespace {

constexpr int Border = 1;  // the single-line border, pixels

// The work area while its picture is taken for printing (twips): the grid without the button row.
constexpr QSize PrintSize(9530, 6360);
constexpr int TwipsPerInch = 1440;

// The one local file a drag from a file manager carries; empty for anything else (text, several
// files, a file on another machine).
QString draggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1) return {};
    return localFileName(urls.first());
}

// The grid button offers what a click does.
const char* const HideGridCaption = QT_TRANSLATE_NOOP("gridcraft::Display", "&Hide Grid - Shapes");
const char* const ShowGridCaption = QT_TRANSLATE_NOOP("gridcraft::Display", "Show &Grid - Shapes");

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
    // A screen reader names the window by what it is; the container's caption stays the title.
    setAccessibleName(tr("work area"));
    resize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));

    client_ = new WorkSurface(*this, table_,
                              [this](QPainter& painter, const QRect& area) { paintClient(painter, area); });
    client_->setGeometry(rect().adjusted(Border, Border, -Border, -Border));
    drawing_ = QImage(client_->size(), QImage::Format_ARGB32_Premultiplied);
    drawing_.fill(Qt::transparent);
    composed_.setDrawing(drawing_);

    Label1 = borderedLabel(client_, QStringLiteral("Label1"), bgrColour(LightGrey), 0, 6390,
                           WorkAreaSize.width(), 435);

    // Made in tab order. Enter and Space press the one that has the focus, as in the main menu.
    auto button = [this](const QString& name, const QString& caption, int left, int top, int width,
                         int height, void (Display::*command)()) {
        QPushButton* b = commandButton(client_, name, caption, left, top, width, height);
        connect(b, &QPushButton::clicked, this, command);
        return b;
    };
    HideShowGrids = button(QStringLiteral("HideShowGrids"), tr(HideGridCaption), 4530, 6450, 1845, 330,
                           &Display::toggleGrid);
    FileSave =
        button(QStringLiteral("FileSave"), tr("&Save File"), 6750, 6450, 1050, 325, &Display::saveModel);
    FileOpen =
        button(QStringLiteral("FileOpen"), tr("&Open File"), 8160, 6450, 1050, 325, &Display::openModel);
    PrintAll = button(QStringLiteral("PrintAll"), tr("&Print"), 3090, 6450, 1000, 325, &Display::printModel);
    ClearAll =
        button(QStringLiteral("ClearAll"), tr("&Clear All"), 1740, 6450, 1000, 325, &Display::clearModel);
    Exit1 =
        button(QStringLiteral("Exit1"), tr("E&xit to Menu"), 150, 6450, 1300, 325, &Display::leaveForMenu);
    client_->setLastButton(Exit1);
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
        if (Shapes* shapes = this->program().existing<Shapes>(); shapes && shapes->isVisible())
            shapes->takeKeyboard();
        else
            announce(this, tr("Shapes is hidden"));
    });
    toPalette->setContext(Qt::WidgetWithChildrenShortcut);

    table_.setShowLayer([this](int box, std::size_t layer, int part) { showLayer(box, layer, part); });
    table_.setChanged([this] { this->program().touchModel(); });

    // Keys with Ctrl, which no access key uses; a modal box or the main menu does not see them.
    undoKey_ = addKey(keysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}), &Display::undo);
    redoKey_ = addKey(keysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}),
                      &Display::redo);
    copyKey_ =
        addKey(keysOf(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}), &Display::copyPicture);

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
    picture = part == 0 ? QImage() : program().catalogue().picture(part);
    composed_.updateBox(box);
    client_->update(grid::boxPixelRect(box));
    notifyCellNameChanged(client_, box);
    if (box == table_.keyboardBox()) client_->keyboardBoxChanged();
}

QAction* Display::addKey(QList<QKeySequence> keys, void (Display::*command)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void Display::runFlow(void (WorkAreaFlows::*flow)()) {
    ModalBoxes boxes(program());
    WorkAreaFlows flows(program().state(), *this, boxes);
    (flows.*flow)();
    // The command may have saved the model, given it up or replaced it.
    program().touchModel();
}

void Display::clearModel() { runFlow(&WorkAreaFlows::clearAll); }

void Display::leaveForMenu() { runFlow(&WorkAreaFlows::exitToMenu); }

void Display::openModel() { runFlow(&WorkAreaFlows::openFile); }

void Display::saveModel() { runFlow(&WorkAreaFlows::saveFile); }

void Display::printModel() { runFlow(&WorkAreaFlows::print); }

void Display::openNamedModel(const QString& path) {
    ModalBoxes boxes(program());
    WorkAreaFlows(program().state(), *this, boxes).openNamedFile(path);
    program().touchModel();
}

void Display::toggleGrid() {
    ProgramState& s = program().state();
    s.GridMode = s.GridMode == GridHidden ? GridShown : GridHidden;
    DrawGrid();  // the button's caption follows the mode there
}

void Display::undo() { historyStep(&ModelTable::undo, tr("Undone"), tr("Nothing to undo")); }

void Display::redo() { historyStep(&ModelTable::redo, tr("Redone"), tr("Nothing to redo")); }

// Heard on the keyboard's box when the step changed it under the keys, else in a word.
void Display::historyStep(bool (ModelTable::*step)(), const QString& done, const QString& none) {
    const int box = table_.keyboardBox();
    auto layers = [&] { return std::pair(table_.shown(box, BackLayer), table_.shown(box, FrontLayer)); };
    const auto before = layers();
    const bool stepped = (table_.*step)();
    if (!(stepped && client_->hasFocus() && layers() != before)) say(stepped ? done : none);
}

void Display::copyPicture() {
    QGuiApplication::clipboard()->setImage(composeModel(program().state().ModelGrid, program().catalogue()));
}

void Display::keysAlsoIn(QWidget* palette) {
    if (!palette || palette == keysIn_) return;
    for (QAction* action : {undoKey_, redoKey_, copyKey_}) palette->addAction(action);
    keysIn_ = palette;
}

void Display::DrawGrid() {
    const int mode = program().state().GridMode;
    const QString caption = tr(mode == GridHidden ? ShowGridCaption : HideGridCaption);
    if (HideShowGrids->text() != caption) {
        HideShowGrids->setText(caption);
        // Heard on the button where it has the focus, else in a few words.
        if (HideShowGrids->hasFocus())
            announceFocusAgain(HideShowGrids);
        else if (isVisible())
            announce(this, mode == GridHidden ? tr("Grid and Shapes hidden") : tr("Grid and Shapes shown"));
    }
    const QColor pen = mode == GridHidden
                           ? QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText)
                           : bgrColour(DarkGreen);
    {
        QPainter painter(&drawing_);
        for (const QLine& line : grid::gridPixelLines(mode))
            painter.fillRect(QRect(line.p1(), line.p2()), pen);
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

void Display::updateContainerCaption() { setCaption(workAreaCaption(program().state())); }

void Display::setCaption(const QString& caption) { program().setContainerCaption(caption); }

QString Display::printPicture(const QColor& background) {
    if (background != background_) setBackgroundColour(background);
    Platform& platform = program().platform();
    platform.setHourglass(true);
    setWindowSize(PrintSize.width(), PrintSize.height());

    // The picture of the client area, at its size on the screen.
    const QPixmap shot = client_->grab();
    const QSizeF logical = shot.deviceIndependentSize();
    const QSizeF inches(twips(1) * logical.width() / TwipsPerInch,
                        twips(1) * logical.height() / TwipsPerInch);
    const QString failure = platform.printer().printImage(shot.toImage(), inches);

    // Whatever the printer said, the work area goes back as it was.
    program().place(WindowId::Display);
    setWindowSize(AfterPrintSize.width(), AfterPrintSize.height());
    platform.setHourglass(false);
    setBackgroundColour(Qt::black);
    DrawGrid();
    return failure;
}

void Display::returnToMenu() {
    program().show(WindowId::MainMenu);
    program().close(WindowId::Display);
    program().close(WindowId::Shapes);
}

void Display::closePalette() { program().close(WindowId::Shapes); }

void Display::say(const QString& words) { announce(this, words); }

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
    QTimer::singleShot(0, this, [this, file] { openNamedModel(file); });
}

void Display::closeEvent(QCloseEvent* event) {
    ModalBoxes boxes(program());
    if (WorkAreaFlows(program().state(), *this, boxes).mayClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace gridcraft
