#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/hub/asio.h"

namespace platform::detail {

// Follows the bytes a server sends on a WebSocket connection (the HTTP reply, then frames) and
// marks every text frame as binary. The hub's records are all read by JSON readers, which check
// their UTF-8 themselves; the WebSocket's own check of every text frame, a byte at a time, cost
// a fifth of the hub worker's time.
class TextAsBinary {
 public:
  // Returns how far into `data` the last whole message that ends there reaches (0: none ends).
  size_t Pass(uint8_t* data, size_t size);

 private:
  bool inReply_ = true;  // before the end of the HTTP reply
  uint32_t lastFour_ = 0;
  uint64_t payload_ = 0;      // bytes left of the frame being passed
  bool endsMessage_ = false;  // the frame being passed is a data message's final one
  uint8_t header_[14] = {};
  size_t headerSize_ = 0, headerNeeded_ = 2;
};

inline size_t TextAsBinary::Pass(uint8_t* data, size_t size) {
  size_t i = 0, messageEnd = 0;
  while (inReply_ && i < size) {
    lastFour_ = (lastFour_ << 8) | data[i++];
    if (lastFour_ == 0x0d0a0d0a) inReply_ = false;  // the blank line that ends the reply
  }
  while (i < size) {
    if (payload_ > 0) {
      const size_t n = payload_ < size - i ? static_cast<size_t>(payload_) : size - i;
      i += n;
      payload_ -= n;
      if (payload_ == 0 && endsMessage_) messageEnd = i;
      continue;
    }
    constexpr uint8_t kText = 0x1, kBinary = 0x2;
    if (headerSize_ == 0 && (data[i] & 0x0f) == kText)
      data[i] = static_cast<uint8_t>((data[i] & 0xf0) | kBinary);
    header_[headerSize_++] = data[i++];
    if (headerSize_ == 2) {
      const uint8_t length = header_[1] & 0x7f;
      headerNeeded_ = 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + (header_[1] & 0x80 ? 4 : 0);
    }
    if (headerSize_ < headerNeeded_) continue;
    // Control frames come between a message's frames and end none.
    constexpr uint8_t kFinal = 0x80, kControl = 0x8;
    endsMessage_ = (header_[0] & kControl) == 0 && (header_[0] & kFinal) != 0;
    uint64_t length = header_[1] & 0x7f;
    if (length >= 126) {
      const size_t bytes = length == 126 ? 2 : 8;
      length = 0;
      for (size_t k = 0; k < bytes; ++k) length = (length << 8) | header_[2 + k];
    }
    payload_ = length;
    headerSize_ = 0;
    headerNeeded_ = 2;
    if (length == 0 && endsMessage_) messageEnd = i;
  }
  return messageEnd;
}

// A stream layer that reads from the layer below in large pieces and serves smaller reads from
// what it holds. The WebSocket reads at most 1,536 bytes at a time, so without it a burst of
// messages costs a system call or two for every one of them. It passes text frames up as binary
// ones (see TextAsBinary).
template <class Next>
class ReadAhead {
 public:
  using next_layer_type = Next;
  using executor_type = typename Next::executor_type;

  template <class... A>
  explicit ReadAhead(A&&... args) : next_(std::forward<A>(args)...) {}

  // Whether a read would be served from what is held and end at a message's end, without
  // waiting on the socket.
  bool HoldsWholeMessages() const { return toMessageEnd_ > 0; }

  // Runs when the WebSocket begins its closing teardown, whoever started the close.
  std::function<void()> onTeardown;

  // Reads are served no further than the end of the HTTP reply, so that the WebSocket takes
  // nothing of the frames after it; this hands over what is held past it, for whoever reads the
  // frames from here on.
  void MoveHeldTo(boost::beast::flat_buffer& into) {
    const size_t n = held_.size();
    into.commit(boost::asio::buffer_copy(into.prepare(n), held_.data()));
    held_.consume(n);
    toMessageEnd_ = 0;
  }

  executor_type get_executor() noexcept { return next_.get_executor(); }
  Next& next_layer() noexcept { return next_; }
  const Next& next_layer() const noexcept { return next_; }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, size_t)>(
        [this](auto handler, const Buffers& into) {
          if (held_.size() > 0 || boost::asio::buffer_size(into) == 0) {
            const size_t n = Serve(into);
            auto ex = boost::asio::get_associated_executor(handler, get_executor());
            boost::asio::post(ex, [handler = std::move(handler), n]() mutable {
              std::move(handler)(boost::system::error_code(), n);
            });
            return;
          }
          next_.async_read_some(
              held_.prepare(kReadBytes), [this, handler = std::move(handler), into](
                                             boost::system::error_code ec, size_t n) mutable {
                held_.commit(n);
                const size_t from = held_.size() - n;
                FindReplyEnd(from);
                if (const size_t end =
                        frames_.Pass(static_cast<uint8_t*>(held_.data().data()) + from, n))
                  toMessageEnd_ = from + end;
                const size_t served = Serve(into);
                std::move(handler)(served > 0 ? boost::system::error_code() : ec, served);
              });
        },
        token, buffers);
  }

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return next_.async_write_some(buffers, std::forward<Token>(token));
  }

 private:
  static constexpr size_t kReadBytes = 64u << 10;

  template <class Buffers>
  size_t Serve(const Buffers& into) {
    size_t n =
        boost::asio::buffer_copy(into, boost::beast::buffers_prefix(ReplyLeft(), held_.data()));
    held_.consume(n);
    if (replyLeft_ != kUnknown) replyLeft_ -= n;
    toMessageEnd_ = toMessageEnd_ > n ? toMessageEnd_ - n : 0;
    return n;
  }

  // Held bytes that are the HTTP reply's, once the end of a 101 reply has come (any other
  // reply carries a body, and ends the connection).
  size_t ReplyLeft() const { return replyLeft_ == kUnknown ? held_.size() : replyLeft_; }
  void FindReplyEnd(size_t from) {
    const uint8_t* data = static_cast<const uint8_t*>(held_.data().data());
    for (size_t i = from; i < held_.size() && !replyEnded_; ++i) {
      if (status_.size() < 12) status_.push_back(static_cast<char>(data[i]));
      lastFour_ = (lastFour_ << 8) | data[i];
      if (lastFour_ != 0x0d0a0d0a) continue;
      replyEnded_ = true;
      if (status_.starts_with("HTTP/1.1 101")) replyLeft_ = i + 1;
    }
  }
  static constexpr size_t kUnknown = ~size_t{0};
  size_t replyLeft_ = kUnknown;
  bool replyEnded_ = false;
  std::string status_;
  uint32_t lastFour_ = 0;

  Next next_;
  boost::beast::flat_buffer held_;
  TextAsBinary frames_;
  size_t toMessageEnd_ = 0;  // held bytes up to the end of the last whole message among them
};

// Closing the WebSocket closes the layer below.
template <class Next>
void teardown(boost::beast::role_type role, ReadAhead<Next>& stream,
              boost::system::error_code& ec) {
  using boost::beast::websocket::teardown;
  teardown(role, stream.next_layer(), ec);
}

template <class Next, class Handler>
void async_teardown(boost::beast::role_type role, ReadAhead<Next>& stream, Handler&& handler) {
  using boost::beast::websocket::async_teardown;
  if (stream.onTeardown) stream.onTeardown();
  async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

}  // namespace platform::detail
