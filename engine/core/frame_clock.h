#pragma once
#include <cstdint>

namespace eng {

// The frame clock. The app advances it from the real clock; tests advance it by hand.
class FrameClock {
 public:
  void Advance(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > maximumDelta_) realSeconds = maximumDelta_;
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
  }

  float deltaTime() const { return static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int64_t frameCount() const { return frameCount_; }
  // A frame longer than this (a debugger stop, a slow load) counts as this long.
  void SetMaximumDelta(double seconds) { maximumDelta_ = seconds; }

  // The frame rate the app's frame loop keeps to (it waits out the rest of a shorter frame);
  // a value that is not positive leaves it as it was.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) targetFrameRate_ = framesPerSecond;
  }
  double targetFrameSeconds() const { return 1.0 / targetFrameRate_; }
  // The step of fixed-rate work, in seconds.
  double fixedDeltaTime() const { return fixedDelta_; }
  void SetFixedDeltaTime(double seconds) {
    if (seconds > 0) fixedDelta_ = seconds;
  }

 private:
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double timeScale_ = 1;
  double maximumDelta_ = 1.0 / 3.0;
  int targetFrameRate_ = 60;
  double fixedDelta_ = 1.0 / 60.0;
  int64_t frameCount_ = 0;
};

}  // namespace eng
