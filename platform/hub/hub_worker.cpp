#include "platform/hub/hub_worker.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/hub/asio.h"
#include "platform/hub/hub_protocol.h"
#include "platform/hub/read_ahead.h"

namespace platform::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

constexpr size_t kMaxNegotiateReplyBytes = 64u << 10;

Clock::duration Duration(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(seconds > 0 ? seconds : 0));
}

// Loading the system's certificate store takes tens of milliseconds: it is done for TLS hubs
// only, and once for every connection alive at the same time (a context is safe to share
// between threads once set up).
std::shared_ptr<ssl::context> SharedTlsContext() {
  static std::mutex mutex;
  static std::weak_ptr<ssl::context> cached;
  std::lock_guard lock(mutex);
  if (auto context = cached.lock()) return context;
  auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
  context->set_default_verify_paths();
  context->set_verify_mode(ssl::verify_peer);
  cached = context;
  return context;
}

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

std::unique_ptr<PlainStream> MakeStream(asio::any_io_executor ex, ssl::context*, PlainStream*) {
  return std::make_unique<PlainStream>(ex);
}
std::unique_ptr<TlsStream> MakeStream(asio::any_io_executor ex, ssl::context* tls, TlsStream*) {
  return std::make_unique<TlsStream>(ex, *tls);
}

using Endpoints = tcp::resolver::results_type;

asio::awaitable<void> Open(PlainStream& s, const Endpoints& endpoints, const hubproto::HubUrl&) {
  co_await s.async_connect(endpoints, asio::use_awaitable);
  s.socket().set_option(tcp::no_delay(true));
}

asio::awaitable<void> Open(TlsStream& s, const Endpoints& endpoints, const hubproto::HubUrl& url) {
  co_await beast::get_lowest_layer(s).async_connect(endpoints, asio::use_awaitable);
  beast::get_lowest_layer(s).socket().set_option(tcp::no_delay(true));
  // The certificate must name the host we asked for (an IP address or a DNS name).
  SSL* handle = s.native_handle();
  X509_VERIFY_PARAM* param = SSL_get0_param(handle);
  error_code ec;
  asio::ip::make_address(url.host, ec);
  if (!ec) {
    X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str());
  } else {
    SSL_set_tlsext_host_name(handle, url.host.c_str());
    X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), 0);
  }
  co_await s.async_handshake(ssl::stream_base::client, asio::use_awaitable);
}

class SessionBase {
 public:
  virtual ~SessionBase() = default;
  virtual void Begin() = 0;
  // Ends the connection; `reason` becomes the start failure or the close error. A connected
  // WebSocket is sent a close frame first and goes after the close wait; anything else goes
  // at once.
  virtual void Abort(std::optional<std::string> reason) = 0;
  virtual void GracefulStop() = 0;
  // Queues a record; false once the connection is closing.
  virtual bool Write(std::string record) = 0;
  bool connected = false;
};

}  // namespace

struct HubWorker::Impl {
  struct Command {
    bool start = true;
    std::function<void(std::optional<std::string>)> startDone;
    std::function<void()> stopDone;
  };

  Impl(std::string urlText, HubOptions o, HubEvents e)
      : url(std::move(urlText)), options(std::move(o)), events(std::move(e)) {}

  void Log(eng::LogLevel level, std::string text) {
    if (events.log && !shuttingDown) events.log(level, std::move(text));
  }

  void Post(std::function<void()> f) { asio::post(io, std::move(f)); }

  void Pump();
  void OnStartFinished(std::optional<std::string> error);
  void OnSessionEnded(std::optional<std::string> error);
  void FailPending(const std::string& why);
  void MaybeFinishShutdown() {
    if (shuttingDown && !session) io.stop();
  }
  std::shared_ptr<SessionBase> MakeSession(const hubproto::HubUrl& parsed);

  const std::string url;
  const HubOptions options;
  HubEvents events;
  std::shared_ptr<ssl::context> tls;  // made by the first TLS session
  std::atomic<HubState> state{HubState::Disconnected};

  // Touched on the worker thread only.
  std::deque<Command> commands;
  bool busy = false;
  std::function<void(std::optional<std::string>)> startDone;
  std::vector<std::function<void()>> stopWaiters;
  std::shared_ptr<SessionBase> session;
  std::map<std::string, std::function<void(InvokeResult)>> pending;
  uint64_t nextInvocationId = 0;
  bool shuttingDown = false;

  // Last: destroyed first, while everything its handlers refer to still exists.
  asio::io_context io{1};
  asio::executor_work_guard<asio::io_context::executor_type> guard{io.get_executor()};
  std::thread thread;  // until the owner goes
  std::shared_ptr<std::atomic<bool>> finished;
};

namespace {

template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
 public:
  Session(HubWorker::Impl& w, hubproto::HubUrl url)
      : w_(w),
        url_(std::move(url)),
        ex_(w.io.get_executor()),
        resolver_(ex_),
        watchdog_(ex_),
        keepAliveTimer_(ex_),
        serverTimer_(ex_),
        reader_(w.options.maxMessageBytes) {}

  void Begin() override { asio::co_spawn(ex_, Run(this->shared_from_this()), asio::detached); }

  void Abort(std::optional<std::string> reason) override {
    EndWith(std::move(reason), websocket::close_code::protocol_error);
  }

  // The hub sees a close with `code`, not a dropped socket (1006), whatever it does next.
  void EndWith(std::optional<std::string> reason, websocket::close_code code) {
    if (aborted_ || failing_) return;
    if (!connected || !ws_ || closeQueued_) {
      Teardown(std::move(reason));
      return;
    }
    failing_ = true;
    abortReason_ = reason;
    w_.state = HubState::Disconnecting;
    keepAliveTimer_.cancel();
    serverTimer_.cancel();
    QueueCloseFrame(code);
    ArmWatchdog(w_.options.closeTimeoutSeconds, std::move(reason));
  }

  // Closes the socket at once.
  void Teardown(std::optional<std::string> reason) {
    if (aborted_) return;
    aborted_ = true;
    abortReason_ = std::move(reason);
    resolver_.cancel();
    watchdog_.cancel();
    keepAliveTimer_.cancel();
    serverTimer_.cancel();
    if (negotiateSocket_) negotiateSocket_->close();
    if (ws_) beast::get_lowest_layer(*ws_).close();
  }

  void GracefulStop() override {
    if (!connected || closeQueued_) return;
    userStopping_ = true;
    w_.state = HubState::Disconnecting;
    Write(hubproto::CloseRecord());
    QueueCloseFrame(websocket::close_code::normal);
    ArmWatchdog(w_.options.closeTimeoutSeconds, std::nullopt);
  }

  bool Write(std::string record) override {
    if (!ws_ || closeQueued_ || aborted_) return false;
    out_.push_back({std::move(record), false});
    lastSent_ = Clock::now();
    StartWriter();
    return true;
  }

 private:
  struct Out {
    std::string text;
    bool closeFrame = false;
    websocket::close_code code = websocket::close_code::normal;
  };

  static asio::awaitable<void> Run(std::shared_ptr<Session> self) {
    std::optional<std::string> failure = co_await self->Connect();
    if (!failure && self->aborted_)
      failure = self->abortReason_.value_or("The connection stopped.");
    if (failure) {
      self->Teardown(failure);
      self->ended_ = true;
      self->w_.OnStartFinished(std::move(failure));
      co_return;
    }
    self->connected = true;
    self->w_.OnStartFinished(std::nullopt);
    if (self->w_.options.keepAliveSeconds > 0)
      asio::co_spawn(self->ex_, KeepAlive(self), asio::detached);
    if (self->w_.options.serverTimeoutSeconds > 0)
      asio::co_spawn(self->ex_, ServerTimeout(self), asio::detached);
    std::optional<std::string> error = co_await self->ReadLoop();
    self->Teardown(error);
    self->ended_ = true;
    self->w_.OnSessionEnded(std::move(error));
  }

  void ArmWatchdog(double seconds, std::optional<std::string> reason) {
    const uint64_t generation = ++watchGeneration_;
    watchdog_.expires_after(Duration(seconds));
    watchdog_.async_wait(
        [weak = this->weak_from_this(), generation, reason = std::move(reason)](error_code ec) {
          auto self = weak.lock();
          if (ec || !self || self->watchGeneration_ != generation) return;
          self->Teardown(reason);
        });
  }

  void DisarmWatchdog() {
    ++watchGeneration_;
    watchdog_.cancel();
  }

  std::string Failure(const std::string& what, const error_code& ec) {
    if (aborted_ && abortReason_) return *abortReason_;
    return what + ": " + ec.message();
  }

  asio::awaitable<std::optional<std::string>> Connect() {
    const HubOptions& o = w_.options;
    ArmWatchdog(o.connectTimeoutSeconds, "The hub did not answer within the connect time-out.");
    error_code ec;
    const Endpoints endpoints = co_await resolver_.async_resolve(
        url_.host, std::to_string(url_.port), asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) co_return Failure("Could not resolve the hub's host", ec);

    // Negotiate, on a connection of its own.
    std::string token;
    {
      auto stream = MakeStream(ex_, w_.tls.get(), static_cast<Stream*>(nullptr));
      negotiateSocket_ = &beast::get_lowest_layer(*stream);
      std::optional<std::string> problem = co_await Negotiate(*stream, endpoints, token);
      negotiateSocket_->close();
      negotiateSocket_ = nullptr;
      if (problem || aborted_) co_return problem ? problem : abortReason_;
    }

    // The WebSocket.
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      ws_ = std::make_unique<WebSocket>(ex_, *w_.tls);
    } else {
      ws_ = std::make_unique<WebSocket>(ex_);
    }
    try {
      co_await Open(ws_->next_layer().next_layer(), endpoints, url_);
    } catch (const boost::system::system_error& e) {
      ec = e.code();
    }
    if (ec || aborted_) co_return Failure("Could not connect to the hub", ec);
    beast::get_lowest_layer(*ws_).expires_never();
    ws_->set_option(
        websocket::stream_base::decorator([headers = o.headers](websocket::request_type& req) {
          for (const auto& [name, value] : headers) req.set(name, value);
        }));
    ws_->read_message_max(o.maxMessageBytes);
    ws_->auto_fragment(false);
    websocket::response_type upgrade;
    co_await ws_->async_handshake(upgrade, url_.HostHeader(),
                                  hubproto::WebSocketTarget(url_, token),
                                  asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) {
      if (!aborted_ && upgrade.result_int() != 0 && upgrade.result_int() != 101)
        co_return "The hub refused the WebSocket with status " +
            std::to_string(upgrade.result_int()) + ".";
      co_return Failure("Could not open the hub's WebSocket", ec);
    }
    DisarmWatchdog();
    // A frame the WebSocket refuses (reserved bits, a masked frame) makes it send its own close
    // frame and wait for the hub to end the connection, without a time limit: bounded here.
    ws_->next_layer().onTeardown = [weak = this->weak_from_this()] {
      auto self = weak.lock();
      if (!self || self->closeQueued_ || self->failing_ || self->aborted_ || self->closeWatched_)
        return;
      self->closeWatched_ = true;
      self->ArmWatchdog(
          self->w_.options.closeTimeoutSeconds,
          "The connection to the hub was lost: a frame broke the WebSocket protocol.");
    };

    // The hub protocol handshake.
    ArmWatchdog(o.handshakeTimeoutSeconds,
                "The hub did not answer the handshake within the time-out.");
    ws_->text(true);
    const std::string handshake = hubproto::HandshakeRecord();
    co_await ws_->async_write(asio::buffer(handshake),
                              asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) co_return Failure("Could not send the hub handshake", ec);
    for (;;) {
      co_await ws_->async_read(buffer_, asio::redirect_error(asio::use_awaitable, ec));
      if (ec || aborted_)
        co_return Failure("The hub closed the connection during the handshake", ec);
      const bool fits = reader_.Append(beast::buffers_to_string(buffer_.data()));
      buffer_.consume(buffer_.size());
      if (!fits) co_return "The hub's handshake reply is larger than the limit.";
      if (auto record = reader_.Next()) {
        if (auto refused = hubproto::ParseHandshakeReply(*record))
          co_return "The hub refused the handshake: " + *refused;
        break;
      }
    }
    DisarmWatchdog();
    lastReceived_ = Clock::now();
    lastSent_ = Clock::now();
    co_return std::nullopt;
  }

  asio::awaitable<std::optional<std::string>> Negotiate(Stream& stream, const Endpoints& endpoints,
                                                        std::string& token) {
    error_code ec;
    try {
      co_await Open(stream, endpoints, url_);
    } catch (const boost::system::system_error& e) {
      ec = e.code();
    }
    if (ec || aborted_) co_return Failure("Could not connect to the hub", ec);
    http::request<http::empty_body> req{http::verb::post, hubproto::NegotiateTarget(url_), 11};
    req.set(http::field::host, url_.HostHeader());
    for (const auto& [name, value] : w_.options.headers) req.set(name, value);
    req.prepare_payload();
    co_await http::async_write(stream, req, asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) co_return Failure("Could not send the hub's negotiate request", ec);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(kMaxNegotiateReplyBytes);
    co_await http::async_read(stream, buffer, parser,
                              asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) co_return Failure("Could not read the hub's negotiate reply", ec);
    const auto& res = parser.get();
    hubproto::NegotiateResult result =
        hubproto::ParseNegotiateReply(static_cast<int>(res.result_int()), res.body());
    if (result.error) co_return result.error;
    token = std::move(result.connectionToken);
    co_return std::nullopt;
  }

  asio::awaitable<std::optional<std::string>> ReadLoop() {
    // What came with the handshake reply.
    Batch([&] {
      while (!aborted_ && !serverClosed_) {
        std::optional<std::string> record = reader_.Next();
        if (!record) break;
        record->reserve(record->size() + simdjson::SIMDJSON_PADDING);
        HandleRecord(record->data(), record->size(), record->capacity());
      }
      carry_ = reader_.TakeRest();
    });
    for (;;) {
      if (aborted_) co_return abortReason_;
      error_code ec;
      co_await ws_->async_read(buffer_, asio::redirect_error(asio::use_awaitable, ec));
      if (aborted_) co_return abortReason_;
      if (ec) {
        if (failing_) co_return abortReason_;
        if (serverClosed_) co_return serverCloseError_;
        if (userStopping_) co_return std::nullopt;
        if (ec == websocket::error::closed) {
          const auto reason = ws_->reason();
          if (reason.code == websocket::close_code::normal) co_return std::nullopt;
          co_return "The hub closed the WebSocket with status " + std::to_string(reason.code) +
              (reason.reason.empty() ? "." : ": " + std::string(reason.reason.c_str()));
        }
        if (ec == websocket::error::message_too_big) co_return TooBig();
        co_return "The connection to the hub was lost: " + ec.message();
      }
      if (failing_) {  // read on only for the hub's close frame
        buffer_.consume(buffer_.size());
        continue;
      }
      lastReceived_ = Clock::now();
      Batch([&] { DrainBuffer(); });
    }
  }

  std::string TooBig() const {
    return "A message from the hub is larger than the limit of " +
           std::to_string(w_.options.maxMessageBytes) + " bytes.";
  }

  template <class F>
  void Batch(F work) {
    if (w_.events.beforeRecords) w_.events.beforeRecords();
    work();
    if (w_.events.afterRecords) w_.events.afterRecords();
  }

  // The records of the frame just read, parsed where they lie; only a record cut by the end of
  // the frame is copied, to be finished by the next one.
  void DrainBuffer() {
    buffer_.prepare(simdjson::SIMDJSON_PADDING);  // readable bytes past the last record
    const char* data = static_cast<const char*>(buffer_.data().data());
    const size_t size = buffer_.size();
    const char* limit = data + size + simdjson::SIMDJSON_PADDING;
    std::string_view text(data, size);
    size_t pos = 0;
    if (!carry_.empty()) {
      const size_t end = text.find(hubproto::kRecordSeparator);
      carry_.append(text.substr(0, end));
      if (end == std::string_view::npos) {
        buffer_.consume(size);
        if (carry_.size() > w_.options.maxMessageBytes) Abort(TooBig());
        return;
      }
      std::string record = std::move(carry_);
      carry_.clear();
      record.reserve(record.size() + simdjson::SIMDJSON_PADDING);
      HandleRecord(record.data(), record.size(), record.capacity());
      pos = end + 1;
    }
    while (pos < size && !aborted_ && !serverClosed_) {
      const size_t end = text.find(hubproto::kRecordSeparator, pos);
      if (end == std::string_view::npos) {
        carry_.assign(text.substr(pos));
        if (carry_.size() > w_.options.maxMessageBytes) Abort(TooBig());
        break;
      }
      HandleRecord(data + pos, end - pos, static_cast<size_t>(limit - (data + pos)));
      pos = end + 1;
    }
    buffer_.consume(size);
  }

  void HandleRecord(const char* data, size_t size, size_t capacity) {
    if (aborted_ || failing_ || serverClosed_ || w_.shuttingDown) return;
    if (FastRecord(data, size, capacity)) return;
    HandleParsed(hubproto::ParseMessage(std::string_view(data, size)));
  }

  // Invocations and pings read with simdjson, the arguments decoded by their handler as they
  // are met. False leaves the record to the nlohmann reader, which handles everything else
  // and decides about anything unusual.
  bool FastRecord(const char* data, size_t size, size_t capacity) {
    namespace od = simdjson::ondemand;
    od::document doc;
    if (parser_.iterate(data, size, capacity).get(doc)) return false;
    od::object object;
    if (doc.get_object().get(object)) return false;
    int64_t type = -1;
    std::string_view target;
    bool hasTarget = false, hasInvocationId = false, hasArguments = false, seenError = false;
    std::string invocationId;
    std::unique_ptr<HubDelivery> delivery;
    auto decode = [&](od::value value) {
      od::array arguments;
      if (value.get_array().get(arguments) || !w_.events.decodeFast) return false;
      delivery = w_.events.decodeFast(target, arguments);
      return delivery != nullptr;
    };
    bool argumentsLater = false;
    for (auto member : object) {
      od::field field;
      std::string_view key;
      if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
      od::value value = field.value();
      if (key == "type") {
        od::number_type kind;
        if (type >= 0 || value.get_number_type().get(kind) ||
            kind != od::number_type::signed_integer || value.get_int64().get(type) || type < 0)
          return false;
      } else if (key == "target") {
        if (hasTarget || value.get_string().get(target)) return false;
        hasTarget = true;
      } else if (key == "invocationId" || key == "error") {
        bool& seen = key == "error" ? seenError : hasInvocationId;
        bool null = false;
        if (seen || !json::fast::IsNull(value, null)) return false;
        seen = true;
        if (null) {
          if (key == "invocationId") hasInvocationId = false;
          continue;
        }
        std::string_view text;
        if (value.get_string().get(text)) return false;
        if (key == "invocationId") invocationId.assign(text);
      } else if (key == "arguments") {
        if (hasArguments) return false;
        hasArguments = true;
        if (type == 1 && hasTarget && !target.empty()) {
          if (!decode(value)) return false;
        } else {
          if (!json::fast::Skip(value, 1)) return false;
          argumentsLater = true;
        }
      } else if (!json::fast::Skip(value, 1)) {
        return false;
      }
    }
    if (!json::fast::AtEnd(doc)) return false;
    if (type == static_cast<int>(hubproto::MessageType::Ping)) return true;
    if (type != static_cast<int>(hubproto::MessageType::Invocation) || !hasTarget ||
        target.empty() || !hasArguments)
      return false;
    if (argumentsLater) {
      // The arguments came before the target: read them again, now that it is known.
      if (object.reset().error()) return false;
      for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
        if (key != "arguments") continue;
        if (!decode(field.value())) return false;
        break;
      }
      if (!delivery) return false;
    }
    w_.events.deliver(std::move(delivery));
    // Handlers return nothing, so a hub waiting for a client result is told so.
    if (hasInvocationId)
      Write(hubproto::CompletionErrorRecord(invocationId, "Client did not provide a result."));
    return true;
  }

  void HandleParsed(hubproto::ParsedMessage parsed) {
    if (!parsed.message) {
      Abort("The hub sent a malformed message: " + parsed.problem + ".");
      return;
    }
    hubproto::Message& m = *parsed.message;
    using T = hubproto::MessageType;
    switch (static_cast<T>(m.type)) {
      case T::Invocation:
        if (w_.events.decodeSlow && w_.events.deliver)
          w_.events.deliver(w_.events.decodeSlow(m.target, m.arguments));
        // Handlers return nothing, so a hub waiting for a client result is told so.
        if (m.invocationId)
          Write(
              hubproto::CompletionErrorRecord(*m.invocationId, "Client did not provide a result."));
        break;
      case T::Completion: {
        auto it = w_.pending.find(*m.invocationId);
        if (it == w_.pending.end()) {
          w_.Log(eng::LogLevel::Warning,
                 "Hub completion for unknown invocation " + *m.invocationId + " ignored.");
          break;
        }
        auto done = std::move(it->second);
        w_.pending.erase(it);
        InvokeResult result;
        if (m.error) {
          result.error = *m.error;
        } else if (m.hasResult) {
          result.result = std::move(m.result);
        }
        done(std::move(result));
        break;
      }
      case T::StreamInvocation:
        if (m.invocationId)
          Write(hubproto::CompletionErrorRecord(*m.invocationId, "Streaming is not supported."));
        [[fallthrough]];
      case T::StreamItem:
      case T::CancelInvocation:
        w_.Log(eng::LogLevel::Warning,
               "Hub stream message (type " + std::to_string(m.type) + ") refused.");
        break;
      case T::Ping:
        break;
      case T::Close:
        serverClosed_ = true;
        if (m.error) serverCloseError_ = "The hub closed the connection with an error: " + *m.error;
        w_.state = HubState::Disconnecting;
        QueueCloseFrame(websocket::close_code::normal);
        ArmWatchdog(w_.options.closeTimeoutSeconds, serverCloseError_);
        break;
      default:
        break;  // later protocol versions' messages
    }
  }

  void QueueCloseFrame(websocket::close_code code) {
    if (closeQueued_ || !ws_) return;
    closeQueued_ = true;
    out_.push_back({{}, true, code});
    StartWriter();
  }

  void StartWriter() {
    if (writing_) return;
    writing_ = true;
    asio::co_spawn(ex_, WriteLoop(this->shared_from_this()), asio::detached);
  }

  static asio::awaitable<void> WriteLoop(std::shared_ptr<Session> self) {
    error_code ec;
    while (!self->out_.empty() && !self->aborted_) {
      Out item = std::move(self->out_.front());
      self->out_.pop_front();
      if (item.closeFrame) {
        co_await self->ws_->async_close(item.code, asio::redirect_error(asio::use_awaitable, ec));
        break;
      }
      co_await self->ws_->async_write(asio::buffer(item.text),
                                      asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
    }
    self->out_.clear();
    self->writing_ = false;
  }

  static asio::awaitable<void> KeepAlive(std::shared_ptr<Session> self) {
    const auto interval = Duration(self->w_.options.keepAliveSeconds);
    error_code ec;
    while (!self->ended_ && !self->aborted_ && !self->failing_) {
      self->keepAliveTimer_.expires_at(self->lastSent_ + interval);
      co_await self->keepAliveTimer_.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (self->ended_ || self->aborted_ || self->failing_) break;
      if (Clock::now() - self->lastSent_ >= interval) self->Write(hubproto::PingRecord());
    }
  }

  static asio::awaitable<void> ServerTimeout(std::shared_ptr<Session> self) {
    const auto timeout = Duration(self->w_.options.serverTimeoutSeconds);
    error_code ec;
    while (!self->ended_ && !self->aborted_ && !self->failing_) {
      self->serverTimer_.expires_at(self->lastReceived_ + timeout);
      co_await self->serverTimer_.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (self->ended_ || self->aborted_ || self->failing_) break;
      if (Clock::now() - self->lastReceived_ >= timeout) {
        self->EndWith("Server timeout elapsed without receiving a message from the hub.",
                      websocket::close_code::going_away);
        break;
      }
    }
  }

  HubWorker::Impl& w_;
  const hubproto::HubUrl url_;
  asio::any_io_executor ex_;
  tcp::resolver resolver_;
  asio::steady_timer watchdog_;
  asio::steady_timer keepAliveTimer_;
  asio::steady_timer serverTimer_;
  uint64_t watchGeneration_ = 0;
  beast::tcp_stream* negotiateSocket_ = nullptr;
  using WebSocket = websocket::stream<ReadAhead<Stream>>;
  std::unique_ptr<WebSocket> ws_;
  beast::flat_buffer buffer_;
  hubproto::RecordReader reader_;  // the handshake's
  std::string carry_;              // the start of a record that the next frame finishes
  simdjson::ondemand::parser parser_;
  std::deque<Out> out_;
  bool writing_ = false;
  bool closeQueued_ = false;
  bool aborted_ = false;
  bool failing_ = false;       // our close frame is out; waiting for the hub's
  bool closeWatched_ = false;  // the WebSocket's own close is bounded by the watchdog
  std::optional<std::string> abortReason_;
  bool userStopping_ = false;
  bool serverClosed_ = false;
  std::optional<std::string> serverCloseError_;
  bool ended_ = false;
  Clock::time_point lastSent_ = Clock::now();
  Clock::time_point lastReceived_ = Clock::now();
};

}  // namespace

std::shared_ptr<SessionBase> HubWorker::Impl::MakeSession(const hubproto::HubUrl& parsed) {
  if (parsed.tls) {
    if (!tls) tls = SharedTlsContext();
    return std::make_shared<Session<TlsStream>>(*this, parsed);
  }
  return std::make_shared<Session<PlainStream>>(*this, parsed);
}

void HubWorker::Impl::Pump() {
  while (!busy && !commands.empty() && !shuttingDown) {
    Command command = std::move(commands.front());
    commands.pop_front();
    if (command.start) {
      if (state != HubState::Disconnected) {
        if (command.startDone) command.startDone("The hub connection has already been started.");
        continue;
      }
      std::string error;
      std::optional<hubproto::HubUrl> parsed = hubproto::ParseHubUrl(url, &error);
      if (!parsed) {
        if (command.startDone) command.startDone("Bad hub address: " + error + ".");
        continue;
      }
      busy = true;
      state = HubState::Connecting;
      startDone = std::move(command.startDone);
      session = MakeSession(*parsed);
      session->Begin();
    } else {
      if (!session) {
        if (command.stopDone) command.stopDone();
        continue;
      }
      busy = true;
      if (command.stopDone) stopWaiters.push_back(std::move(command.stopDone));
      session->GracefulStop();
    }
  }
}

void HubWorker::Impl::OnStartFinished(std::optional<std::string> error) {
  auto done = std::move(startDone);
  startDone = nullptr;
  if (error) {
    state = HubState::Disconnected;
    session.reset();
  } else {
    state = HubState::Connected;
  }
  if (done && !shuttingDown) done(std::move(error));
  busy = false;
  MaybeFinishShutdown();
  Pump();
}

void HubWorker::Impl::OnSessionEnded(std::optional<std::string> error) {
  state = HubState::Disconnected;
  session.reset();
  FailPending("Invocation canceled because the hub connection closed.");
  if (events.closed && !shuttingDown) events.closed(std::move(error));
  auto waiters = std::move(stopWaiters);
  stopWaiters.clear();
  for (auto& w : waiters) w();
  busy = false;
  MaybeFinishShutdown();
  Pump();
}

void HubWorker::Impl::FailPending(const std::string& why) {
  auto calls = std::move(pending);
  pending.clear();
  if (shuttingDown) return;
  for (auto& [id, done] : calls) done(InvokeResult{nullptr, why});
}

namespace {

// Workers whose owner has gone, finishing their close on their own (within the close wait).
// Joined at exit, so that no socket work outlives the libraries it uses: OpenSSL is set up
// first, so that its clean-up at exit runs after these joins.
class Lingering {
 public:
  static Lingering& Instance() {
    static Lingering lingering;
    return lingering;
  }
  void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> finished) {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (!*it->finished) {
        ++it;
        continue;
      }
      it->thread.join();
      it = workers_.erase(it);
    }
    workers_.push_back({std::move(thread), std::move(finished)});
  }
  ~Lingering() {
    for (Worker& w : workers_) w.thread.join();
  }

 private:
  Lingering() { OPENSSL_init_ssl(0, nullptr); }
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace

HubWorker::HubWorker(std::string url, HubOptions options, HubEvents events)
    : impl_(std::make_shared<Impl>(std::move(url), std::move(options), std::move(events))) {
  Lingering::Instance();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  impl_->finished = finished;
  impl_->thread = std::thread([w = impl_, finished]() mutable {
    w->io.run();
    w.reset();
    *finished = true;
  });
}

// The close goes on on the worker, which owns itself from here on: the owner never waits for
// the hub. Nothing reaches the owner's events once shuttingDown is set.
HubWorker::~HubWorker() {
  std::shared_ptr<Impl> keep = std::move(impl_);
  Impl* w = keep.get();
  std::thread thread = std::move(w->thread);
  w->Post([w] {
    w->shuttingDown = true;
    w->commands.clear();
    if (!w->session) {
      w->io.stop();
    } else if (w->state == HubState::Connecting) {
      w->session->Abort("The hub connection was disposed.");
    } else {
      w->session->GracefulStop();
      if (w->state != HubState::Disconnecting) w->session->Abort(std::nullopt);
    }
  });
  Lingering::Instance().Add(std::move(thread), w->finished);
}

void HubWorker::Start(std::function<void(std::optional<std::string>)> done) {
  Impl* w = impl_.get();
  w->Post([w, done = std::move(done)]() mutable {
    w->commands.push_back({true, std::move(done), nullptr});
    w->Pump();
  });
}

void HubWorker::Stop(std::function<void()> done) {
  Impl* w = impl_.get();
  w->Post([w, done = std::move(done)]() mutable {
    // A stop cuts short a start still under way; the start then reports this failure.
    if (w->session && w->state == HubState::Connecting)
      w->session->Abort("The hub connection was stopped before it had started.");
    w->commands.push_back({false, nullptr, std::move(done)});
    w->Pump();
  });
}

void HubWorker::Invoke(std::string target, nlohmann::json arguments,
                       std::function<void(InvokeResult)> done) {
  Impl* w = impl_.get();
  w->Post([w, target = std::move(target), arguments = std::move(arguments),
           done = std::move(done)]() mutable {
    auto fail = [&](std::string why) {
      if (done) done(InvokeResult{nullptr, std::move(why)});
    };
    if (!arguments.is_array()) return fail("The arguments of '" + target + "' are not a list.");
    if (w->state != HubState::Connected || !w->session)
      return fail("Cannot invoke '" + target + "': the hub connection is not connected.");
    const std::string id = std::to_string(++w->nextInvocationId);
    if (!w->session->Write(hubproto::InvocationRecord(target, arguments, id)))
      return fail("Cannot invoke '" + target + "': the hub connection is closing.");
    w->pending.emplace(
        id, done ? std::move(done) : [](InvokeResult) {});
  });
}

void HubWorker::Send(std::string target, nlohmann::json arguments,
                     std::function<void(std::optional<std::string>)> done) {
  Impl* w = impl_.get();
  w->Post([w, target = std::move(target), arguments = std::move(arguments),
           done = std::move(done)]() mutable {
    std::optional<std::string> error;
    if (!arguments.is_array()) {
      error = "The arguments of '" + target + "' are not a list.";
    } else if (w->state != HubState::Connected || !w->session ||
               !w->session->Write(hubproto::InvocationRecord(target, arguments, std::nullopt))) {
      error = "Cannot send '" + target + "': the hub connection is not connected.";
    }
    if (done) done(std::move(error));
  });
}

HubState HubWorker::state() const {
  return impl_->state;
}

}  // namespace platform::detail
