/*
 * Builds the shop page from a catalogue reply and keeps it up to date afterwards. Initialize asks
 * for the catalogue; GetAllShopItems stores it in shopModel and then lets the Build methods create
 * the cards through the view. Later steps, such as the daily rotation and the arriving offer
 * pictures, work from that stored catalogue, so it has to be set before a section is built. The
 * sections also have an order: starter packs come before special offers, because the visible
 * starter-pack button decides who may use the special-offer button and the remaining-time text.
 */
#include "shop/catalogue/shop_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/loggable_url.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/inventory_request_handler.h"
#include "shop/catalogue/picture_addresses.h"
#include "shop/catalogue/shop_clock.h"
#include "shop/catalogue/shop_log_lines.h"

namespace brimble {
namespace {

using Catalogue = GetAllShopsResponseModel;
// A tick is 100 ns: 86,400 seconds times 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864'000'000'000LL;

// A row the catalogue sent without any price is left out rather than shown as free.
bool Priced(const char* kind, int32_t id, bool hasPrice) {
  // Callers pass whether either optional price is set, not its amount, so a row with a price of 0
  // is kept.
  if (!hasPrice) eng::Log::Warning(UnpricedRowLine(kind, id));
  return hasPrice;
}

void Show(const eng::Handle<CustomButton>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

// A missing button counts as not shown, which leaves the offer widgets to the special offers.
bool Shown(const eng::Handle<CustomButton>& button) {
  return button && button->gameObject().activeSelf();
}

// A missing texture gives a null sprite, so the card is still created, without its picture.
std::shared_ptr<eng::render::Sprite> Sprite(std::shared_ptr<eng::render::Texture> texture) {
  return texture ? UiExtensions::ConvertToSprite(std::move(texture)) : nullptr;
}

}  // namespace

ShopController::ShopController() : shopRequestHandler(std::make_unique<ShopRequestHandler>()) {}

ShopController::~ShopController() = default;

void LogNoPrice() {
  eng::Log::Error("Avatar has no price.");
}

// Binds only the row's id, so a tap holds no reference to a row that the daily rotation may have
// replaced.
template <class Row>
CardTap ShopController::Tap(void (ShopController::*tapped)(int32_t, eng::ui::RectTransform&),
                            const Row& row) {
  return eng::BindAlive(this, tapped, row.Id);
}

// Looked up at each call, so an error goes to the sink in use when it happens, not when the
// request was made.
ErrorSink* ShopController::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void ShopController::Start() {
  if (bottomBar)
    bottomBar->OnPageChanged.AddListener(eng::BindAlive(this, &ShopController::MenuPageChanged));
  if (openStarterpackPopupButton)
    openStarterpackPopupButton->onClick().AddListener(
        eng::BindAlive(this, &ShopController::ShowStarterPacksPopup));
  if (openSpecialpackPopupButton)
    openSpecialpackPopupButton->onClick().AddListener(
        eng::BindAlive(this, [](ShopController* self) { self->ShowSpecialOfferPopup(); }));
  // The held account data keeps the level-up reward after its claim until it is fetched again.
  if (gameDataManager)
    gameDataManager->OnLevelupRewardClaimed.AddListener(
        eng::BindAlive(this, [](ShopController* self) { self->levelupRewardClaimed_ = true; }));
  // Made here because the constructor would see only the defaults of adService and adSettings,
  // before the scene data is set.
  rewardedAdHandler = std::make_unique<RewardedAdHandler>(
      adService, adSettings, eng::BindAlive(this, &ShopController::VideoAdRewarded),
      eng::BindAlive(this, &ShopController::VideoAdError));
}

void ShopController::Initialize(std::function<void()> callback) {
  // The caller hears of the catalogue even when this page is gone by then.
  shopRequestHandler->RequestAllShopItems(
      [fill = eng::BindAlive(this, &ShopController::GetAllShopItems),
       callback](const Catalogue& catalogue) {
        fill(catalogue);
        if (callback) callback();
      },
      true);
  // The count is stored before the label is tested, so emojiCount is right on a page without that
  // label.
  auto counted = eng::BindAlive(this, [](ShopController* self, const InventoryModel& inventory) {
    self->emojiCount = inventory.Emojis;
    if (self->emojiCountText)
      self->emojiCountText->SetText(std::string(Names::Inventory()) + " " +
                                    std::to_string(inventory.Emojis));
  });
  InventoryRequestHandler::RequestInventory(counted, errorHandler);
}

void ShopController::GetAllShopItems(const Catalogue& catalogue) {
  // The offer widgets start hidden; the steps below turn them on only when there is something on
  // offer.
  Show(openStarterpackPopupButton, false);
  Show(openSpecialpackPopupButton, false);
  if (offerRemainingTime) offerRemainingTime->gameObject().SetActive(false);
  // Stored ahead of the view check and the sections: BuildAvatars, BuildEmotes and the
  // special-offer lookup read shopModel, not the reply passed in.
  shopModel = catalogue;
  ShopView* view = shopView.get();
  if (!view) {
    eng::Log::Error("shop: the page has no view to build");
    return;
  }
  view->ReorderItems(catalogue.TypeOrders);
  BuildDailyRewards(catalogue);
  BuildVideoAds(catalogue);
  // Each list is walked twice, so that all plain packs are created before the gift packs.
  for (const auto& row : catalogue.Coins)
    if (!row.IsGift) view->CreateCoin(row);
  for (const auto& row : catalogue.Gems)
    if (!row.IsGift) view->CreateGem(row);
  for (const auto& row : catalogue.Coins)
    if (row.IsGift) view->CreateGiftCoin(row);
  for (const auto& row : catalogue.Gems)
    if (row.IsGift) view->CreateGiftGems(row);
  BuildAvatars();
  BuildEmotes();
  BuildEmojis(catalogue);
  BuildStarterPacks(catalogue);
  BuildSpecialOffers(catalogue);
  BuildLimitedOffers(catalogue);
  ShowPopupIfPossible();
  view->FixSizes();
}

// With day 3 claimable, days 1 and 2 are claimed and day 4 must wait. With nothing claimable and
// day 3 claimed last, days 1 to 3 are claimed and day 4 must wait. With neither known, day 1 is
// claimable and the rest are not.
Catalogue::DailyRewardState ShopController::GetDailyRewardState(
    const Catalogue::DailyRewardModel& target, const Catalogue::DailyRewardModel* claimable,
    const Catalogue::DailyRewardModel* lastClaimed) {
  using State = Catalogue::DailyRewardState;
  // Compares addresses, not days, so `claimable` must point into the same list that `target` comes
  // from; a copy of the row would read as already claimed.
  if (&target == claimable) return State::Claimable;
  if (claimable) return target.Day <= claimable->Day ? State::AlreadyClaimed : State::NotClaimable;
  if (lastClaimed)
    return target.Day <= lastClaimed->Day ? State::AlreadyClaimed : State::NotClaimable;
  return target.Day == 1 ? State::Claimable : State::NotClaimable;
}

void ShopController::BuildDailyRewards(const Catalogue& catalogue) {
  const auto& days = shopModel->DailyRewards;
  if (days.empty()) return;
  // Gives null for a day without a row. Days count from 1, so the default day 0 finds nothing and
  // means "none".
  auto find = [&days](int32_t day) -> const Catalogue::DailyRewardModel* {
    auto it = std::find_if(days.begin(), days.end(), [day](const auto& d) { return d.Day == day; });
    return it == days.end() ? nullptr : &*it;
  };
  const Catalogue::DailyRewardModel* claimable = find(catalogue.DailyRewardClaimableDay);
  const Catalogue::DailyRewardModel* lastClaimed = find(catalogue.DailyRewardLastClaimedDay);
  for (const auto& day : days) {
    // Only the claimable cell takes taps.
    shopView->CreateDailyReward(day, GetDailyRewardState(day, claimable, lastClaimed),
                                eng::BindAlive(this, &ShopController::DailyRewardTapped, day));
  }
  if (claimable && dailyRewardHint) dailyRewardHint->Activate(std::string(Names::DailyReward()));
}

void ShopController::BuildVideoAds(const Catalogue& catalogue) {
  if (!catalogue.VideoAd) return;
  CreateVideoAd(catalogue.VideoAd->Coin, ShopType::Coin);
  CreateVideoAd(catalogue.VideoAd->Gem, ShopType::Gem);
}

void ShopController::CreateVideoAd(const std::optional<Catalogue::VideoAdModel::TypeModel>& model,
                                   ShopType shopType) {
  if (!model) return;
  shopView->CreateVideoAd(*model, shopType,
                          eng::BindAlive(this, &ShopController::VideoAdTapped, shopType));
}

// Reads the stored catalogue because the rotation calls this again after replacing only the avatar
// and emote lists there.
void ShopController::BuildAvatars() {
  if (!shopModel || !shopView) return;
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  for (const auto& row : shopModel->Avatars) {
    if (!Priced("avatar", row.Id, row.CoinCost || row.GemCost)) continue;
    shopView->CreateAvatar(row, Sprite(assets ? assets->RequestAvatar(row.Avatar) : nullptr),
                           Tap(&ShopController::AvatarTapped, row));
  }
  // Starts the emotes' countdown as well as the avatars'. The test is on the list, not on the
  // cards, so rows left out for want of a price still start them.
  if (!shopModel->Avatars.empty()) StartRotationCountdowns();
}

void ShopController::BuildEmotes() {
  if (!shopModel || !shopView) return;
  for (const auto& row : shopModel->Emotes) {
    if (!Priced("emote", row.Id, row.RequiredCoins || row.RequiredGems)) continue;
    shopView->CreateEmote(row, Tap(&ShopController::EmoteTapped, row));
  }
}

// Takes the reply itself, unlike the avatars and emotes: the rotation does not rebuild this
// section.
void ShopController::BuildEmojis(const Catalogue& catalogue) {
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  for (const auto& row : catalogue.Emojis) {
    if (!Priced("emoji", row.Id, row.RequiredCoins || row.RequiredGems)) continue;
    shopView->CreateEmoji(row, Sprite(assets ? assets->RequestShopItem(row.PictureId) : nullptr),
                          Tap(&ShopController::EmojiTapped, row));
  }
}

// Rounds the device time down to midnight, adds a day and subtracts the server time. With the
// device at 22:00 and the server at 21:30 that leaves 2 h 30 min. With the device at 23:55 and the
// server at 00:05 of the next day it is minus 5 minutes, so callers must expect a negative result.
// At exactly midnight the target is the following midnight, a full day on.
TimeSpan ShopController::RotationRemaining() const {
  LocalTime* clock = AppServices::Current().localTime;
  const int64_t device = clock ? clock->GetLocalNow().Ticks() : LocalTime::SystemLocalNow().Ticks();
  const int64_t nextDay = device - device % kTicksPerDay + kTicksPerDay;
  return TimeSpan(nextDay - ServerNowTicks());
}

bool ShopController::rotationCountdownsRunning() const {
  return avatarCountdown_.IsRunning() || emoteCountdown_.IsRunning();
}

void ShopController::StopRotationCountdowns() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull()) {
    starter->StopTask(avatarCountdown_);
    starter->StopTask(emoteCountdown_);
  }
  // Cleared even when there is no starter, so the handles do not go on referring to an earlier
  // round.
  avatarCountdown_ = emoteCountdown_ = {};
}

void ShopController::StartRotationCountdowns() {
  // Avatars can be built again while countdowns run; without this stop, two of them would write to
  // the same text.
  StopRotationCountdowns();
  // The flag tells whether these avatars are the answer to a rotation request. If they are and the
  // time left is still not positive, asking again could repeat without end, so whole days are
  // added instead: minus 5 minutes becomes 23 h 55 min. It is cleared here because
  // UpdateRotationals does nothing while it is set.
  const bool afterRotation = rotationRequested_;
  rotationRequested_ = false;
  TimeSpan left = RotationRemaining();
  if (left <= TimeSpan::zero()) {
    if (!afterRotation) {
      // The server clock is past the device's midnight already: the rotation is due now. Ask
      // for it once; the countdowns start again when it has arrived.
      for (const auto& text : {avatarUpdateTime, emoteUpdateTime})
        if (text) text->SetText(UiExtensions::ConvertToPersian(TimeSpan::zero()));
      eng::Log::Info("shop: the daily rotation is due already; asking for it");
      // Next frame: the catalogue call that built these avatars may still be in flight.
      UiExtensions::DelayTask(*this, eng::BindAlive(this, &ShopController::UpdateRotationals));
      return;
    }
    // This rotation has arrived: count to the next one.
    while (left <= TimeSpan::zero()) left += TimeSpan(kTicksPerDay);
  }
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!starter) return;
  auto rotate = eng::BindAlive(this, &ShopController::UpdateRotationals);
  avatarCountdown_ =
      starter->StartTask(UiExtensions::BeginCountDown(avatarUpdateTime, left, rotate));
  emoteCountdown_ = starter->StartTask(UiExtensions::BeginCountDown(emoteUpdateTime, left, rotate));
}

void ShopController::UpdateRotationals() {
  // Both countdowns end together; one request serves them.
  if (rotationRequested_) return;
  // Set before the request goes out, so the other countdown's end finds it while the reply is
  // still on its way.
  rotationRequested_ = true;
  shopRequestHandler->RequestAllShopItems(
      eng::BindAlive(this, [](ShopController* self, const Catalogue& catalogue) {
        if (!self->shopModel || !self->shopView) return;
        // The stored lists are replaced first, since the two Build calls below read their rows
        // from there.
        self->shopModel->Avatars = catalogue.Avatars;
        self->shopModel->Emotes = catalogue.Emotes;
        self->shopView->DeleteAvatars();
        self->shopView->DeleteEmotes();
        // Must run while rotationRequested_ is still set: it starts the countdowns, which read the
        // flag to know that this rotation has arrived. Clearing it earlier would let a rotation
        // that still looks due be asked for again.
        self->BuildAvatars();
        self->BuildEmotes();
        // Without avatars no countdown starts, and so no rotation is asked for that day.
        self->rotationRequested_ = false;
      }));
}

void ShopController::BuildStarterPacks(const Catalogue& catalogue) {
  const bool any = !catalogue.StarterPacks.empty();
  Show(openStarterpackPopupButton, any);
  if (offerRemainingTime) offerRemainingTime->gameObject().SetActive(any);
  if (!any) return;
  // The text counts to the nearest end among the packs still running. With packs ending in 5 h, in
  // 2 h and an hour ago, the last is dropped, the sort puts the 2 h pack first, and the text
  // starts at 2 h.
  if (offerRemainingTime && offerRemainingTime->gameObject().activeSelf()) {
    std::vector<const Catalogue::StarterPackModel*> live;
    for (const auto& pack : catalogue.StarterPacks)
      if (TimeUntil(pack.EndDate) > TimeSpan::zero()) live.push_back(&pack);
    // Stable, so packs with the same end keep the catalogue's order.
    std::stable_sort(live.begin(), live.end(), [](const auto* a, const auto* b) {
      return ServerFrameTicks(a->EndDate) < ServerFrameTicks(b->EndDate);
    });
    if (live.empty()) {
      offerRemainingTime->gameObject().SetActive(false);
    } else {
      SetRemainingTime(TimeUntil(live.front()->EndDate));
    }
  }
  for (const auto& pack : catalogue.StarterPacks) {
    const int32_t id = pack.Id;
    // Keeps the id and searches the stored catalogue at the tap, because `pack` belongs to a reply
    // that may be gone by then. A pack no longer listed is passed on as null.
    auto details = eng::BindAlive(this, [id](ShopController* self) {
      if (!self->shopModel) return;
      const auto& packs = self->shopModel->StarterPacks;
      auto it =
          std::find_if(packs.begin(), packs.end(), [id](const auto& p) { return p.Id == id; });
      self->ShowStarterPackDetails(it == packs.end() ? nullptr : &*it);
    });
    // Each pack gets two cards, one for the shop list and one for the popup. The view creates both
    // the same way, and the second is then moved under the popup's parent; without that parent it
    // stays where it was created.
    StarterPack* inList = shopView->CreateStarterPack();
    StarterPack* inPopup = shopView->CreateStarterPack();
    if (inPopup && starterPackPopupParent)
      eng::ui::RectTransform::Of(inPopup->gameObject())
          ->SetParent(starterPackPopupParent.get(), false);
    for (StarterPack* card : {inList, inPopup}) {
      if (!card) continue;
      card->Setup(pack, details);
      starterPacks.emplace_back(card);
    }
  }
}

// Does nothing while the text is hidden, so a caller must activate the text first.
void ShopController::SetRemainingTime(TimeSpan remaining) {
  eng::ui::Text* text = offerRemainingTime.get();
  if (!text || !text->gameObject().activeSelf()) return;
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!starter) return;
  // One countdown in the text at a time: the latest offer's.
  starter->StopTask(offerCountdown_);
  offerCountdown_ =
      starter->StartTask(UiExtensions::BeginCountDown(offerRemainingTime, remaining, {}));
  UiExtensions::SetPreferredSize(*text, 20);
}

// Only downloads start here. An offer's card is created when its card picture arrives, so cards
// may appear in another order than the catalogue's.
void ShopController::BuildSpecialOffers(const Catalogue& catalogue) {
  for (const auto& offer : catalogue.SpecialOffers) {
    DownloadOfferPicture(offer.Id, offer.PictureUrl, false);
    DownloadOfferPicture(offer.Id, offer.PopupPictureUrl, true);
  }
}

void ShopController::DownloadOfferPicture(int32_t id, const std::string& url, bool popup) {
  const std::string host = apiData ? apiData->mainUrl : std::string();
  // The address comes from the catalogue, so it is checked before anything is fetched. An offer
  // whose card picture is refused gets no card.
  if (!IsAllowedPictureAddress(url, host)) {
    eng::Log::Warning(OfferPictureSkippedLine(id) + LoggableUrl(url) +
                      "\" is neither https nor the game server's; skipped");
    return;
  }
  TextureDownloader* downloader =
      textureDownloader ? textureDownloader : TextureDownloader::InstanceOrNull();
  if (!downloader) {
    eng::Log::Error("shop: no picture downloader for the special offers");
    return;
  }
  // Only the id and the picture's kind travel with the download; the offer itself is looked up on
  // arrival, when the stored catalogue may be a different one.
  downloader->DownloadTexture(
      url,
      eng::BindAlive(
          this,
          [id, popup](ShopController* self, std::shared_ptr<eng::render::Texture> picture) {
            if (popup) {
              self->OfferPopupPictureArrived(id, std::move(picture));
            } else {
              self->OfferCardPictureArrived(id, std::move(picture));
            }
          }),
      eng::BindAlive(this, [](ShopController* self, const std::string& why) {
        RaiseError(self->Errors(), why, ErrorType::Close);
      }));
}

// Finds or adds the one record of this offer, whichever of its two pictures comes first. The
// reference points into a vector that may grow at the next call, so use it at once.
SpecialOfferTexture& ShopController::TextureRecord(int32_t id) {
  for (SpecialOfferTexture& t : textures)
    if (t.Id == id) return t;
  SpecialOfferTexture& added = textures.emplace_back();
  added.Id = id;
  return added;
}

// The result points into shopModel and is valid only until that catalogue is replaced; null when
// the offer is not listed.
const Catalogue::SpecialOfferModel* ShopController::FindSpecialOffer(int32_t id) const {
  if (!shopModel) return nullptr;
  const auto& offers = shopModel->SpecialOffers;
  auto it = std::find_if(offers.begin(), offers.end(), [id](const auto& o) { return o.Id == id; });
  return it == offers.end() ? nullptr : &*it;
}

void ShopController::OfferCardPictureArrived(int32_t id,
                                             std::shared_ptr<eng::render::Texture> picture) {
  // Relies on BuildStarterPacks having run: when the starter-pack button is on, the special-offer
  // button stays off.
  Show(openSpecialpackPopupButton, !Shown(openStarterpackPopupButton));
  // Copied, not moved, because the same picture is handed to the card below. It is recorded even
  // when the offer is no longer listed.
  TextureRecord(id).ShopTexture = picture;
  const Catalogue::SpecialOfferModel* offer = FindSpecialOffer(id);
  if (!offer || !shopView) return;
  // The tap handler carries its own copy, as the pointer would dangle once a new catalogue is
  // stored.
  Catalogue::SpecialOfferModel copy = *offer;
  SpecialOffer* card = shopView->CreateSpecialOffer(
      offer->EndDate, std::move(picture),
      eng::BindAlive(this, [copy](ShopController* self, eng::ui::RectTransform& tapped) {
        self->ShowSpecialOfferPopup(copy, false);
        self->clickedItem = &tapped;
      }));
  if (card) specialPacks.emplace_back(card);
}

void ShopController::OfferPopupPictureArrived(int32_t id,
                                              std::shared_ptr<eng::render::Texture> picture) {
  // While starter packs are on sale, the button and the remaining time are theirs.
  const bool starterShown = Shown(openStarterpackPopupButton);
  Show(openSpecialpackPopupButton, !starterShown);
  // Activated before SetRemainingTime below, which ignores a hidden text. With several special
  // offers, the one whose popup picture arrives last sets the countdown.
  if (!starterShown && offerRemainingTime) offerRemainingTime->gameObject().SetActive(true);
  TextureRecord(id).PopupTexture = picture;
  const Catalogue::SpecialOfferModel* offer = FindSpecialOffer(id);
  if (!offer) return;
  if (specialOfferDetailsPopup) specialOfferDetailsPopup->StoreData(offer->EndDate, picture);
  if (!starterShown) SetRemainingTime(TimeUntil(offer->EndDate));
}

// Null means either an unknown offer or a popup picture that has not arrived yet.
std::shared_ptr<eng::render::Texture> ShopController::RequestSpecialOfferPopupTexture(
    int32_t id) const {
  for (const SpecialOfferTexture& t : textures)
    if (t.Id == id) return t.PopupTexture;
  return nullptr;
}

std::shared_ptr<eng::render::Texture> ShopController::RequestSpecialOfferShopTexture(
    int32_t id) const {
  for (const SpecialOfferTexture& t : textures)
    if (t.Id == id) return t.ShopTexture;
  return nullptr;
}

void ShopController::BuildLimitedOffers(const Catalogue& catalogue) {
  for (const auto& row : catalogue.LimitedTimeOffers) {
    if (!Priced("limited-time offer", row.Id, row.RequiredCoins || row.RequiredGems)) continue;
    shopView->CreateLimitedTimeOffer(row, Tap(&ShopController::LimitedOfferTapped, row));
  }
  // Comes after the daily reward, which may have taken the hint already; the limited offers get it
  // only when it is still inactive.
  if (dailyRewardHint && !dailyRewardHint->IsActive() && shopView->HasUnseenOffer())
    dailyRewardHint->Activate(std::string(Names::LimitedOffer()));
}

void ShopController::MenuPageChanged(int pageId) {
  if (pageId != MenuPageId || !shopView) return;
  // The delayed step holds this handle and tests it again, since the view may be gone when the
  // delay ends.
  eng::Handle<ShopView> view = shopView;
  // A jump asked for with the page change (the currency popups' shop buttons) wins.
  const int scrolls = shopView->scrollsStarted();
  // Compares the number of scrolls at the page change with the number when the delay ends. If it
  // was 4 and a popup's shop button has started its own scroll meanwhile, it is 5 and this scroll
  // is dropped.
  auto scrollTo = [view, scrolls](eng::Handle<eng::GameObject> ShopView::*holder) {
    return [view, scrolls, holder] {
      if (view && view->scrollsStarted() == scrolls)
        view->ScrollToObject(((*view).*holder).get(), kPageScrollSeconds);
    };
  };
  // An active daily reward goes first and ends the method, so the limited offers stay unseen and
  // the hint stays on for a later visit.
  if (shopView->HasActiveDailyReward()) {
    UiExtensions::DelayTask(*this, scrollTo(&ShopView::dailyRewardHolder), kPageScrollDelay);
    return;
  }
  if (!shopView->HasUnseenOffer()) return;
  UiExtensions::DelayTask(*this, scrollTo(&ShopView::limitedTimeItemHolder), kPageScrollDelay);
  // Stored at the page change without waiting for the scroll, so the offers count as seen even
  // when another jump takes its place. The list holds the ids of all current limited offers,
  // bought or not.
  std::vector<int32_t> seen;
  if (shopModel)
    for (const auto& offer : shopModel->LimitedTimeOffers) seen.push_back(offer.Id);
  Prefs().StoreSeenOffers(seen);
  if (dailyRewardHint) dailyRewardHint->Deactivate();
}

}  // namespace brimble
