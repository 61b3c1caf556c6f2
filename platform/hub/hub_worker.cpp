#include "platform/hub/hub_worker.h"

#include <openssl/ssl.h>
#include <simdjson.h>

#include <mutex>

#include "platform/hub/asio.h"
#include "platform/hub/hub_worker_impl.h"

namespace platform::detail {

std::shared_ptr<SessionBase> HubWorker::Impl::MakeSession(const hubproto::HubUrl& parsed) {
  return parsed.tls ? MakeTlsSession(*this, parsed) : MakePlainSession(*this, parsed);
}

void HubWorker::Impl::Pump() {
  while (!busy && !commands.empty() && !shuttingDown) {
    Command command = std::move(commands.front());
    commands.pop_front();
    if (command.start) {
      if (state != HubState::Disconnected) {
        if (command.startDone) command.startDone("The hub connection has already been started.");
        continue;
      }
      std::string error;
      std::optional<hubproto::HubUrl> parsed = hubproto::ParseHubUrl(url, &error);
      if (!parsed) {
        if (command.startDone) command.startDone("Bad hub address: " + error + ".");
        continue;
      }
      busy = true;
      state = HubState::Connecting;
      startDone = std::move(command.startDone);
      session = MakeSession(*parsed);
      session->Begin();
    } else {
      if (!session) {
        if (command.stopDone) command.stopDone();
        continue;
      }
      busy = true;
      if (command.stopDone) stopWaiters.push_back(std::move(command.stopDone));
      session->GracefulStop();
    }
  }
}

void HubWorker::Impl::OnStartFinished(std::optional<std::string> error) {
  auto done = std::move(startDone);
  startDone = nullptr;
  if (error) {
    state = HubState::Disconnected;
    session.reset();
  } else {
    state = HubState::Connected;
  }
  if (done && !shuttingDown) done(std::move(error));
  busy = false;
  MaybeFinishShutdown();
  Pump();
}

void HubWorker::Impl::OnSessionEnded(std::optional<std::string> error) {
  state = HubState::Disconnected;
  session.reset();
  FailPending("Invocation canceled because the hub connection closed.");
  if (events.closed && !shuttingDown) events.closed(std::move(error));
  auto waiters = std::move(stopWaiters);
  stopWaiters.clear();
  for (auto& w : waiters) w();
  busy = false;
  MaybeFinishShutdown();
  Pump();
}

void HubWorker::Impl::FailPending(const std::string& why) {
  auto calls = std::move(pending);
  pending.clear();
  if (shuttingDown) return;
  for (auto& [id, done] : calls) done(InvokeResult{nullptr, why});
}

namespace {

// Workers whose owner has gone, finishing their close on their own (within the close wait).
// Joined at exit, so that no socket work outlives the libraries it uses: OpenSSL is set up
// first, so that its clean-up at exit runs after these joins, and so are the statics a worker
// still uses as it closes, which their libraries make on first use: the error categories it
// words errors with, and simdjson's chosen implementation, which it reads with (one made after
// this would be gone while a worker still calls it).
class Lingering {
 public:
  static Lingering& Instance() {
    static Lingering lingering;
    return lingering;
  }
  void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> finished) {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (!*it->finished) {
        ++it;
        continue;
      }
      it->thread.join();
      it = workers_.erase(it);
    }
    workers_.push_back({std::move(thread), std::move(finished)});
  }
  ~Lingering() {
    for (Worker& w : workers_) w.thread.join();
  }

 private:
  Lingering() {
    OPENSSL_init_ssl(0, nullptr);
    namespace asio = boost::asio;
    namespace beast = boost::beast;
    for (const boost::system::error_code& ec : {
             asio::error::make_error_code(asio::error::eof),
             asio::error::make_error_code(asio::error::host_not_found),
             asio::error::make_error_code(asio::error::service_not_found),
             asio::error::make_error_code(asio::error::operation_aborted),
             asio::error::make_error_code(asio::error::no_recovery),
             make_error_code(asio::ssl::error::stream_truncated),
             make_error_code(beast::error::timeout),
             make_error_code(beast::http::error::end_of_stream),
             make_error_code(beast::websocket::error::closed),
         })
      (void)ec.message();
    (void)make_error_condition(beast::websocket::condition::handshake_failed).message();
    // simdjson picks the implementation its readers dispatch to on first use, in statics too.
    [[maybe_unused]] const bool valid = simdjson::validate_utf8("", 0);
    (void)simdjson::get_active_implementation()->name();
  }
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace

HubWorker::HubWorker(std::string url, HubOptions options, HubEvents events)
    : impl_(std::make_shared<Impl>(std::move(url), std::move(options), std::move(events))) {
  Lingering::Instance();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  impl_->finished = finished;
  impl_->thread = std::thread([w = impl_, finished]() mutable {
    w->io.run();
    w.reset();
    *finished = true;
  });
}

// The close goes on on the worker, which owns itself from here on: the owner never waits for
// the hub. Nothing reaches the owner's events once shuttingDown is set.
HubWorker::~HubWorker() {
  std::shared_ptr<Impl> keep = std::move(impl_);
  Impl* w = keep.get();
  std::thread thread = std::move(w->thread);
  w->Post([w] {
    w->shuttingDown = true;
    w->commands.clear();
    if (!w->session) {
      w->io.stop();
    } else if (w->state == HubState::Connecting) {
      w->session->Abort("The hub connection was disposed.");
    } else {
      w->session->GracefulStop();
      if (w->state != HubState::Disconnecting) w->session->Abort(std::nullopt);
    }
  });
  Lingering::Instance().Add(std::move(thread), w->finished);
}

void HubWorker::Start(std::function<void(std::optional<std::string>)> done) {
  Impl* w = impl_.get();
  w->Post([w, done = std::move(done)]() mutable {
    w->commands.push_back({true, std::move(done), nullptr});
    w->Pump();
  });
}

void HubWorker::Stop(std::function<void()> done) {
  Impl* w = impl_.get();
  w->Post([w, done = std::move(done)]() mutable {
    // A stop cuts short a start still under way; the start then reports this failure.
    if (w->session && w->state == HubState::Connecting)
      w->session->Abort("The hub connection was stopped before it had started.");
    w->commands.push_back({false, nullptr, std::move(done)});
    w->Pump();
  });
}

void HubWorker::Invoke(std::string target, nlohmann::json arguments,
                       std::function<void(InvokeResult)> done) {
  Impl* w = impl_.get();
  w->Post([w, target = std::move(target), arguments = std::move(arguments),
           done = std::move(done)]() mutable {
    auto fail = [&](std::string why) {
      if (done) done(InvokeResult{nullptr, std::move(why)});
    };
    if (!arguments.is_array()) return fail("The arguments of '" + target + "' are not a list.");
    if (w->state != HubState::Connected || !w->session)
      return fail("Cannot invoke '" + target + "': the hub connection is not connected.");
    const std::string id = std::to_string(++w->nextInvocationId);
    if (!w->session->Write(hubproto::InvocationRecord(target, arguments, id)))
      return fail("Cannot invoke '" + target + "': the hub connection is closing.");
    w->pending.emplace(
        id, done ? std::move(done) : [](InvokeResult) {});
  });
}

void HubWorker::Send(std::string target, nlohmann::json arguments,
                     std::function<void(std::optional<std::string>)> done) {
  Impl* w = impl_.get();
  w->Post([w, target = std::move(target), arguments = std::move(arguments),
           done = std::move(done)]() mutable {
    std::optional<std::string> error;
    if (!arguments.is_array()) {
      error = "The arguments of '" + target + "' are not a list.";
    } else if (w->state != HubState::Connected || !w->session ||
               !w->session->Write(hubproto::InvocationRecord(target, arguments, std::nullopt))) {
      error = "Cannot send '" + target + "': the hub connection is not connected.";
    }
    if (done) done(std::move(error));
  });
}

HubState HubWorker::state() const {
  return impl_->state;
}

}  // namespace platform::detail
