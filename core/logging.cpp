/*
 * Defines once the log categories that other sources reach through the header's declarations.
 */
#include "core/logging.h"

namespace gridcraft {

// QtInfoMsg leaves debug messages off until a rule enables them; categories without a level start
// with them on.
Q_LOGGING_CATEGORY(lcFiles, "gridcraft.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModelsFolder, "gridcraft.modelsfolder")
Q_LOGGING_CATEGORY(lcSession, "gridcraft.session", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrinting, "gridcraft.printing")
Q_LOGGING_CATEGORY(lcLanguage, "gridcraft.language")

}  // namespace gridcraft
