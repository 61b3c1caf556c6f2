#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace standin {

// Runs a world's step on a thread of its own every few seconds, for brimble-standin; tests
// step their worlds by hand instead. Start and Stop are not for two threads at once.
class StepTimer {
 public:
  StepTimer() = default;
  ~StepTimer() { Stop(); }
  StepTimer(const StepTimer&) = delete;
  StepTimer& operator=(const StepTimer&) = delete;

  // From now on `step` runs every `seconds` (replacing an earlier timer); 0 only stops.
  void Start(double seconds, std::function<void()> step);
  // Waits for a step under way to end.
  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace standin
