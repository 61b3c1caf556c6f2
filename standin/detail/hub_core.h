#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "standin/hub.h"

namespace standin::detail {

// What the script side can do to one live socket. Implementations post the work to the io
// thread, so these may be called from any thread.
class SocketControl {
 public:
  virtual ~SocketControl() = default;
  virtual void SendFrames(std::vector<std::string> frames) = 0;
  virtual void SendFramesAtOnce(std::vector<std::string> frames) = 0;
  virtual void SendBytes(std::string bytes) = 0;
  virtual void Close(std::optional<std::string> error) = 0;
  virtual void Drop() = 0;
};

struct HubSettings {
  HandshakeMode handshake = HandshakeMode::Accept;
  std::string refuseError;
  double pingIntervalSeconds = 15;
  size_t maxMessageBytes = 1u << 20;
};

// The shared state of one hub: settings, handlers, connections and what arrived. Guarded by
// one mutex; no socket work happens under it.
class HubCore {
 public:
  explicit HubCore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // Used by the server's io thread.
  Reply Negotiate(const Request& request);
  // The connection id for a WebSocket upgrade, or nullopt when its id= names no negotiation.
  std::optional<std::string> Upgrade(const Request& request);
  void Attach(const std::string& id, std::weak_ptr<SocketControl> socket);
  void Handshaken(const std::string& id);
  void MessageReceived(const std::string& id, bool ping);
  void Detach(const std::string& id);
  void PingSent(const std::string& id);
  void CloseFrameReceived(const std::string& id, int code);
  // Records the invocation and says how to answer it (nullopt: send nothing).
  std::optional<Completion> ClientInvocation(Invocation invocation);
  HubSettings settings() const;

  // Used by Hub.
  void SetHandshake(HandshakeMode mode, std::string error);
  void SetPingInterval(double seconds);
  void SetNegotiateReply(std::optional<Reply> reply);
  void SetMaxMessageBytes(size_t bytes);
  void OnInvocation(std::string target, Hub::InvocationHandler handler);
  std::shared_ptr<SocketControl> OpenSocket(std::string_view id) const;
  std::vector<std::shared_ptr<SocketControl>> OpenSockets() const;
  std::vector<HubConnectionInfo> connections() const;
  std::optional<HubConnectionInfo> connection(std::string_view id) const;
  std::vector<Invocation> invocations() const;

 private:
  struct Connection {
    HubConnectionInfo info;
    std::string token;
    std::weak_ptr<SocketControl> socket;
  };
  Connection* Find(std::string_view id);
  const Connection* Find(std::string_view id) const;
  std::string NewId();

  const std::string path_;
  mutable std::mutex mutex_;
  HubSettings settings_;
  std::optional<Reply> negotiateReply_;
  std::map<std::string, Hub::InvocationHandler, std::less<>> handlers_;
  std::vector<Connection> connections_;
  std::vector<Invocation> invocations_;
  uint64_t counter_ = 0;
};

}  // namespace standin::detail
