/*
 * Declares a per-seat clip component and the controller that chooses among them. The controller
 * fills the clip's OnComplete and starts it, and the clip's end event empties that list again, so
 * each queued action serves one play.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/clip/clip_player.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "match/engine/card_textures.h"
#include "match/engine/effect_links.h"
#include "match/fx/fx_kit.h"

namespace brimble::Gameplay::CardAnimation::SpecialDraw {

// One seat's special-draw clip, with the drawn card inside it.
class SpecialDrawAnimation : public eng::Component, public eng::clip::ClipEventReceiver {
 public:
  eng::Handle<eng::clip::ClipPlayer> animator;
  eng::Handle<eng::ui::RawImage> animatedCard;
  // The key the controller searches by; if two clips share a seat, the first in its list is used.
  int playerSeat = 0;
  // Run, then cleared, at the clip's end.
  std::vector<std::function<void()>> OnComplete;

  eng::clip::ClipPlayer* Animator() const { return animator.get(); }
  eng::ui::RawImage* AnimatedCard() const { return animatedCard.get(); }
  int PlayerSeat() const { return playerSeat; }

  void PlayAnimation();
  void PlayAnimationSound();
  void AnimationEnded();
  void OnClipEvent(std::string_view function) override;

 private:
  fx::ReportOnce report_;
};

class SpecialDrawAnimationController : public eng::Component, public SpecialDrawAnimationLink {
 public:
  std::vector<eng::Handle<SpecialDrawAnimation>> animations;
  // May be null: the image then keeps its texture and the callback receives a null picture.
  std::shared_ptr<CardTextures> cardTextures;

  void PlaySpecialCardDrawAnimation(
      int playerSeat, const Card& card,
      std::function<void(eng::ui::RectTransform& image,
                         std::shared_ptr<eng::render::Texture> picture)>
          callback) override;

 private:
  fx::ReportOnce report_;
};

}  // namespace brimble::Gameplay::CardAnimation::SpecialDraw
