#pragma once
#include <cstdint>
#include <functional>

#include "foundation/startup/singleton.h"

namespace brimble {

// What the frame loop and the display take from SetFPS.
struct FrameRateSettings {
  int32_t targetFrameRate = 60;
  double fixedTimeStep = 1.0 / 60;  // seconds
  bool screenNeverSleeps = true;
};

// Sets the app's frame rate once it starts: the frame loop's target, a fixed step to match, and a
// screen that never dims or sleeps while the app runs.
class SetFPS : public Singleton<SetFPS> {
 public:
  int32_t targetFrameRate = 60;
  // The app's frame loop and display; empty: the settings are only kept in `applied`.
  std::function<void(const FrameRateSettings&)> apply;

  const FrameRateSettings& applied() const { return applied_; }

  void Start() override;

 private:
  FrameRateSettings applied_;
};

}  // namespace brimble
