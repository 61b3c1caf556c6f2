#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/date_time.h"
#include "standin/http_types.h"
#include "standin/world/world_state.h"

namespace standin {

class Server;

// Routes of the shop world under the API version.
namespace shop_routes {
inline constexpr const char* kShopItems = "Shops/GetShopItems";
inline constexpr const char* kInventory = "Accounts/GetInventory";
inline constexpr const char* kBuyAvatar = "Shops/BuyAvatar";
inline constexpr const char* kBuyEmote = "Shops/BuyEmote";
inline constexpr const char* kBuyEmoji = "Shops/BuyEmoji";
inline constexpr const char* kBuyLimitedOffer = "Shops/BuyLimitedTimeOffer";
inline constexpr const char* kClaimDailyReward = "Rewards/ClaimDailyReward";
inline constexpr const char* kCoinAd = "Ads/CoinRewardedVideoWereSeen";
inline constexpr const char* kGemAd = "Ads/GemRewardedVideoWereSeen";
inline constexpr const char* kGiveGift = "Shops/GiveGift";
inline constexpr const char* kGetAvatars = "Shops/GetAvatars";
inline constexpr const char* kSetAvatar = "Users/SetAvatar";
}  // namespace shop_routes

// Result codes the shop world refuses with.
inline constexpr int kShopNotFound = 2;
inline constexpr int kShopRefused = 40;

// How a route answers instead of the world, for the client's failure paths: a refusal
// (Reply::Envelope with a code), a failure (Reply::Status(500)), a time-out (Reply::Dropped()).
struct ShopScript {
  Reply reply;
  int times = 1;  // for this many requests; a negative count: until cleared
  // The world first does what the request asks, then answers so: a reply lost after the
  // server took the request.
  bool takeFirst = false;
};

// The shop of the default world, in its own wire terms: a catalogue with every section and item
// kind (priced in coins, gems or both; limited-time offers and packs with end times; special
// offers with pictures it serves), the daily rotation of avatars and emotes at a settable time,
// each player's inventory and every shop route. Purchases and claims change the player's balance
// in the world state. Thread-safe: the routes run on the io thread, tests call in from theirs.
class ShopWorld {
 public:
  struct Options {
    std::string apiVersion = "api/v1/";
    // When the next rotation of avatars and emotes happens; unset: the machine's next midnight.
    std::optional<platform::DateTime> rotationTime;
  };

  ShopWorld(std::shared_ptr<WorldState> state, Options options);

  // Puts the routes and the offer pictures on `server`. A world registered later that answers
  // the inventory route too (the match world of brimble-standin) takes that route over.
  void Register(Server& server, const std::shared_ptr<ShopWorld>& self);

  // The catalogue as it would be served to `accountId` now (its members as on the wire), with
  // the offer pictures' addresses under `base` ("http://host:port").
  nlohmann::ordered_json Catalogue(int64_t accountId, const std::string& base = "");
  nlohmann::ordered_json Inventory(int64_t accountId) const;
  // The avatars `accountId` owns (oldest first) and those on sale to it, as on the wire.
  nlohmann::ordered_json AvatarList(int64_t accountId);

  // Scripts the next requests of `route` (a shop_routes name).
  void Script(std::string_view route, ShopScript script);
  void ClearScripts();

  // The catalogue lists as served (rows as on the wire); a test may change them before the
  // client asks. The rotation's pools fill Avatars and Emotes.
  void EditStock(const std::function<void(nlohmann::ordered_json& stock)>& edit);
  // The rotation: the next one at `time`; Rotate() brings it on at once.
  void SetRotationTime(platform::DateTime time);
  void Rotate();
  int rotation() const;

  // The picture ids the catalogue shows through the remote shop pictures.
  static std::vector<int32_t> PictureIds();

  // Paths of the special offers' pictures (card and popup) by offer id.
  std::string CardPicturePath(int32_t offerId) const;
  std::string PopupPicturePath(int32_t offerId) const;

 private:
  struct Account {
    std::set<int32_t> avatars, emotes, offers;  // rows and offers bought
    std::vector<int32_t> avatarIds;              // avatar ids bought, oldest first
    std::set<int32_t> emoteIds{1, 2, 3};        // emotes owned
    int32_t emojis = 12;
    std::map<int32_t, int32_t> coupons{{1, 2}};  // gift coupons by type
    int32_t lastClaimedDay = 0;
    bool claimedToday = false;
    std::optional<int64_t> coinAdValid, gemAdValid;  // UTC ticks; unset: the stock's
  };
  using Handler = std::function<Reply(int64_t accountId, const Request& request)>;

  void RegisterInventory(Server& server, const std::shared_ptr<ShopWorld>& self);
  void Route(Server& server, const std::shared_ptr<ShopWorld>& self, std::string method,
             const char* route, Handler handler);
  std::optional<Reply> Scripted(const char* route, bool& takeFirst);
  // All under mutex_.
  Account& AccountOf(int64_t id);
  void RotateIfDue();
  void RotateLocked();
  nlohmann::ordered_json CatalogueLocked(int64_t accountId, const std::string& base);
  Reply BuyLocked(int64_t accountId, const Request& request, const char* list,
                  std::set<int32_t> Account::*owned);
  Reply BuyEmojiLocked(int64_t accountId, const Request& request);
  Reply BuyOfferLocked(int64_t accountId, const Request& request);
  Reply ClaimLocked(int64_t accountId);
  Reply AdLocked(int64_t accountId, bool coin);
  Reply GiftLocked(int64_t accountId, const Request& request);
  nlohmann::ordered_json AvatarListLocked(int64_t accountId);
  Reply SetAvatarLocked(int64_t accountId, const Request& request);
  // Takes the row's price: coins when it has a coin price, else gems. False when short.
  bool Charge(int64_t accountId, const nlohmann::ordered_json& row, const char* coinMember,
              const char* gemMember);

  std::shared_ptr<WorldState> state_;
  Options options_;
  mutable std::mutex mutex_;
  nlohmann::ordered_json stock_;
  nlohmann::ordered_json avatarPool_, emotePool_;
  int rotation_ = 0;
  platform::DateTime rotationTime_;
  std::map<int64_t, Account> accounts_;
  std::map<std::string, ShopScript, std::less<>> scripts_;
};

// The shop world on `server`, on the default world's state.
std::shared_ptr<ShopWorld> RegisterShopWorld(Server& server, std::shared_ptr<WorldState> state,
                                             ShopWorld::Options options = {});

}  // namespace standin
