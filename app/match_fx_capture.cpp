/*
 * Polls a list of effect objects each frame and asks for a picture once one has been showing long
 * enough. Watch fills the list from the built effects, and Update keeps each entry's clock and its
 * done mark.
 */
#include "app/match_fx_capture.h"

#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "match/fx/attack_animation.h"
#include "match/fx/bomb_burn_animation.h"
#include "match/fx/card_burn_animation.h"
#include "match/fx/clip_effects.h"
#include "match/fx/game_start_animation.h"
#include "match/fx/npc_place_bomb_animation_handler.h"
#include "match/fx/reverse_animation.h"
#include "match/fx/special_draw_animation.h"
#include "match/fx/spinner_animation.h"
#include "match/fx/spy_animation.h"
#include "match/fx/swap_animation.h"
#include "match/fx/tornado_animation.h"

namespace brimble {

void MatchFxCapture::Add(const std::string& name, eng::Component* effect, double into) {
  // A missing effect is left out here, so its name gets no entry.
  if (effect) watched_.push_back({name, eng::Handle<eng::GameObject>(&effect->gameObject()), into});
}

void MatchFxCapture::Watch(const MatchFxParts& fx) {
  Add("fx-deal", fx.deal, 2.6);
  // The attack is timed by its sword's object, not by the effect component's own, so this entry
  // bypasses Add.
  if (fx.attack && fx.attack->sword)
    watched_.push_back({"fx-attack", &fx.attack->sword->gameObject(), 0.45});
  Add("fx-skip", fx.skip, 0.5);
  Add("fx-super-skip", fx.superSkip, 0.5);
  Add("fx-shuffle", fx.shuffle, 0.4);
  Add("fx-spy", fx.spy, 1.2);
  Add("fx-swap", fx.swap, 2.7);
  Add("fx-tornado", fx.tornado, 1.6);
  Add("fx-spinner", fx.spinner, 3.4);
  Add("fx-burn-same", fx.burn, 3.9);
  Add("fx-npc-place-bomb", fx.npcPlaceBomb, 0.8);
  for (BombBurnAnimation* bomb : fx.bombs) Add("fx-bomb", bomb, 1.0);
  if (fx.specialDraw)
    for (const auto& clip : fx.specialDraw->animations)
      if (clip) Add("fx-special-draw", clip.get(), 0.8);
}

void MatchFxCapture::Update() {
  const double now = time().time();
  for (Watched& w : watched_) {
    if (w.shot) continue;
    eng::GameObject* o = w.object.get();
    bool shown = o && o->activeInHierarchy();
    if (!shown) {
      // Hiding resets the clock, so the delay must pass within one unbroken showing: an effect due
      // at 2.6 seconds that hides after 2.0 starts again from zero.
      w.since = -1;
      continue;
    }
    if (w.since < 0) w.since = now;
    // An effect due at 0.5 and first seen at 10.0 is taken by the first update at 10.5 or later.
    if (now - w.since < w.into) continue;
    // One picture a name: the four bombs and special-draw clips share theirs.
    for (Watched& same : watched_)
      if (same.name == w.name) same.shot = true;
    eng::Log::Info("auto-player sees " + w.name);
    if (capture) capture(w.name);
  }
}

}  // namespace brimble
