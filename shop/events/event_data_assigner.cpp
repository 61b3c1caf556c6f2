/*
 * Fills the event page from one fetched EventModel. AssignData resets the page, compares the last
 * finished event with the id saved in the preferences, saves the current id, and lets
 * FillCurrentEvent draw the running event or the empty page. The attempt decides between the start
 * and continue buttons, and the countdown leads to EventEnded, which raises OnEventEnd. After a
 * paid reset the popup calls CostPaid, which updates the local assets, the stored attempt and the
 * markers.
 */
#include "shop/events/event_data_assigner.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/events/featured_cards.h"

namespace brimble {
namespace {

PlayerPrefsManager* PrefsOrNull() {
  return AppServices::Current().prefs;
}

// An empty handle is skipped, so callers need not test theirs first.
void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

void Show(const eng::Handle<CustomButton>& button, bool shown) {
  if (CustomButton* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

std::pair<std::shared_ptr<eng::render::Sprite>, std::shared_ptr<eng::render::Sprite>>
EventDataAssigner::GetCardSprites(int32_t pictureId) const {
  return FeaturedCardSprites(cardTextures.get(), pictureId);
}

void EventDataAssigner::AssignData(const EventModel& model) {
  // Nothing is saved either in this case, so the finished-event check below still finds the old id
  // next time.
  if (!isActiveAndEnabled()) return;
  Show(eventBody, false);
  Show(noEventExists, false);
  Show(continueButton, false);
  // The defaults have to be set before FillCurrentEvent, which may swap start for continue when
  // the losses are used up, or disable start when the time has run out.
  Show(startButton, true);
  if (CustomButton* start = startButton.get()) start->SetInteractable(true);
  if (EventLeaderboard* list = leaderboard.get()) list->GetLeaderBoardData({});

  PlayerPrefsManager* prefs = PrefsOrNull();
  const auto& last = model.LastFinishedEvent;
  // The saved id is that of the event the player last saw running, so a match means that very
  // event has finished. The check must precede SaveEventId below, which overwrites the id. With no
  // current event the id stays, and the result is shown again on the next call.
  if (last && prefs && last->Id == prefs->GetEventId() && lastEventDataAssigner)
    lastEventDataAssigner->gameObject().SetActive(true);
  if (model.CurrentEvent && prefs) prefs->SaveEventId(model.CurrentEvent->Id);

  FillCurrentEvent(model.CurrentEvent);

  if (CustomButton* history = historyButton.get()) history->SetInteractable(last.has_value());
  if (CustomButton* history = emptyPageHistoryButton.get())
    history->SetInteractable(last.has_value());
  if (last && lastEventDataAssigner) lastEventDataAssigner->GetLastEventData(*last);
}

void EventDataAssigner::FillCurrentEvent(
    const std::optional<EventModel::CurrentEventData>& current) {
  if (!current) {
    // Ends a countdown left from an earlier event, which would otherwise go on to report that
    // event's end.
    StopAllTasks();
    Show(eventBody, false);
    Show(noEventExists, true);
    return;
  }
  Show(eventBody, true);
  Show(noEventExists, false);
  if (EventLeaderboard* list = leaderboard.get())
    list->GetLeaderBoardData(current->LeaderBoardData);
  if (CurrentAttemptPanel* panel = currentAttemptPanel.get())
    panel->GetCurrentAttemptInfo(current->UserAttempt);
  // Clamped the same way as in the panel, so the button agrees with the markers. A server value of
  // 4 losses of 3 becomes 3 of 3 and offers the reset; comparing the raw numbers would miss it.
  const UserAttempt attempt = CurrentAttemptPanel::Clamped(current->UserAttempt);
  if (attempt.LoseCount == attempt.MaxLossesAllowed) ShowResetButton(*current);

  if (CustomButton* info = cardsInfoButton.get()) {
    // The handle and the cards are copied into the listener because it runs on a later tap, when
    // the model passed in here may no longer exist.
    eng::Handle<brimble::CardsInfoDisplayer> grid = CardsInfoDisplayer;
    UiExtensions::AddListener(
        info->onClick(),
        [grid, cards = current->EventCards] {
          if (grid) grid->GetCards(cards);
        },
        true);
  }
  if (eng::ui::Text* name = eventName.get()) name->SetText(current->Name);
  ShowFeaturedCards(cardTextures.get(), current->PictureId, leftCard, rightCard);
  FillPrizes(current->Rewards);
  StartCountdown(*current);
}

void EventDataAssigner::FillPrizes(const std::vector<EventModel::Reward>& rewards) {
  // Raw pointers are enough, as a slot lives only for this call; a null one marks a label or icon
  // the scene does not have.
  struct Slot {
    eng::ui::Text* amount;
    eng::ui::Image* icon;
  };
  const Slot slots[] = {{firstUserReward.get(), firstUserRewardIcon.get()},
                        {secondUserReward.get(), secondUserRewardIcon.get()},
                        {thirdUserReward.get(), thirdUserRewardIcon.get()}};
  // A prize list shorter than the last one leaves nothing of it behind.
  for (const Slot& slot : slots) {
    if (slot.amount) slot.amount->SetText("");
    if (slot.icon) slot.icon->gameObject().SetActive(false);
  }
  for (const EventModel::Reward& reward : rewards) {
    // Rewards are placed by rank, not by position in the list: rank 2 goes to slots[1]. Other
    // ranks have no slot and would index outside the array. If a rank occurs twice, the later
    // reward replaces the earlier.
    if (reward.Rank < 1 || reward.Rank > 3) continue;
    const Slot& slot = slots[reward.Rank - 1];
    // Whatever is not a gem is drawn as coins.
    const bool gem = reward.AssetType == AssetType::Gem;
    if (slot.amount) {
      slot.amount->SetText(std::to_string(reward.Amount));
      slot.amount->SetColor(gem ? gemColor : coinColor);
    }
    if (slot.icon) {
      slot.icon->SetSprite(gem ? gemSprite : coinSprite);
      slot.icon->gameObject().SetActive(true);
    }
  }
}

void EventDataAssigner::StartCountdown(const EventModel::CurrentEventData& current) {
  // A refetch during a running event comes through here too; without the stop, the old countdown
  // would keep writing to the same text beside the new one.
  StopAllTasks();
  const int32_t id = current.Id;
  // Zero or negative time means the event is already over, so its end is handled at once, without
  // a countdown.
  if (current.RemainingTime <= TimeSpan::zero()) {
    EventEnded(id);
    return;
  }
  StartTask(UiExtensions::BeginCountDown(remainingTimeDisplayer, current.RemainingTime,
                                         eng::BindAlive(this, &EventDataAssigner::EventEnded, id)));
}

void EventDataAssigner::EventEnded(int32_t eventId) {
  if (eng::ui::Text* time = remainingTimeDisplayer.get())
    time->SetText(std::string(Names::EventEnded()));
  // The text and the button are set before the test for a repeated report, because AssignData
  // enables start again on each fetch. If event 7 ends and the refetch still returns it with no
  // time left, the button is disabled again but OnEventEnd is not raised a second time, which
  // keeps the page from fetching in a loop.
  if (CustomButton* start = startButton.get()) start->SetInteractable(false);
  if (endReportedFor_ == eventId) return;
  endReportedFor_ = eventId;
  // On the next frame: an end seen while the fetch's reply is being read would ask for the next
  // event while that fetch still counts as in flight, and the ask would be dropped.
  UiExtensions::DelayTask(
      *this, eng::BindAlive(this, [](EventDataAssigner* self) { self->OnEventEnd.Invoke(); }));
}

void EventDataAssigner::ShowResetButton(const EventModel::CurrentEventData& data) {
  CustomButton* button = continueButton.get();
  Show(continueButton, true);
  Show(startButton, false);
  const bool gem = data.ContinueCostType == AssetType::Gem;
  std::shared_ptr<eng::render::Sprite> picture = gem ? gemSprite : coinSprite;
  const eng::ui::Color color = gem ? gemColor : coinColor;
  const int32_t cost = data.ContinueCost;
  const AssetType type = data.ContinueCostType;
  if (button) {
    // The listener holds a handle and copies of the cost, picture and color, so it does not depend
    // on this object when the tap comes.
    eng::Handle<ConfirmLossResetPanel> panel = confirmLossResetPanel;
    UiExtensions::AddListener(
        button->onClick(),
        [panel, cost, picture, color] {
          if (panel) panel->OpenPanel(cost, picture, color);
        },
        true);
  }
  if (ConfirmLossResetPanel* panel = confirmLossResetPanel.get()) {
    // Replaced on each call, so the amount deducted after the reset is the one from the latest
    // data. The popup raises it only after an Ok reply.
    panel->ContinueCostPaid = eng::BindAlive(this, &EventDataAssigner::CostPaid, cost, type);
  }
  if (eng::ui::Text* amount = continueCostAmount.get()) amount->SetText(std::to_string(cost));
  if (eng::ui::Image* icon = continueCostIcon.get()) icon->SetSprite(picture);
}

void EventDataAssigner::CostPaid(int32_t cost, AssetType type) {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->Sink(type, cost, GameAnalyticsManager::SinkType::EventContinue,
                    "Removed event losses");
  }
  // Lowers the local balance to follow the payment; the request itself was made by the popup.
  if (GameDataManager* data = dataManager.get()) data->RemoveAssets(type, cost);
  if (PlayerPrefsManager* prefs = PrefsOrNull()) {
    UserAttempt attempt = prefs->GetEventAttempt<UserAttempt>().value_or(UserAttempt{});
    // Resets the baseline that CurrentAttemptPanel compares with, and keeps the score. If 3 stayed
    // stored, the next loss would arrive as 1, look like a drop and be drawn without animation;
    // against 0 it counts as a new loss.
    attempt.LoseCount = 0;
    prefs->SaveEventAttempt(attempt);
  }
  if (CurrentAttemptPanel* panel = currentAttemptPanel.get()) panel->ResetLosses();
  // Undoes the swap made by ShowResetButton, so the player can start again without waiting for a
  // new fetch.
  Show(continueButton, false);
  Show(startButton, true);
}

void EventDataAssigner::OnDisable() {
  // Closes the last event's result with the page; AssignData opens it again if the ids still
  // match.
  if (lastEventDataAssigner) lastEventDataAssigner->gameObject().SetActive(false);
}

}  // namespace brimble
