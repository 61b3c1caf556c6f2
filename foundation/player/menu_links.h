#pragma once
#include <functional>
#include <optional>

#include "foundation/model/game_enums.h"
#include "foundation/player/game_data_models.h"

namespace brimble {

class ErrorSink;

// The menu features that the player data store and the currency popups call but that live in
// layers above the foundation (account, shop, social) or in kits wired by the app. The app fills
// these when it builds the menu scene; an unset link is skipped (a missing group set-up still
// continues start-up, so the chain never stalls on it).
struct MenuLinks {
  // ChangeName.OpenNameChangePanel(firstTime).
  std::function<void(bool firstTime)> openNameChangePanel;
  // Rate.OpenRatingPanel().
  std::function<void()> openRatingPanel;
  // GroupManager.Initialize(hasGroup, onComplete).
  std::function<void(bool hasGroup, std::function<void()> onComplete)> initializeGroups;
  // FriendsController.Initialize(gameData).
  std::function<void(const GameDataResponseModel& data)> initializeFriends;
  // The scene's error popup; unset: the error access point's (the log when there is none).
  std::function<ErrorSink*()> errorSink;
  // Scene changes; unset: through the SceneLoader.
  std::function<void(int scene)> loadScene;
  // Quits the app; unset: the engine's quit request.
  std::function<void()> quit;
};

// Shop page sections the currency popups jump to (ShopView).
class ShopSections {
 public:
  // GetAllShopsResponseModel.Tab.
  enum class Tab : int32_t {
    Avatar = 0,
    Coin = 1,
    Emote = 2,
    Gem = 3,
    SpecialOffer = 4,
    StarterPack = 5,
    DailyReward = 6,
    Emoji = 7,
    Gift = 8,
  };

  virtual ~ShopSections() = default;
  // Scroll in 0.1 s.
  virtual void GoToCoin() = 0;
  virtual void GoToGem() = 0;
  virtual void GoToGift() = 0;
  // Scroll over `duration` seconds (0: at once).
  virtual void GoToAvatars(float duration) = 0;
  virtual void GoToEmote(float duration) = 0;
  virtual void GoToSpecialOffer(float duration) = 0;
  virtual void GoToStarterPack(float duration) = 0;
  virtual void GoToDailyReward(float duration) = 0;
  virtual void GoToEmoji(float duration) = 0;
};

}  // namespace brimble
