#pragma once
#include <functional>
#include <string>

// The rewarded-video ads service: a player watches a video and earns a reward for it. The
// service is initialised once with the application's key, asked for one ad of a zone at a time
// and then shown by the ad's response id. Every callback arrives on the main thread, in a later
// frame than the call that caused it, and never after the caller has gone (see each provider).
namespace platform::ads {

// One ad the network filled a request with; show it by its response id.
struct AdResponse {
  std::string responseId;
};

enum class AdErrorKind {
  NotInitialized,  // asked before a successful initialisation
  NoFill,          // the network has no ad for the zone now
  Failed,          // the network could not be reached or answered badly
  UnknownAd,       // shown by a response id the service does not hold (or showed already)
};

struct AdError {
  AdErrorKind kind = AdErrorKind::Failed;
  // The network's own words for a no-fill; a short technical text otherwise.
  std::string message;
};

// What a shown ad reports. `rewarded` comes once the whole video has played; `closed` when the
// player leaves it, before or after the reward; `error` when it cannot be shown at all.
struct ShowCallbacks {
  std::function<void(const AdResponse&)> opened;
  std::function<void(const AdResponse&)> rewarded;
  std::function<void(const AdResponse&)> closed;
  std::function<void(const AdError&)> error;
};

class RewardedAds {
 public:
  using Initialized = std::function<void(const std::string& networkName)>;
  using InitFailed = std::function<void(const std::string& reason)>;
  using Filled = std::function<void(const AdResponse&)>;
  using Failed = std::function<void(const AdError&)>;

  virtual ~RewardedAds() = default;

  virtual void Initialize(const std::string& appKey, Initialized onSuccess,
                          InitFailed onFailure) = 0;
  // Whether the player agreed to personalised ads; sent with every request from then on.
  virtual void SetConsent(bool given) = 0;
  virtual void RequestRewarded(const std::string& zoneId, Filled onFill, Failed onError) = 0;
  virtual void Show(const std::string& responseId, ShowCallbacks callbacks) = 0;
};

}  // namespace platform::ads
