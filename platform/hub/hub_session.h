/*
 * Carries one hub connection from name lookup to close: an HTTP negotiate request, the WebSocket
 * upgrade, the hub handshake, then a read loop until either side ends it. Received bytes go from
 * in_ through frames_ into one of two record batches, which are decoded on the socket's thread or
 * by helpers and then committed in order to the worker's handlers. After the handshake, sending
 * goes through the out_ queue, drained by one writer coroutine at a time. Coroutines and timers
 * share plain flags such as aborted_, failing_ and closeQueued_ without locks, so all but record
 * decoding must stay on the worker's executor.
 */
#pragma once
// One connection's socket work over a stream of either kind. Instantiated once for each, in
// hub_session_plain.cpp and hub_session_tls.cpp.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

#include "platform/hub/decode_pool.h"
#include "platform/hub/fast_record.h"
#include "platform/hub/frame_reader.h"
#include "platform/hub/hub_log_lines.h"
#include "platform/hub/hub_worker_impl.h"
#include "platform/hub/read_ahead.h"
#include "platform/hub/record_batch.h"

namespace platform::detail {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using HubClock = std::chrono::steady_clock;
using boost::system::error_code;

// 65,536 bytes. A longer negotiate body makes the read fail, and the connect with it.
inline constexpr size_t kMaxNegotiateReplyBytes = 64u << 10;

// Zero, negative and NaN seconds all become a zero duration, since none of them is greater than 0;
// 2.5 becomes two and a half seconds in clock ticks.
inline HubClock::duration Duration(double seconds) {
  return std::chrono::duration_cast<HubClock::duration>(
      std::chrono::duration<double>(seconds > 0 ? seconds : 0));
}

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using Endpoints = tcp::resolver::results_type;

// Each defined beside its session's instantiation.
std::unique_ptr<PlainStream> MakeStream(asio::any_io_executor ex, ssl::context*, PlainStream*);
// The last parameter is there for overload choice: templated code passes a null Stream*, and its
// type picks the plain or the TLS version.
std::unique_ptr<TlsStream> MakeStream(asio::any_io_executor ex, ssl::context* tls, TlsStream*);
// Failure comes out as a thrown system_error, which both callers catch and turn back into an error
// code.
asio::awaitable<void> Open(PlainStream& s, const Endpoints& endpoints, const hubproto::HubUrl&);
asio::awaitable<void> Open(TlsStream& s, const Endpoints& endpoints, const hubproto::HubUrl& url);

// Held by shared_ptr: the long-running coroutines each own a reference, so the session outlives
// its last pending operation. The watchdog holds a weak one and does not prolong it.
template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
 public:
  // The handshake's record reader and the frame reader share one byte limit. A single parser,
  // decoder 0, serves the socket's thread until Pool() adds more.
  Session(HubWorker::Impl& w, hubproto::HubUrl url)
      : w_(w),
        url_(std::move(url)),
        ex_(w.io.get_executor()),
        resolver_(ex_),
        watchdog_(ex_),
        keepAliveTimer_(ex_),
        serverTimer_(ex_),
        reader_(w.options.maxMessageBytes),
        frames_(w.options.maxMessageBytes),
        parsers_(1) {}

  // Needs a shared_ptr to own the session already, because shared_from_this fails without one.
  void Begin() override { asio::co_spawn(ex_, Run(this->shared_from_this()), asio::detached); }

  void Abort(std::optional<std::string> reason) override {
    EndWith(std::move(reason), websocket::close_code::protocol_error);
  }

  // The hub sees a close with `code`, not a dropped socket (1006), whatever it does next.
  void EndWith(std::optional<std::string> reason, websocket::close_code code) {
    // The first reason wins; a later failure neither replaces it nor restarts the wait for the
    // hub's close frame.
    if (aborted_ || failing_) return;
    // Without an open hub connection there is nobody to send a close frame to, and with one
    // already queued a second must not follow, so the socket is closed directly.
    if (!connected || !ws_ || closeQueued_) {
      Teardown(std::move(reason));
      return;
    }
    // Set before the frame is queued: from now on Commit drops records and the read loop looks on
    // only for the hub's close.
    failing_ = true;
    abortReason_ = reason;
    w_.state = HubState::Disconnecting;
    keepAliveTimer_.cancel();
    serverTimer_.cancel();
    QueueCloseFrame(code);
    // Bounds the wait for the hub's answer. If none comes, the watchdog tears the connection down
    // with the same reason.
    ArmWatchdog(w_.options.closeTimeoutSeconds, std::move(reason));
  }

  // Closes the socket at once.
  void Teardown(std::optional<std::string> reason) {
    if (aborted_) return;
    // Set before anything is cancelled, so that each coroutine woken by a cancelled wait or closed
    // socket finds it and stops. It also makes a second call do nothing, which Run relies on when
    // it tears down after the read loop.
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
    // Before the connection is up this does nothing; ending an unfinished start takes Abort or
    // Teardown.
    if (!connected || closeQueued_) return;
    userStopping_ = true;
    w_.state = HubState::Disconnecting;
    // The close record has to be queued ahead of the close frame, because Write refuses everything
    // once closeQueued_ is set.
    Write(hubproto::CloseRecord());
    QueueCloseFrame(websocket::close_code::normal);
    ArmWatchdog(w_.options.closeTimeoutSeconds, std::nullopt);
  }

  // True means queued, not sent: a later write error is not reported to the caller. The time is
  // taken at queueing, and the keep-alive interval counts from it.
  bool Write(std::string record) override {
    if (!ws_ || closeQueued_ || aborted_) return false;
    out_.push_back({std::move(record), false});
    lastSent_ = HubClock::now();
    StartWriter();
    return true;
  }

 private:
  // An entry for the writer. Text records are framed by the WebSocket stream; control frames are
  // built whole beforehand and written beneath it.
  struct Out {
    std::string text;  // a control frame's: the whole frame
    bool control = false;
    bool close = false;
  };

  // Takes the pointer by value so that the coroutine's own frame keeps the session alive. Reports
  // to the worker through OnStartFinished, and after a successful start also through
  // OnSessionEnded.
  static asio::awaitable<void> Run(std::shared_ptr<Session> self) {
    std::optional<std::string> failure = co_await self->Connect();
    // Connect can return no failure although the session was torn down without a reason, for
    // instance during negotiation. Without this check such a start would count as a success.
    if (!failure && self->aborted_)
      failure = self->abortReason_.value_or("The connection stopped.");
    if (failure) {
      self->Teardown(failure);
      self->ended_ = true;
      self->w_.OnStartFinished(std::move(failure));
      co_return;
    }
    // Set before the worker is told, so that a stop or abort from its callback already takes the
    // path with a close frame.
    self->connected = true;
    self->w_.OnStartFinished(std::nullopt);
    if (self->w_.options.keepAliveSeconds > 0)
      asio::co_spawn(self->ex_, KeepAlive(self), asio::detached);
    if (self->w_.options.serverTimeoutSeconds > 0)
      asio::co_spawn(self->ex_, ServerTimeout(self), asio::detached);
    std::optional<std::string> error = co_await self->ReadLoop();
    // Has to come before Teardown, which sets aborted_ and would make Commit retire these records
    // instead of delivering them.
    self->EndBatch(false);
    self->Teardown(error);
    self->ended_ = true;
    self->w_.OnSessionEnded(std::move(error));
  }

  // There is one watchdog, and arming it replaces the former wait. Cancelling cannot recall a
  // handler that has already expired and is queued, hence the generation: armed as 1, disarmed to
  // 2 and armed again as 3, a late handler carrying 1 sees 3 and returns.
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

  // After a teardown the error code would merely say that the operation was cancelled, so the
  // reason for the teardown is preferred when there is one.
  std::string Failure(const std::string& what, const error_code& ec) {
    if (aborted_ && abortReason_) return *abortReason_;
    return what + ": " + ec.message();
  }

  // Returns the reason for a failure, or nullopt once the hub has accepted the handshake. The
  // session may be torn down during any wait, so aborted_ is checked along with the error code
  // after each one.
  asio::awaitable<std::optional<std::string>> Connect() {
    const HubOptions& o = w_.options;
    // One time limit spans name lookup, negotiation and the WebSocket upgrade together; the hub
    // handshake later gets its own.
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
      // The pointer leads into the local stream, so it is cleared before the stream goes out of
      // scope; otherwise Teardown would close a destroyed socket.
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
      // The two next_layer calls go through the read-ahead layer to the plain or TLS stream
      // itself.
      co_await Open(ws_->next_layer().next_layer(), endpoints, url_);
    } catch (const boost::system::system_error& e) {
      ec = e.code();
    }
    if (ec || aborted_) co_return Failure("Could not connect to the hub", ec);
    // Switches off the tcp_stream's own deadline; the watchdog and the server timer limit the
    // waits instead.
    beast::get_lowest_layer(*ws_).expires_never();
    // Has to be set before async_handshake, which runs the decorator on the upgrade request. The
    // headers are copied into it because the stream keeps it.
    ws_->set_option(
        websocket::stream_base::decorator([headers = o.headers](websocket::request_type& req) {
          for (const auto& [name, value] : headers) req.set(name, value);
        }));
    ws_->read_message_max(o.maxMessageBytes);
    // Each message written goes out as a single frame.
    ws_->auto_fragment(false);
    websocket::response_type upgrade;
    co_await ws_->async_handshake(upgrade, url_.HostHeader(),
                                  hubproto::WebSocketTarget(url_, token),
                                  asio::redirect_error(asio::use_awaitable, ec));
    // An answer with a status other than 101 is reported by that status, which tells more than the
    // general error code.
    if (ec || aborted_) {
      if (!aborted_ && upgrade.result_int() != 0 && upgrade.result_int() != 101)
        co_return "The hub refused the WebSocket with status " +
            std::to_string(upgrade.result_int()) + ".";
      co_return Failure("Could not open the hub's WebSocket", ec);
    }
    DisarmWatchdog();
    // From here on the frames are read here; the WebSocket only writes.
    ws_->next_layer().MoveHeldTo(in_);

    // The hub protocol handshake.
    ArmWatchdog(o.handshakeTimeoutSeconds,
                "The hub did not answer the handshake within the time-out.");
    ws_->text(true);
    // Kept in a named variable because asio::buffer refers to the bytes without owning them, and
    // they must last until the write completes.
    const std::string handshake = hubproto::HandshakeRecord();
    co_await ws_->async_write(asio::buffer(handshake),
                              asio::redirect_error(asio::use_awaitable, ec));
    if (ec || aborted_) co_return Failure("Could not send the hub handshake", ec);
    // Lets the frame reader append its text to a RecordReader. Append comes first in the
    // expression so that it runs even after a failure, and a false result sticks.
    struct ToReader {
      hubproto::RecordReader& reader;
      bool fits = true;
      void Append(std::string_view text) { fits = reader.Append(text) && fits; }
    } sink{reader_};
    const std::string tooBig = "The hub's handshake reply is larger than the limit.";
    // The reply may be split over several reads or share one with later records. If a frame brings
    // the reply and a ping together, Next() takes the reply, the ping stays in reader_, and
    // ReadLoop picks it up. Unread frames stay in in_.
    for (bool replied = false; !replied;) {
      while (in_.size() > 0 && !replied) {
        size_t used = 0;
        const FrameReader::Event event = frames_.Read(InData(), in_.size(), used, sink);
        in_.consume(used);
        if (event == FrameReader::Event::Ping) QueuePong();
        if (event == FrameReader::Event::Close)
          co_return "The hub closed the connection during the handshake" + CloseSays();
        if (event == FrameReader::Event::Broken) co_return Broken();
        if (event == FrameReader::Event::TooBig || !sink.fits) co_return tooBig;
        if (auto record = reader_.Next()) {
          if (auto refused = hubproto::ParseHandshakeReply(*record))
            co_return "The hub refused the handshake: " + *refused;
          replied = true;
        }
      }
      if (replied) break;
      co_await ReadMore(ec);
      if (ec || aborted_)
        co_return Failure("The hub closed the connection during the handshake", ec);
    }
    DisarmWatchdog();
    // Both clocks restart, so that time spent connecting does not count towards the keep-alive
    // interval or the server time-out.
    lastReceived_ = HubClock::now();
    lastSent_ = HubClock::now();
    co_return std::nullopt;
  }

  // Returns a problem or nullopt; token is set only in the second case.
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
    // Set after Host, so a configured header of the same name replaces it.
    for (const auto& [name, value] : w_.options.headers) req.set(name, value);
    // With the empty body of a POST this adds a Content-Length of 0.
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

  // Runs until the connection ends and returns why: nullopt for an orderly end, otherwise the text
  // for the worker.
  asio::awaitable<std::optional<std::string>> ReadLoop() {
    // What came with the handshake reply.
    while (std::optional<std::string> record = reader_.Next()) {
      // Next() has removed the separator. It is put back because the batch finds its records by
      // it.
      Current().Append(*record);
      Current().Append(std::string_view(&hubproto::kRecordSeparator, 1));
    }
    // The start of an unfinished record goes in last, so that the next frame's text continues it.
    Current().Append(reader_.TakeRest());
    Current().FindRecords();
    EndBatch(false);
    for (;;) {
      if (aborted_) co_return abortReason_;
      // Two levels of optional: an empty outer one means read on, while an outer one holding
      // nullopt means the connection ended without an error.
      if (std::optional<std::optional<std::string>> end = ReadFrames()) co_return *end;
      // A batch still decoding is handed on before the socket is waited on.
      if (inFlight_ && !SocketHoldsBytes()) CommitInFlight();
      error_code ec;
      co_await ReadMore(ec);
      if (aborted_) co_return abortReason_;
      if (ec) {
        // Once a close is under way, a read error is its expected end. The order picks the most
        // specific cause: our own failure, the hub's close message, the user's stop, then the
        // hub's close frame. Without any of these the connection was lost.
        if (failing_) co_return abortReason_;
        if (serverClosed_) co_return serverCloseError_;
        if (userStopping_) co_return std::nullopt;
        if (closeReceived_) co_return CloseResult();
        co_return "The connection to the hub was lost: " + ec.message();
      }
      // Any bytes count as a sign of life, even part of a frame.
      lastReceived_ = HubClock::now();
    }
  }

  // More bytes from the socket, after those held.
  asio::awaitable<void> ReadMore(error_code& ec) {
    const size_t n = co_await ws_->next_layer().next_layer().async_read_some(
        in_.prepare(kReadBytes), asio::redirect_error(asio::use_awaitable, ec));
    in_.commit(n);
  }
  // 262,144 bytes, the most that one read asks for.
  static constexpr size_t kReadBytes = 256u << 10;

  // The flat buffer keeps its bytes in one piece, so one pointer reaches them all. Fetch it anew
  // after each consume or prepare.
  const uint8_t* InData() const { return static_cast<const uint8_t*>(in_.data().data()); }

  // The frames of the bytes held, their records decoded batch by batch. A value ends the read
  // loop with it.
  std::optional<std::optional<std::string>> ReadFrames() {
    using E = FrameReader::Event;
    while (in_.size() > 0) {
      // The bytes are thrown away but the socket is still read, so that the hub's end of the
      // connection is noticed.
      if (discarding_) {
        in_.consume(in_.size());
        break;
      }
      size_t used = 0;
      // Current() is looked up for each call, because ending a batch may have switched to the
      // other one.
      const E event = frames_.Read(InData(), in_.size(), used, Current());
      in_.consume(used);
      switch (event) {
        case E::None:
        case E::Pong:
          break;
        case E::MessageEnd:
          if (failing_ || closeReceived_) {  // read on only for the hub's close frame
            EndBatch(false);
            Current().Discard();
            break;
          }
          if (std::optional<std::string> tooBig = EndMessage()) {
            // The records that came before the oversized one are delivered first; after Abort they
            // would be dropped.
            EndBatch(false);
            Abort(std::move(tooBig));
          }
          break;
        case E::Ping:
          QueuePong();
          break;
        case E::Close:
          EndBatch(false);
          Current().Discard();
          closeReceived_ = true;
          // Both close frames have now been exchanged, so the loop ends with the cause that
          // started the close.
          if (closeQueued_) {  // the answer to ours: the close is complete
            if (failing_) return abortReason_;
            if (serverClosed_) return serverCloseError_;
            if (userStopping_) return std::optional<std::string>();
            return CloseResult();
          }
          // Answered; the hub ends the connection once it has the answer.
          QueueCloseFrame(frames_.closeCode() ? frames_.closeCode() : 1000);
          // The wait for the hub to drop the connection is bounded. Running out of time gives the
          // same result as an orderly end would.
          ArmWatchdog(w_.options.closeTimeoutSeconds, CloseResult());
          discarding_ = true;
          break;
        case E::Broken:
          EndBatch(false);
          // After a broken frame the start of the next one is unknown, so nothing more is read as
          // frames. The session ends when the hub closes the socket or the watchdog fires.
          discarding_ = true;
          EndWith(Broken(), websocket::close_code::protocol_error);
          break;
        case E::TooBig:
          EndBatch(false);
          discarding_ = true;
          EndWith(TooBig(), websocket::close_code::too_big);
          break;
      }
    }
    // Records already whole are decoded while the socket is read on.
    if (!discarding_) {
      // Also finds records completed by a message that has not ended yet, so they need not wait
      // for its last frame.
      Current().FindRecords();
      EndBatch(true);
    }
    return std::nullopt;
  }

  // A message has ended: its records join the batch. A record larger than the limit is said.
  std::optional<std::string> EndMessage() {
    RecordBatch& batch = Current();
    batch.FindRecords();
    // Measures the unfinished record left in the batch. It can grow over several messages, so a
    // limit on single messages would not catch it.
    if (batch.tailSize() > w_.options.maxMessageBytes) return TooBig();
    // Messages that are already here whole join the batch of this one: a burst reaches the
    // caller's context in a few actions, not one for every message.
    if (++batchMessages_ >= kMessagesPerBatch) EndBatch(true);
    return std::nullopt;
  }

  std::string CloseSays() const {
    return frames_.closeReason().empty() ? "." : ": " + std::string(frames_.closeReason());
  }
  // Status 1000 is a normal closure and no error. Status 1011 with the reason "busy" gives "...
  // with status 1011: busy", and without a reason "... with status 1011.".
  std::optional<std::string> CloseResult() const {
    if (frames_.closeCode() == 1000) return std::nullopt;
    return "The hub closed the WebSocket with status " + std::to_string(frames_.closeCode()) +
           CloseSays();
  }
  std::string Broken() const {
    return std::string(
               "The connection to the hub was lost: a frame broke the WebSocket "
               "protocol (") +
           frames_.broken() + ").";
  }

  // As many messages as the handlers' pools keep for reuse, with room to spare.
  static constexpr int kMessagesPerBatch = 32;
  // Fewer records than this are decoded on the socket's thread: waking the helpers costs more.
  static constexpr size_t kRecordsForHelpers = 4;
  static constexpr size_t kMostHelpers = 4;

  std::string TooBig() const {
    return "A message from the hub is larger than the limit of " +
           std::to_string(w_.options.maxMessageBytes) + " bytes.";
  }

  RecordBatch& Current() { return batches_[current_]; }

  // Asks the TCP socket what can be read without waiting, beneath TLS too. An error counts as
  // nothing there, so the batch in flight is handed on.
  bool SocketHoldsBytes() {
    error_code ec;
    return beast::get_lowest_layer(*ws_).socket().available(ec) > 0 && !ec;
  }

  // Decodes the batch's records and hands them on, in the order they came. With `mayDefer`, a
  // batch large enough for the helpers is left to them while the socket is read on; it is
  // handed on before the next batch, or before the socket is waited on.
  void EndBatch(bool mayDefer) {
    batchMessages_ = 0;
    // The earlier batch goes first, which keeps the records in order and frees the pool and
    // decoding_, both of which serve one batch at a time.
    CommitInFlight();
    RecordBatch& batch = Current();
    if (batch.count() == 0) return;
    // simdjson may read past the end of its input by up to this many bytes, so they must exist
    // before decoding starts.
    batch.Pad(simdjson::SIMDJSON_PADDING);
    // Must be set before the pool begins, since the helpers find their batch through it.
    decoding_ = &batch;
    // Three records are decoded right here; four go to the helpers if the machine has more than
    // one core.
    DecodePool* pool = batch.count() >= kRecordsForHelpers ? Pool() : nullptr;
    if (!pool) {
      for (size_t i = 0; i < batch.count(); ++i) DecodeRecord(i, 0);
      Commit(batch);
      return;
    }
    pool->Begin(batch.count());
    if (mayDefer) {
      inFlight_ = &batch;
      // Flips between 0 and 1. New text now goes to the other batch, and the unfinished record
      // moves along with it, so the socket's thread does not append to what the helpers read.
      current_ ^= 1;
      batch.MoveTailTo(Current());
      return;
    }
    pool->Finish();
    Commit(batch);
  }

  void CommitInFlight() {
    if (!inFlight_) return;
    pool_->Finish();
    // inFlight_ is cleared before Commit calls the handlers, so the batch cannot be committed
    // twice.
    Commit(*std::exchange(inFlight_, nullptr));
  }

  // The helpers, started by the first batch that needs them; none on a single core.
  DecodePool* Pool() {
    if (!pool_) {
      const size_t cores = std::thread::hardware_concurrency();
      // Leaves one core for the socket's thread: 8 cores give 4 helpers, 2 cores give 1. An
      // unknown count is reported as 0 and gives none, so decoding stays on the socket's thread.
      const size_t helpers = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
      if (helpers == 0) return nullptr;
      // Sized before the helpers start, because they index this vector concurrently and it must
      // not be reallocated under them.
      parsers_.resize(helpers + 1);
      pool_ =
          std::make_unique<DecodePool>(helpers, [this](size_t i, size_t d) { DecodeRecord(i, d); });
    }
    return pool_.get();
  }

  // Invocations and pings read with simdjson, the arguments decoded by their handler as they
  // are met; on any thread of the pool, touching only the record's slot. GiveUp leaves the
  // record to the nlohmann reader, on the socket's thread.
  void DecodeRecord(size_t i, size_t decoder) {
    RecordBatch& batch = *decoding_;
    RecordSlot& slot = batch.slot(i);
    slot.kind = hubproto::ReadFastRecord(
        parsers_[decoder], batch.record(i), slot.size, batch.readableFrom(i), slot.invocationId,
        slot.hasInvocationId, [&](std::string_view target, simdjson::ondemand::array& arguments) {
          if (!w_.events.decodeFast) return false;
          slot.delivery = w_.events.decodeFast(target, arguments);
          return slot.delivery != nullptr;
        });
    // The arguments may have been decoded before the reader gave up on the rest. That delivery is
    // dropped, as the slow reader decodes the record anew.
    if (slot.kind == hubproto::FastKind::GiveUp) HubDelivery::Retire(std::move(slot.delivery));
  }

  // Hands the decoded records on as one batch, and reads those the fast reader left.
  void Commit(RecordBatch& batch) {
    if (w_.events.beforeRecords) w_.events.beforeRecords();
    for (size_t i = 0; i < batch.count(); ++i) {
      RecordSlot& slot = batch.slot(i);
      // Checked for each record because handling one can change the answer: if the third of five
      // is the hub's close message, the last two are retired undelivered.
      if (aborted_ || failing_ || serverClosed_ || w_.shuttingDown) {
        HubDelivery::Retire(std::move(slot.delivery));
        continue;
      }
      switch (slot.kind) {
        case hubproto::FastKind::GiveUp:
          HandleParsed(hubproto::ParseMessage(batch.text(i)));
          break;
        // Needs no answer; its arrival already moved lastReceived_ on.
        case hubproto::FastKind::Ping:
          break;
        case hubproto::FastKind::Invocation:
          w_.events.deliver(std::move(slot.delivery));
          // Handlers return nothing, so a hub waiting for a client result is told so.
          if (slot.hasInvocationId)
            Write(hubproto::CompletionErrorRecord(slot.invocationId,
                                                  "Client did not provide a result."));
          break;
      }
    }
    if (w_.events.afterRecords) w_.events.afterRecords();
    // Comes last, because the slots and the record text are used throughout the loop.
    batch.Clear();
  }

  void HandleParsed(hubproto::ParsedMessage parsed) {
    if (!parsed.message) {
      Abort("The hub sent a malformed message: " + parsed.problem + ".");
      return;
    }
    hubproto::Message& m = *parsed.message;
    using T = hubproto::MessageType;
    // The type is a plain number from the hub, so it may match no enumerator; such values end in
    // the default case.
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
                 std::string(kHubUnknownInvocation) + *m.invocationId + " ignored.");
          break;
        }
        // The callback is taken out of the map before it is called, so it may start or finish
        // other invocations without invalidating the iterator.
        auto done = std::move(it->second);
        w_.pending.erase(it);
        InvokeResult result;
        // An error takes precedence over a result. With neither, the caller gets an empty
        // InvokeResult, as for a method that returns nothing.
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
        // The refusal is logged below like the other streaming messages; only this type also gets
        // an answer.
        [[fallthrough]];
      case T::StreamItem:
      case T::CancelInvocation:
        w_.Log(eng::LogLevel::Warning,
               std::string(kHubStreamRefused) + std::to_string(m.type) + ") refused.");
        break;
      case T::Ping:
        break;
      case T::Close:
        // Makes Commit drop the records that follow, and makes the read loop report
        // serverCloseError_, which stays empty when the hub gave no error.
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

  void QueueCloseFrame(uint16_t code) {
    if (closeQueued_ || !ws_) return;
    // From here on Write and QueuePong refuse, so no frame is queued behind the close frame.
    closeQueued_ = true;
    // The status goes out high byte first: 1002 is 0x03EA, sent as 0x03 and 0xEA.
    const char payload[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
    out_.push_back({ControlFrame(frame::kClose, std::string_view(payload, 2)), true, true});
    StartWriter();
  }

  // Answers the last ping with its payload.
  void QueuePong() {
    if (closeQueued_ || !ws_) return;
    // The payload is copied into the new frame at once, so the frame reader can move on before the
    // pong is sent.
    out_.push_back({ControlFrame(frame::kPong, frames_.control()), true, false});
    StartWriter();
  }

  // A client's control frame, masked as every frame a client sends must be.
  std::string ControlFrame(uint8_t opcode, std::string_view payload) {
    std::string f;
    f.reserve(6 + payload.size());
    // The top bit marks a complete, unfragmented frame: a close, opcode 8, gives 0x88.
    f.push_back(static_cast<char>(0x80 | opcode));
    // The top bit says the payload is masked, the other seven hold its length. Control payloads
    // are at most 125 bytes, so no longer length form is needed. A close with its two status bytes
    // gives 0x82 and a frame of 8 bytes.
    f.push_back(static_cast<char>(0x80 | payload.size()));
    const uint32_t key = maskKeys_();
    const char mask[4] = {static_cast<char>(key >> 24), static_cast<char>(key >> 16),
                          static_cast<char>(key >> 8), static_cast<char>(key)};
    f.append(mask, 4);
    // The four mask bytes repeat over the payload: byte 5 is combined with mask byte 1.
    for (size_t i = 0; i < payload.size(); ++i) f.push_back(payload[i] ^ mask[i % 4]);
    return f;
  }

  void StartWriter() {
    // One writer at a time: the WebSocket stream allows a single write in progress, and a control
    // frame written beneath it must not land inside another frame.
    if (writing_) return;
    writing_ = true;
    asio::co_spawn(ex_, WriteLoop(this->shared_from_this()), asio::detached);
  }

  static asio::awaitable<void> WriteLoop(std::shared_ptr<Session> self) {
    error_code ec;
    while (!self->out_.empty() && !self->aborted_) {
      // Moved out of the queue first, so the bytes being sent stay put while new entries are
      // added.
      Out item = std::move(self->out_.front());
      self->out_.pop_front();
      if (item.control) {
        co_await asio::async_write(self->ws_->next_layer(), asio::buffer(item.text),
                                   asio::redirect_error(asio::use_awaitable, ec));
      } else {
        co_await self->ws_->async_write(asio::buffer(item.text),
                                        asio::redirect_error(asio::use_awaitable, ec));
      }
      // Nothing may follow a close frame. After a write error the rest is dropped as well, and the
      // read loop is left to report the lost connection.
      if (ec || item.close) break;
    }
    self->out_.clear();
    self->writing_ = false;
  }

  static asio::awaitable<void> KeepAlive(std::shared_ptr<Session> self) {
    const auto interval = Duration(self->w_.options.keepAliveSeconds);
    error_code ec;
    while (!self->ended_ && !self->aborted_ && !self->failing_) {
      // Writes do not touch the timer; the deadline is worked out again after each wake. With an
      // interval of 15 seconds and a write at second 10, the wake at 15 finds 5 seconds gone,
      // sends nothing and waits until 25.
      self->keepAliveTimer_.expires_at(self->lastSent_ + interval);
      co_await self->keepAliveTimer_.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (self->ended_ || self->aborted_ || self->failing_) break;
      if (HubClock::now() - self->lastSent_ >= interval) self->Write(hubproto::PingRecord());
    }
  }

  static asio::awaitable<void> ServerTimeout(std::shared_ptr<Session> self) {
    const auto timeout = Duration(self->w_.options.serverTimeoutSeconds);
    error_code ec;
    while (!self->ended_ && !self->aborted_ && !self->failing_) {
      // Works like the keep-alive timer, but counts from the last bytes received.
      self->serverTimer_.expires_at(self->lastReceived_ + timeout);
      co_await self->serverTimer_.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (self->ended_ || self->aborted_ || self->failing_) break;
      if (HubClock::now() - self->lastReceived_ >= timeout) {
        self->EndWith("Server timeout elapsed without receiving a message from the hub.",
                      websocket::close_code::going_away);
        break;
      }
    }
  }

  // A reference, so the worker's state must outlive the session.
  HubWorker::Impl& w_;
  const hubproto::HubUrl url_;
  asio::any_io_executor ex_;
  tcp::resolver resolver_;
  asio::steady_timer watchdog_;
  asio::steady_timer keepAliveTimer_;
  asio::steady_timer serverTimer_;
  // Raised by each arming and disarming; a handler with an older number does nothing.
  uint64_t watchGeneration_ = 0;
  // Set only while Negotiate runs, so that Teardown can close that connection too.
  beast::tcp_stream* negotiateSocket_ = nullptr;
  using WebSocket = websocket::stream<ReadAhead<Stream>>;
  std::unique_ptr<WebSocket> ws_;
  hubproto::RecordReader reader_;  // the handshake's
  // Two, so that one is read into while the helpers decode the other.
  RecordBatch batches_[2];
  int current_ = 0;
  RecordBatch* inFlight_ = nullptr;  // handed to the helpers, not yet on
  // The batch DecodeRecord works on, whether helpers or the socket's thread run it.
  RecordBatch* decoding_ = nullptr;
  int batchMessages_ = 0;
  beast::flat_buffer in_;  // received, not yet read as frames
  FrameReader frames_;
  std::random_device maskKeys_;
  std::vector<simdjson::ondemand::parser> parsers_;  // one for each decoder
  std::deque<Out> out_;
  bool writing_ = false;
  bool closeQueued_ = false;
  bool aborted_ = false;
  bool failing_ = false;  // our close frame is out; waiting for the hub's
  bool closeReceived_ = false;
  bool discarding_ = false;  // the frames that follow are not read
  // The reason of the first failure or teardown; empty if it was given none.
  std::optional<std::string> abortReason_;
  bool userStopping_ = false;
  bool serverClosed_ = false;
  std::optional<std::string> serverCloseError_;
  bool ended_ = false;
  HubClock::time_point lastSent_ = HubClock::now();
  HubClock::time_point lastReceived_ = HubClock::now();
  // Last: its threads end, their batch done, before what they use goes.
  std::unique_ptr<DecodePool> pool_;
};

extern template class Session<PlainStream>;
extern template class Session<TlsStream>;

}  // namespace platform::detail
