#pragma once

#include "core/windowid.h"

namespace gridcraft {

class ProgramWindow;

// What a window asks of the program that holds it, from its base class: the program's own
// interface to its windows, so that the base class needs no more of the program than this.
class WindowHost {
public:
    // Called by every window's constructor, before its load step does anything else, so that
    // the load step can already find the window by its id.
    virtual void adopt(WindowId id, ProgramWindow* window) = 0;
    // Asked before the window is shown, whoever shows it; false keeps it hidden.
    virtual bool readyToShow(ProgramWindow& window) = 0;
    // Moves the window to its place from the placement table for the current LayoutHeight.
    virtual void place(WindowId id) = 0;
    // The window was closed some other way than the program's close (by the window manager,
    // say): it goes from the registry, to be built afresh at its next showing.
    virtual void closedByItself(ProgramWindow& window) = 0;

protected:
    ~WindowHost() = default;
};

}  // namespace gridcraft
