/*
 * Applies one configured frame rate to the frame cap and the fixed step, and keeps the screen
 * awake.
 */
#include "foundation/startup/set_fps.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace brimble {

void SetFPS::Start() {
  if (targetFrameRate <= 0) {
    eng::Log::Warning("SetFPS: target frame rate " + std::to_string(targetFrameRate) +
                      " is not positive; the frame rate is left as it is");
    return;
  }
  eng::FrameClock& clock = engine().clock();
  clock.SetTargetFrameRate(targetFrameRate);
  // The step is in seconds: 60 frames give about 0.0167.
  clock.SetFixedDeltaTime(1.0 / targetFrameRate);
  engine().SetScreenNeverSleeps(true);
}

}  // namespace brimble
