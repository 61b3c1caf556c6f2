#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "shop/cards/purchased_effect.h"

namespace brimble {

// One item inside an offer card: a picture or an animated emote, with a title and an amount.
class ItemDisplayer : public eng::Component {
 public:
  std::vector<eng::Handle<eng::ui::Graphic>> uIEffectReplicas;  // follow the card's greying
  eng::Handle<eng::ui::Text> title;
  eng::Handle<eng::ui::Text> amount;
  eng::Handle<eng::ui::Image> icon;
  eng::Handle<LottieAnimationController> animationController;

  void ShowItem(std::shared_ptr<eng::render::Sprite> sprite, const std::string& titleText,
                const std::string& amountText);
  void ShowSticker(int stickerId, const std::string& titleText, const std::string& amountText);
  // Each text shows only when it is not empty.
  void SetTexts(const std::string& titleText, const std::string& amountText);
  void GreyOut(PurchasedEffect& effect);
  // Stops the animation for good, on its first frame.
  void DisableAnimation();
  bool disabled() const { return disabled_; }
  bool showsSticker() const;

  void OnEnable() override;

 private:
  eng::GameObject* AnimationObject() const;
  void StopOnFirstFrameSoon();

  bool disabled_ = false;
};

}  // namespace brimble
