#pragma once

#include <QString>

namespace gridcraft {

// The system's words for an error number (errno), in the user's language as the system has them.
QString systemError(int error);

}  // namespace gridcraft
