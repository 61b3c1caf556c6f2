/*
 * Keeps a countdown as a deadline on the server clock, or on engine time without one, so the time
 * left can be worked out whenever asked.
 */
#include "match/engine/countdown.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"

namespace brimble {

double ServerSeconds(const eng::Engine& engine) {
  if (LocalTime* clock = AppServices::Current().localTime)
    return static_cast<double>(clock->GetServerTime().Ticks()) / 1e7;
  return engine.clock().unscaledTime();
}

Countdown Countdown::Of(float total, float remaining, const eng::Engine& engine) {
  return {total, ServerSeconds(engine) + remaining};
}

float Countdown::Remaining(const eng::Engine& engine) const {
  double left = deadline - ServerSeconds(engine);
  // A deadline of 105 read at 103 leaves 2; raising a negative total to 0 keeps the clamp bounds
  // in order.
  return static_cast<float>(std::clamp(left, 0.0, static_cast<double>(std::max(total, 0.0f))));
}

}  // namespace brimble
