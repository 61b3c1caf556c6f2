#include "foundation/ui/buttons/link_button.h"

#include "engine/core/log.h"
#include "platform/device/device.h"

namespace brimble {

void LinkButton::OpenLink() {
  using platform::device::OpenUrlResult;
  OpenUrlResult result = device_.OpenUrl(link);
  if (result == OpenUrlResult::Refused)
    eng::Log::Warning("LinkButton: not a link the app opens");
  else if (result == OpenUrlResult::Failed)
    eng::Log::Warning("LinkButton: the link could not be opened");
}

}  // namespace brimble
