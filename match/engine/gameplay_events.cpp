// The match driver's handling of each server event.
#include <string>

#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "match/engine/cards_manager.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "platform/json/json.h"

namespace brimble {

GameHubCallbacks GameplayManager::Callbacks() {
  eng::Handle<GameplayManager> self(this);
  GameHubCallbacks c;
  c.GameUpdated = [self](const UserGameModel& m) {
    if (self) self->GameUpdated(m);
  };
  c.GameResulted = [self](const GameResultModel& r) {
    if (self) self->GameResulted(r);
  };
  c.GameRemoved = [self](const std::string& reason) {
    if (self) self->GameRemoved(reason);
  };
  c.CardPlayed = [self](int64_t id, const Card& card, std::optional<int64_t> target,
                        std::optional<float> time, bool onlyAnimation) {
    if (self) self->CardPlayed(id, card, target, time, onlyAnimation);
  };
  c.CardDrawn = [self](int64_t id, const Card& card) {
    if (self) self->CardDrawn(id, card);
  };
  c.DrawnFromBottom = [self](int64_t id, const Card& card) {
    if (self) self->DrawnFromBottom(id, card);
  };
  c.BombPlaced = [self](int64_t id, std::optional<int32_t>) {
    if (self) self->BombPlaced(id);
  };
  c.BombResulted = [self](int64_t id, const Card& card, std::optional<float> duration) {
    if (!self) return;
    // An exploded bomb comes without a defuse: a card with no type.
    std::optional<Card> defuse;
    if (card.Type) defuse = card;
    self->BombResulted(id, defuse, duration);
  };
  c.GaveForFavor = [self](int64_t giver, int64_t taker, const Card& card) {
    if (self) self->GaveForFavor(giver, taker, card);
  };
  c.FutureSeen = [self](int64_t id, const std::vector<Card>& cards) {
    if (self) self->FutureSeen(id, cards);
  };
  c.CardsObserved = [self](int64_t id, const std::vector<Card>& cards) {
    if (self) self->CardsObserved(id, cards);
  };
  c.PickedAfterSee = [self](int64_t id, const Card& card) {
    if (self) self->PickedAfterObserve(id, card);
  };
  c.SpyPlayed = [self](int64_t id, int64_t target, const std::vector<Card>& cards) {
    if (self) self->SpyPlayed(id, target, cards);
  };
  c.SwapPlayed = [self](int64_t id, int64_t target, const std::vector<PlayerCardModel>& hands) {
    if (self) self->SwapPlayed(id, target, hands);
  };
  c.TornadoPlayed = [self](const std::vector<PlayerCardModel>& hands) {
    if (self) self->TornadoPlayed(hands);
  };
  c.SpinnerPlayed = [self](const std::vector<PlayerCardModel>& hands) {
    if (self) self->SpinnerPlayed(hands);
  };
  c.BurnSamePlayed = [self](int64_t id, int64_t target, const std::vector<Card>& cards) {
    if (self) self->BurnSamePlayed(id, target, cards);
  };
  c.SpecialCardDrawn = [self](int64_t id, const Card& card, int32_t cost) {
    if (self) self->SpecialCardDrawn(id, card, cost);
  };
  c.Connected = [self](int64_t id) {
    if (self) self->Connected(id);
  };
  c.Disconnected = [self](int64_t id) {
    if (self) self->Disconnected(id);
  };
  c.StickerReceived = [](int64_t id, int32_t sticker) {
    eng::Log::Info("sticker " + std::to_string(sticker) + " from " + std::to_string(id));
  };
  c.MessageReceived = [](int64_t id, const std::string&) {
    eng::Log::Info("chat message from " + std::to_string(id));
  };
  c.GiftReceived = [](int64_t from, int64_t to, GiftType gift) {
    eng::Log::Info("gift " + std::to_string(static_cast<int>(gift)) + " from " +
                   std::to_string(from) + " to " + std::to_string(to));
  };
  return c;
}

void GameplayManager::CardPlayed(int64_t playerId, const Card& card,
                                 std::optional<int64_t> targetPlayerId, std::optional<float> time,
                                 bool onlyAnimation) {
  if (!isInitialized_) return;
  std::optional<CardType> effect = card.Type;
  if (effect == CardType::Copy) {
    if (!card.CopiedType) {
      eng::Log::Error("Are you trying to kill me? Copy card has no copy value");
      return;
    }
    if (*card.CopiedType == CardType::Copy) {
      eng::Log::Error("Are you trying to kill me? Copy card value can not be copy!!");
      return;
    }
    effect = card.CopiedType;
  }
  if (LocalHandLink* hand = localHand.get())
    hand->TopCardChanged(card.Type.value_or(CardType::None));
  if (card.Id && card.Id == playingCardId_) {
    StopTask(failedToPlayCard_);
    playingCardId_.reset();
  }
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  Player* target = targetPlayerId ? FindPlayer(*targetPlayerId) : nullptr;
  float seconds = time.value_or(0);
  switch (effect.value_or(CardType::None)) {
    case CardType::Attack:
    case CardType::TargetedAttack:
      AttackFrom(*seat, target);
      break;
    case CardType::Reverse:
      if (lastGameModel_)
        lastGameModel_->Game.Direction = lastGameModel_->Game.Direction == TurnDirection::clockwise
                                             ? TurnDirection::counterClockwise
                                             : TurnDirection::clockwise;
      break;
    case CardType::ObserveAndPick:
      seat->TotalTime = seconds;
      seat->RemainingTime = seconds;
      break;
    default:
      break;
  }
  if (std::optional<PendingChoice> choice = PendingChoiceOf([&] {
        GameModel::EventModel e;
        e.PlayerId = playerId;
        e.PlayedCard = card;
        return e;
      }()))
    pending_.Shown(*choice);
  if (!onlyAnimation) seat->CardPlayed(card, target);
}

void GameplayManager::AttackFrom(Player& attacker, Player* target) {
  if (!target) target = GetNextPlayer(attacker);
  for (int step = 0; target && target->IsDead(); ++step) {
    if (step == 6) {
      eng::Log::Error("Stuck in loop. Seems like there's no alive player");
      break;
    }
    target = GetNextPlayer(*target);
  }
  if (target)
    eng::Log::Info("attack from seat " + std::to_string(attacker.VisualSeat) + " to seat " +
                   std::to_string(target->VisualSeat));
}

void GameplayManager::CardDrawn(int64_t playerId, const Card& card) {
  if (!isInitialized_) return;
  Player* seat = FindPlayer(playerId);
  if (seat) {
    if (card.Type == CardType::Bomb) {
      drawnBombs_[playerId] = card.Id;
      pending_.Shown({PendingChoice::Kind::BombUndecided, playerId, card.Id});
    }
    seat->CardDrawn(card);
  }
  SetRemainingCardsCount(remainingCardsCount_ - 1);
}

void GameplayManager::DrawnFromBottom(int64_t playerId, const Card& card) {
  if (!isInitialized_) return;
  SetRemainingCardsCount(remainingCardsCount_ - 1);
  if (Player* seat = FindPlayer(playerId)) seat->DrawnFromBottom(card);
}

void GameplayManager::BombPlaced(int64_t playerId) {
  if (!isInitialized_) return;
  if (playerId == ThisPlayerId()) myTurn_ = false;
  SetRemainingCardsCount(remainingCardsCount_ + 1);
  if (Player* seat = FindPlayer(playerId))
    if (CardsManager* hand = seat->GetCardsManager()) hand->BombPlaced();
}

void GameplayManager::BombResulted(int64_t playerId, const std::optional<Card>& defuseCard,
                                   std::optional<float> defusedDuration) {
  if (!isInitialized_) return;
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  eng::Log::Info(std::to_string(seat->VisualSeat) + " just got a bomb. defused: " +
                 (defuseCard ? platform::json::ToJson(*defuseCard) : std::string()));
  if (defuseCard) {
    auto bomb = drawnBombs_.find(playerId);
    pending_.Shown({PendingChoice::Kind::BombDefused, playerId,
                    bomb == drawnBombs_.end() ? std::nullopt : bomb->second});
  }
  CardsManager* hand = seat->GetCardsManager();
  if (auto* local = dynamic_cast<PlayerCardsManager*>(hand)) {
    local->BombResulted(defuseCard, remainingCardsCount_, defusedDuration);
  } else if (hand) {
    hand->BombResulted(defuseCard, defusedDuration);
  }
}

void GameplayManager::GaveForFavor(int64_t giverId, int64_t takerId, const Card& card) {
  if (!isInitialized_) return;
  Player* giver = FindPlayer(giverId);
  Player* taker = FindPlayer(takerId);
  if (!giver || !taker) return;
  if (CardsManager* hand = giver->GetCardsManager()) hand->GaveCardForFavor(card, *taker);
}

void GameplayManager::FutureSeen(int64_t playerId, const std::vector<Card>& cards) {
  if (!isInitialized_) return;
  if (FindPlayer(playerId))
    eng::Log::Info("future seen by " + std::to_string(playerId) + ": " +
                   std::to_string(cards.size()) + " cards");
}

void GameplayManager::CardsObserved(int64_t playerId, const std::vector<Card>& cards) {
  if (!isInitialized_) return;
  if (FindPlayer(playerId))
    eng::Log::Info("cards observed by " + std::to_string(playerId) + ": " +
                   std::to_string(cards.size()) + " cards");
}

void GameplayManager::PickedAfterObserve(int64_t playerId, const Card&) {
  if (!isInitialized_) return;
  SetRemainingCardsCount(remainingCardsCount_ - 1);
  eng::Log::Info("picked after observing: " + std::to_string(playerId));
}

void GameplayManager::SpyPlayed(int64_t playerId, int64_t targetPlayerId,
                                const std::vector<Card>& cards) {
  Player* spier = FindPlayer(playerId);
  Player* spied = FindPlayer(targetPlayerId);
  if (!spier || !spied) return;
  eng::Log::Info("spy from seat " + std::to_string(spier->VisualSeat) + " on seat " +
                 std::to_string(spied->VisualSeat) + ": " + std::to_string(cards.size()) +
                 " cards");
}

void GameplayManager::SwapPlayed(int64_t playerId, int64_t targetPlayerId,
                                 const std::vector<PlayerCardModel>& hands) {
  if (!FindPlayer(playerId) || !FindPlayer(targetPlayerId)) return;
  eng::Log::Info("swap of " + std::to_string(hands.size()) + " hands");
}

void GameplayManager::TornadoPlayed(const std::vector<PlayerCardModel>& hands) {
  eng::Log::Info("tornado over " + std::to_string(hands.size()) + " hands");
}

void GameplayManager::SpinnerPlayed(const std::vector<PlayerCardModel>& hands) {
  eng::Log::Info("spinner over " + std::to_string(hands.size()) + " hands");
}

void GameplayManager::BurnSamePlayed(int64_t, int64_t targetPlayerId,
                                     const std::vector<Card>& cards) {
  if (Player* target = FindPlayer(targetPlayerId))
    if (CardsManager* hand = target->GetCardsManager()) hand->BurnCards(cards);
}

void GameplayManager::SpecialCardDrawn(int64_t userId, const Card& card, int32_t cost) {
  Player* seat = FindPlayer(userId);
  if (!seat) return;
  if (userId == ThisPlayerId())
    if (WealthManager* wealth = WealthManager::InstanceOrNull()) wealth->DecreaseGems(cost);
  seat->StopRemainingTimeBar();
  // The special-draw clip is not built: the card comes in as a draw does.
  seat->CardDrawn(card);
  eng::Log::Info("special draw by seat " + std::to_string(seat->VisualSeat) + " for " +
                 std::to_string(cost));
}

void GameplayManager::Connected(int64_t playerId) {
  if (!isInitialized_ || !lastGameModel_) return;
  for (const GameModel::PlayerModel& record : lastGameModel_->Game.Players)
    if (record.Id == playerId) {
      if (Player* seat = FindPlayer(playerId))
        seat->ShowConnectionState(record.HasLeftTheGame, true);
      return;
    }
}

void GameplayManager::Disconnected(int64_t playerId) {
  if (!isInitialized_ || !lastGameModel_) return;
  for (const GameModel::PlayerModel& record : lastGameModel_->Game.Players)
    if (record.Id == playerId) {
      if (Player* seat = FindPlayer(playerId))
        seat->ShowConnectionState(record.HasLeftTheGame, false);
      return;
    }
}

}  // namespace brimble
