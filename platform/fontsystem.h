#pragma once

#include <thread>

namespace gridcraft {

// The desktop's font system (fontconfig) reads its configuration, a few dozen files, and the
// lists of the installed fonts the first time the program draws a text: some milliseconds
// inside the first paint of every start. A FontSystemStart has that done on a thread of its own
// while the program builds its windows. Nothing of Qt's font database is touched on that
// thread, and it is over before the program's own thread draws or measures a text: wait() (or
// the end of the object) comes first. Where the font system is not there, it does nothing.
class FontSystemStart {
public:
    FontSystemStart();
    ~FontSystemStart() { wait(); }
    FontSystemStart(const FontSystemStart&) = delete;
    FontSystemStart& operator=(const FontSystemStart&) = delete;

    void wait();
    // Whether the thread ran and the font system started on it (once wait() is over).
    bool started() const { return started_; }

private:
    std::thread thread_;
    bool started_ = false;
};

}  // namespace gridcraft
