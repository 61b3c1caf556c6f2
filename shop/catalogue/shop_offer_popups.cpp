// The offer that comes up after a catalogue build, by the offers' history on the device, and the
// offer buttons and details of the shop page.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_clock.h"
#include "shop/catalogue/shop_controller.h"

namespace brimble {
namespace {

using Catalogue = GetAllShopsResponseModel;

// A stored entry without a date matches whatever date the item has. Otherwise the dates are
// compared as server-frame ticks, so a moved start or end makes the item count as a different one.
bool SameDate(const std::optional<platform::DateTime>& stored, const platform::DateTime& date) {
  return !stored || ServerFrameTicks(*stored) == ServerFrameTicks(date);
}

// Whether `entry` is the history of `item`: the same kind, id and period.
template <class Item>
bool Matches(const ShownOfferModel& entry, ShopType kind, const Item& item) {
  return entry.ShopType == kind && entry.Id == item.Id &&
         SameDate(entry.StartDate, item.StartDate) && SameDate(entry.EndDate, item.EndDate);
}

template <class Item>
const Item* Find(const std::vector<Item>& items, const ShownOfferModel& entry, ShopType kind) {
  // The result points into `items`, so it must not be kept once that catalogue list changes. With
  // several matches the first one wins.
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const Item& item) { return Matches(entry, kind, item); });
  return it == items.end() ? nullptr : &*it;
}

// Brings the entries of one kind in line with the catalogue's items of that kind.
template <class Item>
void Align(std::vector<ShownOfferModel>& history, const std::vector<Item>& items, ShopType kind,
           bool seenFirstTime) {
  // An empty list clears the kind's history, so an item that returns later starts afresh. While
  // the list has items, entries of vanished ones stay; they find no catalogue item and bring up no
  // popup.
  if (items.empty()) {
    std::erase_if(history, [kind](const ShownOfferModel& e) { return e.ShopType == kind; });
    return;
  }
  for (const Item& item : items) {
    // The search also covers entries pushed earlier in this loop, so an item listed twice is added
    // once.
    const bool known = std::any_of(history.begin(), history.end(), [&](const ShownOfferModel& e) {
      return Matches(e, kind, item);
    });
    if (known) continue;
    ShownOfferModel entry;
    entry.Id = item.Id;
    entry.ShopType = kind;
    entry.SeenFirstTime = seenFirstTime;
    entry.StartDate = item.StartDate;
    entry.EndDate = item.EndDate;
    history.push_back(entry);
  }
}

}  // namespace

const Catalogue::StarterPackModel* ShopController::PackOf(const ShownOfferModel& entry) const {
  return shopModel ? Find(shopModel->StarterPacks, entry, ShopType::StarterPack) : nullptr;
}

const Catalogue::SpecialOfferModel* ShopController::OfferOf(const ShownOfferModel& entry) const {
  return shopModel ? Find(shopModel->SpecialOffers, entry, ShopType::SpecialOffer) : nullptr;
}

std::vector<ShownOfferModel> ShopController::CreateStoredDataModels(
    std::optional<std::vector<ShownOfferModel>> stored) const {
  std::vector<ShownOfferModel> history =
      stored ? std::move(*stored) : std::vector<ShownOfferModel>{};
  // Without a catalogue there is nothing to compare with, so the history goes back unchanged
  // rather than being cleared.
  if (!shopModel) return history;
  // Packs enter as already seen, since their first showing hangs on HasSeenStarterPack. Offers
  // enter unseen, which lets ShowPopupIfPossible present a new one.
  Align(history, shopModel->StarterPacks, ShopType::StarterPack, true);
  Align(history, shopModel->SpecialOffers, ShopType::SpecialOffer, false);
  return history;
}

// True when the entry's item is near its end and that has not been shown yet. The dates come from
// the catalogue item, because the entry's own are optional.
bool ShopController::CheckForExpiration(const ShownOfferModel& entry, int64_t nowTicks) const {
  if (entry.SeenAboutToExpire) return false;
  platform::DateTime start, end;
  if (entry.ShopType == ShopType::StarterPack) {
    const Catalogue::StarterPackModel* pack = PackOf(entry);
    if (!pack) return false;
    start = pack->StartDate, end = pack->EndDate;
  } else if (entry.ShopType == ShopType::SpecialOffer) {
    const Catalogue::SpecialOfferModel* offer = OfferOf(entry);
    if (!offer) return false;
    start = offer->StartDate, end = offer->EndDate;
  } else {
    return false;
  }
  // With a life of 10 days the test is false at 3 days left (10 >= 15) and turns true at 2 (10 >=
  // 10). `nowTicks` must be in the same server frame as these ticks.
  const int64_t life = ServerFrameTicks(end) - ServerFrameTicks(start);
  const int64_t left = ServerFrameTicks(end) - nowTicks;
  // About to expire: no more than a fifth of its life left (an ended item too).
  return life >= 5 * left;
}

// Brings up at most one popup per call, in this order: starter packs never seen, a pack near its
// end, then an offer that is new or near its end. Players at level 1 or below get none.
void ShopController::ShowPopupIfPossible() {
  if (!shopModel || !gameDataManager || gameDataManager->GameData.AccountDetails.Level <= 1) return;
  PlayerPrefsManager& prefs = Prefs();
  if (!prefs.HasSeenStarterPack() && !shopModel->StarterPacks.empty()) {
    ShowStarterPacksPopup();
    return;
  }
  // The aligned list is written back only when a popup below is chosen; otherwise it is dropped
  // and built again from the stored one at the next call.
  std::vector<ShownOfferModel> history =
      CreateStoredDataModels(prefs.GetShownOfferHistory<ShownOfferModel>());
  const int64_t now = ServerNowTicks();
  for (ShownOfferModel& entry : history) {
    if (entry.ShopType != ShopType::StarterPack || !CheckForExpiration(entry, now)) continue;
    ShowStarterPacksPopup();
    entry.SeenAboutToExpire = true;
    prefs.StoreShownOfferData(history);
    return;
  }
  for (ShownOfferModel& entry : history) {
    if (entry.ShopType != ShopType::SpecialOffer) continue;
    const Catalogue::SpecialOfferModel* offer = OfferOf(entry);
    if (!offer) continue;
    // A new offer uses its first-time flag even when already near its end, so the near-end popup
    // can still follow at a later call. `seen` points into `history`, so the flag has to be set
    // before the list is stored.
    bool* seen = !entry.SeenFirstTime             ? &entry.SeenFirstTime
                 : CheckForExpiration(entry, now) ? &entry.SeenAboutToExpire
                                                  : nullptr;
    if (!seen) continue;
    ShowSpecialOfferPopup(*offer, true);
    *seen = true;
    prefs.StoreShownOfferData(history);
    return;
  }
}

void ShopController::ShowStarterPacksPopup() {
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->StarterPackPopupOpened();
  GameDataManager* data = gameDataManager.get();
  if (data && data->GameData.AccountDetails.LevelUpCoinReward && !levelupRewardClaimed_) {
    // The starter packs wait until the player has claimed the level-up reward.
    auto listener = std::make_shared<int>(0);
    // The listener's id is known only after AddListener returns, so the callback reads it through
    // the shared int when it removes itself.
    eng::Handle<GameDataManager> store(data);
    *listener = data->OnLevelupRewardClaimed.AddListener(
        [show = eng::BindAlive(this, &ShopController::ShowStarterPacksNow), store, listener] {
          if (GameDataManager* d = store.get()) d->OnLevelupRewardClaimed.RemoveListener(*listener);
          show();
        });
    return;
  }
  ShowStarterPacksNow();
}

// The packs are marked as seen here and not at the request, so a popup still waiting for the
// level-up reward does not count as seen.
void ShopController::ShowStarterPacksNow() {
  Prefs().SeenStarterPack();
  if (starterPacksPopup) starterPacksPopup->SetActive(true);
}

void ShopController::ShowSpecialOfferPopup(const Catalogue::SpecialOfferModel& offer, bool silent) {
  std::shared_ptr<eng::render::Texture> picture = RequestSpecialOfferPopupTexture(offer.Id);
  if (!picture) {
    if (silent) {
      // The offer is captured by value, so the retry does not depend on the catalogue list it came
      // from. Each silent try without a picture schedules another.
      UiExtensions::DelayTask(
          *this,
          eng::BindAlive(
              this, [offer](ShopController* self) { self->ShowSpecialOfferPopup(offer, true); }),
          kSilentRetrySeconds);
    } else {
      RaiseError(Errors(), Names::ErrorLoading(), ErrorType::Close);
    }
    return;
  }
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->SpecialOfferDetailsOpened(std::to_string(offer.Id));
  if (!specialOfferDetailsPopup) return;
  specialOfferDetailsPopup->StoreData(offer.EndDate, std::move(picture));
  specialOfferDetailsPopup->gameObject().SetActive(true);
}

void ShopController::ShowSpecialOfferPopup() {
  if (!shopModel || shopModel->SpecialOffers.empty()) return;
  const auto& offers = shopModel->SpecialOffers;
  auto best = offers.begin();
  // The strict comparison keeps the earlier offer on a tie: priorities 2, 5, 5 pick the second.
  for (auto it = offers.begin(); it != offers.end(); ++it)
    if (it->Priority > best->Priority) best = it;
  ShowSpecialOfferPopup(*best, false);
}

void ShopController::ShowStarterPackDetails(const Catalogue::StarterPackModel* pack) {
  if (!pack) return;
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->StarterPackDetailsOpened(std::to_string(pack->Id));
  if (!detailsPopup) return;
  Pack details;
  details.Title = pack->Title;
  details.BadgeText = pack->Badge;
  details.DiscountedPercent = pack->DiscountPercent;
  details.Coins = pack->Coins;
  details.Gems = pack->Gems;
  details.Avatars = pack->AvatarIds;
  details.Emotes = pack->EmoteIds;
  details.Gifts = pack->GiftCoupons;
  details.EndDate = pack->EndDate;
  detailsPopup->ShowPackDetails(details);
}

}  // namespace brimble
