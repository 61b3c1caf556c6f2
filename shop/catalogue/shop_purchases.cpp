// Buying avatars, emotes, emoji bundles and limited-time offers with coins or gems: a tap asks
// for confirmation, the confirmation checks the balance and sends the purchase, and the
// server's Ok marks the card, takes the confirmed price and hands out what an offer holds.
#include <algorithm>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_controller.h"

namespace brimble {
namespace {

using Catalogue = GetAllShopsResponseModel;

// Returns the first row with this Id, or null when there is none. The pointer aims into the
// vector, so it holds only while the catalogue stays as it is; the tap handlers bind copies to
// their callbacks instead.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int32_t id) {
  auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.Id == id; });
  return it == rows.end() ? nullptr : &*it;
}

GameAnalyticsManager* Analytics() {
  return GameAnalyticsManager::InstanceOrNull();
}

}  // namespace

// Gems win when an offer has both prices: 20 gems and 500 coins give 20 gems. Presence decides,
// not size, so a gem price of 0 still beats coins. With neither, the result is none.
std::optional<PriceModel> ShopController::LimitedOfferPrice(
    const Catalogue::LimitedTimeOfferModel& offer) {
  if (offer.RequiredGems) return PriceModel{*offer.RequiredGems, Currency::Gem};
  if (offer.RequiredCoins) return PriceModel{*offer.RequiredCoins, Currency::Coin};
  return std::nullopt;
}

// Lowers the local balance at once, without waiting for the game data that RefreshBalances asks
// for. A price of 300 coins calls DecreaseCoins(300) and leaves the gems alone.
void ShopController::TakePrice(const PriceModel& price) {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  if (!wealth) return;
  if (price.Currency == Currency::Coin) wealth->DecreaseCoins(price.Cost);
  if (price.Currency == Currency::Gem) wealth->DecreaseGems(price.Cost);
}

// The purchase handlers call this after TakePrice, so the request follows the local change.
// Without a data manager nothing is sent.
void ShopController::RefreshBalances() {
  if (GameDataManager* data = gameDataManager.get()) data->StartTask(data->RequestGameData());
}

// The count is kept even when no text is attached. With 40 held, a bundle of 25 gives 65, and the
// label is rewritten whole from the new total.
void ShopController::AddEmojis(int32_t count) {
  emojiCount += count;
  if (emojiCountText)
    emojiCountText->SetText(std::string(Names::Inventory()) + " " + std::to_string(emojiCount));
}

// Passes clickedItem on with the amount, so the tap handler must have set it to the touched card
// before the reply gets here.
void ShopController::Fly(AssetType type, int32_t amount) {
  if (GameDataManager* data = gameDataManager.get()) data->AddAssets(clickedItem, type, amount);
}

// Avatars.

void ShopController::AvatarTapped(int32_t id, eng::ui::RectTransform& card) {
  const Catalogue::AvatarModel* row = shopModel ? FindRow(shopModel->Avatars, id) : nullptr;
  if (!row) return;
  std::optional<PriceModel> price = GetPriceModel(*row);
  if (!price) return;
  clickedItem = &card;
  if (GameAnalyticsManager* analytics = Analytics()) analytics->ShopAvatarClicked(row->Avatar);
  if (!confirmAvatarPurchasePopup) return;
  auto* item = card.gameObject().GetComponent<PurchasableItem>();
  // The icon is borrowed from the tapped card, or null when the card has none. Price and id are
  // bound by value, so the price shown in the popup is the one later checked and deducted.
  confirmAvatarPurchasePopup->OpenPopup(
      *price, item && item->icon ? item->icon->sprite() : nullptr,
      eng::BindAlive(this, &ShopController::RequestAvatarPurchase, *price, id), {});
}

// Runs on confirmation. The balance is tested now and not at the tap, since it may have changed
// while the popup was open; with too little, or without a wealth manager, no request goes out.
void ShopController::RequestAvatarPurchase(const PriceModel& price, int32_t avatarId) {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  if (!wealth || !wealth->HasEnoughAsset(price)) return;
  shopRequestHandler->PurchaseAvatar(
      {avatarId}, eng::BindAlive(this, [price](ShopController* self, int32_t id) {
        self->AvatarPurchased(id, price);
      }));
}

// Reached only through the purchase's success callback, so a refused purchase neither marks the
// card nor lowers the balance.
void ShopController::AvatarPurchased(int32_t id, const PriceModel& price) {
  if (GameAnalyticsManager* analytics = Analytics()) analytics->AvatarPurchased(id);
  if (shopView) shopView->SetAvatarAsPurchased(id);
  TakePrice(price);
  RefreshBalances();
}

// Emotes.

void ShopController::EmoteTapped(int32_t id, eng::ui::RectTransform& card) {
  const Catalogue::EmoteModel* row = shopModel ? FindRow(shopModel->Emotes, id) : nullptr;
  if (!row) return;
  std::optional<PriceModel> price = GetPriceModel(*row);
  if (!price) return;
  clickedItem = &card;
  if (!confirmEmotePurchasePopup) return;
  // An emote is shown by its animation; a missing one becomes an empty string, and the popup still
  // opens with the price.
  const std::string* json = animations ? animations->GetAnimationJson(row->EmoteId) : nullptr;
  confirmEmotePurchasePopup->OpenPopup(
      *price, json ? *json : std::string(),
      eng::BindAlive(this, &ShopController::RequestEmotePurchase, *price, id), {});
}

void ShopController::RequestEmotePurchase(const PriceModel& price, int32_t emoteId) {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  if (!wealth || !wealth->HasEnoughAsset(price)) return;
  shopRequestHandler->PurchaseEmote({emoteId},
                                    eng::BindAlive(this, [price](ShopController* self, int32_t id) {
                                      self->EmotePurchased(id, price);
                                    }));
}

void ShopController::EmotePurchased(int32_t id, const PriceModel& price) {
  if (GameAnalyticsManager* analytics = Analytics()) analytics->EmotePurchased(id);
  if (shopView) shopView->SetEmoteAsPurchased(id);
  TakePrice(price);
  RefreshBalances();
}

// Emoji bundles.

void ShopController::EmojiTapped(int32_t id, eng::ui::RectTransform& card) {
  const Catalogue::EmojiModel* row = shopModel ? FindRow(shopModel->Emojis, id) : nullptr;
  if (!row) return;
  std::optional<PriceModel> price = GetPriceModel(*row);
  if (!price) return;
  clickedItem = &card;
  if (!confirmEmojiPurchasePopup) return;
  auto* item = card.gameObject().GetComponent<PurchasableItem>();
  // Copied out of the row because the count is needed twice: in the popup now, and in
  // EmojiPurchased after the reply, when the row may be gone.
  const int32_t emojis = row->Emojis;
  confirmEmojiPurchasePopup->OpenPopup(
      *price, item && item->icon ? item->icon->sprite() : nullptr, emojis,
      eng::BindAlive(this, &ShopController::RequestEmojiPurchase, *price, id, emojis), {});
}

void ShopController::RequestEmojiPurchase(const PriceModel& price, int32_t shopItemId,
                                          int32_t emojis) {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  if (!wealth || !wealth->HasEnoughAsset(price)) return;
  shopRequestHandler->PurchaseEmoji(
      {shopItemId}, eng::BindAlive(this, [price, emojis](ShopController* self, int32_t id) {
        self->EmojiPurchased(id, price, emojis);
      }));
}

// The id goes unused because nothing on the page is marked as owned for a bundle; each success
// simply adds its emojis to the count.
void ShopController::EmojiPurchased(int32_t /*id*/, const PriceModel& price, int32_t emojis) {
  if (GameAnalyticsManager* analytics = Analytics()) analytics->EmojiPurchased(emojis);
  TakePrice(price);
  AddEmojis(emojis);
  RefreshBalances();
}

// Limited-time offers.

void ShopController::LimitedOfferTapped(int32_t id, eng::ui::RectTransform& card) {
  const Catalogue::LimitedTimeOfferModel* row =
      shopModel ? FindRow(shopModel->LimitedTimeOffers, id) : nullptr;
  if (!row) return;
  std::optional<PriceModel> price = LimitedOfferPrice(*row);
  if (!price) {
    LogNoPrice();
    return;
  }
  clickedItem = &card;
  if (!confirmationPopup) return;
  const std::string message =
      std::string(Names::ConfirmLimitedOfferPurchase()) + "\n\n" + std::to_string(price->Cost) +
      std::string(price->Currency == Currency::Gem ? Names::GemIcon() : Names::CoinIcon());
  // The whole offer is bound by value, so its contents are still at hand when the reply comes,
  // whatever happened to the catalogue meanwhile.
  confirmationPopup->OpenConfirmationPopup(
      message, Names::Confirm(),
      eng::BindAlive(this, &ShopController::PurchaseLimitedTimeOffer, *row, *price), true);
}

void ShopController::PurchaseLimitedTimeOffer(const Catalogue::LimitedTimeOfferModel& offer,
                                              const PriceModel& price) {
  // Only the price the player confirmed is checked: a refusal for it never falls back to the
  // other currency without a new confirmation.
  WealthManager* wealth = WealthManager::InstanceOrNull();
  if (!wealth || !wealth->HasEnoughAsset(price)) return;
  shopRequestHandler->PurchaseLimitedTimeOffer(
      offer.Id, eng::BindAlive(this, [offer, price](ShopController* self, int32_t) {
        self->LimitedOfferPurchased(offer, price);
      }));
}

// Price and contents are separate steps: an offer costing 20 gems that holds 500 coins and 10
// emojis takes the 20 gems, flies 500 coins, adds 10 to the emoji count and skips the gem branch.
void ShopController::LimitedOfferPurchased(const Catalogue::LimitedTimeOfferModel& offer,
                                           const PriceModel& price) {
  GameAnalyticsManager* analytics = Analytics();
  if (analytics) analytics->LimitedOfferPurchased(offer);
  TakePrice(price);
  using Source = GameAnalyticsManager::SourceType;
  if (offer.Coins) {
    Fly(AssetType::Coin, *offer.Coins);
    if (analytics)
      analytics->Source(AssetType::Coin, *offer.Coins, Source::Purchase, "LimitedOffer");
  }
  if (offer.Gems) {
    Fly(AssetType::Gem, *offer.Gems);
    if (analytics) analytics->Source(AssetType::Gem, *offer.Gems, Source::Purchase, "LimitedOffer");
  }
  if (offer.Emojis) AddEmojis(*offer.Emojis);
  if (shopView) shopView->SetLimitedOfferAsPurchased(offer.Id);
  RefreshBalances();
}

}  // namespace brimble
