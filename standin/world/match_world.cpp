#include "standin/world/match_world.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "standin/hub.h"
#include "standin/server.h"

namespace standin {
namespace {

using nlohmann::json;

constexpr const char* kBotNames[] = {"نیلوفر", "بهراد", "کیان"};
constexpr int32_t kBotAvatars[] = {4, 7, 9};

int32_t TypeOf(const json& card) {
  return card.at("Type").get<int32_t>();
}

// Hub payloads are written in camel case; REST replies keep the declared names.
json Camel(const json& value) {
  if (value.is_array()) {
    json out = json::array();
    for (const json& v : value) out.push_back(Camel(v));
    return out;
  }
  if (!value.is_object()) return value;
  json out = json::object();
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::string key = it.key();
    if (!key.empty()) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    out[key] = Camel(it.value());
  }
  return out;
}

std::string Join(const std::string& prefix, const std::string& route) {
  std::string path = prefix + route;
  if (path.empty() || path[0] != '/') path = "/" + path;
  return path;
}

}  // namespace

MatchWorld::MatchWorld(Server& server, Hub& hub, MatchWorldOptions options)
    : hub_(hub), options_(std::move(options)), random_(options_.seed) {
  Deal();
  Register(server, hub);
  if (options_.botSeconds > 0) bots_ = std::thread([this] { RunBots(); });
}

std::optional<ProfilePerson> MatchBotProfile(int64_t id) {
  const int64_t bot = id - 2001;
  if (bot < 0 || bot >= static_cast<int64_t>(std::size(kBotNames))) return std::nullopt;
  return ProfilePerson{id, kBotNames[bot], kBotAvatars[bot], std::nullopt,
                       3 + static_cast<int32_t>(bot) * 4, 40 + static_cast<int32_t>(bot) * 35};
}

void MatchWorld::NewMatch(int64_t localPlayerId, std::string name, int32_t avatar) {
  std::lock_guard lock(mutex_);
  options_.localPlayerId = localPlayerId;
  options_.localName = name.empty() ? "مهمان" : std::move(name);
  options_.localAvatar = avatar;
  seats_.clear();
  pile_.clear();
  discard_.clear();
  turnsLeft_ = 1;
  direction_ = 0;
  pendingBomb_.reset();
  bombDefused_ = false;
  lastPlayed_.reset();
  over_ = false;
  fetched_ = false;
  Deal();
}

MatchWorld::~MatchWorld() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (bots_.joinable()) bots_.join();
}

void MatchWorld::Deal() {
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
      s.id = 2001 + bot;
      s.name = kBotNames[bot];
      s.avatar = kBotAvatars[bot];
      ++bot;
    }
    seats_.push_back(std::move(s));
  }
  auto make = [this](MatchCard type) {
    return json{{"Id", nextCardId_++}, {"Type", static_cast<int32_t>(type)}};
  };
  for (MatchCard type : {MatchCard::Attack, MatchCard::Skip, MatchCard::Shuffle, MatchCard::Reverse,
                         MatchCard::SeeTheFuture})
    for (int i = 0; i < 5; ++i) pile_.push_back(make(type));
  pile_.push_back(make(MatchCard::Defuse));
  std::shuffle(pile_.begin(), pile_.end(), random_);
  for (Seat& s : seats_) {
    s.cards.push_back(make(MatchCard::Defuse));
    for (int i = 0; i < options_.handSize && !pile_.empty(); ++i) {
      s.cards.push_back(pile_.back());
      pile_.pop_back();
    }
  }
  for (int i = 0; i + 1 < count; ++i) {
    auto at = pile_.begin() + static_cast<long>(random_() % (pile_.size() + 1));
    pile_.insert(at, make(MatchCard::Bomb));
  }
  turn_ = 0;
}

void MatchWorld::Register(Server& server, Hub& hub) {
  server.Route("GET", Join(options_.apiPrefix, options_.getGameRoute), [this](const Request&) {
    std::lock_guard lock(mutex_);
    if (!fetched_) {
      fetched_ = true;
      wake_.notify_all();
    }
    return Reply::Envelope(0, "", SnapshotLocked(false));
  });
  server.Route("POST", Join(options_.apiPrefix, options_.leaveRoute), [this](const Request&) {
    std::lock_guard lock(mutex_);
    for (Seat& s : seats_)
      if (!s.bot) s.dead = true;
    return Reply::Envelope(0);
  });
  server.Route("GET", Join(options_.apiPrefix, options_.inventoryRoute), [](const Request&) {
    return Reply::Envelope(
        0, "",
        {{"Emojis", 12}, {"Emotes", {1, 2, 3}}, {"GiftCoupons", {{{"Type", 1}, {"Count", 2}}}}});
  });
  auto local = [this](const Invocation&) -> Seat* {
    if (over_) return nullptr;
    Seat* me = Find(options_.localPlayerId);
    return me && !me->dead && &OnTurn() == me ? me : nullptr;
  };
  hub.OnInvocation("DrawCard", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    if (Seat* me = local(call); me && !pendingBomb_ && !bombDefused_) Draw(*me);
    return Completion::Void();
  });
  hub.OnInvocation("PlayCard", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    Seat* me = local(call);
    const json& a = call.arguments;
    bool played = false;
    if (me && !pendingBomb_ && !bombDefused_ && a.size() >= 1 && a[0].is_number_integer()) {
      std::optional<int64_t> target;
      if (a.size() >= 2 && a[1].is_number_integer()) target = a[1].get<int64_t>();
      played = Play(*me, a[0].get<int32_t>(), target);
    }
    // A refused play still tells the client where the match stands.
    if (!played) SendSnapshot();
    return Completion::Void();
  });
  hub.OnInvocation("Defuse2", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    const json& a = call.arguments;
    if (Seat* me = local(call);
        me && pendingBomb_ && !bombDefused_ && a.size() >= 1 && a[0].is_number_integer())
      SettleBomb(*me, a[0].get<int32_t>());
    return Completion::Void();
  });
  hub.OnInvocation("SkipDefuse", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    if (Seat* me = local(call); me && pendingBomb_ && !bombDefused_) SettleBomb(*me, std::nullopt);
    return Completion::Void();
  });
  hub.OnInvocation("PlaceBomb", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    const json& a = call.arguments;
    if (Seat* me = local(call); me && bombDefused_ && a.size() >= 1 && a[0].is_number_integer())
      PlaceBomb(*me, a[0].get<int32_t>());
    return Completion::Void();
  });
  for (const char* quiet : {"GiveForFavor", "PickAfterObserve", "SendEmote", "SendMessage",
                            "SpecialDrawCard", "SendGift", "SetVoiceId"})
    hub.OnInvocation(quiet, Completion::Void());
}

// Cards and snapshots.

json MatchWorld::Card(const json& card, bool hidden) const {
  if (hidden)
    return {{"Hidden", true}, {"Id", nullptr}, {"Type", nullptr}, {"CopiedType", nullptr}};
  return {
      {"Hidden", false}, {"Id", card.at("Id")}, {"Type", card.at("Type")}, {"CopiedType", nullptr}};
}

json MatchWorld::SnapshotLocked(bool camel) const {
  json players = json::array();
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    players.push_back({{"RemainingTurnCount", static_cast<int>(i) == turn_ ? turnsLeft_ : 0},
                       {"Avatar", s.avatar},
                       {"CardCount", static_cast<int>(s.cards.size())},
                       {"DisplayName", s.name},
                       {"HasLeftTheGame", false},
                       {"Id", s.id},
                       {"Seat", s.seat},
                       {"IsConnected", true},
                       {"IsDead", s.dead},
                       {"CrownId", nullptr},
                       {"GiftType", nullptr}});
  }
  json discard = json::array();
  for (const json& c : discard_) discard.push_back(Card(c, false));
  json event = nullptr;
  if (!over_) {
    const Seat& on = seats_[static_cast<size_t>(turn_)];
    event = {{"BombDefused", nullptr},
             {"SeenCards", nullptr},
             {"DrawnCard", nullptr},
             {"PlayedCard", lastPlayed_ ? Card(*lastPlayed_, false) : json(nullptr)},
             {"PlayerId", on.id},
             {"RemainingSeconds", options_.turnSeconds},
             {"TargetPlayerId", nullptr},
             {"TotalSeconds", options_.turnSeconds}};
    if (pendingBomb_) {
      event["DrawnCard"] = Card(*pendingBomb_, false);
      if (bombDefused_) event["BombDefused"] = true;
    }
  }
  json hand = json::array();
  for (const Seat& s : seats_)
    if (!s.bot)
      for (const json& c : s.cards) hand.push_back(Card(c, false));
  json model = {{"Game",
                 {{"id", gameId_},
                  {"Direction", direction_},
                  {"DiscardPileCards", discard},
                  {"DrawPileRemainingCardCount", static_cast<int>(pile_.size())},
                  {"Players", players},
                  {"Event", event},
                  {"LeaverTrophyPenalty", 0},
                  {"SpecialDrawCosts", json::array()},
                  {"Gifts", nullptr}}},
                {"Player", {{"Cards", hand}, {"UsedSpecialDrawCount", 0}}},
                {"GameType", 2},
                {"VoiceServer", nullptr}};
  return camel ? Camel(model) : model;
}

void MatchWorld::Send(const std::string& target, json arguments) {
  hub_.InvokeAll(target, Camel(arguments));
}

void MatchWorld::SendSnapshot() {
  ++snapshots_;
  hub_.InvokeAll("GameUpdated", json::array({SnapshotLocked(true)}));
}

MatchWorld::Seat* MatchWorld::Find(int64_t id) {
  for (Seat& s : seats_)
    if (s.id == id) return &s;
  return nullptr;
}

// Turns.

void MatchWorld::PassTurn(int extraTurns) {
  lastPlayed_.reset();
  int n = static_cast<int>(seats_.size());
  int step = direction_ == 0 ? 1 : n - 1;
  for (int i = 0; i < n; ++i) {
    turn_ = (turn_ + step) % n;
    if (!OnTurn().dead) break;
  }
  turnsLeft_ = 1 + extraTurns;
  wake_.notify_all();
}

void MatchWorld::EndTurn(bool drew) {
  if (drew && turnsLeft_ > 1) {
    --turnsLeft_;
    lastPlayed_.reset();
    return;
  }
  PassTurn(0);
}

void MatchWorld::Draw(Seat& seat) {
  if (pile_.empty()) return;
  json card = pile_.back();
  pile_.pop_back();
  bool bomb = TypeOf(card) == static_cast<int32_t>(MatchCard::Bomb);
  // Everyone sees a bomb; another player's card stays hidden.
  Send("CardDrawn", json::array({seat.id, Card(card, seat.bot && !bomb)}));
  if (bomb) {
    pendingBomb_ = card;
  } else {
    seat.cards.push_back(card);
    EndTurn(true);
  }
  SendSnapshot();
}

bool MatchWorld::Play(Seat& seat, int32_t cardId, std::optional<int64_t> target) {
  auto it = std::find_if(seat.cards.begin(), seat.cards.end(),
                         [cardId](const json& c) { return c.at("Id").get<int32_t>() == cardId; });
  if (it == seat.cards.end()) return false;
  MatchCard type = static_cast<MatchCard>(TypeOf(*it));
  if (type == MatchCard::Defuse || type == MatchCard::Bomb) return false;
  json card = *it;
  seat.cards.erase(it);
  discard_.push_back(card);
  lastPlayed_ = card;
  Send("CardPlayed", json::array({seat.id, Card(card, false),
                                  target ? json(*target) : json(nullptr), options_.turnSeconds}));
  switch (type) {
    case MatchCard::Skip:
      EndTurn(true);
      break;
    case MatchCard::Attack:
      PassTurn(turnsLeft_ > 1 ? turnsLeft_ : 1);
      break;
    case MatchCard::Reverse:
      direction_ = 1 - direction_;
      EndTurn(true);
      break;
    case MatchCard::Shuffle:
      std::shuffle(pile_.begin(), pile_.end(), random_);
      break;
    case MatchCard::SeeTheFuture: {
      json seen = json::array();
      for (size_t i = 0; i < 3 && i < pile_.size(); ++i)
        seen.push_back(Card(pile_[pile_.size() - 1 - i], seat.bot));
      Send("FutureSeen", json::array({seat.id, seen}));
      break;
    }
    default:
      break;
  }
  SendSnapshot();
  return true;
}

void MatchWorld::SettleBomb(Seat& seat, std::optional<int32_t> defuseId) {
  auto defuse = seat.cards.end();
  if (defuseId)
    defuse = std::find_if(seat.cards.begin(), seat.cards.end(), [&](const json& c) {
      return c.at("Id").get<int32_t>() == *defuseId &&
             TypeOf(c) == static_cast<int32_t>(MatchCard::Defuse);
    });
  if (defuse == seat.cards.end()) {
    Send("BombResulted2", json::array({seat.id, nullptr, nullptr}));
    seat.dead = true;
    discard_.push_back(*pendingBomb_);
    pendingBomb_.reset();
    CheckOver();
    if (!over_) PassTurn(0);
    SendSnapshot();
    return;
  }
  json used = *defuse;
  seat.cards.erase(defuse);
  discard_.push_back(used);
  bombDefused_ = true;
  Send("BombResulted2", json::array({seat.id, Card(used, false), options_.turnSeconds}));
  SendSnapshot();
}

void MatchWorld::PlaceBomb(Seat& seat, int32_t position) {
  if (!pendingBomb_) return;
  int32_t size = static_cast<int32_t>(pile_.size());
  int32_t place = std::clamp(position, 1, size + 1);  // 1 is the top
  pile_.insert(pile_.end() - (place - 1), *pendingBomb_);
  pendingBomb_.reset();
  bombDefused_ = false;
  Send("BombPlaced", json::array({seat.id, place}));
  EndTurn(true);
  SendSnapshot();
}

void MatchWorld::CheckOver() {
  int alive = 0;
  for (const Seat& s : seats_) alive += s.dead ? 0 : 1;
  if (alive > 1) return;
  over_ = true;
  json players = json::array();
  json places = json::array();
  int place = 1;
  for (const Seat& s : seats_)
    if (!s.dead)
      players.push_back({{"Avatar", s.avatar},
                         {"CrownId", nullptr},
                         {"DisplayName", s.name},
                         {"Id", s.id},
                         {"Level", 3},
                         {"PlaceNumber", place++},
                         {"HasLeft", false},
                         {"IsUsed", false}});
  for (const Seat& s : seats_)
    if (s.dead)
      players.push_back({{"Avatar", s.avatar},
                         {"CrownId", nullptr},
                         {"DisplayName", s.name},
                         {"Id", s.id},
                         {"Level", 3},
                         {"PlaceNumber", place++},
                         {"HasLeft", false},
                         {"IsUsed", false}});
  for (int i = 1; i < place; ++i)
    places.push_back(
        {{"GainedCoin", nullptr}, {"GainedTrophy", i == 1 ? 10 : 0}, {"PlaceNumber", i}});
  Send("GameResulted", json::array({{{"Players", players}, {"Places", places}}}));
}

// Bots.

bool MatchWorld::BotAct() {
  if (over_) return false;
  Seat& seat = OnTurn();
  if (!seat.bot || seat.dead) return false;
  if (bombDefused_) {
    int32_t size = static_cast<int32_t>(pile_.size());
    PlaceBomb(seat, 1 + static_cast<int32_t>(random_() % static_cast<uint32_t>(size + 1)));
    return true;
  }
  if (pendingBomb_) {
    auto defuse = std::find_if(seat.cards.begin(), seat.cards.end(), [](const json& c) {
      return TypeOf(c) == static_cast<int32_t>(MatchCard::Defuse);
    });
    SettleBomb(seat, defuse == seat.cards.end()
                         ? std::nullopt
                         : std::optional<int32_t>(defuse->at("Id").get<int32_t>()));
    return true;
  }
  // Half the time a bot plays one of its action cards before it draws, once a turn.
  if (!lastPlayed_ && random_() % 2 == 0) {
    for (const json& c : seat.cards) {
      MatchCard type = static_cast<MatchCard>(TypeOf(c));
      if (type == MatchCard::Defuse) continue;
      if (Play(seat, c.at("Id").get<int32_t>(), std::nullopt)) return true;
    }
  }
  Draw(seat);
  return true;
}

bool MatchWorld::Step() {
  std::lock_guard lock(mutex_);
  return BotAct();
}

void MatchWorld::RunBots() {
  std::unique_lock lock(mutex_);
  auto pause = std::chrono::duration<double>(options_.botSeconds);
  while (!stopping_) {
    if (!fetched_ || over_ || !OnTurn().bot) {
      wake_.wait(lock);
      continue;
    }
    if (wake_.wait_for(lock, pause, [this] { return stopping_; })) break;
    BotAct();
  }
}

// Reading.

json MatchWorld::Snapshot() const {
  std::lock_guard lock(mutex_);
  return SnapshotLocked(false);
}

int64_t MatchWorld::turnPlayerId() const {
  std::lock_guard lock(mutex_);
  return seats_[static_cast<size_t>(turn_)].id;
}

int32_t MatchWorld::drawPileCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(pile_.size());
}

std::vector<json> MatchWorld::localCards() const {
  std::lock_guard lock(mutex_);
  for (const Seat& s : seats_)
    if (!s.bot) return s.cards;
  return {};
}

bool MatchWorld::over() const {
  std::lock_guard lock(mutex_);
  return over_;
}

int MatchWorld::snapshotsSent() const {
  std::lock_guard lock(mutex_);
  return snapshots_;
}

int32_t MatchWorld::GiveLocal(MatchCard type) {
  std::lock_guard lock(mutex_);
  int32_t id = nextCardId_++;
  if (Seat* me = Find(options_.localPlayerId))
    me->cards.push_back({{"Id", id}, {"Type", static_cast<int32_t>(type)}});
  return id;
}

void MatchWorld::StackTop(MatchCard type) {
  std::lock_guard lock(mutex_);
  pile_.push_back({{"Id", nextCardId_++}, {"Type", static_cast<int32_t>(type)}});
}

MatchWorldOptions LocalPlayMatchOptions(std::string gameHubPath) {
  MatchWorldOptions options;
  options.gameHubPath = std::move(gameHubPath);
  options.botSeconds = 1.5;
  options.seed = static_cast<uint32_t>(std::random_device{}());
  return options;
}

std::unique_ptr<MatchWorld> RegisterMatchWorld(Server& server, MatchWorldOptions options) {
  Hub& hub = server.AddHub(options.gameHubPath);
  return std::make_unique<MatchWorld>(server, hub, std::move(options));
}

}  // namespace standin
