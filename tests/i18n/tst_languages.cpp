// Which language the program speaks: the rule over the desktop's list of languages, and the
// program itself started with the environment a desktop gives it (no system locale needs to be
// generated for it: Qt reads the variables themselves).
#include "core/translations.h"

#include <QProcess>
#include <QTest>
#include <QTranslator>

using namespace gridcraft;

// Three data-driven tests check the choice of language from the inside out. The first calls the
// choosing functions directly with made-up values. The other two start built executables as child
// processes, with an environment cleared of inherited language settings, and compare what they
// print. The expected wording is not stored in the rows: it is looked up in the translation files
// by its English source text, so a reworded translation needs no change here. An empty expected
// language stands for English throughout.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void chooses_data() {
        QTest::addColumn<QString>("messages");     // LC_ALL, else LC_MESSAGES, else LANG
        QTest::addColumn<QStringList>("desktop");  // what QLocale::uiLanguages() gives for them
        QTest::addColumn<QString>("expected");     // empty: English
        const QStringList none;
        QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << "de_AT.UTF-8" << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Belgian Dutch") << "nl_BE.UTF-8" << QStringList{"nl-BE", "nl"} << "nl";
        // The desktop's list writes its tags with a hyphen, the result has an underscore: pt-BR
        // gives pt_BR, the form that the translation's file name ends in.
        QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese alone") << "pt" << QStringList{"pt"} << "pt_BR";
        // Brazil's Portuguese is nearer than English to one who reads Portugal's.
        QTest::newRow("Portugal's Portuguese") << "pt_PT.UTF-8" << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("Simplified Chinese")
            << "zh_CN.UTF-8" << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        // The list ends in plain zh, which on its own gives zh_CN (next row). The more specific
        // tags before it must therefore settle the matter, or a reader of Traditional Chinese
        // would get Simplified.
        QTest::newRow("Traditional Chinese is not Simplified")
            << "zh_TW.UTF-8" << QStringList{"zh-Hant-TW", "zh-TW", "zh"} << "";
        QTest::newRow("Chinese alone") << "zh" << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Japanese") << "ja_JP.UTF-8" << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("Arabic of Egypt") << "ar_EG.UTF-8" << QStringList{"ar-EG", "ar"} << "ar";
        QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << QStringList{"uk-UA", "uk"} << "uk";
        QTest::newRow("Turkish") << "tr_TR.UTF-8" << QStringList{"tr-TR", "tr"} << "tr";
        // The list decides, not the locale: sv and fi have no translation and are passed over, so
        // the third entry, ru, wins.
        QTest::newRow("LANGUAGE: first one spoken") << "sv_SE.UTF-8" << QStringList{"sv", "fi", "ru"} << "ru";
        // English counts as a language spoken although its result is the empty string. The search
        // has to end at en-GB; going on to de would give German to one who put English first.
        QTest::newRow("LANGUAGE: English first") << "de_DE.UTF-8" << QStringList{"en-GB", "en", "de"} << "";
        QTest::newRow("English") << "en_US.UTF-8" << QStringList{"en-US", "en"} << "";
        QTest::newRow("none spoken") << "sv_SE.UTF-8" << QStringList{"sv-SE", "sv"} << "";
        // ja has a translation, yet the result is empty: a C or POSIX locale overrules the list
        // altogether.
        QTest::newRow("C, whatever LANGUAGE says") << "C" << QStringList{"ja"} << "";
        QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"de"} << "";
        QTest::newRow("POSIX") << "POSIX" << QStringList{"fr"} << "";
        QTest::newRow("nothing set") << "" << QStringList{"C"} << "";
        QTest::newRow("nothing at all") << "" << none << "";
    }
    // The languages on offer are the program's real ones, not a fixed list. A new translation can
    // thus change a row's answer: with a Swedish one, "none spoken" would no longer expect
    // English.
    void chooses() {
        QFETCH(QString, messages);
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(chooseLanguage(preferredLanguages(messages, desktop), translatedLanguages()), expected);
    }

    // The program answering --help in the language of its environment, as a desktop starts it.
    void programSpeaksTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");  // empty: English
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANG, Arabic") << QStringList{"LANG=ar_EG.UTF-8"} << "ar";
        QTest::newRow("LANG, Brazilian") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
        // This row and the next add one stronger variable at a time, each with a different
        // language, so the answer tells which variable was obeyed.
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LC_ALL over the rest")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=ja_JP.UTF-8"} << "ja";
        // LANGUAGE holds several languages parted by colons, in order of preference; uk comes
        // before de and wins over LANG as well.
        QTest::newRow("LANGUAGE over LANG") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=uk:de"} << "uk";
        QTest::newRow("LANGUAGE under C") << QStringList{"LANG=C", "LANGUAGE=de"} << "";
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "";
        QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << "";
        QTest::newRow("a language not spoken") << QStringList{"LANG=sv_SE.UTF-8"} << "";
        QTest::newRow("nothing set") << QStringList{} << "";
    }
    void programSpeaksTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        // The child keeps the rest of the environment, which it may need to start. The four
        // language variables must go before the row's own are put in: an LC_ALL left from the
        // caller would override the LANG under test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        // Split at the first equals sign: "LANG=de_DE.UTF-8" gives the name LANG and the value
        // de_DE.UTF-8.
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), {QStringLiteral("--help")});
        // False if the program did not start or is still running after 30 seconds; the exit code
        // and output mean something only after this.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);

        // Never installed, only used as a table to look texts up in, so the test's own process
        // keeps its language.
        QTranslator translation;
        if (!expected.isEmpty())
            QVERIFY(translation.load(QStringLiteral("gridcraft_") + expected,
                                     QStringLiteral(GRIDCRAFT_TRANSLATIONS_DIR)));
        // This is the key of the lookup and must equal the program's source text to the letter,
        // with its placeholder and line end.
        const char* usage = "Usage: %1 [MODEL | --help | --version]\n";
        const QString translated = translation.translate("CommandLine", usage);
        const QString shown = translated.isEmpty() ? QString::fromLatin1(usage) : translated;
        // Without this check a text missing from the translation would fall back to English here
        // and in the program alike, and the row would pass untranslated.
        QVERIFY(expected.isEmpty() || shown != QLatin1String(usage));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        // Only the first line is compared, with the name filled in: in English "Usage: gridcraft
        // [MODEL | --help | --version]".
        QCOMPARE(out.section(u'\n', 0, 0), shown.arg(QStringLiteral("gridcraft")).section(u'\n', 0, 0));
    }

    // What the program and the thumbnailer say on standard error, in the language of their
    // environment: the thumbnailer's refusal, the window system's and the command line's.
    void errorsInTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");  // empty: English
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const QString thumbnailer = QStringLiteral(GRIDCRAFT_THUMBNAILER);
        const QString gridcraft = QStringLiteral(GRIDCRAFT_EXECUTABLE);
        const QStringList missing{"/nonexistent/a.pic", "/nonexistent/a.png"};
        QTest::newRow("thumbnailer, French") << thumbnailer << missing << "fr_FR.UTF-8"
                                             << "fr"
                                             << "Thumbnailer"
                                             << "cannot be read";
        QTest::newRow("thumbnailer, C") << thumbnailer << missing << "C"
                                        << ""
                                        << "Thumbnailer"
                                        << "cannot be read";
        QTest::newRow("no display, German")
            << gridcraft << QStringList{} << "de_DE.UTF-8"
            << "de"
            << "WindowSystem"
            << "gridcraft: no display to show the windows on (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set).\n";
        QTest::newRow("no display, C") << gridcraft << QStringList{} << "C.UTF-8"
                                       << ""
                                       << "WindowSystem"
                                       << "gridcraft: no display to show the windows on (neither DISPLAY nor "
                                          "WAYLAND_DISPLAY is set).\n";
        // The display variables are removed for this row too, so the usage text must come out with
        // no window system to connect to.
        QTest::newRow("two models, Japanese") << gridcraft << QStringList{"a.pic", "b.pic"} << "ja_JP.UTF-8"
                                              << "ja"
                                              << "CommandLine"
                                              << "Usage: %1 [MODEL | --help | --version]\n";
    }
    void errorsInTheDesktopsLanguage() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes along with the display variables: a value such as offscreen would
        // let the program open its windows without a display, and it would not exit with the
        // message.
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(program, arguments);
        QVERIFY(run.waitForFinished(30000));
        QVERIFY(run.exitCode() != 0);

        QTranslator translation;
        if (!expected.isEmpty())
            QVERIFY(translation.load(QStringLiteral("gridcraft_") + expected,
                                     QStringLiteral(GRIDCRAFT_TRANSLATIONS_DIR)));
        QString said = translation.translate(context.toUtf8().constData(), source.toUtf8().constData());
        // With no file loaded the lookup finds nothing, so the English source itself is what to
        // expect.
        if (expected.isEmpty()) said = source;
        QVERIFY(expected.isEmpty() || (!said.isEmpty() && said != source));
        // The text without what the program puts in its placeholders.
        const QString fixed = said.section(QStringLiteral("%1"), 0, 0).trimmed();
        // "Usage: %1 [MODEL" leaves "Usage:"; a text with no placeholder stays whole but for the
        // space at its ends. A translation that began with %1 would leave nothing, and an empty
        // text is contained in any output, so the last check would prove nothing.
        QVERIFY(!fixed.isEmpty());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        // Contained, not equal: the output may hold more around the fixed part, such as what fills
        // the placeholder.
        QVERIFY2(err.contains(fixed), qPrintable(err + QStringLiteral(" lacks ") + fixed));
    }
};

// Runs on a QCoreApplication, so the test itself needs no display; only the children deal with
// windows.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
