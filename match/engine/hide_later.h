#pragma once
#include "engine/core/component.h"
#include "match/engine/match_links.h"

namespace brimble {

// Hides `effect` after `seconds`, as a task of `effect` itself (`owner`), so that the hiding
// stops with it and a new opening that stops its tasks cancels it.
eng::Task HideAfterDelay(HideableEffect& effect, float seconds);

inline void StartHidingLater(eng::Component& owner, HideableEffect& effect, float seconds) {
  if (effect.IsShown()) owner.StartTask(HideAfterDelay(effect, seconds));
}

}  // namespace brimble
