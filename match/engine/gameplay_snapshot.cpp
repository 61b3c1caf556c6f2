// The match driver applies each snapshot as the truth.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "match/engine/discard_pile.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/engine/seat_order.h"
#include "platform/json/json.h"

namespace brimble {

// Snapshots.

void GameplayManager::GameUpdated(const UserGameModel& model) {
  if (!isInitialized_) return;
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
      seat.Killed();
    } else if (k != 0 && !dontAssignCards) {
      seat.ChangeCards(record.CardCount);
    }
  }
}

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
  if (eng::GameObject* banner = yourTurn.get()) banner->SetActive(false);
  co_await eng::EndOfFrame{};
  if (eng::GameObject* banner = yourTurn.get()) banner->SetActive(true);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::YourTurn);
}

void GameplayManager::SetPlayerData(const UserGameModel::ThisPlayerModel& data) {
  int64_t me = ThisPlayerId();
  for (Player* p : Seats()) {
    if (p->Vacant() || p->Id != me) continue;
    if (!p->IsDead()) p->ChangeCards(data.Cards);
    return;
  }
}

void GameplayManager::ShowTableInfo(const GameModel& game) {
  SetRemainingCardsCount(game.DrawPileRemainingCardCount);
  if (game.DiscardPileCards.empty()) return;
  const Card& top = game.DiscardPileCards.back();
  CardType type = top.Type.value_or(CardType::None);
  if (DiscardPile* pile = discardPile.get()) pile->ShowImage(type, top.CopiedType);
  if (LocalHandLink* hand = localHand.get()) hand->TopCardChanged(type);
}

void GameplayManager::ResetToDefault(const UserGameModel& model) {
  if (LocalHandLink* hand = localHand.get()) hand->DeactivateTargettingPanelIfActive();
  const GameModel& game = model.Game;
  for (const GameModel::PlayerModel& record : game.Players) {
    for (Player* p : Seats())
      if (!p->Vacant() && p->Id == record.Id)
        p->ShowConnectionState(record.HasLeftTheGame, record.IsConnected);
  }
  FixBombState(game.Event);
  if (eng::GameObject* button = specialDrawButton.get()) {
    int used = model.Player.UsedSpecialDrawCount;
    button->SetActive(!game.SpecialDrawCosts.empty() && used >= 0 &&
                      used < static_cast<int>(game.SpecialDrawCosts.size()));
  }
}

void GameplayManager::FixBombState(const std::optional<GameModel::EventModel>& event) {
  if (!event) return;
  bool bomb = event->DrawnCard && event->DrawnCard->Type == CardType::Bomb;
  for (Player* p : Seats())
    if (!bomb || p->Id != event->PlayerId) p->HideBomb();
}

void GameplayManager::UpdateGameEvent(const std::optional<GameModel::EventModel>& event) {
  if (!event) return;
  std::optional<PendingChoice> choice = PendingChoiceOf(*event);
  if (!choice) {
    pending_.Clear();
    return;
  }
  // Each open decision is shown once, by its live event or by the first snapshot after a
  // reload; later snapshots of the same decision leave it alone.
  if (!pending_.Restore(*choice)) return;
  switch (choice->kind) {
    case PendingChoice::Kind::BombUndecided:
      eng::Log::Info("BombDefused: null");
      if (Player* p = FindPlayer(event->PlayerId))
        p->BombDrawn(*event->DrawnCard, event->RemainingSeconds);
      drawnBombs_[event->PlayerId] = event->DrawnCard->Id;
      break;
    case PendingChoice::Kind::BombDefused: {
      eng::Log::Info("BombDefused: true");
      Card defuse;  // made up: it has no id, so it never stands for a real card
      defuse.Type = CardType::Defuse;
      BombResulted(event->PlayerId, defuse, event->RemainingSeconds);
      break;
    }
    case PendingChoice::Kind::Favor: {
      CardPlayed(event->PlayerId, *event->PlayedCard, event->TargetPlayerId,
                 event->RemainingSeconds, true);
      Player* asker = FindPlayer(event->PlayerId);
      Player* giver = event->TargetPlayerId ? FindPlayer(*event->TargetPlayerId) : nullptr;
      if (FavorPanelLink* favor = favorManager.get(); favor && asker && giver)
        favor->ShowFavorPanel(*asker, *giver);
      break;
    }
    case PendingChoice::Kind::SeeTheFuture:
      FutureSeen(event->PlayerId, event->SeenCards.value_or(std::vector<Card>{}));
      break;
    case PendingChoice::Kind::ObserveAndPick:
      CardsObserved(event->PlayerId, event->SeenCards.value_or(std::vector<Card>{}));
      break;
    case PendingChoice::Kind::Spy:
      CardPlayed(event->PlayerId, *event->PlayedCard, event->TargetPlayerId,
                 event->RemainingSeconds, true);
      if (event->TargetPlayerId)
        SpyPlayed(event->PlayerId, *event->TargetPlayerId,
                  event->SeenCards.value_or(std::vector<Card>{}));
      break;
  }
}

}  // namespace brimble
