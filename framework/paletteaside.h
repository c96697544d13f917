#pragma once

#include <QObject>

namespace gridcraft {

class ProgramWindow;
class WindowRegistry;
struct ProgramState;

// The palette and the modal boxes: while any box is up (the program's own boxes, and the
// desktop's message box) the palette stays hidden, and it comes back after the last, when the
// grid is shown. Which window is the palette and which are boxes, the registry's roles say.
class PaletteAside : public QObject {
public:
    PaletteAside(WindowRegistry& registry, const ProgramState& state) : registry_(registry), state_(state) {}

    void boxOpened();
    // The palette comes back once the command that put the box up has run on: a box that
    // follows at once keeps it hidden.
    void boxClosed();
    bool boxUp() const { return boxesUp_ > 0; }

    // The palette shown when the grid is (GridShown), unless a box is up or the container is
    // minimised: un-minimised, on top, without taking the activation.
    void showPalette();
    // The boxes that were minimised come back on top (once the container is restored).
    void restoreBoxes();
    // False keeps a palette hidden while a box is up. A palette the window manager has minimised
    // is shown un-minimised, since mapped minimised again it would stay out of sight.
    bool readyToShow(ProgramWindow& window);

private:
    void hidePalette();

    WindowRegistry& registry_;
    const ProgramState& state_;
    int boxesUp_ = 0;
};

}  // namespace gridcraft
