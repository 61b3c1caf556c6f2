#pragma once
#include <string>

#include "engine/clip/clip_player.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/effect_links.h"
#include "match/fx/fx_kit.h"

namespace brimble {

// An effect that is its own clip: showing the object starts the clip, and the clip's closing
// event (`endEvent`) hides it again.
class ClipEffect : public eng::Component, public eng::clip::ClipEventReceiver {
 public:
  eng::Handle<eng::clip::ClipPlayer> clip;

  void OnClipEvent(std::string_view function) override;

 protected:
  explicit ClipEffect(std::string endEvent) : endEvent_(std::move(endEvent)) {}
  void Show();

 private:
  std::string endEvent_;
  fx::ReportOnce report_;
};

// The skip effect; the scene holds one for Skip and one for SuperSkip.
class SkipAnimation : public ClipEffect, public SkipAnimationLink {
 public:
  bool isSuperSkip = false;
  eng::Handle<eng::ui::RectTransform> scaler;
  eng::Handle<eng::ui::RectTransform> canvas;
  float baseScale = 1;

  SkipAnimation() : ClipEffect("AnimationEnded") {}
  void PlaySkipAnimation() override;
  void AnimationEnded() { gameObject().SetActive(false); }
};

class ShuffleAnimationManager : public ClipEffect, public ShuffleAnimationLink {
 public:
  ShuffleAnimationManager() : ClipEffect("ShuffleEnded") {}
  void PlayShuffleAnimation() override;
  void ShuffleEnded() { gameObject().SetActive(false); }
};

}  // namespace brimble
