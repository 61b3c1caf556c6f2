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
#include "shop/cards/daily_reward_hint.h"
#include "shop/cards/pack_details_popup.h"
#include "shop/cards/special_offer.h"
#include "shop/cards/special_offer_details_popup.h"
#include "shop/cards/starter_pack.h"
#include "shop/catalogue/shop_request_handler.h"
#include "shop/catalogue/shop_view.h"

namespace brimble {

class ErrorSink;

// The shop page's controller, page 0 of the menu. Start-up asks it to load the catalogue once
// the main hub is connected; it builds every section through the view, keeps the catalogue for
// the page's later steps, refreshes the avatars and emotes on sale at each local midnight and
// opens the offers' details.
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

  ShopController();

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

  // The offers' popups and details.
  void ShowStarterPacksPopup();
  void ShowSpecialOfferPopup(const Catalogue::SpecialOfferModel& offer, bool silent);
  void ShowSpecialOfferPopup();
  void ShowStarterPackDetails(const Catalogue::StarterPackModel* pack);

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

}  // namespace brimble
