/*
 * Answers as a small ad network: an init route, a rewarded-video route and the creatives'
 * pictures. Both API routes test the key header first; the rewarded route then tests the zone and
 * answers by the mode a test has set. The handlers capture a shared pointer to the world, which
 * keeps it alive for them, and they share its mode, counter and consent flag with the accessors
 * under one mutex.
 */
#include "standin/world/shop_world_ads.h"

#include <nlohmann/json.hpp>

#include "standin/server.h"
#include "standin/world/assets_pictures.h"
#include "standin/world/assets_png.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kCreatives = 3;
constexpr int kPictureSize = 480;
const char* const kTitles[kCreatives] = {"بازی تازه‌ی پازل را امتحان کن",
                                         "یک فنجان قهوه، همین حالا", "سفر تابستانی با تخفیف"};

bool WellFormedKey(const std::string& key) {
  if (key.size() != 70) return false;
  for (char c : key)
    if (c < 'a' || c > 'z') return false;
  return true;
}

// Malformed JSON arrives here as a discarded value, which fails the object test. A zone is 24
// lower-case hexadecimal digits.
bool WellFormedZone(const Json& body) {
  if (!body.is_object() || !body.contains("zoneId") || !body["zoneId"].is_string()) return false;
  const std::string zone = body["zoneId"].get<std::string>();
  if (zone.size() != 24) return false;
  for (char c : zone)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

Reply Unknown() {
  return Reply::Json({{"message", "unknown application key"}}, 401);
}

}  // namespace

void AdNetworkWorld::Register(Server& server, const std::shared_ptr<AdNetworkWorld>& self) {
  const std::string base = options_.path;
  server.Route("GET", base + "v1/init", [self](const Request& request) {
    if (!WellFormedKey(request.header(kKeyHeader))) return Unknown();
    return Reply::Json({{"network", self->options_.network}});
  });
  server.Route("POST", base + "v1/rewarded", [self, base](const Request& request) {
    if (!WellFormedKey(request.header(kKeyHeader))) return Unknown();
    const Json body = Json::parse(request.body, nullptr, false);
    if (!WellFormedZone(body)) return Reply::Json({{"message", "unknown zone"}}, 400);
    std::lock_guard lock(self->mutex_);
    // Noted before the mode is looked at, so a request that gets no ad or a failure still records
    // its consent; an absent flag counts as false.
    self->lastConsent_ = body.value("consent", false);
    switch (self->mode_) {
      case Mode::Failure:
        return Reply::Status(503, "the ad network is down");
      case Mode::NoFill:
        return Reply::Json({{"fill", false}, {"message", kNoFillMessage}});
      case Mode::Fill:
        break;
    }
    // The counter is raised here, so the first fill takes title 0, picture 1.png and the id ad-1,
    // and the fourth takes title 0 again with the id ad-4.
    const int n = self->fills_++ % kCreatives;
    // The picture's address repeats the host the client asked, so it leads back to this server.
    const std::string host = request.header("Host");
    Json creative{{"title", kTitles[n]},
                  {"pictureUrl",
                   "http://" + host + "/" + base + "creatives/" + std::to_string(n + 1) + ".png"},
                  {"seconds", self->options_.seconds}};
    return Reply::Json({{"fill", true},
                        {"responseId", "ad-" + std::to_string(self->fills_)},
                        {"creative", std::move(creative)}});
  });
  // Drawn and encoded once, at registration; the names run from 1 to match the n + 1 in the
  // creative's address.
  for (int n = 1; n <= kCreatives; ++n) {
    Picture picture = DrawOfferPicture(700 + n, kPictureSize, kPictureSize);
    server.Route(
        "GET", base + "creatives/" + std::to_string(n) + ".png",
        Reply::Text(EncodeStoredPng(picture.width, picture.height, picture.rgba), "image/png"));
  }
}

void AdNetworkWorld::SetMode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

int AdNetworkWorld::fills() const {
  std::lock_guard lock(mutex_);
  return fills_;
}

bool AdNetworkWorld::lastConsent() const {
  std::lock_guard lock(mutex_);
  return lastConsent_;
}

std::shared_ptr<AdNetworkWorld> RegisterAdNetworkWorld(Server& server,
                                                       AdNetworkWorld::Options options) {
  auto world = std::make_shared<AdNetworkWorld>(std::move(options));
  world->Register(server, world);
  return world;
}

}  // namespace standin
