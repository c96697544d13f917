#pragma once

#include <QString>
#include <QStringList>

namespace gridcraft {

// The languages the program speaks besides English, its source language, as the names of its
// translation files give them (gridcraft_de.qm, gridcraft_pt_BR.qm ...).
QStringList translatedLanguages();

// The order in which the user wants languages, as the C library reads the environment: the
// messages locale (LC_ALL, else LC_MESSAGES, else LANG) of C or POSIX means the program's own
// texts, whatever LANGUAGE says, as every other program on the desktop does; otherwise the
// desktop's list (QLocale::uiLanguages(), which reads LANGUAGE before the rest).
QStringList preferredLanguages(const QString& messagesLocale, const QStringList& uiLanguages);

// The first of the preferred languages (BCP 47 tags or locale names: "de-DE", "pt_BR",
// "zh-Hans-CN") that the program speaks, as one of those available; empty for English, which
// is the source language: at the first English tag, or when none is spoken.
QString chooseLanguage(const QStringList& preferred, const QStringList& available);

// The user's language for this process from its environment, by the two rules above; empty
// for English.
QString userLanguage();

// The folder of the translation files: installed, share/gridcraft/translations beside the
// program's bin folder; in the build tree, translations/ beside the program.
QString translationsFolder();

// Gives the application the program's translations and Qt's own for the language (none for
// English), from the folder (translationsFolder() when empty). Needs a QCoreApplication; the
// translators belong to it. False when the program's translation cannot be loaded. Qt Core
// alone: the windows' direction is set with them by speakLanguage (platform/language.h).
bool installTranslations(const QString& language, const QString& folder = {});

}  // namespace gridcraft
