// What a blind user hears: the program driven by the keyboard alone (XTest key events, as a
// keyboard gives them) under Orca, the screen reader, on an X server with a window manager and
// the AT-SPI bus of the suite's own D-Bus session. Orca runs with no speech server and writes
// every utterance to its debug log, which the suite reads as it is written. Each case is a run of
// the program from its start: a list of steps, each the keys pressed and what must be heard
// after them.
#include "tests/support/atspi.h"
#include "tests/support/files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace gridcraft;

namespace {

// Orca's settings: speech on without a speech server (each utterance is only logged), no echo of
// the keys typed, the default profile.
const char Settings[] = R"({
    "general": {
        "speechServerFactory": "",
        "enableKeyEcho": false,
        "enableEchoByWord": false,
        "enableEchoByCharacter": false,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {}
})";

constexpr int StartMs = 30000;  // Orca's start, and the program's
constexpr int HeardMs = 15000;  // what a step must bring
constexpr int QuietMs = 700;    // no more speech for this long: a step's speech is over
constexpr int QuietBoundMs = 8000;

// English, for Orca and the program alike: the words the cases expect.
QProcessEnvironment inEnglish() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
    return env;
}

// Orca, started on the suite's bus and X server, and what it has said.
class Orca {
public:
    explicit Orca(const QString& folder) : log_(folder + QStringLiteral("/orca.log")) {
        const QString prefs = folder + QStringLiteral("/prefs");
        QDir().mkpath(prefs);
        QFile settings(prefs + QStringLiteral("/user-settings.conf"));
        if (!settings.open(QIODevice::WriteOnly) || settings.write(Settings) < 0) {
            error_ = QStringLiteral("cannot write Orca's settings in ") + prefs;
            return;
        }
        settings.close();
        if (!QFile::exists(QStringLiteral("/usr/bin/orca"))) {
            error_ = QStringLiteral("Orca is not installed (Debian package orca; make test installs it)");
            return;
        }
        process_.setProcessEnvironment(inEnglish());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(GRIDCRAFT_SOURCE_DIR "/tests/support/orca-logged.py"), log_,
                        QStringLiteral("-u"), prefs});
        if (!process_.waitForStarted()) {
            error_ = QStringLiteral("Orca did not start: ") + process_.errorString();
            return;
        }
        if (!waitToHear(QStringLiteral("Screen reader on"), StartMs))
            error_ = QStringLiteral("Orca did not say it was on; its log: ") + log_;
    }
    ~Orca() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
    }

    QString error() const { return error_; }

    // The utterances since the last call.
    QStringList heard() {
        read();
        QStringList heard;
        std::swap(heard, fresh_);
        return heard;
    }
    // Waits until something said since the last call to heard() holds the words.
    bool waitToHear(const QString& words, int ms) {
        QDeadlineTimer deadline(ms);
        for (;;) {
            read();
            for (const QString& u : fresh_)
                if (u.contains(words)) return true;
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
            QTest::qWait(20);
        }
    }
    // Waits until Orca has said nothing more for a while (within a bound).
    void waitForQuiet() {
        QDeadlineTimer bound(QuietBoundMs);
        QDeadlineTimer quiet(QuietMs);
        qsizetype count = fresh_.size();
        while (!quiet.hasExpired() && !bound.hasExpired()) {
            QTest::qWait(20);
            read();
            if (fresh_.size() != count) {
                count = fresh_.size();
                quiet.setRemainingTime(QuietMs);
            }
        }
    }
    const QString& logPath() const { return log_; }

private:
    // Each utterance is logged as SPEECH OUTPUT: 'TEXT' followed by the voice it was said in.
    void read() {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset_)) return;
        pending_ += QString::fromUtf8(file.readAll());
        offset_ = file.pos();
        static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*?)'( voice=\\w+)?\\{"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        qsizetype used = 0;
        for (auto it = utterance.globalMatch(pending_); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            fresh_ << m.captured(1).simplified();
            used = m.capturedEnd();
        }
        pending_.remove(0, used);
    }

    QString log_;
    QProcess process_;
    QString error_;
    qint64 offset_ = 0;
    QString pending_;
    QStringList fresh_;
};

// A step: "KEYS => WORDS ~ WORDS ~ *WORDS ~ !WORDS". KEYS are X key names (xdotool's) pressed
// one after the other, "type:TEXT" types the text, "-" presses nothing (the program's start).
// Each WORDS must be heard exactly once (so nothing is said twice), in this order; *WORDS once,
// before or after the others (a notification, which comes as the window's own events come);
// !WORDS must not be heard at all.
struct Step {
    QString keys;
    QStringList heard;
    QStringList anyOrder;
    QStringList notHeard;
};

Step stepOf(const QString& text) {
    const qsizetype arrow = text.indexOf(QLatin1String(" => "));
    Step step;
    step.keys = (arrow < 0 ? text : text.left(arrow)).trimmed();
    if (arrow >= 0)
        for (const QString& words : text.mid(arrow + 4).split(QLatin1String(" ~ "), Qt::SkipEmptyParts)) {
            if (words.startsWith(u'!'))
                step.notHeard << words.mid(1);
            else if (words.startsWith(u'*'))
                step.anyOrder << words.mid(1);
            else
                step.heard << words;
        }
    return step;
}

QString press(const QString& keys) {
    if (keys == QLatin1String("-")) return {};
    QStringList args;
    if (keys.startsWith(QLatin1String("type:")))
        args = {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), keys.mid(5)};
    else
        args = QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} +
               keys.split(u' ', Qt::SkipEmptyParts);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0)
        return QStringLiteral("xdotool %1 failed: %2%3")
            .arg(args.join(u' '), xdotool.errorString(),
                 QString::fromLocal8Bit(xdotool.readAllStandardError()));
    return {};
}

// What is wrong with what was heard after a step, or nothing.
QString checkHeard(const Step& step, const QStringList& heard) {
    for (const QString& words : step.heard + step.anyOrder) {
        const qsizetype count =
            std::count_if(heard.begin(), heard.end(), [&](const QString& u) { return u.contains(words); });
        if (count != 1) return QStringLiteral("'%1' heard %2 times").arg(words).arg(count);
    }
    qsizetype from = 0;
    for (const QString& words : step.heard) {
        qsizetype at = from;
        while (at < heard.size() && !heard[at].contains(words)) ++at;
        if (at == heard.size()) return QStringLiteral("'%1' heard before what comes ahead of it").arg(words);
        from = at;
    }
    for (const QString& words : step.notHeard)
        for (const QString& u : heard)
            if (u.contains(words)) return QStringLiteral("'%1' heard, in '%2'").arg(words, u);
    return {};
}

}  // namespace

class TestOrca : public QObject {
    Q_OBJECT

    testing::ScratchFolder scratch_;
    QProcess windowManager_;
    Orca* orca_ = nullptr;

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is not installed (Debian package xdotool; make test installs it)");
        windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(windowManager_.waitForStarted(), "openbox did not start");
        orca_ = new Orca(scratch_.path(QStringLiteral("orca")));
        QVERIFY2(orca_->error().isEmpty(), qPrintable(orca_->error()));
    }
    void cleanupTestCase() {
        delete orca_;
        windowManager_.terminate();
        windowManager_.waitForFinished();
    }

    void heard_data() {
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("the main menu, its name once, and Tab round its buttons") << QStringList{
            "- => main menu frame ~ Create push button",
            "Tab => Help push button",
            "Tab => About.. push button",
            "Tab => Exit Program push button",
            "Tab => Create push button ~ !frame",
            "shift+Tab => Exit Program push button",
        };

        QTest::newRow("the help and notice windows and their texts") << QStringList{
            "- => Create push button",
            "Tab => Help push button",
            "Return => Help dialog ~ Exit push button",
            "Tab => read only text ~ All command buttons are named for the function that they will perform.",
            "Tab => Exit push button",
            "Return => main menu frame ~ Help push button",
            "Tab => About.. push button",
            "Return => Gridcraft v3.0 ~ OK push button",
            "Return => main menu frame ~ About.. push button",
        };

        // As a new user would build a model with the keyboard alone.
        QTest::newRow("a model built, saved and left") << QStringList{
            "- => Create push button",
            "Return => work area ~ Hide Grid - Shapes push button",
            "F6 => Shapes frame ~ Part 1: dome, left piece push button",
            "Right => Part 11: dome, middle push button",
            "Down => Part 12: long lying strip, middle push button",
            "Return => Part 12: long lying strip, middle, picked",
            "F6 => work area frame ~ Hide Grid - Shapes push button",
            "shift+Tab => Row 1, column 1, back: empty; front: empty",
            "Return => Row 1, column 1, back: Part 12: long lying strip, middle; front: empty",
            "Delete => Row 1, column 1, back: empty; front: empty",
            "ctrl+z => Row 1, column 1, back: Part 12: long lying strip, middle; front: empty",
            "ctrl+y => Row 1, column 1, back: empty; front: empty",
            "ctrl+z => Row 1, column 1, back: Part 12: long lying strip, middle; front: empty",
            "Down => Row 2, column 1, back: empty; front: empty",
            "Up => Row 1, column 1, back: Part 12: long lying strip, middle; front: empty",
            "alt+s => Save As dialog",
            "type:boat.pic",
            "Return => *Saved as boat.pic ~ work area frame ~ Row 1, column 1, back: Part 12",
            "Right => Row 1, column 2, back: empty; front: empty",
            "Return => Row 1, column 2, back: Part 12: long lying strip, middle; front: empty",
            "alt+x => alert Help ~ Changes made, do you wish save model before exiting. ~ Yes push button",
            "alt+n => main menu frame ~ Create push button",
        };

        QTest::newRow("Enter on a focused button presses it, the boxes keep their parts") << QStringList{
            "- => Create push button",
            "Return => Hide Grid - Shapes push button",
            "F6 => Part 1: dome, left piece push button",
            "Return => Part 1: dome, left piece, picked",
            // The part picked says so when it is reached again, the one picked before no more.
            "Down => Part 2: long lying strip, left end push button",
            "Return => Part 2: long lying strip, left end, picked",
            "Up => Part 1: dome, left piece push button ~ !picked",
            "Down => Part 2: long lying strip, left end, picked",
            "F6 => Hide Grid - Shapes push button",
            "Tab => Save File push button",
            "Delete => !Row",
            "Return => Save As dialog ~ !Row",
            "alt+c => Save File push button",
            "ctrl+z => Nothing to undo",
            "shift+Tab => Hide Grid - Shapes push button",
            "shift+Tab => Row 1, column 1, back: empty; front: empty",
            // Undo and redo away from the boxes, and Clear All, heard in a word.
            "Return => Row 1, column 1, back: Part 2: long lying strip, left end; front: empty",
            "Tab => Hide Grid - Shapes push button",
            "ctrl+z => Undone",
            "ctrl+y => Redone",
            "ctrl+y => Nothing to redo",
            "alt+c => alert Help ~ Changes made, do you wish save model before erasing.",
            "alt+n => *Every box is empty ~ Hide Grid - Shapes push button",
        };

        QTest::newRow("the grid button, and the palette's pages and help") << QStringList{
            "- => Create push button",
            "Return => Hide Grid - Shapes push button",
            "Return => Show Grid - Shapes push button",
            "F6 => Shapes is hidden",
            "Return => Hide Grid - Shapes push button",
            "shift+Tab => Row 1, column 1, back: empty; front: empty",
            "alt+h => Grid and Shapes hidden",
            "alt+g => Grid and Shapes shown",
            "F6 => Shapes frame ~ Part 1: dome, left piece push button",
            "alt+greater => Building Materials 2 ~ Part 41",
            "Tab => Previous page push button",
            "Tab => Next page push button",
            "Return => Tube Fittings 3",
            "alt+h => Help shown over the page",
            "alt+c => Help closed",
        };

        QTest::newRow("questions and messages, each said once") << QStringList{
            "- => Create push button",
            "Return => Hide Grid - Shapes push button",
            "shift+Tab => Row 1, column 1, back: empty; front: empty",
            "Return => Row 1, column 1, back: empty; front: empty",
            "alt+c => alert Help ~ Changes made, do you wish save model before erasing. ~ Yes push button",
            "Tab => No push button",
            "Tab => Yes push button",
            "Return => work area frame ~ Row 1, column 1, back: empty; front: empty",
            "alt+p => alert Help ~ Continue with Printout. ~ Yes push button",
            "alt+n => work area frame",
            "alt+o => alert Help ~ Changes made, do you wish save model before erasing by opening a new "
            "file.",
            "alt+n => Open dialog ~ File Name: text",
            "type:ship.pic",
            "Return => *Opened ship.pic ~ work area frame ~ Row 1, column 1, back: Part 12: long lying "
            "strip, middle; front: empty",
            "alt+s => Save As dialog ~ File Name: text",
            "type:/x.pic",
            "Return => alert Help ~ /x.pic Bad Filename. Must be in the form MYFILE.PIC ~ Exit push button",
            "Return => work area frame ~ !Saved",
        };
    }
    void heard() {
        QFETCH(QStringList, steps);
        testing::ScratchFolder home;
        QProcess program;
        QProcessEnvironment env = inEnglish();
        env.insert(QStringLiteral("HOME"), home.root);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.path(QStringLiteral(".local/state")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The program speaks because the screen reader asks it to, as on a user's desktop.
        env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        program.setProcessEnvironment(env);
        // A model of the user's own in the models folder: part 12 at the back of the first box.
        QDir().mkpath(home.path(QStringLiteral("Documents/Gridcraft")));
        QFile ship(home.path(QStringLiteral("Documents/Gridcraft/ship.pic")));
        QVERIFY(ship.open(QIODevice::WriteOnly));
        QByteArray model = "12,0,0\r\n";
        for (int box = 1; box < 247; ++box) model += "0,0,0\r\n";
        QCOMPARE(ship.write(model), model.size());
        ship.close();
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        orca_->waitForQuiet();
        orca_->heard();
        program.start(QString::fromUtf8(GRIDCRAFT_EXECUTABLE), QStringList{});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        QStringList all;  // for the failure's report
        for (const QString& text : steps) {
            const Step step = stepOf(text);
            const QString fault = press(step.keys);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            const int bound = step.keys == QLatin1String("-") ? StartMs : HeardMs;
            for (const QString& words : step.heard + step.anyOrder)
                if (!orca_->waitToHear(words, bound)) break;
            orca_->waitForQuiet();
            const QStringList heard = orca_->heard();
            all << QStringLiteral("[%1]").arg(step.keys) << heard;
            const QString wrong = checkHeard(step, heard);
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(
                    QStringLiteral("after %1: %2\nheard last:\n  %3")
                        .arg(step.keys, wrong,
                             all.mid(std::max<qsizetype>(0, all.size() - 12)).join(QStringLiteral("\n  ")))));
        }
        program.kill();
        program.waitForFinished();
    }
};

int main(int argc, char** argv) {
    // The bus before Orca and the program, which find it on the session.
    return testing::runOnAccessibilityBus("tst_x11_atspi_orca", [&] {
        QCoreApplication app(argc, argv);
        TestOrca test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_x11_atspi_orca.moc"
