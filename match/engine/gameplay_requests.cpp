// The match driver sends the local player's requests, leaves the match and ends it.
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/net/http_request_service.h"
#include "foundation/net/read_envelope.h"
#include "foundation/player/result_code_name.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/confirm_purchase_popup.h"
#include "match/engine/card_behaviour.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "platform/json/json.h"

namespace brimble {

// The local player's requests.

void GameplayManager::AskToDrawCard(std::function<void()> onSuccess, std::function<void()> onFail) {
  if (!myTurn_) {
    ShowNotice(Names::NotYourTurn());
    if (onFail) onFail();
    return;
  }
  double now = engine().clock().unscaledTime();
  // Requests that follow each other faster than kDrawInterval are dropped with neither callback
  // run, and a gap exactly equal to the interval is still too short. The time is stored only for a
  // request that passes, so dropped taps do not push the next chance back.
  if (!(lastRequest_ + kDrawInterval < now)) return;
  lastRequest_ = now;
  if (client_) client_->DrawCard();
  // Success means that the turn and interval checks passed, not that the server has answered.
  if (onSuccess) onSuccess();
}

// The turn is given up locally before the server answers, so requests that test myTurn_ are
// refused in the meantime. The timer is restarted for each play, which leaves just the latest card
// waiting for its timeout.
void GameplayManager::PlayCard(int32_t cardId, std::optional<int64_t> target) {
  if (client_) client_->PlayCard(cardId, target);
  myTurn_ = false;
  playingCardId_ = cardId;
  StopTask(failedToPlayCard_);
  failedToPlayCard_ = StartTask(ReturnUnplayed(cardId));
}

eng::Task GameplayManager::ReturnUnplayed(int32_t cardId) {
  co_await eng::Seconds{kPlayTimeout};
  // The id is compared first because a newer card may be in play by now, and its entry must
  // survive.
  if (playingCardId_ == cardId) playingCardId_.reset();
  if (LocalHandLink* hand = localHand.get()) hand->FailedToPlayCard(cardId);
  // The turn is the server's to give back: ask where the match stands.
  RequestGameData();
}

// Lets one answer per kind of decision through for the same question. answered_ remembers, for
// each kind, the question that was last answered; an equal question is refused, a different one
// passes and overwrites the entry. With no question known the stored value is empty, and a second
// answer is refused as well.
bool GameplayManager::FirstAnswer(Decision decision) {
  // The question is the choice on screen, or the last one shown: a tap on a panel that is
  // still closing after the server moved on answers that question again.
  const std::optional<PendingChoice>& question = pending_.latest();
  auto answered = answered_.find(decision);
  if (answered != answered_.end() && answered->second == question) {
    eng::Log::Info("the answer to this question was sent already");
    return false;
  }
  answered_[decision] = question;
  return true;
}

void GameplayManager::Defuse(int32_t id) {
  if (!FirstAnswer(Decision::Defuse)) return;
  if (client_) client_->Defuse(id);
}

// Shares Decision::Defuse with Defuse, so whichever of the two is sent first blocks the other for
// the same question.
void GameplayManager::SkipDefuse() {
  if (!FirstAnswer(Decision::Defuse)) return;
  if (client_) client_->SkipDefuse();
}

void GameplayManager::GiveForFavor(int32_t cardId) {
  if (!FirstAnswer(Decision::GiveForFavor)) return;
  if (client_) client_->GiveForFavor(cardId);
  myTurn_ = false;
}

void GameplayManager::PlaceBomb(int32_t index) {
  // A negative index is replaced by one more than the remaining count: with 20 cards left, -1 is
  // sent as 21.
  if (index < 0) index = remainingCardsCount_ + 1;
  if (!FirstAnswer(Decision::PlaceBomb)) return;
  if (client_) client_->PlaceBomb(index);
}

void GameplayManager::ObservedCardChoosen(int32_t cardId) {
  if (!FirstAnswer(Decision::PickAfterObserve)) return;
  if (client_) client_->PickAfterObserve(cardId);
}

void GameplayManager::DrawSpecialCard() {
  if (!lastGameModel_) return;
  if (!myTurn_) {
    ShowNotice(Names::NotYourTurn());
    return;
  }
  const std::vector<int32_t>& costs = lastGameModel_->Game.SpecialDrawCosts;
  int used = lastGameModel_->Player.UsedSpecialDrawCount;
  // The number of special draws already used is the index of the next price. With costs {10, 20,
  // 30} and one used, the price is 20 and the message below says 2 remain; with three used there
  // is no price left and nothing opens.
  if (used < 0 || used >= static_cast<int>(costs.size())) return;
  int32_t price = costs[static_cast<size_t>(used)];
  auto* analytics = GameAnalyticsManager::InstanceOrNull();
  if (analytics) analytics->UserWasShownGemCostForSpecialDraw(price, tableType_);
  ConfirmPurchasePopup* popup = confirmationPopup.get();
  if (!popup) {
    eng::Log::Info("no purchase popup for the special draw");
    return;
  }
  std::string message = std::string(Names::ConfirmCardPurchase()) + "\n\n" +
                        Names::RemainingSpecialDraw(static_cast<int32_t>(costs.size()) - used);
  popup->OpenPopup(message, price, ShopType::Gem,
                   eng::BindAlive(this, [price](GameplayManager* self) {
                     // This runs when the popup calls back, which can be long after it opened, so
                     // the turn is tested again. The price is captured by value because costs
                     // refers into lastGameModel_, which a snapshot can replace while the popup is
                     // open.
                     WealthManager* wealth = WealthManager::InstanceOrNull();
                     if (!wealth || !wealth->HasEnoughGems(price)) return;
                     if (!self->myTurn_) {
                       RaiseError(self->Errors(), Names::NotYourTurn(), ErrorType::Close);
                       return;
                     }
                     if (self->client_) self->client_->SpecialDrawCard();
                     if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
                       analytics->UserAttemptedToPurchaseSpecialDraw(price, self->tableType_);
                   }));
}

// Leaving.

void GameplayManager::ExitButtonClicked() {
  if (!lastGameModel_) return;
  Player* me = FindPlayer(ThisPlayerId());
  if (!me) return;
  // A dead player and a bot table skip the confirmation. A missing panel below also leads straight
  // to leaving, so the button still works without it.
  if (me->IsDead() || tableType_ == TableType::Bot) {
    RequestLeaveGame();
    return;
  }
  if (eng::GameObject* panel = confirmLeavePanel.get()) {
    panel->SetActive(true);
  } else {
    RequestLeaveGame();
  }
}

void GameplayManager::RequestLeaveGame() {
  if (leaving_) return;
  // Set before the task starts so that a second tap cannot post twice. Each failure path in Leave
  // clears it again; after a successful reply it stays set while the scene changes.
  leaving_ = true;
  StartTask(Leave());
}

eng::Task GameplayManager::Leave() {
  if (!apiData) {
    leaving_ = false;
    co_return;
  }
  // The service is a local of the coroutine, so it stays alive across the co_await below. Both
  // callbacks are set before the post is created.
  HttpRequestService service;
  service.response = eng::BindAlive(this, [](GameplayManager* self, const std::string& body) {
    ApiResultModel<> reply;
    platform::json::ReadError error;
    // A body that cannot be read is turned into an error code, so it takes the same failure path
    // as a refusal by the server.
    if (!ReadEnvelope(body, reply, error)) reply.Code = ResultCode::GeneralError;
    if (reply.Code == ResultCode::Ok) {
      if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->MatchQuitted();
      self->LoadScene(0);
      return;
    }
    self->leaving_ = false;
    RaiseError(self->Errors(), std::string(Names::HttpUnknownError()) + ResultCodeName(reply.Code),
               ErrorType::Restart);
  });
  service.requestFailed =
      eng::BindAlive(this, [](GameplayManager* self, const std::string& text, HttpErrorCode code) {
        // Cleared before the error is shown, because the retry handed to the sink is
        // RequestLeaveGame, which would return at once while the flag is set.
        self->leaving_ = false;
        if (ErrorSink* sink = self->Errors()) {
          sink->ShowErrorMessage(text, code,
                                 eng::BindAlive(self, &GameplayManager::RequestLeaveGame), {});
        } else {
          eng::Log::Error("Leave: " + text);
        }
      });
  eng::Task post = service.PostHttpRequest(apiData->CreateApi(leaveApi), "");
  co_await std::move(post);
}

// The end.

void GameplayManager::GameResulted(const GameResultModel& result) {
  // One result window per match, however often the end is reported.
  if (resultPending_ || resultShown_) {
    eng::Log::Info("GameResulted again: the result is already on its way");
    return;
  }
  resultPending_ = true;
  // ResetToDefault reads this flag, so a snapshot that arrives after the end does not bring the
  // special draw button back.
  matchEnded_ = true;
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->SecondGameFinished();
    analytics->FirstGameFinished();
  }
  // Read now and carried along, so the window does not depend on what lastGameModel_ holds after
  // the delay.
  bool isTeam = lastGameModel_ && lastGameModel_->GameType == GameType::TeamRanked;
  // Nothing stays open over the result.
  if (LocalHandLink* hand = localHand.get()) hand->DeactivateTargettingPanelIfActive();
  HideEffects(std::nullopt);
  if (eng::GameObject* button = specialDrawButton.get()) button->SetActive(false);
  // HideEffects closes these four with a delay, so they are hidden here directly as well.
  HideableEffect* late[] = {placeBombPanel.get(), npcPlaceBombPanel.get(), cardBehaviour.get(),
                            spyAnimation.get()};
  for (HideableEffect* effect : late)
    if (effect && effect->IsShown()) effect->Hide();
  StartTask(ShowResultLater(result, isTeam));
}

// The result is taken by value because the coroutine outlives the caller's reference: it is used
// only after the wait.
eng::Task GameplayManager::ShowResultLater(GameResultModel result, bool isTeam) {
  co_await eng::Seconds{kResultDelay};
  resultShown_ = true;
  if (links.showResult) {
    links.showResult(result, isTeam);
  } else {
    eng::Log::Info("the match has ended: " + platform::json::ToJson(result));
  }
}

void GameplayManager::GameRemoved(const std::string& reason) {
  eng::Log::Info("GameRemoved: " + reason);
  // The match is gone for good: tell the player and go back to the menu.
  if (ErrorSink* sink = Errors()) {
    // The menu is loaded from the sink's callback, so the player can read the message first.
    // Without a sink the scene changes at once.
    sink->ShowErrorMessage(Names::MatchNotFound(), ErrorType::Restart, {},
                           eng::BindAlive(this, &GameplayManager::LoadScene, 0));
  } else {
    LoadScene(0);
  }
}

}  // namespace brimble
