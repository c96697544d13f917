#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gridcraft {

// One box as a step left it: its number and its back and front layers before and after.
struct BoxChange {
    std::int16_t box = 0;
    std::array<std::int16_t, 2> before{};
    std::array<std::int16_t, 2> after{};
};
static_assert(sizeof(BoxChange) == 10, "a change is kept as its ten bytes, without padding");

// The steps done in the work area, for undo and redo. A step keeps only the boxes it changed.
// The oldest steps go once there are more than StepLimit, so the history's memory stays bounded
// however long the work goes on; a new step forgets the steps that were undone.
//
// The changes of every step lie one after the other in one array, and the steps are only their
// lengths in a second one: a step of one box costs its ten bytes and two more, not a vector of
// its own, and the history holds little more than the bytes of the boxes it changed.
class History {
public:
    using Step = std::vector<BoxChange>;
    using Changes = std::span<const BoxChange>;
    static constexpr std::size_t StepLimit = 1000;

    // A step that changed the boxes; a step without boxes is not kept.
    void record(const Step& step);
    // The changes of the step to take back, or to do again, moving past it; empty when there
    // is none. They stay valid until the history changes again.
    Changes undo();
    Changes redo();
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < sizes_.size(); }

    // The history's own accounting: the steps kept, the boxes they hold, and the memory both take.
    std::size_t stepCount() const { return sizes_.size(); }
    std::size_t boxCount() const { return changes_.size(); }
    std::size_t bytes() const;

private:
    // An array that grows at its end and is taken from its front, kept in one piece of memory a
    // little larger than what it holds: what is taken from the front is given back when the
    // array next needs room, and the memory shrinks again when much of it lies unused.
    template <class T>
    class Queue {
    public:
        std::size_t size() const { return items_.size() - head_; }
        std::size_t capacity() const { return items_.capacity(); }
        const T* data() const { return items_.data() + head_; }
        T operator[](std::size_t i) const { return items_[head_ + i]; }
        void append(std::span<const T> items);
        void dropFront(std::size_t count);
        void keepFront(std::size_t count);
        void clear() { *this = {}; }

    private:
        bool muchUnused(std::size_t held) const;
        void moveTo(std::size_t capacity);
        std::vector<T> items_;
        std::size_t head_ = 0;  // items before it are gone
    };

    Queue<BoxChange> changes_;    // every step's boxes, oldest first
    Queue<std::uint16_t> sizes_;  // each step's number of boxes; those before done_ can be undone
    std::size_t done_ = 0;        // steps that can be undone
    std::size_t doneBoxes_ = 0;   // the boxes of those steps
};

}  // namespace gridcraft
