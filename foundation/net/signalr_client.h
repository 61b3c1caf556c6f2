#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/task.h"

namespace platform {
class HubConnection;
}  // namespace platform

namespace brimble {

// Base of the client's hub clients: one hub connection built with the player's access token and
// device identifier, started and stopped off the main thread, with every completion, close and
// message brought back to the engine's main-thread queue in the order it happened. Derived
// clients register their messages in CreateConnection and know nothing of starting or stopping.
//
// Owner's order: construct on the main thread; set OnConnectionStarted and ConnectionFailed;
// run StartConnectionAsync on a component; invoke while IsConnected; Dispose before the owning
// scene ends. Both one-shot actions are cleared after every start attempt.
class SignalRClient : public eng::Trackable {
 public:
  // `url` is the hub's full address. The connection is built at the main thread's next dispatch,
  // once the derived constructor has set its own fields.
  SignalRClient(std::string url, std::string accessToken, std::function<void()> onConnectionClose);
  ~SignalRClient() override;

  // One-shot: run after the next start succeeds or fails.
  std::function<void()> OnConnectionStarted;
  std::function<void()> ConnectionFailed;

  bool IsConnected() const;
  // Waits frame by frame until the connection is built, then StartConnection(onFullQue).
  eng::Task StartConnectionAsync(std::function<void()> onFullQue = {});
  // Starts the connection; while another start is in flight, runs `onFullQue` instead.
  virtual void StartConnection(std::function<void()> onFullQue);
  // Stops and drops the connection, then runs `callback` on the main thread. The owner's close
  // callback never runs for this close. A Dispose while another is in flight starts nothing new
  // and gets its callback when that one ends.
  void Dispose(std::function<void()> callback = {});
  // Posts `action` to the main thread; it is dropped if this client is gone by then.
  void ExecuteOnMainThread(std::function<void()> action);

  int32_t activeConnectCalls() const { return activeConnectCalls_; }
  int32_t activeDisconnectCalls() const { return activeDisconnectCalls_; }
  // The connection while there is one (derived clients register their handlers on it).
  platform::HubConnection* connection() const { return connection_.get(); }

 protected:
  // Builds the connection. Derived clients call this first, then register their handlers on
  // connection().
  virtual void CreateConnection(const std::string& url, const std::string& accessToken,
                                std::function<void()> onConnectionClose);

 private:
  static eng::Task StartWhenBuilt(std::weak_ptr<char> alive, SignalRClient* self,
                                  std::function<void()> onFullQue);
  void OnStartEnded(const std::optional<std::string>& error);
  void OnDisconnect(const std::optional<std::string>& error);
  void FinishDispose();

  std::unique_ptr<platform::HubConnection> connection_;
  std::function<void()> onDisconnect_;
  std::shared_ptr<eng::MainThreadQueue> mainThreadContext_;
  int32_t activeConnectCalls_ = 0;
  int32_t activeDisconnectCalls_ = 0;
  std::vector<std::function<void()>> disposeCallbacks_;
  bool disposeRequested_ = false;
};

}  // namespace brimble
