/*
 * Runs the server side of one hub connection: it accepts the WebSocket, splits the incoming text
 * into records, answers them and writes whatever the hub pushes. Run reads and passes each record
 * to HandleRecord, which treats records as handshake requests until one is accepted. Output goes
 * through Queue, and a single WriteLoop sends it in order; only Drop bypasses the queue. The queue
 * and flags have no lock, so calls from outside are moved to the stream's executor first. The
 * coroutines hold shared pointers, so the object may outlive Run.
 */
#include "standin/detail/hub_socket.h"

#include <deque>

#include "standin/detail/hub_core.h"

namespace standin::detail {
namespace {

// JSON output escapes control characters inside strings, so this byte cannot occur within a
// serialised record.
constexpr char kSeparator = '\x1e';

std::string Record(const nlohmann::json& message) {
  std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back(kSeparator);
  return text;
}

class HubSocket : public SocketControl, public std::enable_shared_from_this<HubSocket> {
 public:
  HubSocket(HubCore& hub, std::string id, beast::tcp_stream stream)
      : hub_(hub),
        id_(std::move(id)),
        settings_(hub.settings()),
        ws_(std::move(stream)),
        pingTimer_(ws_.get_executor()) {}

  // Covers a connection whose accept failed, where Run returns before its own Detach. The hub must
  // therefore outlive its sockets.
  ~HubSocket() override { hub_.Detach(id_); }

  asio::awaitable<void> Run(http::request<http::string_body> request) {
    auto self = shared_from_this();
    beast::error_code ec;
    // The WebSocket layer applies its own timeouts, set next; a deadline left on the TCP stream
    // could cut the connection off in the middle.
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    // Limits one WebSocket message. A record spread over several messages is limited separately,
    // in the loop below.
    ws_.read_message_max(settings_.maxMessageBytes);
    co_await ws_.async_accept(request, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return;
    // Only now can the hub reach this socket; before the accept there is no WebSocket to write to.
    hub_.Attach(id_, weak_from_this());

    beast::flat_buffer buffer;
    std::string pending;
    for (;;) {
      co_await ws_.async_read(buffer, asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
      pending += beast::buffers_to_string(buffer.data());
      buffer.consume(buffer.size());
      size_t start = 0;
      // A message may hold several records or part of one. With "A|B|C", where "|" is the
      // separator, A and B are handled, start ends at 4 and "C" waits for the next read. The flag
      // is tested first so that records behind a rejected handshake are skipped.
      for (size_t end; !ignoring_ && (end = pending.find(kSeparator, start)) != std::string::npos;
           start = end + 1) {
        HandleRecord(std::string_view(pending).substr(start, end - start));
      }
      pending.erase(0, start);
      if (ignoring_) pending.clear();
      // What is left has no separator yet, so without this limit a client could make it grow
      // forever. Reading continues after the close is queued, so that the client's close frame can
      // arrive.
      if (pending.size() > settings_.maxMessageBytes) {
        CloseWith("Connection closed with an error. The message is larger than the limit.");
        pending.clear();
      }
    }
    // Whoever began the closing handshake, a close frame from the client leaves its code.
    if (ws_.reason().code != websocket::close_code::none)
      hub_.CloseFrameReceived(id_, ws_.reason().code);
    // Set before the cancel: a ping wait that has already finished reports no error, and the ping
    // loop then stops on this flag.
    ended_ = true;
    pingTimer_.cancel();
    // Called here as well as in the destructor, because a writer or ping coroutine may hold the
    // object a little longer.
    hub_.Detach(id_);
  }

  // Dispatched, not posted: a post from the server's own thread (a route pushing to a client)
  // waits until its handler returns, so a later post from another thread would overtake it.
  void SendFrames(std::vector<std::string> frames) override {
    asio::dispatch(ws_.get_executor(), [self = shared_from_this(), frames = std::move(frames)] {
      for (const std::string& f : frames) self->Queue({f, false});
    });
  }

  void SendFramesAtOnce(std::vector<std::string> frames) override {
    // Unmasked final text frames, as a server writes them.
    std::string wire;
    size_t total = 0;
    // 10 bytes is the largest header written below: one for the type, one for the length marker
    // and eight for the length.
    for (const std::string& f : frames) total += f.size() + 10;
    wire.reserve(total);
    for (const std::string& f : frames) {
      // The final-fragment bit, 0x80, together with the text opcode, 1.
      wire.push_back('\x81');
      const size_t n = f.size();
      // Lengths up to 125 fit in one byte; longer ones follow a marker, high byte first. A length
      // of 300 is written as 126, 1, 44, since 1 * 256 + 44 = 300.
      if (n < 126) {
        wire.push_back(static_cast<char>(n));
      } else if (n < 65536) {
        wire.push_back(126);
        wire.push_back(static_cast<char>(n >> 8));
        wire.push_back(static_cast<char>(n & 0xff));
      } else {
        wire.push_back(127);
        for (int shift = 56; shift >= 0; shift -= 8)
          wire.push_back(static_cast<char>((static_cast<uint64_t>(n) >> shift) & 0xff));
      }
      wire += f;
    }
    asio::post(ws_.get_executor(), [self = shared_from_this(), wire = std::move(wire)] {
      self->Queue({std::move(wire), false, true});
    });
  }

  void SendBytes(std::string bytes) override {
    asio::post(ws_.get_executor(), [self = shared_from_this(), bytes = std::move(bytes)] {
      self->Queue({std::move(bytes), false, true});
    });
  }

  void Close(std::optional<std::string> error) override {
    asio::dispatch(ws_.get_executor(), [self = shared_from_this(), error = std::move(error)] {
      self->CloseWith(error);
    });
  }

  // Output still queued is lost. The pending read fails, which ends Run, and no close code is
  // recorded unless a close frame had already arrived.
  void Drop() override {
    asio::dispatch(ws_.get_executor(),
                   [self = shared_from_this()] { beast::get_lowest_layer(self->ws_).close(); });
  }

 private:
  struct Out {
    std::string text;
    bool closeFrame = false;
    bool raw = false;  // frames already serialised, for the socket itself
  };

  void Queue(Out out) {
    // Nothing may follow a close frame, so later output is dropped without notice. What was queued
    // before it is still sent.
    if (closeQueued_ || ended_) return;
    if (out.closeFrame) closeQueued_ = true;
    out_.push_back(std::move(out));
    if (!writing_) {
      // Set before the spawn so that a second call does not start another loop: the stream allows
      // one write at a time.
      writing_ = true;
      asio::co_spawn(ws_.get_executor(), WriteLoop(shared_from_this()), asio::detached);
    }
  }

  static asio::awaitable<void> WriteLoop(std::shared_ptr<HubSocket> self) {
    beast::error_code ec;
    while (!self->out_.empty() && !self->ended_) {
      // Moved into the coroutine because the write uses this text until it completes, while Queue
      // may change the deque.
      Out item = std::move(self->out_.front());
      self->out_.pop_front();
      if (item.closeFrame) {
        co_await self->ws_.async_close(websocket::close_code::normal,
                                       asio::redirect_error(asio::use_awaitable, ec));
        break;
      }
      if (item.raw) {
        co_await asio::async_write(self->ws_.next_layer(), asio::buffer(item.text),
                                   asio::redirect_error(asio::use_awaitable, ec));
        if (ec) break;
        continue;
      }
      self->ws_.text(true);
      co_await self->ws_.async_write(asio::buffer(item.text),
                                     asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
    }
    // After a failed write or a close the remaining items are discarded. There is no suspension
    // between the last check of the queue and clearing the flag, so the next Queue call starts a
    // new loop.
    self->out_.clear();
    self->writing_ = false;
  }

  // The first ping comes one full interval after the handshake. These are hub messages of type 6,
  // not WebSocket ping frames.
  static asio::awaitable<void> PingLoop(std::shared_ptr<HubSocket> self, double seconds) {
    beast::error_code ec;
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
    while (!self->ended_) {
      self->pingTimer_.expires_after(interval);
      co_await self->pingTimer_.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (ec || self->ended_) break;
      self->Queue({Record({{"type", 6}}), false});
      self->hub_.PingSent(self->id_);
    }
  }

  // Queues the close message ahead of the close frame, so the client can read the reason first. If
  // a close is already queued, both are dropped.
  void CloseWith(const std::optional<std::string>& error) {
    nlohmann::json message = {{"type", 7}};
    if (error) message["error"] = *error;
    Queue({Record(message), false});
    Queue({{}, true});
  }

  void HandleRecord(std::string_view record) {
    // Without exceptions, unreadable text gives a discarded value, which fails the is_object
    // checks below and is answered like any other bad message.
    const nlohmann::json message = nlohmann::json::parse(record, nullptr, false);
    if (!handshaken_) {
      HandleHandshake(message);
      return;
    }
    if (!message.is_object() || !message.contains("type") || !message["type"].is_number_integer()) {
      CloseWith("Connection closed with an error. The message could not be read.");
      return;
    }
    const int type = message["type"].get<int>();
    // Counted before the contents are checked, so a malformed invocation and a type not handled
    // below are included. Handshake records have already returned above.
    hub_.MessageReceived(id_, type == 6);
    if (type == 1) {
      Invocation invocation;
      invocation.connectionId = id_;
      if (message.contains("target") && message["target"].is_string())
        invocation.target = message["target"].get<std::string>();
      if (message.contains("invocationId") && message["invocationId"].is_string())
        invocation.invocationId = message["invocationId"].get<std::string>();
      if (message.contains("arguments")) invocation.arguments = message["arguments"];
      if (invocation.target.empty() || !invocation.arguments.is_array()) {
        CloseWith("Connection closed with an error. The invocation could not be read.");
        return;
      }
      // Copied because the invocation is moved away. ClientInvocation returns a completion only
      // when an id was present, so reading it below is valid.
      const std::optional<std::string> id = invocation.invocationId;
      if (auto completion = hub_.ClientInvocation(std::move(invocation))) {
        nlohmann::json reply = {{"type", 3}, {"invocationId", *id}};
        // An error takes precedence over a result. With neither, the reply carries only the type
        // and the id, which completes a call without a value.
        if (completion->error) {
          reply["error"] = *completion->error;
        } else if (completion->result) {
          reply["result"] = *completion->result;
        }
        Queue({Record(reply), false});
      }
    } else if (type == 4) {
      // A streaming call without an id is passed over, as there is nothing to address the error
      // to.
      if (message.contains("invocationId") && message["invocationId"].is_string()) {
        Queue({Record({{"type", 3},
                       {"invocationId", message["invocationId"]},
                       {"error", "Streaming is not supported by this hub."}}),
               false});
      }
    } else if (type == 7) {
      Queue({{}, true});
    }
  }

  void HandleHandshake(const nlohmann::json& message) {
    if (!message.is_object() || !message.contains("protocol") || !message["protocol"].is_string()) {
      Queue({Record({{"error", "The handshake request could not be read."}}), false});
      Queue({{}, true});
      // The read loop keeps running but throws its input away, so the closing handshake can still
      // finish.
      ignoring_ = true;
      return;
    }
    const std::string protocol = message["protocol"].get<std::string>();
    if (protocol != "json") {
      Queue({Record({{"error", "The protocol '" + protocol + "' is not supported."}}), false});
      Queue({{}, true});
      ignoring_ = true;
      return;
    }
    switch (settings_.handshake) {
      case HandshakeMode::Ignore:
        // The socket stays open and unanswered. As it never counts as handshaken, the hub will not
        // push to it.
        ignoring_ = true;
        return;
      case HandshakeMode::Refuse:
        Queue({Record({{"error", settings_.refuseError}}), false});
        Queue({{}, true});
        ignoring_ = true;
        return;
      case HandshakeMode::Accept:
        break;
    }
    handshaken_ = true;
    // Known as handshaken before the reply leaves: a client that has its reply can be pushed
    // to at once, and a push posted now still runs after the reply is queued.
    hub_.Handshaken(id_);
    // An empty object is the reply that accepts the handshake; a refusal carries an "error" field.
    Queue({"{}" + std::string(1, kSeparator), false});
    if (settings_.pingIntervalSeconds > 0)
      asio::co_spawn(ws_.get_executor(),
                     PingLoop(shared_from_this(), settings_.pingIntervalSeconds), asio::detached);
  }

  HubCore& hub_;
  const std::string id_;
  // A snapshot from construction, so the limits and handshake mode hold for the whole connection.
  const HubSettings settings_;
  websocket::stream<beast::tcp_stream> ws_;
  // Declared after the stream because its initialiser takes the stream's executor.
  asio::steady_timer pingTimer_;
  std::deque<Out> out_;
  bool writing_ = false;
  bool closeQueued_ = false;
  bool handshaken_ = false;
  bool ignoring_ = false;
  bool ended_ = false;
};

}  // namespace

// Run and the senders use shared_from_this, so the socket has to be owned by a shared_ptr from the
// start. This one keeps it alive until Run returns.
asio::awaitable<void> ServeHubSocket(HubCore& hub, std::string connectionId,
                                     beast::tcp_stream stream,
                                     http::request<http::string_body> request) {
  auto socket = std::make_shared<HubSocket>(hub, std::move(connectionId), std::move(stream));
  co_await socket->Run(std::move(request));
}

}  // namespace standin::detail
