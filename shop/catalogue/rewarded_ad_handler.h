#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ui/loading_screen.h"
#include "platform/ads/ads_settings.h"
#include "platform/ads/rewarded_ads.h"

namespace brimble {

// Drives the rewarded-video service for the shop's two video cards: one request at a time,
// the loading screen while it is asked for, then the ad full screen. The reward action runs
// only when the ad on screen reports its reward; closing it before then calls the error action
// with the closed-ad text, and so does any failure with its own text. The service's callbacks
// come on the main thread; once the handler is gone they do nothing.
class RewardedAdHandler {
 public:
  using Ad = platform::ads::AdResponse;
  using AdError = platform::ads::AdError;

  // Initialises `service` (none: every request fails with the loading error) with the
  // settings' key and sets its consent flag.
  RewardedAdHandler(platform::ads::RewardedAds* service, platform::ads::AdsSettings settings,
                    std::function<void()> onReward,
                    std::function<void(const std::string&)> onError);
  ~RewardedAdHandler();
  RewardedAdHandler(const RewardedAdHandler&) = delete;
  RewardedAdHandler& operator=(const RewardedAdHandler&) = delete;

  // Asks for one video; nothing while one is being asked for or on screen.
  void RequestViewAd();

  // The service's answers.
  void PlayVideoAd(const Ad& ad);
  void HandleRequestError(const AdError& error);
  void AdOpened(const Ad& ad);
  void AdRewarded(const Ad& ad);
  void AdClosed(const Ad& ad);
  void ShowError(const AdError& error);

  const std::optional<std::string>& activeAd() const { return activeAd_; }
  bool busy() const { return requesting_ || activeAd_.has_value(); }

 private:
  template <class... Args>
  std::function<void(Args...)> Guarded(void (RewardedAdHandler::*step)(Args...));

  platform::ads::RewardedAds* service_;
  platform::ads::AdsSettings settings_;
  std::function<void()> onReward_;
  std::function<void(const std::string&)> onError_;
  std::optional<std::string> activeAd_;
  bool requesting_ = false;
  LoadingScreen::Share loading_;
  std::shared_ptr<RewardedAdHandler*> self_;
};

}  // namespace brimble
