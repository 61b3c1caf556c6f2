/*
 * Keeps the hub's record of connections, invocations, handlers and settings, and turns the public
 * Hub calls into sends on live sockets. An entry starts in HubCore::Negotiate, or in Upgrade for a
 * client that skips negotiation, passes through Attach and Handshaken, and stays listed after
 * Detach so that it can still be inspected. One mutex guards this state. Hub's senders fetch a
 * socket from the core and use it after the mutex is released; a connection that is closed or not
 * yet handshaken yields none.
 */
#include "standin/hub.h"

#include <random>

#include "standin/detail/hub_core.h"

namespace standin {
namespace detail {

// Takes no lock itself: Negotiate and Upgrade call it with the mutex held, which protects the
// counter. The counter prefix keeps ids distinct even if two random parts were equal.
std::string HubCore::NewId() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::mt19937 gen(device());
  std::uniform_int_distribution<int> pick(0, 61);
  std::string id = std::to_string(++counter_) + "-";
  for (int i = 0; i < 16; ++i) id.push_back(kChars[pick(gen)]);
  return id;
}

// The caller must hold the mutex for as long as it uses the pointer, which points into the
// connection list.
HubCore::Connection* HubCore::Find(std::string_view id) {
  for (Connection& c : connections_)
    if (c.info.connectionId == id) return &c;
  return nullptr;
}

const HubCore::Connection* HubCore::Find(std::string_view id) const {
  for (const Connection& c : connections_)
    if (c.info.connectionId == id) return &c;
  return nullptr;
}

Reply HubCore::Negotiate(const Request& request) {
  std::lock_guard lock(mutex_);
  // A replacement reply is sent before any entry is made, so negotiating this way adds nothing to
  // the connection list.
  if (negotiateReply_) return *negotiateReply_;
  int version = 0;
  // A version that is missing or not a number counts as 0.
  if (auto v = request.queryValue("negotiateVersion")) version = std::atoi(v->c_str());
  Connection c;
  c.info.connectionId = NewId();
  // From version 1 on, the client opens its socket with a separate token. Version 0 has no token
  // in its reply, so the connection id has to serve as one for the lookup in Upgrade.
  c.token = version >= 1 ? NewId() : c.info.connectionId;
  c.info.negotiateHeaders = request.headers;
  c.info.negotiated = true;
  nlohmann::ordered_json reply;
  reply["negotiateVersion"] = version >= 1 ? 1 : 0;
  reply["connectionId"] = c.info.connectionId;
  if (version >= 1) reply["connectionToken"] = c.token;
  reply["availableTransports"] = nlohmann::ordered_json::array(
      {{{"transport", "WebSockets"}, {"transferFormats", {"Text", "Binary"}}}});
  connections_.push_back(std::move(c));
  return Reply::Json(reply);
}

// Claims the entry for an arriving WebSocket and returns its connection id, or nullopt when the
// request's "id" matches no unused entry. Without an "id" the client has skipped negotiation and
// gets a new entry.
std::optional<std::string> HubCore::Upgrade(const Request& request) {
  std::lock_guard lock(mutex_);
  const std::optional<std::string> token = request.queryValue("id");
  Connection* c = nullptr;
  if (token) {
    // Recorded upgrade headers mark an entry as used, so a token opens one socket and cannot be
    // taken again after that socket closes.
    for (Connection& candidate : connections_)
      if (candidate.token == *token && !candidate.info.open && candidate.info.headers.empty())
        c = &candidate;
    if (!c) return std::nullopt;
  } else {
    connections_.push_back({});
    c = &connections_.back();
    c->info.connectionId = NewId();
  }
  c->info.headers = request.headers;
  c->info.query = request.query;
  // Set before the WebSocket handshake has run. Pushes stay impossible until Handshaken is called,
  // because OpenSocket checks both flags.
  c->info.open = true;
  return c->info.connectionId;
}

// Only a weak pointer is kept, so the hub's list does not prolong a socket's life.
void HubCore::Attach(const std::string& id, std::weak_ptr<SocketControl> socket) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) c->socket = std::move(socket);
}

void HubCore::Handshaken(const std::string& id) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) c->info.handshaken = true;
}

void HubCore::MessageReceived(const std::string& id, bool ping) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) {
    ++c->info.messagesReceived;
    if (ping) ++c->info.pingsReceived;
  }
}

void HubCore::PingSent(const std::string& id) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) ++c->info.pingsSent;
}

void HubCore::CloseFrameReceived(const std::string& id, int code) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) c->info.closeCode = code;
}

// Does no harm when repeated: a socket calls it when its read loop ends and again from its
// destructor. The counters and the close code stay readable.
void HubCore::Detach(const std::string& id) {
  std::lock_guard lock(mutex_);
  if (Connection* c = Find(id)) {
    c->info.open = false;
    c->socket.reset();
  }
}

// Records the invocation, runs its handler and returns what to send back. The handler also runs
// when the client gave no id, but then, as with Completion::Never, the result is nullopt and
// nothing is sent.
std::optional<Completion> HubCore::ClientInvocation(Invocation invocation) {
  Hub::InvocationHandler handler;
  {
    std::lock_guard lock(mutex_);
    invocations_.push_back(invocation);
    auto it = handlers_.find(invocation.target);
    // The handler is copied out so that it runs without the mutex. It may then call the hub, for
    // example Invoke or invocations(), which would otherwise wait on a lock its own caller holds.
    if (it != handlers_.end()) handler = it->second;
  }
  Completion completion = handler
                              ? handler(invocation)
                              : Completion::Error("Unknown hub method '" + invocation.target + "'");
  if (!invocation.invocationId || !completion.reply) return std::nullopt;
  return completion;
}

// Returns a copy. A socket takes one when it is built, which is why later changes leave existing
// connections as they are.
HubSettings HubCore::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void HubCore::SetHandshake(HandshakeMode mode, std::string error) {
  std::lock_guard lock(mutex_);
  settings_.handshake = mode;
  settings_.refuseError = std::move(error);
}

void HubCore::SetPingInterval(double seconds) {
  std::lock_guard lock(mutex_);
  // A negative interval becomes 0, for which a socket starts no ping loop.
  settings_.pingIntervalSeconds = seconds < 0 ? 0 : seconds;
}

void HubCore::SetNegotiateReply(std::optional<Reply> reply) {
  std::lock_guard lock(mutex_);
  negotiateReply_ = std::move(reply);
}

void HubCore::SetMaxMessageBytes(size_t bytes) {
  std::lock_guard lock(mutex_);
  settings_.maxMessageBytes = bytes;
}

void HubCore::OnInvocation(std::string target, Hub::InvocationHandler handler) {
  std::lock_guard lock(mutex_);
  handlers_[std::move(target)] = std::move(handler);
}

// The returned pointer keeps the socket alive after the mutex is released. It is null when the
// connection is unknown, closed or not handshaken, or when the socket object is already gone.
std::shared_ptr<SocketControl> HubCore::OpenSocket(std::string_view id) const {
  std::lock_guard lock(mutex_);
  const Connection* c = Find(id);
  if (!c || !c->info.open || !c->info.handshaken) return nullptr;
  return c->socket.lock();
}

std::vector<std::shared_ptr<SocketControl>> HubCore::OpenSockets() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<SocketControl>> out;
  for (const Connection& c : connections_)
    if (c.info.open && c.info.handshaken)
      if (auto s = c.socket.lock()) out.push_back(std::move(s));
  return out;
}

std::vector<HubConnectionInfo> HubCore::connections() const {
  std::lock_guard lock(mutex_);
  std::vector<HubConnectionInfo> out;
  // Leaves out clients that negotiated but never opened a socket; connection(id) still finds
  // those.
  for (const Connection& c : connections_)
    if (!c.info.headers.empty() || c.info.open) out.push_back(c.info);
  return out;
}

std::optional<HubConnectionInfo> HubCore::connection(std::string_view id) const {
  std::lock_guard lock(mutex_);
  const Connection* c = Find(id);
  if (!c) return std::nullopt;
  return c->info;
}

std::vector<Invocation> HubCore::invocations() const {
  std::lock_guard lock(mutex_);
  return invocations_;
}

}  // namespace detail

namespace {

// Serialises one hub message on a single line and ends it with the record separator, by which the
// receiver finds where it stops.
std::string Record(const nlohmann::json& message) {
  std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\x1e');
  return text;
}

}  // namespace

Hub::Hub(std::string path) : core_(std::make_unique<detail::HubCore>(std::move(path))) {}
// Defined here because the header only declares HubCore, and unique_ptr needs the complete type to
// destroy it.
Hub::~Hub() = default;

const std::string& Hub::path() const {
  return core_->path();
}

void Hub::SetHandshake(HandshakeMode mode, std::string refuseError) {
  core_->SetHandshake(mode, std::move(refuseError));
}
void Hub::SetPingInterval(double seconds) {
  core_->SetPingInterval(seconds);
}
void Hub::SetNegotiateReply(std::optional<Reply> reply) {
  core_->SetNegotiateReply(std::move(reply));
}
void Hub::SetMaxMessageBytes(size_t bytes) {
  core_->SetMaxMessageBytes(bytes);
}

void Hub::OnInvocation(std::string target, InvocationHandler handler) {
  core_->OnInvocation(std::move(target), std::move(handler));
}

void Hub::OnInvocation(std::string target, Completion completion) {
  // The lambda holds its own copy and returns a fresh one for each invocation.
  core_->OnInvocation(std::move(target), [completion](const Invocation&) { return completion; });
}

// True means the message was handed to the socket, not that it was written: the connection may
// still end before its queue is sent.
bool Hub::Invoke(std::string_view connectionId, std::string_view target, nlohmann::json arguments) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  nlohmann::json message = {{"type", 1}, {"target", target}, {"arguments", std::move(arguments)}};
  socket->SendFrames({Record(message)});
  return true;
}

int Hub::InvokeAll(std::string_view target, nlohmann::json arguments) {
  auto sockets = core_->OpenSockets();
  // Serialised once, since the record is the same for every client.
  const std::string record =
      Record({{"type", 1}, {"target", target}, {"arguments", std::move(arguments)}});
  for (auto& s : sockets) s->SendFrames({record});
  return static_cast<int>(sockets.size());
}

bool Hub::SendFrames(std::string_view connectionId, std::vector<std::string> frames) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  socket->SendFrames(std::move(frames));
  return true;
}

bool Hub::SendFramesAtOnce(std::string_view connectionId, std::vector<std::string> frames) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  socket->SendFramesAtOnce(std::move(frames));
  return true;
}

bool Hub::SendBytes(std::string_view connectionId, std::string bytes) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  socket->SendBytes(std::move(bytes));
  return true;
}

bool Hub::Close(std::string_view connectionId, std::optional<std::string> error) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  socket->Close(std::move(error));
  return true;
}

bool Hub::Drop(std::string_view connectionId) {
  auto socket = core_->OpenSocket(connectionId);
  if (!socket) return false;
  socket->Drop();
  return true;
}

std::vector<HubConnectionInfo> Hub::connections() const {
  return core_->connections();
}

std::optional<HubConnectionInfo> Hub::connection(std::string_view connectionId) const {
  return core_->connection(connectionId);
}

// Lists the connections whose flags allow a push at the moment of the snapshot; one may close
// before the caller uses its id.
std::vector<std::string> Hub::openConnectionIds() const {
  std::vector<std::string> out;
  for (const auto& c : core_->connections())
    if (c.open && c.handshaken) out.push_back(c.connectionId);
  return out;
}

std::vector<Invocation> Hub::invocations() const {
  return core_->invocations();
}

std::vector<Invocation> Hub::invocations(std::string_view target) const {
  std::vector<Invocation> out;
  for (auto& i : core_->invocations())
    if (i.target == target) out.push_back(i);
  return out;
}

}  // namespace standin
