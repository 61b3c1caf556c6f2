// The match world's bots, their scripts, the choices made for a player who runs out of time,
// and the timer that does both on its own.
#include <algorithm>

#include "standin/world/match_world.h"

namespace standin {
namespace {

using nlohmann::json;
using Kind = BotMove::Kind;

MatchCard TypeOf(const json& card) {
  return static_cast<MatchCard>(card.at("Type").get<int32_t>());
}

int32_t IdOf(const json& card) {
  return card.at("Id").get<int32_t>();
}

bool IsConnectionMove(Kind kind) {
  return kind == Kind::Disconnect || kind == Kind::Reconnect || kind == Kind::Leave;
}

}  // namespace

// Appends to whatever is still queued for the bot, so moves from repeated calls run in the order
// of the calls. The wake-up makes a sleeping timer look at the match again.
void MatchWorld::ScriptBot(int64_t botId, std::vector<BotMove> moves) {
  std::lock_guard lock(mutex_);
  auto& queue = scripts_[botId];
  queue.insert(queue.end(), moves.begin(), moves.end());
  wake_.notify_all();
}

void MatchWorld::Disconnect(int64_t botId) {
  std::lock_guard lock(mutex_);
  // The check of the current state makes a repeated call do nothing, so a bot that is already off
  // the line causes no second message or snapshot. The local player's id is ignored.
  if (Seat* s = Find(botId); s && s->bot && s->connected) {
    SetConnected(*s, false);
    SendSnapshot();
  }
}

void MatchWorld::Reconnect(int64_t botId) {
  std::lock_guard lock(mutex_);
  if (Seat* s = Find(botId); s && s->bot && !s->connected) {
    SetConnected(*s, true);
    SendSnapshot();
  }
}

void MatchWorld::Leave(int64_t botId) {
  std::lock_guard lock(mutex_);
  // Refused once the match is over, unlike the two connection calls above. The snapshot goes out
  // after Depart, which may already have passed the turn on or ended the match.
  if (Seat* s = Find(botId); s && s->bot && !s->left && !over_) {
    Depart(*s);
    SendSnapshot();
  }
}

// Sends the message alone. Disconnect and Reconnect add the snapshot themselves, while BotAct goes
// straight on to the bot's action.
void MatchWorld::SetConnected(Seat& seat, bool connected) {
  seat.connected = connected;
  Send(connected ? "Connected" : "Disconnected", json::array({seat.id}));
}

// Acting.

bool MatchWorld::Step() {
  std::lock_guard lock(mutex_);
  return BotAct();
}

bool MatchWorld::ExpireDecision() {
  std::lock_guard lock(mutex_);
  Seat* seat = Asked();
  if (!seat || seat->bot) return false;
  return Expire();
}

// Looks only at the front of the queue. A move that does not fit stays there and holds back those
// behind it: with Give, then Play queued, a bot on its turn finds Give in front, acts by its own
// ways and keeps both moves until a favor is asked of it.
std::optional<BotMove> MatchWorld::NextMove(Seat& bot,
                                            const std::function<bool(const BotMove&)>& fits) {
  auto found = scripts_.find(bot.id);
  if (found == scripts_.end() || found->second.empty() || !fits(found->second.front()))
    return std::nullopt;
  BotMove move = found->second.front();
  found->second.pop_front();
  return move;
}

bool MatchWorld::BotAct() {
  Seat* bot = Asked();
  if (!bot || !bot->bot) return false;
  // Takes the connection moves at the front in one go, since they do not count as the bot's
  // action. Disconnect, Reconnect, Draw sends both messages and draws within one call. Leave ends
  // the call, as the seat then has nothing left to answer.
  while (std::optional<BotMove> move =
             NextMove(*bot, [](const BotMove& m) { return IsConnectionMove(m.kind); })) {
    if (move->kind == Kind::Leave) {
      Depart(*bot);
      SendSnapshot();
      return true;
    }
    SetConnected(*bot, move->kind == Kind::Reconnect);
  }
  BotTalk(*bot);
  switch (waiting()) {
    case Waiting::Defuse:
      BotBomb(*bot);
      break;
    case Waiting::Place:
      BotPlace(*bot);
      break;
    case Waiting::Favor:
      BotGive(*bot);
      break;
    case Waiting::Pick:
      BotPick(*bot);
      break;
    case Waiting::Turn:
      BotTurn(*bot);
      break;
    case Waiting::Over:
      return false;
  }
  return true;
}

// Makes one action per call. After a card that keeps the turn the match still waits on this bot,
// so a later call continues the turn; playedThisTurn_ then rules out a second card of its own
// choice, but scripted plays are not limited by it.
void MatchWorld::BotTurn(Seat& bot) {
  if (std::optional<BotMove> move = NextMove(
          bot, [](const BotMove& m) { return m.kind == Kind::Play || m.kind == Kind::Draw; })) {
    if (move->kind == Kind::Play && move->card) {
      auto held = std::find_if(bot.cards.begin(), bot.cards.end(),
                               [&](const json& c) { return TypeOf(c) == *move->card; });
      // A script may play a card the bot was never dealt: it gets one.
      int32_t id = held != bot.cards.end() ? IdOf(*held) : [&] {
        bot.cards.push_back(MakeCard(*move->card));
        return IdOf(bot.cards.back());
      }();
      // A negative target leaves this empty, which suits cards that are not aimed.
      std::optional<int64_t> target;
      if (move->target == 0) target = options_.localPlayerId;
      if (move->target > 0) target = move->target;
      // A refused play has sent nothing, so the bot falls through to a draw and the script cannot
      // stall the match.
      if (Play(bot, id, target)) return;
    }
    Draw(bot);
    SendSnapshot();
    return;
  }
  std::uniform_real_distribution<double> chance(0, 1);
  // Once a card was played this turn the bot goes straight to the draw. With the default of 0.6 it
  // otherwise tries its cards in about six of ten cases.
  if (!playedThisTurn_ && chance(random_) < options_.botPlayChance) {
    // Shuffling a copy gives a random order of tries and leaves the order of the real hand alone.
    std::vector<json> cards = bot.cards;
    std::shuffle(cards.begin(), cards.end(), random_);
    // Aimed cards go at the local player about half the time, else at anyone they can.
    std::vector<int64_t> targets;
    for (const Seat& s : seats_)
      if (&s != &bot && Alive(s)) targets.push_back(s.id);
    std::shuffle(targets.begin(), targets.end(), random_);
    // Play is tried on the targets from the front, so the swap makes the local player the first
    // choice if still alive. In the other half of the cases the shuffled order stands, which may
    // have that player first as well.
    if (chance(random_) < 0.5) {
      auto local = std::find(targets.begin(), targets.end(), options_.localPlayerId);
      if (local != targets.end()) std::iter_swap(targets.begin(), local);
    }
    for (const json& c : cards) {
      MatchCard type = TypeOf(c);
      if (type == MatchCard::Defuse || type == MatchCard::Bomb) continue;
      // A card without a target is accepted with the first id, which Play then drops. An aimed
      // card refused for one player, such as a favor from an empty hand, is tried on the next, and
      // then the next card gets its chance.
      for (int64_t target : targets)
        if (Play(bot, IdOf(c), target)) return;
      if (targets.empty() && Play(bot, IdOf(c), std::nullopt)) return;
    }
  }
  Draw(bot);
  SendSnapshot();
}

void MatchWorld::BotGive(Seat& bot) {
  // Must come before the random choice below, which divides by the hand's size.
  if (bot.cards.empty()) {
    // Nothing to give: the favor comes to nothing.
    favorAsked_ = false;
    played_.reset();
    target_.reset();
    SendSnapshot();
    return;
  }
  const json* give = &bot.cards[random_() % bot.cards.size()];
  if (std::optional<BotMove> move =
          NextMove(bot, [](const BotMove& m) { return m.kind == Kind::Give; });
      move && move->card) {
    // The last card of the wanted type wins. If the bot holds none, the random choice stands,
    // though the scripted move is used up.
    for (const json& c : bot.cards)
      if (TypeOf(c) == *move->card) give = &c;
  }
  Give(bot, IdOf(*give));
}

void MatchWorld::BotPick(Seat& bot) {
  // The remainder needs at least one seen card. ValidTarget ensures that by refusing to observe an
  // empty pile. A scripted index is clamped: 5 with three cards seen takes the one at index 2.
  size_t index = random_() % seen_.size();
  if (std::optional<BotMove> move =
          NextMove(bot, [](const BotMove& m) { return m.kind == Kind::Pick; }))
    index = static_cast<size_t>(
        std::clamp<int32_t>(move->index, 0, static_cast<int32_t>(seen_.size()) - 1));
  Pick(bot, IdOf(seen_[index]));
}

void MatchWorld::BotPlace(Seat& bot) {
  int32_t size = static_cast<int32_t>(pile_.size());
  // There is one more place than there are cards: a pile of 10 gives 1 to 11, where 11 is below
  // the last card.
  int32_t place = 1 + static_cast<int32_t>(random_() % static_cast<uint32_t>(size + 1));
  // With the local player next, a bot likes to hide the bomb right on top.
  if (!seats_[static_cast<size_t>(NextAlive(turn_))].bot && random_() % 2 == 0) place = 1;
  // A scripted position is passed on as it is, because PlaceBomb clamps it to the pile.
  if (std::optional<BotMove> move =
          NextMove(bot, [](const BotMove& m) { return m.kind == Kind::Place; }))
    place = move->position;
  PlaceBomb(bot, place);
}

void MatchWorld::BotBomb(Seat& bot) {
  // No id means the bomb explodes, the same path as for a bot without a defuse. When a defuse is
  // used, hiding the bomb is a separate question, answered at the bot's next action.
  if (NextMove(bot, [](const BotMove& m) { return m.kind == Kind::SkipDefuse; })) {
    SettleBomb(bot, std::nullopt);
    return;
  }
  auto defuse = std::find_if(bot.cards.begin(), bot.cards.end(),
                             [](const json& c) { return TypeOf(c) == MatchCard::Defuse; });
  SettleBomb(bot, defuse == bot.cards.end() ? std::nullopt : std::optional(IdOf(*defuse)));
}

// Time.

bool MatchWorld::Expire() {
  // Settles the question for whoever is asked, bots included; ExpireDecision is what narrows it to
  // the local player. The caller must hold the lock.
  Seat* seat = Asked();
  if (!seat) return false;
  switch (waiting()) {
    case Waiting::Turn:
      // Draw sends only its own message, hence the snapshot here. SettleBomb, PlaceBomb, Give and
      // Pick send theirs themselves.
      Draw(*seat);
      SendSnapshot();
      return true;
    case Waiting::Defuse:
      SettleBomb(*seat, std::nullopt);
      return true;
    case Waiting::Place:
      PlaceBomb(*seat, 1 + static_cast<int32_t>(random_() % (pile_.size() + 1)));
      return true;
    case Waiting::Favor:
      if (seat->cards.empty()) {
        favorAsked_ = false;
        SendSnapshot();
      } else {
        Give(*seat, IdOf(seat->cards[random_() % seat->cards.size()]));
      }
      return true;
    case Waiting::Pick:
      // The seen cards are stored top first, so this is the top of the pile.
      Pick(*seat, IdOf(seen_.front()));
      return true;
    case Waiting::Over:
      break;
  }
  return false;
}

// Holds the lock except while waiting. Each wait is followed by a fresh pass that reads the state
// anew, so early or spurious wake-ups do no harm and the seat pointer is never used across a wait.
void MatchWorld::RunTimer() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    Seat* asked = Asked();
    // A held snapshot comes before everything else: until it is sent, the timer lets no bot act
    // and no deadline run out.
    if (heldSnapshot_) {
      if (Clock::now() < *heldSnapshot_) {
        wake_.wait_until(lock, *heldSnapshot_);
        continue;
      }
      heldSnapshot_.reset();
      SendSnapshot();
      continue;
    }
    // Waits without a time limit, so whatever changes these conditions has to notify wake_.
    if (!fetched_ || !asked) {
      wake_.wait(lock);
      continue;
    }
    if (dealing_) {
      // The turn starts once the client has dealt: its clock and the bots' from then on.
      if (Clock::now() < dealUntil_) {
        wake_.wait_until(lock, dealUntil_);
        continue;
      }
      dealing_ = false;
      StartClock(options_.turnSeconds);
      SendSnapshot();
      continue;
    }
    Clock::time_point until = asked->bot ? nextBot_ : deadline_;
    if (Clock::now() < until) {
      wake_.wait_until(lock, until);
      continue;
    }
    // Whatever happens, the next bot waits its turn (also when nothing changed).
    nextBot_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(options_.botSeconds));
    if (asked->bot) {
      BotAct();
    } else if (!Expire()) {
      // When nothing could be settled the deadline is still in the past; moving it a second ahead
      // keeps the loop from spinning.
      deadline_ = Clock::now() + std::chrono::seconds(1);
    }
  }
}

}  // namespace standin
