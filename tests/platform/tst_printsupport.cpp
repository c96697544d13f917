// Qt's print support is loaded the first time something is printed, not at the start: this suite
// links the program's framework without it, as the program does, and lies beside the program's
// print support in the build, where the program finds it.
#include "platform/printer.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>

using namespace gridcraft;

namespace {

// Whether a library whose file name holds `name` is loaded in this process.
bool loaded(const char* name) {
    struct Search {
        const char* name;
        bool found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains(s->name)) s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

class TestPrintSupport : public QObject {
    Q_OBJECT

private slots:
    void loadedWhenSomethingIsPrinted() {
        QVERIFY(!loaded("libQt6PrintSupport"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Printer printer;
        QVERIFY(!loaded("libQt6PrintSupport"));
        printer.setPdfFile(dir.filePath(QStringLiteral("page.pdf")));
        QImage image(32, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QCOMPARE(printer.printImage(image, QSizeF(1.0, 0.5)), QString());
        QVERIFY(loaded("libQt6PrintSupport"));
        QFile page(dir.filePath(QStringLiteral("page.pdf")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.read(5) == "%PDF-");
        // Printed again, with the support already there.
        QCOMPARE(printer.printImage(image, QSizeF(1.0, 0.5)), QString());
    }

    // The program itself, started as users start it, has not loaded it once it is up.
    void notLoadedByTheProgramAtItsStart() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral(".local/state")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), {});
        QVERIFY(program.waitForStarted());
        // Up once it has given the user's models folder its samples (before its first window).
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(home.filePath(QStringLiteral("Documents/Gridcraft/House.pic"))), 30000);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("libQt6PrintSupport"));
        QVERIFY(!mapped.contains("gridcraft-print"));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
    }
};

QTEST_MAIN(TestPrintSupport)
#include "tst_printsupport.moc"
