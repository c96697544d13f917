// Which entries of the state folder the next start takes for the live copies that runs left:
// unsaved-PID.pic, or unsaved-PID-N.pic, beside their locks; any other name is not a copy and is
// left alone.
#include "tests/support/files.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/recovery.h"

#include <QDir>
#include <QTest>

using namespace gridcraft;

class TestLeftovers : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCopiesNamesAreTaken_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a process's copy") << "unsaved-4242.pic" << true;
        QTest::newRow("a copy numbered after an earlier lock") << "unsaved-4242-2.pic" << true;
        QTest::newRow("no process number") << "unsaved-.pic" << false;
        QTest::newRow("a number with a letter") << "unsaved-42a.pic" << false;
        QTest::newRow("a dash without its number") << "unsaved-42-.pic" << false;
        QTest::newRow("two numbers after the first") << "unsaved-42-2-3.pic" << false;
        QTest::newRow("a capital") << "Unsaved-42.pic" << false;
        QTest::newRow("another ending") << "unsaved-42.pic.bak" << false;
        QTest::newRow("the ending in capitals") << "unsaved-42.PIC" << false;
        QTest::newRow("something before it") << "old-unsaved-42.pic" << false;
    }
    void onlyTheCopiesNamesAreTaken() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        testing::ScratchFolder scratch;
        const recovery::SafePlaces places{
            scratch.path(QStringLiteral("models")), scratch.path(QStringLiteral("state")), {}};
        QVERIFY(QDir().mkpath(places.modelsFolder));
        recovery::LiveCopy copy;
        copy.grid.assign(BoxCount, ModelRow{});
        copy.grid[5] = {3, 4, 0};
        copy.when = QDateTime(QDate(2026, 12, 25), QTime(9, 30));
        QVERIFY(testing::writeBytes(QDir(places.stateFolder).filePath(name), recovery::liveCopyText(copy)));
        const recovery::Leftovers found = recovery::bringBackLeftovers(places.stateFolder, places);
        QVERIFY2(found.failures.isEmpty(), qPrintable(found.failures.join(u'\n')));
        QCOMPARE(found.kept.size(), std::size_t(taken ? 1 : 0));
        // What is not a copy stays where it was.
        QCOMPARE(QFile::exists(QDir(places.stateFolder).filePath(name)), !taken);
    }
};

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
