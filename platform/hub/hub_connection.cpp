#include "platform/hub/hub_connection.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/hub/hub_log_lines.h"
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

namespace {

// Method names as hubs match them: without regard to case.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      const char x = json::fast::LowerAscii(a[i]), y = json::fast::LowerAscii(b[i]);
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
};

}  // namespace

// What posted callbacks share with the connection. It outlives the connection while callbacks
// wait in the executor; `alive` turns them into no-ops once the connection is gone. Everything
// the worker hands on during one batch of received records goes to the executor as one action.
struct HubConnection::Shared : std::enable_shared_from_this<HubConnection::Shared> {
  using Batch = std::vector<std::unique_ptr<detail::HubDelivery>>;

  explicit Shared(Executor e) : executor(std::move(e)) {}

  // Worker thread only, as are Begin and End.
  void Deliver(std::unique_ptr<detail::HubDelivery> delivery) {
    pending.push_back(std::move(delivery));
    if (!batching) Flush();
  }
  template <class F>
  void Post(F action) {
    Deliver(detail::Deliver(std::move(action)));
  }
  void Begin() { batching = true; }
  void End() {
    batching = false;
    Flush();
    FreeGraves();
  }

  // Nothing reaches the executor once the connection is gone: the worker may outlive it, and
  // the executor's queue may be gone too by then.
  void Flush() {
    std::lock_guard lock(postMutex);
    if (pending.empty() || !executor || !alive) {
      pending.clear();
      return;
    }
    auto batch = std::make_shared<Batch>(std::move(pending));
    pending = Batch();
    pending.reserve(batch->size());
    executor([self = shared_from_this(), batch] {
      for (auto& delivery : *batch) {
        if (!self->alive) break;  // a handler may have dropped the connection
        delivery->Run();
      }
      self->Bury(std::move(*batch));
    });
  }

  std::shared_ptr<const detail::HubHandler> FindHandler(std::string_view target) {
    std::lock_guard lock(mutex);
    auto it = handlers.find(target);
    return it == handlers.end() ? nullptr : it->second;
  }

  std::unique_ptr<detail::HubDelivery> NoHandler(std::string_view target) {
    return detail::LogDelivery(eng::LogLevel::Warning, HubNoHandlerLine(target));
  }

  // Decoded values go back to the worker to be freed: it allocated them, and glibc's malloc
  // serialises frees of another thread's memory on that thread's arena.
  void Bury(Batch batch) {
    std::lock_guard lock(graveMutex);
    for (auto& d : batch) graves.push_back(std::move(d));
  }
  void FreeGraves() {
    {
      std::lock_guard lock(graveMutex);
      dead.swap(graves);
    }
    for (auto& d : dead) detail::HubDelivery::Retire(std::move(d));
    dead.clear();
  }

  Executor executor;
  std::atomic<bool> alive{true};
  std::mutex postMutex;  // held while handing to the executor and while `alive` goes false
  Batch pending;         // worker thread only
  bool batching = false;
  std::mutex graveMutex;
  Batch graves;
  Batch dead;  // worker thread only: graves being retired, kept for its storage
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const detail::HubHandler>, NameLess> handlers;
  std::shared_ptr<const ClosedCallback> closed;
};

HubConnection::HubConnection(std::string url, HubOptions options, Executor executor)
    : shared_(std::make_shared<Shared>(std::move(executor))) {
  if (!shared_->executor)
    eng::Log::Error("Hub connection without an executor: no callback will run.");
  std::weak_ptr<Shared> weak = shared_;
  detail::HubEvents events;
  events.decodeFast =
      [weak](std::string_view target,
             simdjson::ondemand::array& arguments) -> std::unique_ptr<detail::HubDelivery> {
    auto s = weak.lock();
    if (!s) return detail::Deliver([] {});
    if (auto handler = s->FindHandler(target)) return handler->Decode(arguments);
    // Validated all the same: a malformed message closes the connection either way.
    for (auto item : arguments) {
      simdjson::ondemand::value v;
      if (item.get(v) || !json::fast::Skip(v, 1)) return {};
    }
    return s->NoHandler(target);
  };
  events.decodeSlow = [weak](std::string_view target,
                             nlohmann::json& arguments) -> std::unique_ptr<detail::HubDelivery> {
    auto s = weak.lock();
    if (!s) return detail::Deliver([] {});
    if (auto handler = s->FindHandler(target)) return handler->Decode(arguments);
    return s->NoHandler(target);
  };
  events.deliver = [weak](std::unique_ptr<detail::HubDelivery> delivery) {
    if (auto s = weak.lock()) s->Deliver(std::move(delivery));
  };
  events.beforeRecords = [weak] {
    if (auto s = weak.lock()) s->Begin();
  };
  events.afterRecords = [weak] {
    if (auto s = weak.lock()) s->End();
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
    if (auto s = weak.lock()) s->Deliver(detail::LogDelivery(level, std::move(text)));
  };
  worker_ =
      std::make_unique<detail::HubWorker>(std::move(url), std::move(options), std::move(events));
}

HubConnection::~HubConnection() {
  {
    std::lock_guard lock(shared_->postMutex);
    shared_->alive = false;
  }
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

void HubConnection::Register(std::string target,
                             std::shared_ptr<const detail::HubHandler> handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->handlers[std::move(target)] = std::move(handler);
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
