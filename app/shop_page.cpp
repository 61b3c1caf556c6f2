/*
 * Builds the shop page of the menu and joins it to the bottom bar, the player data and the
 * runtime's services. The look is filled first because BuildShopPage takes it whole; the
 * controller's links are set on the parts it returns.
 */
#include "app/shop_page.h"

#include "app/runtime.h"
#include "app/shop_art.h"

namespace brimble {

namespace {
// Above the shop's button, a little towards the middle so that it stays on screen.
constexpr eng::ui::Vec2 kHintFromIcon{70, 200};
}  // namespace

ShopPageParts BuildShopMenuPage(const MenuPages& pages, eng::GameObject& popups, const Theme& theme,
                                const PopupStyle& style, AppRuntime& runtime) {
  card_layouts::CardLook look;
  look.style = style;
  look.coinAccent = theme.gold;
  look.animations = LoadEmoteAnimations();
  look.packPictures = runtime.art().packPictures();
  look.emoteStills = runtime.art().emoteStills();
  ShopPageParts shop = BuildShopPage(pages.pages[kShopPage]->gameObject(), popups, look);
  ShopController& controller = *shop.controller;
  controller.gameDataManager = pages.data;
  controller.bottomBar = pages.bar;
  controller.apiData = &runtime.apiData();
  controller.adService = &runtime.ads();
  controller.adSettings = runtime.adsSettings();

  eng::ui::RectTransform* icon = eng::ui::RectTransform::Of(pages.icons[kShopPage]->gameObject());
  // The controller and the bar get the same hint, so both act on one object. Its place is worked
  // out once, from where the icon stands now.
  DailyRewardHint* hint = BuildDailyRewardHint(pages.bar->gameObject(),
                                               icon->anchoredPosition() + kHintFromIcon, style);
  controller.dailyRewardHint = hint;
  pages.bar->dailyRewardHint = hint;
  return shop;
}

}  // namespace brimble
