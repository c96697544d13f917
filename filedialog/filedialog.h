#pragma once

#include <QString>

namespace gridcraft {

// What the file dialog offers the commands that open it besides the shared variables
// (FileDialogMode and ChosenFile before, ChosenDir, ChosenFile and FileDialogMode after): its
// captions. The commands reach it through this, never through the dialog's controls.
class FileDialog {
public:
    // The window's caption, which chooses what the dialog does: opening when exactly "Open",
    // saving otherwise ("Save As").
    virtual void setCaption(const QString& caption) = 0;
    // The accept button's caption ("&Save" for saving).
    virtual void setAcceptCaption(const QString& caption) = 0;

protected:
    ~FileDialog() = default;
};

}  // namespace gridcraft
