/*
 * Switches one item slot between a still picture and an animated sticker, with optional texts.
 * Which of the two shows is read from the animation object's own active flag, not stored
 * separately. Once DisableAnimation has run, the disabled flag holds for later stickers too, which
 * are sent to their first frame instead of playing on.
 */
#include "shop/cards/item_displayer.h"

#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

// Prefers the object of the animated image, and falls back to the player's own object when no
// image is set. Null means the slot has no player, and callers then skip the animation.
eng::GameObject* ItemDisplayer::AnimationObject() const {
  LottieAnimationController* player = animationController.get();
  if (!player) return nullptr;
  if (auto* image = player->AnimatedImage.get()) return &image->gameObject();
  return &player->gameObject();
}

bool ItemDisplayer::showsSticker() const {
  eng::GameObject* animation = AnimationObject();
  return animation && animation->activeSelf();
}

void ItemDisplayer::ShowItem(std::shared_ptr<eng::render::Sprite> sprite,
                             const std::string& titleText, const std::string& amountText) {
  if (eng::GameObject* animation = AnimationObject()) animation->SetActive(false);
  if (icon) {
    icon->gameObject().SetActive(true);
    icon->SetSprite(std::move(sprite));
  }
  SetTexts(titleText, amountText);
}

void ItemDisplayer::ShowSticker(int stickerId, const std::string& titleText,
                                const std::string& amountText) {
  if (eng::GameObject* animation = AnimationObject()) animation->SetActive(true);
  if (icon) icon->gameObject().SetActive(false);
  if (LottieAnimationController* player = animationController.get()) {
    player->StickerPlayed(stickerId);
    // A sticker given to an already disabled slot must be stopped again, since StickerPlayed has
    // just been called for it.
    if (disabled_ && gameObject().activeInHierarchy()) StopOnFirstFrameSoon();
  }
  SetTexts(titleText, amountText);
}

void ItemDisplayer::SetTexts(const std::string& titleText, const std::string& amountText) {
  if (title) {
    title->SetText(titleText);
    title->gameObject().SetActive(!titleText.empty());
  }
  if (amount) {
    amount->SetText(amountText);
    amount->gameObject().SetActive(!amountText.empty());
  }
}

void ItemDisplayer::GreyOut(PurchasedEffect& effect) {
  for (const auto& replica : uIEffectReplicas)
    if (eng::ui::Graphic* g = replica.get()) effect.Follow(*g);
}

void ItemDisplayer::DisableAnimation() {
  disabled_ = true;
  // An inactive slot schedules nothing here; the flag alone makes OnEnable skip Play later.
  if (gameObject().activeInHierarchy()) StopOnFirstFrameSoon();
}

void ItemDisplayer::StopOnFirstFrameSoon() {
  // The task captures a copy of the handle and tests it when it runs, because the player may be
  // gone by then.
  eng::Handle<LottieAnimationController> player = animationController;
  UiExtensions::DelayTask(*this, [player] {
    if (player) player->SetFirstFrame();
  });
}

void ItemDisplayer::OnEnable() {
  // Restarts the sticker when the slot is shown again, unless it was disabled or shows a picture.
  if (disabled_ || !showsSticker()) return;
  if (LottieAnimationController* player = animationController.get()) player->Play(false);
}

}  // namespace brimble
