#include "standin/world/shop_world.h"

#include <algorithm>
#include <utility>

#include "standin/server.h"
#include "standin/world/assets_pictures.h"
#include "standin/world/assets_png.h"
#include "standin/world/shop_world_stock.h"
#include "standin/world/wire_codes.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;
using namespace shop_stock;

using result::kInvalidToken;
constexpr int64_t kAdWait = kTicksPerHour / 2;

int64_t NowUtc() {
  return UtcNow().Ticks();
}

// The machine's next local midnight, in UTC.
int64_t NextLocalMidnight() {
  const platform::DateTime local = UtcNow().ToLocalTime();
  const int64_t midnight = local.Ticks() - local.Ticks() % kTicksPerDay + kTicksPerDay;
  return platform::DateTime(midnight, platform::DateTimeKind::Local).ToUniversalTime().Ticks();
}

template <class Account>
bool DailyRewardDue(const Account& a) {
  return !a.nextClaim || NowUtc() >= *a.nextClaim;
}

Reply Refuse(int code, std::string message) {
  return Reply::Envelope(code, std::move(message));
}

// A whole number member, or none when absent, null or of another kind.
std::optional<int64_t> Whole(const Json& object, const char* name) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(name);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// The purchase body, read with the exact wire name.
std::optional<int32_t> ShopItemId(const Request& request) {
  Json body = Json::parse(request.body, nullptr, false);
  std::optional<int64_t> id = Whole(body, "shopItemId");
  if (!id) return std::nullopt;
  return static_cast<int32_t>(*id);
}

Json* FindRow(Json& list, int32_t id) {
  if (!list.is_array()) return nullptr;
  for (Json& row : list)
    if (Whole(row, "Id") == id) return &row;
  return nullptr;
}

void MarkOwned(Json& list, const std::set<int32_t>& owned) {
  if (!list.is_array()) return;
  for (Json& row : list)
    if (std::optional<int64_t> id = Whole(row, "Id"); id && owned.count(static_cast<int32_t>(*id)))
      row["IsPurchased"] = true;
}

Json Window(const Json& pool, int start, int count) {
  Json out = Json::array();
  if (!pool.is_array() || pool.empty()) return out;
  const int n = static_cast<int>(pool.size());
  for (int i = 0; i < std::min(count, n); ++i) out.push_back(pool[(start + i) % n]);
  return out;
}

std::string OfferPath(int32_t id, const char* which) {
  return "/shop/offers/" + std::to_string(id) + "/" + which + ".png";
}

}  // namespace

ShopWorld::ShopWorld(std::shared_ptr<WorldState> state, Options options)
    : state_(std::move(state)), options_(std::move(options)) {
  stock_ = Stock(NowUtc());
  avatarPool_ = AvatarPool();
  emotePool_ = EmotePool();
  rotationTime_ = options_.rotationTime
                      ? *options_.rotationTime
                      : platform::DateTime(NextLocalMidnight(), platform::DateTimeKind::Utc);
  stock_["Avatars"] = Window(avatarPool_, 0, kAvatarsShown);
  stock_["Emotes"] = Window(emotePool_, 0, kEmotesShown);
}

std::vector<int32_t> ShopWorld::PictureIds() {
  std::vector<int32_t> ids;
  for (int id = 101; id <= 106; ++id) ids.push_back(id);
  for (int id = 201; id <= 206; ++id) ids.push_back(id);
  for (int id = 401; id <= 406; ++id) ids.push_back(id);
  for (int id = 501; id <= 503; ++id) ids.push_back(id);
  return ids;
}

std::string ShopWorld::CardPicturePath(int32_t offerId) const {
  return OfferPath(offerId, "card");
}

std::string ShopWorld::PopupPicturePath(int32_t offerId) const {
  return OfferPath(offerId, "popup");
}

void ShopWorld::Route(Server& server, const std::shared_ptr<ShopWorld>& self, std::string method,
                      const char* route, Handler handler) {
  server.Route(std::move(method), options_.apiVersion + route,
               [self, route, handler = std::move(handler)](const Request& request) {
                 std::optional<WorldSession> session = self->state_->Authorized(request);
                 if (!session) return Refuse(kInvalidToken, "invalid token");
                 bool takeFirst = false;
                 std::optional<Reply> scripted = self->Scripted(route, takeFirst);
                 if (scripted && !takeFirst) return *scripted;
                 Reply own = handler(session->accountId, request);
                 return scripted ? *scripted : own;
               });
}

void ShopWorld::RegisterInventory(Server& server, const std::shared_ptr<ShopWorld>& self) {
  Route(server, self, "GET", shop_routes::kInventory, [self](int64_t account, const Request&) {
    return Reply::Envelope(0, "", self->Inventory(account));
  });
}

void ShopWorld::Register(Server& server, const std::shared_ptr<ShopWorld>& self) {
  using namespace shop_routes;
  Route(server, self, "GET", kShopItems, [self](int64_t account, const Request& request) {
    const std::string host = request.header("Host");
    return Reply::Envelope(0, "", self->Catalogue(account, host.empty() ? "" : "http://" + host));
  });
  RegisterInventory(server, self);
  auto locked = [self](auto step) {
    return [self, step](int64_t account, const Request& request) {
      std::lock_guard lock(self->mutex_);
      return step(*self, account, request);
    };
  };
  // What the world took is told after its lock is given back.
  auto counted = [self](const char* route, auto handler) {
    return [self, route, handler](int64_t account, const Request& request) {
      Reply reply = handler(account, request);
      if (reply.status == 200 && self->progress_ &&
          nlohmann::json::parse(reply.body, nullptr, false).value("Code", -1) == 0)
        self->progress_(account, route);
      return reply;
    };
  };
  Route(server, self, "POST", kBuyAvatar,
        counted(kBuyAvatar, locked([](ShopWorld& w, int64_t a, const Request& r) {
                  return w.BuyLocked(a, r, "Avatars", &Account::avatars);
                })));
  Route(server, self, "POST", kBuyEmote, locked([](ShopWorld& w, int64_t a, const Request& r) {
          return w.BuyLocked(a, r, "Emotes", &Account::emotes);
        }));
  Route(server, self, "POST", kBuyEmoji,
        locked([](ShopWorld& w, int64_t a, const Request& r) { return w.BuyEmojiLocked(a, r); }));
  Route(server, self, "POST", kBuyLimitedOffer,
        locked([](ShopWorld& w, int64_t a, const Request& r) { return w.BuyOfferLocked(a, r); }));
  Route(server, self, "POST", kClaimDailyReward,
        counted(kClaimDailyReward,
                locked([](ShopWorld& w, int64_t a, const Request&) { return w.ClaimLocked(a); })));
  Route(server, self, "POST", kCoinAd,
        counted(kCoinAd, locked([](ShopWorld& w, int64_t a, const Request&) {
                  return w.AdLocked(a, true);
                })));
  Route(server, self, "POST", kGemAd,
        counted(kGemAd, locked([](ShopWorld& w, int64_t a, const Request&) {
                  return w.AdLocked(a, false);
                })));
  Route(server, self, "POST", kGiveGift,
        locked([](ShopWorld& w, int64_t a, const Request& r) { return w.GiftLocked(a, r); }));
  Route(server, self, "GET", kGetAvatars, locked([](ShopWorld& w, int64_t a, const Request&) {
          return Reply::Envelope(0, "", w.AvatarListLocked(a));
        }));
  Route(server, self, "POST", kSetAvatar,
        locked([](ShopWorld& w, int64_t a, const Request& r) { return w.SetAvatarLocked(a, r); }));

  std::lock_guard lock(mutex_);
  for (const Json& offer : stock_["SpecialOffers"]) {
    const int32_t id = static_cast<int32_t>(Whole(offer, "Id").value_or(0));
    server.Route(
        "GET", CardPicturePath(id),
        Reply::Text(EncodeStoredPng(360, 180, DrawOfferPicture(id, 360, 180).rgba), "image/png"));
    server.Route(
        "GET", PopupPicturePath(id),
        Reply::Text(EncodeStoredPng(400, 400, DrawOfferPicture(id, 400, 400).rgba), "image/png"));
  }
}

std::optional<Reply> ShopWorld::Scripted(const char* route, bool& takeFirst) {
  std::lock_guard lock(mutex_);
  auto it = scripts_.find(std::string_view(route));
  if (it == scripts_.end()) return std::nullopt;
  Reply reply = it->second.reply;
  takeFirst = it->second.takeFirst;
  if (it->second.times > 0 && --it->second.times == 0) scripts_.erase(it);
  return reply;
}

void ShopWorld::Script(std::string_view route, ShopScript script) {
  std::lock_guard lock(mutex_);
  scripts_.insert_or_assign(std::string(route), std::move(script));
}

void ShopWorld::ClearScripts() {
  std::lock_guard lock(mutex_);
  scripts_.clear();
}

void ShopWorld::EditStock(const std::function<void(Json& stock)>& edit) {
  std::lock_guard lock(mutex_);
  edit(stock_);
}

void ShopWorld::SetRotationTime(platform::DateTime time) {
  std::lock_guard lock(mutex_);
  rotationTime_ = time;
}

void ShopWorld::Rotate() {
  std::lock_guard lock(mutex_);
  RotateLocked();
}

int ShopWorld::rotation() const {
  std::lock_guard lock(mutex_);
  return rotation_;
}

void ShopWorld::RotateLocked() {
  ++rotation_;
  stock_["Avatars"] = Window(avatarPool_, rotation_ * 3, kAvatarsShown);
  stock_["Emotes"] = Window(emotePool_, rotation_ * 2, kEmotesShown);
}

void ShopWorld::RotateIfDue() {
  const int64_t now = NowUtc();
  int64_t due = rotationTime_.ToUniversalTime().Ticks();
  if (now < due) return;
  RotateLocked();
  while (due <= now) due += kTicksPerDay;
  rotationTime_ = platform::DateTime(due, platform::DateTimeKind::Utc);
}

void ShopWorld::SetProgressListener(
    std::function<void(int64_t accountId, std::string_view route)> listener) {
  progress_ = std::move(listener);
}

int32_t ShopWorld::LastClaimedDay(int64_t accountId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(accountId);
  return it == accounts_.end() ? 0 : it->second.lastClaimedDay;
}

void ShopWorld::BeginNextDay(int64_t accountId) {
  std::lock_guard lock(mutex_);
  AccountOf(accountId).nextClaim = NowUtc();
}

ShopWorld::Account& ShopWorld::AccountOf(int64_t id) {
  return accounts_[id];
}

Json ShopWorld::Catalogue(int64_t accountId, const std::string& base) {
  std::lock_guard lock(mutex_);
  return CatalogueLocked(accountId, base);
}

Json ShopWorld::CatalogueLocked(int64_t accountId, const std::string& base) {
  RotateIfDue();
  Account& a = AccountOf(accountId);
  Json avatars = stock_["Avatars"], emotes = stock_["Emotes"];
  Json offers = stock_["LimitedTimeOffers"];
  MarkOwned(avatars, a.avatars);
  MarkOwned(emotes, a.emotes);
  MarkOwned(offers, a.offers);
  Json specials = stock_["SpecialOffers"];
  if (specials.is_array()) {
    for (Json& offer : specials) {
      const int32_t id = static_cast<int32_t>(Whole(offer, "Id").value_or(0));
      if (offer.value("PictureUrl", "").empty()) offer["PictureUrl"] = base + CardPicturePath(id);
      if (offer.value("PopupPictureUrl", "").empty())
        offer["PopupPictureUrl"] = base + PopupPicturePath(id);
    }
  }
  Json video = stock_["VideoAd"];
  if (video.is_object()) {
    if (a.coinAdValid && video["Coin"].is_object())
      video["Coin"]["NextValidTime"] = Date(*a.coinAdValid);
    if (a.gemAdValid && video["Gem"].is_object())
      video["Gem"]["NextValidTime"] = Date(*a.gemAdValid);
  }
  const int days =
      stock_["DailyRewards"].is_array() ? static_cast<int>(stock_["DailyRewards"].size()) : 0;
  const int claimable = !DailyRewardDue(a) || days == 0 ? 0 : a.lastClaimedDay % days + 1;

  Json out;
  out["Coins"] = stock_["Coins"];
  out["DailyRewards"] = stock_["DailyRewards"];
  out["DailyRewardClaimableDay"] = claimable;
  out["DailyRewardLastClaimedDay"] = a.lastClaimedDay;
  out["Emotes"] = std::move(emotes);
  out["Gems"] = stock_["Gems"];
  out["SpecialOffers"] = std::move(specials);
  out["StarterPacks"] = stock_["StarterPacks"];
  out["Tickets"] = stock_["Tickets"];
  out["Avatars"] = std::move(avatars);
  out["VideoAd"] = std::move(video);
  out["TypeOrders"] = stock_["TypeOrders"];
  out["Emojis"] = stock_["Emojis"];
  out["LimitedTimeOffers"] = std::move(offers);
  return out;
}

Json ShopWorld::Inventory(int64_t accountId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(accountId);
  const Account a = it == accounts_.end() ? Account{} : it->second;
  Json coupons = Json::array();
  for (const auto& [type, count] : a.coupons) coupons.push_back({{"Type", type}, {"Count", count}});
  return {{"Emojis", a.emojis},
          {"Emotes", Json(std::vector<int32_t>(a.emoteIds.begin(), a.emoteIds.end()))},
          {"GiftCoupons", std::move(coupons)}};
}

bool ShopWorld::Charge(int64_t accountId, const Json& row, const char* coinMember,
                       const char* gemMember) {
  return TakePrice(accountId, Whole(row, coinMember), Whole(row, gemMember), false, {});
}

bool ShopWorld::TakePrice(int64_t accountId, std::optional<int64_t> coins,
                          std::optional<int64_t> gems, bool gemsFirst,
                          const std::function<void(WorldAccount&)>& andThen) {
  bool paid = false;
  state_->Update(accountId, [&](WorldAccount& a) {
    const bool coinsPay = coins && a.coins >= *coins;
    const bool gemsPay = gems && a.gems >= *gems;
    if (gemsPay && (gemsFirst || !coinsPay)) {
      a.gems -= static_cast<int32_t>(*gems);
    } else if (coinsPay) {
      a.coins -= static_cast<int32_t>(*coins);
    } else if (coins || gems) {
      return;
    }
    paid = true;
    if (andThen) andThen(a);
  });
  return paid;
}

Reply ShopWorld::BuyLocked(int64_t accountId, const Request& request, const char* list,
                           std::set<int32_t> Account::*owned) {
  std::optional<int32_t> id = ShopItemId(request);
  Json* row = id ? FindRow(stock_[list], *id) : nullptr;
  if (!row) return Refuse(kShopNotFound, "این محصول پیدا نشد");
  Account& a = AccountOf(accountId);
  if ((a.*owned).count(*id) || row->value("IsPurchased", false))
    return Refuse(kShopRefused, "قبلا خریداری شده");
  const bool avatar = std::string_view(list) == "Avatars";
  if (!Charge(accountId, *row, avatar ? "CoinCost" : "RequiredCoins",
              avatar ? "GemCost" : "RequiredGems"))
    return Refuse(kShopRefused, "موجودی کافی نیست");
  (a.*owned).insert(*id);
  if (avatar) {
    if (std::optional<int64_t> picture = Whole(*row, "Avatar"))
      a.avatarIds.push_back(static_cast<int32_t>(*picture));
  } else {
    if (std::optional<int64_t> emote = Whole(*row, "EmoteId"))
      a.emoteIds.insert(static_cast<int32_t>(*emote));
  }
  return Reply::Envelope(0);
}

Reply ShopWorld::BuyEmojiLocked(int64_t accountId, const Request& request) {
  std::optional<int32_t> id = ShopItemId(request);
  Json* row = id ? FindRow(stock_["Emojis"], *id) : nullptr;
  if (!row) return Refuse(kShopNotFound, "این محصول پیدا نشد");
  if (!Charge(accountId, *row, "RequiredCoins", "RequiredGems"))
    return Refuse(kShopRefused, "موجودی کافی نیست");
  AccountOf(accountId).emojis += static_cast<int32_t>(Whole(*row, "Emojis").value_or(0));
  return Reply::Envelope(0);
}

Reply ShopWorld::BuyOfferLocked(int64_t accountId, const Request& request) {
  std::optional<int32_t> id = ShopItemId(request);
  Json* row = id ? FindRow(stock_["LimitedTimeOffers"], *id) : nullptr;
  if (!row) return Refuse(kShopNotFound, "این پیشنهاد پیدا نشد");
  Account& a = AccountOf(accountId);
  if (a.offers.count(*id)) return Refuse(kShopRefused, "قبلا خریداری شده");
  const bool paid = TakePrice(accountId, Whole(*row, "RequiredCoins"), Whole(*row, "RequiredGems"),
                              true, [&](WorldAccount& w) {
                                w.coins += static_cast<int32_t>(Whole(*row, "Coins").value_or(0));
                                w.gems += static_cast<int32_t>(Whole(*row, "Gems").value_or(0));
                              });
  if (!paid) return Refuse(kShopRefused, "موجودی کافی نیست");
  a.offers.insert(*id);
  a.emojis += static_cast<int32_t>(Whole(*row, "Emojis").value_or(0));
  for (const Json& emote : (*row)["EmoteIds"])
    if (emote.is_number_integer()) a.emoteIds.insert(emote.get<int32_t>());
  for (const Json& coupon : (*row)["GiftCoupons"])
    a.coupons[static_cast<int32_t>(Whole(coupon, "Type").value_or(0))] +=
        static_cast<int32_t>(Whole(coupon, "Amount").value_or(0));
  return Reply::Envelope(0);
}

Reply ShopWorld::ClaimLocked(int64_t accountId) {
  Account& a = AccountOf(accountId);
  const Json& days = stock_["DailyRewards"];
  if (!DailyRewardDue(a) || !days.is_array() || days.empty())
    return Refuse(kShopRefused, "جایزه امروز را گرفته‌ای");
  const int day = a.lastClaimedDay % static_cast<int>(days.size()) + 1;
  for (const Json& row : days) {
    if (Whole(row, "Day") != day) continue;
    state_->Update(accountId, [&](WorldAccount& w) {
      w.coins += static_cast<int32_t>(Whole(row, "Coins").value_or(0));
      w.gems += static_cast<int32_t>(Whole(row, "Gems").value_or(0));
    });
    if (row["GiftCoupon"].is_object())
      a.coupons[static_cast<int32_t>(Whole(row["GiftCoupon"], "Type").value_or(0))] +=
          static_cast<int32_t>(Whole(row["GiftCoupon"], "Amount").value_or(0));
  }
  a.lastClaimedDay = day;
  a.nextClaim = NextLocalMidnight();
  return Reply::Envelope(0);
}

Reply ShopWorld::AdLocked(int64_t accountId, bool coin) {
  Account& a = AccountOf(accountId);
  const Json& video = stock_["VideoAd"];
  const char* kind = coin ? "Coin" : "Gem";
  if (!video.is_object() || !video[kind].is_object()) return Refuse(kShopNotFound, "ویدیویی نیست");
  std::optional<int64_t>& valid = coin ? a.coinAdValid : a.gemAdValid;
  const int64_t now = NowUtc();
  if (now < valid.value_or(Ticks(video[kind]["NextValidTime"])))
    return Refuse(kShopRefused, "هنوز وقتش نشده");
  const int32_t reward = static_cast<int32_t>(Whole(video[kind], "Reward").value_or(0));
  state_->Update(accountId, [&](WorldAccount& w) { (coin ? w.coins : w.gems) += reward; });
  valid = now + kAdWait;
  return Reply::Envelope(0, "", {{"NextValidTime", Date(*valid)}});
}

Reply ShopWorld::GiftLocked(int64_t accountId, const Request& request) {
  Json body = Json::parse(request.body, nullptr, false);
  const std::optional<int64_t> to = Whole(body, "UserId");
  const std::optional<int64_t> coins = Whole(body, "Coins");
  const std::optional<int64_t> gems = Whole(body, "Gems");
  if (!to || (!coins && !gems) || coins.value_or(1) <= 0 || gems.value_or(1) <= 0 ||
      *to == accountId)
    return Refuse(kShopRefused, "هدیه نامعتبر است");
  const bool account = state_->Account(*to).has_value();
  if (!account && !(giftRecipients_ && giftRecipients_(*to)))
    return Refuse(kShopNotFound, "کاربر پیدا نشد");
  bool paid = false;
  state_->Update(accountId, [&](WorldAccount& w) {
    if (w.giftCoins < coins.value_or(0) || w.giftGems < gems.value_or(0)) return;
    w.giftCoins -= static_cast<int32_t>(coins.value_or(0));
    w.giftGems -= static_cast<int32_t>(gems.value_or(0));
    paid = true;
  });
  if (!paid) return Refuse(kShopRefused, "موجودی هدیه کافی نیست");
  if (!account) return Reply::Envelope(0);
  state_->Update(*to, [&](WorldAccount& w) {
    w.coins += static_cast<int32_t>(coins.value_or(0));
    w.gems += static_cast<int32_t>(gems.value_or(0));
  });
  return Reply::Envelope(0);
}

void ShopWorld::SetGiftRecipients(std::function<bool(int64_t id)> known) {
  std::lock_guard lock(mutex_);
  giftRecipients_ = std::move(known);
}

std::shared_ptr<ShopWorld> RegisterShopWorld(Server& server, std::shared_ptr<WorldState> state,
                                             ShopWorld::Options options) {
  if (options.apiVersion.empty()) options.apiVersion = state->options().apiVersion;
  auto world = std::make_shared<ShopWorld>(std::move(state), std::move(options));
  world->Register(server, world);
  return world;
}

}  // namespace standin
