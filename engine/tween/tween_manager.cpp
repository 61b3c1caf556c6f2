#include "engine/tween/tween_manager.h"

namespace eng {

void TweenManager::Update(float, float) {}
void TweenManager::KillAll() {}

}  // namespace eng
