#pragma once
#include <limits>

namespace brimble {

// Counts the app restarts for a refused access token. A server that refuses every fresh token
// would otherwise restart the app forever: after a few restarts in a row (each within
// kInARowSeconds of the one before) the caller shows an error instead.
class RestartGuard {
 public:
  static constexpr int kMaxInARow = 3;
  static constexpr double kInARowSeconds = 30;

  // True, counting the restart, when another one may run at `now` (seconds of a steady clock).
  bool TryRestart(double now);

 private:
  int inARow_ = 0;
  double last_ = -std::numeric_limits<double>::infinity();
};

}  // namespace brimble
