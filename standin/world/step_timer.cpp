/*
 * Repeats a callback on one thread: each wait on wake_ lasts a full period unless Stop sets
 * stopping_, and Stop then joins the thread.
 */
#include "standin/world/step_timer.h"

#include <chrono>
#include <utility>

namespace standin {

void StepTimer::Start(double seconds, std::function<void()> step) {
  Stop();
  if (seconds <= 0 || !step) return;
  stopping_ = false;
  thread_ = std::thread([this, seconds, step = std::move(step)] {
    const auto period = std::chrono::duration<double>(seconds);
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, period, [this] { return stopping_; })) {
      // Unlocked so that Stop can set stopping_ while a step runs.
      lock.unlock();
      step();
      lock.lock();
    }
  });
}

void StepTimer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

}  // namespace standin
