/*
 * Turns an errno value into text decoded from the locale's encoding.
 */
#include "core/systemerror.h"

#include <cstring>

namespace gridcraft {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace gridcraft
