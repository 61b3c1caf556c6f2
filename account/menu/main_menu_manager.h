#pragma once
#include <functional>
#include <memory>

#include "account/menu/main_hub_signalr.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/startup/scene_loader.h"

namespace brimble {

struct ApiData;
class ErrorHandler;

// The main menu's manager in scene 0. For now it owns the lobby hub connection: start-up
// connects it, and the scene loader closes it before scene 0 is left.
class MainMenuManager : public eng::Component, public SceneHubOwner {
 public:
  const ApiData* apiData = nullptr;
  eng::Handle<ErrorHandler> errorHandler;  // unset: the error access point's popup

  // Connects the main hub with the stored access token; `onStart` runs on the main thread once
  // it is connected. A failed connection shows the connect error with restart; a connection
  // that closes later shows the disconnect error above every other.
  void StartSignalR(std::function<void()> onStart);
  // Closes the hub client when there is one, then runs `callBack`.
  void DisposeSignalR(std::function<void()> callBack) override;

  MainHubSignalR* mainHub() const { return client_.get(); }

 private:
  ErrorHandler* Errors() const;

  std::unique_ptr<MainHubSignalR> client_;
};

}  // namespace brimble
