#pragma once
#include <string>
#include <string_view>

namespace brimble {

// The URL as it may be written to a log: query values often carry identifiers (a device id, a
// player id), so each one is replaced by "*"; the keys stay for the reader. The fragment is
// dropped.
std::string LoggableUrl(std::string_view url);

}  // namespace brimble
