/*
 * Post appends under a mutex and wakes waiters; Drain takes the list and runs it, logging an
 * action's std::exception and going on.
 */
#include "engine/core/main_thread_queue.h"

#include <string>

#include "engine/core/log.h"

namespace eng {

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
  }
  posted_.notify_all();
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the actions run without the lock, so an action may Post without deadlocking.
    batch.swap(pending_);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("posted action failed: ") + e.what());
    }
  }
  return static_cast<int>(batch.size());
}

bool MainThreadQueue::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(mutex_);
  // The predicate absorbs spurious wake-ups and returns at once when actions already wait.
  return posted_.wait_until(lock, deadline, [this] { return !pending_.empty(); });
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace eng
