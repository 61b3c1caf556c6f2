#pragma once
#include <string>
#include <utility>
#include <vector>

namespace brimble {

// Query values of a GET, in the order they are sent.
using QueryValues = std::vector<std::pair<std::string, std::string>>;

}  // namespace brimble
