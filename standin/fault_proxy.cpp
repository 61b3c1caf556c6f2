/*
 * Listens on a loopback port and relays each TCP connection to targetPort, while the mode decides
 * whether bytes pass, are dropped, or connections are refused. Accept makes a Link per client,
 * Serve connects its server side, and two Pumps, one per direction, then share it. A single io
 * thread runs these coroutines and closes the links, so SetMode and the destructor post that work
 * to it; the mode is atomic because other threads set it directly.
 */
#include "standin/fault_proxy.h"

#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "standin/detail/asio.h"

namespace standin {

using namespace detail;

struct FaultProxy::Impl {
  struct Link {
    tcp::socket client;
    tcp::socket server;
    explicit Link(asio::io_context& io) : client(io), server(io) {}
    // Both pumps may close the same link. The error codes are ignored, so a second close does not
    // throw, and closing both sockets also ends the other pump's pending read.
    void Close() {
      beast::error_code ec;
      client.close(ec);
      server.close(ec);
    }
  };

  explicit Impl(uint16_t target) : targetPort(target) {}

  // In DeafUpstream, Flows(true) is false and Flows(false) is true: the client's bytes vanish
  // while the server's still arrive.
  bool Flows(bool upstream) const {
    const Mode m = mode.load();
    return m == Mode::Pass || (m == Mode::DeafUpstream && !upstream);
  }

  // The io thread is joined before the proxy goes, so its coroutines hold it by pointer.
  // Bytes read while their direction is held are dropped, as a peer that is gone would.
  static asio::awaitable<void> Pump(Impl* self, std::shared_ptr<Link> link, bool upstream) {
    tcp::socket& from = upstream ? link->client : link->server;
    tcp::socket& to = upstream ? link->server : link->client;
    std::array<char, 16384> buffer;
    for (;;) {
      beast::error_code ec;
      const size_t n = co_await from.async_read_some(asio::buffer(buffer),
                                                     asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
      // Reading goes on while held, so the mode takes effect on the next chunk; dropped bytes are
      // not sent later.
      if (!self->Flows(upstream)) continue;
      co_await asio::async_write(to, asio::buffer(buffer.data(), n),
                                 asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
    }
    // A peer that closed while its direction flowed is passed on; a held one is not.
    if (self->Flows(upstream)) link->Close();
  }

  static asio::awaitable<void> Serve(Impl* self, std::shared_ptr<Link> link) {
    beast::error_code ec;
    co_await link->server.async_connect({asio::ip::make_address("127.0.0.1"), self->targetPort},
                                        asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
      link->Close();
      co_return;
    }
    // From here the two pumps own the link, and it goes when both have ended.
    auto ex = link->client.get_executor();
    asio::co_spawn(ex, Pump(self, link, true), asio::detached);
    asio::co_spawn(ex, Pump(self, link, false), asio::detached);
  }

  static asio::awaitable<void> Accept(Impl* self) {
    for (;;) {
      auto link = std::make_shared<Link>(self->io);
      beast::error_code ec;
      co_await self->acceptor.async_accept(link->client,
                                           asio::redirect_error(asio::use_awaitable, ec));
      // Closing the acceptor, as the destructor does, fails the pending accept and ends this loop.
      if (ec) co_return;
      // The client's connection is accepted and closed at once; the target never hears of it.
      if (self->mode == Mode::Refuse) {
        link->Close();
        continue;
      }
      std::erase_if(self->links, [](const std::weak_ptr<Link>& l) { return l.expired(); });
      self->links.push_back(link);
      asio::co_spawn(self->io, Serve(self, link), asio::detached);
    }
  }

  const uint16_t targetPort;
  std::atomic<Mode> mode{Mode::Pass};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  std::list<std::weak_ptr<Link>> links;  // io thread only
  uint16_t port = 0;
  std::thread thread;
};

FaultProxy::FaultProxy(uint16_t targetPort) : impl_(std::make_unique<Impl>(targetPort)) {}

FaultProxy::~FaultProxy() {
  // No thread runs if Start failed or was not called.
  if (!impl_->thread.joinable()) return;
  asio::post(impl_->io, [impl = impl_.get()] {
    beast::error_code ec;
    impl->acceptor.close(ec);
    for (auto& weak : impl->links)
      if (auto link = weak.lock()) link->Close();
    impl->io.stop();
  });
  impl_->thread.join();
}

bool FaultProxy::Start() {
  Impl& impl = *impl_;
  beast::error_code ec;
  // Port 0 lets the system choose a free port, which is read back once listening has begun.
  const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
  impl.acceptor.open(at.protocol(), ec);
  if (!ec) impl.acceptor.bind(at, ec);
  if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return false;
  impl.port = impl.acceptor.local_endpoint().port();
  // Queued before the thread starts, as run() would return at once with no work.
  asio::co_spawn(impl.io, Impl::Accept(&impl), asio::detached);
  impl.thread = std::thread([&impl] { impl.io.run(); });
  return true;
}

uint16_t FaultProxy::port() const {
  return impl_->port;
}

std::string FaultProxy::url(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/" + std::string(path);
}

void FaultProxy::SetMode(Mode mode) {
  // Set before the closing is posted: a connection accepted meanwhile either sees Refuse or is
  // already in the list to be closed.
  impl_->mode = mode;
  if (mode != Mode::Refuse) return;
  asio::post(impl_->io, [impl = impl_.get()] {
    for (auto& weak : impl->links)
      if (auto link = weak.lock()) link->Close();
  });
}

}  // namespace standin
