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

// The authority of a loopback link: one of the loopback hosts alone or with a port, and
// nothing else (no user part, which would put the real host after an "@").
bool IsLoopbackAuthority(std::string_view authority) {
  static constexpr std::array<std::string_view, 3> kHosts{"127.0.0.1", "localhost", "[::1]"};
  for (std::string_view host : kHosts) {
    if (!StartsWithIgnoreCase(authority, host)) continue;
    std::string_view rest = authority.substr(host.size());
    if (rest.empty()) return true;
    if (rest.front() != ':' || rest.size() == 1 || rest.size() > 6) return false;
    for (char c : rest.substr(1))
      if (c < '0' || c > '9') return false;
    return true;
  }
  return false;
}

bool IsLoopbackHttp(std::string_view url) {
  static constexpr std::string_view kScheme = "http://";
  if (!StartsWithIgnoreCase(url, kScheme)) return false;
  std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  return IsLoopbackAuthority(authority);
}

}  // namespace

bool IsOpenableUrl(std::string_view url, LinkRule rule) {
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  if (rule == LinkRule::Development && IsLoopbackHttp(url)) return true;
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
