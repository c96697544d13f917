#include "workarea/rules/history.h"

#include <limits>

namespace gridcraft {

namespace {

// Room for a quarter more than is held, and a little at least, so that a step does not need
// new memory each time; the memory is given back once a third of it lies unused, so it stays
// below one and a half times what is held.
std::size_t roomFor(std::size_t count) { return count + count / 4 + 16; }

}  // namespace

template <class T>
bool History::Queue<T>::muchUnused(std::size_t held) const {
    return held < items_.capacity() - items_.capacity() / 3 && items_.capacity() > roomFor(0);
}

template <class T>
void History::Queue<T>::moveTo(std::size_t capacity) {
    std::vector<T> moved;
    moved.reserve(capacity);
    moved.insert(moved.end(), items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end());
    items_.swap(moved);
    head_ = 0;
}

template <class T>
void History::Queue<T>::append(std::span<const T> items) {
    if (items_.size() + items.size() > items_.capacity()) {
        const std::size_t wanted = size() + items.size();
        // What was taken from the front makes the room when there is enough of it; otherwise the
        // array moves to a larger piece.
        if (wanted <= items_.capacity() - items_.capacity() / 4) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        } else {
            moveTo(roomFor(wanted));
        }
    }
    items_.insert(items_.end(), items.begin(), items.end());
}

template <class T>
void History::Queue<T>::dropFront(std::size_t count) {
    head_ += count;
    if (size() == 0) {
        clear();
    } else if (muchUnused(size())) {
        moveTo(roomFor(size()));
    }
}

template <class T>
void History::Queue<T>::keepFront(std::size_t count) {
    items_.resize(head_ + count);
    if (count == 0) {
        clear();
    } else if (muchUnused(count)) {
        moveTo(roomFor(count));
    }
}

void History::record(const Step& step) {
    if (step.empty()) return;
    static_assert(StepLimit <= std::numeric_limits<std::uint16_t>::max());
    // No step changes a box twice, so a step is never longer than the grid; a longer one would
    // not fit its length and is not kept.
    if (step.size() > std::numeric_limits<std::uint16_t>::max()) return;
    // The steps that were undone are forgotten.
    changes_.keepFront(doneBoxes_);
    sizes_.keepFront(done_);
    changes_.append(step);
    const std::uint16_t size = static_cast<std::uint16_t>(step.size());
    sizes_.append(std::span(&size, 1));
    if (sizes_.size() > StepLimit) {
        changes_.dropFront(sizes_[0]);
        sizes_.dropFront(1);
    }
    done_ = sizes_.size();
    doneBoxes_ = changes_.size();
}

History::Changes History::undo() {
    if (!canUndo()) return {};
    const std::size_t size = sizes_[--done_];
    doneBoxes_ -= size;
    return {changes_.data() + doneBoxes_, size};
}

History::Changes History::redo() {
    if (!canRedo()) return {};
    const std::size_t size = sizes_[done_++];
    const Changes changes{changes_.data() + doneBoxes_, size};
    doneBoxes_ += size;
    return changes;
}

void History::clear() {
    changes_.clear();
    sizes_.clear();
    done_ = doneBoxes_ = 0;
}

std::size_t History::bytes() const {
    return sizeof(*this) + changes_.capacity() * sizeof(BoxChange) +
           sizes_.capacity() * sizeof(std::uint16_t);
}

}  // namespace gridcraft
