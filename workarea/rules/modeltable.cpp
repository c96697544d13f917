#include "workarea/rules/modeltable.h"

#include "palette/rules/catalogue.h"
#include "workarea/rules/gridgeometry.h"

#include <algorithm>

namespace gridcraft {

namespace {

std::size_t at(int box) { return static_cast<std::size_t>(box); }

// What a layer holding this value shows: the erase marker (which a model file may bring) and
// any other number that names no part show nothing.
int visiblePart(int value) { return value >= 1 && value <= Catalogue::PartCount ? value : 0; }

}  // namespace

int ModelTable::boxCount() const {
    return std::min(state_.LastBox + 1, static_cast<int>(state_.ModelGrid.size()));
}

void ModelTable::show(int box, std::size_t layer, int part) {
    shown_[at(box)][layer] = part;
    if (showLayer_) showLayer_(box, layer, part);
}

BoxChange ModelTable::changeOf(int box) const {
    const ModelRow& row = state_.ModelGrid[at(box)];
    BoxChange change;
    change.box = static_cast<std::int16_t>(box);
    change.before = {row[BackLayer], row[FrontLayer]};
    change.after = change.before;
    return change;
}

void ModelTable::setLayers(int box, const std::array<std::int16_t, 2>& layers) {
    ModelRow& row = state_.ModelGrid[at(box)];
    for (std::size_t layer : {BackLayer, FrontLayer}) {
        row[layer] = layers[layer];
        show(box, layer, visiblePart(layers[layer]));
    }
}

void ModelTable::open() {
    state_.ModelGrid.assign(BoxCount, ModelRow{0, 0, 0});
    state_.LastBox = BoxCount - 1;
    state_.SkipNextRelease = 1;
    state_.GridMode = GridShown;
    held_ = 0;
    captured_.reset();
    history_.clear();
    keyboardBox_ = 0;
    for (int b = 0; b < BoxCount; ++b)
        for (std::size_t layer : {BackLayer, FrontLayer})
            if (shown_[at(b)][layer] != 0) show(b, layer, 0);
}

void ModelTable::pressOnBox(int box, int button) {
    if (button != RightButton || box < 0 || box >= boxCount()) return;
    ModelRow& row = state_.ModelGrid[at(box)];
    BoxChange change = changeOf(box);
    // The front part goes first; with nothing in front, the back (also when already empty).
    const std::size_t layer = row[FrontLayer] != 0 ? FrontLayer : BackLayer;
    show(box, layer, 0);
    row[layer] = 0;
    change.after[layer] = 0;
    if (change.after != change.before) history_.record({change});
    // Park the erase marker, keeping the chosen part; a marker already parked stays, so a second
    // erase before the release does not lose the part.
    if (state_.CurrentPart != EraseMarker) state_.SavedPart = state_.CurrentPart;
    state_.CurrentPart = EraseMarker;
    state_.ModelChanged = 1;
    changed();
}

void ModelTable::releaseOnBox(int box) {
    if (box < 0 || box >= boxCount()) return;
    // A release to be swallowed changes nothing else.
    if (state_.SkipNextRelease == 1) {
        state_.SkipNextRelease = 0;
        return;
    }
    finishClick(box);
}

void ModelTable::finishClick(int box) {
    // Every release that gets here marks the model changed, whether the box changes or not.
    state_.ModelChanged = 1;
    // The end of an erase brings back the chosen part and places nothing.
    if (state_.CurrentPart == EraseMarker) {
        state_.CurrentPart = state_.SavedPart;
        changed();
        return;
    }
    // The back when it is empty, else the front (replacing what is there).
    ModelRow& row = state_.ModelGrid[at(box)];
    BoxChange change = changeOf(box);
    const std::size_t layer = row[BackLayer] == 0 ? BackLayer : FrontLayer;
    show(box, layer, visiblePart(state_.CurrentPart));
    row[layer] = static_cast<std::int16_t>(state_.CurrentPart);
    change.after[layer] = row[layer];
    if (change.after != change.before) history_.record({change});
    changed();
}

void ModelTable::press(std::optional<int> boxUnderPointer, int button, int buttonsDown) {
    const int others = buttonsDown & ~button;
    if (others == 0 || held_ == 0) {
        // A gesture whose release never came ends here. Its box gets no release, except that
        // the erase it began is finished: the chosen part comes back, nothing is placed.
        if (held_ != 0 && captured_ && state_.CurrentPart == EraseMarker) releaseOnBox(*captured_);
        captured_ = boxUnderPointer;
        if (captured_ && *captured_ >= 0 && *captured_ < BoxCount) keyboardBox_ = *captured_;
    }
    held_ = buttonsDown | button;
    if (captured_) pressOnBox(*captured_, button);
}

void ModelTable::release(std::optional<int> boxUnderPointer, int button, int buttonsDown) {
    const std::optional<int> target = held_ != 0 ? captured_ : boxUnderPointer;
    held_ = buttonsDown & ~button;
    if (held_ == 0) captured_.reset();
    if (target) releaseOnBox(*target);
}

void ModelTable::key(BoxKey key) {
    // The swallowed release is the one the mouse leaves over from a window that went away (the
    // button that opened the work area, a dialog closed by a click): a key's click is never
    // swallowed, and leaves the mouse's release to be swallowed still.
    auto click = [this](int button) {
        if (held_ != 0) return;
        pressOnBox(keyboardBox_, button);
        finishClick(keyboardBox_);
    };
    switch (key) {
        case BoxKey::Left:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::Left);
            break;
        case BoxKey::Right:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::Right);
            break;
        case BoxKey::Up:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::Up);
            break;
        case BoxKey::Down:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::Down);
            break;
        case BoxKey::Home:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::RowStart);
            break;
        case BoxKey::End:
            keyboardBox_ = grid::stepFrom(keyboardBox_, grid::BoxStep::RowEnd);
            break;
        case BoxKey::Place:
            click(LeftButton);
            break;
        case BoxKey::Erase:
            click(RightButton);
            break;
    }
}

void ModelTable::empty() {
    History::Step step;
    for (int b = 0; b < boxCount(); ++b) {
        BoxChange change = changeOf(b);
        change.after = {0, 0};
        if (change.after != change.before) step.push_back(change);
        setLayers(b, change.after);
    }
    history_.record(step);
    changed();
}

void ModelTable::showModel() {
    history_.clear();
    for (int b = 0; b < boxCount(); ++b) {
        const ModelRow& row = state_.ModelGrid[at(b)];
        for (std::size_t layer : {BackLayer, FrontLayer}) show(b, layer, visiblePart(row[layer]));
    }
}

bool ModelTable::undo() {
    const History::Changes step = history_.undo();
    if (step.empty()) return false;
    for (const BoxChange& change : step) setLayers(change.box, change.before);
    state_.ModelChanged = 1;
    changed();
    return true;
}

bool ModelTable::redo() {
    const History::Changes step = history_.redo();
    if (step.empty()) return false;
    for (const BoxChange& change : step) setLayers(change.box, change.after);
    state_.ModelChanged = 1;
    changed();
    return true;
}

}  // namespace gridcraft
