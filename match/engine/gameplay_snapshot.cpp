// The match driver applies each snapshot as the truth.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "match/engine/card_behaviour.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/discard_pile.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/engine/seat_order.h"
#include "platform/json/json.h"

namespace brimble {

// Snapshots.

void GameplayManager::GameUpdated(const UserGameModel& model) {
  // Snapshots that come before initialization are dropped, not queued.
  if (!isInitialized_) return;
  ++appliedSnapshots_;
  if (GameStartAnimationLink* deal = gameStartAnimation.get(); deal && deal->Playing())
    deal->Disrupted();
  // The order of these steps matters. Seats get their player ids first, since the later steps find
  // players by id. ResetToDefault closes old panels before UpdateGameEvent opens new ones; the
  // other way round it could close what was just opened. lastGameModel_ is replaced near the end
  // because the turn and event steps compare the new snapshot with the previous one.
  GetGameModel(model.Game, false);
  SetPlayerData(model.Player);
  ShowTableInfo(model.Game);
  ResetToDefault(model);
  UpdateGameEvent(model.Game.Event);
  lastGameModel_ = model;
  for (Player* p : Seats()) p->SetAvatarFrame(model.GameType);
}

void GameplayManager::GetGameModel(const GameModel& game, bool dontAssignCards) {
  if (game.LeaverTrophyPenalty != 0) {
    if (eng::GameObject* notice = leavePenalty.get()) notice->SetActive(true);
    if (eng::ui::Text* amount = leavePenaltyAmount.get())
      amount->SetText(std::to_string(game.LeaverTrophyPenalty));
  }
  int64_t me = ThisPlayerId();
  // A snapshot without the local player cannot be laid out around their seat, so the seats stay as
  // they are and fresh data is requested.
  bool found = std::any_of(game.Players.begin(), game.Players.end(),
                           [me](const GameModel::PlayerModel& p) { return p.Id == me; });
  if (!found) {
    Bug("game model:\n\n" + platform::json::ToJson(game));
    RequestGameData();
    return;
  }
  UpdatePlayersData(game, dontAssignCards);
  if (game.Event) CheckPlayerTurn(game.Event->PlayerId);
}

// Lays the server's players out on the visual seats. The records are sorted by server seat in a
// copy, and each visual seat then receives an index into that copy, or nothing when it is to stay
// vacant.
void GameplayManager::UpdatePlayersData(const GameModel& game, bool dontAssignCards) {
  std::vector<GameModel::PlayerModel> bySeat = game.Players;
  std::stable_sort(bySeat.begin(), bySeat.end(),
                   [](const auto& a, const auto& b) { return a.Seat < b.Seat; });
  std::vector<Player*> seats = Seats();
  auto assigned = AssignVisualSeats(bySeat, ThisPlayerId(), static_cast<int>(seats.size()));
  if (assigned.size() != seats.size()) return;  // the local player is not in the list
  for (size_t k = 0; k < seats.size(); ++k) {
    Player& seat = *seats[k];
    if (!assigned[k]) {
      seat.SetVacant(true);
      continue;
    }
    if (seat.Vacant()) seat.SetVacant(false);
    const GameModel::PlayerModel& record = bySeat[*assigned[k]];
    // Both turn marks are cleared on every occupied seat first, so only the seat of the event's
    // player ends up with them. With no event, no seat has them.
    seat.HideRemainingTimeBar();
    seat.ShowNotPlayerTurn();
    if (game.Event && game.Event->PlayerId == record.Id) {
      seat.TotalTime = game.Event->TotalSeconds;
      seat.RemainingTime = game.Event->RemainingSeconds;
      seat.ShowRemainingTimeBar();
      seat.ShowPlayerTurn();
    }
    seat.SetRemainingTurnCount(record.RemainingTurnCount);
    seat.Id = record.Id;
    seat.Seat = record.Seat;
    seat.SetCrown(record.CrownId);
    seat.SetAvatar(record.Avatar);
    seat.SetDisplayName(record.DisplayName);
    if (record.IsDead) {
      // A dead seat gets no card count. Visual seat 0 gets none here either: the local hand is
      // filled by SetPlayerData from the actual cards, while the other seats only know how many
      // they hold.
      seat.Killed();
    } else if (k != 0 && !dontAssignCards) {
      seat.ChangeCards(record.CardCount);
    }
  }
}

// Updates myTurn_ and starts the banner only when the turn is new. PlayCard clears myTurn_
// locally, so a snapshot can give the turn back without the server ever having moved it; if the
// previous snapshot already named this player, the banner is left out.
void GameplayManager::CheckPlayerTurn(int64_t currentTurnPlayerId) {
  if (currentTurnPlayerId != ThisPlayerId()) {
    myTurn_ = false;
    return;
  }
  if (myTurn_) return;
  myTurn_ = true;
  if (lastGameModel_ && lastGameModel_->Game.Event &&
      lastGameModel_->Game.Event->PlayerId == ThisPlayerId())
    return;
  StartTask(ShowYourTurnBanner());
}

eng::Task GameplayManager::ShowYourTurnBanner() {
  // The banner may still be on from an earlier turn. Switching it off and waiting for the end of
  // the frame makes switching it on a real change.
  if (eng::GameObject* banner = yourTurn.get()) banner->SetActive(false);
  co_await eng::EndOfFrame{};
  // Fetched again after the wait instead of keeping the pointer, since the object may have gone in
  // the meantime.
  if (eng::GameObject* banner = yourTurn.get()) banner->SetActive(true);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::YourTurn);
}

void GameplayManager::SetPlayerData(const UserGameModel::ThisPlayerModel& data) {
  int64_t me = ThisPlayerId();
  for (Player* p : Seats()) {
    if (p->Vacant() || p->Id != me) continue;
    // The search ends at the local seat either way, but a dead player's hand is not refilled.
    if (!p->IsDead()) p->ChangeCards(data.Cards);
    return;
  }
}

void GameplayManager::ShowTableInfo(const GameModel& game) {
  SetRemainingCardsCount(game.DrawPileRemainingCardCount);
  if (game.DiscardPileCards.empty()) return;
  // The last entry of the list is the top of the pile. A card without a type is shown as None.
  const Card& top = game.DiscardPileCards.back();
  CardType type = top.Type.value_or(CardType::None);
  if (DiscardPile* pile = discardPile.get()) pile->ShowImage(type, top.CopiedType);
  if (LocalHandLink* hand = localHand.get()) hand->TopCardChanged(type);
}

void GameplayManager::ResetToDefault(const UserGameModel& model) {
  if (LocalHandLink* hand = localHand.get()) hand->DeactivateTargettingPanelIfActive();
  const GameModel& game = model.Game;
  // The choice on screen stays open while the snapshot still waits on it; everything else goes.
  std::optional<PendingChoice> next;
  if (game.Event) next = PendingChoiceOf(*game.Event);
  // A panel is kept only if the snapshot waits on exactly the choice now shown. If the server has
  // moved to another choice or to none, nothing is kept, and UpdateGameEvent can then open the new
  // one.
  HideEffects(next && pending_.shown() == next ? next : std::nullopt);
  for (const GameModel::PlayerModel& record : game.Players) {
    for (Player* p : Seats())
      if (!p->Vacant() && p->Id == record.Id)
        p->ShowConnectionState(record.HasLeftTheGame, record.IsConnected);
  }
  FixBombState(game.Event);
  if (TurnDirectionLink* arrows = reverseAnimation.get())
    arrows->UpdateTurnDirection(game.Direction, true);
  if (eng::GameObject* button = specialDrawButton.get()) {
    // These are the same bounds as in DrawSpecialCard, so the button is not offered without a
    // price. With three costs, 2 used draws still show it and 3 hide it.
    int used = model.Player.UsedSpecialDrawCount;
    button->SetActive(!matchEnded_ && !game.SpecialDrawCosts.empty() && used >= 0 &&
                      used < static_cast<int>(game.SpecialDrawCosts.size()));
  }
}

// Closes the effects on the table except those that belong to the choice in keep. An empty keep
// closes them all, which is how GameResulted uses it. A new effect needs a line here, with the
// kinds of choice that should hold it open.
void GameplayManager::HideEffects(const std::optional<PendingChoice>& keep) {
  using Kind = PendingChoice::Kind;
  auto kept = [&keep](std::initializer_list<Kind> kinds) {
    if (!keep) return false;
    for (Kind k : kinds)
      if (keep->kind == k) return true;
    return false;
  };
  // These go a second later, each as a task of its own.
  auto later = [](HideableEffect* effect) {
    if (effect && effect->IsShown()) effect->HideAfter(static_cast<float>(kPanelHideDelay));
  };
  if (!kept({Kind::BombDefused})) {
    later(npcPlaceBombPanel.get());
    later(placeBombPanel.get());
  }
  if (!kept({Kind::SeeTheFuture, Kind::ObserveAndPick})) later(cardBehaviour.get());
  if (!kept({Kind::Spy})) later(spyAnimation.get());
  // These go at once.
  auto now = [](HideableEffect* effect) {
    if (effect && effect->IsShown()) effect->Hide();
  };
  if (!kept({Kind::Favor})) now(favorManager.get());
  now(tornadoAnimation.get());
  now(spinnerAnimation.get());
  now(swapAnimation.get());
  now(cardBurnAnimation.get());
  // The ring is shared by several choices, so it runs on for each of the three kinds listed and
  // stops for the others.
  if (CircularTimeDisplayer* ring = timeDisplayer.get();
      ring && ring->IsShown() && !kept({Kind::Favor, Kind::ObserveAndPick, Kind::BombDefused}))
    ring->StopTime();
}

void GameplayManager::FixBombState(const std::optional<GameModel::EventModel>& event) {
  if (!event) return;
  // A bomb may stay visible only at the seat of the event's player, and only while that event's
  // drawn card is a bomb. Every other seat has its bomb hidden.
  bool bomb = event->DrawnCard && event->DrawnCard->Type == CardType::Bomb;
  for (Player* p : Seats())
    if (!bomb || p->Id != event->PlayerId) p->HideBomb();
}

void GameplayManager::UpdateGameEvent(const std::optional<GameModel::EventModel>& event) {
  if (!event) return;
  // lastGameModel_ still holds the previous snapshot here, so the arrows are told of a turn only
  // when the event has passed to another player.
  if (lastGameModel_ && lastGameModel_->Game.Event &&
      lastGameModel_->Game.Event->PlayerId != event->PlayerId)
    if (TurnDirectionLink* arrows = reverseAnimation.get())
      if (Player* seat = FindPlayer(event->PlayerId)) arrows->TurnUpdated(seat->VisualSeat);
  std::optional<PendingChoice> choice = PendingChoiceOf(*event);
  if (!choice) {
    // With no decision open, both the pending choice and any wait for a bomb's deadline are
    // dropped, so neither can match a later event.
    pending_.Clear();
    bombAwaitingDeadline_.reset();
    return;
  }
  // A bomb drawn live waits for this snapshot's deadline; it is not drawn again.
  if (bombAwaitingDeadline_ && *bombAwaitingDeadline_ == *choice) {
    bombAwaitingDeadline_.reset();
    if (Player* p = FindPlayer(event->PlayerId)) p->SetBombDeadline(event->RemainingSeconds);
    return;
  }
  bombAwaitingDeadline_.reset();
  // Each open decision is shown once, by its live event or by the first snapshot after a
  // reload; later snapshots of the same decision leave it alone.
  if (!pending_.Restore(*choice)) return;
  // What is really left of the decision's time, not a fresh window.
  Countdown window = Countdown::Of(event->TotalSeconds, event->RemainingSeconds, engine());
  switch (choice->kind) {
    case PendingChoice::Kind::BombUndecided:
      eng::Log::Info("BombDefused: null");
      // Dereferencing DrawnCard without a test relies on PendingChoiceOf giving the bomb kinds
      // only to events that have a drawn card. The Favor and Spy cases rely on it in the same way
      // for PlayedCard.
      if (Player* p = FindPlayer(event->PlayerId))
        p->BombDrawn(*event->DrawnCard, event->RemainingSeconds);
      drawnBombs_[event->PlayerId] = event->DrawnCard->Id;
      break;
    case PendingChoice::Kind::BombDefused: {
      eng::Log::Info("BombDefused: true");
      drawnBombs_[event->PlayerId] = event->DrawnCard->Id;
      Card defuse;  // made up: it has no id, so it never stands for a real card
      defuse.Type = CardType::Defuse;
      BombResultedFor(event->PlayerId, defuse, window);
      break;
    }
    case PendingChoice::Kind::Favor: {
      // The played card is shown again before the panel, with the time that is left. The panel
      // itself needs both seats, so it is skipped when the target is missing or cannot be found.
      PlayedCard(event->PlayerId, *event->PlayedCard, event->TargetPlayerId, window, true);
      Player* asker = FindPlayer(event->PlayerId);
      Player* giver = event->TargetPlayerId ? FindPlayer(*event->TargetPlayerId) : nullptr;
      if (FavorPanelLink* favor = favorManager.get(); favor && asker && giver)
        favor->ShowFavorPanel(*asker, *giver);
      break;
    }
    case PendingChoice::Kind::SeeTheFuture:
      // An event without seen cards passes an empty list on, so the call is made either way.
      FutureSeen(event->PlayerId, event->SeenCards.value_or(std::vector<Card>{}));
      break;
    case PendingChoice::Kind::ObserveAndPick:
      if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->AssignAvailableTime(window);
      ObservedFrom(event->PlayerId, event->SeenCards.value_or(std::vector<Card>{}));
      break;
    case PendingChoice::Kind::Spy:
      PlayedCard(event->PlayerId, *event->PlayedCard, event->TargetPlayerId, window, true);
      // The spied cards belong to a target, so without one only the played card is shown.
      if (event->TargetPlayerId)
        SpyPlayed(event->PlayerId, *event->TargetPlayerId,
                  event->SeenCards.value_or(std::vector<Card>{}));
      break;
  }
}

}  // namespace brimble
