#pragma once

#include "filedialog/filedialog.h"
#include "filedialog/rules/filedialogrules.h"
#include "framework/programwindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QPushButton;

namespace gridcraft {

class DirectoryList;

// The program's own Open and Save dialog for model files. The caller sets FileDialogMode and
// ChosenFile, creates the window (its load step runs then), sets the caption ("Open" or
// "Save As") and, for saving, the accept button's caption "&Save", shows it modally and closes
// it afterwards; the results are in ChosenDir, ChosenFile and FileDialogMode (DialogCancelled
// after Cancel).
class FileInfo : public ProgramWindow, public FileDialog {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FileInfo;
    explicit FileInfo(Program& program);
    ~FileInfo() override;

    void setCaption(const QString& caption) override;
    void setAcceptCaption(const QString& caption) override;

    // Element 0 accepts, element 1 cancels.
    QPushButton* DlgButton(int index) const { return dlgButton_[static_cast<std::size_t>(index)]; }
    const FileDialogRules& rules() const { return rules_; }

    QLabel* Label1;      // "File Name:", over the name box
    QLineEdit* TextBox;  // the name box: a file name, a path or a pattern such as *.pic
    // The file list: one model of the names, shown in rows of one height, so that a folder of
    // many thousand files lists at once.
    QListView* FileListBox;
    QLabel* Label4;            // "List files of Type:", over FileTypes
    QLabel* FileTypes;         // the one type of file listed
    QLabel* Label2;            // "Directory:", over PathSpec
    QLabel* PathSpec;          // the current directory
    DirectoryList* DirsBox;    // the directories from the root down, then the current one's own
    QLabel* Label3;            // "Drives:", over DriveDropDown
    QComboBox* DriveDropDown;  // the mounted volumes

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one of the user's actions on the rules, then shows the result: the controls take the
    // rules' state, and the window hides or goes when the rules say so.
    template <class Action>
    void act(Action action);
    void showState();
    void DlgButtonClick(int index);
    void showFiles();
    bool eventFilter(QObject* watched, QEvent* event) override;

    FileDialogRules rules_;
    std::array<QPushButton*, 2> dlgButton_{};
    QStringListModel* files_ = nullptr;
    bool showingFiles_ = false;  // the list is being set from the rules: its changes are not the user's
    bool handedBack_ = false;    // hidden or closed by the rules: a later close changes nothing
};

}  // namespace gridcraft
