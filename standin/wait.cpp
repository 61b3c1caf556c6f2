#include "standin/wait.h"

#include <chrono>
#include <thread>

namespace standin {

bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds,
               const std::function<void()>& pump) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds));
  for (;;) {
    if (pump) pump();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace standin
