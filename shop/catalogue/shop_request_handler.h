#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "shop/catalogue/shop_models.h"

namespace brimble {

class ErrorSink;

// The shop server's client: the catalogue, the purchases with coins or gems, the daily reward,
// the rewarded-video reports and gifts. Each call returns at once; its success callback runs
// later on the main thread, only for a reply with code Ok. Failures are shown in the scene's
// error popup.
class IShopRequestHandler {
 public:
  using CatalogueCallback = std::function<void(const GetAllShopsResponseModel&)>;
  using AdCallback = std::function<void(const RewardedAdResponseModel&)>;
  using PurchaseCallback = std::function<void(int32_t shopItemId)>;
  using DoneCallback = std::function<void()>;

  virtual ~IShopRequestHandler() = default;
  // `awaited`: start-up waits for this reply, so every failure offers a way on (try again or
  // restart), never only a close.
  virtual void RequestAllShopItems(CatalogueCallback onSuccess, bool awaited = false) = 0;
  virtual void ClaimCoinAdReward(AdCallback onSuccess) = 0;
  virtual void ClaimDailyReward(DoneCallback onSuccess) = 0;
  virtual void PurchaseAvatar(PurchaseItemPostModel body, PurchaseCallback onSuccess) = 0;
  virtual void PurchaseEmote(PurchaseItemPostModel body, PurchaseCallback onSuccess) = 0;
  virtual void PurchaseEmoji(PurchaseItemPostModel body, PurchaseCallback onSuccess) = 0;
  virtual void ClaimGemAdReward(AdCallback onSuccess) = 0;
  virtual void SendGift(std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId,
                        DoneCallback onSuccess) = 0;
  virtual void PurchaseLimitedTimeOffer(int32_t offerId, PurchaseCallback onSuccess) = 0;
};

// The REST client behind IShopRequestHandler. It holds no state between calls: each runs on the
// app-wide task starter, so it outlives the screen that asked but not a scene load.
//
// A purchase, claim or report whose reply was lost (a transport failure) may have been taken by
// the server, so its try-again never sends it blind: an avatar, emote or limited-offer purchase
// first reads the catalogue and reports success when the row is owned now, sending again only
// when it is not; the daily reward when no day is claimable any more; a video's report when the
// video's next time has moved ahead (that time is then the reply). An emoji bundle, which the
// catalogue cannot tell about, offers the restart that reloads balances and inventory instead.
class ShopRequestHandler : public IShopRequestHandler {
 public:
  static constexpr const char* kCatalogueRoute = "Shops/GetShopItems";
  static constexpr const char* kCoinAdRoute = "Ads/CoinRewardedVideoWereSeen";
  static constexpr const char* kDailyRewardRoute = "Rewards/ClaimDailyReward";
  static constexpr const char* kAvatarRoute = "Shops/BuyAvatar";
  static constexpr const char* kEmoteRoute = "Shops/BuyEmote";
  static constexpr const char* kEmojiRoute = "Shops/BuyEmoji";
  static constexpr const char* kGemAdRoute = "Ads/GemRewardedVideoWereSeen";
  static constexpr const char* kGiftRoute = "Shops/GiveGift";
  static constexpr const char* kLimitedOfferRoute = "Shops/BuyLimitedTimeOffer";

  using Errors = std::function<ErrorSink*()>;

  // `errors`: where failures are shown; unset, the scene's error popup at each use.
  explicit ShopRequestHandler(Errors errors = {}) : errors_(std::move(errors)) {}

  void RequestAllShopItems(CatalogueCallback onSuccess, bool awaited = false) override;
  void ClaimCoinAdReward(AdCallback onSuccess) override;
  void ClaimDailyReward(DoneCallback onSuccess) override;
  void PurchaseAvatar(PurchaseItemPostModel body, PurchaseCallback onSuccess) override;
  void PurchaseEmote(PurchaseItemPostModel body, PurchaseCallback onSuccess) override;
  void PurchaseEmoji(PurchaseItemPostModel body, PurchaseCallback onSuccess) override;
  void ClaimGemAdReward(AdCallback onSuccess) override;
  void SendGift(std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId,
                DoneCallback onSuccess) override;
  void PurchaseLimitedTimeOffer(int32_t offerId, PurchaseCallback onSuccess) override;

  ErrorSink* ErrorHandler() const;

 private:
  Errors errors_;
};

}  // namespace brimble
