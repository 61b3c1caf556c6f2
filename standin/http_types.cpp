/*
 * Decodes form-encoded text, looks up headers and query values in a received request, and builds
 * the common replies. Request::queryValue splits the raw query before it runs FormDecode on the
 * pieces, so an encoded "&" or "=" stays inside its name or value. Reply::Envelope passes its
 * object through Reply::Json, so both serialise the same way.
 */
#include "standin/http_types.h"

#include <strings.h>

namespace standin {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The sizes must match first: a view has no terminator, and comparing a.size() characters alone
// would let "Host" match "Hostname".
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string FormDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, which is "/". The loop's own step then passes the second
      // digit.
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The first matching header wins. An empty result may also be a header sent with no value;
// hasHeader tells the two apart.
std::string Request::header(std::string_view name) const {
  for (const Header& h : headers)
    if (SameName(h.name, name)) return h.value;
  return {};
}

bool Request::hasHeader(std::string_view name) const {
  for (const Header& h : headers)
    if (SameName(h.name, name)) return true;
  return false;
}

// The first match wins: in "a=1&b&a=2", "a" gives "1", "b" gives an empty string and "c" gives
// nullopt.
std::optional<std::string> Request::queryValue(std::string_view name) const {
  std::string_view rest = query;
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    const size_t eq = pair.find('=');
    if (FormDecode(pair.substr(0, eq)) != name) continue;
    return eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
  }
  return std::nullopt;
}

Reply Reply::Json(const nlohmann::ordered_json& value, int status) {
  Reply r;
  r.status = status;
  // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler would
  // throw.
  r.body = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return r;
}

Reply Reply::Envelope(int code, std::string message, nlohmann::ordered_json model) {
  nlohmann::ordered_json envelope;
  envelope["Code"] = code;
  envelope["Message"] = std::move(message);
  envelope["Model"] = std::move(model);
  return Json(envelope);
}

Reply Reply::Status(int status, std::string body) {
  Reply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

Reply Reply::Text(std::string body, std::string contentType) {
  Reply r;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  return r;
}

Reply Reply::Malformed() {
  return Status(200, "{\"Code\":0,\"Message\":");
}

Reply Reply::CutShort(std::string body) {
  Reply r = Status(200, std::move(body));
  r.fault = Fault::Cut;
  return r;
}

Reply Reply::Dropped() {
  Reply r;
  r.fault = Fault::Drop;
  return r;
}

Reply Reply::Closed() {
  Reply r;
  r.fault = Fault::Close;
  return r;
}

}  // namespace standin
