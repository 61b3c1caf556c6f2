/*
 * Finds a key by scanning a JSON object and comparing lowercased bytes; the first match in
 * iteration order wins.
 */
#include "standin/world/wire_members.h"

#include <algorithm>
#include <cctype>

namespace standin {

// The result points into `body`, so it must not be used after `body` is gone.
const nlohmann::json* MemberIgnoringCase(const nlohmann::json& body, std::string_view name) {
  if (!body.is_object()) return nullptr;
  for (auto it = body.begin(); it != body.end(); ++it) {
    const std::string& key = it.key();
    if (key.size() == name.size() &&
        std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return &it.value();
  }
  return nullptr;
}

}  // namespace standin
