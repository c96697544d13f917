#pragma once

#include <QString>

namespace gridcraft {

// What the message box offers the commands that open it besides MessageNumber: the reason,
// shown on a line of its own below the message, for a caller that knows why (what the system
// said about a file). The commands reach it through this, never through the box's controls.
class MessageReason {
public:
    virtual void setReason(const QString& reason) = 0;

protected:
    ~MessageReason() = default;
};

}  // namespace gridcraft
