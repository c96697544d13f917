#pragma once

#include "core/windowid.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace gridcraft {

class Program;
class ProgramWindow;

// What a window is to the program besides itself, as whoever assembles the program says:
// the program itself knows no window by its id.
enum class WindowRole {
    Window,     // an ordinary window
    Container,  // the window that holds the child windows
    Box,        // a modal box: a question, a message, the file dialog, help
    Palette,    // the floating palette, which steps aside while any box is up
};

// The windows by their ids: each made by its factory the first time it is asked for, at most one
// of each, and forgotten when it goes, so that the next asking builds it afresh.
class WindowRegistry {
public:
    using Factory = std::function<ProgramWindow*(Program&)>;

    void setFactory(WindowId id, Factory factory) { factories_[slot(id)] = std::move(factory); }
    const Factory& factory(WindowId id) const { return factories_[slot(id)]; }
    void setRole(WindowId id, WindowRole role) { roles_[slot(id)] = role; }
    WindowRole role(WindowId id) const { return roles_[slot(id)]; }
    // The first window of that role, if one is given it.
    std::optional<WindowId> firstOf(WindowRole role) const;

    // The window if it exists, else nullptr; never creates.
    ProgramWindow* find(WindowId id) const { return windows_[slot(id)].data(); }
    void adopt(WindowId id, ProgramWindow* window) { windows_[slot(id)] = window; }
    // The window, or for a child window the frame the container holds it in.
    QWidget* frameOf(WindowId id) const;
    // Forgets the window; its frame (as frameOf) for the caller to dispose of.
    QWidget* take(WindowId id);

private:
    static std::size_t slot(WindowId id) { return static_cast<std::size_t>(id); }

    std::array<QPointer<ProgramWindow>, WindowCount> windows_;
    std::array<Factory, WindowCount> factories_;
    std::array<WindowRole, WindowCount> roles_{};
};

}  // namespace gridcraft
