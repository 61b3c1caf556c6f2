#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// application/x-www-form-urlencoded form of one key or value: UTF-8 bytes, letters, digits and
// "*-._" kept, a space as "+", everything else as %XX.
std::string FormUrlEncode(std::string_view text);

// `url` followed by "?" (or "&" when it already has a query) and key=value pairs, each encoded
// with FormUrlEncode, joined by "&". No pairs: `url` unchanged.
std::string AppendQuery(std::string url,
                        const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace platform
