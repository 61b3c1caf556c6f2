#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/world/card_kinds.h"
#include "standin/world/profile_world.h"

namespace standin {

class Hub;
class Server;

// One thing a scripted bot does when it is next asked to act. Moves that answer a question
// (give, pick, place, defuse) are used only when that question is asked of the bot; a turn move
// (play, draw) only on its turn; the others whenever the bot acts.
struct BotMove {
  enum class Kind {
    Play,        // `card` at `target` (0: the local player, -1: none, else that id)
    Draw,        // ends the turn with a draw
    Give,        // the favor asked of it: a card of type `card`, or any
    Pick,        // observe and pick: the card at `index` of the observed ones
    Place,       // the defused bomb at `position` (1 is the top)
    SkipDefuse,  // lets its bomb explode though it holds a defuse
    Disconnect,
    Reconnect,
    Leave,
  };
  Kind kind = Kind::Draw;
  std::optional<MatchCard> card;
  int64_t target = -1;
  int32_t index = 0;
  int32_t position = 1;
};

struct MatchWorldOptions {
  std::string apiPrefix = "/api/v1/";
  std::string getGameRoute = "Games/GetGame";
  std::string leaveRoute = "Games/LeaveGame";
  std::string inventoryRoute = "Accounts/GetInventory";
  std::string reportRoute = "Games/ReportPlayer";
  std::string gameHubPath = "hubs/game";
  int64_t localPlayerId = 1001;
  std::string localName = "مهمان";
  int32_t localAvatar = 2;
  int32_t localSeat = 1;    // 1 to 4
  int32_t playerCount = 4;  // 2 to 4: the local player and bots
  int32_t handSize = 4;     // besides the defuse each player is dealt
  uint32_t seed = 7;
  // A fixed pile, top card first: no shuffle and no bombs but those listed. Empty: the full
  // deck, shuffled, with one bomb fewer than players.
  std::vector<MatchCard> deck;
  // Fixed hands by server seat (seat 1 first), dealt instead of the defuse and `handSize`.
  // With a fixed pile and no fixed hands each player holds only a defuse.
  std::vector<std::vector<MatchCard>> hands;
  // Moves each bot makes first, by bot id, as ScriptBot gives them; set again with every deal.
  std::map<int64_t, std::vector<BotMove>> scripts;
  // Bots act on their own this long after the client fetched the match, then after each other,
  // and a choice the local player does not make in time is made for it; 0 leaves both to
  // Step() and ExpireDecision().
  double botSeconds = 0;
  // Above 0: the match's first fetch has no turn yet while the client deals the hands, and the
  // first snapshot with the turn comes this long after it.
  double openingDealSeconds = 0;
  // The snapshot after a spy, swap, tornado, spinner or burn-same comes once the client has
  // shown it, as a server lets the table play them out; off, at once.
  bool holdSnapshotsForPresentations = false;
  // Stretches those holds and the opening deal, for clients that run slower than the clock.
  double presentationHoldScale = 1;
  float turnSeconds = 15;
  // Time for a favor, an observed pick, a defuse and hiding a bomb.
  float decisionSeconds = 10;
  std::vector<int32_t> specialDrawCosts = {5, 10};
  int32_t leaverTrophyPenalty = 0;
  int32_t gameType = 2;  // GameType of the snapshot
  // Takes a special draw's gems from the local player; false refuses the draw. Unset: the
  // world keeps a balance of its own.
  std::function<bool(int64_t playerId, int32_t gems)> spendGems;
  int32_t localGems = 20;
  // Bots play an action card before drawing about this often (0 to 1).
  double botPlayChance = 0.6;
  // A bot that drops out and comes back after this many turns of the match; 0: none.
  int flakyBotTurn = 0;

  // The table's talk. The gifts on offer as {"Type", "Price", "Currency"} (Currency: 0 gem,
  // 1 coin); empty: no gifts.
  std::vector<nlohmann::json> gifts = {
      {{"Type", 1}, {"Price", 20}, {"Currency", 1}}, {{"Type", 2}, {"Price", 10}, {"Currency", 1}},
      {{"Type", 3}, {"Price", 30}, {"Currency", 1}}, {{"Type", 4}, {"Price", 2}, {"Currency", 0}},
      {{"Type", 5}, {"Price", 10}, {"Currency", 1}}, {{"Type", 6}, {"Price", 3}, {"Currency", 0}}};
  // Takes a gift's price from the local player (currency as above); false refuses the gift.
  // Unset: the world keeps a coin balance of its own (and the gems above).
  std::function<bool(int64_t playerId, int32_t price, int32_t currency)> spendGift;
  int32_t localCoins = 1000;
  // The local player's inventory: emoji tokens, owned emotes, gift coupons by gift type.
  int32_t emojis = 12;
  std::vector<int32_t> emotes = {88};
  std::map<int32_t, int32_t> coupons = {{1, 2}};
  // Each bot says something (a sticker, an emoji or emote, a line, a gift at the local player)
  // every this many times it acts; 0: bots keep quiet.
  int botTalkEvery = 0;
  // The local player's end of the match: place, coins won and trophies (the account's share).
  std::function<void(int64_t playerId, int32_t place, std::optional<int32_t> coins,
                     int32_t trophies)>
      settle;
  // The voice relay that the snapshot's "VoiceServer" and "VoiceConnectionNeeded" name; port 0:
  // the match has no voice. Bots' peer names are "bot-<id>".
  std::string voiceHost = "127.0.0.1";
  int32_t voicePort = 0;
  // Told the match's room and its bots' peer names when the client first fetches the match, so
  // that the bots can speak there (called under the world's lock).
  std::function<void(const std::string& room, const std::vector<std::string>& bots)> voiceBots;
};

// A match between the local player and bots, served on the stand-in's REST routes and game hub.
// Its rules are plausible and its own:
// - A turn ends with a draw; a drawn bomb must be defused (then hidden back at a place of the
//   player's choice) or the player dies. The last one alive wins.
// - Attack ends the turn without a draw and the next player owes two turns (or the attacked
//   player's turns and two more); Targeted attack does the same to a chosen player. Skip ends
//   one turn, Super skip all of them. Reverse turns the direction and ends the turn. Shuffle
//   shuffles the pile. Draw from the bottom ends the turn with the pile's last card.
// - See the future shows the top three; Observe and pick shows them and the player takes one
//   of them as the turn's draw. Favor makes the target give a card of its choice; Spy shows the
//   target's hand; Swap swaps two hands; Tornado deals every hand anew from all cards; Spinner
//   passes every hand on in turn direction; Burn same burns every card the target holds two or
//   more of (defuses excepted). Copy does what the top of the discard pile does.
// - The special draw, bought with gems, takes the first card of the pile that is not a bomb and
//   ends the turn.
// What the client hears, in order: the match over REST first; for a draw "CardDrawn" before the
// snapshot; for a play "CardPlayed", then the effect's own message, then the snapshot. Every
// invocation is completed. Thread-safe: the hub's and routes' threads, the timer and the test
// call in under one lock.
class MatchWorld {
 public:
  struct Seat {
    int64_t id = 0;
    int32_t seat = 0;
    std::string name;
    int32_t avatar = 0;
    std::vector<nlohmann::json> cards;  // {"Id", "Type"[, "CopiedType"]}
    bool dead = false;
    bool left = false;
    bool connected = true;
    bool bot = true;
  };
  // A question the match waits on, and who must answer it.
  enum class Waiting { Turn, Defuse, Place, Favor, Pick, Over };

  MatchWorld(Server& server, Hub& hub, MatchWorldOptions options);
  ~MatchWorld();
  MatchWorld(const MatchWorld&) = delete;
  MatchWorld& operator=(const MatchWorld&) = delete;

  // The bot the match waits on acts once: answers its question, or plays a card, or draws.
  // False when the local player must act or the match is over.
  bool Step();
  // The local player's choice is not made in time: the world makes it (a turn draws, a bomb
  // explodes, a favor gives a random card, a pick takes the first, a bomb goes in at random).
  // False when the world does not wait on the local player.
  bool ExpireDecision();
  // Moves the named bot will make, in order, before it goes back to its own ways.
  void ScriptBot(int64_t botId, std::vector<BotMove> moves);
  // A bot's connection drops or comes back; a bot leaves (it counts as dead).
  void Disconnect(int64_t botId);
  void Reconnect(int64_t botId);
  void Leave(int64_t botId);

  // The snapshot the local player gets, as the REST reply's model (member names as declared).
  nlohmann::json Snapshot() const;
  int64_t turnPlayerId() const;
  // Who the match waits on, and for what.
  int64_t waitingOn() const;
  Waiting waiting() const;
  int32_t drawPileCount() const;
  std::vector<nlohmann::json> drawPile() const;  // top first
  std::vector<nlohmann::json> localCards() const;
  std::vector<nlohmann::json> cardsOf(int64_t id) const;
  bool dead(int64_t id) const;
  bool over() const;
  int snapshotsSent() const;
  int32_t localGems() const;
  // Deals a new match for the player who found it (the one a search or bot game starts).
  void NewMatch(int64_t localPlayerId, std::string name, int32_t avatar);
  // Puts a card of `type` into the local player's hand (for tests that need one to play).
  int32_t GiveLocal(MatchCard type);
  int32_t Give(int64_t id, MatchCard type);
  // Puts a card of `type` on top of the draw pile.
  void StackTop(MatchCard type);
  // The table's talk as the server saw it.
  int32_t localCoins() const;
  int32_t emojis() const;
  int32_t coupons(int32_t giftType) const;
  // The reports received, as posted ({"Description", "Type", "UserId"}).
  std::vector<nlohmann::json> reports() const;
  // Who said what, in order: "sticker <id>", "line <text>", "gift <type> to <id>" by sender.
  std::vector<std::pair<int64_t, std::string>> talk() const;
  // A bot says or throws something now.
  void BotSticker(int64_t botId, int32_t stickerId);
  void BotLine(int64_t botId, std::string line);
  void BotGift(int64_t botId, int64_t receiverId, int32_t giftType);
  const MatchWorldOptions& options() const { return options_; }

 private:
  using Clock = std::chrono::steady_clock;
  using json = nlohmann::json;

  // All under mutex_.
  void Deal();
  json MakeCard(MatchCard type);
  json Card(const json& card, bool hidden) const;
  json CardFor(const json& card, const Seat& viewer) const;
  json Cards(const std::vector<json>& cards, bool hidden) const;
  json SnapshotLocked(bool camel) const;
  json EventLocked() const;
  // How long the client's presentation of `effect` plays before the next snapshot (0: none).
  double PresentationSeconds(MatchCard effect) const;
  void Send(const std::string& target, json arguments);
  void SendSnapshot();
  Seat* Find(int64_t id);
  const Seat* Find(int64_t id) const;
  Seat& OnTurn() { return seats_[static_cast<size_t>(turn_)]; }
  const Seat& OnTurn() const { return seats_[static_cast<size_t>(turn_)]; }
  Seat& Local();
  bool Alive(const Seat& seat) const { return !seat.dead && !seat.left; }
  int AliveCount() const;
  // The next living seat after `index` in turn direction.
  int NextAlive(int index) const;
  void StartClock(float seconds);
  float Remaining() const;

  // Turns and cards (match_world_rules.cpp).
  // One of the turns the player owes is over.
  void EndTurn();
  void PassTurn(int turns);
  void PassTurnTo(int index, int turns);
  // Draws send their message; the caller sends the snapshot.
  void Draw(Seat& seat);
  void DrawFromBottom(Seat& seat);
  void TakeDrawn(Seat& seat, json card);
  bool Play(Seat& seat, int32_t cardId, std::optional<int64_t> target);
  bool ValidTarget(MatchCard effect, const Seat& player, const Seat* target) const;
  void Resolve(Seat& seat, MatchCard effect, Seat* target);
  void Give(Seat& giver, int32_t cardId);
  void Pick(Seat& seat, int32_t cardId);
  void SettleBomb(Seat& seat, std::optional<int32_t> defuseId);
  void PlaceBomb(Seat& seat, int32_t position);
  bool SpecialDraw(Seat& seat);
  void Kill(Seat& seat);
  // The player leaves: whatever the match waited on from it is settled without it.
  void Depart(Seat& seat);
  void CheckOver();
  void TurnTaken();
  // The table's talk (match_world_talk.cpp).
  void RegisterTalk(Server& server, Hub& hub);
  void Sticker(Seat& sender, int32_t stickerId);
  void Line(Seat& sender, const std::string& line);
  void Gift(Seat& sender, int64_t receiverId, int32_t giftType);
  void BotTalk(Seat& bot);
  json InventoryLocked() const;
  json GiftsLocked() const;

  // Bots and time (match_world_bots.cpp).
  Seat* Asked();
  bool BotAct();
  std::optional<BotMove> NextMove(Seat& bot, const std::function<bool(const BotMove&)>& fits);
  void BotTurn(Seat& bot);
  void BotGive(Seat& bot);
  void BotPick(Seat& bot);
  void BotPlace(Seat& bot);
  void BotBomb(Seat& bot);
  bool Expire();
  void SetConnected(Seat& seat, bool connected);
  void RunTimer();

  void Register(Server& server, Hub& hub);
  // Voice (match_world_voice.cpp).
  void RegisterVoice(Hub& hub);
  json VoiceServerLocked() const;
  void VoiceOnFirstFetch();

  Hub& hub_;
  MatchWorldOptions options_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  std::vector<Seat> seats_;    // by server seat
  std::vector<json> pile_;     // top last
  std::vector<json> discard_;  // top last
  int32_t nextCardId_ = 1;
  int turn_ = 0;                     // index into seats_
  int turnsLeft_ = 1;                // turns the player on turn still owes
  int direction_ = 0;                // 0 clockwise, 1 counterclockwise
  std::optional<json> pendingBomb_;  // drawn by the player on turn, not settled
  bool bombDefused_ = false;         // defused, not yet hidden back
  std::optional<json> played_;       // the card whose interaction the event shows
  std::optional<int64_t> target_;    // its target
  std::vector<json> seen_;           // what it shows (top of the pile, a spied hand)
  bool favorAsked_ = false;          // the target of played_ owes a card
  bool observing_ = false;           // the player on turn picks one of seen_
  Clock::time_point deadline_;
  float window_ = 0;             // seconds of the current deadline
  std::vector<int64_t> deaths_;  // in the order the players went out
  std::map<int64_t, std::deque<BotMove>> scripts_;
  bool playedThisTurn_ = false;
  int usedSpecialDraws_ = 0;
  int64_t flakyBot_ = 0;
  int32_t gems_ = 0;
  int turnsTaken_ = 0;
  std::string gameId_ = "standin-match-1";
  std::map<int64_t, std::string> voiceIds_;  // by player, as "SetVoiceId" and the bots gave them
  bool over_ = false;
  int snapshots_ = 0;
  int32_t coins_ = 0;
  int32_t emojis_ = 0;
  std::map<int32_t, int32_t> coupons_;
  std::map<int64_t, int32_t> lastGift_;  // by receiver
  std::vector<std::pair<int64_t, std::string>> talk_;
  std::vector<json> reports_;
  int botActs_ = 0;
  int botTalks_ = 0;

  // The timer.
  bool fetched_ = false;
  bool dealing_ = false;  // the opening deal: no turn until dealUntil_
  Clock::time_point dealUntil_;
  std::optional<Clock::time_point> heldSnapshot_;  // a snapshot to send then
  bool stopping_ = false;
  Clock::time_point nextBot_;
  std::condition_variable wake_;
  std::thread timer_;
};

// brimble-standin's match: bots that act on their own, on the game hub at `gameHubPath`.
MatchWorldOptions LocalPlayMatchOptions(std::string gameHubPath);
// `options` with a fixed deal and bot scripts under which the local player meets every
// question of the match: a favor asked of them and of another, a bomb defused and hidden back,
// a bomb without a defuse, seeing and observing the pile, aimed cards and special draws.
MatchWorldOptions ChoicesShowcase(MatchWorldOptions options);
// A fixed deal under which the bots play spy, tornado, swap, spinner and burn-same at once.
MatchWorldOptions EffectsShowcase(MatchWorldOptions options);

// The profile of one of the match's bot players; none for another id.
std::optional<ProfilePerson> MatchBotProfile(int64_t id);

// Serves a match on `server`: the match fetch and leave routes, the inventory route and the
// game hub (added when missing). The world lives as long as the returned pointer.
std::unique_ptr<MatchWorld> RegisterMatchWorld(Server& server, MatchWorldOptions options = {});

}  // namespace standin
