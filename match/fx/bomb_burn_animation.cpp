/*
 * Drives a seat's bomb from the drawn card's flight to its result, while clip events steer the
 * sounds and the shaking. BombReceived stores the reveal callback and starts Arrive, which lands
 * the card, runs the callback and, given a deadline and a local hand, lets that hand defuse.
 * AddSkipDuration sets the deadline, so it counts only if called before Arrive reads it.
 * BombResulted clears the deadline and goes on to Defused or ExplodeLater. Disabling the object
 * early still runs a pending reveal and returns a lifted hand.
 */
#include "match/fx/bomb_burn_animation.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::Color;
using eng::ui::RectTransform;

namespace {

void Show(const eng::Handle<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

// The deadline is set and measured on this one clock. It is unscaled, so a change of time scale
// does not stretch the fuse.
double BombBurnAnimation::Now() const {
  return time().unscaledTime();
}

void BombBurnAnimation::AddSkipDuration(float seconds) {
  // Stored as a point in time, not a length: 8 seconds given at time 100 means 108, and at 103
  // there are 5 left.
  bombResultTime_ = Now() + seconds;
}

void BombBurnAnimation::BombReceived(CardHolder& bombCard, std::function<void()> onBombReveal) {
  Show(smoke, false);
  if (eng::clip::ClipPlayer* clip = animator.get()) clip->SetEnabled(false);
  gameObject().SetActive(true);
  for (const auto& o : layerOneChildren) Show(o, false);
  // The graphics are gathered once, inactive ones included, and reused for later bombs. Graphics
  // added after the first bomb are not in the list.
  if (!collected_) {
    collected_ = true;
    for (eng::ui::Graphic* g : gameObject().GetComponentsInChildren<eng::ui::Graphic>(true))
      children_.emplace_back(g);
  }
  const float d = moveToBombAnimation.Duration;
  if (eng::ui::Graphic* bg = background.get()) {
    bg->SetColor(Color{0, 0, 0, 0});
    eng::ui::DoFade(*bg, 0.6f, d);
  }
  for (const auto& f : flames)
    if (eng::ui::Graphic* g = f.get()) {
      g->SetColor(Color{1, 1, 1, 0});
      eng::ui::DoFade(*g, 1, d);
    }
  // A bomb that lands while an earlier one was still flying reveals that one first.
  Reveal();
  // Has to follow the Reveal above, which would otherwise run the new callback before its card has
  // flown.
  reveal_ = std::move(onBombReveal);
  StartTask(Arrive(eng::Handle<CardHolder>(&bombCard)));
}

eng::Task BombBurnAnimation::Arrive(eng::Handle<CardHolder> card) {
  // With a deadline already running the flight is four times shorter: 0.15 instead of 0.6 seconds
  // by default.
  const float divisor = bombResultTime_ ? 4.0f : 1.0f;
  eng::ui::Graphic* landing = bombPosition.get();
  if (landing) {
    landing->gameObject().SetActive(false);
    landing->SetColor(Color::White());
  }
  if (CardHolder* c = card.get(); c && landing) {
    RectTransform& image = c->CardPosition();
    RectTransform& at = landing->rectTransform();
    float have = image.lossyScale().x;
    // Finds the local scale at which the card looks as large as the landing picture, whatever
    // their parents' scales. With a target world scale of 0.5, a card world scale of 1 and a local
    // scale of 0.8, it gives 0.4. A card at world scale 0 would divide by zero, so it gets 1.
    float scale = have != 0 ? at.lossyScale().x / have * image.localScale().x : 1;
    const float d = moveToBombAnimation.Duration / divisor;
    eng::ui::DoScale(image, scale, d).SetEase(moveToBombAnimation.Ease);
    eng::ui::DoRotateZ(image, 0, d).SetEase(moveToBombAnimation.Ease);
    eng::Tween move = eng::ui::DoMove(image, at.position(), d);
    co_await fx::WithEase(move, moveToBombAnimation);
  }
  // The landing picture takes the card's place at the same spot and then fades out.
  if (CardHolder* c = card.get()) c->gameObject().SetActive(false);
  if (eng::ui::Graphic* l = bombPosition.get()) {
    l->gameObject().SetActive(true);
    eng::ui::DoFade(*l, 0, 0.8f);
  }
  Reveal();
  eng::clip::ClipPlayer* clip = animator.get();
  if (clip) clip->SetEnabled(true);
  if (bombResultTime_ && playerCardsManager) {
    double left = *bombResultTime_ - Now();
    AllowLocalDefuse();
    if (clip && clip->CurrentClipLength() > 0) {
      std::string name(clip->CurrentClipName());
      // Starts the clip part way in, so that it ends at the deadline: with 4 seconds left of a 10
      // second clip it starts at 0.6. A deadline already past counts as 0 left and starts it at
      // its end.
      clip->Play(name, 1 - static_cast<float>(std::max(0.0, left)) / clip->CurrentClipLength());
    }
  }
  for (const auto& g : children_)
    if (eng::ui::Graphic* graphic = g.get()) graphic->SetColor(Color::White());
}

void BombBurnAnimation::Reveal() {
  if (!reveal_) return;
  // The callback is moved out and the member cleared before the call, so it runs at most once even
  // if it leads back here. The explicit null is needed because a moved-from function has no
  // specified state.
  std::function<void()> reveal = std::move(reveal_);
  reveal_ = nullptr;
  reveal();
}

void BombBurnAnimation::AllowLocalDefuse() {
  fx::PlaySound(AudioName::Spark, true);
  PlayerCardsManager* hand = playerCardsManager.get();
  if (!hand) return;
  // A hand already lifted is not stored again, which would replace its home position with the
  // lifted one.
  if (!hand->Defusing && !liftedHand_) {
    eng::GameObject& self = gameObject();
    eng::GameObject& handNode = hand->gameObject();
    eng::ui::Canvas* canvas = self.GetComponentInParent<eng::ui::Canvas>(true);
    if (canvas) {
      // Both positions are stored before either object moves, since the moves below change them.
      StoreHierarchyPosition(self);
      StoreHierarchyPosition(handNode);
      RectTransform::Of(handNode)->SetParent(&canvas->gameObject(), true, self.siblingIndex());
      // The bomb becomes the hand's third child at most: a hand with five children takes it at
      // index 2, one with a single child at index 1.
      RectTransform::Of(self)->SetParent(&handNode, true, std::min(2, handNode.childCount()));
      liftedHand_ = true;
    }
  }
  hand->StartDefusing();
}

void BombBurnAnimation::BombResulted(bool defused, std::function<void()> onComplete) {
  bombResultTime_.reset();
  Show(smoke, defused);
  // Nothing is on show to wait for, so the caller is told at once.
  if (!gameObject().activeInHierarchy()) {
    if (onComplete) onComplete();
    return;
  }
  if (defused) {
    fx::StopSound(AudioName::Spark);
    if (eng::GameObject* s = smoke.get(); s && spark)
      RectTransform::Of(*s)->SetPosition(RectTransform::Of(*spark.get())->position());
    Show(spark, false);
    if (eng::clip::ClipPlayer* clip = animator.get()) clip->SetEnabled(false);
    StartTask(Defused(std::move(onComplete)));
    return;
  }
  if (eng::clip::ClipPlayer* clip = animator.get()) {
    clip->SetBool(bomb, false);
    clip->SetTrigger(trigger);
  }
  StartTask(ExplodeLater(std::move(onComplete)));
}

eng::Task BombBurnAnimation::Defused(std::function<void()> onComplete) {
  co_await eng::Seconds{2};
  eng::Sequence fades = engine().tweens().CreateSequence();
  bool first = true;
  for (const auto& h : children_) {
    eng::ui::Graphic* g = h.get();
    if (!g) continue;
    Color was = g->color();
    eng::Handle<eng::ui::Graphic> graphic(g);
    eng::Tween fade =
        eng::ui::DoFade(*g, 0, moveToBombAnimation.Duration).OnComplete([graphic, was] {
          if (eng::ui::Graphic* x = graphic.get()) x->SetColor(was);
        });
    // The first fade is appended and the others join it, so they all run together. Each puts its
    // graphic's old colour back when done, ready for the next bomb.
    if (first) {
      fades.Append(fade);
      first = false;
    } else {
      fades.Join(fade);
    }
  }
  fades.OnComplete(eng::BindAlive(this, &BombBurnAnimation::OnEnd));
  // With no live graphic there is no fade to wait for, so the bomb is put away directly. The
  // completion callback below does not wait for the fades either; it runs about two seconds after
  // the defusing.
  if (first) OnEnd();
  if (onComplete) onComplete();
}

eng::Task BombBurnAnimation::ExplodeLater(std::function<void()> onComplete) {
  co_await eng::Seconds{1};
  if (onComplete) onComplete();
}

void BombBurnAnimation::PutHandBack() {
  if (!liftedHand_) return;
  liftedHand_ = false;
  // The scene going away takes the hand with it: nothing to put back.
  if (gameObject().destroying()) return;
  PlayerCardsManager* hand = playerCardsManager.get();
  eng::GameObject& self = gameObject();
  // The hand goes home first, carrying the bomb under it, and then the bomb leaves the hand.
  // Sibling indexes follow once both parents are right, because an index means something only
  // among the proper siblings.
  if (hand && HasHierarchyPosition(hand->gameObject())) RestoreParent(hand->gameObject());
  if (HasHierarchyPosition(self)) RestoreParent(self);
  if (hand && HasHierarchyPosition(hand->gameObject())) RestoreSiblingIndex(hand->gameObject());
  if (HasHierarchyPosition(self)) RestoreSiblingIndex(self);
}

void BombBurnAnimation::OnEnd() {
  // Comes before the deactivation, so OnDisable finds the hand already returned and does not move
  // it again.
  PutHandBack();
  gameObject().SetActive(false);
}

void BombBurnAnimation::OnDisable() {
  fx::StopSound(AudioName::Spark);
  fx::StopSound(AudioName::Explosion);
  // Put away in the middle: the drawn card leaves the hand as it would have on landing, and
  // the lifted hand goes home.
  Reveal();
  for (const auto& h : children_)
    if (eng::ui::Graphic* g = h.get()) eng::ui::KillTweens(*g, true);
  PutHandBack();
}

void BombBurnAnimation::OnClipEvent(std::string_view function) {
  if (function == "Explode") {
    fx::StopSound(AudioName::Spark);
    Show(explosion, true);
    fx::PlaySound(AudioName::Explosion);
  } else if (function == "Shake") {
    StartTask(Shake());
  } else if (function == "PlaySparkSound") {
    fx::PlaySound(AudioName::Spark, true);
  } else if (function == "StopSparkSound") {
    fx::StopSound(AudioName::Spark);
  }
}

eng::Task BombBurnAnimation::Shake() {
  RectTransform* body = bombBodyRed.get();
  if (!body) co_return;
  eng::Handle<RectTransform> rect(body);
  for (int count = 8; count >= 1; --count) {
    if (!rect) co_return;
    eng::ui::Vec2 home = rect->anchoredPosition();
    // Eight short shakes grow in strength as the count falls: with the default 40 the first has 5
    // and the last 40. Each lasts an eighth of the whole duration, 0.1 seconds by default.
    float strength = shakeStrength / static_cast<float>(count);
    eng::ShakeSettings<eng::Vec2> settings{{strength, strength}, shakeVibrato / count, 90, false};
    eng::Tween shake = engine().tweens().Shake(
        [rect, home] {
          eng::ui::Vec2 p = rect ? rect->anchoredPosition() : home;
          return eng::Vec2{p.x, p.y};
        },
        [rect](eng::Vec2 v) {
          if (RectTransform* r = rect.get()) r->SetAnchoredPosition({v.x, v.y});
        },
        shakeAnimation.Duration / 8, settings, &engine().random());
    shake.SetTarget(body).SetLink(body->AliveToken());
    co_await fx::WithEase(shake, shakeAnimation);
  }
}

// Reacts to two event names and ignores others. The kill is passed on only while the cards manager
// is alive.
void Explosion::OnClipEvent(std::string_view function) {
  if (function == "Exploded") {
    if (CardsManager* hand = cardsManager.get()) hand->Exploded();
  } else if (function == "FinishedAnimation") {
    gameObject().SetActive(false);
  }
}

}  // namespace brimble
