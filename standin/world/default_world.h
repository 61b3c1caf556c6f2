#pragma once
#include <functional>
#include <memory>

#include "standin/world/assets_world.h"
#include "standin/world/events_world.h"
#include "standin/world/friends_world.h"
#include "standin/world/groups_world.h"
#include "standin/world/profile_world.h"
#include "standin/world/prompts_world.h"
#include "standin/world/rankings_world.h"
#include "standin/world/search_world.h"
#include "standin/world/shop_world.h"
#include "standin/world/shop_world_ads.h"
#include "standin/world/shop_world_weekly.h"
#include "standin/world/team_world.h"
#include "standin/world/world_state.h"

namespace standin {

class Server;

// What RegisterDefaultWorld put on the server, for tests that script around it.
struct DefaultWorld {
  std::shared_ptr<WorldState> state;
  AssetWorld assets;
  std::shared_ptr<SearchWorld> search;  // the ranked search and the bot-game start
  std::shared_ptr<ShopWorld> shop;      // the catalogue, the inventory and the shop routes
  std::shared_ptr<AdNetworkWorld> ads;  // the rewarded videos' ad network, under "adnetwork/"
  std::shared_ptr<WeeklyQuestWorld> weekly;
  std::shared_ptr<EventsWorld> events;  // the running and the last event, attempts, standings
  std::shared_ptr<GroupsWorld> groups;  // the group routes and the group hub
  std::shared_ptr<FriendsWorld> friends;
  std::shared_ptr<RankingsWorld> rankings;  // the leaderboards and the leagues
  std::shared_ptr<PromptsWorld> prompts;    // the news inbox, the rating and the terms
  std::shared_ptr<ProfileWorld> profiles;   // profiles and the rename
  std::shared_ptr<TeamWorld> team;          // team invitations, searches and matches
};

// The world a local run of the client plays in: the server directory, the start-up data with
// its version gate, guest and e-mail sign-in with token refresh, the player's data with a
// level-up reward to claim, the picture catalogue, the shop, the timed events, the groups,
// friends and one-to-one chat with a population of other players, and the three hubs. Accounts
// live as long as the process. Register before Start.
DefaultWorld RegisterDefaultWorld(Server& server, WorldOptions options = {});

// The parts, each on its own routes.
void RegisterDirectoryWorld(Server& server, std::shared_ptr<WorldState> state);
void RegisterStartupWorld(Server& server, std::shared_ptr<WorldState> state);
void RegisterAccountWorld(Server& server, std::shared_ptr<WorldState> state);
// The player's data tells the event gate and dates of `events` (unset: events stay closed).
void RegisterPlayerWorld(Server& server, std::shared_ptr<WorldState> state,
                         std::function<EventGate()> events = {});
// The phone-number account and Google sign-in (registered by RegisterAccountWorld).
void RegisterMobileWorld(Server& server, std::shared_ptr<WorldState> state);
void RegisterGoogleWorld(Server& server, std::shared_ptr<WorldState> state);

// Routes of the default world under the API version.
namespace routes {
inline constexpr const char* kDirectory = "api/server/gettarnbrimbleserver";
inline constexpr const char* kStartup = "Startup/GetStartupData";
inline constexpr const char* kGuestAccount = "Auth/GetGuestAccount";
inline constexpr const char* kLoginAsGuest = "Auth/LoginAsGuest";
inline constexpr const char* kLoginAsNewGuest = "Auth/LoginAsNewGuest";
inline constexpr const char* kRefreshTokens = "Auth/RefreshTokens";
inline constexpr const char* kRequestLoginByEmail = "Auth/RequestLoginByEmail";
inline constexpr const char* kConfirmLoginByEmail = "Auth/ConfirmLoginByEmail";
inline constexpr const char* kRegisterMobile = "Auth/RegisterMobile";
inline constexpr const char* kVerifyMobile = "Auth/VerifyMobileRegistrationCode";
inline constexpr const char* kMobileLogin = "Auth/Login";
inline constexpr const char* kSetNewPassword = "Auth/SetNewPassword";
inline constexpr const char* kChangePassword = "Auth/ChangePassword";
inline constexpr const char* kForgotPassword = "Auth/ForgotPassword";
inline constexpr const char* kRequestGoogleLogin = "Auth/RequestGoogleLogin";
inline constexpr const char* kRequestGoogleBinding = "Auth/RequestGoogleBinding";
inline constexpr const char* kConfirmGoogleLogin = "Auth/ConfirmGoogleLogin";
// The stand-in's own Google sign-in page, outside the API.
inline constexpr const char* kGoogleSignInPage = "google/signin";
inline constexpr const char* kGameData = "Users/GetGameData";
inline constexpr const char* kClaimLevelup = "Rewards/ClaimLevelupReward";
}  // namespace routes

}  // namespace standin
