#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "foundation/ui/lottie/lottie_animations.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/cards/asset_displayer.h"
#include "shop/cards/daily_reward.h"
#include "shop/cards/item_displayer.h"
#include "shop/cards/limited_time_offer.h"
#include "shop/cards/purchasable_currency.h"
#include "shop/cards/purchasable_emote.h"
#include "shop/cards/purchasable_item.h"
#include "shop/cards/special_offer.h"
#include "shop/cards/sprite_holders.h"
#include "shop/cards/starter_pack.h"

// The shop's cards laid out in code, each made under `parent` with its references wired: the
// templates the shop view makes its cards from.
namespace brimble::card_layouts {

// What the card layouts draw with.
struct CardLook {
  PopupStyle style;
  eng::ui::Color coinAccent{0.98f, 0.78f, 0.2f, 1};
  eng::ui::Color gemAccent{0.35f, 0.85f, 0.95f, 1};
  std::shared_ptr<const LottieAnimations> animations;
  std::shared_ptr<const StarterpackSpriteHolder> packPictures;
  std::shared_ptr<const SpriteHolder> emoteStills;
};

// Sizes the section containers lay the cards out at.
inline constexpr eng::ui::Vec2 kTileCell{320, 430};
inline constexpr eng::ui::Vec2 kDayCell{240, 310};
inline constexpr float kWideCard = 1032;

PurchasableCurrency* CurrencyCard(eng::GameObject& parent, const CardLook& look,
                                  eng::ui::Color accent);
PurchasableItem* ItemCard(eng::GameObject& parent, const CardLook& look, bool withAmount);
PurchasableEmote* EmoteCard(eng::GameObject& parent, const CardLook& look);
DailyReward* DailyRewardCell(eng::GameObject& parent, const CardLook& look);
LimitedTimeOffer* LimitedOfferCard(eng::GameObject& parent, const CardLook& look);
ItemDisplayer* OfferItem(eng::GameObject& parent, const CardLook& look, bool avatar);
StarterPack* StarterPackCard(eng::GameObject& parent, const CardLook& look);
AssetDisplayer* PackTile(eng::GameObject& parent, const CardLook& look);
// A row of the pack details popup.
AssetDisplayer* PackRow(eng::GameObject& parent, const CardLook& look);
SpecialOffer* SpecialOfferCard(eng::GameObject& parent, const CardLook& look);

}  // namespace brimble::card_layouts
