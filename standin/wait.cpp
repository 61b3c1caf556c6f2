#include "standin/wait.h"

#include <chrono>
#include <thread>

namespace standin {
namespace {

// Under the sanitizers everything runs several times slower. A bound here is a safety net for
// something that should happen, not a measure of how soon.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds,
               const std::function<void()>& pump) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds * kSlowdown));
  for (;;) {
    if (pump) pump();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace standin
