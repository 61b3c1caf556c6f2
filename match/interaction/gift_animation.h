#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/model/game_enums.h"

namespace brimble {

class Player;

// One flying gift: its picture, the still picture it leaves on the receiver's seat, and its
// clip (a burst of its own, standing in for the gift's clip).
class AnimatedGift : public eng::Component {
 public:
  static constexpr float kClipSeconds = 0.5f;

  eng::Handle<eng::ui::Image> image;
  GiftType type = GiftType::Soda;
  std::shared_ptr<eng::render::Sprite> sprite;      // left on the receiver's seat
  std::shared_ptr<eng::render::Sprite> firstFrame;  // before the clip starts
  bool IsPlaying = false;

  const std::shared_ptr<eng::render::Sprite>& OriginalSprite() const { return sprite; }
  void OnEnable() override;
  void PlayAnimation(std::function<void()> onEnd);
  // The clip's last frame.
  void AnimationEnded();

 private:
  std::vector<std::function<void()>> onAnimationEnd_;
  eng::Sequence clip_;
};

// Plays every gift the hub reports: it grows at the sender's seat, flies to the receiver's,
// plays its clip and sound, and leaves its picture on the receiver's seat. Gifts are pooled per
// kind, as many as fly at once.
class GiftAnimationController : public eng::Component {
 public:
  static constexpr float kGrowSeconds = 0.4f;
  static constexpr float kFlySeconds = 1.2f;
  static constexpr float kPunchSeconds = 0.6f;
  static constexpr float kRestSeconds = 0.6f;
  static constexpr float kFadeSeconds = 0.4f;

  // Makes a flying gift of a kind under the controller (the scene's templates); null for a
  // kind it has none of.
  std::function<AnimatedGift*(GiftType type, eng::GameObject& parent)> makeGift;
  float scale = 1.4f;

  AnimatedGift* CreateGift(GiftType type);
  void PlayGiftAnimation(Player& sender, Player& receiver, AnimatedGift& gift);
  const std::vector<eng::Handle<AnimatedGift>>& generatedGifts() const { return generatedGifts_; }

 private:
  eng::Task Settle(eng::Handle<AnimatedGift> flying, eng::Handle<Player> to);

  std::vector<eng::Handle<AnimatedGift>> generatedGifts_;
};

}  // namespace brimble
