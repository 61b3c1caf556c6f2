#include "standin/world/profile_world.h"

#include <charconv>
#include <utility>

#include "standin/server.h"
#include "standin/world/wire_codes.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

using result::kInvalidToken;
constexpr size_t kShortestName = 3, kLongestName = 20;  // in characters

std::optional<int64_t> ParseId(const std::string& text) {
  int64_t id = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, id);
  if (error != std::errc() || at != end) return std::nullopt;
  return id;
}

// The characters of UTF-8 text; none when it is not UTF-8.
std::optional<std::u32string> Decode(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80         ? 0
                      : (c >> 5) == 6  ? 1
                      : (c >> 4) == 14 ? 2
                      : (c >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0))
      return std::nullopt;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Emoji, pictographs, dingbats and combining marks: what the client's name field refuses.
bool IsSymbolOrMark(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
         (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x1F000 && cp <= 0x1FAFF) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp < 0x20;
}

// Medals by how far the player has come: the first-win medal for anyone with a win, more
// for higher levels.
Json MedalsOf(int64_t id, int32_t level) {
  Json medals = Json::array();
  if (level >= 5)
    medals.push_back({{"Count", 1 + static_cast<int32_t>(id % 4)},
                      {"Description", "قهرمان لیگ هفتگی"},
                      {"PictureId", 3}});
  medals.push_back({{"Count", 1}, {"Description", "اولین برد"}, {"PictureId", 1}});
  if (level >= 2)
    medals.push_back({{"Count", 2 + static_cast<int32_t>(id % 3)},
                      {"Description", "ده برد پشت سر هم"},
                      {"PictureId", 2}});
  return medals;
}

Json Profile(int64_t id, const std::string& name, int32_t avatar, std::optional<int32_t> crown,
             int32_t level, int32_t score, Json group) {
  const int32_t wins = level * 7 + static_cast<int32_t>(id % 11);
  Json out;
  out["AvatarId"] = avatar;
  out["DisplayName"] = name;
  out["Level"] = level;
  out["MaxLeagueScoreRecord"] = score + 120;
  out["MaxEventScoreRecord"] = level * 15;
  out["PlayedTime"] = "12:30:00";
  out["Rank"] = score > 0 ? Json(static_cast<int32_t>(1 + id % 97)) : Json(nullptr);
  out["Score"] = score > 0 ? Json(score) : Json(nullptr);
  out["TeamWins"] = wins / 3;
  out["UniqueCode"] = "BR" + std::to_string(id);
  out["UserId"] = id;
  out["Wins"] = wins;
  out["CrownId"] = crown ? Json(*crown) : Json(nullptr);
  out["Medals"] = MedalsOf(id, level);
  out["Group"] = std::move(group);
  return out;
}

}  // namespace

ProfileWorld::ProfileWorld(std::shared_ptr<WorldState> state, GroupLine groupOf)
    : state_(std::move(state)), groupOf_(std::move(groupOf)) {}

void ProfileWorld::AddSource(Source source) {
  std::lock_guard lock(mutex_);
  sources_.push_back(std::move(source));
}

Json ProfileWorld::ProfileOf(int64_t id) const {
  if (std::optional<WorldAccount> a = state_->Account(id)) {
    Json group = a->groupId && groupOf_ ? groupOf_(id) : Json(nullptr);
    return Profile(a->id, a->displayName, a->avatar, a->crownId, a->level, a->score,
                   std::move(group));
  }
  std::vector<Source> sources;
  {
    std::lock_guard lock(mutex_);
    sources = sources_;
  }
  for (const Source& source : sources)
    if (std::optional<ProfilePerson> p = source(id))
      return Profile(p->id, p->name, p->avatar, p->crownId, p->level, p->score, nullptr);
  return nullptr;
}

std::optional<std::string> ProfileWorld::NameProblem(const std::string& name) {
  std::optional<std::u32string> chars = Decode(name);
  if (!chars) return "نام نامعتبر است";
  if (!chars->empty() && (chars->front() == U' ' || chars->back() == U' '))
    return "نام نباید با فاصله شروع یا تمام شود";
  if (chars->size() < kShortestName) return "نام باید حداقل 3 کاراکتر باشد";
  if (chars->size() > kLongestName) return "نام حداکثر 20 کاراکتر است";
  for (char32_t c : *chars)
    if (IsSymbolOrMark(c)) return "نام نباید نماد، شکلک یا اعراب داشته باشد";
  return std::nullopt;
}

void ProfileWorld::Register(Server& server, const std::shared_ptr<ProfileWorld>& self) {
  const std::string api = state_->options().apiVersion;
  server.Route("GET", api + profile_routes::kGetProfile, [self](const Request& request) {
    if (!self->state_->Authorized(request)) return Reply::Envelope(kInvalidToken, "invalid token");
    std::optional<int64_t> id = ParseId(request.queryValue("userId").value_or(""));
    Json profile = id ? self->ProfileOf(*id) : Json(nullptr);
    if (profile.is_null()) return Reply::Envelope(kProfileNotFound, "کاربر پیدا نشد");
    return Reply::Envelope(0, "", std::move(profile));
  });
  server.Route("POST", api + profile_routes::kChangeName, [self](const Request& request) {
    std::optional<WorldSession> session = self->state_->Authorized(request);
    if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
    Json body = Json::parse(request.body, nullptr, false);
    auto member = body.is_object() ? body.find("displayName") : body.end();
    if (!body.is_object() || member == body.end() || !member->is_string())
      return Reply::Envelope(kProfileRefused, "نام فرستاده نشده");
    const std::string name = member->get<std::string>();
    if (std::optional<std::string> problem = NameProblem(name))
      return Reply::Envelope(kProfileRefused, *problem);
    bool paid = false;
    self->state_->Update(session->accountId, [&](WorldAccount& a) {
      const int32_t price = a.displayName.empty() ? 0 : kRenamePrice;
      if (a.coins < price) return;
      a.coins -= price;
      a.displayName = name;
      paid = true;
    });
    if (!paid) return Reply::Envelope(kProfileRefused, "سکه کافی نداری");
    return Reply::Envelope(0);
  });
}

std::shared_ptr<ProfileWorld> RegisterProfileWorld(Server& server,
                                                   std::shared_ptr<WorldState> state,
                                                   ProfileWorld::GroupLine groupOf) {
  auto world = std::make_shared<ProfileWorld>(std::move(state), std::move(groupOf));
  world->Register(server, world);
  return world;
}

}  // namespace standin
