/*
 * Decides whether a URL may be the game server by cutting it into scheme, authority, host and
 * port, and returns the first reason to refuse it. The order of the checks therefore decides which
 * reason the caller sees. A separate step gives an accepted address its trailing slash.
 */
#include "foundation/net/server_address.h"

#include <array>
#include <cctype>
#include <charconv>

namespace brimble {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool IsIpv6Literal(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (char c : host.substr(1, host.size() - 2))
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
  return true;
}

// The whole text must be digits: "80x" stops early, an empty text or an overflow sets the error,
// and 0 and 70000 fall outside the range.
bool IsPort(std::string_view port) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

ServerAddressRefusal CheckServerAddress(std::string_view url) {
  const bool secure = StartsWithNoCase(url, "https://");
  if (!secure && !StartsWithNoCase(url, "http://")) return ServerAddressRefusal::NotHttp;
  for (char c : url)
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
      return ServerAddressRefusal::Whitespace;
  std::string_view rest = url.substr(secure ? 8 : 7);
  // The authority ends at the path, query or fragment, so an "@" further on is no user info.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return ServerAddressRefusal::UserInfo;

  std::string_view host = authority, port;
  // An IPv6 host has colons of its own, so it is cut at "]": "[::1]:5000" gives host "[::1]" and
  // port ":5000".
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return ServerAddressRefusal::BadHost;
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!IsIpv6Literal(host)) return ServerAddressRefusal::BadHost;
  } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon);
    host = host.substr(0, colon);
  }
  if (host.empty()) return ServerAddressRefusal::NoHost;
  if (host.front() != '[') {
    for (char c : host)
      if (!IsHostNameChar(c)) return ServerAddressRefusal::BadHost;
    if (host.front() == '.' || host.front() == '-') return ServerAddressRefusal::BadHost;
  }
  // `port` still holds its colon here. "host:" is refused for its empty number, and "[::1]80" for
  // the missing colon.
  if (!port.empty() && (port.front() != ':' || !IsPort(port.substr(1))))
    return ServerAddressRefusal::BadPort;
  if (secure) return ServerAddressRefusal::None;

  static constexpr std::array<std::string_view, 3> kLoopback{"127.0.0.1", "localhost", "[::1]"};
  // The whole host is compared, so "LOCALHOST" passes but "localhost.example.com" does not.
  const std::string lowered = Lower(host);
  for (std::string_view loopback : kLoopback)
    if (lowered == loopback) return ServerAddressRefusal::None;
  return ServerAddressRefusal::PlainHttp;
}

std::string AsServerBase(std::string_view url) {
  std::string base(url);
  // After a "?" or "#" a slash would join the query or fragment instead of the path, so such an
  // address is returned unchanged.
  if (base.find_first_of("?#") == std::string::npos && (base.empty() || base.back() != '/'))
    base += '/';
  return base;
}

}  // namespace brimble
