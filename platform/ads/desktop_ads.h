#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/http/http_client.h"

namespace eng {
class Engine;
class MainThreadQueue;
}  // namespace eng

namespace platform::ads {

// The rewarded videos of the desktop build: an ad server reached over HTTP fills each request
// with a creative (a picture, a title and its length), which is shown full screen with its
// countdown and a close button (AdOverlay).
//
// The ad server speaks JSON. Every request carries the application key in the header
// "X-Ad-App-Key", never in the address. "GET v1/init" answers {"network": name} for a key it
// knows; "POST v1/rewarded" with {"zoneId", "consent"} answers {"fill": true, "responseId",
// "creative": {"title", "pictureUrl", "seconds"}} or {"fill": false, "message"}. A creative's
// picture is fetched only over https or from the ad server itself.
//
// Callbacks are posted to the engine's main-thread queue, so they run in a later frame in the
// order they came; destroying the service drops every pending one.
class DesktopRewardedAds : public RewardedAds {
 public:
  struct Options {
    std::string server;      // the ad server, ending in "/"
    std::string skipLabel;   // the close button's text while the video plays
    std::string closeLabel;  // and once the reward is due
    double timeoutSeconds = 10;
  };

  DesktopRewardedAds(eng::Engine& engine, HttpClient& http, Options options);
  ~DesktopRewardedAds() override;

  void Initialize(const std::string& appKey, Initialized onSuccess, InitFailed onFailure) override;
  void SetConsent(bool given) override { consent_ = given; }
  void RequestRewarded(const std::string& zoneId, Filled onFill, Failed onError) override;
  void Show(const std::string& responseId, ShowCallbacks callbacks) override;

  bool initialized() const { return initialized_; }
  bool consent() const { return consent_; }
  // The ad on screen, while there is one.
  AdOverlay* overlay() const { return overlay_.get(); }

 private:
  HttpRequest Make(std::string method, const std::string& path, std::string body = {}) const;
  void Post(std::function<void()> action);
  void FetchPicture(const std::string& url);

  eng::Engine& engine_;
  HttpClient& http_;
  Options options_;
  std::shared_ptr<eng::MainThreadQueue> queue_;
  // Read by the callbacks in flight: empty once the service is gone.
  std::shared_ptr<DesktopRewardedAds*> self_;
  std::string appKey_;
  bool initialized_ = false;
  bool consent_ = false;
  int nextLocalId_ = 1;
  std::map<std::string, Creative> filled_;  // by response id, until shown
  eng::Handle<AdOverlay> overlay_;
};

}  // namespace platform::ads
