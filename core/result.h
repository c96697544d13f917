#pragma once

#include "core/basicresult.h"

#include <QString>

namespace gridcraft {

// The program's results and failures carry their texts as QString; see core/basicresult.h.
using Failure = BasicFailure<QString>;
template <class T, class Kind = NoKind>
using Result = BasicResult<T, QString, Kind>;

}  // namespace gridcraft
