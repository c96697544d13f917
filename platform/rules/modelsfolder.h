#pragma once

#include <QString>
#include <QStringList>

namespace gridcraft {

// Where the user's own models live: a folder named Gridcraft in the user's documents folder, or
// in the home folder when the desktop names no documents folder. It is not made here.
QString modelsFolderLocation();

// The folder of the sample models that come with the program: share/gridcraft/samples of the
// installation, or the samples folder beside the program in the build tree. Empty when there is
// none.
QString samplesFolder();

// The program's own folder in the user's state folder ($XDG_STATE_HOME/gridcraft, by default
// ~/.local/state/gridcraft): what the program keeps for itself between runs (the live copy of an
// unsaved model) and, in its folder recovered/, a model that could not be kept in the models
// folder. XDG_STATE_HOME counts only when it names an absolute path; without it and without a
// home folder (see homeFault) there is none, and the result is empty. It is not made here.
QString stateFolderLocation();

struct ModelsFolder {
    QString path;        // the folder the program uses as its own
    QStringList copied;  // the samples copied into it this time
    QString
        problem;  // why the user's folder could not be made or given its samples; empty when all went well
    bool usersOwn = false;  // whether `path` is the user's own models folder (not a stand-in)
    QString samples;        // the samples' folder it was given them from
};

// Makes the folder at `location` when it is missing and copies into it every sample model of
// `samples` that has no file of its name there yet; a user's own file is never replaced.
// When the folder cannot be made, the program still gets a folder: the samples folder, so the
// samples can be opened, else the home folder. A save into a folder that is not writable then
// fails with the program's message.
ModelsFolder prepareModelsFolder(const QString& location, const QString& samples);

// Why the user has no home folder to keep models in: HOME is not set, is empty, or does not
// name an existing folder. Empty when it names one.
QString homeFault();

// The user's models folder made ready at modelsFolderLocation(), as prepareModelsFolder does,
// when the user has a home folder. Without one no folder at all is made (the desktop's folders
// would land wherever the missing home points, or at the root): the program uses the samples
// folder, else the current folder, and the problem says why.
ModelsFolder prepareUsersModelsFolder(const QString& samples);

}  // namespace gridcraft
