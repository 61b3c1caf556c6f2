#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/hub/hub_handler.h"
#include "platform/hub/hub_types.h"

namespace platform {

namespace detail {
class HubWorker;
}  // namespace detail

// A client of a SignalR hub: JSON hub protocol over a WebSocket, on a worker thread of its own.
// Every callback (handlers, completions, start, stop, closed) is handed to the executor given
// at construction, normally the engine's main-thread queue; the worker touches no caller
// state. No automatic reconnection: a closed connection stays closed until started again.
class HubConnection {
 public:
  using Executor = std::function<void(std::function<void()>)>;
  using StartCallback = std::function<void(std::optional<std::string> error)>;
  using ClosedCallback = std::function<void(std::optional<std::string> error)>;
  using InvokeCallback = std::function<void(const InvokeResult& result)>;
  using SendCallback = std::function<void(std::optional<std::string> error)>;
  using Handler = std::function<void(const nlohmann::json& arguments)>;

  // `url` is the hub's address (http, https, ws or wss).
  HubConnection(std::string url, HubOptions options, Executor executor);
  // Closes the connection; no callback of this connection runs afterwards, even one already
  // handed to the executor.
  ~HubConnection();
  HubConnection(const HubConnection&) = delete;
  HubConnection& operator=(const HubConnection&) = delete;

  // Negotiates, opens the WebSocket and completes the handshake; `done` gets the error or none.
  void Start(StartCallback done = {});
  // Sends a close message, closes the socket, then runs `done`. Cuts short a start in flight.
  void Stop(std::function<void()> done = {});
  // An invocation that waits for the hub's completion.
  void Invoke(std::string target, nlohmann::json arguments, InvokeCallback done = {});
  // An invocation without completion; `done` (optional) tells whether it could be sent.
  void Send(std::string target, nlohmann::json arguments, SendCallback done = {});

  HubState state() const;
  bool connected() const { return state() == HubState::Connected; }

  // Handlers by target name, matched without regard to case, called on the executor.
  // Registering a target again replaces its handler; messages for targets without a handler
  // are logged and ignored.
  // Typed: On<int64_t, std::string>("Target", [](int64_t id, std::string text) {...}) reads the
  // arguments by position with the wire models' JSON rules (missing ones read as null), on the
  // worker thread, so the executor gets the values ready; a message whose arguments do not
  // read is logged ("Hub message 'Target' does not read: argument 1: ...") and dropped.
  // Untyped: On("Target", [](const nlohmann::json& args) {...}) gets the whole argument list.
  template <class... Args, class F>
  void On(std::string target, F handler);
  void Off(std::string_view target);
  // Runs whenever the connection closes after having started, with the error or none.
  void OnClosed(ClosedCallback callback);

 private:
  struct Shared;
  void Register(std::string target, std::shared_ptr<const detail::HubHandler> handler);

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<detail::HubWorker> worker_;
};

template <class... Args, class F>
void HubConnection::On(std::string target, F handler) {
  if constexpr (sizeof...(Args) == 0 && std::is_invocable_v<F&, const nlohmann::json&>) {
    Register(std::move(target), std::make_shared<detail::JsonHubHandler<F>>(std::move(handler)));
  } else {
    Register(target,
             std::make_shared<detail::TypedHubHandler<F, Args...>>(target, std::move(handler)));
  }
}

}  // namespace platform
