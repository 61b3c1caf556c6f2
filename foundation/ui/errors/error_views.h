#pragma once
#include "engine/core/game_object.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/errors/notification.h"
#include "foundation/ui/loading_screen.h"
#include "foundation/ui/popups/popup_style.h"

namespace platform::device {
class Device;
}

namespace brimble {

// The error popup, the notice popup, the toast and the loading overlay as a scene lays them
// out, each under `parent` with its references and scene actions wired: the return and
// try-again buttons hide the error panel, the restart button restarts, the exit button quits.
ErrorHandler* BuildErrorPopup(eng::GameObject& parent, const PopupStyle& style);
// The notice's link button opens its links through `device`; without one it only logs.
Notice* BuildNotice(eng::GameObject& parent, const PopupStyle& style,
                    platform::device::Device* device = nullptr);
// The toast runs along the top of `parent`.
Notification* BuildNotification(eng::GameObject& parent, const PopupStyle& style);
LoadingScreen* BuildLoadingScreen(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
