/*
 * Loads the translations and then sets the application's layout direction from the language, which
 * stays left to right when loading fails or the language is empty.
 */
#include "platform/language.h"

#include "core/translations.h"

#include <QGuiApplication>
#include <QLocale>

namespace gridcraft {

bool speakLanguage(const QString& language, const QString& folder) {
    const bool loaded = installTranslations(language, folder);
    QGuiApplication::setLayoutDirection(loaded && !language.isEmpty() ? QLocale(language).textDirection()
                                                                      : Qt::LeftToRight);
    return loaded;
}

}  // namespace gridcraft
