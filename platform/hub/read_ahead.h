#pragma once
#include <cstddef>
#include <utility>

#include "platform/hub/asio.h"

namespace platform::detail {

// A stream layer that reads from the layer below in large pieces and serves smaller reads from
// what it holds. The WebSocket reads at most 1,536 bytes at a time, so without it a burst of
// messages costs a system call or two for every one of them.
template <class Next>
class ReadAhead {
 public:
  using next_layer_type = Next;
  using executor_type = typename Next::executor_type;

  template <class... A>
  explicit ReadAhead(A&&... args) : next_(std::forward<A>(args)...) {}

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
    const size_t n = boost::asio::buffer_copy(into, held_.data());
    held_.consume(n);
    return n;
  }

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
