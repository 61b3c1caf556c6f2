#pragma once
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "platform/device/device.h"

namespace brimble {

// Asks, on Android 13 and later, for the permission to show notifications, after a question
// that explains it with the daily-reward reminder. When the player comes back from the
// system's dialog without granting it, the settings hint is shown.
class NotificationRequestHandler : public eng::Component {
 public:
  static constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
  static constexpr int kFirstAskingApiLevel = 33;

  eng::Handle<ConfirmationPopup> confirmationPopup;
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  platform::device::Device* device = nullptr;

  // The system's dialog was opened and what came of it has not been looked at yet.
  bool waitingForUser = false;

  void PromptNotificationRequest();
  void RequestNotificationPermission();

  void OnApplicationFocus(bool focused) override;

 private:
  ErrorSink* Errors() const;
};

}  // namespace brimble
