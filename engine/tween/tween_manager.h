#pragma once

namespace eng {

// Runs every live tween once per frame.
class TweenManager {
 public:
  void Update(float deltaTime, float unscaledDeltaTime);
  void KillAll();
};

}  // namespace eng
