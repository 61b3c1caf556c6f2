/*
 * Builds the app's settings in layers: built-in defaults first, then the settings file over them,
 * then the command line over both. LoadAppConfig reads the file and hands its text to
 * ParseAppConfig, which starts from DefaultAppConfig and replaces just the members it finds with
 * the right type. Faults in the file are logged and never thrown, so a caller gets a usable
 * configuration even from a missing or broken file. ApplyCommandLine must run after loading, or
 * the file's server would replace the one given there. MakeApiData copies the addresses, so it
 * comes last.
 */
#include "foundation/startup/app_config.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace brimble {
namespace {

// Has no leading slash, because it is appended to bases that already end in one. The defaults and
// --server share it, so a server given there must offer its directory under the same path.
constexpr std::string_view kDirectoryPath = "api/server/gettarnbrimbleserver";

void Fault(std::string_view what) {
  eng::Log::Error(std::string(kAppSettingsFault) + std::string(what));
}

// A missing member is normal and leaves the default without a log line. An empty text counts as a
// value and does replace the default.
void ReadText(const nlohmann::json& object, const char* name, std::string& out) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_string()) return Fault(std::string("\"") + name + "\" is not a text");
  out = it->get<std::string>();
}

// Accepts whole numbers from 1 to 1000. The type is tested first, because get throws on a value
// such as a text; 60.0 is refused too, since JSON parsing makes it a floating-point number.
void ReadPositive(const nlohmann::json& object, const char* name, int& out) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 1000)
    return Fault(std::string("\"") + name + "\" is not a positive whole number");
  out = it->get<int>();
}

// The result points into the parent, so it is good only as long as the parsed root lives. Null
// stands for both a missing member and one of the wrong type, and only the latter is logged.
const nlohmann::json* Object(const nlohmann::json& parent, const char* name) {
  auto it = parent.find(name);
  if (it == parent.end()) return nullptr;
  if (!it->is_object()) {
    Fault(std::string("\"") + name + "\" is not an object");
    return nullptr;
  }
  return &*it;
}

// Paths are joined by plain appending, so the base has to bring the slash: "a/b" becomes "a/b/"
// and "a/b/" stays. An empty address stays empty instead of turning into a bare "/".
std::string WithSlash(std::string url) {
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

}  // namespace

// Looks up with find at both levels, so asking for an unknown route adds nothing to the map. The
// error names the owner and the setting as "owner.name", which is also the path to it under
// "routes" in the settings file.
std::string AppConfig::Route(std::string_view owner, std::string_view name) const {
  auto o = routes.find(std::string(owner));
  if (o != routes.end()) {
    auto r = o->second.find(std::string(name));
    if (r != o->second.end()) return r->second;
  }
  eng::Log::Error(std::string(kNoRouteConfigured) + std::string(owner) + "." + std::string(name));
  return {};
}

// The developer account and the frame rate are not set here and keep the struct's own values,
// empty and 60.
AppConfig DefaultAppConfig() {
  AppConfig c;
  c.serverBase = "https://server.tarnbrimble.ir/";
  c.testServer = "https://test.tarnbrimble.ir/";
  c.serverDirectoryUrl = "https://directory.tarnbrimble.ir/" + std::string(kDirectoryPath);
  c.connectivityProbeUrl = "https://www.example.com/";
  c.apiVersion = "api/v1/";
  c.refreshTokensApi = "Auth/RefreshTokens";
  c.mainHubPath = "hubs/main";
  c.gameHubPath = "hubs/game";
  c.groupHubPath = "hubs/group";
  // Both keys are matched exactly, including upper and lower case, by Route and by the file's
  // "routes" member. Renaming one here cuts off the code and the settings files that use the old
  // name.
  c.routes = {
      {"StartUp", {{"startUpAPI", "Startup/GetStartupData"}}},
      {"GameDataManager",
       {{"gameDataApi", "Users/GetGameData"},
        {"SetNotificationTokenApi", "Users/SetNotificationToken"}}},
      {"LevelupAnimation", {{"onClaimApi", "Rewards/ClaimLevelupReward"}}},
      {"GameplayManager", {{"getGameApi", "Games/GetGame"}, {"leaveApi", "Games/LeaveGame"}}},
      {"Reporting", {{"reportApi", "Games/ReportPlayer"}}},
      {"MainMenuManager", {{"startBotGameApi", "Games/StartBotGame"}}},
      {"StartRankedGame",
       {{"startRankedGameApi", "RankedGames/StartSearching"},
        {"stopRankedGameApi", "RankedGames/StopSearching"},
        {"stopEventSearchApi", "Events/StopSearching"}}},
      {"Login",
       {{"getGuestAccount", "Auth/GetGuestAccount?encryptedDeviceId="},
        {"loginAsGuest", "Auth/LoginAsGuest"},
        {"loginAsNewGuest", "Auth/LoginAsNewGuest"},
        {"RequestLoginByEmailApi", "Auth/RequestLoginByEmail"},
        {"ConfirmLoginByEmailApi", "Auth/ConfirmLoginByEmail"}}},
      {"GoogleLoginHandler",
       {{"RequestGoogleLoginApi", "Auth/RequestGoogleLogin"},
        {"ConfirmGoogleLoginApi", "Auth/ConfirmGoogleLogin"},
        {"RequestGoogleBindingApi", "Auth/RequestGoogleBinding"}}},
      {"News", {{"newsApi", "News/GetNews"}}},
      {"Rate", {{"rateApi", "Users/Rate"}, {"rateLaterApi", "Users/RateLater"}}},
      {"AcceptRules", {{"acceptRulesApi", "Users/AcceptRules"}}},
      {"Profile", {{"getProfileApi", "Users/GetProfile?userId="}}},
      {"AvatarPanel",
       {{"getAvatarsApi", "Shops/GetAvatars"},
        {"setAvatarApi", "Users/SetAvatar"},
        {"purchaseAvatarApi", "Shops/BuyAvatar"}}},
      {"ChangeName", {{"changeNameApi", "Users/ChangeDisplayName"}}},
      {"EmailOpener", {{"supportLink", "https://example.com/brimble/support"}}},
      {"Leaderboard",
       {{"topUsersApi", "Leaderboards/GetTopUsers"},
        {"nearbyUsersApi", "Leaderboards/GetNearbyUsers"}}},
      {"WeeklyQuestManager",
       {{"getWeeklyQuestsApi", "Quests/GetWeeklyQuests"},
        {"claimWeeklyQuestsApi", "Quests/ClaimWeeklyQuest"}}},
      {"EventRequestHandler",
       {{"getEventApi", "Events/GetCurrentAndLastFinishedEvent"},
        {"startSearchApi", "Events/StartSearching"}}},
      {"ConfirmLossResetPanel", {{"resetApi", "Events/ResetLoss"}}},
      {"EventTopUsers", {{"topUsersApi", "Events/GetTopUsers"}}},
      {"GroupRequestHandler",
       {{"userGroupApi", "Groups/GetUserGroup"},
        {"groupDetailsApi", "Groups/GetGroupDetails"},
        {"getRandomGroupsApi", "Groups/GetRandomGroups"},
        {"searchForGroupsApi", "Groups/SearchGroups"},
        {"createGroupApi", "Groups/CreateGroup"},
        {"editGroupApi", "Groups/EditGroup"},
        {"joinGroupApi", "Groups/JoinGroup"},
        {"applyJoinGroupApi", "Groups/ApplyToJoinGroup"},
        {"leaveGroupApi", "Groups/LeaveGroup"},
        {"setJoinRequestResultApi", "Groups/SetJoinRequestResult"},
        {"kickUserApi", "Groups/KickUser"},
        {"roleChangeApi", "Groups/ChangeRole"},
        {"sendGroupMessageApi", "Groups/SendMessage"},
        {"deleteMessageApi", "Groups/DeleteMessage"},
        {"reportMessageApi", "Groups/ReportMessage"}}},
      {"SoloGameController", {{"getTablesApi", "RankedGames/GetTables"}}},
  };
  return c;
}

AppConfig ParseAppConfig(std::string_view settingsJson) {
  AppConfig c = DefaultAppConfig();
  // The last argument turns exceptions off, so broken text comes back as a discarded value for the
  // next check.
  nlohmann::json root = nlohmann::json::parse(settingsJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Fault("the settings are not a JSON object; using the built-in values");
    return c;
  }
  if (const nlohmann::json* server = Object(root, "server")) {
    ReadText(*server, "base", c.serverBase);
    ReadText(*server, "testServer", c.testServer);
    ReadText(*server, "directory", c.serverDirectoryUrl);
    ReadText(*server, "connectivityProbe", c.connectivityProbeUrl);
    ReadText(*server, "apiVersion", c.apiVersion);
    ReadText(*server, "refreshTokensApi", c.refreshTokensApi);
    ReadText(*server, "developerAccount", c.developerAccount);
    // Done after reading, so a base from the file may leave out the final slash that the code
    // appending to it relies on.
    c.serverBase = WithSlash(std::move(c.serverBase));
  }
  if (const nlohmann::json* hubs = Object(root, "hubs")) {
    ReadText(*hubs, "main", c.mainHubPath);
    ReadText(*hubs, "game", c.gameHubPath);
    ReadText(*hubs, "group", c.groupHubPath);
  }
  if (const nlohmann::json* display = Object(root, "display"))
    ReadPositive(*display, "targetFrameRate", c.targetFrameRate);
  if (const nlohmann::json* routes = Object(root, "routes")) {
    // Merged route by route: an owner in the file replaces only the settings it lists and keeps
    // its other defaults, and owners or settings unknown to the defaults are added. One malformed
    // owner is skipped without losing the rest.
    for (auto owner = routes->begin(); owner != routes->end(); ++owner) {
      if (!owner->is_object()) {
        Fault("routes of \"" + owner.key() + "\" are not an object");
        continue;
      }
      for (auto route = owner->begin(); route != owner->end(); ++route)
        ReadText(*owner, route.key().c_str(), c.routes[owner.key()][route.key()]);
    }
  }
  return c;
}

// An unreadable file gives the defaults here. One that opens but is empty reaches them through
// ParseAppConfig, because empty text is not valid JSON.
AppConfig LoadAppConfig(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) {
    Fault("cannot read " + settingsFile.string() + "; using the built-in values");
    return DefaultAppConfig();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseAppConfig(text.str());
}

// Arguments are taken from left to right, so of two valid --server options the last one counts.
bool ApplyCommandLine(AppConfig& config, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string url;
    if (args[i] == "--server") {
      if (i + 1 >= args.size()) {
        Fault("--server needs a URL");
        return false;
      }
      // Steps over the URL as well, so the loop does not look at it as an argument of its own.
      url = args[++i];
    } else if (args[i].starts_with("--server=")) {
      // 9 is the length of "--server=". With nothing after it the URL is empty and fails the
      // scheme check below.
      url = args[i].substr(9);
    } else {
      continue;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
      Fault("--server needs an http or https URL");
      return false;
    }
    config.serverBase = WithSlash(std::move(url));
    // Built from the base after WithSlash, so exactly one slash separates the two even when the
    // URL was given without one.
    config.serverDirectoryUrl = config.serverBase + std::string(kDirectoryPath);
    // For a server elsewhere the probe address stays as configured.
    if (IsLoopbackUrl(config.serverBase)) config.connectivityProbeUrl = config.serverBase;
  }
  return true;
}

bool IsLoopbackUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    std::string_view rest = url.substr(scheme.size());
    // Keeps only the part between the scheme and the path, query or fragment, so a loopback name
    // further along in the address does not count.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // The real host follows the last "@"; what stands before it is a user name or password, even
    // if it looks like a loopback address.
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // IPv6 hosts contain colons, so they are handled before the port is cut off: "[::1]:8080"
    // gives "[::1]". Without a closing bracket find returns npos, npos + 1 wraps to 0, and the
    // empty result does not match.
    if (rest.starts_with("[")) return rest.substr(0, rest.find(']') + 1) == "[::1]";
    const std::string_view host = rest.substr(0, rest.find(':'));
    if (host == "localhost") return true;
    // 127.0.0.0/8 as four numbers, not a name that merely starts with them.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    // Three dots are required, so the short form "127.1" is not taken as loopback.
    return numeric && host.starts_with("127.") && std::count(host.begin(), host.end(), '.') == 3;
  }
  return false;
}

// Both main addresses start out equal to the default base. The hub paths are copied as configured,
// without the base in front.
ApiData MakeApiData(const AppConfig& config) {
  ApiData data;
  data.mainIp = config.serverBase;
  data.mainUrl = config.serverBase;
  data.apiVersion = config.apiVersion;
  data.refreshTokensApi = config.refreshTokensApi;
  data.signalRMainHubUrl = config.mainHubPath;
  data.signalRGameHubUrl = config.gameHubPath;
  data.signalRGroupHubUrl = config.groupHubPath;
  return data;
}

}  // namespace brimble
