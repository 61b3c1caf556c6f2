/*
 * Copies a URL up to its "?" and then walks the query pair by pair, masking the values.
 */
#include "foundation/net/loggable_url.h"

namespace brimble {

// For example, "/a?id=7&k#x" becomes "/a?id=*&*": the key id stays, the bare k is masked whole.
std::string LoggableUrl(std::string_view url) {
  size_t question = url.find('?');
  if (question == std::string_view::npos) return std::string(url);
  size_t fragment = url.find('#', question);
  std::string_view query =
      url.substr(question + 1, fragment == std::string_view::npos ? std::string_view::npos
                                                                  : fragment - question - 1);
  std::string out(url.substr(0, question + 1));
  size_t start = 0;
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string_view pair =
        query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    // The first "=" ends the key, so "t=a=b" gives "t=*" and no part of the value slips into the
    // key.
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) {
      if (!pair.empty()) out += '*';  // a bare value, such as an id appended to the route
    } else {
      out += pair.substr(0, eq);
      out += "=*";
    }
    if (amp == std::string_view::npos) break;
    out += '&';
    start = amp + 1;
  }
  return out;
}

}  // namespace brimble
