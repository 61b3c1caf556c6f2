#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/net/api_data.h"

namespace brimble {

// The starts of the lines about settings that are wrong or missing; the detail follows.
inline constexpr std::string_view kAppSettingsFault = "App settings: ";
inline constexpr std::string_view kNoRouteConfigured = "no route configured for ";

// The addresses and routes the app ships with, read from the settings file
// (config/brimble.json) over built-in defaults of the same values.
struct AppConfig {
  std::string serverBase;          // the default server base, ending in "/"
  std::string testServer;          // offered by the developer server switch
  std::string serverDirectoryUrl;  // full address of the server directory
  std::string connectivityProbeUrl;
  std::string apiVersion;
  std::string refreshTokensApi;
  std::string mainHubPath;
  std::string gameHubPath;
  std::string groupHubPath;
  std::string developerAccount;  // the e-mail that gets the full debug console; empty: none
  int targetFrameRate = 60;      // frames a second (SetFPS)
  // Configured routes by owning component, then by setting name: routes["StartUp"]["startUpAPI"].
  std::map<std::string, std::map<std::string, std::string>> routes;

  // The configured route; empty, with an error in the log, when there is none.
  std::string Route(std::string_view owner, std::string_view name) const;
};

AppConfig DefaultAppConfig();
// The file's values over the defaults. A member of the wrong type keeps its default and text
// that is not a JSON object keeps them all; either is logged.
AppConfig ParseAppConfig(std::string_view settingsJson);
AppConfig LoadAppConfig(const std::filesystem::path& settingsFile);

// "--server URL" or "--server=URL" points the app at another server (the local stand-in): the
// default base and the server directory both move to it, and so does the outside-network probe
// when the server is on this machine (127.0.0.0/8, localhost, [::1]), so that a local run never
// reaches beyond it. Other arguments are left alone. False, with an error in the log and
// `config` unchanged, when the URL is missing or not http(s).
bool ApplyCommandLine(AppConfig& config, const std::vector<std::string>& args);

// Whether an http(s) address names this machine.
bool IsLoopbackUrl(std::string_view url);

// The shared addresses at start: the default base in use until the directory or the developer
// switch says otherwise.
ApiData MakeApiData(const AppConfig& config);

}  // namespace brimble
