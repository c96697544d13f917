// The help window's text is made of fixed lines, each set out with its own leading spaces: each
// must stand on one line of the box, at every whole-number scale of the desktop. The check runs
// at this process's scale, and again in a process of its own at each scale (the scale of a
// desktop is fixed when the program starts).
#include "dialogs/helpall.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "shell/windows.h"
#include "widgets/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace gridcraft;

class TestHelpLines : public QObject {
    Q_OBJECT

private slots:
    void everyLineFitsAtThisScale() {
        Program program{programWindows()};
        HelpAll& help = program.get<HelpAll>();
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QCOMPARE(help.devicePixelRatio(), scale.toDouble());

        const QStringList lines = texts::helpLines();
        const QFontMetricsF metrics(help.HelpText->font());
        QVERIFY(help.lineRoom() > 0);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= help.lineRoom(),
                     qPrintable(QStringLiteral("%1 > %2: \"%3\"")
                                    .arg(metrics.horizontalAdvance(line))
                                    .arg(help.lineRoom())
                                    .arg(line)));
        // As the box lays them out: one block per line, each on one line of the box.
        QTextDocument* document = help.HelpText->document();
        int blocks = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++blocks) {
            if (blocks < lines.size()) QCOMPARE(block.text(), lines[blocks]);
            document->documentLayout()->blockBoundingRect(block);  // laid out now, if not yet
            QVERIFY2(block.layout()->lineCount() == 1,
                     qPrintable(QStringLiteral("line %1 broken: \"%2\"").arg(blocks + 1).arg(block.text())));
        }
        QCOMPARE(blocks, lines.size() + 1);  // and the empty one after the last line end
        // No smaller than it need be: the desktop's font where that fits.
        const QFont desktop = QApplication::font(help.HelpText);
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, QFontMetricsF(desktop).horizontalAdvance(line));
        if (widest <= help.lineRoom()) QCOMPARE(help.HelpText->font().pointSizeF(), desktop.pointSizeF());
        QVERIFY(help.HelpText->font().pointSizeF() >= desktop.pointSizeF() - 4);
    }

    void everyLineFitsAtEachScale_data() {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1") << "1";
        QTest::newRow("2") << "2";
        QTest::newRow("3") << "3";
    }
    void everyLineFitsAtEachScale() {
        QFETCH(QString, scale);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("everyLineFitsAtThisScale")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAll().constData());
    }
};

QTEST_MAIN(TestHelpLines)
#include "tst_helplines.moc"
