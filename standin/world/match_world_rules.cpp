// The match world's rules: turns, draws, what each card does, bombs, the special draw and the
// end of the match.
#include <algorithm>
#include <map>

#include "standin/world/match_world.h"

namespace standin {
namespace {

using nlohmann::json;

MatchCard TypeOf(const json& card) {
  return static_cast<MatchCard>(card.at("Type").get<int32_t>());
}

int32_t IdOf(const json& card) {
  return card.at("Id").get<int32_t>();
}

// Play uses this to drop a target given with any other card, so callers may pass one without
// checking the type.
bool NeedsTarget(MatchCard effect) {
  switch (effect) {
    case MatchCard::Favor:
    case MatchCard::TargetedAttack:
    case MatchCard::Spy:
    case MatchCard::Swap:
    case MatchCard::BurnSame:
      return true;
    default:
      return false;
  }
}

// Cards a copy may copy: the action cards.
bool Copyable(MatchCard type) {
  // All three refused types can lie on the discard pile: an exploded bomb, a used defuse and a
  // played copy, which keeps its own type. A copy played right after one of them is therefore
  // refused.
  return type != MatchCard::Bomb && type != MatchCard::Defuse && type != MatchCard::Copy;
}

json Hand(const json& cards, int64_t id) {
  return {{"Cards", cards}, {"PlayerId", id}};
}

}  // namespace

// Turns.

void MatchWorld::TurnTaken() {
  // Clears what belonged to the last interaction, also when the same player stays on turn for
  // another owed turn. A pending bomb is not touched here; the methods that settle it reset it
  // before they pass the turn.
  played_.reset();
  target_.reset();
  seen_.clear();
  favorAsked_ = false;
  observing_ = false;
  playedThisTurn_ = false;
  StartClock(options_.turnSeconds);
  ++turnsTaken_;
  if (options_.flakyBotTurn <= 0) return;
  // With flakyBotTurn at 5, the first living bot by seat that is not on turn drops out at the
  // fifth count and returns at the eighth. Each owed turn counts separately.
  if (turnsTaken_ == options_.flakyBotTurn) {
    for (Seat& s : seats_)
      if (s.bot && Alive(s) && &s != &OnTurn()) {
        flakyBot_ = s.id;
        SetConnected(s, false);
        break;
      }
  } else if (turnsTaken_ == options_.flakyBotTurn + 3) {
    // A bot that left in the meantime stays away.
    if (Seat* s = Find(flakyBot_); s && !s->left) SetConnected(*s, true);
  }
}

void MatchWorld::PassTurnTo(int index, int turns) {
  // Both fields must be set before TurnTaken, which reads the player on turn.
  turn_ = index;
  turnsLeft_ = std::max(turns, 1);
  TurnTaken();
}

void MatchWorld::PassTurn(int turns) {
  PassTurnTo(NextAlive(turn_), turns);
}

void MatchWorld::EndTurn() {
  // A player owing 3 turns stays on turn for two calls (3 to 2, 2 to 1) and the third call passes
  // on. A player no longer alive passes on at once, whatever is owed.
  if (turnsLeft_ > 1 && Alive(OnTurn())) {
    --turnsLeft_;
    TurnTaken();
    return;
  }
  PassTurn(1);
}

// Draws.

void MatchWorld::Draw(Seat& seat) {
  // An empty pile still uses up the turn, without a card or a message.
  if (pile_.empty()) {
    EndTurn();
    return;
  }
  json card = pile_.back();
  pile_.pop_back();
  bool bomb = TypeOf(card) == MatchCard::Bomb;
  // Everyone sees a bomb; another player's card stays hidden.
  Send("CardDrawn", json::array({seat.id, Card(card, seat.bot && !bomb)}));
  TakeDrawn(seat, std::move(card));
}

void MatchWorld::DrawFromBottom(Seat& seat) {
  if (pile_.empty()) {
    EndTurn();
    return;
  }
  json card = pile_.front();
  // The back of the vector is the top, so the bottom card is the first element, and erasing it
  // keeps the order of the rest.
  pile_.erase(pile_.begin());
  bool bomb = TypeOf(card) == MatchCard::Bomb;
  Send("DrawnFromBottom", json::array({seat.id, Card(card, seat.bot && !bomb)}));
  TakeDrawn(seat, std::move(card));
}

// The shared end of a draw, a draw from the bottom and an observed pick. A bomb never enters the
// hand: it waits in pendingBomb_ and the player stays on turn until it is settled. Any other card
// goes into the hand and ends the turn. The snapshot is left to the callers.
void MatchWorld::TakeDrawn(Seat& seat, json card) {
  if (TypeOf(card) == MatchCard::Bomb) {
    played_.reset();
    target_.reset();
    seen_.clear();
    pendingBomb_ = std::move(card);
    StartClock(options_.decisionSeconds);
    return;
  }
  seat.cards.push_back(std::move(card));
  EndTurn();
}

// Plays.

bool MatchWorld::ValidTarget(MatchCard effect, const Seat& player, const Seat* target) const {
  // For these two the pile matters, not a target: there must be at least one card to show.
  switch (effect) {
    case MatchCard::SeeTheFuture:
    case MatchCard::ObserveAndPick:
      return !pile_.empty();
    default:
      break;
  }
  if (!NeedsTarget(effect)) return true;
  // Comparing addresses works because both seats are elements of seats_.
  if (!target || target == &player || !Alive(*target)) return false;
  bool takesFromHand =
      effect == MatchCard::Favor || effect == MatchCard::Spy || effect == MatchCard::Swap;
  // A favor, spy or swap against an empty hand is refused, while a targeted attack or burn-same
  // against it is allowed.
  return !takesFromHand || !target->cards.empty();
}

// Every refusal comes before the first change, so false means that hand, piles and clock are as
// before. Bots rely on this when they try one card after another.
bool MatchWorld::Play(Seat& seat, int32_t cardId, std::optional<int64_t> target) {
  auto it = std::find_if(seat.cards.begin(), seat.cards.end(),
                         [cardId](const json& c) { return IdOf(c) == cardId; });
  if (it == seat.cards.end()) return false;
  MatchCard type = TypeOf(*it);
  if (type == MatchCard::Defuse || type == MatchCard::Bomb) return false;
  // A copy, because the element in the hand is erased before the card is put on the discard pile
  // and shown.
  json card = *it;
  MatchCard effect = type;
  if (type == MatchCard::Copy) {
    if (discard_.empty()) return false;
    const json& top = discard_.back();
    MatchCard copied = TypeOf(top);
    if (!Copyable(copied)) return false;
    effect = copied;
    // The card keeps its own type and carries the copied one beside it; from here on only `effect`
    // decides what happens.
    card["CopiedType"] = static_cast<int32_t>(copied);
  }
  Seat* aimed = target ? Find(*target) : nullptr;
  if (!ValidTarget(effect, seat, aimed)) return false;
  // The card leaves the hand before its effect runs, so a swap, tornado or spinner does not hand
  // it on.
  seat.cards.erase(it);
  discard_.push_back(card);
  // Set before Resolve on purpose: an effect that ends the turn clears these again through
  // TurnTaken, while a spy or favor leaves them for the snapshot to show.
  played_ = card;
  target_ = NeedsTarget(effect) ? target : std::nullopt;
  seen_.clear();
  playedThisTurn_ = true;
  Send("CardPlayed",
       json::array({seat.id, Card(card, false), target_ ? json(*target_) : json(nullptr),
                    options_.decisionSeconds}));
  Resolve(seat, effect, NeedsTarget(effect) ? aimed : nullptr);
  if (double hold = PresentationSeconds(effect); hold > 0) {
    // RunTimer sends this snapshot when the time comes. It may be asleep until a later moment, so
    // it has to be woken to notice the earlier one.
    heldSnapshot_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(hold));
    wake_.notify_all();
    return true;
  }
  SendSnapshot();
  return true;
}

double MatchWorld::PresentationSeconds(MatchCard effect) const {
  if (!options_.holdSnapshotsForPresentations) return 0;
  // Goes by the effect, so a copy of a spy is held as long as a spy: 7.5 seconds, or 15 with a
  // scale of 2.
  return options_.presentationHoldScale * [effect] {
    switch (effect) {
      case MatchCard::Spy:
        return 7.5;
      case MatchCard::Swap:
        return 5.5;
      case MatchCard::Tornado:
        return 8.5;
      case MatchCard::Spinner:
        return 7.5;
      case MatchCard::BurnSame:
        return 5.5;
      default:
        return 0.0;
    }
  }();
}

// Gets the effect after a copy has been resolved. `target` is set only for effects that need one,
// and ValidTarget has already refused a missing one, so the cases below use it unchecked.
void MatchWorld::Resolve(Seat& seat, MatchCard effect, Seat* target) {
  auto topThree = [this] {
    std::vector<json> top;
    // Reads from the back: a pile of 5 gives indices 4, 3, 2, and a shorter pile gives fewer
    // cards.
    for (size_t i = 0; i < 3 && i < pile_.size(); ++i) top.push_back(pile_[pile_.size() - 1 - i]);
    return top;
  };
  // An attack ends the turn at once: the attacked player owes two turns, or, when the attacker
  // owed more, the attacker's turns and two more.
  int attackTurns = turnsLeft_ > 1 ? turnsLeft_ + 2 : 2;
  switch (effect) {
    case MatchCard::Attack:
      // An attacker who owes 1 turn passes on 2, one who owes 2 passes on 4. The attacker's own
      // remaining turns are gone.
      PassTurn(attackTurns);
      break;
    case MatchCard::TargetedAttack:
      // The distance from the start of seats_ is the seat's index, which holds only because
      // `target` points into that vector.
      PassTurnTo(static_cast<int>(target - seats_.data()), attackTurns);
      break;
    case MatchCard::Skip:
      // Uses up one owed turn; the super skip below calls PassTurn instead and so drops them all.
      EndTurn();
      break;
    case MatchCard::SuperSkip:
      PassTurn(1);
      break;
    case MatchCard::Reverse:
      // Flipped before the turn ends, so that the next player is already looked up in the new
      // direction. A player who owes more turns stays on turn.
      direction_ = 1 - direction_;
      EndTurn();
      break;
    case MatchCard::Shuffle:
      // The turn does not end here, so the player still has to draw or play on.
      std::shuffle(pile_.begin(), pile_.end(), random_);
      break;
    case MatchCard::DrawFromBottom:
      DrawFromBottom(seat);
      break;
    case MatchCard::SeeTheFuture:
      seen_ = topThree();
      Send("FutureSeen", json::array({seat.id, Cards(seen_, seat.bot)}));
      break;
    case MatchCard::ObserveAndPick:
      seen_ = topThree();
      // Keeps the turn open with a new time limit until Pick takes one of the seen cards.
      observing_ = true;
      StartClock(options_.decisionSeconds);
      Send("CardsObserved", json::array({seat.id, Cards(seen_, seat.bot)}));
      break;
    case MatchCard::Favor:
      // The turn stays with the asking player while the target answers; Give clears the flag.
      favorAsked_ = true;
      StartClock(options_.decisionSeconds);
      break;
    case MatchCard::Spy:
      seen_ = target->cards;
      Send("SpyPlayed", json::array({seat.id, target->id, Cards(seen_, seat.bot)}));
      break;
    case MatchCard::Swap:
      // Afterwards each hand is hidden or shown according to its new owner.
      std::swap(seat.cards, target->cards);
      Send("SwapPlayed",
           json::array({seat.id, target->id,
                        json::array({Hand(Cards(seat.cards, seat.bot), seat.id),
                                     Hand(Cards(target->cards, target->bot), target->id)})}));
      break;
    case MatchCard::Tornado: {
      // Every living hand is dealt anew, as many cards as before, from all of them.
      std::vector<json> all;
      for (Seat& s : seats_)
        if (Alive(s)) all.insert(all.end(), s.cards.begin(), s.cards.end());
      std::shuffle(all.begin(), all.end(), random_);
      json hands = json::array();
      size_t next = 0;
      for (Seat& s : seats_) {
        if (!Alive(s)) continue;
        size_t n = s.cards.size();
        // Hands of 2, 3 and 1 cards take the ranges starting at 0, 2 and 5. The sizes add up to
        // the whole, so no card is lost or dealt twice.
        s.cards.assign(all.begin() + static_cast<long>(next),
                       all.begin() + static_cast<long>(next + n));
        next += n;
        hands.push_back(Hand(Cards(s.cards, s.bot), s.id));
      }
      Send("TornadoPlayed", json::array({hands}));
      break;
    }
    case MatchCard::Spinner: {
      // Every living hand passes to the next living player in turn direction.
      std::map<int, std::vector<json>> moved;
      // All hands are copied before any is written, or a hand would be overwritten before it was
      // passed on. With seats 0, 1 and 3 alive and the direction running upward, 0 goes to 1, 1 to
      // 3 and 3 to 0.
      for (size_t i = 0; i < seats_.size(); ++i)
        if (Alive(seats_[i])) moved[NextAlive(static_cast<int>(i))] = seats_[i].cards;
      json hands = json::array();
      for (auto& [index, cards] : moved) {
        Seat& s = seats_[static_cast<size_t>(index)];
        s.cards = std::move(cards);
        hands.push_back(Hand(Cards(s.cards, s.bot), s.id));
      }
      Send("SpinnerPlayed", json::array({hands}));
      break;
    }
    case MatchCard::BurnSame: {
      std::map<MatchCard, int> counts;
      // Counted before anything is erased, so the test below sees the original numbers. From three
      // skips, one spy and two defuses only the three skips burn.
      for (const json& c : target->cards) ++counts[TypeOf(c)];
      std::vector<json> burned;
      std::erase_if(target->cards, [&](const json& c) {
        MatchCard t = TypeOf(c);
        if (t == MatchCard::Defuse || counts[t] < 2) return false;
        burned.push_back(c);
        return true;
      });
      Send("BurnSamePlayed", json::array({seat.id, target->id, Cards(burned, target->bot)}));
      break;
    }
    default:
      break;
  }
}

// Answers to a played card.

void MatchWorld::Give(Seat& giver, int32_t cardId) {
  auto it = std::find_if(giver.cards.begin(), giver.cards.end(),
                         [cardId](const json& c) { return IdOf(c) == cardId; });
  // A card the giver does not hold is ignored and the favor stays open.
  if (it == giver.cards.end()) return;
  // A favor does not pass the turn, so the player on turn is the one who asked.
  Seat& taker = OnTurn();
  json card = *it;
  giver.cards.erase(it);
  taker.cards.push_back(card);
  favorAsked_ = false;
  played_.reset();
  target_.reset();
  // The asking player gets a full turn's time again, as the favor did not use up the turn.
  StartClock(options_.turnSeconds);
  // Hidden only when both are bots; the local player sees a card given or received.
  Send("GaveForFavor", json::array({giver.id, taker.id, Card(card, giver.bot && taker.bot)}));
  SendSnapshot();
}

void MatchWorld::Pick(Seat& seat, int32_t cardId) {
  auto seen = std::find_if(seen_.begin(), seen_.end(),
                           [cardId](const json& c) { return IdOf(c) == cardId; });
  // Only the cards shown can be taken, even if the id lies deeper in the pile.
  if (seen == seen_.end()) return;
  json card = *seen;
  // seen_ holds copies, so the real card has to be removed from the pile by its id.
  std::erase_if(pile_, [cardId](const json& c) { return IdOf(c) == cardId; });
  observing_ = false;
  seen_.clear();
  played_.reset();
  bool bomb = TypeOf(card) == MatchCard::Bomb;
  Send("PickedAfterObserve", json::array({seat.id, Card(card, seat.bot && !bomb)}));
  // The pick is the turn's draw.
  TakeDrawn(seat, std::move(card));
  SendSnapshot();
}

// Bombs.

void MatchWorld::SettleBomb(Seat& seat, std::optional<int32_t> defuseId) {
  auto defuse = seat.cards.end();
  if (defuseId)
    defuse = std::find_if(seat.cards.begin(), seat.cards.end(), [&](const json& c) {
      return IdOf(c) == *defuseId && TypeOf(c) == MatchCard::Defuse;
    });
  // Reached without an id, with an id not in the hand and with the id of another kind of card: in
  // each case the bomb explodes.
  if (defuse == seat.cards.end()) {
    Send("BombResulted2", json::array({seat.id, nullptr, nullptr}));
    discard_.push_back(*pendingBomb_);
    pendingBomb_.reset();
    // The player must be dead before CheckOver counts the living. PassTurn rather than EndTurn
    // then drops the turns still owed, and it is skipped when the match has just ended.
    Kill(seat);
    CheckOver();
    if (!over_) PassTurn(1);
    SendSnapshot();
    return;
  }
  json used = *defuse;
  seat.cards.erase(defuse);
  discard_.push_back(used);
  // pendingBomb_ stays set, which together with this flag marks a bomb waiting to be hidden. The
  // turn ends only in PlaceBomb.
  bombDefused_ = true;
  StartClock(options_.decisionSeconds);
  Send("BombResulted2", json::array({seat.id, Card(used, false), options_.decisionSeconds}));
  SendSnapshot();
}

void MatchWorld::PlaceBomb(Seat& seat, int32_t position) {
  if (!pendingBomb_) return;
  int32_t size = static_cast<int32_t>(pile_.size());
  int32_t place = std::clamp(position, 1, size + 1);  // 1 is the top
  // In a pile of 4, place 1 inserts at the end, which is the top, and place 5 at the beginning,
  // below all others.
  pile_.insert(pile_.end() - (place - 1), *pendingBomb_);
  pendingBomb_.reset();
  bombDefused_ = false;
  Send("BombPlaced", json::array({seat.id, place}));
  EndTurn();
  SendSnapshot();
}

// The special draw.

bool MatchWorld::SpecialDraw(Seat& seat) {
  // The count of draws bought so far picks the price: with costs of 5 and 10 the first takes 5
  // gems, the second 10, and a third is refused.
  size_t used = static_cast<size_t>(usedSpecialDraws_);
  if (used >= options_.specialDrawCosts.size()) return false;
  auto card = std::find_if(pile_.rbegin(), pile_.rend(),
                           [](const json& c) { return TypeOf(c) != MatchCard::Bomb; });
  // Checked before paying, so no gems are taken when the pile holds nothing but bombs.
  if (card == pile_.rend()) return false;
  int32_t cost = options_.specialDrawCosts[used];
  bool paid = false;
  if (options_.spendGems) {
    paid = options_.spendGems(seat.id, cost);
  } else if (gems_ >= cost) {
    gems_ -= cost;
    paid = true;
  }
  if (!paid) return false;
  json drawn = *card;
  // Turns the reverse iterator into a forward one for the same card; base() alone would point one
  // element further.
  pile_.erase(std::next(card).base());
  seat.cards.push_back(drawn);
  ++usedSpecialDraws_;
  Send("SpecialCardDrawn", json::array({seat.id, Card(drawn, false), cost}));
  EndTurn();
  SendSnapshot();
  return true;
}

// Deaths, leaving and the end.

void MatchWorld::Kill(Seat& seat) {
  // Keeps each player in deaths_ once, which the final places depend on.
  if (seat.dead) return;
  seat.dead = true;
  deaths_.push_back(seat.id);
}

void MatchWorld::Depart(Seat& seat) {
  // These are read before the seat is marked as gone, since the steps below need the question as
  // it stood.
  bool asked = Asked() == &seat;
  bool onTurn = &OnTurn() == &seat;
  Waiting question = waiting();
  seat.left = true;
  if (!seat.dead) deaths_.push_back(seat.id);
  seat.dead = true;
  // The favor falls away whether the giver or the asking player leaves.
  if (question == Waiting::Favor && (asked || onTurn)) {
    favorAsked_ = false;
    played_.reset();
    target_.reset();
    StartClock(options_.turnSeconds);
  }
  if (onTurn && pendingBomb_) {
    // The bomb goes back at a random place, top and bottom included, so leaving does not take it
    // out of the match.
    pile_.insert(pile_.begin() + static_cast<long>(random_() % (pile_.size() + 1)), *pendingBomb_);
    pendingBomb_.reset();
    bombDefused_ = false;
  }
  CheckOver();
  if (!over_ && onTurn) PassTurn(1);
}

void MatchWorld::CheckOver() {
  // The check of over_ keeps the result and the settlement from going out twice.
  if (over_ || AliveCount() > 1) return;
  over_ = true;
  std::vector<const Seat*> order;
  for (const Seat& s : seats_)
    if (Alive(s)) order.push_back(&s);
  // The survivor comes first, then the dead from last to first: if A, B and C go out in that order
  // and D lives, the places are D, C, B, A.
  for (auto it = deaths_.rbegin(); it != deaths_.rend(); ++it)
    if (const Seat* s = Find(*it)) order.push_back(s);
  constexpr int32_t kTrophies[] = {12, 5, -3, -6};
  json players = json::array();
  json places = json::array();
  int32_t place = 1;
  for (const Seat* s : order) {
    players.push_back({{"Avatar", s->avatar},
                       {"CrownId", nullptr},
                       {"DisplayName", s->name},
                       {"Id", s->id},
                       {"Level", 3},
                       {"PlaceNumber", place},
                       {"HasLeft", s->left},
                       {"IsUsed", false}});
    places.push_back({{"GainedCoin", place == 1 ? json(150) : json(nullptr)},
                      {"GainedTrophy", kTrophies[std::min(place - 1, 3)]},
                      {"PlaceNumber", place}});
    ++place;
  }
  Send("GameResulted", json::array({{{"Players", players}, {"Places", places}}}));
  // The local player's account takes its share: coins, trophies and experience.
  if (options_.settle)
    for (size_t i = 0; i < order.size(); ++i)
      if (!order[i]->bot) {
        // `places` was filled in the same order as `order`, so one index fits both. A prize
        // without coins reaches the callback as an empty optional.
        const json& prize = places.at(i);
        std::optional<int32_t> coins;
        if (!prize.at("GainedCoin").is_null()) coins = prize.at("GainedCoin").get<int32_t>();
        options_.settle(order[i]->id, static_cast<int32_t>(i) + 1, coins,
                        prize.at("GainedTrophy").get<int32_t>());
      }
}

}  // namespace standin
