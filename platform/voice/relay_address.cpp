/*
 * Checks the form of a relay address without resolving it. The host is walked label by label, and
 * one made only of numbers must also pass as IPv4.
 */
#include "platform/voice/relay_address.h"

#include <cctype>

namespace platform::voice {

namespace {

bool ValidLabel(std::string_view label) {
  // Empty labels are refused, which also rules out doubled, leading and trailing dots.
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
    return false;
  for (char c : label)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}

// Four numbers of 0 to 255; a name whose labels are all numbers must be one.
bool ValidIpv4(std::string_view host) {
  int parts = 0;
  while (true) {
    size_t dot = host.find('.');
    std::string_view part = host.substr(0, dot);
    // Three digits at most keep the value below 1000, so the sum cannot overflow.
    if (!AllDigits(part) || part.size() > 3) return false;
    int value = 0;
    for (char c : part) value = value * 10 + (c - '0');
    if (value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4;
}

}  // namespace

bool IsValidRelayAddress(std::string_view host, int64_t port) {
  if (port < 1 || port > 65535 || host.empty() || host.size() > 253) return false;
  bool numeric = true;
  std::string_view rest = host;
  while (true) {
    size_t dot = rest.find('.');
    std::string_view label = rest.substr(0, dot);
    if (!ValidLabel(label)) return false;
    numeric = numeric && AllDigits(label);
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  // 1.2.3 is all numbers but has three parts, so it fails; 1.2.3.com passes as a name.
  return !numeric || ValidIpv4(host);
}

}  // namespace platform::voice
