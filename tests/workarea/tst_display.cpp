// The work area as a window: opening, its layout, the boxes and their pictures as drawn, the
// grid lines in both modes and the drawing that keeps them, and the mouse on the boxes.
#include "core/placement.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/composition.h"
#include "workarea/rules/gridgeometry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace gridcraft;
using testing::ProgramTitle;

namespace {

// Both colours are opaque, so they can be compared directly with what rgb() returns.
const QRgb Green = qRgb(0, 128, 0);
const QRgb Black = qRgb(0, 0, 0);
// The work area opened with the program's caption set beforehand, so that its caption is known
// whatever the opening does.
WorkArea& openWorkArea(Program& program) {
    program.state().ProgramTitle = ProgramTitle;
    return testing::openWorkArea(program);
}

// Grabs the client area together with its children, so the band and the buttons are in the picture
// too. Checks of the grid therefore keep to the rows above 426.
QImage clientImage(WorkArea& display) { return display.clientArea()->grab().toImage(); }
// Forces the alpha bits on, so that a pixel equals a qRgb value whatever the format of the image.
QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
// Box 0 covers pixels 11 to 42 across and 5 to 36 down, so its centre is (26, 20), well clear of
// the grid lines on its left and top edges.
QPoint centreOf(int box) { return grid::boxPixelRect(box).center(); }

// The palette's choice of a part, as a click on its picture makes it.
void choose(Program& program, int part) { program.get<Shapes>().PicSource_Click(part); }

// Press and release in the same box. After opening, the first release is swallowed unless a part
// has been chosen, so tests that want to place something call choose() first.
void clickBox(WorkArea& display, int box, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(display.clientArea(), button, {}, centreOf(box));
}

// Where the grid lines of a mode are drawn (pixels) and where they are not, along each line:
// returns the first pixel that is wrong, or an empty string.
QString checkLines(const QImage& image, int mode, QRgb colour) {
    // The vertical lines of mode 2 are two pixels longer: 6360 twips are 424 pixels, 6330 twips
    // are 422.
    const int bottom = mode == 2 ? 424 : 422;
    // Fourteen lines bound the 13 rows of boxes, from 5 down to 5 + 32 * 13 = 421. Each is
    // followed over its full length, and then the pixel beyond each end is looked at, so a line
    // that is too long fails as well as one that is too short.
    for (int k = 0; k <= 13; ++k) {
        const int y = 5 + 32 * k;
        for (int x = 11; x <= 620; ++x)
            if (rgb(image, x, y) != colour)
                return QStringLiteral("across %1: pixel %2 not drawn").arg(y).arg(x);
        if (rgb(image, 621, y) == colour) return QStringLiteral("across %1 runs past 620").arg(y);
        if (rgb(image, 10, y) == colour) return QStringLiteral("across %1 starts before 11").arg(y);
    }
    // Twenty lines bound the 19 columns, from 11 to 11 + 32 * 19 = 619.
    for (int k = 0; k <= 19; ++k) {
        const int x = 11 + 32 * k;
        for (int y = 5; y <= bottom; ++y)
            if (rgb(image, x, y) != colour)
                return QStringLiteral("down %1: pixel %2 not drawn").arg(x).arg(y);
        if (rgb(image, x, bottom + 1) == colour)
            return QStringLiteral("down %1 runs past %2").arg(x).arg(bottom);
        if (rgb(image, x, 4) == colour) return QStringLiteral("down %1 starts before 5").arg(x);
    }
    return {};
}

// The area must lie inside the image. Its right and bottom edges are included, so an area that is
// wholly one colour gives exactly width times height.
int countColour(const QImage& image, QRgb colour, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(image, x, y) == colour) ++n;
    return n;
}

// A pixel counts as opaque as soon as its alpha is not 0, so a half-clear one would count too.
bool opaque(const QImage& picture, int x, int y) { return qAlpha(picture.pixel(x, y)) != 0; }

// The client area painted the plain way, layer by layer: background, the lines drawn so far, then
// every box's back and front picture.
QImage layerByLayer(const WorkArea& display) {
    // The size comes from the drawing, so the result follows the client area when the window is
    // resized. It serves composedAsPainted() as the picture to measure the others against.
    QImage image(display.drawing().size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), display.backgroundColour());
    // The order counts, since each layer covers the one before: the lines must lie over the
    // background and under the parts.
    painter.drawImage(0, 0, display.drawing());
    paintBoxes(painter, image.rect(),
               [&](int box, std::size_t layer) -> const QImage& { return display.layerPicture(box, layer); });
    return image;
}

// The composed picture and the client area on screen both show what layer-by-layer painting does.
QString composedAsPainted(WorkArea& display) {
    // Returns an empty string when both agree, otherwise which of the two is wrong. The composed
    // picture is looked at first, so a fault on the screen alone points to the repaint.
    const QImage painted = layerByLayer(display);
    if (display.composedPicture().image() != painted) return QStringLiteral("the composed picture differs");
    // Above the band the buttons stand on.
    const QImage shown = clientImage(display).convertToFormat(QImage::Format_RGB32);
    // The picture on screen is converted to the format of the painted one before this, because
    // images of different formats do not compare equal.
    const QRect above(0, 0, shown.width(), display.Label1->y());
    if (shown.copy(above) != painted.copy(above)) return QStringLiteral("the screen differs");
    return {};
}

}  // namespace

// Each test builds its own Program, so the state, the windows and the grid start afresh. What
// belongs to the process is shared, though: the current folder, the clipboard and the
// application's palette, which a test that alters it has to put back.
class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    // Every change of a box, of the lines and of the background shows in the picture a repaint
    // copies, as painting the layers one by one would draw it, and nowhere else changes.
    void theRepaintShowsWhatEveryChangeDraws() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // Waits until the window is really on view, so that the later repaints take the path they
        // take for a user.
        QVERIFY(QTest::qWaitForWindowExposed(display.clientArea()));
        QCOMPARE(composedAsPainted(display), QString());
        // The steps build on one another: each starts from the picture the previous one left, so
        // their order cannot be changed freely. The name of a step is what a failure prints.
        const struct {
            const char* step;
            std::function<void()> act;
        } steps[] = {
            {"an opaque tile placed",
             [&] {
                 // The first click on an empty box fills its back, the next one with another part
                 // its front. These two steps therefore leave {168, 121} in box 0.
                 choose(program, 168);
                 clickBox(display, 0);
             }},
            {"a letter in front of it",
             [&] {
                 choose(program, 121);
                 clickBox(display, 0);
             }},
            {"a letter in an empty box", [&] { clickBox(display, 20); }},
            {"the front part erased", [&] { clickBox(display, 0, Qt::RightButton); }},
            {"a whole model shown",
             [&] {
                 // Fills the whole grid with part numbers from 1 to 240, and leaves the front
                 // empty in every third box. Box 5 gets back 6 and front 36, box 6 gets back 7 and
                 // no front, and box 241 starts over with back 2 and front 8.
                 for (int b = 0; b < BoxCount; ++b)
                     program.state().ModelGrid[static_cast<std::size_t>(b)] = {
                         static_cast<std::int16_t>(b % 240 + 1),
                         static_cast<std::int16_t>(b % 3 ? (b * 7) % 240 + 1 : 0), 0};
                 display.showModel();
             }},
            {"the grid hidden", [&] { display.HideShowGrids->click(); }},
            {"the grid shown", [&] { display.HideShowGrids->click(); }},
            {"a white background", [&] { display.setBackgroundColour(QColor(255, 255, 255)); }},
            {"black again, lines drawn",
             [&] {
                 // A change of background drops the lines, so they have to be drawn again for the
                 // step to cover lines on black.
                 display.setBackgroundColour(QColor(0, 0, 0));
                 display.DrawGrid();
             }},
            {"shrunk and grown",
             [&] {
                 // The two sizes, in twips, through which a printout takes the window.
                 display.setWindowSize(9530, 6360);
                 display.setWindowSize(AfterPrintSize.width(), AfterPrintSize.height());
             }},
            {"emptied", [&] { display.emptyWorkArea(); }},
        };
        for (const auto& step : steps) {
            step.act();
            // Lets waiting repaints run before the pictures are compared.
            QApplication::processEvents();
            QVERIFY2(composedAsPainted(display).isEmpty(), step.step);
        }
    }

    // The state is set up with traces of an earlier visit, and the checks after show() tell which
    // of them opening resets and which it keeps.
    void opening() {
        Program program{programWindows()};
        testing::ScratchFolder folder;
        // Has to be set before the work area opens, because opening makes this folder the current
        // one.
        program.platform().setProgramFolder(folder.root);
        program.state().CurrentPart = 42;  // chosen on an earlier visit
        program.state().ModelChanged = 0;
        program.start();
        // Moves away from the program's folder after start(), so that finding it current again
        // further down can be due to show() alone.
        QDir::setCurrent(QDir::rootPath());
        program.state().ProgramTitle = ProgramTitle;
        program.show(WindowId::Display);
        WorkArea& display = program.get<WorkArea>();
        const ProgramState& s = program.state();

        // Canonical paths are compared, since a scratch folder may be reached through a symbolic
        // link and the plain paths would then differ.
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder.root).canonicalPath());
        QCOMPARE(s.ModelGrid.size(), std::size_t(BoxCount));
        for (const ModelRow& row : s.ModelGrid) QCOMPARE(row, (ModelRow{0, 0, 0}));
        // The last of the 247 boxes, which are 13 rows of 19 numbered from 0.
        QCOMPARE(s.LastBox, 246);
        // Set by opening: the next mouse release on the boxes will be ignored.
        // firstReleaseAfterOpening shows the effect.
        QCOMPARE(s.SkipNextRelease, 1);
        QCOMPARE(s.GridMode, GridShown);
        QCOMPARE(s.CurrentPart, 42);
        QCOMPARE(display.windowTitle(), ProgramTitle);
        QVERIFY(display.windowId() == WindowId::Display);
        // The palette is made by the opening and shown on page 1 without its help.
        Shapes* shapes = program.existing<Shapes>();
        QVERIFY(shapes);
        QVERIFY(shapes->isVisible());
        // Pages are counted from 0, so this is the page the user knows as page 1.
        QCOMPARE(s.CurrentPage, 0);
        QVERIFY(!shapes->HelpText->isVisible());
        for (int b = 0; b < BoxCount; ++b) {
            QVERIFY(display.layerPicture(b, BackLayer).isNull());
            QVERIFY(display.layerPicture(b, FrontLayer).isNull());
        }
    }

    // The pictures of the boxes and of the copied model come from the program: with the
    // palette gone (the grid hidden, the palette closed), showing a model and copying its
    // picture build no palette and show none.
    void picturesWithoutThePalette() {
        // The order is what makes the test: the palette is closed first, and the model is shown
        // and copied after that, so a picture fetched through the palette would have to open it
        // again.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // Hides the grid, and the palette with it, through DrawGrid(), which acts on the mode
        // found in the state.
        program.state().GridMode = GridHidden;
        display.DrawGrid();
        QVERIFY(program.close(WindowId::Shapes));
        program.state().ModelGrid[0] = {168, 121, 0};
        program.state().ModelGrid[246] = {0, 240, 0};
        display.showModel();
        display.copyPicture();
        // Asked after both calls, so it covers showing the model as well as copying it.
        QVERIFY(!program.isOpen(WindowId::Shapes));
        QCOMPARE(display.layerPicture(0, BackLayer), program.catalogue().picture(168));
        QCOMPARE(display.layerPicture(0, FrontLayer), program.catalogue().picture(121));
        QCOMPARE(display.layerPicture(246, FrontLayer), program.catalogue().picture(240));
        // The clipboard must hold the same picture that composeModel() makes straight from the
        // grid and the catalogue, with no window involved.
        QCOMPARE(QGuiApplication::clipboard()->image(),
                 composeModel(program.state().ModelGrid, program.catalogue()));
    }

    // Leaving and coming back builds the work area and the palette afresh.
    void reopening() {
        // Before leaving, the test disturbs what opening should reset: a part in box 0, the
        // swallowed release, the palette's page and the grid. The chosen part is disturbed as
        // well, but that one is meant to stay.
        Program program{programWindows()};
        WorkArea& first = openWorkArea(program);
        choose(program, 9);
        clickBox(first, 0);
        program.get<Shapes>().NextFrame->click();
        program.state().GridMode = GridHidden;
        first.DrawGrid();
        program.state().ModelChanged = 0;  // nothing to ask about when leaving
        // Both windows are closed, so neither can hand its old contents to the new visit.
        QVERIFY(program.close(WindowId::Display));
        QVERIFY(program.close(WindowId::Shapes));
        program.show(WindowId::Display);
        WorkArea& again = program.get<WorkArea>();
        QVERIFY(&again != &first || !program.find(WindowId::Display));
        QCOMPARE(program.state().ModelGrid[0], (ModelRow{0, 0, 0}));
        QVERIFY(again.layerPicture(0, BackLayer).isNull());
        // Choosing part 9 had switched the swallowing off; opening switches it on again.
        QCOMPARE(program.state().SkipNextRelease, 1);
        QCOMPARE(program.state().GridMode, GridShown);
        QCOMPARE(program.state().CurrentPage, 0);
        // The choice of a part outlives the work area, unlike the grid, the page and the boxes.
        QCOMPARE(program.state().CurrentPart, 9);
        QVERIFY(program.get<Shapes>().isVisible());
    }

    void windowLayout() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // WorkAreaSize, inside the container, without a frame of its own there.
        QCOMPARE(display.size(), QSize(634, 455));
        // The work area sits in a subwindow of the container, and it is this wrapper, not the work
        // area, that carries the frame flags.
        auto* sub = qobject_cast<QMdiSubWindow*>(display.parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), program.existing<MDIContainer>()->mdiArea());
        QVERIFY(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The client area is the window less its single-line border.
        QCOMPARE(display.clientArea()->geometry(), QRect(1, 1, 632, 453));
        QCOMPARE(display.backgroundColour(), QColor(0, 0, 0));
        // The band starts at 426 and is 29 high, which reaches 455, the height of the window. The
        // client area it stands in is just 632 by 453, so the band's right and bottom edges are
        // cut off.
        QCOMPARE(display.Label1->geometry(), QRect(0, 426, 634, 29));
        QCOMPARE(display.Label1->parentWidget(), display.clientArea());
        QCOMPARE(display.Label1->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(display.Label1->frameShape(), QFrame::Box);
        QVERIFY(display.Label1->autoFillBackground());
        // The strip shows grey below the grid.
        const QImage image = clientImage(display);
        // A point in the band to the left of the first button, which starts at 10.
        QCOMPARE(rgb(image, 5, 440), qRgb(192, 192, 192));
    }

    // The places are pixels within the client area. Each button starts at 430, four pixels below
    // the top of the band, and is 22 high.
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Exit1") << "Exit1"
                               << "E&xit to Menu" << QRect(10, 430, 87, 22);
        QTest::newRow("ClearAll") << "ClearAll"
                                  << "&Clear All" << QRect(116, 430, 67, 22);
        QTest::newRow("PrintAll") << "PrintAll"
                                  << "&Print" << QRect(206, 430, 67, 22);
        QTest::newRow("HideShowGrids") << "HideShowGrids"
                                       << "&Hide Grid - Shapes" << QRect(302, 430, 123, 22);
        QTest::newRow("FileSave") << "FileSave"
                                  << "&Save File" << QRect(450, 430, 70, 22);
        QTest::newRow("FileOpen") << "FileOpen"
                                  << "&Open File" << QRect(544, 430, 70, 22);
    }
    // Finds the button by its object name and then checks that it is one of the public members, so
    // the name and the member have to stay in step.
    void buttons() {
        QFETCH(QString, name);
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        auto* button = display.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), display.clientArea());
        QTEST(button->text(), "caption");
        QTEST(button->geometry(), "place");
        const QList<QPushButton*> members{display.Exit1,         display.ClearAll, display.PrintAll,
                                          display.HideShowGrids, display.FileSave, display.FileOpen};
        QVERIFY(members.contains(button));
    }

    // Follows the focus itself instead of asking for a stored order, so the test sees what a user
    // pressing Tab would see.
    void focusAndTabOrder() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.container()->activateWindow();
        // Focus widgets are reported for the active window only, so without this wait the checks
        // below could find none.
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        QTRY_COMPARE(QApplication::focusWidget(), display.HideShowGrids);
        QList<QWidget*> order{QApplication::focusWidget()};
        // Seven steps lead through the other five buttons and the boxes back to the start. With
        // the starting point that makes eight entries, the first and the last being the same
        // button.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        // The boxes come last, after the buttons.
        const QList<QWidget*> expected{display.HideShowGrids, display.FileSave,     display.FileOpen,
                                       display.PrintAll,      display.ClearAll,     display.Exit1,
                                       display.clientArea(),  display.HideShowGrids};
        QCOMPARE(order, expected);
        // Backwards from the first button leads to the boxes, which closes the ring in this
        // direction too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), display.clientArea());
    }

    // The places are pixels of the subwindow within the container's area, one for each of the two
    // layout heights.
    void placedOnActivation_data() {
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("small layout: border hidden at the edge") << SmallLayout << QPoint(-1, -1);
        QTest::newRow("large layout") << LargeLayout << QPoint(0, 40);
    }
    void placedOnActivation() {
        QFETCH(int, layoutHeight);
        QFETCH(QPoint, place);
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // The height is changed after opening, so the place given at opening does not count. The
        // window is made inactive and active again because that is when it is placed.
        program.state().LayoutHeight = layoutHeight;
        QMdiArea* area = program.existing<MDIContainer>()->mdiArea();
        area->setActiveSubWindow(nullptr);
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(display.parentWidget()));
        QCOMPARE(display.parentWidget()->pos(), place);
        // Activation moves the window but must not resize it.
        QCOMPARE(display.size(), QSize(634, 455));
    }

    // A box number is 19 * row + column. Box 246 is row 12, column 18, so its corner is at 11 + 32
    // * 18 = 587 across and 5 + 32 * 12 = 389 down.
    void boxGeometry_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("top left") << 0 << QRect(11, 5, 32, 32);
        QTest::newRow("its right neighbour") << 1 << QRect(43, 5, 32, 32);
        QTest::newRow("top right") << 18 << QRect(587, 5, 32, 32);
        QTest::newRow("second row") << 19 << QRect(11, 37, 32, 32);
        QTest::newRow("bottom left") << 228 << QRect(11, 389, 32, 32);
        QTest::newRow("bottom right") << 246 << QRect(587, 389, 32, 32);
    }
    void boxGeometry() {
        QFETCH(int, box);
        QFETCH(QRect, pixels);
        // In twips a box is 480 square and the grid starts at (170, 80). At 15 twips to the pixel
        // that gives 32 pixels and, with the fractions dropped, the corner (11, 5).
        QCOMPARE(grid::boxRect(box),
                 QRect(170 + 480 * grid::columnOf(box), 80 + 480 * grid::rowOf(box), 480, 480));
        QCOMPARE(grid::boxPixelRect(box), pixels);
        // Both corner pixels have to lead back to the box, so drawing and hit testing agree on
        // where it begins and ends.
        QCOMPARE(grid::boxAtPixel(pixels.topLeft()), std::optional<int>(box));
        QCOMPARE(grid::boxAtPixel(pixels.bottomRight()), std::optional<int>(box));
    }

    // The rows stand in pairs on either side of an edge: pixel 42 is still box 0, pixel 43 is its
    // neighbour. The closing grid lines at 619 and 421 already lie outside the boxes, though they
    // are drawn.
    void boxOfAPoint_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("box");  // -1: none
        QTest::newRow("left of the grid") << QPoint(10, 5) << -1;
        QTest::newRow("above the grid") << QPoint(11, 4) << -1;
        QTest::newRow("first pixel") << QPoint(11, 5) << 0;
        QTest::newRow("last pixel of box 0") << QPoint(42, 36) << 0;
        QTest::newRow("next column") << QPoint(43, 36) << 1;
        QTest::newRow("next row") << QPoint(42, 37) << 19;
        QTest::newRow("last pixel of box 246") << QPoint(618, 420) << 246;
        QTest::newRow("right of the grid") << QPoint(619, 420) << -1;
        QTest::newRow("below the grid") << QPoint(618, 421) << -1;
        QTest::newRow("on the button strip") << QPoint(300, 440) << -1;
        QTest::newRow("negative") << QPoint(-3, -3) << -1;
    }
    void boxOfAPoint() {
        QFETCH(QPoint, pixel);
        QFETCH(int, box);
        // The table cannot hold a missing box in its int column, so -1 stands for one and is
        // turned into an empty optional here.
        QCOMPARE(grid::boxAtPixel(pixel), box < 0 ? std::nullopt : std::optional<int>(box));
    }

    // The lines across come first, numbers 0 to 13, and the lines down follow, 14 to 33. The last
    // ones are at 80 + 480 * 13 = 6320 and 170 + 480 * 19 = 9290 twips.
    void lineCoordinates() {
        for (int mode : {1, 2}) {
            const std::vector<QLine> lines = grid::gridLines(mode);
            QCOMPARE(lines.size(), std::size_t(34));
            QCOMPARE(lines.front(), QLine(170, 80, 9300, 80));
            QCOMPARE(lines[13], QLine(170, 6320, 9300, 6320));
            QCOMPARE(lines[14], QLine(170, 80, 170, mode == 2 ? 6360 : 6330));
            // Mode 2 lines are 30 twips longer at the lower end, so hiding covers the full length
            // of what mode 1 draws.
            QCOMPARE(lines.back(), QLine(9290, 80, 9290, mode == 2 ? 6360 : 6330));
        }
    }

    void gridLinesAsDrawn() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // Fetched once at the start, so that the place and the visibility of the same window can
        // be followed through both changes of mode.
        Shapes& shapes = program.get<Shapes>();
        // Mode 1 when the work area opens: dark green, the palette shown.
        QCOMPARE(checkLines(clientImage(display), 1, Green), QString());
        QVERIFY(shapes.isVisible());

        // Mode 2 in the window-text colour (made visible here), over every mode-1 pixel.
        const QPalette saved = QApplication::palette();
        // A colour that appears nowhere else in the work area, so that lines which would normally
        // be black on black can be found and counted.
        QPalette marked = saved;
        marked.setColor(QPalette::WindowText, QColor(255, 0, 255));
        QApplication::setPalette(marked);
        // Moved before it is hidden, so that the last check can tell a remembered place from a
        // default one.
        shapes.move(100, 120);
        program.state().GridMode = GridHidden;
        display.DrawGrid();
        // Put back straight after the drawing, because this palette belongs to the application and
        // would colour the tests that follow.
        QApplication::setPalette(saved);
        QImage image = clientImage(display);
        QCOMPARE(checkLines(image, 2, qRgb(255, 0, 255)), QString());
        // Hiding does not wipe the green lines but draws over them, so a single green pixel left
        // would mean the two sets of lines do not cover each other.
        QCOMPARE(countColour(image, Green, image.rect()), 0);
        QVERIFY(!shapes.isVisible());

        // Back to mode 1: green again over the mode-2 lines, whose lower ends stay.
        program.state().GridMode = GridShown;
        display.DrawGrid();
        image = clientImage(display);
        QCOMPARE(checkLines(image, 1, Green), QString());
        // Mode 1 ends at 422 and draws without wiping first, so the two pixels that mode 2 has in
        // addition, 423 and 424, keep their colour on all 20 vertical lines.
        for (int k = 0; k <= 19; ++k) {
            QCOMPARE(rgb(image, 11 + 32 * k, 423), qRgb(255, 0, 255));
            QCOMPARE(rgb(image, 11 + 32 * k, 424), qRgb(255, 0, 255));
        }
        // The palette comes back where the user had put it.
        QVERIFY(shapes.isVisible());
        // Hiding and showing must not place the palette anew.
        QCOMPARE(shapes.frameGeometry().topLeft(), QPoint(100, 120));
    }

    // With the usual black window-text colour the hidden grid vanishes against the background.
    void usualModeTwoLinesVanish() {
        // Mode 2 takes its colour from the desktop, so on a desktop with another text colour the
        // lines would rightly be visible and the test has nothing to say.
        if (QApplication::palette().color(QPalette::WindowText) != QColor(0, 0, 0))
            QSKIP("the desktop's window-text colour is not black");
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.state().GridMode = GridHidden;
        display.DrawGrid();
        const QImage image = clientImage(display);
        // The client area above the button band. Every one of its 632 * 426 pixels has to be
        // black.
        const QRect grid(0, 0, 632, 426);
        QCOMPARE(countColour(image, Black, grid), grid.width() * grid.height());
    }

    // What is drawn stays through repaints and resizing until the background changes.
    void theDrawingStays() {
        // The lines are drawn once and then kept, not worked out again at each repaint. That is
        // why each change below is followed by a look at them, without a call of DrawGrid() until
        // the end.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        display.clientArea()->repaint();
        QCOMPARE(checkLines(clientImage(display), 1, Green), QString());

        // Shrunk to the grid for printing and put back a little larger.
        display.setWindowSize(9530, 6360);
        // 9530 / 15 is 635.3 and 6360 / 15 is 424, with the fraction dropped. Less the border, the
        // client area is then 422 high, so the pixel row 422 where the vertical lines end falls
        // outside it.
        QCOMPARE(display.size(), QSize(635, 424));
        display.setWindowSize(AfterPrintSize.width(), AfterPrintSize.height());
        QCOMPARE(display.size(), QSize(637, 457));
        // The lines are still complete down to row 422, so shrinking the window did not cut them
        // off.
        QCOMPARE(checkLines(clientImage(display), 1, Green), QString());

        choose(program, 5);
        clickBox(display, 20);
        // Wipes the lines but not the parts: the picture in box 20 is still compared with part 5
        // afterwards.
        display.setBackgroundColour(QColor(255, 255, 255));
        QImage image = clientImage(display);
        // Covers the whole reach of the lines in both modes, from (11, 5) to (621, 424).
        const QRect grid(11, 5, 611, 420);
        QCOMPARE(countColour(image, Green, grid), 0);
        // The first point lay on the crossing of two lines and the second inside an empty box.
        // Both must show the new background.
        QCOMPARE(rgb(image, 11, 5), qRgb(255, 255, 255));
        QCOMPARE(rgb(image, 300, 415), qRgb(255, 255, 255));
        QCOMPARE(display.layerPicture(20, BackLayer), program.get<Shapes>().picture(5));

        // Nothing but DrawGrid brings the lines back.
        display.setBackgroundColour(QColor(0, 0, 0));
        // Also takes part 5 out again, without which the area could not be wholly black in the
        // count below.
        display.emptyWorkArea();
        display.showModel();
        image = clientImage(display);
        QCOMPARE(countColour(image, Green, grid), 0);
        QCOMPARE(countColour(image, Black, grid), grid.width() * grid.height());
        display.DrawGrid();
        QCOMPARE(checkLines(clientImage(display), 1, Green), QString());
    }

    // A box with a front part over a back part, as drawn: the front where it is opaque, the
    // back through its clear pixels, and where both are clear, the grid line or the background.
    void composedBox() {
        // The test needs two parts whose pictures together show each of the four cases, so it
        // searches the catalogue for them and then works out the expected colour of each pixel
        // itself.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        // Part numbers start at 1, so 0 means that nothing has been found yet. It also ends both
        // loops as soon as a pair is found.
        int back = 0, front = 0;
        for (int b = 1; b <= 240 && !front; ++b)
            for (int f = 1; f <= 240 && !front; ++f) {
                if (f == b) continue;
                const QImage &B = shapes.picture(b), &F = shapes.picture(f);
                bool over = false, through = false, beneath = false, edge = false;
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x) {
                        const bool fo = opaque(F, x, y), bo = opaque(B, x, y);
                        // The two colours must differ as well, or the picture could not tell which
                        // of the parts lies on top.
                        over |= fo && bo && F.pixel(x, y) != B.pixel(x, y);
                        through |= !fo && bo;
                        // Clear in both parts and off the top and left edges, so the background
                        // shows. On those two edges the box has its grid lines, which is the case
                        // edge stands for.
                        beneath |= !fo && !bo && x > 0 && y > 0;
                        edge |= !fo && !bo && (x == 0 || y == 0);
                    }
                if (over && through && beneath && edge) {
                    back = b;
                    front = f;
                }
            }
        QVERIFY2(front, "no two pictures with clear and opaque pixels to compose");

        const int box = 20;
        // The order of the clicks decides the layers: the first part goes to the back, the second
        // to the front.
        choose(program, back);
        clickBox(display, box);
        choose(program, front);
        clickBox(display, box);
        QCOMPARE(program.state().ModelGrid[box], (ModelRow{std::int16_t(back), std::int16_t(front), 0}));

        const QImage image = clientImage(display);
        const QImage &B = shapes.picture(back), &F = shapes.picture(front);
        const QPoint origin = grid::boxPixelRect(box).topLeft();
        int faults = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The front wins, then the back, then the grid line in the first row and column of
                // the box, and last the black background.
                const QRgb want = opaque(F, x, y)      ? F.pixel(x, y)
                                  : opaque(B, x, y)    ? B.pixel(x, y)
                                  : (x == 0 || y == 0) ? Green
                                                       : Black;
                // The count goes up for each pixel that differs, but just the first one is
                // reported with its place, so a shifted picture does not flood the log.
                if (rgb(image, origin.x() + x, origin.y() + y) != (want | 0xFF000000u) && faults++ == 0)
                    qWarning("pixel %d,%d of the box differs", x, y);
            }
        QCOMPARE(faults, 0);
        // The neighbours are untouched: their own lines and black.
        QCOMPARE(rgb(image, origin.x() + 32, origin.y() + 5), Green);
        // One pixel to the right of the neighbour's line, so a part drawn one column too wide
        // would show here or on the line itself.
        QCOMPARE(rgb(image, origin.x() + 33, origin.y() + 5), Black);
    }

    // Rows are written straight into the grid to cover what clicks do not leave there: a number
    // without a picture, and third values other than 0.
    void showingAndEmptyingTheModel() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        auto& grid = program.state().ModelGrid;
        grid[0] = {168, 0, 3};
        // The number 1000 has no picture, so the back stays empty, while the front of the same box
        // must still be shown.
        grid[1] = {1000, 121, 0};
        grid[246] = {0, 240, -1};
        display.showModel();
        QCOMPARE(display.layerPicture(0, BackLayer), shapes.picture(168));
        QVERIFY(display.layerPicture(0, FrontLayer).isNull());
        QVERIFY(display.layerPicture(1, BackLayer).isNull());
        QCOMPARE(display.layerPicture(1, FrontLayer), shapes.picture(121));
        QCOMPARE(display.layerPicture(246, FrontLayer), shapes.picture(240));
        // Showing a model is not a change to it, even when the boxes look different afterwards.
        QCOMPARE(program.state().ModelChanged, 0);

        display.emptyWorkArea();
        for (int b = 0; b < BoxCount; ++b) {
            QVERIFY(display.layerPicture(b, BackLayer).isNull());
            QVERIFY(display.layerPicture(b, FrontLayer).isNull());
        }
        // Emptying sets the back and the front to 0 and leaves the third value alone, here 3 and
        // below -1.
        QCOMPARE(grid[0], (ModelRow{0, 0, 3}));
        QCOMPARE(grid[246], (ModelRow{0, 0, -1}));
        // Only the lines are left.
        QCOMPARE(checkLines(clientImage(display), 1, Green), QString());
        const QImage image = clientImage(display);
        // A point inside box 0, which the tile 168 had covered before.
        QCOMPARE(rgb(image, 20, 20), Black);
    }

    // The mouse on the boxes through the window: the box where the press began gets the release.
    void mouse_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<ModelRow>("before");  // box 5, part 8 chosen
        QTest::addColumn<ModelRow>("after");
        // Box 100 is far from box 5, so a release there cannot be taken for a slightly missed one.
        const QPoint box5 = centreOf(5), box100 = centreOf(100);
        const ModelRow empty{0, 0, 0}, full{3, 4, 0};
        // The part goes to the box where the button was pressed, wherever it is let go. A press
        // that began outside the boxes places nothing, even when it ends on one.
        QTest::newRow("left click") << int(Qt::LeftButton) << box5 << box5 << empty << ModelRow{8, 0, 0};
        QTest::newRow("released on another box")
            << int(Qt::LeftButton) << box5 << box100 << empty << ModelRow{8, 0, 0};
        QTest::newRow("released over a button")
            << int(Qt::LeftButton) << box5 << QPoint(360, 440) << empty << ModelRow{8, 0, 0};
        QTest::newRow("released outside the window")
            << int(Qt::LeftButton) << box5 << QPoint(-30, -30) << empty << ModelRow{8, 0, 0};
        QTest::newRow("right click erases the front")
            << int(Qt::RightButton) << box5 << box5 << full << ModelRow{3, 0, 0};
        QTest::newRow("middle click replaces the front")
            << int(Qt::MiddleButton) << box5 << box5 << full << ModelRow{3, 8, 0};
        QTest::newRow("pressed on the grey strip, released on the box")
            << int(Qt::LeftButton) << QPoint(5, 440) << box5 << empty << empty;
        QTest::newRow("pressed left of the grid, released on the box")
            << int(Qt::LeftButton) << QPoint(5, 100) << box5 << empty << empty;
        QTest::newRow("another mouse button does nothing")
            << int(Qt::BackButton) << box5 << box5 << full << full;
    }
    // Press and release are sent one by one, so that they can be at different points. Both go to
    // the client area, as Qt delivers them to the widget where the press began.
    void mouse() {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(ModelRow, before);
        QFETCH(ModelRow, after);
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        // Written after opening, since opening empties the grid.
        program.state().ModelGrid[5] = before;
        display.showModel();
        // Chosen through the palette, which also switches off the swallowing of the first release.
        // Without it, the rows with a single left click would place nothing.
        choose(program, 8);
        QWidget* client = display.clientArea();
        QTest::mousePress(client, Qt::MouseButton(button), {}, press);
        QTest::mouseRelease(client, Qt::MouseButton(button), {}, release);
        QCOMPARE(program.state().ModelGrid[5], after);
        // Stays empty in each row, also in the one that releases the button there.
        QCOMPARE(program.state().ModelGrid[100], (ModelRow{0, 0, 0}));
        // The mark follows the contents: a click that leaves the box as it was must not lead to a
        // question about saving.
        QCOMPARE(program.state().ModelChanged, after == before ? 0 : 1);
        // A picture is missing exactly where the part number is 0, so the picture and the grid say
        // the same.
        QCOMPARE(display.layerPicture(5, BackLayer).isNull(), after[BackLayer] == 0);
        QCOMPARE(display.layerPicture(5, FrontLayer).isNull(), after[FrontLayer] == 0);
    }

    // A double click is two clicks, whether the desktop sends the second press as a double click
    // alone or as a press followed by a double click.
    void doubleClick_data() {
        QTest::addColumn<bool>("pressBeforeDoubleClick");
        QTest::addColumn<int>("button");
        QTest::addColumn<ModelRow>("after");  // box 5 held 3,4; part 8 chosen
        // The first click takes {3, 4} to {3, 0} and the second to {0, 0}. If the second press
        // were lost, the back part 3 would still be there.
        QTest::newRow("right, double click alone") << false << int(Qt::RightButton) << ModelRow{0, 0, 0};
        QTest::newRow("right, press and double click") << true << int(Qt::RightButton) << ModelRow{0, 0, 0};
        // The first click replaces the front, giving {3, 8}, and the second puts the same part
        // there again.
        QTest::newRow("left, double click alone") << false << int(Qt::LeftButton) << ModelRow{3, 8, 0};
        QTest::newRow("left, press and double click") << true << int(Qt::LeftButton) << ModelRow{3, 8, 0};
    }
    void doubleClick() {
        QFETCH(bool, pressBeforeDoubleClick);
        QFETCH(int, button);
        QFETCH(ModelRow, after);
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.state().ModelGrid[5] = {3, 4, 0};
        display.showModel();
        choose(program, 8);
        QWidget* client = display.clientArea();
        const auto b = Qt::MouseButton(button);
        const QPoint at = centreOf(5);
        QTest::mousePress(client, b, {}, at);
        QTest::mouseRelease(client, b, {}, at);
        if (pressBeforeDoubleClick) QTest::mousePress(client, b, {}, at);
        // Sent as a single event, so that the row alone decides whether a plain press comes before
        // it.
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, client->mapToGlobal(at), b, b, {});
        QApplication::sendEvent(client, &twice);
        QTest::mouseRelease(client, b, {}, at);
        QCOMPARE(program.state().ModelGrid[5], after);
        // Erasing must not cost the user the part chosen before.
        QCOMPARE(program.state().CurrentPart, 8);
    }

    // The right button held on a box while the print question comes up (Alt+P), and let go over
    // the question: the work area never sees that release, and the next click places the part
    // where it is clicked, not in the box where the erase began.
    void aReleaseLostToTheQuestionBox() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.state().ModelGrid[5] = {3, 4, 0};
        display.showModel();
        choose(program, 8);
        QWidget* client = display.clientArea();
        QTest::mousePress(client, Qt::RightButton, {}, centreOf(5));
        // The front goes as soon as the button is pressed, not when it is let go. The erase is
        // therefore done, but its release is still to come when the question opens.
        QCOMPARE(program.state().ModelGrid[5], (ModelRow{3, 0, 0}));
        // The release goes to the question box, so the work area is left with a press that has no
        // end. The No then closes the question without printing.
        testing::ModalAnswers answers([](QWidget* question) {
            QTest::mouseRelease(question, Qt::RightButton, {}, QPoint(5, 5));
            testing::clickButton(question, QStringLiteral("AllNo"));
        });
        display.PrintAll->click();  // as Alt+P presses it, the right button still down
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // One window and no other: with No to the first question, the one about a white background
        // does not come up.
        QCOMPARE(answers.windows(), QStringList{QStringLiteral("gridcraft::AllYesNo")});

        clickBox(display, 100);
        // The new press counts as a fresh start, and the part 8 chosen before the erase is in
        // force again.
        QCOMPARE(program.state().ModelGrid[100], (ModelRow{8, 0, 0}));
        QCOMPARE(program.state().ModelGrid[5], (ModelRow{3, 0, 0}));
        clickBox(display, 101, Qt::RightButton);  // an empty box: erases nothing elsewhere
        QCOMPARE(program.state().ModelGrid[5], (ModelRow{3, 0, 0}));
        clickBox(display, 100);
        // The second click on box 100 finds the back taken and fills the front with the same part.
        QCOMPARE(program.state().ModelGrid[100], (ModelRow{8, 8, 0}));
        QCOMPARE(program.state().CurrentPart, 8);
    }

    // The first release after opening is swallowed unless a part was chosen first.
    void firstReleaseAfterOpening() {
        Program program{programWindows()};
        // Written into the state and not chosen through the palette, because a choice would switch
        // off the very swallowing that is tested here.
        program.state().CurrentPart = 7;
        WorkArea& display = openWorkArea(program);
        // Press and release both arrive, yet box 30 stays empty and the model unchanged. The same
        // click repeated places part 7, so one release is swallowed and no more.
        clickBox(display, 30);
        QCOMPARE(program.state().ModelGrid[30], (ModelRow{0, 0, 0}));
        QCOMPARE(program.state().ModelChanged, 0);
        clickBox(display, 30);
        QCOMPARE(program.state().ModelGrid[30], (ModelRow{7, 0, 0}));
        QCOMPARE(program.state().ModelChanged, 1);
    }

    // Building with the keys on the boxes, through the window: each row is keys and the clicks
    // that do the same; both leave the same model, the same pictures and the same shared values.
    // (The release swallowed after opening is the mouse's alone: tst_workareakeys.)
    void keysOnTheBoxes_data() {
        // A word in keys is a key name, if need be with modifiers joined by a plus sign, with
        // repeat for a key held down, or with a star and a count. L or R and a number is a click
        // on that box, and clicks is made of such words alone.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("keyboardBox");
        QTest::newRow("Return, Enter and Space place alike") << "Return Right Enter Right Space"
                                                             << "L0 L1 L2" << 2;
        // Down twice leads from 0 to 38 and Right three times to 41. End goes to the end of that
        // row, 56, Home back to 38, and Up to 19.
        QTest::newRow("arrows, Home and End") << "Down Down Right*3 Return End Return Home Up Return"
                                              << "L41 L56 L19" << 19;
        QTest::newRow("Delete and BackSpace erase front, then back")
            << "Return Return Delete Backspace Return"
            << "L0 L0 R0 R0 L0" << 0;
        QTest::newRow("a click moves the keyboard's box") << "L100 Down Return"
                                                          << "L100 L119" << 119;
        // The arrow with Alt must not move either, so the box stays 0 and just the first plain
        // Return places something.
        QTest::newRow("keys with Alt, Ctrl or Shift do not build")
            << "Return Alt+Right Ctrl+Return Shift+Delete Ctrl+Backspace Alt+Space"
            << "L0" << 0;
        QTest::newRow("Escape does nothing") << "Return Escape Right Escape"
                                             << "L0" << 1;
        // If the repeats counted, box 1 would have a front part as well, and the grids would
        // differ.
        QTest::newRow("a held Enter places once") << "Return Right Return Return+repeat*4"
                                                  << "L0 L1" << 1;
    }
    void keysOnTheBoxes() {
        QFETCH(QString, keys);
        QFETCH(QString, clicks);
        const std::map<QString, Qt::Key> names{
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},         {"Space", Qt::Key_Space},
            {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace}, {"Escape", Qt::Key_Escape},
            {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},         {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},           {"End", Qt::Key_End}};
        const std::map<QString, Qt::KeyboardModifier> modifiers{
            {"Alt", Qt::AltModifier}, {"Ctrl", Qt::ControlModifier}, {"Shift", Qt::ShiftModifier}};

        // Two complete programs side by side, one worked by keys and one by clicks, so that their
        // states can be compared whole at the end.
        struct Run {
            Program program{programWindows()};
            WorkArea* display = nullptr;
        } byKeys, byMouse;
        for (Run* run : {&byMouse, &byKeys}) {  // the keys' window active last
            run->display = &openWorkArea(run->program);
            choose(run->program, 6);  // no release is swallowed then, the mouse's nor the keys'

            run->program.container()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(run->program.container()));
            // The boxes must have the focus before the first key, since the keys are sent to
            // whichever widget has it.
            run->display->clientArea()->setFocus(Qt::TabFocusReason);
        }
        auto click = [](WorkArea& display, const QString& word) {
            const auto b = word.at(0) == QLatin1Char('R') ? Qt::RightButton : Qt::LeftButton;
            clickBox(display, word.mid(1).toInt(), b);
        };
        for (const QString& word : keys.split(QLatin1Char(' '))) {
            // The digit tells a click such as L100 from the key name Left, which begins with the
            // same letter.
            if (word.at(0) == QLatin1Char('L') && word.at(1).isDigit()) {
                click(*byKeys.display, word);
                continue;
            }
            // Takes the word apart from the outside in: Return+repeat*4 gives a count of 4, then
            // the mark repeat, then the key Return.
            QStringList parts = word.split(QLatin1Char('*'));
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            QStringList chord = parts[0].split(QLatin1Char('+'));
            // Has to come out before the modifiers are read, because it is not in their map and
            // at() would throw.
            const bool repeat = chord.removeAll(QStringLiteral("repeat")) > 0;
            Qt::KeyboardModifiers held;
            while (chord.size() > 1) held |= modifiers.at(chord.takeFirst());
            // A misspelt key in the table fails here by name and does not pass as a key that does
            // nothing.
            QVERIFY2(names.count(chord[0]), qPrintable(chord[0]));
            for (int i = 0; i < times; ++i) {
                QWidget* target = QApplication::focusWidget();
                // Checked before each key, so a key that moved the focus away from the boxes is
                // caught at the next one.
                QCOMPARE(target, byKeys.display->clientArea());
                // Built by hand so that it can carry the mark of a held key.
                QKeyEvent press(QEvent::KeyPress, names.at(chord[0]), held, QString(), repeat);
                QApplication::sendEvent(target, &press);
                QTest::keyRelease(target, names.at(chord[0]), held);
            }
        }
        for (const QString& word : clicks.split(QLatin1Char(' '))) click(*byMouse.display, word);

        const ProgramState &k = byKeys.program.state(), &m = byMouse.program.state();
        QCOMPARE(k.ModelGrid, m.ModelGrid);
        QCOMPARE(k.CurrentPart, m.CurrentPart);
        // Compared as well, so that an erase by key leaves behind the same shared values as an
        // erase by mouse, and a later click behaves the same after either.
        QCOMPARE(k.SavedPart, m.SavedPart);
        QCOMPARE(k.SkipNextRelease, m.SkipNextRelease);
        QCOMPARE(k.ModelChanged, m.ModelChanged);
        for (int b = 0; b < BoxCount; ++b)
            for (std::size_t layer : {BackLayer, FrontLayer})
                QCOMPARE(byKeys.display->layerPicture(b, layer), byMouse.display->layerPicture(b, layer));
        QTEST(byKeys.display->table().keyboardBox(), "keyboardBox");
        QCOMPARE(QApplication::focusWidget(), byKeys.display->clientArea());
    }

    // The keyboard's highlight: a white line and a magenta one inside it around the keyboard's
    // box, on the grid lines and on black alike, drawn only while the boxes have the focus.
    void keyboardHighlight() {
        // The colours are counted as well as looked up: the lookup shows that the rings are in the
        // right place, the count that there is no magenta anywhere else.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.container()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        const QRect box = grid::boxPixelRect(20);
        auto ringsAround = [&](const QImage& image, const QRect& r) {
            // One pixel larger than the box to the right and below, 33 square, so the white ring
            // also covers the grid lines on those two sides. The magenta ring inside it is 31
            // square.
            const QRect outer(r.topLeft(), r.bottomRight() + QPoint(1, 1));
            const QRect inner = outer.adjusted(1, 1, -1, -1);
            for (int x = outer.left(); x <= outer.right(); ++x)
                if (rgb(image, x, outer.top()) != qRgb(255, 255, 255) ||
                    rgb(image, x, outer.bottom()) != qRgb(255, 255, 255))
                    return false;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                if (rgb(image, inner.left(), y) != qRgb(255, 0, 255) ||
                    rgb(image, inner.right(), y) != qRgb(255, 0, 255))
                    return false;
            return true;
        };
        const QRgb magenta = qRgb(255, 0, 255);

        // No highlight while a button has the focus, nor after a click on a box.
        clickBox(display, 20);
        // A click on a box does not take the focus from the button. It is the first release after
        // opening, so it places nothing either, and box 20 stays empty for the pixel checks below.
        QCOMPARE(QApplication::focusWidget(), display.HideShowGrids);
        QImage image = clientImage(display);
        QCOMPARE(countColour(image, magenta, image.rect()), 0);
        QCOMPARE(checkLines(image, 1, Green), QString());

        // Tab to the boxes: the highlight is where the click was, over the green lines.
        QTest::keyClick(display.Exit1, Qt::Key_Tab);
        // This button is the last stop before the boxes in the tab order, so a single Tab from it
        // reaches them.
        display.Exit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(display.Exit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), display.clientArea());
        image = clientImage(display);
        QVERIFY(ringsAround(image, box));
        // The ring is 31 pixels square, and going round it without counting a corner twice gives 4
        // * 30 = 120.
        QCOMPARE(countColour(image, magenta, image.rect()), 4 * 30);

        // It follows the keys, and leaves the old box as it was.
        QTest::keyClick(display.clientArea(), Qt::Key_Down);
        image = clientImage(display);
        // One row down is 19 boxes on: 20 + 19 = 39.
        QVERIFY(ringsAround(image, grid::boxPixelRect(39)));
        QCOMPARE(countColour(image, magenta, image.rect()), 4 * 30);
        // These two pixels had been white and magenta while box 20 was marked. They must show the
        // line and the background again, so the highlight is not drawn into the kept lines.
        QCOMPARE(rgb(image, box.left(), box.top()), Green);
        QCOMPARE(rgb(image, box.left() + 1, box.top() + 1), Black);

        // With the grid hidden, on black.
        display.HideShowGrids->click();
        display.clientArea()->setFocus(Qt::TabFocusReason);
        image = clientImage(display);
        QVERIFY(ringsAround(image, grid::boxPixelRect(39)));

        // Gone with the focus.
        display.Exit1->setFocus(Qt::TabFocusReason);
        image = clientImage(display);
        QCOMPARE(countColour(image, magenta, image.rect()), 0);
        // White is looked for above the band alone, since the buttons below may have white of
        // their own.
        QCOMPARE(countColour(image, qRgb(255, 255, 255), QRect(0, 0, 632, 426)), 0);
    }

    // F6 takes the keyboard from the work area to the palette's page on view, with the
    // palette's highlight shown, and F6 there brings it back to where it was.
    void paletteKey() {
        // Follows one key back and forth between two windows. After each change it waits for the
        // window to become active, because the focus is reported for the active window.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        program.container()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        // Turns to the second page, so that the test can tell the page on view from the first one.
        // That page has the index 1.
        shapes.NextFrame->click();
        display.clientArea()->setFocus(Qt::TabFocusReason);

        QTest::keyClick(display.clientArea(), Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        QTRY_COMPARE(QApplication::focusWidget(), shapes.IconFrame(1));
        QVERIFY(shapes.highlightShown());
        QTest::keyClick(shapes.IconFrame(1), Qt::Key_Down);
        QTest::keyClick(shapes.IconFrame(1), Qt::Key_Return);
        QCOMPARE(program.state().CurrentPart, 42);
        // Choosing by key switches off the swallowed release just as choosing with the mouse does.
        QCOMPARE(program.state().SkipNextRelease, 0);

        QTest::keyClick(shapes.IconFrame(1), Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        QTRY_COMPARE(QApplication::focusWidget(), display.clientArea());
        QTest::keyClick(display.clientArea(), Qt::Key_Space);
        // Space places part 42 in box 0, the keyboard's box since opening, so the trip to the
        // palette has not moved it.
        QCOMPARE(program.state().ModelGrid[0], (ModelRow{42, 0, 0}));

        // From a button too, and back to it; with the grid and palette hidden F6 stays.
        display.FileSave->setFocus(Qt::TabFocusReason);
        QTest::keyClick(display.FileSave, Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        // The focus goes back to the button it came from and not to the boxes as in the first
        // round.
        QTRY_COMPARE(QApplication::focusWidget(), display.FileSave);
        // Hiding the grid hides the palette too, so there is no window for the key to go to.
        display.HideShowGrids->click();
        display.HideShowGrids->setFocus(Qt::TabFocusReason);
        QTest::keyClick(display.HideShowGrids, Qt::Key_F6);
        QCOMPARE(QApplication::activeWindow(), program.container());
        QCOMPARE(QApplication::focusWidget(), display.HideShowGrids);
    }

    void containerCaption_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no model file") << "" << ProgramTitle;
        QTest::newRow("model file") << "HOUSE.PIC" << ProgramTitle + " [HOUSE.PIC]";
    }
    void containerCaption() {
        QFETCH(QString, fileName);
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        program.state().ModelFileName = fileName;
        // The name was written straight into the state, so the caption is renewed by hand before
        // it is read.
        display.updateContainerCaption();
        QTEST(program.container()->windowTitle(), "caption");
    }

    // A screen reader reads the model box by box: row and column from 1, then the back and the
    // front part as the box shows them, whether placed by the mouse or opened from a file.
    void boxesAreNamedForAScreenReader() {
        // Works through the accessibility interface of the client area, where a box is a child
        // without a widget of its own and the number of the box is the index of the child.
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(display.clientArea());
        QVERIFY(surface);
        // The boxes, then the grey band and the six buttons, each at its own place.
        QCOMPARE(surface->childCount(), BoxCount + 7);
        for (QPushButton* b : {display.HideShowGrids, display.FileSave, display.FileOpen, display.PrintAll,
                               display.ClearAll, display.Exit1}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(b);
            const int index = surface->indexOfChild(button);
            // The boxes take the indexes 0 to 246, so a widget must come after them. The
            // comparison also fails for -1, the answer for a child that was not found.
            QVERIFY2(index >= BoxCount, qPrintable(b->objectName()));
            // The way down and the way up must agree, or a screen reader could get lost between
            // the surface and a button.
            QCOMPARE(surface->child(index), button);
            QCOMPARE(button->parent(), surface);
        }
        // Asks anew at each call, so the name is the one for what the box holds at that moment.
        auto name = [&](int box) { return surface->child(box)->text(QAccessible::Name); };
        QCOMPARE(name(0), QStringLiteral("Row 1, column 1, back: empty; front: empty"));

        choose(program, 1);
        clickBox(display, 20);  // row 2, column 2
        QCOMPARE(name(20), QStringLiteral("Row 2, column 2, back: Part 1: dome, left piece; front: empty"));
        choose(program, 122);
        clickBox(display, 20);
        // The second click went to the front, and the name keeps the back part and adds the new
        // one.
        QCOMPARE(name(20), QStringLiteral(
                               "Row 2, column 2, back: Part 1: dome, left piece; front: Part 122: letter e"));

        program.state().ModelGrid[246] = ModelRow{168, 1000, 0};  // the erase marker shows nothing
        display.showModel();
        // Box 246 is row 12, column 18 counted from 0, and is read out as 13 and 19.
        QCOMPARE(name(246), QStringLiteral("Row 13, column 19, back: Part 168: blue tile; front: empty"));

        const QRect box = grid::boxPixelRect(246);
        // Accessible rectangles are in screen coordinates, so the box's place in the client area
        // has to be mapped first.
        QCOMPARE(surface->child(246)->rect(),
                 QRect(display.clientArea()->mapToGlobal(box.topLeft()), box.size()));
        const QPoint centre = display.clientArea()->mapToGlobal(box.center());
        // From a point on the screen back to the box, as a screen reader does for what is under
        // the mouse. The same child object has to come back both times for the comparison to hold.
        QCOMPARE(surface->childAt(centre.x(), centre.y()), surface->child(246));
        QCOMPARE(surface->indexOfChild(surface->child(246)), 246);
    }
};

// Supplies main() and the application object that the windows, the clipboard and the palette need.
// The moc file follows because the test class is defined in this source file.
QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
