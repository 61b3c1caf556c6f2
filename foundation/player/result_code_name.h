#pragma once
#include <string>

#include "foundation/net/result_codes.h"

namespace brimble {

// The enumerator's name of a result code, or its number when it has none.
std::string ResultCodeName(ResultCode code);

// What the player reads when a reply came without the payload it should carry: the server's
// message when it gave one, else the unknown-error text followed by the code's name.
std::string MissingModelText(ResultCode code, const std::string& message);

}  // namespace brimble
