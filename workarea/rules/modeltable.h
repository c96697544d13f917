#pragma once

#include "core/programstate.h"
#include "workarea/rules/history.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace gridcraft {

// Mouse buttons as the boxes are told them.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

// The keys of the boxes while they have the keyboard: the arrows and Home and End move the
// keyboard's box (Home and End to the ends of its row); Place (Enter, Space) is a left click on
// it and Erase (Delete, BackSpace) a right click.
enum class BoxKey { Left, Right, Up, Down, Home, End, Place, Erase };

// The rules of the work area's boxes, apart from the window: placing a part on a release,
// erasing on a right press, the skip flag and the erase marker, emptying the boxes and showing
// a model, and the history of the steps that changed the boxes, to undo and redo them. It works
// on the program's shared values and keeps what each layer of each box shows; the window is told
// each time a layer changes.
class ModelTable {
public:
    // Layer BackLayer or FrontLayer of the box now shows the part (0 = nothing).
    using ShowLayer = std::function<void(int box, std::size_t layer, int part)>;

    explicit ModelTable(ProgramState& state) : state_(state) {}
    void setShowLayer(ShowLayer show) { showLayer_ = std::move(show); }
    // Told after every step that changed the model or marked it changed: a placement, an erase,
    // the emptying, an undo, a redo. Opening the work area and showing a model read from a file
    // are no such step.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Opening the work area: every box empty and ModelGrid all 0, LastBox 246, the next
    // release swallowed, GridShown, and no steps to undo.
    void open();

    // A press of a button (LeftButton, RightButton, MiddleButton) on a box: only the right
    // button acts, and erases the front part, else the back part.
    void pressOnBox(int box, int button);
    // A release of any button on a box: places the current part, unless the release is to be
    // swallowed or ends an erase.
    void releaseOnBox(int box);

    // The pointer as the window sees it, with the box under it (none outside the boxes), the
    // button that went down or up, and every button down once the event is over (the event's
    // own word, LeftButton | RightButton | MiddleButton).
    // The box where the first press of a gesture lands keeps the mouse until every button is
    // up: further presses and all releases act on it, wherever the pointer is by then. A
    // gesture that began outside the boxes does nothing. A release without a press seen
    // (the press went to a window that has gone since) acts on the box under the pointer.
    // A press with no other button down always begins a new gesture: a release that never came
    // (it went to a question box that was up meanwhile) does not tie later clicks to the old
    // box. Such a lost release still ends an erase, as it would have, but places nothing.
    void press(std::optional<int> boxUnderPointer, int button, int buttonsDown);
    void release(std::optional<int> boxUnderPointer, int button, int buttonsDown);
    bool gestureActive() const { return held_ != 0; }

    // A key on the boxes. A click by key is a press and a release as the mouse's is, except that
    // its release is never the one SkipNextRelease swallows (that one is the mouse's); while a
    // mouse button is held it does nothing (the mouse's gesture owns the boxes).
    void key(BoxKey key);
    // The box the keys act on. A press of the mouse on a box moves it there.
    int keyboardBox() const { return keyboardBox_; }

    // Both layers of every box cleared, ModelGrid columns 1 and 2 set to 0, column 3 kept: one
    // step, when it emptied any box.
    void empty();
    // Every layer shown from ModelGrid (0 and 1000 show nothing), as after a model file was read
    // into it: the steps before belong to another model and are forgotten.
    void showModel();

    // The steps are the placements, the erases and the emptying that changed a box. Undo puts
    // the boxes of the last step back as they were before it, redo does it again; either marks
    // the model changed. Neither touches the reserved column, the chosen part, the erase marker
    // or the swallowing of a release, so an erase whose button is still down ends as it would
    // have. False when there was no step to undo or redo.
    bool undo();
    bool redo();
    const History& history() const { return history_; }

    // The part a layer shows, 0 for nothing.
    int shown(int box, std::size_t layer) const { return shown_[static_cast<std::size_t>(box)][layer]; }

private:
    // A release's work once it is not swallowed: the end of an erase, or a placement.
    void finishClick(int box);
    void show(int box, std::size_t layer, int part);
    int boxCount() const;
    // Both layers of a box set to these values and shown.
    void setLayers(int box, const std::array<std::int16_t, 2>& layers);
    // The box's layers as they are now, to be kept with a step.
    BoxChange changeOf(int box) const;

    void changed() const {
        if (changed_) changed_();
    }

    ProgramState& state_;
    ShowLayer showLayer_;
    std::function<void()> changed_;
    std::array<std::array<int, 2>, BoxCount> shown_{};
    int held_ = 0;
    std::optional<int> captured_;
    History history_;
    int keyboardBox_ = 0;
};

}  // namespace gridcraft
