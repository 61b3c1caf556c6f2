/*
 * Serves HTTP replies and hub sockets from one io_context run by one thread. Start binds the port
 * and spawns Listen, which spawns a Serve coroutine for each accepted connection. Serve records a
 * request, picks a hub upgrade, a hub negotiation or a route handler, and applies the reply's
 * delay, gate and fault before writing it. Callers on other threads share routes, hubs and the
 * record with these coroutines through one mutex. Stop ends the thread and then tries to keep the
 * port bound.
 */
#include "standin/server.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "standin/detail/asio.h"
#include "standin/detail/hub_core.h"
#include "standin/detail/hub_socket.h"
#include "standin/hub.h"

namespace standin {

using namespace detail;

namespace {

// Gives routes and hubs one spelling as map keys: "hubs/main/" and "//hubs/main" both become
// "/hubs/main", and an empty path becomes "/". Paths of incoming requests do not pass through
// here.
std::string NormalisePath(std::string_view path) {
  std::string out = "/";
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  out.append(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Splits the target at its first "?": "/a?x=1&y=2" gives path "/a" and query "x=1&y=2". Without
// one, substr takes the whole target. Nothing is percent-decoded here.
Request ToRecord(const http::request<http::string_body>& req, uint64_t connection) {
  Request r;
  r.method = std::string(req.method_string());
  const std::string target(req.target());
  const size_t q = target.find('?');
  r.path = target.substr(0, q);
  if (q != std::string::npos) r.query = target.substr(q + 1);
  for (const auto& field : req) {
    r.headers.push_back({std::string(field.name_string()), std::string(field.value())});
  }
  r.body = req.body();
  r.connection = connection;
  return r;
}

}  // namespace

struct Server::Impl {
  explicit Impl(ServerOptions o) : options(std::move(o)) {}

  ServerOptions options;
  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler, std::less<>> routes;
  std::vector<Request> record;
  std::map<std::string, std::unique_ptr<Hub>, std::less<>> hubs;
  std::atomic<uint64_t> connections{0};
  std::atomic<bool> running{false};
  bool started = false;
  uint16_t port = 0;
  // Destroyed before the hubs above: sockets still open refer to them.
  std::unique_ptr<asio::io_context> io;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::thread thread;
  // The port of a stopped server, bound without listening: connections to it are refused and no
  // other program is given it while this server lives.
  asio::io_context heldIo{1};
  std::unique_ptr<tcp::acceptor> held;

  // The pointer stays good after the lock is released, since entries are never erased from hubs
  // and each Hub sits behind its own unique_ptr.
  HubCore* FindHub(std::string_view path) {
    std::lock_guard lock(mutex);
    auto it = hubs.find(path);
    return it == hubs.end() ? nullptr : &it->second->core();
  }

  Reply Answer(const Request& request) {
    // The handler is copied out and called without the lock, so it may itself call Route or
    // requests, which take the same non-recursive mutex.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      auto it = routes.find(std::make_pair(request.method, request.path));
      if (it != routes.end()) handler = it->second;
    }
    if (!handler) return Reply::Status(404);
    return handler(request);
  }

  asio::awaitable<void> Serve(tcp::socket socket) {
    beast::tcp_stream stream(std::move(socket));
    // Lives as long as the connection, because a read may take in bytes of the next request, which
    // the next round must find here.
    beast::flat_buffer buffer;
    const uint64_t connection = ++connections;
    for (;;) {
      beast::error_code ec;
      // A parser handles one message, so each round makes a new one. A body over the limit ends
      // the connection without a reply, as any read error does.
      http::request_parser<http::string_body> parser;
      parser.body_limit(options.maxRequestBodyBytes);
      co_await http::async_read(stream, buffer, parser,
                                asio::redirect_error(asio::use_awaitable, ec));
      if (ec) co_return;
      http::request<http::string_body> req = parser.release();
      const Request request = ToRecord(req, connection);
      {
        std::lock_guard lock(mutex);
        record.push_back(request);
      }

      Reply reply;
      if (HubCore* hub = FindHub(request.path); hub && websocket::is_upgrade(req)) {
        // An accepted upgrade hands the stream over for good; a refused one gets an ordinary 404
        // reply and the connection goes on.
        if (auto id = hub->Upgrade(request)) {
          co_await ServeHubSocket(*hub, std::move(*id), std::move(stream), std::move(req));
          co_return;
        }
        reply = Reply::Status(404, "No Connection with that ID");
      } else if (request.path.ends_with("/negotiate") && request.method == "POST" &&
                 (hub = FindHub(request.path.substr(0, request.path.size() - 10)))) {
        // The 10 characters cut off above are "/negotiate": "/hubs/main/negotiate" leaves
        // "/hubs/main". With no hub there, the request goes to the routes like any other.
        reply = hub->Negotiate(request);
      } else {
        reply = Answer(request);
      }

      if (reply.delaySeconds > 0) {
        // Awaiting a timer suspends this coroutine alone; a sleep would stall every connection, as
        // they share the thread.
        asio::steady_timer timer(stream.get_executor());
        timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(reply.delaySeconds)));
        co_await timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      }
      // The gate is polled every 2 ms, so opening it does not have to wake this coroutine.
      while (reply.gate && !reply.gate->IsOpen()) {
        asio::steady_timer poll(stream.get_executor());
        poll.expires_after(std::chrono::milliseconds(2));
        co_await poll.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        if (ec) co_return;  // the server stops
      }
      if (reply.fault == Reply::Fault::Drop) {
        // Sends nothing and keeps the socket open, so the client sees silence rather than an end,
        // until the timer runs out or Stop destroys the context.
        asio::steady_timer forever(stream.get_executor());
        forever.expires_after(std::chrono::hours(24));
        co_await forever.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        co_return;
      }
      if (reply.fault == Reply::Fault::Close) {
        stream.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream.close();
        co_return;
      }

      http::response<http::string_body> res;
      res.version(req.version());
      res.result(static_cast<unsigned>(reply.status));
      res.set(http::field::server, "brimble-standin");
      if (!reply.body.empty() || reply.status == 200)
        res.set(http::field::content_type, reply.contentType);
      // Since set replaces a field of the same name, a reply's own headers override those above,
      // and the last of two equal names wins.
      for (const Header& h : reply.headers) res.set(h.name, h.value);
      res.body() = std::move(reply.body);
      res.keep_alive(req.keep_alive());
      res.prepare_payload();
      co_await http::async_write(stream, res, asio::redirect_error(asio::use_awaitable, ec));
      if (ec || !res.keep_alive()) {
        stream.socket().shutdown(tcp::socket::shutdown_send, ec);
        co_return;
      }
    }
  }

  asio::awaitable<void> Listen() {
    for (;;) {
      beast::error_code ec;
      tcp::socket socket =
          co_await acceptor->async_accept(asio::redirect_error(asio::use_awaitable, ec));
      if (ec) {
        // Stop closes the acceptor, which ends the loop; after an error on an open acceptor,
        // accepting goes on.
        if (!acceptor->is_open()) co_return;
        continue;
      }
      socket.set_option(tcp::no_delay(true), ec);
      asio::co_spawn(acceptor->get_executor(), Serve(std::move(socket)), asio::detached);
    }
  }
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() {
  Stop();
}

bool Server::Start(std::string* error) {
  Impl& s = *impl_;
  if (s.started) {
    if (error) *error = "the server was started before";
    return false;
  }
  // Set before binding, so a failed attempt also uses up the one start.
  s.started = true;
  s.io = std::make_unique<asio::io_context>(1);
  beast::error_code ec;
  const auto address = asio::ip::make_address(s.options.host, ec);
  if (ec) {
    if (error) *error = "bad address " + s.options.host + ": " + ec.message();
    return false;
  }
  auto acceptor = std::make_unique<tcp::acceptor>(*s.io);
  const tcp::endpoint endpoint(address, s.options.port);
  acceptor->open(endpoint.protocol(), ec);
  if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor->bind(endpoint, ec);
  if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    if (error)
      *error = "cannot listen on " + s.options.host + ":" + std::to_string(s.options.port) + ": " +
               ec.message();
    return false;
  }
  s.port = acceptor->local_endpoint().port();
  s.acceptor = std::move(acceptor);
  // Nothing runs yet: Listen begins once the thread below calls run, and its pending accept then
  // keeps run from returning.
  asio::co_spawn(*s.io, s.Listen(), asio::detached);
  s.running = true;
  s.thread = std::thread([io = s.io.get()] { io->run(); });
  return true;
}

void Server::Stop() {
  Impl& s = *impl_;
  // The exchange lets one caller through, so a second Stop, or the destructor after Stop, does
  // nothing. The join below waits for the io thread, so a handler must not call this.
  if (!s.running.exchange(false)) return;
  // The io thread is using the acceptor, so it is closed there and not from the calling thread.
  asio::post(*s.io, [&s] {
    beast::error_code ec;
    s.acceptor->close(ec);
    s.io->stop();
  });
  s.thread.join();
  // Destroying the context ends every connection that was still open.
  s.acceptor.reset();
  s.io.reset();
  beast::error_code ec;
  auto held = std::make_unique<tcp::acceptor>(s.heldIo);
  const tcp::endpoint endpoint(asio::ip::make_address(s.options.host, ec), s.port);
  if (!ec) held->open(endpoint.protocol(), ec);
  // Closed connections may linger on the port; they do not keep it from being bound again.
  if (!ec) held->set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) held->bind(endpoint, ec);
  if (!ec) s.held = std::move(held);
}

bool Server::running() const {
  return impl_->running;
}

uint16_t Server::port() const {
  return impl_->port;
}

std::string Server::url(std::string_view path) const {
  std::string out = "http://" + impl_->options.host + ":" + std::to_string(impl_->port);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (!path.empty()) out += "/" + std::string(path);
  return out;
}

void Server::Route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{std::move(method), NormalisePath(path)}] = std::move(handler);
}

void Server::Route(std::string method, std::string path, Reply reply) {
  // Each request gets its own copy, which Serve may then empty by moving the body out.
  Route(std::move(method), std::move(path), [reply](const Request&) { return reply; });
}

void Server::RemoveRoute(std::string_view method, std::string_view path) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes.erase({std::string(method), NormalisePath(path)});
}

std::vector<Request> Server::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->record;
}

std::vector<Request> Server::requests(std::string_view method, std::string_view path) const {
  const std::string p = NormalisePath(path);
  std::lock_guard lock(impl_->mutex);
  std::vector<Request> out;
  for (const Request& r : impl_->record)
    if (r.method == method && r.path == p) out.push_back(r);
  return out;
}

void Server::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->record.clear();
}

Hub& Server::AddHub(std::string path) {
  const std::string p = NormalisePath(path);
  std::lock_guard lock(impl_->mutex);
  // A new path gets an empty slot here, so the null check tells it from a hub that already exists.
  auto& slot = impl_->hubs[p];
  if (!slot) slot = std::make_unique<Hub>(p);
  return *slot;
}

Hub* Server::hub(std::string_view path) {
  const std::string p = NormalisePath(path);
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hubs.find(p);
  return it == impl_->hubs.end() ? nullptr : it->second.get();
}

}  // namespace standin
