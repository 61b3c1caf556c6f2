/*
 * Waits in a coroutine that keeps only a reference, so the effect must outlive the wait.
 */
#include "match/engine/hide_later.h"

namespace brimble {

eng::Task HideAfterDelay(HideableEffect& effect, float seconds) {
  co_await eng::Seconds{seconds};
  effect.Hide();
}

}  // namespace brimble
