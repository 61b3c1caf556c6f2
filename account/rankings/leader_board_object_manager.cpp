/*
 * Keeps a scrolling list filled from a vector of ranked entries with a small set of reused rows.
 * Replies enter through GetPlayersRankData and StorePage; after that Update starts one EdgeCheck
 * at a time, which calls a fill method when a row near either end is visible. The fill methods
 * choose the entries and the move methods carry rows across, keeping sibling order, rankDisplayers
 * and top padding in step. ResetToDefault empties all this before a list is loaded afresh.
 */
#include "account/rankings/leader_board_object_manager.h"

#include <algorithm>

#include "account/rankings/leaderboard.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/input_getter.h"
#include "foundation/ui/extensions/transform_extension.h"
#include "foundation/ui/lists/object_pooling_data.h"

namespace brimble {
namespace {

eng::ui::RectTransform* RectOf(eng::Component* component) {
  return component ? eng::ui::RectTransform::Of(component->gameObject()) : nullptr;
}

bool Shows(const TopUserDisplayer* row) {
  return row && row->gameObject().activeSelf();
}

}  // namespace

// Read before any row moves, since the moves change this padding and ResetToDefault has to restore
// it.
void LeaderBoardObjectManager::Awake() {
  if (auto* layout = layoutGroup.get()) originalTopPadding_ = layout->padding().top;
}

void LeaderBoardObjectManager::OnEnable() {
  // An edge check stopped with the list never ended by itself.
  checking_ = false;
  touchStart_.reset();
}

void LeaderBoardObjectManager::OnDisable() {
  checking_ = false;
}

// Measured once from the first row and then kept, so every row counts as being that tall. Without
// a first row the answer is 0 and nothing is kept, so a later call measures again.
float LeaderBoardObjectManager::ChildHeight() {
  if (!m_childHeight && !rankDisplayers.empty()) {
    if (eng::ui::RectTransform* first = RectOf(rankDisplayers.front().get()))
      m_childHeight = first->rect().height;
  }
  return m_childHeight.value_or(0.0f);
}

// The class invariant read backwards: with rankStart 40, position 0 holds rank 41. Called with the
// vector's size, it gives the rank that is due next.
int LeaderBoardObjectManager::HeldRankAt(size_t position) const {
  return rankStart + static_cast<int>(position) + 1;
}

void LeaderBoardObjectManager::GetPlayersRankData(const std::vector<TopUserModel>& entries,
                                                  int32_t page) {
  StorePage(entries, page);
}

void LeaderBoardObjectManager::GetPlayersRankData(const std::vector<TopUserModel>& reply) {
  // The reply is the whole list: it replaces what an earlier one left.
  const std::vector<TopUserModel> entries = reply;
  // The copy above comes first because this clears playerRankStats, which the reply might refer
  // to.
  ResetToDefault();
  endOfLeaderBoard = true;
  // Must be set before StorePage, which checks each rank against it: a first rank of 41 gives 40,
  // so that entry is the one due at position 0.
  if (!entries.empty()) rankStart = entries.front().Rank - 1;
  StorePage(entries, 1);
  GoToUser(FindUser());
}

void LeaderBoardObjectManager::StorePage(const std::vector<TopUserModel>& entries, int32_t page) {
  waitingForServerData = false;
  lastPage = page;
  for (const TopUserModel& entry : entries) {
    // With ranks 1 to 20 held, 21 is due: a reply of 11 to 30 skips ten entries and adds ten. A
    // gap ends the loop, since storing past it would break the link between rank and position.
    const int expected = HeldRankAt(playerRankStats.size());
    if (entry.Rank < expected) continue;  // held already: a page asked for again
    if (entry.Rank > expected) {
      eng::Log::Warning("leaderboard: rank " + std::to_string(entry.Rank) + " came where rank " +
                        std::to_string(expected) + " was due");
      break;
    }
    playerRankStats.push_back(entry);
  }
  for (const auto& row : rankDisplayers)
    if (TopUserDisplayer* r = row.get()) r->gameObject().SetActive(false);
  // Rows beyond the held entries stay hidden. Only page 1 writes the rows from position 0; by a
  // later page they may have scrolled on to other entries, which they keep.
  const size_t shown = std::min(playerRankStats.size(), rankDisplayers.size());
  for (size_t i = 0; i < shown; ++i) {
    TopUserDisplayer* row = rankDisplayers[i].get();
    if (!row) continue;
    row->gameObject().SetActive(true);
    if (lastPage == 1) DisplayStats(*row, playerRankStats[i]);
  }
}

// The result points into playerRankStats, so it holds only until that vector next changes. It is
// null when there are no prefs or the player is not among the held entries.
const TopUserModel* LeaderBoardObjectManager::FindUser() const {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  if (!prefs) return nullptr;
  const int64_t me = prefs->GetPlayerId();
  for (const TopUserModel& entry : playerRankStats)
    if (entry.Id == me) return &entry;
  return nullptr;
}

void LeaderBoardObjectManager::GoToUser(const TopUserModel* entry) {
  eng::ui::VerticalLayoutGroup* layout = layoutGroup.get();
  if (!entry || !layout) return;
  const float step = ChildHeight() + layout->spacing();
  // Leaves four rows above the player's: with rankStart 40, rank 52 is the 12th entry and the
  // content moves 7 steps. The limit keeps the last ten entries in reach: of 50 entries, rank 88
  // would ask for 43 steps and gets 40. Short lists make the limit negative, so the cut at 0 comes
  // last.
  float offset = step * static_cast<float>(entry->Rank - rankStart - 5);
  const float limit = step * static_cast<float>(static_cast<int>(playerRankStats.size()) - 10);
  offset = std::min(offset, limit);
  if (offset < 0) offset = 0;
  eng::ui::RectTransform* content = RectOf(layout);
  const eng::ui::Vec2 from = content->anchoredPosition();
  activeTween.Kill();
  // The glide moves the content alone: no fling left over from the list's own scrolling.
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
  activeTween = eng::ui::DoAnchorPos(*content, {from.x, from.y + offset}, goToUser.Duration)
                    .SetEase(goToUser.Ease);
}

void LeaderBoardObjectManager::DisplayStats(TopUserDisplayer& row, const TopUserModel& entry) {
  row.SetRankData(entry);
}

void LeaderBoardObjectManager::Update() {
  if (nearbyOnly && activeTween.IsActive()) {
    StopGlideOnTouch();
  } else {
    touchStart_.reset();
  }
  if (!checking_) {
    // Set before the task starts: a check that runs to its end inside StartTask clears the flag,
    // and setting it afterwards would block all later checks.
    checking_ = true;
    StartTask(EdgeCheck());
  }
}

void LeaderBoardObjectManager::StopGlideOnTouch() {
  eng::Engine& e = engine();
  if (!InputGetter::IsScreenTouched(e)) {
    touchStart_.reset();
    return;
  }
  // Only the first position seen during the glide is kept, so a finger that came down outside the
  // list and slides onto it does not stop the glide.
  if (!touchStart_) touchStart_ = InputGetter::GetTouchPosition(e);
  if (GraphicExtension::RaycastHitThis(*this, *touchStart_)) activeTween.Kill();
}

eng::Task LeaderBoardObjectManager::EdgeCheck() {
  const int pool = poolSize();
  // The fourth row from either end is the trigger, so rows move before the end itself shows; a
  // pool of 20 tests indices 3 and 16. After a fill, checking_ stays true until the frame ends,
  // which holds back the next check.
  if (pool > 10) {
    if (IsInScreen(*rankDisplayers[3])) {
      FillRankDataToTop();
      co_await eng::EndOfFrame{};
    } else if (IsInScreen(*rankDisplayers[static_cast<size_t>(pool - 4)])) {
      FillRankDataToBottom();
      co_await eng::EndOfFrame{};
    }
  }
  checking_ = false;
}

bool LeaderBoardObjectManager::IsInScreen(const TopUserDisplayer& row) const {
  if (!Shows(&row)) return false;
  eng::ui::ScrollRect* scroll = scrollRect.get();
  if (!scroll) return false;
  eng::ui::RectTransform* view =
      scroll->viewport() ? scroll->viewport() : eng::ui::RectTransform::Of(scroll->gameObject());
  return view && pooling::IsOnScreen(eng::ui::RectTransform::Of(row.gameObject()), *view);
}

void LeaderBoardObjectManager::FillRankDataToBottom() {
  if (rankDisplayers.empty() || !Shows(rankDisplayers.back().get())) return;
  const size_t quarter = rankDisplayers.size() / 4;
  // The last row's 1-based position is also the index of the entry after it: with rankStart 0 and
  // rank 20 in the last row, next is 20, and a pool of 20 takes ranks 21 to 25.
  const int next = rankDisplayers.back()->stats.Rank - rankStart;
  if (next < 0 || next > static_cast<int>(playerRankStats.size())) return;
  const std::span<const TopUserModel> held(playerRankStats);
  const auto from = static_cast<size_t>(next);
  if (held.size() >= from + quarter) {
    MoveFromTopToBottom(held.subspan(from, quarter));
    return;
  }
  // Fewer than a quarter are left: those move now, and the next page is asked for. The waiting
  // flag stops the following checks from asking again until StorePage clears it.
  MoveFromTopToBottom(held.subspan(from));
  if (endOfLeaderBoard || waitingForServerData || nearbyOnly) return;
  if (lastPage >= lastAvailablePage) return;
  waitingForServerData = true;
  if (Leaderboard* panel = leaderboardManager.get()) panel->RequestLeaderboard(lastPage + 1);
}

void LeaderBoardObjectManager::FillRankDataToTop() {
  if (rankDisplayers.empty() || !Shows(rankDisplayers.back().get())) return;
  const int quarter = static_cast<int>(rankDisplayers.size() / 4);
  const int first = rankDisplayers.front()->stats.Rank - rankStart;  // 1-based position
  if (first < 2 || first - 1 > static_cast<int>(playerRankStats.size())) return;
  // From position 8 with a quarter of 5, this takes positions 3 to 7; from position 3 it is held
  // at 1 and takes the two that remain.
  const int from = std::max(first - quarter, 1);
  const std::span<const TopUserModel> held(playerRankStats);
  MoveFromBottomToTop(
      held.subspan(static_cast<size_t>(from - 1), static_cast<size_t>(first - from)));
}

void LeaderBoardObjectManager::ShiftTopPadding(int amount) {
  eng::ui::VerticalLayoutGroup* layout = layoutGroup.get();
  if (!layout) return;
  eng::ui::RectOffset padding = layout->padding();
  padding.top += amount;
  layout->SetPadding(padding);
}

void LeaderBoardObjectManager::MoveFromTopToBottom(std::span<const TopUserModel> entries) {
  const size_t count = std::min(entries.size(), rankDisplayers.size());
  if (count == 0) return;
  const float spacing = layoutGroup ? layoutGroup->spacing() : 0.0f;
  // Both move methods cut the height and spacing to whole numbers in the same way, so going down
  // and back up cancels exactly: 120.5 and 10 give 130 each time.
  const int step = static_cast<int>(ChildHeight()) + static_cast<int>(spacing);
  for (size_t i = 0; i < count; ++i) {
    TopUserDisplayer* row = rankDisplayers[i].get();
    if (!row) continue;
    eng::ui::RectTransform::Of(row->gameObject())->SetAsLastSibling();
    DisplayStats(*row, entries[i]);
    ShiftTopPadding(step);
  }
  // Brings the vector back to the order on screen, since the fill methods read the front and back
  // rows as the ends of the window.
  std::rotate(rankDisplayers.begin(), rankDisplayers.begin() + static_cast<long>(count),
              rankDisplayers.end());
}

void LeaderBoardObjectManager::MoveFromBottomToTop(std::span<const TopUserModel> entries) {
  const size_t count = std::min(entries.size(), rankDisplayers.size());
  if (count == 0) return;
  const float spacing = layoutGroup ? layoutGroup->spacing() : 0.0f;
  const int step = static_cast<int>(ChildHeight()) + static_cast<int>(spacing);
  const size_t pool = rankDisplayers.size();
  for (size_t i = 0; i < count; ++i) {
    TopUserDisplayer* row = rankDisplayers[pool - 1 - i].get();
    if (!row) continue;
    eng::ui::RectTransform::Of(row->gameObject())->SetAsFirstSibling();
    // Each row goes above the one before it, so the entries are taken from the last: for ranks 3
    // to 7, rank 7 is placed first and rank 3 ends on top.
    DisplayStats(*row, entries[count - 1 - i]);
    ShiftTopPadding(-step);
  }
  std::rotate(rankDisplayers.begin(), rankDisplayers.end() - static_cast<long>(count),
              rankDisplayers.end());
}

void LeaderBoardObjectManager::ResetToDefault() {
  // The glide stops before the content is put back to 0, or it would carry it off again.
  activeTween.Kill();
  playerRankStats.clear();
  for (const auto& row : rankDisplayers)
    if (TopUserDisplayer* r = row.get()) r->gameObject().SetActive(false);
  if (eng::ui::RectTransform* content = RectOf(layoutGroup.get()))
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
  if (eng::ui::VerticalLayoutGroup* layout = layoutGroup.get(); layout && originalTopPadding_) {
    eng::ui::RectOffset padding = layout->padding();
    padding.top = *originalTopPadding_;
    layout->SetPadding(padding);
  }
}

}  // namespace brimble
