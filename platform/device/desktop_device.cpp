/*
 * Carries out device requests on a desktop: links pass the address rule and go to an opener
 * process, clipboard text goes to the engine, and permission queries are answered here.
 * StartActivity is OpenUrl on the intent's data, with its result turned into a flag and a message.
 */
#include "platform/device/desktop_device.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/clipboard.h"
#include "platform/device/url_policy.h"

namespace platform::device {

OpenUrlResult DesktopDevice::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url, rule_)) {
    // Links can carry sign-in state, so only the fact is logged.
    eng::Log::Warning(kRefusedLink);
    return OpenUrlResult::Refused;
  }
  if (!spawner_.Spawn({kOpener, std::string(url)})) {
    eng::Log::Error(std::string(kCouldNotStart) + kOpener + " to open a link");
    return OpenUrlResult::Failed;
  }
  // Says that the opener was spawned, not that it showed the link.
  return OpenUrlResult::Opened;
}

StartActivityResult DesktopDevice::StartActivity(const Intent& intent) {
  switch (OpenUrl(intent.data)) {
    case OpenUrlResult::Opened:
      return {true, {}};
    case OpenUrlResult::Refused:
      return {false, "the intent's address is not a link this build opens"};
    case OpenUrlResult::Failed:
      break;
  }
  return {false, std::string("could not start ") + kOpener};
}

bool DesktopDevice::SetClipboardText(std::string_view text) {
  return eng::render::SetClipboardText(std::string(text));
}

bool DesktopDevice::HasPermission(std::string_view permission) const {
  // Only audio recording asks the capture check, and only when one is set; otherwise permission
  // counts as granted.
  if (permission == kRecordAudioPermission && canCapture_) return canCapture_();
  return true;
}

}  // namespace platform::device
