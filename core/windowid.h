#pragma once

#include <QString>

namespace gridcraft {

// The windows of the program. Each exists at most once and is addressed by its name.
enum class WindowId {
    MDIContainer,
    MainMenu,
    Display,
    Shapes,
    FileInfo,
    AllYesNo,
    AMsgbox,
    HelpAll,
    Licence,
};

// How many there are: the last one's number and one.
constexpr int WindowCount = static_cast<int>(WindowId::Licence) + 1;

QString windowName(WindowId id);

// Child windows live inside the container; all others are top-level windows.
constexpr bool isChildWindow(WindowId id) { return id == WindowId::MainMenu || id == WindowId::Display; }

}  // namespace gridcraft
