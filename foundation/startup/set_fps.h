#pragma once
#include <cstdint>

#include "foundation/startup/singleton.h"

namespace brimble {

// Sets the app's frame rate once it starts: the engine's frame cap, a fixed step to match, and a
// screen that never dims or sleeps while the app runs.
class SetFPS : public Singleton<SetFPS> {
 public:
  int32_t targetFrameRate = 60;

  void Start() override;
};

}  // namespace brimble
