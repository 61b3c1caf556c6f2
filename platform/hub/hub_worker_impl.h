#pragma once
// The hub worker's state and its sessions' common face, shared by the worker and the plain and
// TLS session units (each instantiates its session on its own, to keep the build parallel).
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "platform/hub/asio.h"
#include "platform/hub/hub_protocol.h"
#include "platform/hub/hub_worker.h"

namespace platform::detail {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;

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

// A session of the kind the address asks for (plain for http/ws, TLS for https/wss).
std::shared_ptr<SessionBase> MakePlainSession(HubWorker::Impl& worker, const hubproto::HubUrl& url);
std::shared_ptr<SessionBase> MakeTlsSession(HubWorker::Impl& worker, const hubproto::HubUrl& url);

}  // namespace platform::detail
