#include "standin/world/prompts_world.h"

#include <utility>

#include "platform/json/iso_date_time.h"
#include "standin/server.h"
#include "standin/world/wire_codes.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

using result::kInvalidToken;
constexpr int64_t kTicksPerSecond = 10'000'000;

Json Item(int64_t secondsAgo, const char* title, const char* text, const char* link,
          std::optional<int> coins, std::optional<int> gems) {
  const platform::DateTime sent(UtcNow().Ticks() - secondsAgo * kTicksPerSecond,
                                platform::DateTimeKind::Utc);
  return {{"CreatedDate", platform::FormatIso8601(sent)},
          {"Description", text},
          {"IsPublic", true},
          {"PageUrl", link},
          {"Title", title},
          {"Coins", coins ? Json(*coins) : Json()},
          {"Gems", gems ? Json(*gems) : Json()}};
}

}  // namespace

PromptsWorld::PromptsWorld(std::shared_ptr<WorldState> state, std::string apiVersion)
    : state_(std::move(state)), apiVersion_(std::move(apiVersion)) {}

Json PromptsWorld::Inbox() {
  Json items = Json::array();
  items.push_back(
      Item(90, "جایزه خوش‌آمد",
           "به بازی خوش آمدی! سکه‌های هدیه‌ات در حسابت است.",
           "", 500, std::nullopt));
  items.push_back(Item(
      40 * 60 + 30, "لیگ هفتگی شروع شد",
      "در لیگ این هفته بازی کن و جایزه نفرات برتر را ببر. جدول لیگ هر روز "
      "تازه می‌شود و تا پایان هفته فرصت داری رتبه‌ات را "
      "بالا "
      "ببری.",
      "https://example.com/brimble/news/weekly-league", std::nullopt, 20));
  items.push_back(Item(5 * 3600, "رویداد آخر هفته",
                       "میزهای رویداد از پنجشنبه باز می‌شوند.",
                       "https://example.com/brimble/news/weekend-event", 1500, 10));
  items.push_back(Item(30 * 3600, "هدیه روزانه",
                       "امروز جایزه روزانه‌ات رایگان است.", "", 0,
                       std::nullopt));
  items.push_back(
      Item(6 * 86400, "به‌روزرسانی بازی",
           "کارت‌های جدید و چت صوتی بهتر در نسخه تازه.", "",
           std::nullopt, std::nullopt));
  items.push_back(Item(45 * 86400, "قوانین تازه",
                       "قوانین رفتار در بازی به‌روز شد.",
                       "https://example.com/brimble/rules", std::nullopt, std::nullopt));
  return {{"Items", std::move(items)}};
}

std::vector<PromptsWorld::Rating> PromptsWorld::ratings() const {
  std::lock_guard lock(mutex_);
  return ratings_;
}

int PromptsWorld::rateLaterCount() const {
  std::lock_guard lock(mutex_);
  return rateLater_;
}

void PromptsWorld::Register(Server& server, const std::shared_ptr<PromptsWorld>& self) {
  const std::string api = apiVersion_;
  server.Route("GET", api + prompts_routes::kNews, [self](const Request& request) {
    if (!self->state_->Authorized(request)) return Reply::Envelope(kInvalidToken, "invalid token");
    return Reply::Envelope(0, "", Inbox());
  });
  server.Route("POST", api + prompts_routes::kRate, [self](const Request& request) {
    std::optional<WorldSession> session = self->state_->Authorized(request);
    if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
    // Read by the exact wire names.
    const Json body = Json::parse(request.body, nullptr, false);
    const Json* stars = body.is_object() && body.contains("Stars") ? &body["Stars"] : nullptr;
    const Json* text =
        body.is_object() && body.contains("Description") ? &body["Description"] : nullptr;
    if (!stars || !stars->is_number_integer() || *stars < 1 || *stars > 5 ||
        (text && !text->is_null() && !text->is_string()))
      return Reply::Envelope(kInvalidRating, "امتیاز نامعتبر است");
    Rating rating{session->accountId, stars->get<int>(), std::nullopt};
    if (text && text->is_string()) rating.description = text->get<std::string>();
    {
      std::lock_guard lock(self->mutex_);
      self->ratings_.push_back(std::move(rating));
    }
    self->state_->Update(session->accountId, [](WorldAccount& a) { a.askRating = false; });
    return Reply::Envelope(0);
  });
  server.Route("POST", api + prompts_routes::kRateLater, [self](const Request& request) {
    std::optional<WorldSession> session = self->state_->Authorized(request);
    if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
    {
      std::lock_guard lock(self->mutex_);
      ++self->rateLater_;
    }
    self->state_->Update(session->accountId, [](WorldAccount& a) { a.askRating = false; });
    return Reply::Envelope(0);
  });
  server.Route("POST", api + prompts_routes::kAcceptRules, [self](const Request& request) {
    std::optional<WorldSession> session = self->state_->Authorized(request);
    if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
    self->state_->Update(session->accountId, [](WorldAccount& a) { a.rulesAccepted = true; });
    return Reply::Envelope(0);
  });
}

std::shared_ptr<PromptsWorld> RegisterPromptsWorld(Server& server,
                                                   std::shared_ptr<WorldState> state) {
  const std::string api = state->options().apiVersion;
  auto world = std::make_shared<PromptsWorld>(std::move(state), api);
  world->Register(server, world);
  return world;
}

}  // namespace standin
