#include "account/menu/main_menu_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/net/api_data.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorHandler* MainMenuManager::Errors() const {
  if (ErrorHandler* handler = errorHandler.get()) return handler;
  ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull();
  return displayer ? displayer->ErrorHandler() : nullptr;
}

void MainMenuManager::StartSignalR(std::function<void()> onStart) {
  if (!apiData) {
    eng::Log::Error("MainMenuManager has no ApiData");
    return;
  }
  eng::Handle<MainMenuManager> self(this);
  auto closed = [self] {
    if (!self) return;
    if (ErrorHandler* errors = self->Errors())
      errors->ShowErrorMessageWithPriority(Names::SignalDisconnectedError());
  };
  client_ = std::make_unique<MainHubSignalR>(apiData->SignalRMainHubUrl(), Prefs().GetAccessToken(),
                                             std::move(closed));
  client_->OnConnectionStarted = std::move(onStart);
  client_->ConnectionFailed = [self] {
    if (!self) return;
    RaiseError(self->Errors(), Names::SignalConnectError(), ErrorType::Restart);
  };
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance();
  if (!starter) return;
  starter->StartTask(client_->StartConnectionAsync());
}

void MainMenuManager::DisposeSignalR(std::function<void()> callBack) {
  if (client_) {
    client_->Dispose(std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

}  // namespace brimble
