#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "shop/cards/card_layouts.h"
#include "shop/cards/daily_reward_hint.h"
#include "shop/cards/pack_details_popup.h"
#include "shop/cards/shop_behaviour.h"
#include "shop/cards/special_offer_details_popup.h"
#include "shop/catalogue/shop_controller.h"
#include "shop/catalogue/shop_view.h"

namespace brimble {

// What BuildShopPage made, for the scene to wire to its neighbours (the bottom bar, the player
// data store, the error popup, the picture downloader, the server addresses).
struct ShopPageParts {
  ShopController* controller = nullptr;
  ShopView* view = nullptr;
  ShopBehaviour* behaviour = nullptr;
  eng::ui::ScrollRect* list = nullptr;
  PackDetailsPopup* packDetails = nullptr;
  SpecialOfferDetailsPopup* specialOfferDetails = nullptr;
  eng::GameObject* starterPacksPopup = nullptr;
  ConfirmItemPurchasePopup* confirmAvatar = nullptr;
  ConfirmItemPurchasePopup* confirmEmote = nullptr;
  ConfirmItemPurchasePopup* confirmEmoji = nullptr;
  ConfirmationPopup* confirmOffer = nullptr;
};

// Lays the shop page out in `page` (page 0 of the menu): the header with the emoji count and
// the offer buttons, and the scroll list with one hidden holder per section and the card
// templates. Its popups go under `popups`, above the menu's bars.
ShopPageParts BuildShopPage(eng::GameObject& page, eng::GameObject& popups,
                            const card_layouts::CardLook& look);

// The hint bubble at `at` under `parent` (beside the shop's button on the bottom bar), hidden.
DailyRewardHint* BuildDailyRewardHint(eng::GameObject& parent, eng::ui::Vec2 at,
                                      const PopupStyle& style);

}  // namespace brimble
