#pragma once
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::detail {

// Reads the WebSocket frames a server sends from the bytes as they come, however they are cut:
// the payloads of data frames go straight to a sink, control frames are gathered and reported.
// It holds the server to the protocol's rules: no masked frames, no reserved bits or opcodes,
// shortest lengths, unfragmented control frames of at most 125 bytes, continuations only inside
// a message, valid close codes and reasons, and messages no larger than the limit. Text frames
// are not checked for UTF-8: the JSON readers check what they read.
class FrameReader {
 public:
  enum class Event { None, MessageEnd, Ping, Pong, Close, Broken, TooBig };

  explicit FrameReader(size_t maxMessageBytes) : max_(maxMessageBytes) {}

  // Reads frames from `data` until an event; `used` gets the bytes read. None: every byte was
  // read and a frame is unfinished. After Broken or TooBig nothing more may be read.
  template <class Sink>
  Event Read(const uint8_t* data, size_t size, size_t& used, Sink& sink);

  // The last ping's or pong's payload.
  std::string_view control() const { return control_; }
  // The last close frame's code (0 when it had none) and reason.
  uint16_t closeCode() const { return closeCode_; }
  std::string_view closeReason() const {
    return std::string_view(control_).substr(control_.size() >= 2 ? 2 : 0);
  }
  // What broke the protocol.
  const char* broken() const { return broken_; }

 private:
  Event Header();
  Event ControlDone();
  Event Break(const char* what) {
    broken_ = what;
    return Event::Broken;
  }

  const size_t max_;
  uint8_t header_[14] = {};
  size_t headerSize_ = 0, headerNeeded_ = 2;
  uint64_t payload_ = 0;  // bytes left of the frame being read
  bool inPayload_ = false;
  bool controlFrame_ = false;
  bool endsMessage_ = false;
  bool inMessage_ = false;  // a fragmented message has begun and not ended
  uint64_t messageBytes_ = 0;
  uint8_t opcode_ = 0;
  std::string control_;
  uint16_t closeCode_ = 0;
  const char* broken_ = "";
};

namespace frame {
constexpr uint8_t kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9,
                  kPong = 0xa;
}  // namespace frame

// The close codes an endpoint may send.
constexpr bool IsValidCloseCode(uint16_t code) {
  if (code < 1000 || (code >= 1016 && code <= 2999)) return false;
  return code != 1004 && code != 1005 && code != 1006 && code != 1014 && code != 1015;
}

inline FrameReader::Event FrameReader::Header() {
  const uint8_t b0 = header_[0], b1 = header_[1];
  if (b0 & 0x70) return Break("a reserved bit is set");
  if (b1 & 0x80) return Break("the server masked a frame");
  uint64_t length = b1 & 0x7f;
  if (length == 126) {
    length = (uint64_t{header_[2]} << 8) | header_[3];
    if (length < 126) return Break("a length not in its shortest form");
  } else if (length == 127) {
    length = 0;
    for (size_t k = 0; k < 8; ++k) length = (length << 8) | header_[2 + k];
    if (length >> 63) return Break("a length over 63 bits");
    if (length <= 0xffff) return Break("a length not in its shortest form");
  }
  const bool fin = b0 & 0x80;
  opcode_ = b0 & 0x0f;
  headerSize_ = 0;
  headerNeeded_ = 2;
  payload_ = length;
  inPayload_ = true;
  switch (opcode_) {
    case frame::kContinuation:
    case frame::kText:
    case frame::kBinary:
      if (opcode_ == frame::kContinuation && !inMessage_)
        return Break("a continuation outside a message");
      if (opcode_ != frame::kContinuation && inMessage_)
        return Break("a new message inside an unfinished one");
      if (opcode_ != frame::kContinuation) messageBytes_ = 0;
      messageBytes_ += length;
      if (messageBytes_ > max_) return Event::TooBig;
      controlFrame_ = false;
      endsMessage_ = fin;
      inMessage_ = !fin;
      break;
    case frame::kClose:
    case frame::kPing:
    case frame::kPong:
      if (!fin) return Break("a fragmented control frame");
      if (length > 125) return Break("a control frame over 125 bytes");
      controlFrame_ = true;
      control_.clear();
      break;
    default:
      return Break("an unknown opcode");
  }
  return Event::None;
}

inline FrameReader::Event FrameReader::ControlDone() {
  switch (opcode_) {
    case frame::kPing:
      return Event::Ping;
    case frame::kPong:
      return Event::Pong;
    default:
      break;
  }
  closeCode_ = 0;
  if (control_.size() == 1) return Break("a close frame of one byte");
  if (control_.size() >= 2) {
    closeCode_ = static_cast<uint16_t>((uint8_t(control_[0]) << 8) | uint8_t(control_[1]));
    if (!IsValidCloseCode(closeCode_)) return Break("a close code no endpoint may send");
    const std::string_view reason = closeReason();
    if (!simdjson::validate_utf8(reason.data(), reason.size()))
      return Break("a close reason that is not UTF-8");
  }
  return Event::Close;
}

template <class Sink>
FrameReader::Event FrameReader::Read(const uint8_t* data, size_t size, size_t& used, Sink& sink) {
  size_t i = 0;
  Event event = Event::None;
  while (i < size && event == Event::None) {
    if (!inPayload_) {
      header_[headerSize_++] = data[i++];
      if (headerSize_ == 2) {
        const uint8_t length = header_[1] & 0x7f;
        headerNeeded_ = 2 +
                        (length == 126   ? 2
                         : length == 127 ? 8
                                         : 0) +
                        (header_[1] & 0x80 ? 4 : 0);
      }
      if (headerSize_ < headerNeeded_) continue;
      event = Header();
      if (event != Event::None) break;
    } else {
      const size_t n = payload_ < size - i ? static_cast<size_t>(payload_) : size - i;
      const std::string_view part(reinterpret_cast<const char*>(data + i), n);
      if (controlFrame_) {
        control_.append(part);
      } else {
        sink.Append(part);
      }
      i += n;
      payload_ -= n;
    }
    if (inPayload_ && payload_ == 0) {
      inPayload_ = false;
      if (controlFrame_) {
        event = ControlDone();
      } else if (endsMessage_) {
        event = Event::MessageEnd;
      }
    }
  }
  used = i;
  return event;
}

}  // namespace platform::detail
