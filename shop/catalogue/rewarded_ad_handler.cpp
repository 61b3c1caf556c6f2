/*
 * Takes one rewarded video at a time from request to close. RequestViewAd sets requesting_ and
 * holds the loading screen until PlayVideoAd or HandleRequestError answers. PlayVideoAd shows the
 * ad, AdOpened passes the busy state from requesting_ to activeAd_, and the reward, the close or
 * an error clears it.
 */
#include "shop/catalogue/rewarded_ad_handler.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/ui/names.h"

namespace brimble {

// Wraps a step so that the service may keep the callback longer than the handler lives. The
// callback holds only a weak pointer to the cell in self_, and does nothing once that has expired
// or holds null.
template <class... Args>
std::function<void(Args...)> RewardedAdHandler::Guarded(void (RewardedAdHandler::*step)(Args...)) {
  std::weak_ptr<RewardedAdHandler*> alive = self_;
  return [alive, step](Args... args) {
    std::shared_ptr<RewardedAdHandler*> self = alive.lock();
    if (self && *self) ((*self)->*step)(args...);
  };
}

RewardedAdHandler::RewardedAdHandler(platform::ads::RewardedAds* service,
                                     platform::ads::AdsSettings settings,
                                     std::function<void()> onReward,
                                     std::function<void(const std::string&)> onError)
    : service_(service),
      settings_(std::move(settings)),
      self_(std::make_shared<RewardedAdHandler*>(this)) {
  if (service_) {
    service_->Initialize(
        settings_.AppKey,
        [](const std::string& network) { eng::Log::Info(network + " Initialized Successfully."); },
        [](const std::string& reason) { eng::Log::Warning("ads: " + reason); });
    service_->SetConsent(settings_.Consent);
  }
  onReward_ = std::move(onReward);
  onError_ = std::move(onError);
}

// A step that is still running keeps the cell alive through its lock, so expiry alone would not
// stop a further callback; the null does.
RewardedAdHandler::~RewardedAdHandler() {
  *self_ = nullptr;
}

void RewardedAdHandler::RequestViewAd() {
  if (busy()) return;
  if (!service_) {
    if (onError_) onError_(std::string(Names::ErrorLoadingAd()));
    return;
  }
  // Set before the service is called, so that an answer arriving within the call is not
  // overwritten afterwards.
  requesting_ = true;
  if (LoadingScreen* screen = LoadingScreen::Instance()) loading_ = screen->Hold();
  service_->RequestRewarded(settings_.ZoneId, Guarded<const Ad&>(&RewardedAdHandler::PlayVideoAd),
                            Guarded<const AdError&>(&RewardedAdHandler::HandleRequestError));
}

void RewardedAdHandler::HandleRequestError(const AdError& error) {
  loading_ = {};
  // Cleared before the error action runs, so that the action can ask for another video at once.
  requesting_ = false;
  // The network's own words for an empty zone; anything else is a loading error to the player.
  const bool own = error.kind == platform::ads::AdErrorKind::NoFill && !error.message.empty();
  if (!own) eng::Log::Warning("ads: no video: " + error.message);
  if (onError_) onError_(own ? error.message : std::string(Names::ErrorLoadingAd()));
}

void RewardedAdHandler::PlayVideoAd(const Ad& ad) {
  // Only the loading screen is released here. requesting_ stays set until AdOpened or ShowError,
  // so no second request slips in before the ad opens.
  loading_ = {};
  platform::ads::ShowCallbacks callbacks;
  callbacks.opened = Guarded<const Ad&>(&RewardedAdHandler::AdOpened);
  callbacks.rewarded = Guarded<const Ad&>(&RewardedAdHandler::AdRewarded);
  callbacks.closed = Guarded<const Ad&>(&RewardedAdHandler::AdClosed);
  callbacks.error = Guarded<const AdError&>(&RewardedAdHandler::ShowError);
  service_->Show(ad.responseId, std::move(callbacks));
}

void RewardedAdHandler::AdOpened(const Ad& ad) {
  requesting_ = false;
  activeAd_ = ad.responseId;
}

void RewardedAdHandler::AdRewarded(const Ad& ad) {
  // Only the ad on screen earns: a reward reported after its close (or for another ad) is not.
  if (!activeAd_ || *activeAd_ != ad.responseId) {
    eng::Log::Warning("ads: a reward for an ad that is not on screen; ignored");
    return;
  }
  // Clearing this before the reward action means a repeated report for the same ad fails the check
  // above, and the close that follows does not count as early.
  activeAd_.reset();
  if (onReward_) onReward_();
}

void RewardedAdHandler::AdClosed(const Ad& ad) {
  // An id that is still set means no reward has come; a close after the reward calls no action.
  const bool early = activeAd_ && *activeAd_ == ad.responseId;
  activeAd_.reset();
  if (early && onError_) onError_(std::string(Names::UserClosedAd()));
}

void RewardedAdHandler::ShowError(const AdError& error) {
  requesting_ = false;
  activeAd_.reset();
  eng::Log::Warning("ads: the video could not be shown: " + error.message);
  if (onError_) onError_(std::string(Names::ErrorLoadingAd()));
}

}  // namespace brimble
