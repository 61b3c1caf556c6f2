/*
 * Runs one hub connection through build, start, close and disposal. The constructor posts the
 * build to the main-thread queue, and StartConnectionAsync polls each frame until the connection
 * exists. Two counters keep a second start or stop from overlapping the first: an extra start runs
 * its `onFullQue`, while an extra Dispose adds its callback to the list that FinishDispose runs.
 * Owner callbacks may destroy the client, so the code around them works on local copies or checks
 * an alive token.
 */
#include "foundation/net/signalr_client.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "platform/hub/hub_connection.h"

namespace brimble {

SignalRClient::SignalRClient(std::string url, std::string accessToken,
                             std::function<void()> onConnectionClose) {
  if (eng::Engine* engine = AppServices::Current().engine)
    mainThreadContext_ = engine->mainThreadShared();
  // CreateConnection is virtual, and a call made directly from this constructor would not reach a
  // derived override. Posting it lets the derived constructor finish first.
  ExecuteOnMainThread([this, url = std::move(url), token = std::move(accessToken),
                       onClose = std::move(onConnectionClose)]() mutable {
    // A client disposed before its build never gets a connection behind the owner's back.
    if (disposeRequested_) return;
    CreateConnection(url, token, std::move(onClose));
  });
}

SignalRClient::~SignalRClient() = default;

void SignalRClient::CreateConnection(const std::string& url, const std::string& accessToken,
                                     std::function<void()> onConnectionClose) {
  onDisconnect_ = std::move(onConnectionClose);
  platform::HubOptions options;
  options.headers = {{"Authorization", "Bearer " + accessToken},
                     {"UniqueId", Prefs().GetDeviceId()}};
  // The connection's dispatcher holds the queue weakly: it does not prolong the queue's life, and
  // an action that comes after the queue has gone is dropped.
  std::weak_ptr<eng::MainThreadQueue> queue = mainThreadContext_;
  connection_ = std::make_unique<platform::HubConnection>(url, std::move(options),
                                                          [queue](std::function<void()> action) {
                                                            if (auto q = queue.lock())
                                                              q->Post(std::move(action));
                                                          });
  connection_->OnClosed([this](std::optional<std::string> error) { OnDisconnect(error); });
}

bool SignalRClient::IsConnected() const {
  return connection_ && connection_->state() == platform::HubState::Connected;
}

eng::Task SignalRClient::StartConnectionAsync(std::function<void()> onFullQue) {
  return StartWhenBuilt(AliveToken(), this, std::move(onFullQue));
}

// Static, with the alive token passed in, because the client can be destroyed while this coroutine
// waits. `self` may be touched only after the token has been checked following each resume.
eng::Task SignalRClient::StartWhenBuilt(std::weak_ptr<char> alive, SignalRClient* self,
                                        std::function<void()> onFullQue) {
  eng::Log::Info(kSignalRStarting);
  for (;;) {
    if (alive.expired()) co_return;
    if (self->connection_) {
      self->StartConnection(std::move(onFullQue));
      co_return;
    }
    co_await eng::NextFrame{};
  }
}

// At most one start is in flight. The counter is raised before Start and lowered in OnStartEnded,
// after the owner's callback, so a start requested from inside that callback still counts as a
// second one and runs `onFullQue`.
void SignalRClient::StartConnection(std::function<void()> onFullQue) {
  if (activeConnectCalls_ != 0) {
    if (onFullQue) onFullQue();
    return;
  }
  if (!connection_) {
    eng::Log::Info(kSignalRConnectionIsNull);
    return;
  }
  activeConnectCalls_ = 1;
  // The connection hands its completion to the main-thread queue and drops it once the
  // connection is gone, so `this` is alive whenever it runs.
  connection_->Start([this](std::optional<std::string> error) { OnStartEnded(error); });
}

void SignalRClient::OnStartEnded(const std::optional<std::string>& error) {
  std::weak_ptr<char> alive = AliveToken();
  if (!error) {
    // The action is moved into a local first, so the function being run survives even if it
    // destroys this client.
    if (auto started = std::move(OnConnectionStarted)) started();
    eng::Log::Info(kSignalRStarted);
  } else {
    if (auto failed = std::move(ConnectionFailed)) failed();
    eng::Log::Error(std::string(kSignalRFailed) + *error + "\n");
  }
  // The owner may have dropped the client in its callback.
  if (alive.expired()) return;
  // Both are cleared whichever one ran, so neither can fire for a later start. This also drops an
  // action that the callback has just set.
  OnConnectionStarted = nullptr;
  ConnectionFailed = nullptr;
  --activeConnectCalls_;
}

void SignalRClient::OnDisconnect(const std::optional<std::string>& error) {
  eng::Log::Info(std::string(kSignalRClosed) + error.value_or("") + " \n");
  if (onDisconnect_) onDisconnect_();
}

void SignalRClient::Dispose(std::function<void()> callback) {
  eng::Log::Info(kSignalRDisposing);
  OnConnectionStarted = nullptr;
  ConnectionFailed = nullptr;
  // Stops a build that is still queued from creating a connection after this point.
  disposeRequested_ = true;
  // Removing the close handler first keeps this deliberate stop from reaching the owner's close
  // callback.
  if (connection_) connection_->OnClosed({});
  if (callback) disposeCallbacks_.push_back(std::move(callback));
  // The callback is already in the list, so the disposal in flight will run it.
  if (activeDisconnectCalls_ != 0) return;
  activeDisconnectCalls_ = 1;
  if (!connection_) {
    // With nothing to stop, completion is still posted, so the callback does not run inside the
    // caller's own Dispose call.
    ExecuteOnMainThread([this] { FinishDispose(); });
    return;
  }
  connection_->Stop([this] {
    connection_.reset();
    eng::Log::Info(kSignalRDisposed);
    FinishDispose();
  });
}

void SignalRClient::FinishDispose() {
  // The list is moved out and the counter lowered before any callback runs, so a callback can call
  // Dispose again and begin a new round.
  std::vector<std::function<void()>> callbacks = std::move(disposeCallbacks_);
  disposeCallbacks_.clear();
  --activeDisconnectCalls_;
  // A callback may drop this client: touch nothing of it from here on.
  for (auto& callback : callbacks) callback();
}

void SignalRClient::ExecuteOnMainThread(std::function<void()> action) {
  if (!mainThreadContext_) {
    eng::Log::Error(kSignalRNoMainThread);
    return;
  }
  // The action is bound to this client's life, which is what lets callers capture a plain `this`.
  mainThreadContext_->Post(
      eng::BindAlive(this, [action = std::move(action)](SignalRClient*) { action(); }));
}

}  // namespace brimble
