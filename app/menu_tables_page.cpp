/*
 * Fills the tables page with the ranked start card and puts the screens it leads to on a layer of
 * their own. The start button, the table carousel and the ranked search screen are built
 * separately and then joined by the solo controller, which refers to all three. The carousel comes
 * before the search screen and the controller because both point to it. What other builders need
 * is returned as handles, with the card art as a shared pointer.
 */
#include "app/menu_tables_page.h"

#include <memory>
#include <optional>

#include "account/search/search_view.h"
#include "account/tables/tables_view.h"
#include "app/currency_popups.h"
#include "app/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "match/engine/card_art.h"
#include "match/engine/card_art_cache.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::Vec2;

constexpr std::string_view kRankedHint = "یک میز انتخاب کن و با سه حریف بازی کن";

// The ranked start: a large card with a stack of cards drawn on it and the start button.
CustomButton* BuildRankedStart(GameObject& page, const Theme& theme, const PopupStyle& style) {
  // The card and everything drawn on it take no raycasts, so a swipe that starts on them still
  // reaches the page. Only the start button does.
  GameObject* card = Node(page, "Ranked", {0, 60}, {900, 1180});
  Paint(*card, theme.surface, theme.panel)->SetRaycastTarget(false);

  GameObject* art = Node(*card, "Art", {0, 190}, {620, 620});
  Paint(*art, theme.surfaceRaised, theme.circle)->SetRaycastTarget(false);
  const struct {
    Vec2 at;
    float degrees;
    Color color;
  } fan[] = {
      {{-120, -10}, 16, style.neutral}, {{0, 20}, 0, theme.gold}, {{120, -10}, -16, theme.danger}};
  // Later cards lie over earlier ones, so the fan is stacked from left to right. The pip is a
  // child of the face and turns with it, and the white face shows as a rim 20 units wide around
  // the 180 by 280 coloured part.
  for (const auto& f : fan) {
    GameObject* face = Node(*art, "Card", f.at, {220, 320});
    eng::ui::RectTransform::Of(*face)->SetLocalRotationZ(f.degrees);
    Paint(*face, Color::White(), theme.button)->SetRaycastTarget(false);
    GameObject* inner = Node(*face, "Face", {0, 0}, {180, 280});
    Paint(*inner, f.color, theme.button)->SetRaycastTarget(false);
    GameObject* pip = Node(*inner, "Pip", {0, 0}, {80, 80});
    Paint(*pip, Color::White(), theme.circle)->SetRaycastTarget(false);
  }

  GameObject* hint = Node(*card, "Hint", {0, -200}, {780, 120});
  // The hint is Persian, so its direction is set explicitly.
  Label(*hint, "Text", kRankedHint, 40, theme.textMuted)
      ->SetDirection(eng::text::TextDirection::RightToLeft);

  GameObject* start = Node(*card, "Start", {0, -420}, {640, 190});
  Paint(*start, theme.primary, theme.pill);
  auto* button = start->AddComponent<CustomButton>();
  Label(*start, "Label", Names::RankedGame(), 64, theme.onPrimary)->SetBold(true);
  return button;
}

}  // namespace

// Leaves `bottomBarBehaviour` unset, so the caller has to assign it, as the tables page does
// below.
NotEnoughCurrency* BuildNotEnoughCurrencyPopup(GameObject& parent, const Theme& theme,
                                               const PopupStyle& style) {
  CurrencyPopupLayout layout =
      LayOutCurrencyPopup(parent, "NotEnoughCurrency", theme.gold, Names::NotEnoughCoins(),
                          Names::MoreCoin(), theme, style);
  auto* popup = layout.root->AddComponent<NotEnoughCurrency>();
  popup->goToShopButton = layout.goToShop;
  popup->message = layout.message;
  popup->buttonText = layout.buttonText;
  return popup;
}

MenuScreens BuildTablesPage(GameObject& page, GameObject& screens, GameObject& canvas,
                            const Theme& theme, const PopupStyle& style, AppRuntime& runtime,
                            GameDataManager& data, BottomBarBehaviour& bar) {
  const AppConfig& config = runtime.config();
  MenuScreens out;
  CustomButton* start = BuildRankedStart(page, theme, style);
  out.rankedStart = start;

  // The canvas node may have no Canvas component. The painter then gets a null text engine.
  eng::ui::Canvas* c = eng::ui::Canvas::Of(canvas);
  eng::Handle<GameDataManager> dataHandle(&data);
  // The art's test group is looked up each time the function is called, not fixed here, so it
  // follows the game data of that moment. Once the data manager is gone the answer is no group.
  auto cardTextures = std::make_shared<CardTextures>(
      CardArtTypes(), CachedCardArtPainter(runtime.cardArt(), c ? c->textEngine() : nullptr),
      [dataHandle]() -> std::optional<AbTestGroup> {
        if (GameDataManager* d = dataHandle.get()) return d->GameData.AbTestGroup.Art;
        return std::nullopt;
      });
  // Keep this copy before the move below, which leaves the local pointer empty. The menu and the
  // tables view then share one set of textures.
  out.cardTextures = cardTextures;
  TablesViewParts tables = BuildTablesView(screens, eng::ui::RectTransform::Of(canvas), style,
                                           std::move(cardTextures), &data);
  out.tables = tables.page;
  out.deckGrid = tables.deckGrid;

  RankedSearchParts search = BuildRankedSearchScreen(screens, style);
  StartRankedGame* ranked = search.screen;
  ranked->gameDataManager = &data;
  // The search screen refers back to the carousel, which is why the tables view is built first.
  ranked->tableSelectionPage = tables.page;
  ranked->device = &runtime.device();
  ranked->startRankedGameApi = config.Route("StartRankedGame", "startRankedGameApi");
  ranked->stopRankedGameApi = config.Route("StartRankedGame", "stopRankedGameApi");
  ranked->stopEventSearchApi = config.Route("StartRankedGame", "stopEventSearchApi");
  out.ranked = ranked;

  TeamSearchParts team = BuildTeamMatchmakingPage(screens, style);
  team.page->device = &runtime.device();
  out.team = team.page;

  NotEnoughCurrency* notEnough = BuildNotEnoughCurrencyPopup(screens, theme, style);
  notEnough->bottomBarBehaviour = &bar;
  // The popup is made after the search screen, so it's attached here and not where the screen's
  // other fields are set.
  ranked->notEnoughCurrencyPanel = notEnough;
  out.notEnough = notEnough;

  // The controller sits on the page itself, while the screens it drives are under `screens`.
  auto* solo = page.AddComponent<SoloGameController>();
  solo->chooseTablePage = tables.page;
  solo->matchMakePage = ranked;
  solo->startGameButton = start;
  solo->getTablesApi = config.Route("SoloGameController", "getTablesApi");
  out.solo = solo;
  return out;
}

}  // namespace brimble
