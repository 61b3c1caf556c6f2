#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/net/api_result.h"
#include "foundation/player/asset_animation_controller.h"
#include "foundation/player/game_data_models.h"
#include "foundation/player/menu_links.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"

namespace brimble {

class LevelupAnimation;

// The player's account data in the menu scene: fetches it, keeps it in local state and spreads
// it over the menu (top bar, badges, reminders, the level-up panel, groups and friends). It is
// the one place where balances change on the client, and it writes every change through to
// local state at once, so that balance checks read what the counters will show.
class GameDataManager : public eng::Component {
 public:
  std::string gameDataApi = "Accounts/GetGameData";
  std::string SetNotificationTokenApi = "Accounts/SetNotificationToken";
  MenuLinks links;
  // The load bar's target percentage; unset reads as 100.
  std::function<float()> loadedPercent;

  // Top bar.
  eng::Handle<eng::ui::Text> coinsText, gemsText, giftCoinsText, giftGemsText;
  eng::Handle<eng::ui::Text> nameText, levelText, trophyText;
  eng::Handle<eng::ui::RectTransform> experienceBar, experienceMask;
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<BottomBarBehaviour> bottomBar;
  // Badges, panels and reminders.
  eng::Handle<eng::GameObject> newsBadge;
  eng::Handle<eng::ui::Text> newsCountText;
  eng::Handle<eng::GameObject> weeklyQuestBadge, weeklyHintPanel;
  eng::Handle<eng::ui::Text> weeklyQuestCountText;
  eng::Handle<eng::GameObject> eventGatePanel;
  eng::Handle<eng::ui::Text> eventGateText;
  eng::Handle<eng::GameObject> gemReminder, emojiReminder, rulesPanel;
  // Fly-ins.
  eng::Handle<eng::ui::RectTransform> coinIcon, gemIcon, giftCoinIcon, giftGemIcon;
  eng::Handle<AssetAnimationController> coinController, gemController;
  eng::Handle<LevelupAnimation> levelupAnimation;

  GameDataResponseModel GameData;
  int32_t Level = 0;
  std::optional<int32_t> CrownId;
  eng::ui::Event<> OnLevelupRewardClaimed;
  bool RequestedAgain = false;

  int32_t Coins() const { return GameData.AccountDetails.Coins; }
  int32_t Gems() const { return GameData.AccountDetails.Gems; }
  // The top-bar name as shown; setting it writes the label only.
  std::string DisplayName() const;
  void SetDisplayName(std::string_view name);
  // Opens the rename popup in its first-time mode (it cannot be dismissed without a name).
  void SetDisplayName();

  // Fetches and applies the account data; `callback` continues start-up.
  eng::Task RequestGameData(std::function<void()> callback = {});
  void GetGameData(const ApiResultModel<GameDataResponseModel>& reply,
                   std::function<void()> callback);
  // Applies account data. Applied again (a re-fetch), it refreshes what is shown and the
  // balances but leaves the once-per-menu start-up effects alone: the tutorial load, the group
  // and friends set-up and the level-up report; the callback then runs at once.
  void UpdateGameData(const GameDataResponseModel& data, std::function<void()> callback);

  // Adds to a balance at once and flies icons from `start` into its counter; the counter is
  // rewritten when they have arrived. Returns the fly-in's task, or an empty handle for a type
  // that is not a currency.
  eng::TaskHandle AddAssets(eng::Handle<eng::ui::RectTransform> start, AssetType type,
                            int32_t amount);
  // Subtracts from a balance at once, never below zero.
  void RemoveAssets(AssetType type, int32_t amount);
  void SetNotificationToken(std::string_view token);
  // Shows the terms popup while the held account data has the terms not accepted.
  void UpdateRules();
  // The server took the player's acceptance of the terms: the held and stored account data
  // say so, so that no later application of them shows the popup again.
  void RulesAccepted();

  // Rewrites the four balance counters from GameData.
  void WriteBalances();

  bool StartupEffectsDone() const { return startupEffectsDone_; }

 private:
  void Quit();
  ErrorSink* Errors() const;
  void LoadScene(int scene);
  void ApplyEventGate(const GameDataResponseModel& data);
  void ApplyLevel(const AccountModel& account);
  void ApplyWeeklyQuests(const AccountModel& account);
  void Store();
  eng::Task WaitThenOpenLevelup(int32_t reward, int32_t level);

  bool startupEffectsDone_ = false;
  bool levelupReported_ = false;
};

}  // namespace brimble
