#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// One avatar reel of the search screens: a strip of avatars that spins sideways like a slot
// machine until a player is assigned, then either stops at once on that player (the local
// player, a chosen friend) or slows to a stop on them.
//
// The strip sits right-aligned on a window one avatar wide, so that a strip position of n avatar
// widths shows the avatar n places before the last: position 0 shows the last avatar, and the
// final stop at three widths shows the fifth of eight.
class MatchMakingPlayer : public eng::Component {
 public:
  // Avatar ids to draw from when the picture manager is missing.
  static constexpr int32_t kFallbackLastAvatarId = 39;
  // Random draws before the reel settles for the first free id in order.
  static constexpr int kMaxRandomDraws = 32;

  eng::Handle<eng::ui::RectTransform> movingAvatarsHolder;
  std::vector<eng::Handle<AvatarHolder>> movingAvatars;  // at least five
  float AvatarMoveSpeed = 1200;
  Animation anim{0.6f, eng::EaseType::OutBack};
  bool thisPlayer = false;  // never spins

  bool hardStop = false;
  bool Found = false;
  bool Completed = false;
  int32_t avatarId = 0;
  eng::ui::Event<> OnAnimationComplete;

  // Stops at once on `avatar`.
  void UserFound(int32_t avatar);
  // Lets the reel slow down and stop on a found player's avatar (the name is not shown).
  void UserFound(const std::string& userName, int32_t userAvatar);
  // Spins again, and forgets the listeners of the previous stop.
  void ReturnToOriginalState();

  // The highest avatar id a spinning reel shows: the last one the picture manager knows.
  static int32_t LastAvatarId();
  // The avatar ids on the strip, in strip order.
  std::vector<int32_t> ShownAvatars() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MoveFirstAvatarToEnd(int32_t excluded);
  int32_t DrawAvatar(int32_t excluded) const;
  void ShowOnLast(int32_t avatar);
  float StripX() const;
  void SetStripX(float x);

  eng::Tween stopTween_;
};

}  // namespace brimble
