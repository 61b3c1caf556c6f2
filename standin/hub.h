#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/http_types.h"

namespace standin {

namespace detail {
class HubCore;
}

// An invocation that a client sent to the hub.
struct Invocation {
  std::string connectionId;
  std::string target;
  std::optional<std::string> invocationId;  // absent for a send without completion
  nlohmann::json arguments = nlohmann::json::array();
};

// How the hub completes a client's invocation that carries an invocation id.
struct Completion {
  std::optional<nlohmann::json> result;  // {"type":3,...,"result":...}
  std::optional<std::string> error;      // {"type":3,...,"error":...}
  bool reply = true;                     // false: never complete it

  static Completion Result(nlohmann::json value) { return {std::move(value), std::nullopt, true}; }
  static Completion Void() { return {std::nullopt, std::nullopt, true}; }
  static Completion Error(std::string message) { return {std::nullopt, std::move(message), true}; }
  static Completion Never() { return {std::nullopt, std::nullopt, false}; }
};

enum class HandshakeMode {
  Accept,
  Refuse,  // answer the handshake with an error, then close
  Ignore,  // never answer the handshake
};

struct HubConnectionInfo {
  std::string connectionId;
  std::vector<Header> negotiateHeaders;  // headers of the negotiate request, if there was one
  std::vector<Header> headers;           // headers of the WebSocket upgrade request
  std::string query;                     // query of the WebSocket upgrade request
  bool negotiated = false;
  bool handshaken = false;  // the hub protocol handshake was accepted
  bool open = false;        // the socket is still open
  int pingsReceived = 0;
  int pingsSent = 0;  // queued to the socket; whatever is sent afterwards is written after them
  int messagesReceived = 0;      // every hub message after the handshake, pings included
  std::optional<int> closeCode;  // of the client's WebSocket close frame; none for a dropped socket
};

// One hub of the stand-in, speaking the SignalR JSON hub protocol over WebSockets. Everything
// here may be called from any thread; settings apply to connections that arrive afterwards.
class Hub {
 public:
  using InvocationHandler = std::function<Completion(const Invocation&)>;

  explicit Hub(std::string path);
  ~Hub();
  Hub(const Hub&) = delete;
  Hub& operator=(const Hub&) = delete;

  const std::string& path() const;

  void SetHandshake(HandshakeMode mode, std::string refuseError = "Handshake refused.");
  // Seconds between the hub's pings to each client; 0 sends none. Default 15.
  void SetPingInterval(double seconds);
  // Replaces the negotiate reply (a redirect, no WebSockets transport, an error...);
  // nullopt restores the normal one.
  void SetNegotiateReply(std::optional<Reply> reply);
  // A message or partial record larger than this closes the connection with an error.
  void SetMaxMessageBytes(size_t bytes);

  // Answers client invocations of `target`. Without a handler, an invocation with an id is
  // completed with the error "Unknown hub method '<target>'".
  void OnInvocation(std::string target, InvocationHandler handler);
  void OnInvocation(std::string target, Completion completion);

  // Server-to-client invocation without an invocation id. False when the connection is not
  // open and handshaken.
  bool Invoke(std::string_view connectionId, std::string_view target,
              nlohmann::json arguments = nlohmann::json::array());
  // The same to every open connection; returns how many it went to.
  int InvokeAll(std::string_view target, nlohmann::json arguments = nlohmann::json::array());
  // Raw WebSocket text frames, written as given (records split or joined as the test likes).
  bool SendFrames(std::string_view connectionId, std::vector<std::string> frames);
  // The same frames serialised together and written to the socket in one go, as a busy server
  // does, so that a load test measures the client rather than a write per frame. Nothing else
  // must be sent to the connection meanwhile (the WebSocket's own writer is bypassed).
  bool SendFramesAtOnce(std::string_view connectionId, std::vector<std::string> frames);
  // Bytes written to the socket as they are: frames a WebSocket would never write (reserved
  // bits set, a masked server frame) for a client's protocol errors.
  bool SendBytes(std::string_view connectionId, std::string bytes);
  // A close message ({"type":7}, with the error when given), then the WebSocket close.
  bool Close(std::string_view connectionId, std::optional<std::string> error = std::nullopt);
  // Closes the socket at once, without any close message.
  bool Drop(std::string_view connectionId);

  std::vector<HubConnectionInfo> connections() const;
  std::optional<HubConnectionInfo> connection(std::string_view connectionId) const;
  std::vector<std::string> openConnectionIds() const;
  std::vector<Invocation> invocations() const;
  std::vector<Invocation> invocations(std::string_view target) const;

  detail::HubCore& core() { return *core_; }

 private:
  std::unique_ptr<detail::HubCore> core_;
};

}  // namespace standin
