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
#include "platform/hub/hub_types.h"

namespace platform {

namespace detail {
class HubWorker;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// One positional argument; an optional one reads null (or a missing argument) as empty.
template <class T>
T ReadHubArgument(const nlohmann::json& value) {
  if constexpr (IsOptional<T>::value) {
    if (value.is_null()) return std::nullopt;
    return ReadHubArgument<typename T::value_type>(value);
  } else {
    return value.template get<T>();
  }
}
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

  // Handlers by target name, called on the executor. Registering a target again replaces its
  // handler; messages for targets without a handler are logged and ignored.
  // Typed: On<int64_t, std::string>("Target", [](int64_t id, std::string text) {...}) reads the
  // arguments by position (missing ones read as null); a message whose arguments do not
  // convert is logged and dropped. Untyped: On("Target", [](const nlohmann::json& args) {...})
  // gets the whole argument list.
  template <class... Args, class F>
  void On(std::string target, F handler);
  void Off(std::string_view target);
  // Runs whenever the connection closes after having started, with the error or none.
  void OnClosed(ClosedCallback callback);

 private:
  struct Shared;
  void Register(std::string target, Handler handler);
  template <class... Args, class F, size_t... I>
  static void CallTyped(const F& handler, const nlohmann::json& args, std::index_sequence<I...>) {
    static const nlohmann::json kNull;
    handler(detail::ReadHubArgument<std::decay_t<Args>>(I < args.size() ? args[I] : kNull)...);
  }

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<detail::HubWorker> worker_;
};

template <class... Args, class F>
void HubConnection::On(std::string target, F handler) {
  if constexpr (sizeof...(Args) == 0 && std::is_invocable_v<F&, const nlohmann::json&>) {
    Register(std::move(target), Handler(std::move(handler)));
  } else {
    Register(target, Handler([target, handler = std::move(handler)](const nlohmann::json& args) {
               try {
                 CallTyped<Args...>(handler, args, std::index_sequence_for<Args...>{});
               } catch (const nlohmann::json::exception& e) {
                 eng::Log::Error("Hub message '" + target +
                                 "' has arguments of the wrong type: " + e.what());
               }
             }));
  }
}

}  // namespace platform
