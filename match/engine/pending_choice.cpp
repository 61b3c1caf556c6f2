/*
 * Reduces a turn event to the one decision it leaves open, and lets the tracker tell a choice
 * already on screen from a new one.
 */
#include "match/engine/pending_choice.h"

namespace brimble {

std::optional<PendingChoice> PendingChoiceOf(const GameModel::EventModel& event) {
  PendingChoice choice;
  choice.playerId = event.PlayerId;
  if (event.DrawnCard && event.DrawnCard->Type == CardType::Bomb) {
    // An unset BombDefused does not equal false, so an undecided bomb passes here; the test below
    // then asks whether a value is set, not what it is.
    if (event.BombDefused == false) return std::nullopt;
    choice.kind =
        event.BombDefused ? PendingChoice::Kind::BombDefused : PendingChoice::Kind::BombUndecided;
    choice.cardId = event.DrawnCard->Id;
    return choice;
  }
  if (!event.PlayedCard || !event.PlayedCard->Type) return std::nullopt;
  std::optional<CardType> effect = event.PlayedCard->Type;
  if (effect == CardType::Copy) effect = event.PlayedCard->CopiedType;
  if (!effect) return std::nullopt;
  switch (*effect) {
    case CardType::Favor:
      choice.kind = PendingChoice::Kind::Favor;
      break;
    case CardType::SeeTheFuture:
      choice.kind = PendingChoice::Kind::SeeTheFuture;
      break;
    case CardType::ObserveAndPick:
      choice.kind = PendingChoice::Kind::ObserveAndPick;
      break;
    case CardType::Spy:
      choice.kind = PendingChoice::Kind::Spy;
      break;
    default:
      return std::nullopt;
  }
  choice.cardId = event.PlayedCard->Id;
  return choice;
}

bool PendingChoiceTracker::Restore(const PendingChoice& choice) {
  // After Clear, shown_ is empty and equals no choice, so the same choice can be restored again.
  if (shown_ == choice) return false;
  shown_ = latest_ = choice;
  return true;
}

}  // namespace brimble
