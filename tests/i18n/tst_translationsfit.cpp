// In every language every caption, label and button text fits its control at the program's
// font, every window keeps the geometry it has in English, and the access keys of each window
// are its own: the real windows, built offscreen with the language's translations installed.
#include "core/translations.h"
#include "dialogs/allyesno.h"
#include "dialogs/amsgbox.h"
#include "dialogs/helpall.h"
#include "dialogs/licence.h"
#include "dialogs/rules/texts.h"
#include "filedialog/filedialog.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/iconframepage.h"
#include "palette/shapes.h"
#include "platform/language.h"
#include "shell/mainmenu.h"
#include "shell/windows.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

using namespace gridcraft;

namespace {

// The program's translations and Qt's for one language, for as long as it lives.
struct Speaking {
    explicit Speaking(const QString& language) {
        if (!speakLanguage(language, QStringLiteral(GRIDCRAFT_TRANSLATIONS_DIR)))
            qFatal("no translation %s in %s", qPrintable(language), GRIDCRAFT_TRANSLATIONS_DIR);
    }
    ~Speaking() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// What one state of the windows shows: the geometry of every named control, the room each text
// has and the room it needs, and the access keys that two controls of a window share.
struct Survey {
    struct Text {
        QString text;
        QSize needed, room;
    };
    QMap<QString, QRect> geometry;
    QMap<QString, Text> texts;
    QStringList faults;

    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }
    void text(const QString& key, const QString& text, QSize needed, QSize room) {
        texts[key] = {text, needed, room};
    }

    void button(const QString& key, QAbstractButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        text(key, b->text(), QSize(b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width(), 0),
             QSize(room.width(), 0));
    }

    void label(const QString& key, QLabel* l) {
        if (l->text().isEmpty()) return;
        const QSize hint = l->sizeHint();
        const QSize needed = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : hint;
        text(key, l->text(), needed, l->size());
    }

    // Every line of a text box whole within its width; with `whole`, nothing to scroll to.
    void textBox(const QString& key, QPlainTextEdit* box, bool whole) {
        const int room = box->viewport()->width() - 2 * qCeil(box->document()->documentMargin()) - 1;
        const QFontMetricsF metrics(box->font());
        int widest = 0;
        if (box->lineWrapMode() == QPlainTextEdit::NoWrap)
            for (const QString& line : box->toPlainText().split(u'\n'))
                widest = std::max(widest, qCeil(metrics.horizontalAdvance(line)));
        const int scroll = whole ? box->verticalScrollBar()->maximum() : 0;
        text(key, box->toPlainText().left(60), QSize(widest, scroll), QSize(room, 0));
    }

    // The controls of a window as it is now: geometry, texts, and access keys told apart.
    void window(const QString& where, QWidget* w) {
        QMap<int, QString> keys;
        geometry[where] = w->geometry();
        for (QWidget* child : w->findChildren<QWidget*>()) {
            // Qt's own parts of a control (the scroll bars of a list among them) are its own
            // to place: they go to the left where the text reads from the right.
            if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")) ||
                child->isWindow())
                continue;
            const QString key = where + u'/' + child->objectName();
            geometry[key] = child->geometry();
            QString shown;
            if (auto* b = qobject_cast<QAbstractButton*>(child)) {
                button(key, b);
                shown = b->text();
            } else if (auto* l = qobject_cast<QLabel*>(child)) {
                // The current folder is the user's, in no language.
                if (l->objectName() != QLatin1String("PathSpec")) label(key, l);
                shown = l->text();
            }
            const QKeySequence mnemonic = QKeySequence::mnemonic(shown);
            if (mnemonic.isEmpty()) continue;
            const int k = mnemonic[0].toCombined();
            if (keys.contains(k))
                fault(where, QStringLiteral("\"%1\" and \"%2\" share the access key %3")
                                 .arg(keys[k], shown, mnemonic.toString()));
            keys[k] = shown;
        }
    }

    // What does not fit: a text that needs more than its control's room, and more than the
    // English text needs there (the windows are as the English texts were made for).
    QStringList overflows(const Survey& english) const {
        QStringList found;
        for (auto t = texts.begin(); t != texts.end(); ++t) {
            const Text ours = english.texts.value(t.key());
            const int width = std::max(t->room.width(), ours.needed.width());
            const int height = std::max(t->room.height(), ours.needed.height());
            if (t->needed.width() > width || t->needed.height() > height)
                found << QStringLiteral("%1: \"%2\" needs %3 x %4 pixels, it has %5 x %6")
                             .arg(t.key(), t->text)
                             .arg(t->needed.width())
                             .arg(t->needed.height())
                             .arg(width)
                             .arg(height);
        }
        return found;
    }
};

// Every window of the program in every state that changes a text, built and shown offscreen.
Survey surveyProgram() {
    Survey survey;
    Program program{programWindows()};
    program.start();
    QApplication::processEvents();
    survey.window(QStringLiteral("main menu"), &program.get<MainMenu>());

    gridcraft::Display& display = testing::openWorkArea(program);
    QApplication::processEvents();
    survey.window(QStringLiteral("work area"), &display);
    display.HideShowGrids->click();
    survey.window(QStringLiteral("work area, grid hidden"), &display);
    display.HideShowGrids->click();

    Shapes& shapes = program.get<Shapes>();
    survey.window(QStringLiteral("palette"), &shapes);
    const QRect band = IconFramePage::captionBand();
    for (int page = 0; page < Shapes::PageCount; ++page)
        survey.text(
            QStringLiteral("palette/page %1").arg(page + 1), Shapes::pageCaption(page),
            QSize(qCeil(QFontMetricsF(shapes.font()).horizontalAdvance(Shapes::pageCaption(page))), 0),
            QSize(band.width(), 0));
    shapes.Help1->click();
    QApplication::processEvents();
    survey.window(QStringLiteral("palette, help shown"), &shapes);
    if (!QTest::qWaitFor([&] { return shapes.HelpText->isVisible(); }, 5000))
        survey.fault(QStringLiteral("palette"), QStringLiteral("the help does not show"));
    survey.textBox(QStringLiteral("palette/help"), shapes.HelpText, true);
    shapes.Help1->click();

    ProgramState& s = program.state();
    for (const char* caption : {"Open", "Save As"}) {
        s.FileDialogMode = DialogModelFiles;
        auto& dialog = program.windowAs<FileDialog>(WindowId::FileInfo);
        dialog.setCaption(QString::fromLatin1(caption));
        if (QLatin1String(caption) == QLatin1String("Save As"))
            dialog.setAcceptCaption(QCoreApplication::translate("gridcraft::FileInfo", "&Save"));
        auto& window = program.get<FileInfo>();
        window.show();
        QApplication::processEvents();
        survey.window(QStringLiteral("file dialog, ") + QLatin1String(caption), &window);
        program.close(WindowId::FileInfo);
    }

    for (int question : {QuestionPrint, QuestionSaveBeforeExit, QuestionSaveBeforeErase,
                         QuestionWhiteBackground, QuestionSaveBeforeOpen}) {
        s.YesNoCode = question;
        auto& box = program.get<AllYesNo>();
        survey.window(QStringLiteral("question %1").arg(question), &box);
        program.close(WindowId::AllYesNo);
    }
    for (int message : {MessageCannotOpen, MessageCannotSave}) {
        s.MessageNumber = message;
        s.ChosenFile = QStringLiteral("MYMODEL.PIC");
        auto& box = program.get<AMsgbox>();
        box.show();
        QApplication::processEvents();
        survey.window(QStringLiteral("message %1").arg(message), &box);
        survey.textBox(QStringLiteral("message %1/text").arg(message), box.TextMsg, true);
        program.close(WindowId::AMsgbox);
    }

    auto& help = program.get<HelpAll>();
    help.show();
    QApplication::processEvents();
    survey.window(QStringLiteral("help window"), &help);
    survey.textBox(QStringLiteral("help window/text"), help.HelpText, false);
    program.close(WindowId::HelpAll);

    auto& notice = program.get<Licence>();
    survey.window(QStringLiteral("notice window"), &notice);
    program.close(WindowId::Licence);
    return survey;
}

}  // namespace

class TestTranslationsFit : public QObject {
    Q_OBJECT

    Survey english_;

private slots:
    void initTestCase() {
        english_ = surveyProgram();
        QVERIFY(english_.geometry.size() > 40);
        QVERIFY2(english_.faults.isEmpty(), qPrintable(english_.faults.join(u'\n')));
    }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : translatedLanguages()) QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFits() {
        QFETCH(QString, language);
        const Speaking speaking(language);
        // The translations are in use: the main menu's first button is not the English one.
        if (!language.isEmpty())
            QVERIFY(QCoreApplication::translate("gridcraft::MainMenu", "&Create") !=
                    QLatin1String("&Create"));
        const Survey survey = surveyProgram();
        QVERIFY2(survey.faults.isEmpty(), qPrintable(survey.faults.join(u'\n')));
        const QStringList overflows = survey.overflows(english_);
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u'\n')));
        QCOMPARE(survey.texts.keys(), english_.texts.keys());
        // The windows and their controls stand where they stand in English.
        QStringList moved;
        for (auto g = english_.geometry.begin(); g != english_.geometry.end(); ++g)
            if (survey.geometry.value(g.key()) != g.value())
                moved << QStringLiteral("%1 at %2,%3 %4 x %5 in English, here at %6,%7 %8 x %9")
                             .arg(g.key())
                             .arg(g->x())
                             .arg(g->y())
                             .arg(g->width())
                             .arg(g->height())
                             .arg(survey.geometry.value(g.key()).x())
                             .arg(survey.geometry.value(g.key()).y())
                             .arg(survey.geometry.value(g.key()).width())
                             .arg(survey.geometry.value(g.key()).height());
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
        QCOMPARE(survey.geometry.keys(), english_.geometry.keys());
        // Arabic reads right to left; every other language left to right.
        QCOMPARE(QApplication::layoutDirection(),
                 language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

QTEST_MAIN(TestTranslationsFit)
#include "tst_translationsfit.moc"
