/*
 * Shows the standings of one of five league periods, with prizes, the player's own row and a
 * countdown. A tab click or the page's opening leads through SelectTab and RequestLeaderBoard to
 * the repository, whose reply comes back to GetLeaderBoard. That method stores the reply in
 * CurrentResponse, from which the pooled rows are filled whenever the scroll asks for them.
 * selectedTab names the period that the reply handling and the countdown work with.
 */
#include "account/rankings/league.h"

#include <string>
#include <utility>

#include "account/rankings/league_period.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "foundation/player/game_data_models.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

// Start pairs these with its buttons by index, so both arrays must keep the same order.
constexpr std::array<LeagueTab, 5> kTabs{LeagueTab::daily, LeagueTab::weekly, LeagueTab::monthly,
                                         LeagueTab::seasonal, LeagueTab::allTime};

void Show(eng::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

template <class T>
void Show(const eng::Handle<T>& handle, bool visible) {
  if (T* component = handle.get()) component->gameObject().SetActive(visible);
}

// A prize amount with its currency's icon; the icon alone when the amount is missing.
std::string PrizeText(const std::optional<int32_t>& amount, std::string_view icon) {
  return (amount ? std::to_string(*amount) : std::string()) + std::string(icon);
}

}  // namespace

void League::Start() {
  const std::array<CustomButton*, 5> buttons{
      dailyUnselectedTab.get(), weeklyUnselectedTab.get(), monthlyUnselectedTab.get(),
      seasonalUnselectedTab.get(), allTimeUnselectedTab.get()};
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i])
      buttons[i]->onClick().AddListener(eng::BindAlive(this, &League::TabClicked, kTabs[i]));
  }
  // The icons keep the places of the first layout, made with every icon shown: the page's
  // first showing hides all highlights but one before the frame's own layout would run.
  for (eng::ui::HorizontalLayoutGroup* row : {unselectedIcons.get(), selectedIcons.get()}) {
    if (!row) continue;
    eng::ui::RebuildLayout(*eng::ui::RectTransform::Of(row->gameObject()));
    // Switched off only after the rebuild has placed the icons; left on, it would close the gaps
    // whenever a highlight is hidden.
    row->SetEnabled(false);
  }
}

// The opening work runs in a delayed task, not inside OnEnable itself. selectedTab outlives the
// hiding, so the page comes back on the tab that was last chosen.
void League::OnEnable() {
  UiExtensions::DelayTask(*this, eng::BindAlive(this, [](League* page) {
    page->ResetToDefault();
    page->SelectTab(page->selectedTab);
  }));
}

void League::TabClicked(LeagueTab tab) {
  SelectTab(tab);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
}

eng::GameObject* League::SelectedHighlight(LeagueTab tab) const {
  switch (tab) {
    case LeagueTab::daily:
      return dailySelectedTab.get();
    case LeagueTab::weekly:
      return weeklySelectedTab.get();
    case LeagueTab::monthly:
      return monthlySelectedTab.get();
    case LeagueTab::seasonal:
      return seasonalSelectedTab.get();
    case LeagueTab::allTime:
      return allTimeSelectedTab.get();
  }
  // Reached only by a value outside the enumeration; Show ignores the null.
  return nullptr;
}

void League::SelectTab(LeagueTab tab) {
  Show(previousLeagueButton, true);
  Show(currentLeagueButton, false);
  for (LeagueTab each : kTabs) Show(SelectedHighlight(each), each == tab);
  if (eng::ui::Text* t = currentLeague.get())
    t->SetText(std::string(Names::GetCurrentLeagueText(tab)));
  if (eng::ui::Text* t = previousLeague.get())
    t->SetText(std::string(Names::GetPreviousLeagueText(tab)));
  // The all-time ranking has no previous period to switch to, so this undoes the button shown
  // above.
  if (tab == LeagueTab::allTime) {
    Show(previousLeagueButton, false);
    Show(currentLeagueButton, false);
  }
  // Set before the request, because GetLeaderBoard reads selectedTab and a repository could answer
  // before the call returns.
  selectedTab = tab;
  RequestLeaderBoard(tab, 1);
}

void League::LoadCurrentActiveLeaderBoard(int32_t page) {
  RequestLeaderBoard(selectedTab, page);
}

void League::RequestLeaderBoard(LeagueTab tab, int32_t page) {
  // Hides the prizes and remaining time of the last reply while the new one is on its way. Without
  // a repository they stay hidden.
  ResetToDefault();
  ILeagueRepository* repository = leagueRepository.get();
  if (!repository) return;
  // The callback carries the page along, since SetTimer needs it later to decide whether the
  // remaining time is shown.
  ILeagueRepository::ResultCallback result =
      eng::BindAlive(this, [page](League* league, const LeagueResponseModel& reply) {
        league->GetLeaderBoard(reply, page);
      });
  switch (tab) {
    case LeagueTab::daily:
      repository->RequestDailyLeaderboard(page, std::move(result));
      break;
    case LeagueTab::weekly:
      repository->RequestWeeklyLeaderboard(page, std::move(result));
      break;
    case LeagueTab::monthly:
      repository->RequestMonthlyLeaderboard(page, std::move(result));
      break;
    case LeagueTab::seasonal:
      repository->RequestSeasonalLeaderboard(page, std::move(result));
      break;
    case LeagueTab::allTime:
      repository->RequestOverallLeaderboard(page, std::move(result));
      break;
  }
}

PlayerRankStats League::StoredStanding() {
  PlayerRankStats own;
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  if (!prefs) return own;
  // A first value from the prefs, so the row has an id even when no game data is stored; the
  // account's id replaces it otherwise. Fields not set here, such as the rank, keep their
  // defaults.
  own.Id = prefs->GetPlayerId();
  if (std::optional<GameDataResponseModel> data =
          prefs->GetStoredGameData<GameDataResponseModel>()) {
    const AccountModel& account = data->AccountDetails;
    own.Avatar = std::to_string(account.Avatar);
    own.DisplayName = account.DisplayName;
    own.Level = account.Level;
    own.Id = account.Id;
  }
  return own;
}

void League::GetLeaderBoard(const LeagueResponseModel& reply, int32_t page) {
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->LeagueChecked(selectedTab);
  SetRewards(reply);
  // Stored before the pooler starts, because AssignDataToRankItem reads the users from here and
  // not from the reply.
  CurrentResponse = reply;
  // One reading serves both the period's end and the time left. Two readings could fall on either
  // side of a period's change and give a span that does not match.
  const platform::DateTime now = ServerNow();
  const platform::DateTime end = LeaguePeriodEnd(selectedTab, now);
  if (ObjectPoolingForScroll* pooler = objectPooler.get()) {
    pooler->Initialize<RankDisplayer>(eng::BindAliveOr(0.0f, this, &League::AssignDataToRankItem),
                                      static_cast<int>(CurrentResponse.TopUsers.size()));
  }
  // A reply without the player's own entry still fills the row at the bottom, from the stored
  // account.
  if (!CurrentResponse.User) CurrentResponse.User = StoredStanding();
  if (RankDisplayer* own = thisUser.get()) own->SetRankData(*CurrentResponse.User);
  SetTimer(page, now, end);
}

float League::AssignDataToRankItem(int index, RankDisplayer& row) {
  const auto& users = CurrentResponse.TopUsers;
  // The pooler's indices count from 1: with three users, index 1 takes users[0] and index 3 takes
  // users[2]. Any other index leaves the row's content alone, yet the height is still returned.
  if (index >= 1 && index <= static_cast<int>(users.size()))
    row.SetRankData(users[static_cast<size_t>(index - 1)]);
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(row.gameObject());
  return rect ? rect->rect().height : 0.0f;
}

void League::SetRewards(const LeagueResponseModel& reply) {
  const std::array<std::pair<eng::ui::Text*, eng::ui::Text*>, 3> texts{
      std::pair{rank1CoinReward.get(), rank1GemReward.get()},
      std::pair{rank2CoinReward.get(), rank2GemReward.get()},
      std::pair{rank3CoinReward.get(), rank3GemReward.get()}};
  for (int32_t r = 1; r <= 3; ++r) {
    // Prizes are matched by their Rank and not by their place in the reply, so they may come in
    // any order. The first match wins if a rank is repeated, and a rank without a prize stays
    // null.
    const TopRankPrizeModel* prize = nullptr;
    for (const TopRankPrizeModel& p : reply.TopRankPrizes) {
      if (p.Rank == r) {
        prize = &p;
        break;
      }
    }
    const auto& [coin, gem] = texts[static_cast<size_t>(r - 1)];
    SetRankReward(prize, coin, gem);
  }
}

void League::SetRankReward(const TopRankPrizeModel* prize, eng::ui::Text* coinText,
                           eng::ui::Text* gemText) {
  // Shows the texts again after ResetToDefault, or hides both when the rank has no prize.
  for (eng::ui::Text* text : {coinText, gemText})
    if (text) text->gameObject().SetActive(prize != nullptr);
  if (!prize) return;
  if (coinText) coinText->SetText(PrizeText(prize->Coins, Names::CoinIcon()));
  if (gemText) gemText->SetText(PrizeText(prize->Gems, Names::GemIcon()));
}

void League::SetTimer(int32_t page, const platform::DateTime& now, const platform::DateTime& end) {
  // The earlier countdown has to stop first, or two tasks would write the same text in turn.
  StopTask(timeTick);
  // Only the holder's visibility depends on page and tab: page 1 of the weekly tab shows it, while
  // page 2 and the all-time tab do not. The countdown starts either way.
  Show(remainingTimeHolder.get(), page != 2 && selectedTab != LeagueTab::allTime);
  timeTick = StartTask(
      UiExtensions::BeginCountDown(remainingTime, TimeSpan(end.Ticks() - now.Ticks()), {}));
  if (eng::ui::Text* text = remainingTime.get()) UiExtensions::SetPreferredSize(*text, 20);
}

// Only hides things: SetRankReward and SetTimer bring back what the next reply calls for. A
// countdown already running is left for SetTimer to replace, and the rows keep their entries until
// then.
void League::ResetToDefault() {
  for (const auto* text : {&rank1CoinReward, &rank1GemReward, &rank2CoinReward, &rank2GemReward,
                           &rank3CoinReward, &rank3GemReward})
    Show(*text, false);
  Show(remainingTimeHolder.get(), false);
}

}  // namespace brimble
