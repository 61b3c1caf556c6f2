/*
 * Asks the device to open the configured link and raises a closable error, worded by the kind of
 * failure, unless it opened.
 */
#include "foundation/ui/buttons/link_button.h"

#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "platform/device/device.h"

namespace brimble {

void LinkButton::OpenLink() {
  using platform::device::OpenUrlResult;
  const OpenUrlResult result = device_.OpenUrl(link);
  if (result == OpenUrlResult::Opened) return;
  // The sink is looked up at each failure, not stored.
  RaiseError(errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink(),
             result == OpenUrlResult::Refused ? Names::LinkNotSafe() : Names::LinkNotOpened(),
             ErrorType::Close);
}

}  // namespace brimble
