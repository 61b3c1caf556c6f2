/*
 * Plays a seat's draw clip with the drawn card's picture on it, then hands the image to the
 * caller. The controller picks the clip by seat, sets the texture, queues the caller's callback in
 * OnComplete and starts the clip. The clip's events come back through OnClipEvent, and
 * AnimationEnded runs the queue.
 */
#include "match/fx/special_draw_animation.h"

#include "engine/core/game_object.h"
#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble::Gameplay::CardAnimation::SpecialDraw {

namespace {
constexpr int kCriticalSeverity = 5;
}

void SpecialDrawAnimation::PlayAnimation() {
  gameObject().SetActive(true);
  eng::clip::ClipPlayer* clip = animator.get();
  if (!clip || !clip->controller()) {
    // No clip would ever end it: the card goes in from where it is shown.
    report_(gameObject().name(), "no special-draw clip");
    // Runs the queue inside this call, so OnComplete has to be filled before PlayAnimation.
    AnimationEnded();
  }
}

void SpecialDrawAnimation::PlayAnimationSound() {
  fx::PlaySound(AudioName::SpecialDraw);
}

void SpecialDrawAnimation::AnimationEnded() {
  // The queue is emptied before it runs, so an action that adds to OnComplete does not disturb
  // this loop. The object is deactivated last, while the actions still see it as it was shown.
  std::vector<std::function<void()>> actions = std::move(OnComplete);
  OnComplete.clear();
  for (auto& action : actions)
    if (action) action();
  gameObject().SetActive(false);
}

void SpecialDrawAnimation::OnClipEvent(std::string_view function) {
  // These strings must match the event names in the clip; other names are ignored.
  if (function == "PlayAnimationSound") PlayAnimationSound();
  if (function == "AnimationEnded") AnimationEnded();
}

void SpecialDrawAnimationController::PlaySpecialCardDrawAnimation(
    int playerSeat, const Card& card,
    std::function<void(eng::ui::RectTransform& image,
                       std::shared_ptr<eng::render::Texture> picture)>
        callback) {
  SpecialDrawAnimation* clip = nullptr;
  for (const auto& a : animations)
    if (SpecialDrawAnimation* s = a.get(); s && s->playerSeat == playerSeat) {
      clip = s;
      break;
    }
  if (!clip) {
    report_("special draw", "Animation is missing");
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->BugEvent(kCriticalSeverity, "Animation is missing");
    return;
  }
  Card drawn = card;
  // A card without a type is drawn as CardType::None, which keeps the dereference below valid.
  if (!drawn.Type) drawn.Type = CardType::None;
  CardType type = *drawn.Type;
  if (eng::ui::RawImage* image = clip->AnimatedCard(); image && cardTextures)
    image->SetTexture(cardTextures->FindTextureForCardType(type));
  eng::Handle<SpecialDrawAnimation> handle(clip);
  // The callback shares ownership of the textures, so they outlive the controller if the clip ends
  // later.
  std::shared_ptr<CardTextures> textures = cardTextures;
  // Added before the clip starts, so that a clip without a controller still hands it over.
  clip->OnComplete.push_back([handle, textures, type, callback] {
    SpecialDrawAnimation* s = handle.get();
    eng::ui::RawImage* image = s ? s->AnimatedCard() : nullptr;
    if (!image || !callback) return;
    callback(image->rectTransform(), textures ? textures->FindTextureForCardType(type) : nullptr);
  });
  clip->PlayAnimation();
}

}  // namespace brimble::Gameplay::CardAnimation::SpecialDraw
