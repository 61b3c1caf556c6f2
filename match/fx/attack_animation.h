#pragma once
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "match/engine/effect_links.h"

namespace brimble {

// A sword flies from the attacker to the attacked seat, rises, slashes and settles on the
// target's remaining-turn icon, which then shows the target's turns.
class AttackAnimation : public eng::Component, public AttackAnimationLink {
 public:
  eng::Handle<eng::ui::RectTransform> sword;
  Animation moveToTargetAnimation{0.5f, eng::EaseType::OutQuad};
  Animation swordRiseAnimation{0.25f, eng::EaseType::OutQuad};
  Animation swordSlashAnimation{0.15f, eng::EaseType::InQuad};
  Animation moveToIconAnimation{0.4f, eng::EaseType::InOutQuad};
  float moveToIconDelay = 0.3f;

  void Awake() override;
  void ShowAttackAnimation(Player& attacker, Player& target) override;

 private:
  eng::Task Attack(eng::Handle<Player> attacker, eng::Handle<Player> target);

  float swordOriginalScale_ = 1;
  eng::ui::Vec3 swordOriginalRotation_;
};

}  // namespace brimble
