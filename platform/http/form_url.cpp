/*
 * Builds form-encoded query strings. AppendQuery passes every key and value through FormUrlEncode,
 * so a "&" or "=" inside one cannot be taken for a separator.
 */
#include "platform/http/form_url.h"

namespace platform {

std::string FormUrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '*' || c == '-' || c == '.' || c == '_';
    if (keep) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // High four bits first: "/" is 0x2F and becomes "%2F".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string AppendQuery(std::string url,
                        const std::vector<std::pair<std::string, std::string>>& values) {
  if (values.empty()) return url;
  // Only the first separator depends on `url`: "a?x=1" with y=2 gives "a?x=1&y=2", while "a" gives
  // "a?y=2".
  url.push_back(url.find('?') == std::string::npos ? '?' : '&');
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) url.push_back('&');
    first = false;
    url += FormUrlEncode(key);
    url.push_back('=');
    url += FormUrlEncode(value);
  }
  return url;
}

}  // namespace platform
