/*
 * Turns the ad server's replies into callbacks for the caller. A successful Initialize unlocks
 * RequestRewarded, which keeps each fill in filled_ under its response id; Show takes it out
 * again, opens an AdOverlay and starts the picture's download. Reply handlers that use the service
 * first check self_ through a weak pointer, and results reach the caller through Post. The
 * picture's reply needs only the overlay, so it holds a handle to that instead.
 */
#include "platform/ads/desktop_ads.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/assets/server_picture.h"
#include "platform/json/json.h"

namespace platform::ads {
namespace {

constexpr const char* kKeyHeader = "X-Ad-App-Key";

std::string TextMember(const nlohmann::json& object, std::string_view name) {
  const nlohmann::json* member = json::FindMember(object, name);
  const std::string* text = member ? member->get_ptr<const std::string*>() : nullptr;
  return text ? *text : std::string();
}

// Judges the body alone, not the status, so callers test succeeded() as well.
std::optional<nlohmann::json> ObjectReply(const HttpResponse& reply) {
  std::optional<nlohmann::json> body = json::Parse(reply.text());
  if (!body || !body->is_object()) return std::nullopt;
  return body;
}

// Why a reply gives no usable answer, for the log and the error's text.
std::string Trouble(const HttpResponse& reply) {
  if (reply.transportFailed())
    return std::string("the ad server gave no reply (") + ToString(reply.failure) + ")";
  return "the ad server answered " + std::to_string(reply.status);
}

std::string Origin(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  // The search starts behind "://", or it would stop at the scheme's own slashes. An address
  // without a path gives npos, and substr then keeps the whole text, port included.
  const size_t path = url.find('/', scheme + 3);
  return url.substr(0, path);
}

}  // namespace

// self_ is a shared box around the raw pointer. Callbacks hold the box weakly, so they can tell
// whether the service still exists without prolonging its life.
DesktopRewardedAds::DesktopRewardedAds(eng::Engine& engine, HttpClient& http, Options options)
    : engine_(engine),
      http_(http),
      options_(std::move(options)),
      queue_(engine.mainThreadShared()),
      self_(std::make_shared<DesktopRewardedAds*>(this)) {}

DesktopRewardedAds::~DesktopRewardedAds() {
  *self_ = nullptr;
  // The overlay belongs to the scene and can outlive the service. Its callbacks capture this, so
  // they are cleared before it dangles.
  if (AdOverlay* shown = overlay_.get()) {
    shown->onRewarded = nullptr;
    shown->onClosed = nullptr;
  }
}

HttpRequest DesktopRewardedAds::Make(std::string method, const std::string& path,
                                     std::string body) const {
  HttpRequest request;
  request.method = std::move(method);
  request.url = options_.server + path;
  request.headers.push_back({kKeyHeader, appKey_});
  request.headers.push_back({"Accept", "application/json"});
  if (!body.empty()) {
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(body);
  }
  request.timeoutSeconds = options_.timeoutSeconds;
  return request;
}

void DesktopRewardedAds::Post(std::function<void()> action) {
  std::weak_ptr<DesktopRewardedAds*> alive = self_;
  // The check runs when the action's turn comes, not when it is queued, so actions already waiting
  // are dropped if the service goes first.
  queue_->Post([alive, action = std::move(action)] {
    std::shared_ptr<DesktopRewardedAds*> self = alive.lock();
    if (self && *self) action();
  });
}

void DesktopRewardedAds::Initialize(const std::string& appKey, Initialized onSuccess,
                                    InitFailed onFailure) {
  // Capturing this is sound only because fail is called either directly below or in the reply
  // handler after its liveness check.
  auto fail = [this, onFailure](std::string why) {
    Post([onFailure, why] {
      if (onFailure) onFailure(why);
    });
  };
  if (appKey.empty() || options_.server.empty()) {
    fail("the ads service has no application key or ad server");
    return;
  }
  // Must come before Make, which copies appKey_ into the request's header.
  appKey_ = appKey;
  std::weak_ptr<DesktopRewardedAds*> alive = self_;
  http_.Start(Make("GET", "v1/init"), [alive, onSuccess, fail](const HttpResponse& reply) {
    std::shared_ptr<DesktopRewardedAds*> self = alive.lock();
    if (!self || !*self) return;
    std::optional<nlohmann::json> body = ObjectReply(reply);
    const std::string network = body ? TextMember(*body, "network") : std::string();
    if (!reply.succeeded() || network.empty()) {
      // A successful reply without a name gets its own text, while a 503 reads "the ad server
      // answered 503".
      fail(reply.succeeded() ? "the ad server's answer names no network" : Trouble(reply));
      return;
    }
    (*self)->initialized_ = true;
    (*self)->Post([onSuccess, network] {
      if (onSuccess) onSuccess(network);
    });
  });
}

void DesktopRewardedAds::RequestRewarded(const std::string& zoneId, Filled onFill, Failed onError) {
  auto fail = [this, onError](AdErrorKind kind, std::string why) {
    Post([onError, error = AdError{kind, std::move(why)}] {
      if (onError) onError(error);
    });
  };
  if (!initialized_) {
    fail(AdErrorKind::NotInitialized, "the ads service is not initialised");
    return;
  }
  // Consent is read as the request is built, so a later SetConsent affects only later requests.
  nlohmann::ordered_json body{{"zoneId", zoneId}, {"consent", consent_}};
  std::weak_ptr<DesktopRewardedAds*> alive = self_;
  http_.Start(
      Make("POST", "v1/rewarded", body.dump()), [alive, onFill, fail](const HttpResponse& reply) {
        std::shared_ptr<DesktopRewardedAds*> self = alive.lock();
        if (!self || !*self) return;
        std::optional<nlohmann::json> answer = ObjectReply(reply);
        if (!reply.succeeded() || !answer) {
          eng::Log::Warning("ads: " + (reply.succeeded() ? std::string("an unreadable fill reply")
                                                         : Trouble(reply)));
          fail(AdErrorKind::Failed, reply.succeeded() ? "unreadable reply" : Trouble(reply));
          return;
        }
        const nlohmann::json* filled = json::FindMember(*answer, "fill");
        // Only a JSON true is a fill; an absent member, a false or the text "true" all end as
        // NoFill.
        if (!filled || !filled->is_boolean() || !filled->get<bool>()) {
          fail(AdErrorKind::NoFill, TextMember(*answer, "message"));
          return;
        }
        const nlohmann::json* creative = json::FindMember(*answer, "creative");
        // The id is the key into filled_, so a fill without one could not be shown. A repeated id
        // replaces the ad stored under it.
        std::string id = TextMember(*answer, "responseId");
        if (id.empty() || !creative || !creative->is_object()) {
          fail(AdErrorKind::Failed, "a fill without an ad");
          return;
        }
        Creative ad;
        ad.title = TextMember(*creative, "title");
        ad.pictureUrl = TextMember(*creative, "pictureUrl");
        const nlohmann::json* seconds = json::FindMember(*creative, "seconds");
        // A length that is absent or not a number becomes 0, which makes the reward due in the
        // overlay's first Update.
        ad.seconds = seconds && seconds->is_number() ? seconds->get<double>() : 0;
        (*self)->filled_[id] = std::move(ad);
        (*self)->Post([onFill, response = AdResponse{id}] {
          if (onFill) onFill(response);
        });
      });
}

void DesktopRewardedAds::Show(const std::string& responseId, ShowCallbacks callbacks) {
  auto it = filled_.find(responseId);
  // A refusal because another ad is on screen leaves this one in filled_, so the same id can be
  // shown later. Both refusals carry the kind UnknownAd and differ only in the message.
  if (it == filled_.end() || overlay_) {
    const char* why = overlay_ ? "another ad is on screen" : "no such ad to show";
    Post([error = callbacks.error, why] {
      if (error) error(AdError{AdErrorKind::UnknownAd, why});
    });
    return;
  }
  // Moved out before the erase destroys the entry. With the entry gone, a second Show of the same
  // id is refused.
  const Creative creative = std::move(it->second);
  filled_.erase(it);
  AdOverlay* shown = AdOverlay::Open(engine_, creative, options_.skipLabel, options_.closeLabel);
  overlay_ = shown;
  const AdResponse response{responseId};
  // Open itself calls neither callback, so setting them now misses nothing. Each one only posts,
  // which keeps the caller's code out of the overlay's Update and Close.
  shown->onRewarded = [this, rewarded = callbacks.rewarded, response] {
    Post([rewarded, response] {
      if (rewarded) rewarded(response);
    });
  };
  shown->onClosed = [this, closed = callbacks.closed, response] {
    Post([closed, response] {
      if (closed) closed(response);
    });
  };
  // Queued before the overlay has had an Update, so the caller hears opened ahead of rewarded and
  // closed.
  Post([opened = callbacks.opened, response] {
    if (opened) opened(response);
  });
  if (!creative.pictureUrl.empty()) FetchPicture(creative.pictureUrl);
}

void DesktopRewardedAds::FetchPicture(const std::string& url) {
  // An https picture may come from any host; any other must share scheme, host and port with the
  // ad server.
  if (!url.starts_with("https://") && Origin(url) != Origin(options_.server)) {
    eng::Log::Warning("ads: a creative's picture is neither https nor the ad server's; skipped");
    return;
  }
  // A plain GET: the application key goes to the ad server alone.
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = options_.timeoutSeconds;
  // The handle is copied now rather than read from overlay_ when the reply comes, so a late
  // picture cannot land on the next ad.
  eng::Handle<AdOverlay> target = overlay_;
  http_.Start(std::move(request), [target](const HttpResponse& reply) {
    AdOverlay* shown = target.get();
    if (!shown) return;
    std::string error;
    std::shared_ptr<eng::render::Texture> picture =
        reply.succeeded() ? assets::DecodeServerPicture(reply.body, &error) : nullptr;
    // A failed picture does not end the ad: the faint frame stays and the countdown goes on.
    if (!picture) {
      eng::Log::Warning("ads: the creative's picture did not load");
      return;
    }
    shown->SetPicture(std::move(picture));
  });
}

}  // namespace platform::ads
