/*
 * Flies a gift between two seats and then returns it for reuse. A caller takes a gift from
 * CreateGift and passes it to PlayGiftAnimation, whose sequence ends by starting the gift's own
 * clip; the end of that clip starts Settle, which hands the picture to the receiver and frees the
 * gift. IsPlaying marks a gift as taken from takeoff until Settle clears it.
 */
#include "match/interaction/gift_animation.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "match/engine/player.h"

namespace brimble {

namespace {

// Punch, like a value outside the listed kinds, gets the box sound.
AudioName SoundOf(GiftType type) {
  switch (type) {
    case GiftType::Soda:
      return AudioName::CocaGift;
    case GiftType::Egg:
      return AudioName::EggGift;
    case GiftType::Flower:
      return AudioName::FlowerGift;
    case GiftType::Heart:
      return AudioName::HeartGift;
    case GiftType::Tomato:
      return AudioName::TomatoGift;
    case GiftType::Punch:
      break;
  }
  return AudioName::BoxGift;
}

}  // namespace

void AnimatedGift::OnEnable() {
  // CreateGift activates a reused gift again, so a clip left from its last flight is stopped here
  // before it can change the scale of the new one.
  if (clip_) clip_.Kill();
  if (eng::ui::Image* i = image.get(); i && firstFrame) i->SetSprite(firstFrame);
}

void AnimatedGift::PlayAnimation(std::function<void()> onEnd) {
  if (onEnd) onAnimationEnd_.push_back(std::move(onEnd));
  if (eng::ui::Image* i = image.get(); i && sprite) i->SetSprite(sprite);
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gameObject());
  eng::ui::Vec3 size = rect.localScale();
  clip_ = engine().tweens().CreateSequence();
  // The burst is relative to the current scale: a gift at 1.4 grows to 1.82 in a quarter of a
  // second and returns to 1.4 in another.
  clip_.Append(eng::ui::DoScale(rect, size.x * 1.3f, kClipSeconds / 2));
  clip_.Append(eng::ui::DoScale(rect, size.x, kClipSeconds / 2));
  clip_.AppendCallback(eng::BindAlive(this, &AnimatedGift::AnimationEnded));
  clip_.SetLink(AliveToken());
}

void AnimatedGift::AnimationEnded() {
  // The callbacks are moved out before they run, so one that starts a new clip adds to a fresh
  // list, not to the one being walked.
  std::vector<std::function<void()>> actions = std::move(onAnimationEnd_);
  onAnimationEnd_.clear();
  if (clip_) clip_.Kill();
  for (auto& action : actions) action();
}

// Reuses an idle gift of the same kind before making one. It does not mark the gift as taken:
// PlayGiftAnimation does, so two calls without a play between them can return the same gift.
AnimatedGift* GiftAnimationController::CreateGift(GiftType type) {
  for (const auto& g : generatedGifts_)
    if (AnimatedGift* gift = g.get(); gift && gift->type == type && !gift->IsPlaying) {
      gift->gameObject().SetActive(true);
      return gift;
    }
  AnimatedGift* gift = makeGift ? makeGift(type, gameObject()) : nullptr;
  if (!gift) {
    eng::Log::Error("Invalid Gift ID");
    return nullptr;
  }
  gift->type = type;
  generatedGifts_.emplace_back(gift);
  gift->gameObject().SetActive(true);
  return gift;
}

void GiftAnimationController::PlayGiftAnimation(Player& sender, Player& receiver,
                                                AnimatedGift& gift) {
  gift.IsPlaying = true;
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gift.gameObject());
  rect.SetPosition(sender.Rect().position());
  rect.SetLocalScale(0.0f);
  eng::Handle<Player> to(&receiver);
  eng::Handle<AnimatedGift> flying(&gift);
  eng::Sequence flight = engine().tweens().CreateSequence();
  flight.Append(eng::ui::DoScale(rect, scale, kGrowSeconds));
  // The destination is read at takeoff; a seat that moves later does not redirect the gift.
  flight.Append(eng::ui::DoMove(rect, receiver.Rect().position(), kFlySeconds));
  eng::Sequence punch = engine().tweens().CreateSequence();
  punch.Append(eng::ui::DoScale(rect, 2.0f, kPunchSeconds));
  punch.Append(eng::ui::DoScale(rect, scale, kPunchSeconds));
  // The two punch halves last 0.6 s each, together the 1.2 s of the move, so the gift is back at
  // its normal scale as it lands.
  flight.Join(punch);
  GiftType type = gift.type;
  flight.AppendCallback([this, flying, to, type] {
    AnimatedGift* g = flying.get();
    if (!g) return;
    g->PlayAnimation([this, flying, to] { StartTask(Settle(flying, to)); });
    if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(SoundOf(type));
  });
  flight.SetTarget(&rect).SetLink(AliveToken());
}

eng::Task GiftAnimationController::Settle(eng::Handle<AnimatedGift> flying,
                                          eng::Handle<Player> to) {
  co_await eng::Seconds{kRestSeconds};
  AnimatedGift* g = flying.get();
  if (!g) co_return;
  if (Player* seat = to.get()) seat->GiftAdded(g->OriginalSprite());
  if (eng::ui::Image* i = g->image.get()) {
    // The fade leaves the image transparent, so its colour is set back to white for the next
    // flight.
    eng::Tween fade = eng::ui::DoFade(*i, 0, kFadeSeconds);
    co_await fade;
    if (eng::ui::Image* again = g->image.get()) again->SetColor(eng::ui::Color::White());
  }
  if (AnimatedGift* gift = flying.get()) {
    // Going inactive lets the next CreateGift enable the gift again, which runs OnEnable and
    // restores the first frame.
    gift->gameObject().SetActive(false);
    gift->IsPlaying = false;
  }
}

}  // namespace brimble
