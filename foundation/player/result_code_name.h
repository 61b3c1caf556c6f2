#pragma once
#include <string>

#include "foundation/net/result_codes.h"

namespace brimble {

// The enumerator's name of a result code, or its number when it has none.
std::string ResultCodeName(ResultCode code);

}  // namespace brimble
