/*
 * Runs the weekly page from opening to closing: it fetches the quests, fills the rows, sends
 * claims and pays rewards. The fetched reply goes to GetWeeklyQuests, which gives the chest and
 * the rows one claim callback. A tap leads to OnClaim, and a success to Claimed; a transport
 * failure goes through ClaimFailed to ReconcileClaim, which asks the server before anything is
 * sent again. Requests, countdown and payout are tasks of this component, which lets OnDisable
 * stop them together.
 */
#include "shop/weekly/weekly_quest_manager.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

using Envelope = ApiResultModel<std::optional<WeeklyQuestApiModel>>;

// Without a LocalTime service the system's clock stands in, so the countdown can still start.
platform::DateTime ServerNow() {
  LocalTime* clock = AppServices::Current().localTime;
  return clock ? clock->GetServerTime() : LocalTime::SystemLocalNow();
}

}  // namespace

ErrorSink* WeeklyQuestManager::Errors() const {
  return ErrorHandler ? ErrorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void WeeklyQuestManager::OnEnable() {
  if (weeklyTaskHintMainMenu) weeklyTaskHintMainMenu->SetActive(false);
  // Started apart from the fetch, so the countdown runs even when the quests fail to arrive.
  StartTask(RemainingTime());
  RequestWeeklyQuests();
}

void WeeklyQuestManager::OnDisable() {
  // The disabled page's tasks (the countdown, a fetch or a claim, a reward not yet paid out)
  // have stopped; a stopped request has given back its place in flight and its loading screen.
  StopAllTasks();
  // The chest counts as one: a claimable chest and two claimable rows give a badge of 3.
  int waiting = mainQuest && mainQuest->ClaimState == ClaimState::Claimable ? 1 : 0;
  for (const auto& row : quests) {
    if (!row) continue;
    // Only the rows this week's quests filled: a row left over from a longer list still holds
    // the state it had then.
    if (row->gameObject().activeSelf() && row->ClaimState == ClaimState::Claimable) ++waiting;
    // Has to follow the test above, which reads the same active flag this line clears.
    row->gameObject().SetActive(false);
  }
  if (notification) notification->SetActive(waiting > 0);
  if (notificationCount) notificationCount->SetText(std::to_string(waiting));
  if (weeklyQuestHolder) weeklyQuestHolder->SetAnchoredPosition({0, 0});
}

void WeeklyQuestManager::Close() {
  gameObject().SetActive(false);
}

// The clock is read once per opening, and each tick then takes one second off the stored value.
// The loop has no exit of its own: it ends when OnDisable stops the page's tasks.
eng::Task WeeklyQuestManager::RemainingTime() {
  remainingTime = TimeSpan(PersianDate::RemainingTimeTillNextPersianWeek(ServerNow()));
  while (true) {
    if (remainingTimeDisplayer)
      remainingTimeDisplayer->SetText(UiExtensions::ConvertToPersian(remainingTime, true));
    co_await eng::Seconds{kTickSeconds};
    remainingTime -= std::chrono::seconds(1);
  }
}

void WeeklyQuestManager::RequestWeeklyQuests() {
  RequestHandler* rest = RequestHandler::Instance();
  if (!rest) return;
  // Shared by both failure paths below, so a retry after either one repeats the whole fetch.
  auto again = eng::BindAlive(this, &WeeklyQuestManager::RequestWeeklyQuests);
  auto reply = eng::BindAlive(this, [again](WeeklyQuestManager* page, const Envelope& envelope) {
    // An Ok code alone is not enough: the model is optional and is dereferenced on the next line.
    if (envelope.Code == ResultCode::Ok && envelope.Model) {
      page->GetWeeklyQuests(*envelope.Model);
      return;
    }
    // No quests to show: say so and offer to ask again, rather than fill the page with nothing.
    eng::Log::Warning("weekly quests: a reply without quests (code " +
                      std::to_string(static_cast<int>(envelope.Code)) + ")");
    RaiseError(page->Errors(), Names::WeeklyQuestsEmpty(), ErrorType::TryAgain, again);
  });
  auto fail = eng::BindAlive(this, [again](WeeklyQuestManager* page, const std::string& text,
                                           HttpErrorCode code) {
    // A transport failure also hands over Close, so this popup can switch the page off as well as
    // ask again.
    RaiseError(page->Errors(), text, code, again, eng::BindAlive(page, &WeeklyQuestManager::Close));
  });
  StartTask(rest->GetHttpRequest<std::optional<WeeklyQuestApiModel>>(
      getWeeklyQuestsApi, {}, std::move(reply), std::move(fail), {}));
}

void WeeklyQuestManager::GetWeeklyQuests(const WeeklyQuestApiModel& model) {
  const QuestClaim claim = ClaimAction();
  if (mainQuest) mainQuest->AssignMainQuestData(CreateWeeklyQuestModel(model.MainQuest), claim);
  std::vector<WeeklyQuestModel> shown;
  for (const auto& quest : model.Quests) shown.push_back(CreateWeeklyQuestModel(quest));
  // Rows are reused and only ever added: with 3 rows, 5 quests make 2 more, and a later list of 4
  // leaves the fifth row hidden.
  while (quests.size() < shown.size() && weeklyQuest && weeklyQuestHolder) {
    WeeklyQuest* row = weeklyQuest(weeklyQuestHolder->gameObject());
    // Without this a template that yields no row would keep the loop running forever, since the
    // list would not grow.
    if (!row) break;
    row->gameObject().SetAsLastSibling();
    eng::ui::RectTransform::Of(row->gameObject())->SetLocalScale(1);
    quests.emplace_back(row);
  }
  // All rows are hidden first, so one beyond the new list's end neither shows an old quest nor
  // counts towards the badge in OnDisable.
  for (const auto& row : quests)
    if (row) row->gameObject().SetActive(false);
  // Filling moves a row to the top or the bottom by its state, so each quest keeps the row it
  // was given by position in the list.
  std::vector<eng::Handle<WeeklyQuest>> rows = quests;
  for (size_t i = 0; i < shown.size() && i < rows.size(); ++i) {
    if (!rows[i]) continue;
    rows[i]->AssignData(shown[i], claim);
    rows[i]->gameObject().SetActive(true);
  }
  // Checked on each fill, so a retried fetch can bring the hint up too; it waits kHintDelay after
  // the rows are in place.
  if (!Prefs().IsWeeklyTaskHintSeen()) {
    UiExtensions::DelayTask(*this, eng::BindAlive(this, &WeeklyQuestManager::ShowWeeklyTaskHint),
                            kHintDelay);
  }
}

QuestClaim WeeklyQuestManager::ClaimAction() {
  return eng::BindAlive(this, &WeeklyQuestManager::OnClaim);
}

void WeeklyQuestManager::OnClaim(std::function<void()> onClaim, int32_t id,
                                 const QuestRewards& rewards,
                                 eng::Handle<eng::ui::RectTransform> spawnPosition) {
  RequestHandler* rest = RequestHandler::Instance();
  if (!rest) return;
  // The closure holds its own copy of the rewards: the parameter refers to the row's map, which a
  // refill may replace before the reply comes.
  auto result = eng::BindAlive(
      this, [onClaim, id, rewards, spawnPosition](WeeklyQuestManager* page, ResultCode code,
                                                  const std::string& message) {
        // The server answered and refused, so there is nothing to reconcile: the popup only
        // closes, and the quest is neither paid nor marked.
        if (code != ResultCode::Ok) {
          RaiseError(page->Errors(), message, ErrorType::Close);
          return;
        }
        page->Claimed(onClaim, id, rewards, spawnPosition);
      });
  StartTask(rest->PostHttpRequest(claimWeeklyQuestsApi, WeeklyQuestPostApiModel{id},
                                  ClaimFailed(onClaim, id, rewards, spawnPosition), {},
                                  std::move(result)));
}

// Settles a claim whose outcome is unknown by reading the quests again. If quest 7 comes back
// Claimed, it is paid out without another post; in any other state the claim is sent anew through
// OnClaim.
void WeeklyQuestManager::ReconcileClaim(std::function<void()> onClaim, int32_t id,
                                        QuestRewards rewards,
                                        eng::Handle<eng::ui::RectTransform> spawnPosition) {
  RequestHandler* rest = RequestHandler::Instance();
  if (!rest) return;
  auto reply = eng::BindAlive(this, [onClaim, id, rewards, spawnPosition](
                                        WeeklyQuestManager* page, const Envelope& envelope) {
    // With no readable state the claim is neither paid nor sent again.
    if (envelope.Code != ResultCode::Ok || !envelope.Model) {
      RaiseError(page->Errors(), Names::WeeklyQuestsEmpty(), ErrorType::Close);
      return;
    }
    const WeeklyQuestApiModel& week = *envelope.Model;
    // Stays empty when the id is in neither place; an empty state does not equal Claimed, so that
    // case also goes to OnClaim.
    std::optional<ClaimState> state;
    if (week.MainQuest.Id == id) state = week.MainQuest.Status;
    for (const auto& quest : week.Quests)
      if (quest.Id == id) state = quest.Status;
    if (state == ClaimState::Claimed) {
      eng::Log::Info("weekly quests: quest " + std::to_string(id) +
                     " was claimed before its reply was lost");
      page->Claimed(onClaim, id, rewards, spawnPosition);
    } else {
      page->OnClaim(onClaim, id, rewards, spawnPosition);
    }
  });
  // If this read fails too, the same handler offers another try, which comes back here and not
  // straight to the post.
  StartTask(rest->GetHttpRequest<std::optional<WeeklyQuestApiModel>>(
      getWeeklyQuestsApi, {}, std::move(reply), ClaimFailed(onClaim, id, rewards, spawnPosition),
      {}));
}

std::function<void(const std::string&, HttpErrorCode)> WeeklyQuestManager::ClaimFailed(
    std::function<void()> onClaim, int32_t id, QuestRewards rewards,
    eng::Handle<eng::ui::RectTransform> spawnPosition) {
  return eng::BindAlive(
      this, [onClaim, id, rewards, spawnPosition](WeeklyQuestManager* page, const std::string& text,
                                                  HttpErrorCode code) {
        // Asked again, the claim first reads the quests: a claim the server took is not sent twice.
        RaiseError(page->Errors(), text, code,
                   eng::BindAlive(page, &WeeklyQuestManager::ReconcileClaim, onClaim, id, rewards,
                                  spawnPosition),
                   {});
      });
}

// Reached from a claim's Ok reply or from a reconciliation that found the quest claimed; the
// payout starts here for both.
void WeeklyQuestManager::Claimed(std::function<void()> onClaim, int32_t id,
                                 const QuestRewards& rewards,
                                 eng::Handle<eng::ui::RectTransform> spawnPosition) {
  if (mainQuest) mainQuest->MoveProgressByOne();
  StartTask(RewardTask(rewards, spawnPosition));
  if (onClaim) onClaim();
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->WeeklyTaskRewardClaimed(id);
}

// Takes the rewards by value because the coroutine outlives its caller: after the first co_await a
// reference could point to a map that is gone.
eng::Task WeeklyQuestManager::RewardTask(QuestRewards rewards,
                                         eng::Handle<eng::ui::RectTransform> spawnPosition) {
  for (const auto& [type, amount] : rewards) {
    // CreateWeeklyQuestModel lists only coins and gems, so whatever is not a gem is a coin.
    // Another kind of reward needs its own case here.
    const AssetType asset = type == RewardType::Gem ? AssetType::Gem : AssetType::Coin;
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->Source(asset, amount, GameAnalyticsManager::SourceType::WeeklyQuest,
                        "Weekly quest");
    if (GameDataManager* data = gameDataManager.get())
      data->AddAssets(spawnPosition, asset, amount);
    // Each reward gets its own frame: coins are added in one, gems in the next.
    co_await eng::NextFrame{};
  }
}

// Returns null for an unknown id; if two pictures share an id, the first wins.
std::shared_ptr<eng::render::Sprite> WeeklyQuestManager::GetSprite(int32_t id) const {
  auto it = std::find_if(rewardPictures.begin(), rewardPictures.end(),
                         [id](const RewardPictures& p) { return p.Id == id; });
  return it == rewardPictures.end() ? nullptr : it->Sprite;
}

void WeeklyQuestManager::ShowWeeklyTaskHint() {
  if (weeklyTaskHint) weeklyTaskHint->SetActive(true);
}

}  // namespace brimble
