#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/url_policy.h"

namespace platform::device {

// A device for tests: answers what the test sets and records vibrations, opened links,
// permission requests, started intents and what was copied (a device without a clipboard
// refuses copies when `hasClipboard` is off). Links go through the same policy as on a real
// device; refused ones are recorded apart. Permissions are granted as the test says.
class FakeDevice final : public Device {
 public:
  std::optional<int> sdkLevel;  // not Android unless set
  LinkRule rule = LinkRule::Release;
  KeyboardHeight keyboard{0.0f, {}};
  int vibrations = 0;
  std::vector<std::string> openedUrls;
  std::vector<std::string> refusedUrls;
  std::set<std::string, std::less<>> grantedPermissions;
  std::vector<std::string> requestedPermissions;
  // What a request's dialog answers: granted when set (the next HasPermission sees it).
  bool grantOnRequest = false;
  // What the system says about explaining a refusal, until the test changes it.
  bool showRationale = false;
  std::vector<Intent> startedIntents;
  StartActivityResult activityResult{true, {}};
  bool hasClipboard = true;
  std::vector<std::string> copied;

  std::optional<int> SdkLevel() const override { return sdkLevel; }
  KeyboardHeight KeyboardHeightRatio() const override { return keyboard; }
  void Vibrate() override { ++vibrations; }
  OpenUrlResult OpenUrl(std::string_view url) override {
    if (!IsOpenableUrl(url, rule)) {
      refusedUrls.emplace_back(url);
      return OpenUrlResult::Refused;
    }
    openedUrls.emplace_back(url);
    return OpenUrlResult::Opened;
  }
  bool HasPermission(std::string_view permission) const override {
    return grantedPermissions.count(permission) > 0;
  }
  void RequestPermission(std::string_view permission) override {
    requestedPermissions.emplace_back(permission);
    if (grantOnRequest) grantedPermissions.emplace(permission);
  }
  bool ShouldShowRequestPermissionRationale(std::string_view) const override {
    return showRationale;
  }
  StartActivityResult StartActivity(const Intent& intent) override {
    startedIntents.push_back(intent);
    return activityResult;
  }
  bool SetClipboardText(std::string_view text) override {
    if (!hasClipboard) return false;
    copied.emplace_back(text);
    return true;
  }
};

}  // namespace platform::device
