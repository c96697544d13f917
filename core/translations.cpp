#include "core/translations.h"

#include "buildinfo.h"
#include "core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gridcraft {

QStringList translatedLanguages() { return QStringLiteral(GRIDCRAFT_LANGUAGES).split(u';'); }

QStringList preferredLanguages(const QString& messagesLocale, const QStringList& uiLanguages) {
    const QString name = messagesLocale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return {};
    return uiLanguages;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& available) {
    // The script the user first named for each language: a language written in another script
    // is no substitute (Traditional Chinese readers do not get Simplified Chinese).
    QHash<QLocale::Language, QLocale::Script> scripts;
    for (QString tag : preferred) {
        tag.replace(u'-', u'_');
        tag = tag.section(u'.', 0, 0).section(u'@', 0, 0);
        if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX")) return {};
        const QLocale locale(tag);
        const QString language = QLocale::languageToCode(locale.language());
        if (language == QLatin1String("en")) return {};
        const QLocale::Script script = scripts.value(locale.language(), locale.script());
        scripts.insert(locale.language(), script);
        // The tag itself, then its language with the usual country (zh-Hans-CN -> zh_CN,
        // pt -> pt_BR), then the language alone (de_AT -> de).
        for (const QString& candidate : {tag, locale.name(), language})
            if (available.contains(candidate) && QLocale(candidate).script() == script) return candidate;
    }
    return {};
}

QString userLanguage() {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty()) break;
    }
    return chooseLanguage(preferredLanguages(messages, QLocale::system().uiLanguages()),
                          translatedLanguages());
}

QString translationsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder : {program.filePath(QStringLiteral(GRIDCRAFT_TRANSLATIONS_FROM_BINDIR)),
                                  program.filePath(QStringLiteral("translations"))})
        if (QDir(folder).exists()) return QDir::cleanPath(folder);
    return {};
}

bool installTranslations(const QString& language, const QString& folder) {
    auto* app = QCoreApplication::instance();
    if (language.isEmpty() || !app) return true;
    const QString from = folder.isEmpty() ? translationsFolder() : folder;
    auto* own = new QTranslator(app);
    if (!own->load(QStringLiteral("gridcraft_") + language, from)) {
        qCWarning(lcLanguage).noquote() << "no translation" << language << "in" << from;
        delete own;
        return false;
    }
    // Qt's own texts (the layout direction among them) first, so the program's win where both
    // have one.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    return true;
}

}  // namespace gridcraft
