/*
 * Checks FrameReader by building WebSocket frames byte by byte, feeding them through it and
 * comparing the outcome with expected strings. The builders make both good and forbidden input;
 * one driver loop turns the reader's events into lines of text while message data gathers in a
 * sink. The first test varies where the input is cut, which must not change the result. The second
 * gives each broken rule a case of its own and then tries the size limit exactly.
 */
#include "platform/hub/frame_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::detail {
namespace {

using E = FrameReader::Event;

// A frame as a server sends it (unmasked unless asked), its length in the shortest form unless
// `wide`.
std::string Frame(uint8_t first, const std::string& payload, bool wide = false,
                  bool masked = false) {
  std::string f(1, static_cast<char>(first));
  const char mask = masked ? '\x80' : 0;
  const size_t n = payload.size();
  // The length takes one byte up to 125, then 126 and two bytes up to 65535, else 127 and eight
  // bytes, high byte first. So 70000 becomes 127, 0, 0, 0, 0, 0, 1, 0x11, 0x70, while `wide`
  // writes a length of 1 as 126, 0, 1.
  if (n < 126 && !wide) {
    f += static_cast<char>(n | mask);
  } else if (n <= 0xffff) {
    f += static_cast<char>(126 | mask);
    f += static_cast<char>(n >> 8);
    f += static_cast<char>(n & 0xff);
  } else {
    f += static_cast<char>(127 | mask);
    for (int k = 7; k >= 0; --k) f += static_cast<char>((n >> (8 * k)) & 0xff);
  }
  if (masked) f += std::string(4, '\0');
  return f + payload;
}
constexpr uint8_t kFin = 0x80;
// FIN joined to the opcode. Without kFin a data frame leaves its message open, and kFin alone is
// the last continuation, opcode 0.
const uint8_t kText = kFin | 0x1, kBinary = kFin | 0x2, kPing = kFin | 0x9, kPong = kFin | 0xa,
              kClose = kFin | 0x8;

// The status opens the payload, high byte first: 4001 is 0x0fa1, so the bytes are 0x0f, 0xa1.
std::string Close(uint16_t code, const std::string& reason) {
  return Frame(kClose, std::string{static_cast<char>(code >> 8), static_cast<char>(code)} + reason);
}

// Message data is joined here with no mark between messages; only the "end" events tell how many
// there were.
struct Sink {
  std::string text;
  void Append(std::string_view part) { text.append(part); }
};

// The events of `bytes` fed in pieces of `cut` bytes (0: at once), the data in `sink`; stops at
// the first failure.
std::vector<std::string> Events(const std::string& bytes, size_t cut, Sink& sink,
                                size_t limit = 1000) {
  FrameReader reader(limit);
  std::vector<std::string> out;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  for (size_t at = 0; at < bytes.size();) {
    const size_t piece = cut == 0 ? bytes.size() - at : std::min(cut, bytes.size() - at);
    size_t offset = 0;
    // One call may use just part of the piece and reports one event at most, so what is left is
    // offered again until the piece is spent.
    while (offset < piece) {
      size_t used = 0;
      const E e = reader.Read(data + at + offset, piece - offset, used, sink);
      offset += used;
      switch (e) {
        case E::None:
          break;
        case E::MessageEnd:
          out.push_back("end");
          break;
        case E::Ping:
          out.push_back("ping " + std::string(reader.control()));
          break;
        case E::Pong:
          out.push_back("pong");
          break;
        case E::Close:
          out.push_back("close " + std::to_string(reader.closeCode()) + " " +
                        std::string(reader.closeReason()));
          break;
        case E::Broken:
          out.push_back(std::string("broken: ") + reader.broken());
          return out;
        case E::TooBig:
          out.push_back("too big");
          return out;
      }
    }
    at += piece;
  }
  return out;
}

// Whatever the cuts between reads: fragments, control frames between them, empty frames, both
// data kinds, and the close frame's code and reason.
TEST(FrameReader, ReadsMessagesAndControlFramesWhateverTheCuts) {
  const std::string big(70000, 'b');
  const std::string bytes = Frame(kText, "one") + Frame(0x1, "tw") + Frame(kPing, "p!") +
                            Frame(0x0, "o") + Frame(kPong, "") + Frame(kFin, "!") +
                            Frame(kBinary, "") + Frame(kBinary, big) + Close(4001, "بسته شد");
  // The ping comes out before the message it interrupts has ended, and the empty binary message
  // gives an "end" without data.
  const std::vector<std::string> expected = {"end", "ping p!",           "pong", "end", "end",
                                             "end", "close 4001 بسته شد"};
  // A cut of 1 splits every header, length and multi-byte character of the close reason.
  for (size_t cut : {0, 1, 2, 3, 7, 1000}) {
    SCOPED_TRACE(cut);
    Sink sink;
    EXPECT_EQ(Events(bytes, cut, sink, 100000), expected);
    EXPECT_EQ(sink.text, "onetwo!" + big);
  }
}

// What a server may not send ends the reading, as the WebSocket did before the reader took over.
TEST(FrameReader, HoldsTheServerToTheProtocol) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"masked", Frame(kText, "x", false, true), "broken: the server masked a frame"},
      {"reserved bit", Frame(kText | 0x40, "x"), "broken: a reserved bit is set"},
      {"unknown opcode", Frame(kFin | 0x3, "x"), "broken: an unknown opcode"},
      {"fragmented control", Frame(0x9, "x"), "broken: a fragmented control frame"},
      {"long control", Frame(kPing, std::string(126, 'x')), "broken: a control frame over 125"},
      {"continuation alone", Frame(kFin, "x"), "broken: a continuation outside a message"},
      {"message inside a message", Frame(0x1, "x") + Frame(kText, "y"),
       "broken: a new message inside an unfinished one"},
      {"16-bit length not shortest", Frame(kText, "x", true), "broken: a length not in its"},
      {"close of one byte", Frame(kClose, "x"), "broken: a close frame of one byte"},
      {"close code reserved", Close(1005, ""), "broken: a close code no endpoint may send"},
      {"close code unassigned", Close(2000, ""), "broken: a close code no endpoint may send"},
      {"close reason not UTF-8", Close(1000, "\xff"), "broken: a close reason that is not UTF-8"},
      {"message over the limit in fragments",
       Frame(0x2, std::string(600, 'x')) + Frame(kFin, std::string(600, 'x')), "too big"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sink sink;
    const std::vector<std::string> events = Events(k.bytes, 0, sink);
    ASSERT_FALSE(events.empty());
    // Only the start of the last event is compared: earlier frames may be valid, and the reader's
    // wording may run on.
    EXPECT_EQ(events.back().rfind(k.says, 0), 0u) << events.back();
  }
  // At the limit exactly, and a close without a code.
  Sink sink;
  // 600 + 400 bytes is just the limit of 1000 and passes, where 600 + 600 above does not. An empty
  // close payload reads as code 0 with no reason.
  EXPECT_EQ(Events(Frame(0x2, std::string(600, 'x')) + Frame(kFin, std::string(400, 'x')) +
                       Frame(kClose, ""),
                   0, sink),
            (std::vector<std::string>{"end", "close 0 "}));
}

}  // namespace
}  // namespace platform::detail
