#include "platform/device/url_policy.h"

#include <array>

namespace platform::device {
namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  static constexpr std::array<std::string_view, 2> kSchemes{"https://", "bazaar://"};
  for (std::string_view scheme : kSchemes) {
    if (!StartsWithIgnoreCase(url, scheme)) continue;
    std::string_view rest = url.substr(scheme.size());
    // A host (or the store's page name) must follow the scheme.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
  }
  return false;
}

}  // namespace platform::device
