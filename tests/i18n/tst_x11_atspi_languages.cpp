// The program in the desktop's language as a screen reader hears it. The suite runs once under
// each of LANG=de_DE.UTF-8, ja_JP.UTF-8, ar_EG.UTF-8 and C (GRIDCRAFT_EXPECTED_LANGUAGE says
// which language that is), takes its language from the environment as the program does when it
// starts, and reads the main menu, the work area and the palette over the AT-SPI bus of its own
// D-Bus session. What it expects comes from the translation file itself.
#include "core/process.h"
#include "core/translations.h"
#include "framework/program.h"
#include "palette/rules/catalogue.h"
#include "palette/shapes.h"
#include "platform/language.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/atspi.h"
#include "tests/support/files.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

using namespace gridcraft;
using gridcraft::testing::AtSpiClient;
using gridcraft::testing::step;
using gridcraft::testing::stepRole;

namespace {

const QString Frame = QStringLiteral("frame");

QJsonArray childWindowPath() {
    return {stepRole(Frame), stepRole(QStringLiteral("layered pane")), stepRole(Frame), 0};
}
QJsonArray with(QJsonArray path, const QJsonValue& next) {
    path.append(next);
    return path;
}
QString name(const QJsonValue& v) { return v.toObject().value(QStringLiteral("name")).toString(); }
QStringList childNames(const QJsonObject& object) {
    QStringList names;
    for (const QJsonValue& child : object.value(QStringLiteral("children")).toArray()) names << name(child);
    return names;
}

}  // namespace

class TestAtSpiLanguages : public QObject {
    Q_OBJECT

    AtSpiClient* client = nullptr;
    QString language_;
    QTranslator translation_;
    testing::ScratchFolder scratch_;

    // What the translation file says for a source, as a screen reader says a caption: without
    // its access key's mark. English where the language is English.
    QString spoken(const char* context, const char* source) const {
        QString text = translation_.translate(context, source);
        if (text.isEmpty()) text = QString::fromUtf8(source);
        return text.remove(u'&');
    }

private slots:
    void initTestCase() {
        // The language the program takes from this environment is the one the run is for.
        language_ = userLanguage();
        QCOMPARE(language_, qEnvironmentVariable("GRIDCRAFT_EXPECTED_LANGUAGE"));
        if (!language_.isEmpty())
            QVERIFY(translation_.load(QStringLiteral("gridcraft_") + language_,
                                      QStringLiteral(GRIDCRAFT_TRANSLATIONS_DIR)));
        client = new AtSpiClient;
        QVERIFY2(client->ready(), qPrintable(client->error()));
    }
    void cleanupTestCase() { delete client; }

    // The main menu's four buttons by their captions in the language.
    void mainMenu() {
        Program program{programWindows()};
        program.platform().setProgramFolder(scratch_.root);
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(program.container()));
        const QStringList captions{
            spoken("gridcraft::MainMenu", "&Create"), spoken("gridcraft::MainMenu", "&Help"),
            spoken("gridcraft::MainMenu", "&About.."), spoken("gridcraft::MainMenu", "E&xit Program")};
        if (!language_.isEmpty()) QVERIFY(captions.first() != QLatin1String("Create"));
        QTRY_COMPARE_WITH_TIMEOUT(childNames(client->describe(childWindowPath(), true)), captions, 10000);
    }

    // The work area's boxes and buttons, the palette's title, page buttons and parts, all in the
    // language.
    void workArea() {
        Program program{programWindows()};
        program.platform().setProgramFolder(scratch_.root);
        testing::openWorkAreaOnScreen(program, [](MDIContainer* container) { container->activateWindow(); });
        program.close(WindowId::MainMenu);
        const QString empty = spoken("gridcraft::WorkSurface", "empty");
        const QString box = spoken("gridcraft::WorkSurface", "Row %1, column %2, back: %3; front: %4");
        QStringList expected{box.arg(1).arg(1).arg(empty, empty), box.arg(1).arg(2).arg(empty, empty)};
        if (!language_.isEmpty()) QVERIFY(!expected.first().startsWith(QLatin1String("Row")));
        QStringList buttons{spoken("gridcraft::Display", "&Hide Grid - Shapes"),
                            spoken("gridcraft::Display", "&Save File"),
                            spoken("gridcraft::Display", "&Open File"),
                            spoken("gridcraft::Display", "&Print"),
                            spoken("gridcraft::Display", "&Clear All"),
                            spoken("gridcraft::Display", "E&xit to Menu")};
        QJsonArray surface = with(childWindowPath(), 0);
        QStringList heard;
        QTRY_VERIFY_WITH_TIMEOUT((heard = childNames(client->describe(surface, true))).size() == BoxCount + 7,
                                 10000);
        QCOMPARE(heard.mid(0, 2), expected);
        QCOMPARE(heard.mid(BoxCount + 1), buttons);

        // The palette: its frame by its title, the page buttons by what they do, a part by its
        // number and what it shows.
        const QString title = spoken("gridcraft::Shapes", "Shapes");
        const QJsonArray palette{step(Frame, title)};
        QTRY_VERIFY_WITH_TIMEOUT(client->describe(palette).value(QStringLiteral("childCount")).toInt() > 0,
                                 10000);
        const QStringList parts = childNames(client->describe(with(palette, 0), true));
        const QString part =
            spoken("Catalogue", "Part %1: %2").arg(1).arg(spoken("Catalogue", "dome, left piece"));
        QVERIFY2(parts.contains(part),
                 qPrintable(parts.mid(0, 3).join(u'|') + QStringLiteral(" lacks ") + part));
        const QStringList controls = childNames(client->describe(palette, true));
        QVERIFY2(controls.contains(spoken("gridcraft::Shapes", "Previous page")),
                 qPrintable(controls.join(u'|')));
        QVERIFY2(controls.contains(spoken("gridcraft::Shapes", "Next page")),
                 qPrintable(controls.join(u'|')));
    }
};

int main(int argc, char** argv) {
    // The bus before the application, which finds it when it is made.
    const QString error = testing::startAccessibilityBus();
    if (!error.isEmpty()) {
        fprintf(stderr, "tst_x11_atspi_languages: %s\n", qPrintable(error));
        testing::stopAccessibilityBus();
        return 1;
    }
    setProgramIdentity();
    int result;
    {
        QApplication app(argc, argv);
        // As the program does when it starts.
        speakLanguage(userLanguage(), QStringLiteral(GRIDCRAFT_TRANSLATIONS_DIR));
        TestAtSpiLanguages test;
        result = QTest::qExec(&test, argc, argv);
    }
    testing::stopAccessibilityBus();
    return result;
}

#include "tst_x11_atspi_languages.moc"
