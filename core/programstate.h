#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace gridcraft {

// One row of the model table: the part in the back layer, the part in the front layer and a
// reserved value that is kept as read from a model file.
using ModelRow = std::array<std::int16_t, 3>;
constexpr std::size_t BackLayer = 0;
constexpr std::size_t FrontLayer = 1;
constexpr std::size_t Reserved = 2;

constexpr int BoxCount = 247;  // 19 columns by 13 rows (grid::Columns and grid::Rows)
constexpr int EraseMarker = 1000;

// The program-wide values through which the windows talk to one another.
// They live as long as the Program; each starts at 0 or the empty text.
struct ProgramState {
    int LayoutHeight = 0;             // 8670 (large layout) or 6810; compared with 8500
    int GridMode = 0;                 // GridNoWorkArea, GridShown or GridHidden (below)
    int CurrentPart = 0;              // part picked last in the palette, 1000 while an erase is pending
    int SavedPart = 0;                // the picked part, kept while CurrentPart holds 1000
    int SkipNextRelease = 0;          // 1 = the next release on a box is swallowed
    std::vector<ModelRow> ModelGrid;  // one row per box; empty until the work area opens
    int LastBox = 0;                  // highest box number, 246 once the work area is open
    int ModelChanged = 0;             // 1 = changes not saved
    QString ModelFileName;            // model file open in the work area, without directory
    QString ChosenDir;                // directory chosen in the file dialog, ending with "/"
    QString ChosenFile;               // name offered to and chosen in the file dialog
    int FileDialogMode = 0;  // DialogIdle, DialogLeavingWorkArea, DialogModelFiles or DialogCancelled
    int YesNoCode = 0;       // a Question in, AnswerYes or AnswerNo out
    int MessageNumber = 0;   // the Message the message box shows
    int CurrentPage = 0;     // palette page on view, 0..5
    QString ProgramTitle;    // "Gridcraft Win3 "
};

// The answers and codes the windows hand one another through the shared values.
constexpr int AnswerYes = 6;              // YesNoCode after Yes
constexpr int AnswerNo = 0;               // YesNoCode after No
constexpr int DialogIdle = 0;             // FileDialogMode while no command has the file dialog
constexpr int DialogLeavingWorkArea = 1;  // FileDialogMode while the work area is being left
constexpr int DialogModelFiles = 2;       // FileDialogMode while the dialog serves model files
constexpr int DialogCancelled = 6;        // FileDialogMode after Cancel
constexpr int GridNoWorkArea = 0;         // GridMode while the work area is not open
constexpr int GridShown = 1;              // GridMode while the grid lines and the palette are shown
constexpr int GridHidden = 2;             // GridMode while the user has hidden them both

// The yes/no box's questions, by the number the commands put in YesNoCode for it to ask.
enum Question : int {
    QuestionPrint = 1,            // go on with the printout?
    QuestionSaveBeforeExit = 3,   // save the changes before leaving the work area?
    QuestionSaveBeforeErase = 4,  // save the changes before Clear All erases them?
    QuestionWhiteBackground = 5,  // print on white rather than black?
    QuestionSaveBeforeOpen = 7,   // save the changes before another file replaces them?
};

// The message box's messages, by the number the commands put in MessageNumber.
enum Message : int {
    MessageCannotOpen = 13,  // the chosen file is missing or not a model file
    MessageCannotSave = 14,  // the model could not be saved under the chosen name
};

// Layout values written by the container and compared by every window.
constexpr int LayoutThreshold = 8500;
constexpr int LargeLayout = 8670;
constexpr int SmallLayout = 6810;
constexpr bool isLargeLayout(int layoutHeight) { return layoutHeight > LayoutThreshold; }

}  // namespace gridcraft
