/*
 * Runs a card match between one local player and up to three bots, and publishes it as JSON
 * snapshots. Deal builds the seats, hands and pile from the options; after that, HTTP routes, hub
 * invocations and a timer thread act on the same state, which handlers and readers touch with
 * mutex_ held. What the match waits for is not stored but derived by waiting() from the pending
 * bomb, favor and observe fields. A hub call counts only if it answers that question for the local
 * seat. Changes reach clients through SendSnapshot, which also puts off the next bot move.
 */
#include "standin/world/match_world.h"

#include <algorithm>
#include <cctype>

#include "standin/hub.h"
#include "standin/server.h"

namespace standin {
namespace {

using nlohmann::json;

// Indexed by bot number together with kBotAvatars. Deal allows four seats, one of them local, so
// three entries are enough; a higher limit needs more entries in both arrays.
constexpr const char* kBotNames[] = {"نیلوفر", "بهراد", "کیان"};
constexpr int32_t kBotAvatars[] = {4, 7, 9};

// The full deck: every action card the client knows, a few of each, and one spare defuse.
constexpr std::pair<MatchCard, int> kDeck[] = {
    {MatchCard::Attack, 3},   {MatchCard::TargetedAttack, 2},
    {MatchCard::Favor, 3},    {MatchCard::SeeTheFuture, 3},
    {MatchCard::Skip, 3},     {MatchCard::SuperSkip, 2},
    {MatchCard::Shuffle, 2},  {MatchCard::DrawFromBottom, 2},
    {MatchCard::Reverse, 2},  {MatchCard::ObserveAndPick, 2},
    {MatchCard::Copy, 2},     {MatchCard::Tornado, 1},
    {MatchCard::Spy, 2},      {MatchCard::Spinner, 1},
    {MatchCard::BurnSame, 2}, {MatchCard::Swap, 1},
    {MatchCard::Defuse, 1},
};

// Hub payloads are written in camel case; REST replies keep the declared names.
json Camel(const json& value) {
  // Walks arrays and objects and lowers the first letter of each key: "CardCount" becomes
  // "cardCount", while "id" stays as it is. String values are left alone, so names and texts pass
  // unchanged.
  if (value.is_array()) {
    json out = json::array();
    for (const json& v : value) out.push_back(Camel(v));
    return out;
  }
  if (!value.is_object()) return value;
  json out = json::object();
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::string key = it.key();
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast to unsigned char.
    if (!key.empty()) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    out[key] = Camel(it.value());
  }
  return out;
}

std::string Join(const std::string& prefix, const std::string& route) {
  std::string path = prefix + route;
  // Ensures one leading slash but adds none between the parts: "api" and "/game" give "/api/game",
  // and two empty parts give "/".
  if (path.empty() || path[0] != '/') path = "/" + path;
  return path;
}

std::optional<int64_t> IntArgument(const json& arguments, size_t index) {
  // A missing argument, a string or a fraction such as 2.5 gives none, so handlers treat malformed
  // and absent arguments alike.
  if (arguments.size() <= index || !arguments[index].is_number_integer()) return std::nullopt;
  return arguments[index].get<int64_t>();
}

}  // namespace

// random_ is seeded from options_, because the parameter has been moved from by then; this relies
// on options_ being declared before random_.
MatchWorld::MatchWorld(Server& server, Hub& hub, MatchWorldOptions options)
    : hub_(hub), options_(std::move(options)), random_(options_.seed) {
  gems_ = options_.localGems;
  coins_ = options_.localCoins;
  emojis_ = options_.emojis;
  coupons_ = options_.coupons;
  // The match is dealt before any route exists, so the first request finds complete seats. The
  // thread starts last, once the state it shares is set up; without a positive botSeconds there is
  // no thread.
  Deal();
  Register(server, hub);
  if (options_.botSeconds > 0) timer_ = std::thread([this] { RunTimer(); });
}

std::optional<ProfilePerson> MatchBotProfile(int64_t id) {
  // Bot ids count up from 2001, as Deal hands them out. Id 2002 is bot 1: second name, second
  // avatar, then 3 + 1 * 4 = 7 and 40 + 1 * 35 = 75. Ids outside the table, the local player's
  // among them, give none.
  const int64_t bot = id - 2001;
  if (bot < 0 || bot >= static_cast<int64_t>(std::size(kBotNames))) return std::nullopt;
  return ProfilePerson{id,
                       kBotNames[bot],
                       kBotAvatars[bot],
                       std::nullopt,
                       3 + static_cast<int32_t>(bot) * 4,
                       40 + static_cast<int32_t>(bot) * 35};
}

MatchWorld::~MatchWorld() {
  {
    // Setting the flag under mutex_ keeps a thread that has just tested it and is about to sleep
    // from missing the wake-up. The lock ends before join, since the thread may need mutex_ to
    // finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (timer_.joinable()) timer_.join();
}

void MatchWorld::NewMatch(int64_t localPlayerId, std::string name, int32_t avatar) {
  std::lock_guard lock(mutex_);
  // The player goes into options_ rather than into a seat, because Deal rebuilds the seats from
  // there. Gems, coins, emojis and coupons are not reset, so they carry over from the match
  // before.
  options_.localPlayerId = localPlayerId;
  options_.localName = name.empty() ? "مهمان" : std::move(name);
  options_.localAvatar = avatar;
  // Makes the next fetch count as the first again, with its voice step and opening deal. No
  // snapshot is sent from here.
  fetched_ = false;
  dealing_ = false;
  heldSnapshot_.reset();
  Deal();
}

// Dealing.

json MatchWorld::MakeCard(MatchCard type) {
  // Ids keep counting across deals, so two cards of one type stay distinct and an id from an
  // earlier match names no card in this one.
  return json{{"Id", nextCardId_++}, {"Type", static_cast<int32_t>(type)}};
}

void MatchWorld::Deal() {
  // Everything a former match left pending has to go: a leftover pendingBomb_ or favorAsked_ would
  // make waiting() report a question that nobody asked in this match. NewMatch calls this with
  // mutex_ held.
  seats_.clear();
  pile_.clear();
  discard_.clear();
  deaths_.clear();
  lastGift_.clear();
  // Copied, so that options_.scripts stays whole for the next deal.
  scripts_.clear();
  for (const auto& [bot, moves] : options_.scripts)
    scripts_[bot].assign(moves.begin(), moves.end());
  turnsLeft_ = 1;
  direction_ = 0;
  pendingBomb_.reset();
  bombDefused_ = false;
  played_.reset();
  target_.reset();
  seen_.clear();
  favorAsked_ = false;
  observing_ = false;
  usedSpecialDraws_ = 0;
  turnsTaken_ = 0;
  over_ = false;

  // Out of range settings are pulled in instead of refused: a playerCount of 1 becomes 2, and
  // localSeat 9 in a match of three becomes 3. Seat numbers start at 1, while turn_ and indexes
  // into seats_ start at 0.
  int count = std::clamp(options_.playerCount, 2, 4);
  int32_t local = std::clamp(options_.localSeat, 1, count);
  int bot = 0;
  for (int32_t seat = 1; seat <= count; ++seat) {
    Seat s;
    s.seat = seat;
    if (seat == local) {
      s.id = options_.localPlayerId;
      s.name = options_.localName;
      s.avatar = options_.localAvatar;
      s.bot = false;
    } else {
      // Bots are numbered in seat order, passing over the local seat. With three players and the
      // local one in seat 2, seats 1 and 3 get ids 2001 and 2002.
      s.id = 2001 + bot;
      s.name = kBotNames[bot];
      s.avatar = kBotAvatars[bot];
      ++bot;
    }
    seats_.push_back(std::move(s));
  }
  bool fixedDeck = !options_.deck.empty();
  if (fixedDeck) {
    // Top card first in the option, top card last in the pile.
    for (auto it = options_.deck.rbegin(); it != options_.deck.rend(); ++it)
      pile_.push_back(MakeCard(*it));
  } else {
    for (const auto& [type, copies] : kDeck)
      for (int i = 0; i < copies; ++i) pile_.push_back(MakeCard(type));
    // random_ is not seeded again, so a later deal in the same object goes on from where the last
    // one stopped.
    std::shuffle(pile_.begin(), pile_.end(), random_);
  }
  for (size_t i = 0; i < seats_.size(); ++i) {
    Seat& s = seats_[i];
    // Given hands are dealt exactly as listed, by seat order, without the extra defuse. If the
    // list covers two of four seats, the other two start with no cards.
    if (!options_.hands.empty()) {
      if (i < options_.hands.size())
        for (MatchCard type : options_.hands[i]) s.cards.push_back(MakeCard(type));
      continue;
    }
    // Otherwise a seat gets one defuse on top of handSize cards from the pile, or fewer if the
    // pile runs out.
    s.cards.push_back(MakeCard(MatchCard::Defuse));
    // A fixed pile is the test's: nothing is dealt from it.
    for (int k = 0; k < options_.handSize && !fixedDeck && !pile_.empty(); ++k) {
      s.cards.push_back(pile_.back());
      pile_.pop_back();
    }
  }
  if (!fixedDeck)
    for (int i = 0; i + 1 < count; ++i) {
      // Bombs go in after the hands are dealt, so nobody starts with one, and there is one fewer
      // than there are players. The "+ 1" allows the end position too: with 20 cards the result is
      // 0 to 20, where 20 puts the bomb on top. A fixed deck must bring its own bombs.
      auto at = pile_.begin() + static_cast<long>(random_() % (pile_.size() + 1));
      pile_.insert(at, MakeCard(MatchCard::Bomb));
    }
  // Play starts at the first seat, whether or not it is the local player's.
  turn_ = 0;
  StartClock(options_.turnSeconds);
}

// Routes and invocations.

void MatchWorld::Register(Server& server, Hub& hub) {
  server.Route("GET", Join(options_.apiPrefix, options_.getGameRoute), [this](const Request&) {
    std::lock_guard lock(mutex_);
    // The bots' wait counts from the first fetch, not from the deal, so they do not run ahead of a
    // client that is still loading. The flags are set before the snapshot is built, so this very
    // reply already has a null event while the opening deal runs.
    if (!fetched_) {
      fetched_ = true;
      VoiceOnFirstFetch();
      nextBot_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(options_.botSeconds));
      if (options_.openingDealSeconds > 0) {
        dealing_ = true;
        dealUntil_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(options_.openingDealSeconds));
      }
      wake_.notify_all();
    }
    return Reply::Envelope(0, "", SnapshotLocked(false));
  });
  server.Route("POST", Join(options_.apiPrefix, options_.leaveRoute), [this](const Request&) {
    std::lock_guard lock(mutex_);
    Seat& me = Local();
    // Leaving twice, or after the end, changes nothing and is still answered with success, so a
    // client can repeat the request.
    if (!me.left && !over_) {
      Depart(me);
      SendSnapshot();
    }
    return Reply::Envelope(0);
  });
  server.Route("GET", Join(options_.apiPrefix, options_.inventoryRoute), [this](const Request&) {
    std::lock_guard lock(mutex_);
    return Reply::Envelope(0, "", InventoryLocked());
  });

  // Each of the local player's answers counts only for the question the match waits on.
  auto asked = [this](Waiting question) -> Seat* {
    // A null result covers a finished match, a bot being asked and a different question. For
    // example, a DrawCard that arrives while a drawn bomb waits for its defuse finds
    // Waiting::Defuse instead of Waiting::Turn and is dropped.
    Seat* seat = Asked();
    return seat && !seat->bot && waiting() == question ? seat : nullptr;
  };
  auto on = [this, &hub](const char* target, std::function<void(const json&)> act) {
    // The hub keeps this handler after Register has returned, so act is captured by value, as
    // asked is in the handlers below; a reference would dangle. The handlers run with mutex_
    // already held.
    hub.OnInvocation(target, [this, act](const Invocation& call) {
      std::lock_guard lock(mutex_);
      act(call.arguments);
      return Completion::Void();
    });
  };
  on("DrawCard", [this, asked](const json&) {
    if (Seat* me = asked(Waiting::Turn)) {
      // A draw at the wrong moment is ignored without a snapshot, unlike a refused play.
      Draw(*me);
      SendSnapshot();
    }
  });
  on("PlayCard", [this, asked](const json& a) {
    Seat* me = asked(Waiting::Turn);
    // Only the card id is required here. A missing second argument is passed on as none and left
    // to Play.
    std::optional<int64_t> cardId = IntArgument(a, 0);
    // A refused play still tells the client where the match stands.
    if (!me || !cardId || !Play(*me, static_cast<int32_t>(*cardId), IntArgument(a, 1)))
      SendSnapshot();
  });
  on("Defuse2", [this, asked](const json& a) {
    std::optional<int64_t> id = IntArgument(a, 0);
    if (Seat* me = asked(Waiting::Defuse); me && id) SettleBomb(*me, static_cast<int32_t>(*id));
  });
  on("SkipDefuse", [this, asked](const json&) {
    // Takes the same path as Defuse2, with none in place of a defuse card's id.
    if (Seat* me = asked(Waiting::Defuse)) SettleBomb(*me, std::nullopt);
  });
  on("PlaceBomb", [this, asked](const json& a) {
    std::optional<int64_t> at = IntArgument(a, 0);
    if (Seat* me = asked(Waiting::Place); me && at) PlaceBomb(*me, static_cast<int32_t>(*at));
  });
  on("GiveForFavor", [this, asked](const json& a) {
    std::optional<int64_t> id = IntArgument(a, 0);
    // This is the overload for a seat and a card id. The public Give takes mutex_ itself and must
    // not be called from a handler.
    if (Seat* me = asked(Waiting::Favor); me && id) Give(*me, static_cast<int32_t>(*id));
  });
  on("PickAfterObserve", [this, asked](const json& a) {
    std::optional<int64_t> id = IntArgument(a, 0);
    if (Seat* me = asked(Waiting::Pick); me && id) Pick(*me, static_cast<int32_t>(*id));
  });
  on("SpecialDrawCard", [this, asked](const json&) {
    Seat* me = asked(Waiting::Turn);
    if (!me || !SpecialDraw(*me)) SendSnapshot();
  });
  RegisterVoice(hub);
  RegisterTalk(server, hub);
}

// Cards and snapshots.

json MatchWorld::Card(const json& card, bool hidden) const {
  // A hidden card keeps all its keys with null values, so clients read the same shape either way.
  if (hidden)
    return {{"Hidden", true}, {"Id", nullptr}, {"Type", nullptr}, {"CopiedType", nullptr}};
  // MakeCard does not set CopiedType, so a card without it is reported with null.
  return {{"Hidden", false},
          {"Id", card.at("Id")},
          {"Type", card.at("Type")},
          {"CopiedType", card.contains("CopiedType") ? card.at("CopiedType") : json(nullptr)}};
}

json MatchWorld::CardFor(const json& card, const Seat& viewer) const {
  // Hub messages go to all connections, so what decides is whose eyes the card is meant for, not
  // who receives the message: a card only a bot may see goes out hidden.
  return Card(card, viewer.bot);
}

json MatchWorld::Cards(const std::vector<json>& cards, bool hidden) const {
  json out = json::array();
  for (const json& c : cards) out.push_back(Card(c, hidden));
  return out;
}

json MatchWorld::EventLocked() const {
  // With the match over or the opening deal still running, there is no event to show, and the
  // field is null.
  if (over_ || dealing_) return nullptr;
  const Seat& on = OnTurn();
  // PlayerId stays the player on turn even while a favor is pending; the player asked for the card
  // appears in TargetPlayerId.
  json event = {{"BombDefused", nullptr},
                {"SeenCards", nullptr},
                {"DrawnCard", nullptr},
                {"PlayedCard", played_ ? Card(*played_, false) : json(nullptr)},
                {"PlayerId", on.id},
                {"RemainingSeconds", Remaining()},
                {"TargetPlayerId", target_ ? json(*target_) : json(nullptr)},
                {"TotalSeconds", window_}};
  // When a bot looks at cards, clients learn how many it saw but not which.
  if (!seen_.empty()) event["SeenCards"] = Cards(seen_, on.bot);
  if (pendingBomb_) {
    // A drawn bomb is shown openly whoever drew it. BombDefused is either null or true, never
    // false.
    event["DrawnCard"] = Card(*pendingBomb_, false);
    if (bombDefused_) event["BombDefused"] = true;
  }
  return event;
}

json MatchWorld::SnapshotLocked(bool camel) const {
  json players = json::array();
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    // Turns left are shown only for the seat on turn, others get 0. IsDead also covers players who
    // left, in line with dead().
    players.push_back(
        {{"RemainingTurnCount", static_cast<int>(i) == turn_ ? turnsLeft_ : 0},
         {"Avatar", s.avatar},
         {"CardCount", static_cast<int>(s.cards.size())},
         {"DisplayName", s.name},
         {"HasLeftTheGame", s.left},
         {"Id", s.id},
         {"Seat", s.seat},
         {"IsConnected", s.connected},
         {"IsDead", s.dead || s.left},
         {"CrownId", nullptr},
         {"GiftType", lastGift_.count(s.id) ? json(lastGift_.at(s.id)) : json(nullptr)}});
  }
  json hand = json::array();
  int32_t used = 0;
  for (const Seat& s : seats_)
    if (!s.bot) {
      // Only the local player's hand goes out card by card; for bots, CardCount is all a client
      // gets. The draw pile likewise appears only as a count.
      hand = Cards(s.cards, false);
      used = usedSpecialDraws_;
    }
  json model = {{"Game",
                 {{"id", gameId_},
                  {"Direction", direction_},
                  {"DiscardPileCards", Cards(discard_, false)},
                  {"DrawPileRemainingCardCount", static_cast<int>(pile_.size())},
                  {"Players", players},
                  {"Event", EventLocked()},
                  {"LeaverTrophyPenalty", options_.leaverTrophyPenalty},
                  {"SpecialDrawCosts", options_.specialDrawCosts},
                  {"Gifts", GiftsLocked()}}},
                {"Player", {{"Cards", hand}, {"UsedSpecialDrawCount", used}}},
                {"GameType", options_.gameType},
                {"VoiceServer", VoiceServerLocked()}};
  return camel ? Camel(model) : model;
}

void MatchWorld::Send(const std::string& target, json arguments) {
  hub_.InvokeAll(target, Camel(arguments));
}

void MatchWorld::SendSnapshot() {
  ++snapshots_;
  hub_.InvokeAll("GameUpdated", json::array({SnapshotLocked(true)}));
  // The next bot waits its turn from now.
  nextBot_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(options_.botSeconds));
  // Lets a sleeping timer thread take up the new time.
  wake_.notify_all();
}

// Seats and time.

MatchWorld::Seat* MatchWorld::Find(int64_t id) {
  for (Seat& s : seats_)
    if (s.id == id) return &s;
  return nullptr;
}

const MatchWorld::Seat* MatchWorld::Find(int64_t id) const {
  for (const Seat& s : seats_)
    if (s.id == id) return &s;
  return nullptr;
}

MatchWorld::Seat& MatchWorld::Local() {
  // Deal creates exactly one seat that is not a bot, so the fallback below only serves to return a
  // reference. Before a deal seats_ would be empty and front() undefined.
  for (Seat& s : seats_)
    if (!s.bot) return s;
  return seats_.front();
}

int MatchWorld::AliveCount() const {
  return static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), [this](const Seat& s) { return Alive(s); }));
}

int MatchWorld::NextAlive(int index) const {
  int n = static_cast<int>(seats_.size());
  // Adding n - 1 modulo n is one step back without going negative: with four seats and direction
  // 1, seat index 0 leads to (0 + 3) % 4 = 3.
  int step = direction_ == 0 ? 1 : n - 1;
  int next = index;
  // The n-th step lands on the starting index again, so a lone survivor is followed by itself. If
  // nobody is alive, index comes back unchanged.
  for (int i = 0; i < n; ++i) {
    next = (next + step) % n;
    if (Alive(seats_[static_cast<size_t>(next)])) return next;
  }
  return index;
}

void MatchWorld::StartClock(float seconds) {
  // The full length is kept beside the deadline, because snapshots report it as TotalSeconds and
  // Remaining uses it as its upper bound.
  window_ = seconds;
  deadline_ = Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  wake_.notify_all();
}

float MatchWorld::Remaining() const {
  auto left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
  // Past the deadline this gives 0, not a negative number. std::clamp needs its bounds in order,
  // so window_ must not be below zero.
  return static_cast<float>(std::clamp(left, 0.0, static_cast<double>(window_)));
}

MatchWorld::Waiting MatchWorld::waiting() const {
  // The first match wins, so the order is part of the rule: the end hides any open question, and a
  // pending bomb comes before a favor or a pick. The same bomb first asks for a defuse and, once
  // bombDefused_ is set, for its new place.
  if (over_) return Waiting::Over;
  if (pendingBomb_) return bombDefused_ ? Waiting::Place : Waiting::Defuse;
  if (favorAsked_) return Waiting::Favor;
  if (observing_) return Waiting::Pick;
  return Waiting::Turn;
}

MatchWorld::Seat* MatchWorld::Asked() {
  if (over_) return nullptr;
  // During a favor the player who must give a card is asked, not the one on turn. Find gives null
  // if no seat has that id, so callers have to check.
  if (favorAsked_ && target_) return Find(*target_);
  return &OnTurn();
}

// Reading.

json MatchWorld::Snapshot() const {
  std::lock_guard lock(mutex_);
  return SnapshotLocked(false);
}

int64_t MatchWorld::turnPlayerId() const {
  std::lock_guard lock(mutex_);
  return OnTurn().id;
}

int64_t MatchWorld::waitingOn() const {
  std::lock_guard lock(mutex_);
  // Unlike Asked, this still names a player after the match has ended; over() tells the two cases
  // apart.
  if (favorAsked_ && target_) return *target_;
  return OnTurn().id;
}

int32_t MatchWorld::drawPileCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(pile_.size());
}

std::vector<json> MatchWorld::drawPile() const {
  std::lock_guard lock(mutex_);
  // The top card is at the back of pile_, so the copy is reversed to list it first, the same order
  // as options_.deck.
  return {pile_.rbegin(), pile_.rend()};
}

std::vector<json> MatchWorld::localCards() const {
  std::lock_guard lock(mutex_);
  for (const Seat& s : seats_)
    if (!s.bot) return s.cards;
  return {};
}

std::vector<json> MatchWorld::cardsOf(int64_t id) const {
  std::lock_guard lock(mutex_);
  const Seat* s = Find(id);
  // Returns a copy made while the lock is held, so the caller can read it while play goes on.
  return s ? s->cards : std::vector<json>{};
}

bool MatchWorld::dead(int64_t id) const {
  std::lock_guard lock(mutex_);
  const Seat* s = Find(id);
  // An id that has no seat counts as not dead.
  return s && (s->dead || s->left);
}

bool MatchWorld::over() const {
  std::lock_guard lock(mutex_);
  return over_;
}

int MatchWorld::snapshotsSent() const {
  std::lock_guard lock(mutex_);
  return snapshots_;
}

int32_t MatchWorld::localGems() const {
  std::lock_guard lock(mutex_);
  return gems_;
}

int32_t MatchWorld::GiveLocal(MatchCard type) {
  return Give(options_.localPlayerId, type);
}

int32_t MatchWorld::Give(int64_t id, MatchCard type) {
  std::lock_guard lock(mutex_);
  json card = MakeCard(type);
  // With an unknown id the card reaches no hand, yet its new id is still returned. No snapshot
  // goes out, so clients see the card with the next one.
  if (Seat* s = Find(id)) s->cards.push_back(card);
  return card.at("Id").get<int32_t>();
}

void MatchWorld::StackTop(MatchCard type) {
  std::lock_guard lock(mutex_);
  // The back of the pile is its top, so this card lies above all the others.
  pile_.push_back(MakeCard(type));
}

MatchWorldOptions LocalPlayMatchOptions(std::string gameHubPath) {
  MatchWorldOptions options;
  options.gameHubPath = std::move(gameHubPath);
  options.botSeconds = 1.5;
  options.decisionSeconds = 20;
  options.turnSeconds = 30;
  options.leaverTrophyPenalty = 5;
  options.gameType = 0;
  options.flakyBotTurn = 6;
  options.botTalkEvery = 2;
  options.openingDealSeconds = 6;
  options.holdSnapshotsForPresentations = true;
  // A fresh seed for each call gives each world its own shuffle, whereas the showcases below set
  // fixed seeds to stay repeatable.
  options.seed = static_cast<uint32_t>(std::random_device{}());
  return options;
}

MatchWorldOptions ChoicesShowcase(MatchWorldOptions options) {
  using C = MatchCard;
  using K = BotMove::Kind;
  // The options come in by value and only the fields set here change, so a caller's gameHubPath
  // and routes survive.
  options.playerCount = 4;
  options.localSeat = 1;
  options.seed = 14;
  // The second special draw costs more than the scene's player holds.
  options.specialDrawCosts = {5, 20};
  // A headless client that captures every panel runs slower than the wall clock: its turns and
  // choices get time enough not to run out.
  options.turnSeconds = 120;
  options.decisionSeconds = 60;
  options.botSeconds = 2.5;
  // The local player plays first: it looks at the future and buys the top card; is asked for a
  // favor; aims an attack, draws a bomb and hides it back on top, observes and picks the card
  // under it, cannot buy again and draws its own bomb with no defuse left. The bots skip
  // through those rounds, so the pile stays where the local player meets it, then play on
  // until one of them is left.
  options.hands = {{C::Defuse, C::SeeTheFuture, C::ObserveAndPick, C::TargetedAttack},
                   {C::Skip},
                   {C::Defuse},
                   {C::Defuse}};
  // Top card first. Deal adds no bombs to a fixed deck, so the eight listed here are all there
  // are. Adding or removing one card shifts every later one to another draw and breaks the scene
  // described above.
  options.deck = {C::SeeTheFuture,   C::Skip,  C::Attack, C::Reverse, C::Bomb,
                  C::ObserveAndPick, C::Favor, C::Bomb,   C::Skip,    C::Bomb,
                  C::SeeTheFuture,   C::Bomb,  C::Skip,   C::Bomb,    C::Attack,
                  C::Bomb,           C::Skip,  C::Bomb,   C::Shuffle, C::Bomb};
  const BotMove skip{K::Play, C::Skip, -1};
  auto script = [&](BotMove first) {
    const BotMove draw{K::Draw, std::nullopt, -1};
    // Gives ten moves: the opening one, a draw and eight skips.
    std::vector<BotMove> moves{first, draw};
    moves.insert(moves.end(), 8, skip);
    return moves;
  };
  // Keyed by bot id. With the local player in seat 1, ids 2001 to 2003 sit in seats 2 to 4;
  // another localSeat would move the scripts to other places at the table.
  options.scripts = {
      {2001, script({K::Play, C::Favor, 0})},
      {2002, script({K::Play, C::Favor, 2003})},
      {2003, script({K::Play, C::SeeTheFuture, -1})},
  };
  return options;
}

MatchWorldOptions EffectsShowcase(MatchWorldOptions options) {
  using C = MatchCard;
  using K = BotMove::Kind;
  options.playerCount = 4;
  options.localSeat = 1;
  options.seed = 21;
  options.turnSeconds = 120;
  options.decisionSeconds = 60;
  options.botSeconds = 3;
  // A headless client that captures every presentation may run a few times slower than the
  // wall clock: each gets three times its length before the next snapshot.
  options.presentationHoldScale = 3;
  options.openingDealSeconds = 18;
  // The bots open with every card that reshapes the hands, aimed at the local player, then play
  // on; the local player's pairs are what burn-same finds.
  options.hands = {{C::Defuse, C::Skip, C::Skip, C::Attack, C::Shuffle, C::Reverse},
                   {C::Defuse, C::Skip},
                   {C::Defuse, C::Skip},
                   {C::Defuse, C::Skip}};
  // Top card first, with bombs at places 7, 12, 16 and 20. Each of the four hands above holds one
  // defuse.
  options.deck = {C::Skip, C::Attack, C::Skip,    C::Favor,   C::Skip, C::SuperSkip, C::Bomb,
                  C::Skip, C::Skip,   C::Shuffle, C::Skip,    C::Bomb, C::Skip,      C::Attack,
                  C::Skip, C::Bomb,   C::Skip,    C::Reverse, C::Skip, C::Bomb};
  const BotMove draw{K::Draw, std::nullopt, -1};
  // As in the other showcase, these ids are seats 2 to 4 because the local player has seat 1.
  options.scripts = {
      {2001, {{K::Play, C::Spy, 0}, {K::Play, C::Tornado, -1}, draw}},
      {2002, {{K::Play, C::Swap, 0}, {K::Play, C::Spinner, -1}, draw}},
      {2003, {{K::Play, C::BurnSame, 0}, {K::Play, C::SuperSkip, -1}}},
  };
  return options;
}

std::unique_ptr<MatchWorld> RegisterMatchWorld(Server& server, MatchWorldOptions options) {
  Hub& hub = server.AddHub(options.gameHubPath);
  // The registered handlers and the timer thread hold a pointer to this object, and its destructor
  // does not remove the routes. The caller must therefore keep it alive for as long as the server
  // can still call them. Passing the unique_ptr on is fine, since the object itself stays in
  // place.
  return std::make_unique<MatchWorld>(server, hub, std::move(options));
}

}  // namespace standin
