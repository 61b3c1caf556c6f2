/*
 * Counts closely spaced restart requests; refused ones also move the time, prolonging the series.
 */
#include "foundation/net/restart_guard.h"

namespace brimble {

bool RestartGuard::TryRestart(double now) {
  const bool inARow = now - last_ <= kInARowSeconds;
  last_ = now;
  if (!inARow) inARow_ = 0;
  if (inARow_ >= kMaxInARow) return false;
  ++inARow_;
  return true;
}

}  // namespace brimble
