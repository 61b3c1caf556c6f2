#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/hub/asio.h"

namespace platform::detail {

// The stream layer under the WebSocket while it opens: it reads the layer below in large pieces
// and serves the WebSocket nothing past the end of a 101 reply, so that the frames which came in
// the same receive are left for the client's own frame reader (MoveHeldTo).
template <class Next>
class ReadAhead {
 public:
  using next_layer_type = Next;
  using executor_type = typename Next::executor_type;

  template <class... A>
  explicit ReadAhead(A&&... args) : next_(std::forward<A>(args)...) {}

  // Reads are served no further than the end of the HTTP reply, so that the WebSocket takes
  // nothing of the frames after it; this hands over what is held past it, for whoever reads the
  // frames from here on.
  void MoveHeldTo(boost::beast::flat_buffer& into) {
    const size_t n = held_.size();
    into.commit(boost::asio::buffer_copy(into.prepare(n), held_.data()));
    held_.consume(n);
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
  async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

}  // namespace platform::detail
