// The container on a real X server: one top-level window at its design place, big enough to
// hold a full-size child window.
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

using namespace gridcraft;

// Starts the program in-process and inspects the container it leaves on screen; the checks rely on
// the exposure wait that comes first.
class TestX11Container : public QObject {
    Q_OBJECT

private slots:
    void opensOneWindowAtItsDesignPlace() {
        Program program{programWindows()};
        program.start();
        MDIContainer* c = program.existing<MDIContainer>();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QWidgetList shown;
        // Qt lists hidden top-level widgets too, so they are filtered out before counting.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), c);
        QVERIFY(c->windowTitle().startsWith(QStringLiteral("Gridcraft")));
        // Retried because a window manager may place and frame the window after it is exposed;
        // frameGeometry includes that frame, so its outer corner is compared.
        QTRY_COMPARE(c->frameGeometry().topLeft(), pxPoint(ContainerStartPlace.x(), ContainerStartPlace.y()));
        // Lower bounds only: a larger area still holds the child.
        QVERIFY(c->mdiArea()->width() >= 634);
        QVERIFY(c->mdiArea()->height() >= 455);
        QCOMPARE(program.state().LayoutHeight, SmallLayout);
    }
};

QTEST_MAIN(TestX11Container)
#include "tst_x11_container.moc"
