/*
 * Builds three fixed ranked tables as JSON and registers three routes that answer with ready-made
 * replies. Tables assembles each record through Table and Deck, and RegisterTablesWorld both
 * serves the list and returns it with the route paths. TeamWorld takes the same list and reads its
 * entry fees and prizes from it, so a changed number here also changes what team matches cost.
 */
#include "standin/world/tables_world.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "standin/server.h"
#include "standin/world/card_kinds.h"

namespace standin {
namespace {

using Card = MatchCard;
using enum MatchCard;

// A kind without a count travels with a null count.
nlohmann::ordered_json Deck(std::initializer_list<std::pair<Card, std::optional<int>>> cards) {
  // Made an array from the start, so that an empty deck would travel as [] and not as null.
  nlohmann::ordered_json deck = nlohmann::ordered_json::array();
  for (const auto& [type, count] : cards) {
    // Both branches are spelled as ordered_json because the conditional operator needs one common
    // type; a default-built one is null.
    deck.push_back({{"Type", static_cast<int>(type)},
                    {"Count", count ? nlohmann::ordered_json(*count) : nlohmann::ordered_json()}});
  }
  return deck;
}

// The numbers are positional and easy to swap. "Professional", 1, 500, 1200, 300, 5, 615, 2 gives
// type 1, entry 500, prizes 1200 and 300, level 5, 615 online and multiplier 2.
nlohmann::ordered_json Table(const char* name, int type, int entry, int first,
                             std::optional<int> second, int level, int online, int multiplier,
                             nlohmann::ordered_json deck) {
  return {{"TableName", name},
          {"Cards", std::move(deck)},
          {"Entry", entry},
          {"FirstPlacePrize", first},
          {"SecondPlacePrize", second ? nlohmann::ordered_json(*second) : nlohmann::ordered_json()},
          {"RequiredLevel", level},
          {"OnlineUserCount", online},
          {"Type", type},
          {"ScoreAndExperienceMultiplier", multiplier}};
}

// Each table needs its own type number, because TeamWorld keys its tables by it and a repeated one
// would replace the earlier entry.
nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = nlohmann::ordered_json::array();
  tables.push_back(Table("Beginner", 0, 100, 300, std::nullopt, 1, 1240, 1,
                         Deck({{Bomb, 3},
                               {Defuse, 6},
                               {Attack, 4},
                               {Favor, 4},
                               {SeeTheFuture, 5},
                               {Skip, 4},
                               {Shuffle, 4},
                               {DrawFromBottom, 4}})));
  tables.push_back(Table("Professional", 1, 500, 1200, 300, 5, 615, 2,
                         Deck({{Bomb, 3},
                               {Defuse, 5},
                               {Attack, 4},
                               {Favor, 3},
                               {SeeTheFuture, 4},
                               {Skip, 4},
                               {Shuffle, 3},
                               {DrawFromBottom, 3},
                               {TargetedAttack, 3},
                               {Reverse, 3},
                               {SuperSkip, 2},
                               {Vacuum, 2}})));
  tables.push_back(Table("Royal", 2, 2000, 5000, 1500, 12, 88, 3,
                         Deck({{Bomb, 3},
                               {Defuse, 4},
                               {Attack, 3},
                               {Favor, 3},
                               {SeeTheFuture, 3},
                               {Skip, 3},
                               {Shuffle, 2},
                               {DrawFromBottom, 2},
                               {TargetedAttack, 3},
                               {Reverse, 2},
                               {SuperSkip, 2},
                               {Vacuum, 2},
                               {ObserveAndPick, 2},
                               {Copy, std::nullopt},
                               {Tornado, 1},
                               {Spy, 2}})));
  return tables;
}

}  // namespace

TablesWorld RegisterTablesWorld(Server& server, const std::string& apiVersion) {
  TablesWorld world;
  // Plain concatenation, so apiVersion has to end in a slash: "api/v1/" gives
  // "api/v1/RankedGames/GetTables".
  world.tablesPath = apiVersion + "RankedGames/GetTables";
  world.startSearchPath = apiVersion + "RankedGames/StartSearching";
  world.stopSearchPath = apiVersion + "RankedGames/StopSearching";
  world.tables = Tables();
  // The replies are built once, here. The two search routes answer the same whatever the body
  // says, and no search is recorded.
  server.Route("GET", world.tablesPath, Reply::Envelope(0, "", world.tables));
  server.Route("POST", world.startSearchPath, Reply::Envelope(0));
  server.Route("POST", world.stopSearchPath, Reply::Envelope(0));
  return world;
}

}  // namespace standin
