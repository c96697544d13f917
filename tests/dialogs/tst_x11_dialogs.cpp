// The small windows on a real X server: where they stand on the screen next to the container,
// how they come back to their place when the input comes back to them, and a close requested
// the way a window manager's system menu requests it.
#include "core/twips.h"
#include "dialogs/allyesno.h"
#include "framework/program.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/modal.h"
#include "tests/support/x11.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace gridcraft;
using testing::ModalAnswers;

namespace {

// The colour on the screen at a point (screen coordinates).
QColor onScreen(QPoint p) {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1);
    return shot.toImage().pixelColor(0, 0);
}

const QColor LightGrey(192, 192, 192);

struct Offsets {
    QPoint large, small;
};
Offsets offsetsOf(WindowId id) {
    switch (id) {
        case WindowId::AMsgbox:
            return {{4650, 3000}, {3600, 2000}};
        case WindowId::AllYesNo:
            return {{4500, 3000}, {3500, 2000}};
        case WindowId::HelpAll:
            return {{2400, 1600}, {1300, 600}};
        case WindowId::Licence:
            return {{3200, 2500}, {2100, 1450}};
        default:
            return {};
    }
}

void prepare(Program& program) {
    program.state().MessageNumber = MessageCannotOpen;
    program.state().YesNoCode = QuestionSaveBeforeErase;
}

}  // namespace

class TestX11Dialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(testing::X11().ready(), "not on an X server");
    }

    void placedOnScreen_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("layoutHeight");
        for (WindowId id : {WindowId::AMsgbox, WindowId::AllYesNo, WindowId::HelpAll, WindowId::Licence}) {
            const QByteArray name = windowName(id).toLatin1();
            QTest::addRow("%s small", name.constData()) << int(id) << SmallLayout;
            QTest::addRow("%s at exactly 8500", name.constData()) << int(id) << 8500;
            QTest::addRow("%s large", name.constData()) << int(id) << LargeLayout;
        }
    }
    // The window's frame stands at its offset from the container's frame, and the screen shows it
    // there: its light grey starts at that corner.
    void placedOnScreen() {
        QFETCH(int, window);
        QFETCH(int, layoutHeight);
        const WindowId id = WindowId(window);
        Program program{programWindows()};
        prepare(program);
        program.start();
        MDIContainer* container = program.existing<MDIContainer>();
        QVERIFY(QTest::qWaitForWindowExposed(container));
        container->move(40, 30);
        QTRY_COMPARE(container->frameGeometry().topLeft(), QPoint(40, 30));
        program.state().LayoutHeight = layoutHeight;
        const Offsets o = offsetsOf(id);
        const QPoint offset = isLargeLayout(layoutHeight) ? o.large : o.small;
        const QPoint expected = QPoint(40, 30) + QPoint(px(offset.x()), px(offset.y()));

        bool placed = false;
        QColor inside, outside;
        ModalAnswers answers([&](QWidget* w) {
            placed = QTest::qWaitForWindowExposed(w) && QTest::qWaitFor([&] {
                         return w->frameGeometry().topLeft() == expected &&
                                onScreen(expected + QPoint(1, 1)) == LightGrey;
                     });
            inside = onScreen(expected + QPoint(1, 1));
            outside = onScreen(expected - QPoint(1, 1));
            program.close(id);
        });
        program.showModal(id);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(placed, "the window is not at its place");
        QCOMPARE(inside, LightGrey);
        QVERIFY(outside != LightGrey);
    }

    // Moved away, then the keyboard goes to another application and comes back: the window is
    // at its place again.
    void backAtItsPlaceWhenActiveAgain_data() {
        QTest::addColumn<int>("window");
        for (WindowId id : {WindowId::AMsgbox, WindowId::AllYesNo, WindowId::HelpAll, WindowId::Licence})
            QTest::newRow(windowName(id).toLatin1().constData()) << int(id);
    }
    void backAtItsPlaceWhenActiveAgain() {
        QFETCH(int, window);
        const WindowId id = WindowId(window);
        Program program{programWindows()};
        prepare(program);
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(program.container()));
        program.state().LayoutHeight = SmallLayout;
        const QPoint expected = program.container()->frameGeometry().topLeft() +
                                QPoint(px(offsetsOf(id).small.x()), px(offsetsOf(id).small.y()));
        bool wentAway = false, cameBack = false;
        ModalAnswers answers([&](QWidget* w) {
            testing::X11 x;
            x.focus(w->winId());
            if (QTest::qWaitFor([&] { return w->isActiveWindow(); })) {
                w->move(600, 500);
                x.focus(0);
                wentAway = QTest::qWaitFor(
                    [&] { return !w->isActiveWindow() && w->frameGeometry().topLeft() == QPoint(600, 500); });
                x.focus(w->winId());
                cameBack = QTest::qWaitFor(
                    [&] { return w->isActiveWindow() && w->frameGeometry().topLeft() == expected; });
            }
            program.close(id);
        });
        program.showModal(id);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(wentAway);
        QVERIFY(cameBack);
    }

    // The desktop's own message box, as the container and the file dialog show it: up on the
    // screen, answered with its OK button, and then the keyboard is back with the window that
    // owns it.
    void theDesktopsMessageBoxHandsTheKeyboardBack() {
        Program program{programWindows()};
        program.start();
        ProgramWindow* container = program.container();
        QVERIFY(QTest::qWaitForWindowExposed(container));
        container->activateWindow();  // no window manager here hands it the keyboard
        QVERIFY(QTest::qWaitForWindowActive(container));
        QString said;
        bool shown = false;
        ModalAnswers answers([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return w->hide();  // and the test fails below: not the desktop's box
            said = box->text();
            shown = QTest::qWaitForWindowActive(box);
            box->button(QMessageBox::Ok)->click();
        });
        program.platform().messageBox(container, QStringLiteral("Gridcraft"), QStringLiteral(" error "));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(answers.windows(), QStringList{"QMessageBox"});
        QVERIFY2(shown, "the message box never had the keyboard");
        QCOMPARE(said, QStringLiteral(" error "));
        QTRY_COMPARE(QApplication::activeWindow(), container);
    }

    // The close a window manager sends from the system menu: the yes/no box leaves the question
    // number as it was; every window is destroyed and the caller goes on.
    void closedAsFromTheSystemMenu_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("question");
        for (int q : {QuestionPrint, QuestionSaveBeforeExit, QuestionSaveBeforeErase, QuestionWhiteBackground,
                      QuestionSaveBeforeOpen})
            QTest::addRow("yes/no box, question %d", q) << int(WindowId::AllYesNo) << q;
        QTest::newRow("message box") << int(WindowId::AMsgbox) << 0;
        QTest::newRow("help") << int(WindowId::HelpAll) << 0;
        QTest::newRow("notice") << int(WindowId::Licence) << 0;
    }
    void closedAsFromTheSystemMenu() {
        QFETCH(int, window);
        QFETCH(int, question);
        const WindowId id = WindowId(window);
        Program program{programWindows()};
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(program.container()));
        program.state().YesNoCode = question;
        program.state().MessageNumber = MessageCannotSave;
        QPointer<QWidget> opened;
        bool leftOpen = false;
        ModalAnswers answers([&](QWidget* w) {
            opened = w;
            if (QTest::qWaitForWindowExposed(w)) testing::X11().requestClose(w->winId());
            // A request that does not come through must not keep the test waiting.
            QTimer::singleShot(5000, w, [&, w] {
                leftOpen = true;
                w->hide();
            });
        });
        program.showModal(id);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(!leftOpen, "the window did not take the close request");
        QVERIFY(!program.isOpen(id));
        QTRY_VERIFY(opened.isNull());
        QCOMPARE(program.state().YesNoCode, question);
    }
};

QTEST_MAIN(TestX11Dialogs)
#include "tst_x11_dialogs.moc"
