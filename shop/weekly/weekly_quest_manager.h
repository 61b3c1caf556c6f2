#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/net/result_codes.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/weekly/main_weekly_quest.h"
#include "shop/weekly/weekly_quest.h"
#include "shop/weekly/weekly_quest_models.h"

namespace brimble {

class ErrorSink;

// The weekly quest page, open while its object is active. Opening fetches the week's quests,
// fills the chest and one row per quest, and counts down to the next Persian week (Saturday
// 00:00, server time). A claim pays the quest's rewards and moves the chest a step. Closing
// stops what the page was doing (a request stopped so releases its place in flight and its
// loading screen) and writes the badge of rewards that wait.
//
// A claim whose reply was lost is never sent blind: its try-again first reads the quests and
// counts the claim as done when the quest is claimed already.
class WeeklyQuestManager : public eng::Component {
 public:
  static constexpr float kHintDelay = 0.4f;
  static constexpr float kTickSeconds = 1;

  // Scene data.
  std::function<ErrorSink*()> ErrorHandler;  // unset: the scene's error popup
  std::string getWeeklyQuestsApi = "Quests/GetWeeklyQuests";
  std::string claimWeeklyQuestsApi = "Quests/ClaimWeeklyQuest";
  std::vector<RewardPictures> rewardPictures;
  std::function<WeeklyQuest*(eng::GameObject& parent)> weeklyQuest;  // the row template
  eng::Handle<MainWeeklyQuest> mainQuest;
  eng::Handle<eng::ui::RectTransform> weeklyQuestHolder;
  eng::Handle<eng::ui::Text> remainingTimeDisplayer;
  eng::Handle<GameDataManager> gameDataManager;
  eng::Handle<eng::GameObject> notification;
  eng::Handle<eng::ui::Text> notificationCount;
  eng::Handle<eng::GameObject> weeklyTaskHintMainMenu;
  eng::Handle<eng::GameObject> weeklyTaskHint;

  // Run time.
  std::vector<eng::Handle<WeeklyQuest>> quests;
  TimeSpan remainingTime{0};

  void RequestWeeklyQuests();
  void GetWeeklyQuests(const WeeklyQuestApiModel& model);
  void OnClaim(std::function<void()> onClaim, int32_t id, const QuestRewards& rewards,
               eng::Handle<eng::ui::RectTransform> spawnPosition);
  std::shared_ptr<eng::render::Sprite> GetSprite(int32_t id) const;
  void ShowWeeklyTaskHint();
  // The claim action the chest and the rows get.
  QuestClaim ClaimAction();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ErrorSink* Errors() const;
  eng::Task RemainingTime();
  eng::Task RewardTask(QuestRewards rewards, eng::Handle<eng::ui::RectTransform> spawnPosition);
  void Claimed(std::function<void()> onClaim, int32_t id, const QuestRewards& rewards,
               eng::Handle<eng::ui::RectTransform> spawnPosition);
  // A claim's transport failure: the popup's try-again reconciles with the server first.
  std::function<void(const std::string&, HttpErrorCode)> ClaimFailed(
      std::function<void()> onClaim, int32_t id, QuestRewards rewards,
      eng::Handle<eng::ui::RectTransform> spawnPosition);
  void ReconcileClaim(std::function<void()> onClaim, int32_t id, QuestRewards rewards,
                      eng::Handle<eng::ui::RectTransform> spawnPosition);
  void Close();
};

}  // namespace brimble
