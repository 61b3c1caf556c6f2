// The hub's record reader and message parser on what a server sends: records split into frames
// anywhere and packed several to a frame, the handshake reply, the negotiate reply and every
// message type.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "platform/hub/fast_record.h"
#include "platform/hub/hub_protocol.h"

namespace {

namespace hub = platform::hubproto;
using fuzz::Require;

// Frame sizes from the text itself, so that the seeds stay plain records.
std::vector<std::string_view> Frames(std::string_view text) {
  std::vector<std::string_view> frames;
  // The seed depends on the length alone, so an input is cut the same way on every run and a
  // failure can be repeated.
  uint32_t state = static_cast<uint32_t>(text.size()) * 2654435761u + 1;
  while (!text.empty()) {
    state = state * 1103515245u + 12345u;
    // Takes the upper bits, as the low bits of such a generator repeat quickly. A piece is 1 to 97
    // bytes, cut down to what is left; it is never empty, so the loop ends.
    const size_t n = std::min<size_t>(text.size(), 1 + (state >> 16) % 97);
    frames.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return frames;
}

// Feeds the text to the reader frame by frame and compares the outcome with a plain search for
// separators over the same text.
void CheckReader(std::string_view text, size_t limit) {
  hub::RecordReader reader(limit);
  std::vector<std::string> records;
  size_t received = 0, lastEnd = 0;
  for (std::string_view frame : Frames(text)) {
    const bool fits = reader.Append(frame);
    received += frame.size();
    // Tracks what the reader should count as unfinished: the bytes after the last separator
    // received. With 6 bytes received and a separator at index 2, lastEnd is 3 and 3 bytes are
    // unfinished, so a limit of 3 accepts the frame and a limit of 2 refuses it.
    const size_t separator = text.substr(0, received).rfind(hub::kRecordSeparator);
    if (separator != std::string_view::npos) lastEnd = separator + 1;
    // A long record whose separator has already come does not count against the limit. The loop
    // goes on after a refusal, so the checks below also require that the refused bytes were kept.
    Require(fits == (received - lastEnd <= limit),
            "the reader refuses exactly an unfinished record over the limit");
    while (auto record = reader.Next()) records.push_back(std::move(*record));
  }
  // Splits the whole text again without frames. Afterwards `at` is the start of the unfinished
  // rest, or 0 when no separator was found, and `index` is the number of records expected.
  size_t at = 0, index = 0;
  for (size_t end; (end = text.find(hub::kRecordSeparator, at)) != std::string_view::npos;
       at = end + 1, ++index) {
    Require(index < records.size() && records[index] == text.substr(at, end - at),
            "records come out whole and in order whatever the frames");
  }
  Require(index == records.size(), "no record comes out that was not sent");
  Require(reader.TakeRest() == text.substr(at), "the unfinished rest is kept as sent");
  // Fails a reader that searches its whole buffer again on each frame, whose work would grow with
  // the square of an unfinished record's length.
  Require(reader.scanned() <= 2 * text.size() + 1, "each byte is looked at about once");
}

// A message read, written as the client writes it and read again, is the same message.
void CheckMessage(std::string_view record) {
  hub::ParsedMessage parsed = hub::ParseMessage(record);
  if (!parsed.message) {
    Require(!parsed.problem.empty(), "a refused record says why");
    return;
  }
  const hub::Message& m = *parsed.message;
  // Other message types are only parsed; the round trip below covers invocations.
  if (m.type != static_cast<int>(hub::MessageType::Invocation)) return;
  std::string written = hub::InvocationRecord(m.target, m.arguments, m.invocationId);
  // ParseMessage takes a record without its separator, as the splitting loop in the entry point
  // passes it.
  written.pop_back();  // the separator
  hub::ParsedMessage again = hub::ParseMessage(written);
  Require(again.message.has_value(), "an invocation written is read again", written);
  Require(again.message->target == m.target && again.message->invocationId == m.invocationId,
          "an invocation written and read again has its target and id", written);
  // Dumping with `replace` keeps invalid UTF-8 in a string from throwing, which the default
  // handler would do.
  Require(again.message->arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) ==
              m.arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
          "an invocation written and read again has its arguments", written);
}

// What the worker's simdjson reader takes, the message parser reads alike: the kind, the target,
// the invocation id and the arguments' count (each argument read again by the wire models'
// harness).
void CheckFast(std::string_view record) {
  static simdjson::ondemand::parser parser;
  // simdjson reads past the end of its input, so the record is copied into a buffer with padding,
  // and the capacity passed below counts that padding.
  const simdjson::padded_string padded(record);
  std::string invocationId, target;
  bool hasInvocationId = false;
  size_t count = 0;
  const hub::FastKind kind =
      hub::ReadFastRecord(parser, padded.data(), padded.size(),
                          padded.size() + simdjson::SIMDJSON_PADDING, invocationId, hasInvocationId,
                          [&](std::string_view name, simdjson::ondemand::array& arguments) {
                            target.assign(name);
                            count = 0;
                            for (auto item : arguments) {
                              simdjson::ondemand::value v;
                              // On-Demand parses lazily, so each argument is walked to its end
                              // here; otherwise a malformed one could go unnoticed.
                              if (item.get(v) || !platform::json::fast::Skip(v, 1)) return false;
                              ++count;
                            }
                            return true;
                          });
  // The comparison goes one way: the fast reader may give up on a record that the parser accepts.
  if (kind == hub::FastKind::GiveUp) return;
  const std::string text(record);
  hub::ParsedMessage parsed = hub::ParseMessage(record);
  Require(parsed.message.has_value(), "the parser reads what the fast reader took", text);
  const hub::Message& m = *parsed.message;
  if (kind == hub::FastKind::Ping) {
    Require(m.type == static_cast<int>(hub::MessageType::Ping), "both read a ping", text);
    return;
  }
  Require(m.type == static_cast<int>(hub::MessageType::Invocation), "both read an invocation",
          text);
  Require(m.target == target, "both read the target", text);
  // The flag tells a missing id from an empty one: without it the expected value is nullopt, with
  // it an optional that may hold an empty string.
  Require(m.invocationId == (hasInvocationId ? std::optional(invocationId) : std::nullopt),
          "both read the invocation id", text);
  Require(m.arguments.is_array() && m.arguments.size() == count, "both read the arguments", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Gives limits from 1 to 512, never 0; an input of 600 bytes gets 1 + 88 = 89.
  CheckReader(text, 1 + size % 512);
  size_t at = 0;
  for (size_t end; (end = text.find(hub::kRecordSeparator, at)) != std::string_view::npos;
       at = end + 1) {
    const std::string_view record = text.substr(at, end - at);
    CheckMessage(record);
    CheckFast(record);
    (void)hub::ParseHandshakeReply(record);
  }
  (void)hub::ParseNegotiateReply(200, text);
  std::string error;
  // The target builders run only on a URL that parsed. Their results are dropped, as a crash is
  // what this part looks for.
  if (auto url = hub::ParseHubUrl(text, &error)) {
    (void)hub::NegotiateTarget(*url);
    (void)hub::WebSocketTarget(*url, text);
    (void)url->HostHeader();
  }
  return 0;
}
