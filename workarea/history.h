#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace gridcraft {

// One box as a step left it: its number and its back and front layers before and after.
struct BoxChange {
    std::int16_t box = 0;
    std::array<std::int16_t, 2> before{};
    std::array<std::int16_t, 2> after{};
};

// The steps done in the work area, for undo and redo. A step keeps only the boxes it changed.
// The oldest steps go once there are more than StepLimit, so the history's memory stays bounded
// however long the work goes on; a new step forgets the steps that were undone.
class History {
public:
    using Step = std::vector<BoxChange>;
    static constexpr std::size_t StepLimit = 1000;

    // A step that changed the boxes; a step without boxes is not kept.
    void record(Step step);
    // The step to take back, or to do again, moving past it; null when there is none.
    const Step* undo();
    const Step* redo();
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }

    // The history's own accounting: the steps kept, the boxes they hold, and the memory both take.
    std::size_t stepCount() const { return steps_.size(); }
    std::size_t boxCount() const { return boxes_; }
    std::size_t bytes() const;

private:
    std::deque<Step> steps_;  // oldest first; those before done_ can be undone, the rest redone
    std::size_t done_ = 0;
    std::size_t boxes_ = 0;
    std::size_t capacity_ = 0;  // BoxChange entries reserved by the steps' vectors
};

}  // namespace gridcraft
