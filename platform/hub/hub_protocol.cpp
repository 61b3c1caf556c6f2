/*
 * Turns what a SignalR hub sends into messages, and builds the targets and records sent to it.
 * ParseHubUrl splits the address into a HubUrl, from which the Host header, the negotiate target
 * and the WebSocket target are built; the last also takes the token that ParseNegotiateReply
 * finds. Received bytes go through RecordReader, the one part that keeps state between calls, and
 * come out as records without their separator, ready for ParseHandshakeReply or ParseMessage.
 * Records built here already end in the separator. JSON is parsed with exceptions off, so
 * malformed text comes back as a returned error.
 */
#include "platform/hub/hub_protocol.h"

#include <algorithm>
#include <charconv>

#include "platform/http/form_url.h"

namespace platform::hubproto {
namespace {

using nlohmann::json;

// Deep nesting could exhaust the stack of code that walks the value later.
constexpr int kMaxNesting = 64;

// One pass without recursion or allocation, so it can run before the parser. Brackets inside
// strings do not count, which is why quotes and escapes are tracked. With a limit of 64, the 65th
// open bracket fails. It does not validate: mismatched brackets are left for json::parse to
// reject.
bool NestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string Dump(const json& value) {
  // The replace handler substitutes invalid UTF-8; the default one would throw from dump.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  text.push_back(kRecordSeparator);
  return text;
}

ParsedMessage Problem(std::string text) {
  return {std::nullopt, std::move(text)};
}

}  // namespace

// False means the unfinished record at the end has outgrown max_; the data is kept even then.
// Complete records waiting for Next do not count towards that size.
bool RecordReader::Append(std::string_view data) {
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = tail_ = 0;
  }
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != kRecordSeparator) continue;
    ++separators_;
    // Offset just past the latest separator, worked out before the data is appended while
    // buffer_.size() is still its base. With an empty buffer, "ab", a separator and "cd" give
    // tail_ 3 and an unfinished size of 5 - 3 = 2.
    tail_ = buffer_.size() + i + 1;
  }
  scanned_ += data.size();
  buffer_.append(data);
  return buffer_.size() - std::max(tail_, start_) <= max_;
}

std::optional<std::string> RecordReader::Next() {
  // The consumed prefix is erased only once no complete record is left, so a burst of small
  // records costs one move of the remaining bytes, not one per record.
  if (separators_ == 0) {
    buffer_.erase(0, start_);
    start_ = tail_ = 0;
    return std::nullopt;
  }
  // Cannot miss: separators_ counts exactly the separators at or after start_.
  const size_t end = buffer_.find(kRecordSeparator, start_);
  scanned_ += end - start_ + 1;
  std::string record = buffer_.substr(start_, end - start_);
  start_ = end + 1;
  --separators_;
  return record;
}

// Hands over everything not yet returned by Next, including complete records with their
// separators, and leaves the reader empty.
std::string RecordReader::TakeRest() {
  std::string rest = buffer_.substr(start_);
  buffer_.clear();
  start_ = tail_ = separators_ = 0;
  return rest;
}

// Yields either a message or a problem text. A null invocation id or error counts as absent; one
// of another type than string is a problem.
ParsedMessage ParseMessage(std::string_view record) {
  if (!NestingWithin(record, kMaxNesting)) return Problem("the message is nested too deeply");
  json value = json::parse(record, nullptr, false);
  if (value.is_discarded()) return Problem("the message is not valid JSON");
  if (!value.is_object()) return Problem("the message is not a JSON object");
  auto type = value.find("type");
  if (type == value.end() || !type->is_number_integer())
    return Problem("the message has no message type");
  Message m;
  m.type = type->get<int>();
  if (auto id = value.find("invocationId"); id != value.end() && !id->is_null()) {
    if (!id->is_string()) return Problem("the invocation id is not a string");
    m.invocationId = id->get<std::string>();
  }
  if (auto error = value.find("error"); error != value.end() && !error->is_null()) {
    if (!error->is_string()) return Problem("the error is not a string");
    m.error = error->get<std::string>();
  }
  switch (static_cast<MessageType>(m.type)) {
    case MessageType::Invocation: {
      auto target = value.find("target");
      if (target == value.end() || !target->is_string() || target->get<std::string>().empty())
        return Problem("the invocation has no target");
      m.target = target->get<std::string>();
      auto args = value.find("arguments");
      if (args == value.end() || !args->is_array())
        return Problem("the invocation has no argument list");
      m.arguments = std::move(*args);
      break;
    }
    case MessageType::Completion: {
      if (!m.invocationId) return Problem("the completion has no invocation id");
      if (auto result = value.find("result"); result != value.end()) {
        // Set even when the result is null, so that a null result differs from none.
        m.hasResult = true;
        m.result = std::move(*result);
      }
      break;
    }
    default:
      // Other types, unknown ones included, pass with the common fields only; the caller decides
      // by m.type.
      break;
  }
  return {std::move(m), {}};
}

// Nothing returned means the handshake succeeded, as for "{}". An "error" key of any type refuses
// it, even null.
std::optional<std::string> ParseHandshakeReply(std::string_view record) {
  const json value = json::parse(record, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return "the handshake reply could not be read";
  if (auto error = value.find("error"); error != value.end()) {
    return error->is_string() ? error->get<std::string>() : std::string("handshake refused");
  }
  return std::nullopt;
}

std::string HandshakeRecord() {
  return std::string(R"({"protocol":"json","version":1})") + kRecordSeparator;
}

std::string InvocationRecord(std::string_view target, const nlohmann::json& arguments,
                             const std::optional<std::string>& invocationId) {
  // The nested braces make an object, not an array, because the inner list is a pair that starts
  // with a string. Keys are written sorted, whatever the order of assignment here.
  json message = {{"type", 1}};
  if (invocationId) message["invocationId"] = *invocationId;
  message["target"] = target;
  message["arguments"] = arguments;
  return Dump(message);
}

std::string CompletionErrorRecord(std::string_view invocationId, std::string_view error) {
  return Dump({{"type", 3}, {"invocationId", invocationId}, {"error", error}});
}

std::string PingRecord() {
  return std::string(R"({"type":6})") + kRecordSeparator;
}

std::string CloseRecord() {
  return std::string(R"({"type":7})") + kRecordSeparator;
}

// ParseHubUrl strips the brackets of an IPv6 host, so they are put back here. "::1" with port 5000
// gives "[::1]:5000"; the scheme's default port is left out.
std::string HubUrl::HostHeader() const {
  std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  if (port != (tls ? 443 : 80)) h += ":" + std::to_string(port);
  return h;
}

std::optional<HubUrl> ParseHubUrl(std::string_view url, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<HubUrl> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  HubUrl out;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return fail("the hub address has no scheme");
  std::string scheme(url.substr(0, schemeEnd));
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme == "https" || scheme == "wss") {
    out.tls = true;
  } else if (scheme != "http" && scheme != "ws") {
    return fail("the hub address's scheme is not http, https, ws or wss");
  }
  std::string_view rest = url.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find('#'));
  const size_t pathStart = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, pathStart);
  std::string_view pathAndQuery =
      pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
  if (authority.find('@') != std::string_view::npos)
    return fail("the hub address must not carry credentials");
  std::string_view portText;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return fail("the hub address's host is malformed");
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return fail("the hub address's host is malformed");
      portText = after.substr(1);
    }
  } else {
    // An IPv6 address needs brackets: "fe80::1" without them splits into host "fe80" and port
    // ":1", which is refused below.
    const size_t colon = authority.find(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (out.host.empty()) return fail("the hub address has no host");
  out.port = out.tls ? 443 : 80;
  if (!portText.empty()) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The end check refuses trailing text such as "80x". An empty port, as in "host:", never gets
    // here and keeps the default.
    if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 ||
        value > 65535)
      return fail("the hub address's port is not a number from 1 to 65535");
    out.port = static_cast<uint16_t>(value);
  }
  const size_t q = pathAndQuery.find('?');
  out.path = std::string(pathAndQuery.substr(0, q));
  if (out.path.empty()) out.path = "/";
  if (q != std::string_view::npos) out.query = std::string(pathAndQuery.substr(q + 1));
  return out;
}

// The path must not be empty, which ParseHubUrl ensures. "/hub" with query "a=b" gives
// "/hub/negotiate?a=b&negotiateVersion=1".
std::string NegotiateTarget(const HubUrl& url) {
  std::string target = url.path;
  target += target.back() == '/' ? "negotiate" : "/negotiate";
  target += "?";
  if (!url.query.empty()) target += url.query + "&";
  return target + "negotiateVersion=1";
}

std::string WebSocketTarget(const HubUrl& url, std::string_view connectionToken) {
  std::string target = url.path + "?";
  if (!url.query.empty()) target += url.query + "&";
  // Encoded because a token may hold characters such as "+" or "&" that mean something else in a
  // query.
  return target + "id=" + FormUrlEncode(connectionToken);
}

NegotiateResult ParseNegotiateReply(int status, std::string_view body) {
  NegotiateResult out;
  if (status != 200) {
    out.error = "The hub's negotiate request failed with status " + std::to_string(status) + ".";
    return out;
  }
  const json value = json::parse(body, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    out.error = "The hub's negotiate reply could not be read.";
    return out;
  }
  if (auto error = value.find("error"); error != value.end() && error->is_string()) {
    out.error = "The hub refused the negotiation: " + error->get<std::string>();
    return out;
  }
  // The key alone is enough to refuse, whatever its value.
  if (value.contains("url")) {
    out.error = "The hub's negotiate reply redirects to another address, which is not followed.";
    return out;
  }
  int version = 0;
  if (auto v = value.find("negotiateVersion"); v != value.end() && v->is_number_integer())
    version = v->get<int>();
  // A reply without a version counts as version 0, where the connection id takes the token's
  // place.
  const char* idName = version >= 1 ? "connectionToken" : "connectionId";
  auto id = value.find(idName);
  if (id == value.end() || !id->is_string() || id->get<std::string>().empty()) {
    out.error = std::string("The hub's negotiate reply has no ") + idName + ".";
    return out;
  }
  bool webSockets = false;
  if (auto transports = value.find("availableTransports");
      transports != value.end() && transports->is_array()) {
    for (const json& t : *transports) {
      // The object test must come first: value() throws on anything else.
      if (!t.is_object() || t.value("transport", json()) != "WebSockets") continue;
      auto formats = t.find("transferFormats");
      if (formats == t.end() || !formats->is_array()) continue;
      // The transport counts only if it carries text, the form the JSON records are sent in.
      for (const json& f : *formats) webSockets = webSockets || f == "Text";
    }
  }
  if (!webSockets) {
    out.error = "The hub offers no WebSockets transport.";
    return out;
  }
  // Set last, so that a result with an error never carries a token from the reply.
  out.connectionToken = id->get<std::string>();
  return out;
}

}  // namespace platform::hubproto
