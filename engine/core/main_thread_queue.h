#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions posted from any thread, run on the main thread in posting order: once per frame, and
// between frames by a loop that waits on the queue. Actions posted while the queue drains run
// at the next drain.
class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  // Runs what was posted before this call; returns how many actions ran.
  int Drain();
  bool Empty() const;
  // Blocks until something is posted or `deadline` passes; true when something waits to run.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable posted_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
