// The work-area commands: Print, Clear All, the grid button, Exit to Menu, and closing with
// unsaved changes, each answered every way a user can.
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "tests/support/modal.h"
#include "tests/support/refusingprinter.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace gridcraft;
using gridcraft::testing::ModalAnswers;
using gridcraft::testing::ProgramTitle;

namespace {

// Travels through the int columns of the data tables and is cast back before use. Rows without a
// question hold -1, which is not cast, because the step that answers is built just when a question
// is expected.
enum Answer { Yes, No, SystemClose };

// Builds a step for ModalAnswers that presses one of the box's two buttons, found by name, or
// closes the box without pressing either. The answer is captured by value, so the step stays good
// after this call has returned.
ModalAnswers::Step reply(Answer a) {
    return {[a](QWidget* box) {
        if (a == Yes)
            testing::clickButton(box, "AllYes");
        else if (a == No)
            testing::clickButton(box, "AllNo");
        else
            box->close();
    }};
}

// A program with the work area open, as after "Create"; the messages of the platform are
// answered at once.
struct Fixture : testing::OpenWorkArea {
    Fixture()
        : OpenWorkArea([](Program& program) {
              // The handler does nothing, yet the messages are still recorded:
              // aFailingPrinterIsToldAndTheWindowComesBack reads them afterwards from
              // platform().messages().
              program.platform().setMessageHandler([](const Platform::Message&) {});
          }) {}
    // A reference to the program's own state, so what a test writes here is what the work area
    // reads at the next command.
    ProgramState& s() { return program.state(); }
    // Looked up afresh at each call and used without a null check, so call it while the palette
    // exists. After Exit to Menu the tests ask isOpen() instead.
    QWidget* palette() { return program.find(WindowId::Shapes); }
    // Puts a part in the back and the front of a box without the mouse. Writing to the grid
    // directly does not mark the model as changed, so the mark is set here, and showModel() brings
    // the pictures into line. A test that wants an unchanged model must reset ModelChanged after
    // this call.
    void change(int box = 0, int back = 12, int front = 7) {
        // The casts are needed because braces refuse to narrow an int to 16 bits. The third value
        // of the row becomes 0, so a test that wants another one there sets it afterwards.
        s().ModelGrid[box] = {static_cast<std::int16_t>(back), static_cast<std::int16_t>(front), 0};
        s().ModelChanged = 1;
        display().showModel();
    }
};

// The size after a printout, as whole pixels come back.
const QSize WorkingSize(twips(px(AfterPrintSize.width())), twips(px(AfterPrintSize.height())));

// Compares channel by channel with a margin of 8 and ignores alpha, for rendered pages whose
// colours may be slightly off. A grey of 250 passes as white, being 5 away, while 240 does not,
// being 15 away.
bool near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name ending in _data. Each test
// opens its own work area, so nothing carries over in the program's state. The questions come up
// while the click or close() is still running, so the ModalAnswers object has to exist before that
// call, and its result is checked right after it.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    // The column asked says whether the question should appear, and emptied whether the model
    // should be gone afterwards. They are separate because an unchanged model is emptied with no
    // question at all.
    void clearAll_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("no changes: empties at once") << false << -1 << false << true;
        QTest::newRow("changes, Yes: keeps everything") << true << int(Yes) << true << false;
        QTest::newRow("changes, No: empties") << true << int(No) << true << true;
        // Closed without an answer, the box keeps the changes: no work is lost but by an explicit No.
        QTest::newRow("changes, closed from its frame: as Yes") << true << int(SystemClose) << true << false;
    }
    void clearAll() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, emptied);
        Fixture f;
        // Called in the unchanged row too, so that there is something to empty. It sets
        // ModelChanged to 1, which is why the row's own value is written after it.
        f.change(5, 12, 7);
        // Clearing must touch just the back and the front: the row {12, 7, 99} has to become {0,
        // 0, 99}, not three zeros. It is set after change(), which writes 0 here.
        f.s().ModelGrid[5][Reserved] = 99;
        f.s().ModelChanged = changed ? 1 : 0;
        f.s().ModelFileName = "house.pic";
        // The file name went straight into the state, so the caption is brought up to date by
        // hand. The rows that keep the model expect to find the name still in it.
        f.display().updateContainerCaption();
        bool paletteHiddenDuringQuestion = false;
        // Stays empty when no question is expected, so the click then has to finish without an
        // answer being given.
        std::vector<ModalAnswers::Step> steps;
        if (asked) {
            ModalAnswers::Step step = reply(static_cast<Answer>(answer));
            // The answer is copied out of step, which ends with this block, while the steps run
            // later, during the click. The other locals are held by reference and live until the
            // test ends.
            steps.push_back({[&, act = step.act](QWidget* box) {
                paletteHiddenDuringQuestion = !f.palette()->isVisible();
                QCOMPARE(f.s().YesNoCode, QuestionSaveBeforeErase);
                act(box);
            }});
        }
        ModalAnswers answers(steps);
        QTest::mouseClick(f.display().ClearAll, Qt::LeftButton);
        // Checked before the results, so that trouble with the question is reported in its own
        // words and not as a puzzling mismatch further down.
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        if (asked) QVERIFY(paletteHiddenDuringQuestion);
        // The palette is hidden just for the time of the question and must be back whichever way
        // it was answered.
        QVERIFY(f.palette()->isVisible());
        const ModelRow row = f.s().ModelGrid[5];
        if (emptied) {
            // The extra parentheses keep the commas inside the braces from being taken as
            // separators between the arguments of the macro.
            QCOMPARE(row, (ModelRow{0, 0, 99}));
            QCOMPARE(f.s().ModelFileName, QString());
            QCOMPARE(f.caption(), ProgramTitle);
            QCOMPARE(f.s().ModelChanged, 0);
        } else {
            QCOMPARE(row, (ModelRow{12, 7, 99}));
            QCOMPARE(f.caption(), ProgramTitle + QStringLiteral(" [house.pic]"));
            QCOMPARE(f.s().ModelChanged, 1);
        }
    }

    // Two clicks bring everything back to the start. The caption names what the next click will
    // do, and its shortcut letter moves with it: H while the grid is shown, G while it is hidden.
    void gridButtonTogglesGridAndPalette() {
        Fixture f;
        QPushButton* b = f.display().HideShowGrids;
        QCOMPARE(b->text(), QStringLiteral("&Hide Grid - Shapes"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(b->text(), QStringLiteral("Show &Grid - Shapes"));
        QCOMPARE(f.s().GridMode, GridHidden);
        QVERIFY(!f.palette()->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(b->text(), QStringLiteral("&Hide Grid - Shapes"));
        QCOMPARE(f.s().GridMode, GridShown);
        QVERIFY(f.palette()->isVisible());
        // Hiding and showing the grid is a matter of view, so it must not lead to a question about
        // saving later on.
        QCOMPARE(f.s().ModelChanged, 0);
    }

    // A question hides the palette and brings it back afterwards, as clearAll checks. Here the
    // palette was hidden before the question, so bringing it back would contradict the hidden
    // grid.
    void withTheGridHiddenQuestionsLeaveThePaletteHidden() {
        Fixture f;
        QTest::mouseClick(f.display().HideShowGrids, Qt::LeftButton);
        f.change();
        ModalAnswers answers({reply(Yes)});
        QTest::mouseClick(f.display().ClearAll, Qt::LeftButton);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(!f.palette()->isVisible());
    }

    // Leaving takes an unchanged model or an explicit No. The other two answers must keep the user
    // in the work area with the model untouched.
    void exitToMenu_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("no changes") << false << -1 << true;
        QTest::newRow("changes, Yes stays") << true << int(Yes) << false;
        QTest::newRow("changes, No leaves") << true << int(No) << true;
        QTest::newRow("changes, closed from its frame stays") << true << int(SystemClose) << false;
    }
    void exitToMenu() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, left);
        Fixture f;
        f.change();
        // Written after change(), which has marked the model as changed. In the first row the
        // boxes are therefore full but the model counts as saved, and no question may appear.
        f.s().ModelChanged = changed ? 1 : 0;
        f.s().ModelFileName = "m.pic";
        std::vector<ModalAnswers::Step> steps;
        // Filled in while the question is open and compared after the click, because
        // FileDialogMode is back at 0 by then.
        int question = 0, modeDuring = 0;
        if (changed) {
            ModalAnswers::Step step = reply(static_cast<Answer>(answer));
            steps.push_back({[&, act = step.act](QWidget* box) {
                question = f.s().YesNoCode;
                modeDuring = f.s().FileDialogMode;
                act(box);
            }});
        }
        ModalAnswers answers(steps);
        QTest::mouseClick(f.display().Exit1, Qt::LeftButton);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        if (changed) {
            QCOMPARE(question, QuestionSaveBeforeExit);
            QCOMPARE(modeDuring, DialogLeavingWorkArea);
        }
        // Holds for staying and for leaving alike. A value left over from a refused exit would
        // still say that the user is on the way out.
        QCOMPARE(f.s().FileDialogMode, 0);
        if (left) {
            QVERIFY(!f.program.isOpen(WindowId::Display));
            QVERIFY(!f.program.isOpen(WindowId::Shapes));
            QVERIFY(f.program.isOpen(WindowId::MainMenu));
            QCOMPARE(f.s().GridMode, GridNoWorkArea);
            QCOMPARE(f.s().ModelFileName, QString());
            QCOMPARE(f.caption(), ProgramTitle);
            // Coming back: empty boxes, the grid shown, no file name.
            f.program.show(WindowId::Display);
            // The menu is closed once the work area is open again, so a window of the program
            // stays open in between.
            f.program.close(WindowId::MainMenu);
            QCOMPARE(f.s().GridMode, GridShown);
            // Box 0 held {12, 7, 0} when the user left, so the zeros show that opening empties the
            // boxes.
            QCOMPARE(f.s().ModelGrid[0], (ModelRow{0, 0, 0}));
            QCOMPARE(f.program.get<gridcraft::Display>().HideShowGrids->text(),
                     QStringLiteral("&Hide Grid - Shapes"));
        } else {
            QVERIFY(f.program.isOpen(WindowId::Display));
            QVERIFY(f.palette()->isVisible());
            QCOMPARE(f.s().ModelChanged, 1);
            QCOMPARE(f.s().GridMode, GridShown);
        }
    }

    // There is no row for an unchanged model: the test marks the model as changed, so a question
    // is expected in each row.
    void closingTheContainer_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes keeps it open") << int(Yes) << false;
        QTest::newRow("No closes") << int(No) << true;
        QTest::newRow("closed from its frame: as Yes") << int(SystemClose) << false;
    }
    void closingTheContainer() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Fixture f;
        f.change();
        ModalAnswers answers({reply(static_cast<Answer>(answer))});
        // close() puts the question before it returns, and returns false when the window refused
        // to close. That result has to agree with the answer given.
        const bool accepted = f.program.container()->close();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(accepted, closed);
        // The container and the windows inside it go together: a refused close leaves both of them
        // open, an accepted one leaves neither.
        QCOMPARE(f.program.isOpen(WindowId::Display), !closed);
        QCOMPARE(f.program.isOpen(WindowId::Shapes), !closed);
        if (!closed) {
            QVERIFY(f.program.container()->isVisible());
            QVERIFY(f.palette()->isVisible());
            QCOMPARE(f.s().ModelChanged, 1);
        }
    }

    // Runs the same round twice. With the grid hidden, restoring the container must not bring the
    // palette back; with the grid shown, the palette has to disappear with the container and
    // return with it.
    void minimizeAndRestoreWithTheGridHidden() {
        Fixture f;
        QTest::mouseClick(f.display().HideShowGrids, Qt::LeftButton);
        f.program.container()->showMinimized();
        f.program.container()->showNormal();
        QVERIFY(!f.palette()->isVisible());
        QTest::mouseClick(f.display().HideShowGrids, Qt::LeftButton);
        f.program.container()->showMinimized();
        QVERIFY(!f.palette()->isVisible());
        f.program.container()->showNormal();
        QVERIFY(f.palette()->isVisible());
    }

    // Closing the question counts as No here but as Yes for Clear All and Exit to Menu. In each
    // case it is the answer that leaves things as they are.
    void printNoChangesNothing_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(No);
        QTest::newRow("closed from its frame: as No") << int(SystemClose);
    }
    void printNoChangesNothing() {
        QFETCH(int, answer);
        Fixture f;
        f.change();
        // Taken before the click, because a printout leaves the window at WorkingSize. Equal
        // geometry afterwards shows that the resizing for the page did not take place.
        const QRect before = f.program.geometry(WindowId::Display);
        const QString pdf = f.path("x.pdf");
        // Sends the output to a file that does not exist yet, so its absence after the click shows
        // that nothing was printed.
        f.program.platform().printer().setPdfFile(pdf);
        bool paletteHidden = false;
        // The answer is copied out of the temporary step, which is gone by the time the question
        // appears.
        ModalAnswers answers([&, act = reply(static_cast<Answer>(answer)).act](QWidget* box) {
            paletteHidden = !f.palette()->isVisible();
            act(box);
        });
        QTest::mouseClick(f.display().PrintAll, Qt::LeftButton);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(paletteHidden);
        QVERIFY(f.palette()->isVisible());
        QCOMPARE(f.program.geometry(WindowId::Display), before);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!f.program.platform().hourglass());
    }

    // The column white is the expected background and whiteAnswer the reply to the second
    // question. They are separate because two replies, No and closing the box, both lead to black.
    void printsOnBlackOrWhite_data() {
        QTest::addColumn<bool>("white");
        QTest::addColumn<bool>("gridShown");
        QTest::addColumn<int>("whiteAnswer");
        QTest::newRow("black with the grid") << false << true << int(No);
        QTest::newRow("black, grid hidden") << false << false << int(No);
        QTest::newRow("white") << true << true << int(Yes);
        QTest::newRow("second question closed from its frame: black") << false << true << int(SystemClose);
    }
    // Checks one printout at three levels: the window after it, the picture stored in the PDF, and
    // the page as rendered. The last two need the tools pdfimages, pdfinfo and pdftoppm on the
    // path; waitForFinished() returns false when one cannot be started.
    void printsOnBlackOrWhite() {
        QFETCH(bool, white);
        QFETCH(bool, gridShown);
        QFETCH(int, whiteAnswer);
        Fixture f;
        if (!gridShown) QTest::mouseClick(f.display().HideShowGrids, Qt::LeftButton);
        f.change(20, 180, 0);  // the red tile in box (row 1, column 1)
        const int changedBefore = f.s().ModelChanged;
        const QString pdf = f.path("model.pdf");
        f.program.platform().printer().setPdfFile(pdf);
        // The order matters: the first Yes agrees to print, and the second reply chooses the
        // background.
        ModalAnswers answers({reply(Yes), reply(static_cast<Answer>(whiteAnswer))});
        QTest::mouseClick(f.display().PrintAll, Qt::LeftButton);
        QVERIFY2(answers.done(), qPrintable(answers.error()));

        // The window is back at its working size and place, black, with its grid.
        QCOMPARE(f.program.geometry(WindowId::Display).size(), WorkingSize);
        // In twips, of which 15 make a pixel: the window stands one pixel up and left of the
        // corner, so its border is out of view.
        QCOMPARE(f.program.geometry(WindowId::Display).topLeft(), QPoint(-15, -15));
        QVERIFY(!f.program.platform().hourglass());
        QCOMPARE(f.s().ModelChanged, changedBefore);
        QCOMPARE(f.display().backgroundColour(), QColor(Qt::black));
        QCOMPARE(f.palette()->isVisible(), gridShown);
        // The grid is drawn again as GridMode says: dark green on the first vertical line.
        const QRgb line = f.display().drawing().pixel(px(170), px(3000));
        // The point is pixel (11, 200), between the lines across at 197 and 229, so just the
        // vertical line can colour it. With the grid hidden it must not be green.
        QCOMPARE(line == qRgb(0, 0x80, 0), gridShown);
        QCOMPARE(f.s().ModelGrid[20], (ModelRow{180, 0, 0}));

        // The picture in the file is the work area pixel for pixel: no JPEG, and the grid line
        // exactly dark green.
        QProcess list;
        list.start("pdfimages", {"-list", pdf});
        QVERIFY(list.waitForFinished());
        const QString images = QString::fromLatin1(list.readAllStandardOutput());
        QVERIFY2(!images.contains("jpeg"), qPrintable(images));
        QProcess extract;
        // Writes the stored pictures as numbered files that begin with the given prefix; the first
        // of them ends in 000.
        extract.start("pdfimages", {"-png", pdf, f.path("img")});
        QVERIFY(extract.waitForFinished());
        const QImage picture(f.path("img-000.png"));
        QVERIFY(!picture.isNull());
        // Setting the alpha bits makes the value comparable with qRgb, which is opaque. White wins
        // over the grid: even with the grid shown, a printout on white has no line at this point.
        QCOMPARE(picture.pixel(px(170), px(3000)) | 0xFF000000u, gridShown && !white ? qRgb(0, 128, 0)
                                                                 : white             ? qRgb(255, 255, 255)
                                                                                     : qRgb(0, 0, 0));

        // One page; at 1440 twips to the inch, rendered at 90 dots per inch: 1 dot = 16 twips.
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(
            QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
        QProcess render;
        // The option singlefile leaves the page number out of the file name, so the result is
        // page.png.
        render.start("pdftoppm", {"-r", "90", "-png", "-singlefile", pdf, f.path("page")});
        QVERIFY(render.waitForFinished());
        const QImage page(f.path("page.png"));
        QVERIFY(!page.isNull());
        // Everything on the page that is not paper, and the red of the tile.
        QRect ink, red;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                // Both rectangles grow dot by dot from empty to the bounds of what was found. The
                // margin in near() keeps almost white dots from stretching the ink.
                if (!near(p, qRgb(255, 255, 255))) ink |= QRect(x, y, 1, 1);
                if (qRed(p) > 160 && qGreen(p) < 100 && qBlue(p) < 100)
                    red |= QRect(x, y, 1, 1);  // smoothed edges too
            }
        // The tile: 480 twips square, 30 dots.
        QVERIFY2(qAbs(red.width() - 30) <= 2 && qAbs(red.height() - 30) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
        // Turns twips within the work area into a dot on the page, counted from the corner of the
        // ink. That holds just where the black background marks the corner, so it is used in the
        // black branch alone.
        auto at = [&](int xTwips, int yTwips) {
            return page.pixel(ink.left() + xTwips / 16, ink.top() + yTwips / 16);
        };
        if (!white) {
            // 9530 x 6360 twips = 596 x 398 dots.
            QVERIFY2(qAbs(ink.width() - 596) <= 3, qPrintable(QString::number(ink.width())));
            // 6360 / 16 is 397.5, so the margin of 3 dots takes in the rounding as well as the
            // soft edge.
            QVERIFY2(qAbs(ink.height() - 398) <= 3, qPrintable(QString::number(ink.height())));
            // The tile stands in box (row 1, column 1): left 650, top 560.
            QVERIFY(qAbs(red.left() - (ink.left() + 650 / 16)) <= 2);
            // One box in from the corner of the grid: 80 + 480 = 560 twips down, which is 35 dots.
            QVERIFY(qAbs(red.top() - (ink.top() + 560 / 16)) <= 2);
            // Black between the lines of an empty box.
            QVERIFY(near(at(170 + 480 * 5 + 240, 80 + 480 * 5 + 240), qRgb(0, 0, 0)));
            // On the first vertical grid line (x = 170) green when the grid is shown, else black.
            bool green = false;
            // The line is 15 twips wide, less than a dot of 16, so it may be shared by two dots
            // and darkened by the black around it. Looking two dots to either side finds it, and
            // half strength, (0, 64, 0), still counts as green.
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb p = page.pixel(ink.left() + 170 / 16 + dx, ink.top() + 3000 / 16);
                green = green || (qGreen(p) > 60 && qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30);
            }
            QCOMPARE(green, gridShown);
        } else {
            // Nothing but paper and the tile (with the few dots of its smoothed edge): no black
            // background, no grid lines.
            QVERIFY(red.adjusted(-4, -4, 4, 4).contains(ink));
        }
    }

    void aFailingPrinterIsToldAndTheWindowComesBack_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("the printer cannot be started")
            << "start"
            << "The model was not printed: the printer could not be started.";
        QTest::newRow("the print system refuses the page")
            << "refuse"
            << "The model was not printed: the printer refused the page.";
    }
    // Both faults come after the two questions are answered, so the window has already been
    // prepared for the page and has to be put back even though nothing was printed.
    void aFailingPrinterIsToldAndTheWindowComesBack() {
        QFETCH(QString, fault);
        Fixture f;
        f.change();
        // Counts what reaches the refusing printer. In the start case no such printer is made, and
        // the count stays at 0.
        testing::RefusingPrinter::Record record;
        if (fault == QLatin1String("start"))
            f.program.platform().printer().setPdfFile("/proc/no/such/folder/page.pdf");
        else
            f.program.platform().printer().setPrinterMaker([&record] {
                return std::make_unique<testing::RefusingPrinter>(testing::RefusingPrinter::Fault::Error,
                                                                  record);
            });
        ModalAnswers answers({reply(Yes), reply(No)});
        QTest::mouseClick(f.display().PrintAll, Qt::LeftButton);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // Exactly one message: the failure is told, and told once.
        QCOMPARE(f.program.platform().messages().size(), 1);
        QTEST(f.program.platform().messages().first().text, "told");
        // The refusing printer is handed the picture once and not again after its error.
        QCOMPARE(record.pictures, fault == QLatin1String("refuse") ? 1 : 0);
        // The window ends at the size it has after a good printout, not at the size it was opened
        // with.
        QCOMPARE(f.program.geometry(WindowId::Display).size(), WorkingSize);
        QVERIFY(!f.program.platform().hourglass());
        QCOMPARE(f.display().backgroundColour(), QColor(Qt::black));
    }
};

// Supplies main() with an application object. The moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
