#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions posted from any thread, run on the main thread once per frame in posting order.
// Actions posted while the queue drains run on the next frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  // Runs what was posted before this call; returns how many actions ran.
  int Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
