// The hub's WebSocket frame reader on what a server sends, cut anywhere between receives: the
// events and the data it reads are the same however the bytes are cut.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "platform/hub/frame_reader.h"

namespace {

using fuzz::Require;
using platform::detail::FrameReader;

struct Sink {
  std::string text;
  void Append(std::string_view part) { text.append(part); }
};

struct Outcome {
  std::string events;
  std::string text;
};

// Reads `data` in pieces of the sizes `cut` gives (0: at once), up to the first failure.
template <class Cut>
Outcome ReadAll(const uint8_t* data, size_t size, size_t limit, Cut cut) {
  FrameReader reader(limit);
  Sink sink;
  Outcome out;
  for (size_t at = 0; at < size;) {
    const size_t piece = std::min(size - at, cut());
    for (size_t offset = 0; offset < piece;) {
      size_t used = 0;
      const FrameReader::Event e = reader.Read(data + at + offset, piece - offset, used, sink);
      Require(used <= piece - offset, "reads no further than it is given");
      offset += used;
      out.events += static_cast<char>('0' + static_cast<int>(e));
      if (e == FrameReader::Event::Ping || e == FrameReader::Event::Pong)
        out.events.append(reader.control());
      if (e == FrameReader::Event::Close) {
        out.events += std::to_string(reader.closeCode());
        out.events.append(reader.closeReason());
      }
      if (e == FrameReader::Event::Broken || e == FrameReader::Event::TooBig) {
        out.events += reader.broken();
        out.text = std::move(sink.text);
        return out;
      }
      if (e == FrameReader::Event::None) {
        Require(offset == piece, "None means every byte was read");
        out.events.pop_back();
      }
    }
    at += piece;
  }
  out.text = std::move(sink.text);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = size > 0 ? 16 + data[0] * 8 : 16;
  const Outcome whole = ReadAll(data, size, limit, [&] { return size; });
  uint32_t state = static_cast<uint32_t>(size) * 2654435761u + 1;
  const Outcome cut = ReadAll(data, size, limit, [&] {
    state = state * 1103515245u + 12345u;
    return size_t{1} + (state >> 16) % 23;
  });
  Require(whole.events == cut.events, "the same events however the bytes are cut");
  Require(whole.text == cut.text, "the same data however the bytes are cut");
  Require(whole.text.size() <= size, "no more data than bytes");
  return 0;
}
