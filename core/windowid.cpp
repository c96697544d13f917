/*
 * Gives each window number the fixed, untranslated name that the window is addressed by.
 */
#include "core/windowid.h"

namespace gridcraft {

QString windowName(WindowId id) {
    // Without a default label, a compiler that checks enum switches can point out an enumerator
    // that has no name here.
    switch (id) {
        case WindowId::MDIContainer:
            return QStringLiteral("MDIContainer");
        case WindowId::MainMenu:
            return QStringLiteral("MainMenu");
        case WindowId::Display:
            return QStringLiteral("Display");
        case WindowId::Shapes:
            return QStringLiteral("Shapes");
        case WindowId::FileInfo:
            return QStringLiteral("FileInfo");
        case WindowId::AllYesNo:
            return QStringLiteral("AllYesNo");
        case WindowId::AMsgbox:
            return QStringLiteral("AMsgbox");
        case WindowId::HelpAll:
            return QStringLiteral("HelpAll");
        case WindowId::Licence:
            return QStringLiteral("Licence");
    }
    // Reached only by a number outside the enumerators.
    return {};
}

}  // namespace gridcraft
