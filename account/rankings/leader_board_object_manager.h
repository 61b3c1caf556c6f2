#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "account/rankings/leaderboard_models.h"
#include "account/rankings/top_user_displayer.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/model/animation.h"

namespace brimble {

class Leaderboard;

// One list of the leaderboard: every entry received is held in rank order, and a fixed pool of
// rows shows a window of them. Rows that leave the view at one edge move to the other and take
// the entries there, and the layout's top padding stands in for the entries above the first
// row, so the content does not jump. The top list asks its panel for the next page when its
// held entries run out at the bottom; the nearby list gets all its entries at once and glides
// to the player's own row.
//
// Invariant: the entry of rank r is held at position r - rankStart - 1.
class LeaderBoardObjectManager : public eng::Component {
 public:
  // Scene data.
  std::vector<eng::Handle<TopUserDisplayer>> rankDisplayers;  // in their order in the list
  eng::Handle<eng::ui::VerticalLayoutGroup> layoutGroup;      // its rectangle is the content
  eng::Handle<eng::ui::ScrollRect> scrollRect;
  eng::Handle<Leaderboard> leaderboardManager;
  bool nearbyOnly = false;
  int32_t lastAvailablePage = 1;
  Animation goToUser{0.8f, {}};

  // Run time.
  std::vector<TopUserModel> playerRankStats;
  eng::Tween activeTween;
  int32_t lastPage = 0;
  bool endOfLeaderBoard = false;
  bool waitingForServerData = true;
  int32_t rankStart = 0;

  // A page of the top list. Entries of ranks already held are not added again.
  void GetPlayersRankData(const std::vector<TopUserModel>& entries, int32_t page);
  // The nearby list's one reply: it replaces whatever was held, then glides to the player.
  void GetPlayersRankData(const std::vector<TopUserModel>& entries);
  void ResetToDefault();
  const TopUserModel* FindUser() const;
  void GoToUser(const TopUserModel* entry);
  void DisplayStats(TopUserDisplayer& row, const TopUserModel& entry);
  void FillRankDataToTop();
  void FillRankDataToBottom();
  void MoveFromTopToBottom(std::span<const TopUserModel> entries);
  void MoveFromBottomToTop(std::span<const TopUserModel> entries);
  bool IsInScreen(const TopUserDisplayer& row) const;
  float ChildHeight();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void StorePage(const std::vector<TopUserModel>& entries, int32_t page);
  void StopGlideOnTouch();
  eng::Task EdgeCheck();
  void ShiftTopPadding(int amount);
  int HeldRankAt(size_t position) const;
  int poolSize() const { return static_cast<int>(rankDisplayers.size()); }

  std::optional<float> m_childHeight;
  std::optional<int> originalTopPadding_;
  bool checking_ = false;
  std::optional<eng::ui::Vec2> touchStart_;
};

}  // namespace brimble
