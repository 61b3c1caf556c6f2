#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standin {

class Hub;
class WorldState;

// The open, handshaken connections of `hub` whose token signs in `accountId`.
std::vector<std::string> ConnectionsOf(const Hub& hub, const WorldState& state, int64_t accountId);
// The account a connection of `hub` is signed in as.
std::optional<int64_t> AccountOf(const Hub& hub, const WorldState& state,
                                 std::string_view connectionId);

// Calls `step` every `seconds` on a thread of its own until stopped (or destroyed).
class StepTimer {
 public:
  StepTimer() = default;
  ~StepTimer() { Stop(); }
  StepTimer(const StepTimer&) = delete;
  StepTimer& operator=(const StepTimer&) = delete;

  // Replaces a running timer; 0 seconds only stops it.
  void Run(double seconds, std::function<void()> step);
  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace standin
