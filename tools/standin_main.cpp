// brimble-standin: the local stand-in for the game's servers, for local runs of the client.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/voice/bot_voices.h"
#include "standin/voice/voice_relay.h"
#include "standin/world/default_world.h"
#include "standin/world/faults_world.h"
#include "standin/world/match_world.h"

namespace {

struct Options {
  standin::ServerOptions server;
  standin::WorldOptions world;
  bool befriendClients = false;
  int eventLevel = 1;  // the level events open at
  std::optional<uint32_t> matchSeed;
  bool matchShowcase = false;
  std::string fault;  // played on the player-data call
  bool matchEffects = false;
};

void Usage() {
  std::fprintf(stderr,
               "usage: brimble-standin [--port N] [--host ADDRESS] [--main-hub PATH]\n"
               "                       [--game-hub PATH] [--group-hub PATH]\n"
               "                       [--min-version X.Y.Z] [--target-version X.Y.Z]\n"
               "                       [--current-server URL] [--state FILE]\n"
               "                       [--sms-code CODE] [--match-seed N]\n"
               "                       [--match-deal showcase|effects]\n"
               "                       [--in-group leader|coleader|member]\n"
               "                       [--event-level N] [--guest-names named|none]\n"
               "                       [--prompts on|off] [--gems N]\n"
               "                       [--befriend-clients yes]\n"
               "                       [--fault cut-body|html-error|garbage|oversized|\n"
               "                                no-answer|redirect]\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (flag == "--port") {
      char* end = nullptr;
      const long port = std::strtol(value, &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return false;
      o.server.port = static_cast<uint16_t>(port);
    } else if (flag == "--host") {
      o.server.host = value;
    } else if (flag == "--main-hub") {
      o.world.mainHub = value;
    } else if (flag == "--game-hub") {
      o.world.gameHub = value;
    } else if (flag == "--group-hub") {
      o.world.groupHub = value;
    } else if (flag == "--min-version") {
      o.world.minVersion = value;
    } else if (flag == "--target-version") {
      o.world.targetVersion = value;
    } else if (flag == "--current-server") {
      o.world.currentServer = value;
    } else if (flag == "--state") {
      o.world.stateFile = value;
    } else if (flag == "--event-level") {
      char* end = nullptr;
      const long level = std::strtol(value, &end, 10);
      if (*end != '\0' || level < 0 || level > 1000) return false;
      o.eventLevel = static_cast<int>(level);
    } else if (flag == "--match-seed") {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(value, &end, 10);
      if (*end != '\0') return false;
      o.matchSeed = static_cast<uint32_t>(seed);
    } else if (flag == "--match-deal") {
      // A fixed deal under which the local player meets every question of the match, or (effects)
      // sees every presentation that reshapes the hands.
      if (std::string_view(value) == "effects") {
        o.matchEffects = true;
      } else if (std::string_view(value) == "showcase") {
        o.matchShowcase = true;
      } else {
        return false;
      }
    } else if (flag == "--sms-code") {
      // Every verification gets this code, so that a scripted run can type it.
      o.world.smsCode = value;
    } else if (flag == "--prompts") {
      // New players are shown the terms and asked for a rating.
      const std::string_view on = value;
      if (on != "on" && on != "off") return false;
      o.world.promptNewAccounts = on == "on";
    } else if (flag == "--gems") {
      // New accounts start with this many gems (enough to create a group, say).
      char* end = nullptr;
      const long gems = std::strtol(value, &end, 10);
      if (*end != '\0' || gems < 0 || gems > 1'000'000) return false;
      o.world.newAccountsGems = static_cast<int32_t>(gems);
    } else if (flag == "--befriend-clients") {
      // Every two clients' accounts are friends, so that several clients can team up.
      o.befriendClients = std::string_view(value) == "yes";
    } else if (flag == "--in-group") {
      // New accounts start in the default world's group with this role.
      const std::string_view role = value;
      if (role == "leader") {
        o.world.newAccountsGroupRole = standin::groups::kLeader;
      } else if (role == "coleader") {
        o.world.newAccountsGroupRole = standin::groups::kCoLeader;
      } else if (role == "member") {
        o.world.newAccountsGroupRole = standin::groups::kMember;
      } else {
        return false;
      }
      o.world.newAccountsGroup = standin::groups::kDefaultGroupId;
    } else if (flag == "--fault") {
      if (!standin::NamedFault(value)) return false;
      o.fault = value;
    } else if (flag == "--guest-names") {
      // none: new guests start without a name, so the client asks for one.
      const std::string_view names = value;
      if (names != "named" && names != "none") return false;
      o.world.nameGuests = names == "named";
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  // Blocked before the io thread starts, so only sigwait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  standin::Server server(options.server);
  server.Route("GET", "/health", standin::Reply::Json({{"status", "ok"}}));
  standin::DefaultWorld world = standin::RegisterDefaultWorld(server, options.world);
  standin::MatchWorldOptions matchOptions = standin::LocalPlayMatchOptions(options.world.gameHub);
  if (options.matchShowcase) matchOptions = standin::ChoicesShowcase(std::move(matchOptions));
  if (options.matchEffects) matchOptions = standin::EffectsShowcase(std::move(matchOptions));
  if (options.matchSeed) matchOptions.seed = *options.matchSeed;
  // A special draw is paid from the player's account; a player the world does not know (a
  // match scene started on its own) draws for free.
  std::shared_ptr<standin::WorldState> state = world.state;
  matchOptions.spendGems = [state](int64_t id, int32_t gems) {
    bool paid = false;
    bool known = state->Update(id, [&](standin::WorldAccount& account) {
      if (account.gems < gems) return;
      account.gems -= gems;
      paid = true;
    });
    return !known || paid;
  };
  // Gifts are paid from the account, and the end of a match pays its coins, trophies and
  // experience into it.
  matchOptions.spendGift = [state](int64_t id, int32_t price, int32_t currency) {
    bool paid = false;
    bool known = state->Update(id, [&](standin::WorldAccount& account) {
      int32_t& balance = currency == 0 ? account.gems : account.coins;
      if (balance < price) return;
      balance -= price;
      paid = true;
    });
    return !known || paid;
  };
  matchOptions.settle = [state](int64_t id, int32_t place, std::optional<int32_t> coins,
                                int32_t trophies) {
    state->Update(id, [&](standin::WorldAccount& account) {
      account.coins += coins.value_or(0);
      account.score = std::max(0, account.score + trophies);
      account.experience += place == 1 ? 40 : 15;
      while (account.experience >= account.experienceCapacity) {
        account.experience -= account.experienceCapacity;
        ++account.level;
      }
      account.hasActiveMatch = false;
    });
  };
  // The match's voice relay on loopback, and the bots speaking in the match's room.
  standin::VoiceRelay voiceRelay({options.server.host});
  standin::BotVoices botVoices(voiceRelay.host(), voiceRelay.port());
  if (voiceRelay.running()) {
    matchOptions.voiceHost = voiceRelay.host();
    matchOptions.voicePort = voiceRelay.port();
    matchOptions.voiceBots = [&botVoices](const std::string& room,
                                          const std::vector<std::string>& bots) {
      botVoices.Join(room, bots);
    };
  }
  auto match = standin::RegisterMatchWorld(server, std::move(matchOptions));
  // A ranked search finds the match the game hub serves, a few seconds after it started.
  world.search->SetSeatSource(standin::SeatsOf(*match));
  // An event match is decided by the match the game hub serves.
  world.events->SetPlaceSource(standin::PlaceIn(*match));
  world.events->SetRequiredLevel(options.eventLevel);
  world.profiles->AddSource(standin::MatchBotProfile);
  world.search->RunSteps(2);
  // Group members answer and online counts follow a couple of seconds later.
  world.groups->RunSteps(2);
  // The other players answer requests and messages about a second apart.
  world.friends->RunSteps(1);
  // Of the seeded friends the first accepts an invitation, the second refuses it.
  world.team->SetAnswer(standin::FriendsWorld::kFirstPersonId, standin::TeamWorld::Answer::Accept);
  world.team->SetAnswer(standin::FriendsWorld::kFirstPersonId + 1,
                        standin::TeamWorld::Answer::Refuse);
  world.team->BefriendClients(options.befriendClients);
  // A team match is dealt on the game hub for the member at seat 0.
  world.team->SetSeatSource([&match](const nlohmann::json& seats) {
    const nlohmann::json& first = seats.at(0);
    match->NewMatch(first.value("id", int64_t{0}), first.value("displayName", std::string()),
                    first.value("avatar", 0));
    return seats;
  });
  world.team->RunSteps(2);
  if (!options.fault.empty()) standin::RegisterPlayerDataFault(server, options.fault);
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "brimble-standin: %s\n", error.c_str());
    return 1;
  }
  std::printf("brimble-standin listening on %s\n", server.url().c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  world.search->RunSteps(0);  // its timer reads the match's seats
  world.events->SetPlaceSource({});
  world.groups->RunSteps(0);
  world.friends->RunSteps(0);
  world.team->RunSteps(0);
  return 0;
}
