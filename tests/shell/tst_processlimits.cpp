// The program's own start-up under a file-size limit (`ulimit -f`): the test runs itself again as
// a child process that starts as the program does, with SIGXFSZ at its default and a limit below
// the size of a model, and saves over an existing model there.
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "workarea/display.h"
#include "workarea/modelfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

using namespace gridcraft;
using testing::contents;

namespace {

constexpr char ChildFolder[] = "GRIDCRAFT_STARTUP_CHILD_FOLDER";
constexpr rlim_t Limit = 1024;  // `ulimit -f 1`: one block of 1024 bytes, less than a model's 1729

// The child: starts as main() does, opens the work area on the folder, builds a model and saves it
// as old.pic. It reports what the message box showed and what became of the model on standard
// output; being killed instead is what the parent looks for.
int saveUnderTheLimit(int argc, char** argv, const QString& folder) {
    prepareProcess();
    QApplication app(argc, argv);
    Program program{programWindows()};
    program.platform().setProgramFolder(folder);
    program.start();
    program.show(WindowId::Display);
    program.close(WindowId::MainMenu);
    auto& display = program.get<gridcraft::Display>();
    program.state().ModelGrid.assign(BoxCount, ModelRow{5, 6, 0});
    program.state().ModelChanged = 1;
    display.showModel();

    QString shown;
    testing::ModalAnswers answers({{[](QWidget* d) {
                                       auto* dialog = static_cast<FileInfo*>(d);
                                       dialog->TextBox->selectAll();
                                       QTest::keyClicks(dialog->TextBox, QStringLiteral("old.pic"));
                                       QTest::keyClick(dialog->TextBox, Qt::Key_Return);
                                   }},
                                   {[&](QWidget* box) {
                                       if (QWidget* t = box->findChild<QWidget*>(QStringLiteral("TextMsg")))
                                           shown = t->property("plainText").toString();
                                       testing::clickButton(box, QStringLiteral("AMsgExit"));
                                   }}});
    display.FileSave->click();
    std::printf("answers: %s\n", answers.done() ? "done" : qPrintable(answers.error()));
    std::printf("message %d: %s\n", program.state().MessageNumber, qPrintable(shown));
    std::printf("changed: %d\n", program.state().ModelChanged);
    std::printf("model kept: %s\n", program.state().ModelGrid[246] == ModelRow{5, 6, 0} ? "yes" : "no");
    return 0;
}

}  // namespace

class TestProcessLimits : public QObject {
    Q_OBJECT

private slots:
    void startUpIgnoresTheFileSizeSignal() {
        struct sigaction before {};
        struct sigaction after {};
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigaction(SIGXFSZ, &standard, &before);
        prepareProcess();
        sigaction(SIGXFSZ, nullptr, &after);
        sigaction(SIGXFSZ, &before, nullptr);
        QVERIFY(after.sa_handler == SIG_IGN);
    }

    // The program itself, started as a shell with the signal at its default starts it, ignores
    // the signal once it is running (the kernel's account of the process says so).
    void theProgramIgnoresTheFileSizeSignal() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
        program.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
        const quint64 bit = quint64(1) << (SIGXFSZ - 1);
        quint64 ignored = 0;
        QElapsedTimer waited;
        waited.start();
        while (!(ignored & bit) && program.state() == QProcess::Running && waited.elapsed() < 10000) {
            QFile f(status);
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& line : f.readAll().split('\n'))
                    if (line.startsWith("SigIgn:")) ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
            QTest::qWait(20);
        }
        const bool stillRunning = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY2(stillRunning, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
        QVERIFY2(ignored & bit, qPrintable(QStringLiteral("signals ignored: %1").arg(ignored, 0, 16)));
    }

    void saveUnderAFileSizeLimitFailsWithoutEndingTheProgram() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = QDir(dir.path()).canonicalPath();
        const QString old = folder + QStringLiteral("/old.pic");
        const QByteArray oldBytes =
            modelfile::formatModel(std::vector<ModelRow>(BoxCount, ModelRow{1, 2, 0}));
        {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(oldBytes), oldBytes.size());
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildFolder), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        // As a shell with `ulimit -f 1` starts a program: the limit set, the signal at its default
        // (this process may ignore it, and an ignored signal would be inherited).
        child.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = Limit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString why = out + QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("killed by signal %1\n%2").arg(child.exitCode()).arg(why)));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("answers: done\n")), qPrintable(why));
        QVERIFY2(
            out.contains(QStringLiteral("message 14: old.pic Bad Filename. Must be in the form MYFILE.PIC\n"
                                        "This computer lets the program write files of only 1024 bytes, "
                                        "and the model needs 1729.\n")),
            qPrintable(why));
        QVERIFY2(out.contains(QStringLiteral("changed: 1\n")), qPrintable(why));
        QVERIFY2(out.contains(QStringLiteral("model kept: yes\n")), qPrintable(why));
        QCOMPARE(contents(old), oldBytes);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("old.pic")});
    }
};

int main(int argc, char** argv) {
    const QString folder = qEnvironmentVariable(ChildFolder);
    if (!folder.isEmpty()) return saveUnderTheLimit(argc, argv, folder);
    QApplication app(argc, argv);
    TestProcessLimits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processlimits.moc"
