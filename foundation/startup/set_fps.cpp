#include "foundation/startup/set_fps.h"

#include <string>

#include "engine/core/log.h"

namespace brimble {

void SetFPS::Start() {
  if (targetFrameRate <= 0) {
    eng::Log::Warning("SetFPS: target frame rate " + std::to_string(targetFrameRate) +
                      " is not positive; the frame rate is left as it is");
    return;
  }
  applied_.targetFrameRate = targetFrameRate;
  applied_.fixedTimeStep = 1.0 / targetFrameRate;
  applied_.screenNeverSleeps = true;
  if (apply) apply(applied_);
}

}  // namespace brimble
