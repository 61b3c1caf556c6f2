#pragma once
#include <cstdint>
#include <optional>

#include "match/engine/match_models.h"

namespace brimble {

// A decision that a snapshot's turn event leaves open: an undecided or defused bomb, a favor,
// see the future, observe and pick, or a spy (a copy counts as what it copies). The card's id
// tells one such decision from the next.
struct PendingChoice {
  enum class Kind { BombUndecided, BombDefused, Favor, SeeTheFuture, ObserveAndPick, Spy };
  Kind kind = Kind::BombUndecided;
  int64_t playerId = 0;
  std::optional<int32_t> cardId;  // the drawn bomb or the played card

  bool operator==(const PendingChoice&) const = default;
};

// What the event leaves open, if anything. A drawn bomb decides alone: the played card is not
// looked at then, and an exploded bomb leaves nothing.
std::optional<PendingChoice> PendingChoiceOf(const GameModel::EventModel& event);

// Remembers the choice on screen, whether a live event or a restoring snapshot put it there, so
// that each snapshot restores only a choice that is new.
class PendingChoiceTracker {
 public:
  // True (and remembered) when `choice` is not the one already shown.
  bool Restore(const PendingChoice& choice);
  // A live event showed `choice`.
  void Shown(const PendingChoice& choice) { shown_ = latest_ = choice; }
  // The turn moved on: nothing is open any more.
  void Clear() { shown_.reset(); }
  const std::optional<PendingChoice>& shown() const { return shown_; }
  // The choice on screen, or the last one that was: a panel still closing answers that one.
  const std::optional<PendingChoice>& latest() const { return latest_; }

 private:
  std::optional<PendingChoice> shown_;
  std::optional<PendingChoice> latest_;
};

}  // namespace brimble
