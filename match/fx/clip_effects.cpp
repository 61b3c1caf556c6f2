#include "match/fx/clip_effects.h"

#include "engine/core/game_object.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/fx/fx_kit.h"

namespace brimble {

void ClipEffect::OnClipEvent(std::string_view function) {
  if (function == endEvent_) gameObject().SetActive(false);
}

void ClipEffect::Show() {
  // Without its clip nothing would ever hide it again: the effect is left out.
  eng::clip::ClipPlayer* player = clip.get();
  if (!player || !player->controller()) {
    report_(gameObject().name(), "no clip to play");
    return;
  }
  // Shown again while it plays, the clip starts over.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void SkipAnimation::PlaySkipAnimation() {
  float f = 1;
  if (eng::ui::RectTransform* c = canvas.get())
    f = UiExtensions::ScreenWidthDifferenceToReferenceResolution(*c, true);
  if (eng::ui::RectTransform* s = scaler.get()) s->SetLocalScale(baseScale * f * f);
  fx::PlaySound(isSuperSkip ? AudioName::SuperSkip : AudioName::Skip);
  Show();
}

void ShuffleAnimationManager::PlayShuffleAnimation() {
  fx::PlaySound(AudioName::Shuffle);
  Show();
}

}  // namespace brimble
