#include "platform/hub/hub_connection.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/hub/hub_worker.h"

namespace platform {

const char* ToString(HubState state) {
  switch (state) {
    case HubState::Disconnected:
      return "Disconnected";
    case HubState::Connecting:
      return "Connecting";
    case HubState::Connected:
      return "Connected";
    case HubState::Disconnecting:
      return "Disconnecting";
  }
  return "Disconnected";
}

// What posted callbacks share with the connection. It outlives the connection while callbacks
// wait in the executor; `alive` turns them into no-ops once the connection is gone.
struct HubConnection::Shared : std::enable_shared_from_this<HubConnection::Shared> {
  explicit Shared(Executor e) : executor(std::move(e)) {}

  void Post(std::function<void()> action) {
    if (!executor) return;
    executor([self = shared_from_this(), action = std::move(action)] {
      if (self->alive) action();
    });
  }

  std::shared_ptr<const Handler> FindHandler(const std::string& target) {
    std::lock_guard lock(mutex);
    auto it = handlers.find(target);
    return it == handlers.end() ? nullptr : it->second;
  }

  // Argument values go back to the worker to be freed: it allocated them, and glibc's malloc
  // serialises frees of another thread's memory on that thread's arena.
  void Bury(nlohmann::json value) {
    std::lock_guard lock(graveMutex);
    graves.push_back(std::move(value));
  }
  void FreeGraves() {
    std::vector<nlohmann::json> dead;
    {
      std::lock_guard lock(graveMutex);
      dead.swap(graves);
    }
  }

  Executor executor;
  std::atomic<bool> alive{true};
  std::mutex graveMutex;
  std::vector<nlohmann::json> graves;
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Handler>, std::less<>> handlers;
  std::shared_ptr<const ClosedCallback> closed;
};

HubConnection::HubConnection(std::string url, HubOptions options, Executor executor)
    : shared_(std::make_shared<Shared>(std::move(executor))) {
  if (!shared_->executor)
    eng::Log::Error("Hub connection without an executor: no callback will run.");
  std::weak_ptr<Shared> weak = shared_;
  detail::HubEvents events;
  events.invocation = [weak](std::string target, nlohmann::json arguments) {
    auto s = weak.lock();
    if (!s) return;
    s->Post([s = s.get(), target = std::move(target), arguments = std::move(arguments)]() mutable {
      if (auto handler = s->FindHandler(target)) {
        (*handler)(arguments);
      } else {
        eng::Log::Warning("Hub message '" + target + "' has no handler; ignored.");
      }
      s->Bury(std::move(arguments));
    });
  };
  events.afterRecords = [weak] {
    if (auto s = weak.lock()) s->FreeGraves();
  };
  events.closed = [weak](std::optional<std::string> error) {
    auto s = weak.lock();
    if (!s) return;
    s->Post([s = s.get(), error = std::move(error)] {
      std::shared_ptr<const ClosedCallback> closed;
      {
        std::lock_guard lock(s->mutex);
        closed = s->closed;
      }
      if (closed && *closed) (*closed)(error);
    });
  };
  events.log = [weak](eng::LogLevel level, std::string text) {
    if (auto s = weak.lock())
      s->Post([level, text = std::move(text)] { eng::Log::Write(level, text); });
  };
  worker_ =
      std::make_unique<detail::HubWorker>(std::move(url), std::move(options), std::move(events));
}

HubConnection::~HubConnection() {
  shared_->alive = false;
  worker_.reset();
}

void HubConnection::Start(StartCallback done) {
  worker_->Start([s = shared_, done = std::move(done)](std::optional<std::string> error) mutable {
    if (done) s->Post([done = std::move(done), error = std::move(error)] { done(error); });
  });
}

void HubConnection::Stop(std::function<void()> done) {
  worker_->Stop([s = shared_, done = std::move(done)]() mutable {
    if (done) s->Post(std::move(done));
  });
}

void HubConnection::Invoke(std::string target, nlohmann::json arguments, InvokeCallback done) {
  worker_->Invoke(
      std::move(target), std::move(arguments),
      [s = shared_, done = std::move(done)](InvokeResult result) mutable {
        if (done) s->Post([done = std::move(done), result = std::move(result)] { done(result); });
      });
}

void HubConnection::Send(std::string target, nlohmann::json arguments, SendCallback done) {
  worker_->Send(std::move(target), std::move(arguments),
                [s = shared_, done = std::move(done)](std::optional<std::string> error) mutable {
                  if (done)
                    s->Post([done = std::move(done), error = std::move(error)] { done(error); });
                });
}

HubState HubConnection::state() const {
  return worker_->state();
}

void HubConnection::Register(std::string target, Handler handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->handlers[std::move(target)] = std::make_shared<const Handler>(std::move(handler));
}

void HubConnection::Off(std::string_view target) {
  std::lock_guard lock(shared_->mutex);
  auto it = shared_->handlers.find(target);
  if (it != shared_->handlers.end()) shared_->handlers.erase(it);
}

void HubConnection::OnClosed(ClosedCallback callback) {
  std::lock_guard lock(shared_->mutex);
  shared_->closed = std::make_shared<const ClosedCallback>(std::move(callback));
}

}  // namespace platform
