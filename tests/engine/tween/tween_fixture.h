#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace eng::testing {

// An engine stepped in quarter seconds (exact in float) and a few values to tween.
class TweenFixture : public ::testing::Test {
 public:  // tasks in the tests reach these through a reference
  Tween Linear(float& v, float end, float duration) {
    return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(EaseType::Linear);
  }
  Tween Linear(float end, float duration) { return Linear(value, end, duration); }
  void Steps(int frames) { engine.StepFrames(frames, 0.25); }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }

  std::vector<std::string> journal;  // outlives the engine, whose shut-down may still report
  Engine engine;
  TweenManager& tweens = engine.tweens();
  float value = 0;
  float other = 0;
};

}  // namespace eng::testing
