/*
 * Keeps done and undone steps in one deque split at done_; undo and redo only move that index and
 * hand the step back for the caller to apply.
 */
#include "workarea/history.h"

namespace gridcraft {

void History::record(Step step) {
    if (step.empty()) return;
    while (steps_.size() > done_) {
        boxes_ -= steps_.back().size();
        capacity_ -= steps_.back().capacity();
        steps_.pop_back();
    }
    // Shrunk before it is counted, so that capacity_ later loses exactly what it gained.
    step.shrink_to_fit();
    boxes_ += step.size();
    capacity_ += step.capacity();
    steps_.push_back(std::move(step));
    if (steps_.size() > StepLimit) {
        boxes_ -= steps_.front().size();
        capacity_ -= steps_.front().capacity();
        steps_.pop_front();
    }
    done_ = steps_.size();
}

// The pointer holds until record or clear drops the step.
const History::Step* History::undo() {
    if (!canUndo()) return nullptr;
    return &steps_[--done_];
}

const History::Step* History::redo() {
    if (!canRedo()) return nullptr;
    return &steps_[done_++];
}

void History::clear() {
    steps_.clear();
    steps_.shrink_to_fit();
    done_ = boxes_ = capacity_ = 0;
}

std::size_t History::bytes() const {
    return sizeof(*this) + steps_.size() * sizeof(Step) + capacity_ * sizeof(BoxChange);
}

}  // namespace gridcraft
