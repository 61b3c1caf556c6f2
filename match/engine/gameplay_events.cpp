// The match driver's handling of each server event.
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "match/engine/card_behaviour.h"
#include "match/engine/card_identity.h"
#include "match/engine/cards_manager.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "platform/json/json.h"

namespace brimble {

// Builds the table of handlers that the hub client calls. Most messages go straight to a method
// with the same arguments; the two written as lambdas change the arguments first and reach the
// driver through self, not through a captured this. Fields not assigned here stay empty, and the
// client tests for that before it calls.
GameHubCallbacks GameplayManager::Callbacks() {
  GameHubCallbacks c;
  c.GameUpdated = eng::BindAlive(this, &GameplayManager::GameUpdated);
  c.GameResulted = eng::BindAlive(this, &GameplayManager::GameResulted);
  c.GameRemoved = eng::BindAlive(this, &GameplayManager::GameRemoved);
  c.CardPlayed = eng::BindAlive(this, &GameplayManager::CardPlayed);
  c.CardDrawn = eng::BindAlive(this, &GameplayManager::CardDrawn);
  c.DrawnFromBottom = eng::BindAlive(this, &GameplayManager::DrawnFromBottom);
  // The position is dropped: BombPlaced needs the player alone, to put one card back on the count
  // and tell that hand.
  c.BombPlaced = eng::BindAlive(this, [](GameplayManager* self, int64_t id,
                                         std::optional<int32_t>) { self->BombPlaced(id); });
  c.BombResulted = eng::BindAlive(
      this, [](GameplayManager* self, int64_t id, const Card& card, std::optional<float> duration) {
        // An exploded bomb comes without a defuse: a card with no type.
        std::optional<Card> defuse;
        // A card with a type becomes the defuse and one without leaves the optional empty.
        // BombResultedFor takes that emptiness to mean the bomb was not defused.
        if (card.Type) defuse = card;
        self->BombResulted(id, defuse, duration);
      });
  c.GaveForFavor = eng::BindAlive(this, &GameplayManager::GaveForFavor);
  c.FutureSeen = eng::BindAlive(this, &GameplayManager::FutureSeen);
  c.CardsObserved = eng::BindAlive(this, &GameplayManager::CardsObserved);
  c.PickedAfterSee = eng::BindAlive(this, &GameplayManager::PickedAfterObserve);
  c.SpyPlayed = eng::BindAlive(this, &GameplayManager::SpyPlayed);
  c.SwapPlayed = eng::BindAlive(this, &GameplayManager::SwapPlayed);
  c.TornadoPlayed = eng::BindAlive(this, &GameplayManager::TornadoPlayed);
  c.SpinnerPlayed = eng::BindAlive(this, &GameplayManager::SpinnerPlayed);
  c.BurnSamePlayed = eng::BindAlive(this, &GameplayManager::BurnSamePlayed);
  c.SpecialCardDrawn = eng::BindAlive(this, &GameplayManager::SpecialCardDrawn);
  c.Connected = eng::BindAlive(this, &GameplayManager::Connected);
  c.Disconnected = eng::BindAlive(this, &GameplayManager::Disconnected);
  c.StickerReceived = eng::BindAlive(this, &GameplayManager::StickerReceived);
  c.MessageReceived = eng::BindAlive(this, &GameplayManager::MessageReceived);
  c.GiftReceived = eng::BindAlive(this, &GameplayManager::GiftSent);
  return c;
}

// Played cards.

void GameplayManager::CardPlayed(int64_t playerId, const Card& card,
                                 std::optional<int64_t> targetPlayerId, std::optional<float> time,
                                 bool onlyAnimation) {
  // The seconds become a Countdown on arrival, so PlayedCard works with a window that is already
  // running. A play without a time counts as zero seconds.
  PlayedCard(playerId, card, targetPlayerId, Countdown::Starting(time.value_or(0), engine()),
             onlyAnimation);
}

void GameplayManager::PlayedCard(int64_t playerId, const Card& card,
                                 std::optional<int64_t> targetPlayerId, const Countdown& window,
                                 bool onlyAnimation) {
  // Two views of the card run through this method. The effect, which for a Copy is the copied
  // type, picks the animation; the card itself goes to the local hand, the pending choice and the
  // seat. A Copy of an Attack thus plays the attack animation while TopCardChanged hears Copy.
  if (!isInitialized_) return;
  std::optional<CardType> effect = card.Type;
  // Both refusals below return before anything has changed, so a faulty Copy leaves the hand, the
  // ring and the pending choice as they were.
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
  // The first test matters because two empty optionals compare equal: a card without an id would
  // otherwise match when no play is waiting. The match is made before the seat is looked up, so
  // the local play is settled even if that seat cannot be found.
  if (card.Id && card.Id == playingCardId_) {
    StopTask(failedToPlayCard_);
    playingCardId_.reset();
  }
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  // An unknown target becomes null, the same as no target. An attack then falls to the next
  // player.
  Player* target = targetPlayerId ? FindPlayer(*targetPlayerId) : nullptr;
  CircularTimeDisplayer* ring = timeDisplayer.get();
  switch (effect.value_or(CardType::None)) {
    case CardType::Attack:
    case CardType::TargetedAttack:
      AttackFrom(*seat, target);
      break;
    case CardType::Favor:
      if (ring) ring->AssignAvailableTime(window);
      break;
    case CardType::Skip:
      if (SkipAnimationLink* skip = skipAnimation.get()) skip->PlaySkipAnimation();
      break;
    case CardType::Shuffle:
      if (ShuffleAnimationLink* shuffle = shuffleAnimationManager.get())
        shuffle->PlayShuffleAnimation();
      break;
    case CardType::Reverse:
      if (lastGameModel_) {
        // The direction is changed inside the stored snapshot, which SpinnerPlayed also reads.
        // Without a snapshot there is nothing to turn, and the arrows stay as they are.
        TurnDirection& direction = lastGameModel_->Game.Direction;
        direction = direction == TurnDirection::clockwise ? TurnDirection::counterClockwise
                                                          : TurnDirection::clockwise;
        // Until the next snapshot an attack already goes the new way.
        if (TurnDirectionLink* arrows = reverseAnimation.get())
          arrows->UpdateTurnDirection(direction, false);
      }
      break;
    case CardType::SuperSkip:
      if (SkipAnimationLink* skip = superSkipAnimation.get()) skip->PlaySkipAnimation();
      break;
    case CardType::ObserveAndPick:
      if (ring) ring->AssignAvailableTime(window);
      // A favor sets the shared ring alone; this choice also gives its seat the time. Total and
      // remaining are set separately, so a window that began earlier keeps its full length with
      // less of it left.
      seat->TotalTime = window.total;
      seat->RemainingTime = window.Remaining(engine());
      break;
    default:
      break;
  }
  // The play is wrapped as an event record so that PendingChoiceOf can decide whether it leaves a
  // choice open. This is done for an animation-only replay too.
  GameModel::EventModel played;
  played.PlayerId = playerId;
  played.PlayedCard = card;
  if (std::optional<PendingChoice> choice = PendingChoiceOf(played)) pending_.Shown(*choice);
  // An animation-only replay has run the effects above by now; what it leaves out is the seat's
  // own handling of the card.
  if (!onlyAnimation) seat->CardPlayed(card, target);
}

void GameplayManager::AttackFrom(Player& attacker, Player* target) {
  // With no target named, the attack goes to the player after the attacker. If the seat reached is
  // dead, the loop walks on from it, and that holds for a named target as well.
  if (!target) target = GetNextPlayer(attacker);
  for (int step = 0; target && target->IsDead(); ++step) {
    // Steps 0 to 5 move on by one seat; a dead seat found at step 6 ends the walk. Without this
    // limit a table with no living player would keep the loop going forever.
    if (step == 6) {
      eng::Log::Error("Stuck in loop. Seems like there's no alive player");
      break;
    }
    target = GetNextPlayer(*target);
  }
  if (!target) return;
  if (AttackAnimationLink* attack = attackAnimation.get()) {
    attack->ShowAttackAnimation(attacker, *target);
  } else {
    eng::Log::Info("attack from seat " + std::to_string(attacker.VisualSeat) + " to seat " +
                   std::to_string(target->VisualSeat));
  }
}

// Draws.

void GameplayManager::BombDrawnLive(int64_t playerId, const Card& bomb) {
  // Remembers which bomb this player holds, so that BombResultedFor can name the same one when the
  // defuse arrives; a later bomb for the player replaces it. The choice is also kept in
  // bombAwaitingDeadline_ until the result clears it.
  drawnBombs_[playerId] = bomb.Id;
  PendingChoice choice{PendingChoice::Kind::BombUndecided, playerId, bomb.Id};
  pending_.Shown(choice);
  bombAwaitingDeadline_ = choice;
}

void GameplayManager::CardDrawn(int64_t playerId, const Card& card) {
  if (!isInitialized_) return;
  if (Player* seat = FindPlayer(playerId)) {
    // The open choice is recorded before the seat handles the card, so it is already in place
    // while the draw is shown.
    if (IsBomb(card)) BombDrawnLive(playerId, card);
    seat->CardDrawn(card);
  }
  // The count falls even when the seat is unknown, because the card has left the pile whoever took
  // it: 12 becomes 11.
  SetRemainingCardsCount(remainingCardsCount_ - 1);
}

void GameplayManager::DrawnFromBottom(int64_t playerId, const Card& card) {
  if (!isInitialized_) return;
  // As in CardDrawn the count does not depend on finding the seat, but here it falls before the
  // seat handles the card.
  SetRemainingCardsCount(remainingCardsCount_ - 1);
  if (Player* seat = FindPlayer(playerId)) {
    if (IsBomb(card)) BombDrawnLive(playerId, card);
    seat->DrawnFromBottom(card);
  }
}

// Bombs.

void GameplayManager::BombPlaced(int64_t playerId) {
  if (!isInitialized_) return;
  // Placing the bomb ends the local player's turn.
  if (playerId == ThisPlayerId()) myTurn_ = false;
  // The bomb goes back into the pile and undoes the count of its draw: 12 fell to 11 when it was
  // drawn and is 12 again now. An unknown seat does not change that.
  SetRemainingCardsCount(remainingCardsCount_ + 1);
  if (Player* seat = FindPlayer(playerId))
    if (CardsManager* hand = seat->GetCardsManager()) hand->BombPlaced();
}

void GameplayManager::BombResulted(int64_t playerId, const std::optional<Card>& defuseCard,
                                   std::optional<float> defusedDuration) {
  // An absent duration stays absent here, unlike in CardPlayed where it becomes a window of zero
  // seconds. The hands receive the optional and can tell the two apart.
  std::optional<Countdown> window;
  if (defusedDuration) window = Countdown::Starting(*defusedDuration, engine());
  BombResultedFor(playerId, defuseCard, window);
}

void GameplayManager::BombResultedFor(int64_t playerId, const std::optional<Card>& defuseCard,
                                      std::optional<Countdown> window) {
  if (!isInitialized_) return;
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  eng::Log::Info(std::to_string(seat->VisualSeat) + " just got a bomb. defused: " +
                 (defuseCard ? platform::json::ToJson(*defuseCard) : std::string()));
  // Any result, defused or not, ends the wait that BombDrawnLive began.
  bombAwaitingDeadline_.reset();
  if (defuseCard) {
    // The pending choice moves from undecided to defused under the id stored at the draw. If no
    // draw was recorded for this player, the id is left empty. Without a defuse, pending_ is not
    // touched here.
    auto bomb = drawnBombs_.find(playerId);
    pending_.Shown({PendingChoice::Kind::BombDefused, playerId,
                    bomb == drawnBombs_.end() ? std::nullopt : bomb->second});
  }
  CardsManager* hand = seat->GetCardsManager();
  // The local hand also needs the number of cards in the pile; other hands get the defuse and the
  // window alone. The cast yields null for a null hand too, so the second branch still has to test
  // it.
  if (auto* local = dynamic_cast<PlayerCardsManager*>(hand)) {
    local->BombResulted(defuseCard, remainingCardsCount_, window);
  } else if (hand) {
    hand->BombResulted(defuseCard, window);
  }
}

// Favors.

void GameplayManager::GaveForFavor(int64_t giverId, int64_t takerId, const Card& card) {
  if (!isInitialized_) return;
  // One missing seat is reported (and fetched for) once.
  Player* giver = FindPlayer(giverId);
  if (!giver) return;
  Player* taker = FindPlayer(takerId);
  if (!taker) return;
  // The giver's hand carries out the transfer and is handed the taker's seat, which is why both
  // seats must be known first.
  if (CardsManager* hand = giver->GetCardsManager()) hand->GaveCardForFavor(card, *taker);
}

// Seeing and observing the pile.

void GameplayManager::FutureSeen(int64_t playerId, const std::vector<Card>& cards) {
  if (!isInitialized_) return;
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  // With no view in the scene the event leaves a log line that gives the number of cards and not
  // their faces.
  if (CardBehaviour* view = cardBehaviour.get()) {
    view->SeeTheFuture(*seat, cards);
  } else {
    eng::Log::Info("future seen by seat " + std::to_string(seat->VisualSeat) + ": " +
                   std::to_string(cards.size()) + " cards");
  }
}

void GameplayManager::CardsObserved(int64_t playerId, const std::vector<Card>& cards) {
  if (!isInitialized_) return;
  ObservedFrom(playerId, cards);
}

// Has no isInitialized_ test of its own: CardsObserved makes it, and another caller has to do the
// same.
void GameplayManager::ObservedFrom(int64_t playerId, const std::vector<Card>& cards) {
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  CardBehaviour* view = cardBehaviour.get();
  if (!view) {
    eng::Log::Info("cards observed by seat " + std::to_string(seat->VisualSeat));
    return;
  }
  // ObservedCardChoosen goes to the view as its callback, so the choice comes back to the driver
  // and the view need not know it.
  view->ObserveAndPick(*seat, cards, eng::BindAlive(this, &GameplayManager::ObservedCardChoosen));
}

void GameplayManager::PickedAfterObserve(int64_t playerId, const Card& card) {
  if (!isInitialized_) return;
  // A picked card leaves the pile like a drawn one, so the count falls by one, known seat or not.
  SetRemainingCardsCount(remainingCardsCount_ - 1);
  Player* seat = FindPlayer(playerId);
  if (!seat) return;
  // Picking a bomb opens the same undecided choice as drawing one.
  if (IsBomb(card)) BombDrawnLive(playerId, card);
  CardBehaviour* view = cardBehaviour.get();
  // Without the view (or with the card not on it) the card comes in as a draw does.
  if (!view || !view->PickedAfterObserve(*seat, card)) seat->CardDrawn(card);
}

// Spy, swap, tornado, spinner and burn-same.

void GameplayManager::SpyPlayed(int64_t playerId, int64_t targetPlayerId,
                                const std::vector<Card>& cards) {
  // One missing seat is reported (and fetched for) once.
  Player* spier = FindPlayer(playerId);
  if (!spier) return;
  Player* spied = FindPlayer(targetPlayerId);
  if (!spied) return;
  SpyAnimationLink* spy = spyAnimation.get();
  if (!spy) {
    eng::Log::Info("spy from seat " + std::to_string(spier->VisualSeat) + " on seat " +
                   std::to_string(spied->VisualSeat) + ": " + std::to_string(cards.size()) +
                   " cards");
    return;
  }
  // What is shown depends on who is looking. The spy gets the cards, the player spied on gets the
  // spy's seat, and other players get both seats with the number of cards alone.
  if (playerId == ThisPlayerId()) {
    spy->CardsSpied(cards);
  } else if (targetPlayerId == ThisPlayerId()) {
    spy->YouWereSpied(*spier);
  } else {
    spy->SomeoneWasSpied(*spier, *spied, static_cast<int>(cards.size()));
  }
}

void GameplayManager::ApplyHands(const std::vector<PlayerCardModel>& hands) {
  // Stands in for the swap, tornado and spinner animations when the scene lacks them, and sets the
  // hands at once. Unknown and dead seats are skipped here; the lists built for the animations
  // leave out unknown seats but keep dead ones.
  for (const PlayerCardModel& hand : hands)
    if (Player* seat = FindPlayer(hand.PlayerId); seat && !seat->IsDead())
      seat->ChangeCards(hand.Cards);
}

void GameplayManager::SwapPlayed(int64_t playerId, int64_t targetPlayerId,
                                 const std::vector<PlayerCardModel>& hands) {
  // One missing seat is reported (and fetched for) once.
  Player* player = FindPlayer(playerId);
  if (!player) return;
  Player* target = FindPlayer(targetPlayerId);
  if (!target) return;
  // Both seats must be known even for the fallback, so a swap with a missing player changes no
  // hand.
  SwapAnimationLink* swap = swapAnimation.get();
  if (!swap) return ApplyHands(hands);
  std::vector<SwapModel> models;
  for (const PlayerCardModel& hand : hands)
    if (Player* seat = FindPlayer(hand.PlayerId)) models.push_back({seat, hand.Cards});
  swap->SwapPlayed(*player, *target, std::move(models));
}

void GameplayManager::TornadoPlayed(const std::vector<PlayerCardModel>& hands) {
  TornadoAnimationLink* tornado = tornadoAnimation.get();
  if (!tornado) return ApplyHands(hands);
  // The models keep the order of the message, but an unknown seat is left out, so the list can be
  // shorter than hands.
  std::vector<TornadoAnimationModel> models;
  for (const PlayerCardModel& hand : hands)
    if (Player* seat = FindPlayer(hand.PlayerId)) models.push_back({seat, hand.Cards});
  tornado->PlayTornadoAnimation(std::move(models));
}

void GameplayManager::SpinnerPlayed(const std::vector<PlayerCardModel>& hands) {
  SpinnerAnimationLink* spinner = spinnerAnimation.get();
  if (!spinner) return ApplyHands(hands);
  std::vector<SpinnerModel> models;
  // The hand goes along with its seat and may be null if the seat has none.
  for (const PlayerCardModel& hand : hands)
    if (Player* seat = FindPlayer(hand.PlayerId))
      models.push_back({seat, hand.Cards, seat->GetCardsManager()});
  // Before the first snapshot the spin runs clockwise. A Reverse played since the last snapshot is
  // already counted, because PlayedCard turns this same field.
  TurnDirection direction =
      lastGameModel_ ? lastGameModel_->Game.Direction : TurnDirection::clockwise;
  spinner->SpinCards(std::move(models), direction);
}

// The acting player's id is left unnamed because the burnt cards leave the target's hand and
// nothing else changes here.
void GameplayManager::BurnSamePlayed(int64_t, int64_t targetPlayerId,
                                     const std::vector<Card>& cards) {
  if (Player* target = FindPlayer(targetPlayerId))
    if (CardsManager* hand = target->GetCardsManager()) hand->BurnCards(cards);
}

// The special draw.

void GameplayManager::SpecialCardDrawn(int64_t userId, const Card& card, int32_t cost) {
  Player* seat = FindPlayer(userId);
  if (!seat) return;
  // The cost is taken from the local balance when the local player made the draw. This comes
  // before the animation is looked up, so the gems fall once whether a clip plays or not.
  if (userId == ThisPlayerId())
    if (WealthManager* wealth = WealthManager::InstanceOrNull()) wealth->DecreaseGems(cost);
  seat->StopRemainingTimeBar();
  SpecialDrawAnimationLink* clip = specialDrawAnimationController.get();
  // Without a clip the card comes in as an ordinary draw. Neither path changes the pile count
  // here, unlike CardDrawn.
  if (!clip) {
    seat->CardDrawn(card);
    return;
  }
  // The callback runs later, when the seat may be gone, so it holds a handle and looks the player
  // up again.
  eng::Handle<Player> handle(seat);
  Card drawn = card;
  // A card without a type gets None, and this same copy goes to the clip and later into the hand.
  if (!drawn.Type) drawn.Type = CardType::None;
  // A snapshot applied while the clip plays already holds the card: the clip adds it no more.
  const uint64_t at = appliedSnapshots_;
  clip->PlaySpecialCardDrawAnimation(
      seat->VisualSeat, drawn,
      eng::BindAlive(
          this, [handle, at, card = drawn](GameplayManager* self, eng::ui::RectTransform& image,
                                           std::shared_ptr<eng::render::Texture> picture) {
            Player* p = handle.get();
            CardsManager* hand = p ? p->GetCardsManager() : nullptr;
            if (!hand || self->appliedSnapshots_ != at) return;
            // The new card takes over the position, rotation and scale of the clip's image, so it
            // goes on from where the clip left it.
            CardHolder* view = hand->CopyCardDetails(card, image.position(), image.eulerAngles(),
                                                     image.lossyScale());
            if (!view) return;
            // The picture is set before the move to the hand starts, so the card shows its face on
            // the way.
            view->SetCardTexture(std::move(picture));
            hand->AddToHandAnimation(view, 0);
          }));
}

// Connections and what players say.

void GameplayManager::Connected(int64_t playerId) {
  // A snapshot is needed because whether the player has left the game is known from its record
  // alone. An id the snapshot does not hold is ignored.
  if (!isInitialized_ || !lastGameModel_) return;
  for (const GameModel::PlayerModel& record : lastGameModel_->Game.Players)
    if (record.Id == playerId) {
      if (Player* seat = FindPlayer(playerId))
        seat->ShowConnectionState(record.HasLeftTheGame, true);
      return;
    }
}

void GameplayManager::Disconnected(int64_t playerId) {
  // Mirrors Connected with false for the connection. The stored record is not altered, so a player
  // who dropped out but has not left is still told apart from one who has.
  if (!isInitialized_ || !lastGameModel_) return;
  for (const GameModel::PlayerModel& record : lastGameModel_->Game.Players)
    if (record.Id == playerId) {
      if (Player* seat = FindPlayer(playerId))
        seat->ShowConnectionState(record.HasLeftTheGame, false);
      return;
    }
}

void GameplayManager::StickerReceived(int64_t playerId, int32_t stickerId) {
  // A sticker that arrives before the match is set up is dropped, not kept for later.
  if (!isInitialized_) return;
  if (Player* seat = FindPlayer(playerId)) seat->StickerPlayed(stickerId);
}

void GameplayManager::MessageReceived(int64_t playerId, const std::string& message) {
  // Messages follow the same rule as stickers: nothing is replayed once the match is set up.
  if (!isInitialized_) return;
  if (Player* seat = FindPlayer(playerId)) seat->MessageSent(message);
}

}  // namespace brimble
