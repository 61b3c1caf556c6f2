#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/model/game_enums.h"
#include "foundation/net/result_codes.h"
#include "foundation/startup/load_bar.h"
#include "foundation/startup/start_up_links.h"

namespace brimble {

struct ApiData;
class ErrorHandler;
class ErrorSink;
class GameDataManager;
class Notice;
struct StartupDataResponseModel;

// Scene 0's start-up chain: from a cold start (or a restart of scene 0) to a usable menu. It
// reads the start-up data (version gate, server time, token validity), falls back to the
// server directory and a connectivity probe when the server cannot be reached, refreshes or
// creates the player's tokens, starts the remote pictures, fetches the player data, connects
// the main hub and loads the shop, while the load bar shows how far it got. The chain runs
// once per load of scene 0; every restart runs it again from the beginning.
class StartUp : public eng::Component {
 public:
  ApiData* apiData = nullptr;
  eng::Handle<Notice> noticeBoard;
  eng::Handle<ErrorHandler> error;  // unset: the error access point's popup
  std::string startUpAPI = "Startup/GetStartupData";
  // Login, MainMenuManager.StartSignalR and ShopController.Initialize.
  StartUpLinks links;
  eng::Handle<LoadBar> loadBar;
  eng::Handle<GameDataManager> gameDataManager;
  eng::Handle<eng::ui::Image> background;
  std::shared_ptr<eng::render::Sprite> screenLoading;  // shown when the chain runs again
  PublishPlatform platform = PublishPlatform::Bazaar;
  std::string appVersion;  // the version text of this build
  // Full addresses: the server directory and the outside site that tells offline from down.
  std::string serverDirectoryUrl;
  std::string connectivityProbeUrl;
  // Quits the app; unset: the engine's quit request.
  std::function<void()> quit;

  // Shows the sign-in panel's object.
  void EnableLoginPanel();

  void Start() override;

  // How far the chain got, for tests and the log.
  enum class Stage {
    NotStarted,
    Running,
    Stopped,     // an error or a notice ends this pass
    Restarting,  // scene 0 is being loaded again
    Finished,    // the menu is usable
  };
  Stage stage() const { return stage_; }

 private:
  struct Exchange;

  eng::Task Run();
  eng::Task Get(std::string url, Exchange& out);
  eng::Task Post(std::string url, std::string body, Exchange& out);
  // The server-time offset and the stored token's validity.
  void ApplyStartupData(const StartupDataResponseModel& data);
  eng::Task VersionGate(const StartupDataResponseModel& data, bool& pass);
  eng::Task FindServer();
  eng::Task CheckForTokens();
  eng::Task StartLoggingIn();
  eng::Task RequestTokens(bool& stop);
  void ContinueOtherStartUps();
  void GameDataApplied();
  void MainHubConnected();
  void ShopLoaded();
  void Finish();

  ErrorSink* Errors() const;
  void ShowError(std::string_view text, ErrorType type);
  void Stop(std::string_view text, ErrorType type);
  void Restart();
  void Quit();
  bool AssetsInitialized() const;
  void PlayMenuMusic();

  Stage stage_ = Stage::NotStarted;
  eng::TaskHandle moveToNinety_;
  bool finished_ = false;
};

}  // namespace brimble
