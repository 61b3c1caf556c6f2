/*
 * Takes the notification permission from a question to the system's request and then to a look at
 * the outcome. RequestNotificationPermission sets waitingForUser, and the next gain of focus
 * clears it and raises the hint if the permission is still missing.
 */
#include "account/prompts/notification_request_handler.h"

#include "engine/core/bind_alive.h"

#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

ErrorSink* NotificationRequestHandler::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void NotificationRequestHandler::PromptNotificationRequest() {
  if (!device) return;
  // API level 32 returns here, 33 goes on; a permission already held also ends without a question.
  if (UiExtensions::GetAndroidAPILevel(*device) < kFirstAskingApiLevel) return;
  if (device->HasPermission(kPermission)) return;
  ConfirmationPopup* ask = confirmationPopup.get();
  if (!ask) return;
  ask->OpenConfirmationPopup(
      Names::DailyRewardNotificationPrompt(), Names::Confirm(),
      eng::BindAlive(this, &NotificationRequestHandler::RequestNotificationPermission), true);
}

void NotificationRequestHandler::RequestNotificationPermission() {
  if (device) device->RequestPermission(kPermission);
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
    prefs->PromptedForNotificationRequest();
  waitingForUser = true;
}

void NotificationRequestHandler::OnApplicationFocus(bool focused) {
  if (!focused || !waitingForUser) return;
  // Cleared before the check, so one request gives at most one hint, however often focus returns.
  waitingForUser = false;
  if (device && device->HasPermission(kPermission)) return;
  RaiseError(Errors(), Names::NotificationPermissionRequestWasDenied(), ErrorType::Close);
}

}  // namespace brimble
