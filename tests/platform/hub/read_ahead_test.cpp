#include "platform/hub/read_ahead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::detail {
namespace {

constexpr uint8_t kText = 0x1, kContinuation = 0x0, kPing = 0x9, kFinal = 0x80;
const std::string kReply = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n\r\n";

// An unmasked frame as a server sends it.
std::string Frame(uint8_t opcode, bool final, size_t payload) {
  std::string f(1, static_cast<char>(opcode | (final ? kFinal : 0)));
  if (payload < 126) {
    f += static_cast<char>(payload);
  } else {
    f += static_cast<char>(126);
    f += static_cast<char>(payload >> 8);
    f += static_cast<char>(payload & 0xff);
  }
  return f + std::string(payload, 'x');
}

TEST(TextAsBinary, SaysWhereTheLastWholeMessageEndsWhateverTheCuts) {
  const std::string one = Frame(kText, true, 5), big = Frame(kText, true, 300);
  const std::string first = Frame(kText, false, 4), last = Frame(kContinuation, true, 3);
  const std::string ping = Frame(kPing, true, 2);
  struct Case {
    const char* name;
    std::vector<std::string> chunks;  // passed one after another
    std::vector<size_t> ends;         // what each pass returns
  };
  const Case cases[] = {
      {"a message after the reply", {kReply + one}, {kReply.size() + one.size()}},
      {"the reply alone", {kReply}, {0}},
      {"a header cut in two", {kReply + big.substr(0, 3), big.substr(3)}, {0, big.size() - 3}},
      {"a payload cut in two", {kReply + one.substr(0, 4), one.substr(4)}, {0, one.size() - 4}},
      {"the second of two cut", {kReply + one + one.substr(0, 3)}, {kReply.size() + one.size()}},
      {"fragments", {kReply + first, last}, {0, last.size()}},
      {"a ping between fragments", {kReply + first + ping, last}, {0, last.size()}},
      {"a ping alone ends nothing", {kReply + ping}, {0}},
      {"an empty final frame", {kReply + first, Frame(kContinuation, true, 0)}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextAsBinary frames;
    for (size_t k = 0; k < c.chunks.size(); ++k) {
      std::string chunk = c.chunks[k];
      EXPECT_EQ(frames.Pass(reinterpret_cast<uint8_t*>(chunk.data()), chunk.size()), c.ends[k])
          << "pass " << k;
    }
  }
}

TEST(TextAsBinary, MarksTextFramesAsBinaryAndLeavesTheRest) {
  std::string bytes = kReply + Frame(kText, false, 3) + Frame(kPing, true, 1) +
                      Frame(kContinuation, true, 2) + Frame(kText, true, 130);
  TextAsBinary frames;
  frames.Pass(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  size_t at = kReply.size();
  for (uint8_t expected : {0x02, 0x89, 0x80, 0x82}) {
    EXPECT_EQ(static_cast<uint8_t>(bytes[at]), expected) << "frame at " << at;
    const size_t length = static_cast<uint8_t>(bytes[at + 1]);
    at += length == 126 ? 4 + 130 : 2 + length;
  }
}

}  // namespace
}  // namespace platform::detail
