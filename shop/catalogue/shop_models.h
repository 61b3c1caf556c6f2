#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/player/menu_links.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

// The shop catalogue as the shop server sends it, and the few records the shop keeps beside it.
// Plain data: every list may come absent, null or empty, and reads as empty then.
namespace brimble {

struct GetAllShopsResponseModel {
  // One shop section each; the limited-time offers have none.
  using Tab = ShopSections::Tab;
  // Worked out by the client from the catalogue's days, never on the wire.
  enum class DailyRewardState : int32_t { NotClaimable = 0, Claimable = 1, AlreadyClaimed = 2 };

  // A gift coupon inside a catalogue item (the inventory's coupon counts with `Count`).
  struct GiftCouponModel {
    GiftType Type = GiftType::Soda;
    int32_t Amount = 0;
  };

  // A coin pack; `IsGift` packs belong to the gift section.
  struct CoinModel {
    int32_t Amount = 0;  // bonus included
    std::optional<int32_t> BonusAmount;
    std::optional<int32_t> DiscountedPercent;
    int32_t Id = 0;
    bool IsOneTimeOffer = false;
    int32_t PictureId = 0;
    bool IsGift = false;
  };
  // A gem pack: the members of a coin pack.
  using GemModel = CoinModel;

  struct AvatarModel {
    int32_t Id = 0;      // the shop row, sent when buying
    int32_t Avatar = 0;  // the avatar's picture
    std::optional<int32_t> CoinCost;
    std::optional<int32_t> GemCost;
    bool IsPurchased = false;
  };

  struct EmoteModel {
    int32_t EmoteId = 0;  // its vector animation
    std::optional<int32_t> RequiredCoins;
    std::optional<int32_t> RequiredGems;
    bool IsPurchased = false;
    int32_t Id = 0;
  };

  // Emoji tokens are not owned: buying adds `Emojis` to the player's count.
  struct EmojiModel {
    int32_t Emojis = 0;
    int32_t Id = 0;
    int32_t PictureId = 0;
    std::optional<int32_t> RequiredGems;
    std::optional<int32_t> RequiredCoins;
  };

  struct LimitedTimeOfferModel {
    int32_t Id = 0;
    std::string Title;
    std::optional<int32_t> Coins;
    std::optional<int32_t> Gems;
    std::optional<int32_t> Emojis;
    std::vector<int32_t> AvatarIds;
    std::vector<int32_t> EmoteIds;
    bool IsPurchased = false;
    std::vector<GiftCouponModel> GiftCoupons;
    platform::DateTime StartDate;
    platform::DateTime EndDate;
    std::optional<int32_t> RequiredGems;
    std::optional<int32_t> RequiredCoins;
  };

  struct VideoAdModel {
    struct TypeModel {
      platform::DateTime NextValidTime;  // before it the video cannot be watched again
      int32_t Reward = 0;
    };
    std::optional<TypeModel> Coin;
    std::optional<TypeModel> Gem;
  };

  struct DailyRewardModel {
    std::optional<int32_t> Coins;
    std::optional<int32_t> Gems;
    int32_t Day = 0;  // from 1
    int32_t PictureId = 0;
    std::optional<GiftCouponModel> GiftCoupon;
  };

  struct SpecialOfferModel {
    std::vector<int32_t> AvatarIds;
    std::string Badge;
    std::optional<int32_t> Coins;
    std::optional<int32_t> DiscountPercent;
    std::vector<int32_t> EmoteIds;
    std::vector<GiftCouponModel> GiftCoupons;
    platform::DateTime StartDate;
    platform::DateTime EndDate;
    std::optional<int32_t> Gems;
    int32_t Id = 0;
    std::string PopupPictureUrl;
    std::string PictureUrl;
    std::optional<int32_t> Tickets;
    std::string Title;
    int32_t Priority = 0;  // the special-offer button opens the highest
    int32_t Emojis = 0;
  };

  struct StarterPackModel {
    std::vector<int32_t> AvatarIds;
    std::string Badge;
    std::optional<int32_t> Coins;
    int32_t DiscountPercent = 0;
    std::vector<int32_t> EmoteIds;
    int32_t Emojis = 0;
    std::vector<GiftCouponModel> GiftCoupons;
    platform::DateTime StartDate;
    platform::DateTime EndDate;
    std::optional<int32_t> Gems;
    int32_t Id = 0;
    int32_t PictureId = 0;
    bool IsPurchased = false;
    std::optional<int32_t> Tickets;
    std::string Title;
  };

  // Read, never shown.
  struct TicketModel {
    int32_t Id = 0;
    int32_t PictureId = 0;
    int32_t RequiredGems = 0;
    int32_t Tickets = 0;
  };

  std::vector<CoinModel> Coins;
  std::vector<DailyRewardModel> DailyRewards;  // in display order
  int32_t DailyRewardClaimableDay = 0;
  int32_t DailyRewardLastClaimedDay = 0;
  std::vector<EmoteModel> Emotes;  // rotating daily
  std::vector<GemModel> Gems;
  std::vector<SpecialOfferModel> SpecialOffers;
  std::vector<StarterPackModel> StarterPacks;
  std::vector<TicketModel> Tickets;
  std::vector<AvatarModel> Avatars;  // rotating daily
  std::optional<VideoAdModel> VideoAd;
  std::vector<Tab> TypeOrders;  // the sections from top to bottom
  std::vector<EmojiModel> Emojis;
  std::vector<LimitedTimeOfferModel> LimitedTimeOffers;
};

using ShopCatalogue = GetAllShopsResponseModel;

BRIMBLE_JSON(GetAllShopsResponseModel::GiftCouponModel, Type, Amount)
BRIMBLE_JSON(GetAllShopsResponseModel::CoinModel, Amount, BonusAmount, DiscountedPercent, Id,
             IsOneTimeOffer, PictureId, IsGift)
BRIMBLE_JSON(GetAllShopsResponseModel::AvatarModel, Id, Avatar, CoinCost, GemCost, IsPurchased)
BRIMBLE_JSON(GetAllShopsResponseModel::EmoteModel, EmoteId, RequiredCoins, RequiredGems,
             IsPurchased, Id)
BRIMBLE_JSON(GetAllShopsResponseModel::EmojiModel, Emojis, Id, PictureId, RequiredGems,
             RequiredCoins)
BRIMBLE_JSON(GetAllShopsResponseModel::LimitedTimeOfferModel, Id, Title, Coins, Gems, Emojis,
             AvatarIds, EmoteIds, IsPurchased, GiftCoupons, StartDate, EndDate, RequiredGems,
             RequiredCoins)
BRIMBLE_JSON(GetAllShopsResponseModel::VideoAdModel::TypeModel, NextValidTime, Reward)
BRIMBLE_JSON(GetAllShopsResponseModel::VideoAdModel, Coin, Gem)
BRIMBLE_JSON(GetAllShopsResponseModel::DailyRewardModel, Coins, Gems, Day, PictureId, GiftCoupon)
BRIMBLE_JSON(GetAllShopsResponseModel::SpecialOfferModel, AvatarIds, Badge, Coins, DiscountPercent,
             EmoteIds, GiftCoupons, StartDate, EndDate, Gems, Id, PopupPictureUrl, PictureUrl,
             Tickets, Title, Priority, Emojis)
BRIMBLE_JSON(GetAllShopsResponseModel::StarterPackModel, AvatarIds, Badge, Coins, DiscountPercent,
             EmoteIds, Emojis, GiftCoupons, StartDate, EndDate, Gems, Id, PictureId, IsPurchased,
             Tickets, Title)
BRIMBLE_JSON(GetAllShopsResponseModel::TicketModel, Id, PictureId, RequiredGems, Tickets)
BRIMBLE_JSON(GetAllShopsResponseModel, Coins, DailyRewards, DailyRewardClaimableDay,
             DailyRewardLastClaimedDay, Emotes, Gems, SpecialOffers, StarterPacks, Tickets, Avatars,
             VideoAd, TypeOrders, Emojis, LimitedTimeOffers)

// The reply of a reported rewarded video.
struct RewardedAdResponseModel {
  platform::DateTime NextValidTime;  // from then on that video can be watched again
};
BRIMBLE_JSON(RewardedAdResponseModel, NextValidTime)

// The gift body keeps its members in this order, and leaves an absent amount out.
struct GiftKeyOrder {
  static int Rank(std::string_view key);
  bool operator()(const std::string& a, const std::string& b) const;
};
using GiftPostModel = std::map<std::string, int64_t, GiftKeyOrder>;
GiftPostModel MakeGiftBody(std::optional<int32_t> coins, std::optional<int32_t> gems,
                           int64_t userId);

// What a pack or video card shows; made by the shop view, never on the wire.
struct ShopItemData {
  int32_t Amount = 0;
  bool Claimable = false;  // the card's buttons take taps
  int32_t Id = 0;          // none (0) on a video card
  std::optional<int32_t> Discount;
  std::optional<int32_t> BonusAmount;
  int32_t PictureId = 0;
  brimble::ShopType ShopType = brimble::ShopType::Coin;
};

// One entry of the offer-popup history kept on the device under "Offers". An entry belongs to
// one run of one offer: its kind, its id and its period, so that an offer sold again later
// under the same id is announced again. Entries written before the period was kept have none
// and match the offer by kind and id.
struct ShownOfferModel {
  int32_t Id = 0;
  brimble::ShopType ShopType = brimble::ShopType::StarterPack;
  bool SeenFirstTime = false;
  bool SeenAboutToExpire = false;
  std::optional<platform::DateTime> SkippedTime;  // always written as null
  std::optional<platform::DateTime> StartDate;
  std::optional<platform::DateTime> EndDate;
};
BRIMBLE_JSON(ShownOfferModel, Id, ShopType, SeenFirstTime, SeenAboutToExpire, SkippedTime,
             StartDate, EndDate)

// The downloaded pictures of one special offer, in memory only.
struct SpecialOfferTexture {
  int32_t Id = 0;
  std::shared_ptr<eng::render::Texture> PopupTexture;
  std::shared_ptr<eng::render::Texture> ShopTexture;
};

}  // namespace brimble
