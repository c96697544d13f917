#pragma once

#include <QLoggingCategory>

namespace gridcraft {

// The program's logs, one per area. The user sees the program's own messages; the details of a
// failure (names, the system's own words) go here, so that a bug report can carry them. Shown
// with QT_LOGGING_RULES, e.g. "gridcraft.*.debug=true".

// Reading and writing model files: what the reader and the writer found, and what was opened
// and saved (warnings and information shown by default).
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
// Making the user's models folder and giving it the sample models.
Q_DECLARE_LOGGING_CATEGORY(lcModelsFolder)
// The ends the program does not choose: the session's end, the signals that tell it to stop
// (information shown by default). Where a model was kept goes to the log of model files.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
// The printer and Qt's print support.
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
// Which language the program speaks, and a translation that cannot be loaded.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)

}  // namespace gridcraft
