#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "foundation/net/api_data.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/assets/texture_downloader.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/lottie/lottie_animations.h"
#include "foundation/ui/popups/confirm_item_purchase_popup.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "platform/ads/ads_settings.h"
#include "platform/ads/rewarded_ads.h"
#include "shop/cards/daily_reward_hint.h"
#include "shop/cards/pack_details_popup.h"
#include "shop/cards/special_offer.h"
#include "shop/cards/special_offer_details_popup.h"
#include "shop/cards/starter_pack.h"
#include "shop/catalogue/rewarded_ad_handler.h"
#include "shop/catalogue/shop_request_handler.h"
#include "shop/catalogue/shop_view.h"

namespace brimble {

class ErrorSink;

// Writes the error of a row that has no price to the log.
void LogNoPrice();

// The shop page's controller, page 0 of the menu. Start-up asks it to load the catalogue once
// the main hub is connected; it builds every section through the view, keeps the catalogue for
// the page's later steps, refreshes the avatars and emotes on sale at each local midnight, puts
// an offer in front of the player by the offers' history, sells items for coins and gems, and
// pays the daily reward and the rewarded videos.
//
// A purchase takes off the local balance the one price the player confirmed (never both of a
// row's prices), and then reads the account data again, so the balance shows what the server
// took even where a row has both prices or left the catalogue while the purchase was on its way.
class ShopController : public eng::Component {
 public:
  using Catalogue = GetAllShopsResponseModel;
  static constexpr int MenuPageId = 0;
  static constexpr float kPageScrollDelay = 0.2f;
  static constexpr float kPageScrollSeconds = 1.2f;
  static constexpr float kSilentRetrySeconds = 1;

  // Scene data.
  eng::Handle<DailyRewardHint> dailyRewardHint;
  eng::Handle<ShopView> shopView;
  eng::Handle<GameDataManager> gameDataManager;
  std::function<ErrorSink*()> errorHandler;  // unset: the scene's error popup
  eng::Handle<PackDetailsPopup> detailsPopup;
  eng::Handle<SpecialOfferDetailsPopup> specialOfferDetailsPopup;
  eng::Handle<CustomButton> openStarterpackPopupButton, openSpecialpackPopupButton;
  eng::Handle<eng::ui::Text> offerRemainingTime;
  eng::Handle<eng::GameObject> starterPacksPopup;
  eng::Handle<eng::GameObject> starterPackPopupParent;
  eng::Handle<eng::ui::Text> avatarUpdateTime, emoteUpdateTime;
  TextureDownloader* textureDownloader = nullptr;  // unset: the app-wide one
  eng::Handle<BottomBarBehaviour> bottomBar;
  std::shared_ptr<const LottieAnimations> animations;
  eng::Handle<eng::ui::Text> emojiCountText;
  eng::Handle<ConfirmItemPurchasePopup> confirmAvatarPurchasePopup, confirmEmotePurchasePopup,
      confirmEmojiPurchasePopup;
  eng::Handle<ConfirmationPopup> confirmationPopup;
  // The rewarded videos' service and its settings; no service: the videos fail to load.
  platform::ads::RewardedAds* adService = nullptr;
  platform::ads::AdsSettings adSettings;
  // The game server in use: catalogue pictures are fetched over https or from it.
  const ApiData* apiData = nullptr;

  // Run time.
  std::vector<eng::Handle<StarterPack>> starterPacks;
  std::vector<eng::Handle<SpecialOffer>> specialPacks;
  std::vector<SpecialOfferTexture> textures;
  std::optional<Catalogue> shopModel;
  eng::Handle<eng::ui::RectTransform> clickedItem;
  int32_t emojiCount = 0;
  std::unique_ptr<IShopRequestHandler> shopRequestHandler;
  std::unique_ptr<RewardedAdHandler> rewardedAdHandler;
  std::optional<ShopType> viewingAdType;

  ShopController();
  ~ShopController() override;

  void Start() override;

  // Loads the catalogue (start-up waits for `callback`, which runs once the page is built) and
  // the inventory for the emoji count; the two replies may come in either order.
  void Initialize(std::function<void()> callback);
  void GetAllShopItems(const Catalogue& catalogue);
  // The daily rotation: a new catalogue replaces only the avatars and emotes.
  void UpdateRotationals();
  std::shared_ptr<eng::render::Texture> RequestSpecialOfferPopupTexture(int32_t id) const;
  std::shared_ptr<eng::render::Texture> RequestSpecialOfferShopTexture(int32_t id) const;
  void SetRemainingTime(TimeSpan remaining);
  void MenuPageChanged(int pageId);

  static Catalogue::DailyRewardState GetDailyRewardState(
      const Catalogue::DailyRewardModel& target, const Catalogue::DailyRewardModel* claimable,
      const Catalogue::DailyRewardModel* lastClaimed);

  // The offers' popups and details. After each catalogue build at most one offer comes up: the
  // starter packs the first time, then each special offer once when it appears and each pack
  // or offer once more when it is about to expire (its last fifth).
  void ShowPopupIfPossible();
  std::vector<ShownOfferModel> CreateStoredDataModels(
      std::optional<std::vector<ShownOfferModel>> history) const;
  bool CheckForExpiration(const ShownOfferModel& entry, int64_t nowTicks) const;
  void ShowStarterPacksPopup();
  void ShowSpecialOfferPopup(const Catalogue::SpecialOfferModel& offer, bool silent);
  void ShowSpecialOfferPopup();
  void ShowStarterPackDetails(const Catalogue::StarterPackModel* pack);

  // Buying with coins and gems. The price of a row is its coin price when it has one, else its
  // gem price; none for a row with neither (logged).
  template <class Row>
  static std::optional<PriceModel> GetPriceModel(const Row& row);
  void AvatarTapped(int32_t id, eng::ui::RectTransform& card);
  void EmoteTapped(int32_t id, eng::ui::RectTransform& card);
  void EmojiTapped(int32_t id, eng::ui::RectTransform& card);
  void LimitedOfferTapped(int32_t id, eng::ui::RectTransform& card);
  void RequestAvatarPurchase(const PriceModel& price, int32_t avatarId);
  void RequestEmotePurchase(const PriceModel& price, int32_t emoteId);
  void RequestEmojiPurchase(const PriceModel& price, int32_t shopItemId, int32_t emojis);
  void PurchaseLimitedTimeOffer(const Catalogue::LimitedTimeOfferModel& offer,
                                const PriceModel& price);
  void AvatarPurchased(int32_t id, const PriceModel& price);
  void EmotePurchased(int32_t id, const PriceModel& price);
  void EmojiPurchased(int32_t id, const PriceModel& price, int32_t emojis);
  void LimitedOfferPurchased(const Catalogue::LimitedTimeOfferModel& offer,
                             const PriceModel& price);
  // The price the limited offer's confirmation names, and so the one it is bought with: gems
  // when it has a gem price, else coins.
  static std::optional<PriceModel> LimitedOfferPrice(const Catalogue::LimitedTimeOfferModel& offer);

  // The daily reward and the rewarded videos.
  void DailyRewardTapped(const Catalogue::DailyRewardModel& row, eng::ui::RectTransform& cell);
  void DailyRewardClaimed(const Catalogue::DailyRewardModel& row);
  void VideoAdTapped(ShopType shopType, eng::ui::RectTransform& card);
  void VideoAdRewarded();
  void VideoAdError(const std::string& text);

  // What the rotation countdowns count to: the start of the device's next day, against the
  // server clock.
  TimeSpan RotationRemaining() const;
  bool rotationCountdownsRunning() const;

 private:
  ErrorSink* Errors() const;
  void BuildDailyRewards(const Catalogue& catalogue);
  void BuildVideoAds(const Catalogue& catalogue);
  void CreateVideoAd(const std::optional<Catalogue::VideoAdModel::TypeModel>& model,
                     ShopType shopType);
  template <class Row>
  CardTap Tap(void (ShopController::*tapped)(int32_t, eng::ui::RectTransform&), const Row& row);
  void TakePrice(const PriceModel& price);
  // Reads the account data again, so the balances are the server's.
  void RefreshBalances();
  void AddEmojis(int32_t count);
  void Fly(AssetType type, int32_t amount);
  // Where an entry's item is in the catalogue: same kind, id and period.
  const Catalogue::StarterPackModel* PackOf(const ShownOfferModel& entry) const;
  const Catalogue::SpecialOfferModel* OfferOf(const ShownOfferModel& entry) const;
  void BuildAvatars();
  void BuildEmotes();
  void BuildEmojis(const Catalogue& catalogue);
  void BuildStarterPacks(const Catalogue& catalogue);
  void BuildSpecialOffers(const Catalogue& catalogue);
  void BuildLimitedOffers(const Catalogue& catalogue);
  void StartRotationCountdowns();
  void StopRotationCountdowns();
  void DownloadOfferPicture(int32_t id, const std::string& url, bool popup);
  void OfferCardPictureArrived(int32_t id, std::shared_ptr<eng::render::Texture> picture);
  void OfferPopupPictureArrived(int32_t id, std::shared_ptr<eng::render::Texture> picture);
  SpecialOfferTexture& TextureRecord(int32_t id);
  const Catalogue::SpecialOfferModel* FindSpecialOffer(int32_t id) const;
  void ShowStarterPacksNow();

  eng::TaskHandle avatarCountdown_, emoteCountdown_, offerCountdown_;
  // A rotation has been asked for and not yet built: the avatars built next are its own, and
  // the second countdown's end asks nothing more.
  bool rotationRequested_ = false;
  bool levelupRewardClaimed_ = false;
};

template <class Row>
std::optional<PriceModel> ShopController::GetPriceModel(const Row& row) {
  std::optional<int32_t> coins, gems;
  if constexpr (requires { row.CoinCost; }) {
    coins = row.CoinCost;
    gems = row.GemCost;
  } else {
    coins = row.RequiredCoins;
    gems = row.RequiredGems;
  }
  if (coins) return PriceModel{*coins, Currency::Coin};
  if (gems) return PriceModel{*gems, Currency::Gem};
  LogNoPrice();
  return std::nullopt;
}

}  // namespace brimble
