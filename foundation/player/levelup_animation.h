#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/player/reward_sound.h"

namespace brimble {

class ErrorSink;
class GameDataManager;

// The level-up panel: the new level and its coin reward, a claim posted to the server, then the
// coins fly into the top bar. The panel is open while this component's object is active.
class LevelupAnimation : public eng::Component {
 public:
  std::string onClaimApi = "Accounts/ClaimLevelUpReward";
  eng::Handle<eng::ui::RectTransform> glow;
  eng::Handle<eng::GameObject> reward;
  eng::Handle<eng::ui::Text> rewardAmount, level;
  eng::Handle<eng::ui::RectTransform> startPosition, finalPosition;
  std::function<ErrorSink*()> errorHandler;  // unset: the error access point's
  eng::Handle<eng::GameObject> button;
  eng::Handle<GameDataManager> gameDataManager;
  std::function<void()> onClaimed;
  int32_t rewardAmountInt = 0;
  RewardSoundPlayer playSound;

  void ShowLevelUpAnimation(int32_t rewardCoins, int32_t newLevel, std::function<void()> onClaim);
  // Called from the panel's opening animation.
  void RotateGlow();
  void MakeButtonAppear();
  // The claim button.
  void Claimed();

 private:
  void ClosePanel();
  void HidePanel();
};

}  // namespace brimble
