#pragma once
#include <array>
#include <memory>

#include "account/rankings/league_models.h"
#include "account/rankings/league_repository.h"
#include "account/rankings/rank_displayer.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "platform/json/date_time.h"

namespace brimble {

// The leagues page: the players of the Persian day, week, month, season or all time in a
// recycled list, the prizes of ranks 1 to 3, the player's own standing in a fixed row and a
// countdown to the period's end. For each period but all time it shows the current period or
// the previous one. Every time it becomes visible it reloads the current period of its tab.
class League : public eng::Component {
 public:
  // The period buttons: the one shown names the other period; a tap loads that one.
  eng::Handle<eng::ui::Text> currentLeague, previousLeague;
  eng::Handle<CustomButton> currentLeagueButton, previousLeagueButton;
  eng::Handle<eng::GameObject> dailySelectedTab, weeklySelectedTab, monthlySelectedTab,
      seasonalSelectedTab, allTimeSelectedTab;
  eng::Handle<CustomButton> dailyUnselectedTab, weeklyUnselectedTab, monthlyUnselectedTab,
      seasonalUnselectedTab, allTimeUnselectedTab;
  // The two icon rows keep where their first layout put them.
  eng::Handle<eng::ui::HorizontalLayoutGroup> unselectedIcons, selectedIcons;
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<RankDisplayer> thisUser;
  eng::Handle<eng::ui::Text> remainingTime;
  eng::Handle<eng::GameObject> remainingTimeHolder;
  eng::Handle<eng::ui::Text> rank1CoinReward, rank1GemReward, rank2CoinReward, rank2GemReward,
      rank3CoinReward, rank3GemReward;

  LeagueTab selectedTab = LeagueTab::daily;
  std::unique_ptr<ILeagueRepository> leagueRepository = std::make_unique<LeagueRepository>();
  LeagueResponseModel CurrentResponse;

  void TabClicked(LeagueTab tab);
  void SelectTab(LeagueTab tab);
  void LoadCurrentActiveLeaderBoard(int32_t page);
  void RequestLeaderBoard(LeagueTab tab, int32_t page);
  void GetLeaderBoard(const LeagueResponseModel& reply, int32_t page);
  void SetRewards(const LeagueResponseModel& reply);
  void SetTimer(int32_t page, const platform::DateTime& now, const platform::DateTime& end);
  float AssignDataToRankItem(int index, RankDisplayer& row);
  void ResetToDefault();

  // The prize of a rank into its coin and gem texts; both hidden without a prize.
  static void SetRankReward(const TopRankPrizeModel* prize, eng::ui::Text* coinText,
                            eng::ui::Text* gemText);

  void Start() override;
  void OnEnable() override;

 private:
  eng::GameObject* SelectedHighlight(LeagueTab tab) const;
  // The player's own standing from the stored account data, for a reply without one.
  static PlayerRankStats StoredStanding();

  eng::TaskHandle timeTick;
};

}  // namespace brimble
