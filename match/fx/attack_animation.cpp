/*
 * Plays the sword's flight as one coroutine. ShowAttackAnimation wraps both seats in handles and
 * starts Attack, which awaits one tween per stage while a companion tween runs beside it. Awake
 * has to run first, because it notes the pose that each flight starts from. Before each new stage
 * the sword and the target are tested again, and the flight just stops if either is gone.
 */
#include "match/fx/attack_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/player.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::DoLocalRotate;
using eng::ui::DoMove;
using eng::ui::DoScale;
using eng::ui::RectTransform;

void AttackAnimation::Awake() {
  if (RectTransform* s = sword.get()) {
    // Only x is kept and later given back as a single number, which takes the sword to be scaled
    // evenly.
    swordOriginalScale_ = s->localScale().x;
    swordOriginalRotation_ = s->localEulerAngles();
    s->gameObject().SetActive(false);
  }
}

void AttackAnimation::ShowAttackAnimation(Player& attacker, Player& target) {
  // A new attack runs beside one still flying.
  StartTask(Attack(eng::Handle<Player>(&attacker), eng::Handle<Player>(&target)));
}

eng::Task AttackAnimation::Attack(eng::Handle<Player> attacker, eng::Handle<Player> target) {
  RectTransform* s = sword.get();
  if (!s || !attacker || !target) co_return;
  eng::Handle<RectTransform> blade(s);
  s->gameObject().SetActive(true);
  s->SetLocalScale(swordOriginalScale_);
  s->SetLocalEulerAngles(swordOriginalRotation_);
  s->SetPosition(attacker->Rect().position());

  RectTransform* aim = target->AttackPosition.get();
  eng::ui::Vec3 at = aim ? aim->position() : target->Rect().position();
  // Growing takes half the flight, 0.25 of the default 0.5 seconds, so waiting for the move alone
  // covers both.
  eng::Tween grow = DoScale(*s, 1.0f, moveToTargetAnimation.Duration / 2);
  fx::WithEase(grow, moveToTargetAnimation);
  eng::Tween fly = DoMove(*s, at, moveToTargetAnimation.Duration);
  co_await fx::WithEase(fly, moveToTargetAnimation);
  if (!blade || !target) co_return;

  eng::Tween rise =
      eng::ui::DoAnchorPosY(*s, s->anchoredPosition().y + 200, swordRiseAnimation.Duration);
  fx::WithEase(rise, swordRiseAnimation);
  eng::Tween lift = DoLocalRotate(*s, {0, 0, -50}, swordRiseAnimation.Duration);
  co_await fx::WithEase(lift, swordRiseAnimation);
  if (!blade || !target) co_return;

  eng::Tween swing = DoLocalRotate(*s, {0, 0, 10}, swordSlashAnimation.Duration);
  fx::WithEase(swing, swordSlashAnimation);
  eng::Tween slash = DoMove(*s, target->Rect().position(), swordSlashAnimation.Duration);
  co_await fx::WithEase(slash, swordSlashAnimation);
  co_await eng::Seconds{moveToIconDelay};
  if (!blade || !target) co_return;

  // A target without an icon skips this stage only; the sword is still hidden and the turns still
  // shown.
  if (eng::GameObject* icon = target->RemainingTurnIcon.get()) {
    RectTransform* iconRect = RectTransform::Of(*icon);
    eng::Tween shrink = DoScale(*s, iconRect->localScale(), moveToIconAnimation.Duration);
    fx::WithEase(shrink, moveToIconAnimation);
    eng::Tween settle = DoMove(*s, iconRect->position(), moveToIconAnimation.Duration);
    co_await fx::WithEase(settle, moveToIconAnimation);
  }
  if (!blade || !target) co_return;
  s->gameObject().SetActive(false);
  target->ShowRemainingTurn(target->RemainingTurnCount());
}

}  // namespace brimble
