#include "app/match_scene.h"

#include <cstdlib>
#include <string_view>

#include "app/assets.h"
#include "app/match_autoplay.h"
#include "app/match_friend_requests.h"
#include "app/match_fx_capture.h"
#include "app/match_talk.h"
#include "app/match_voice.h"
#include "app/menu_tables_page.h"
#include "app/runtime.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/model/records.h"
#include "foundation/net/request_handler.h"
#include "foundation/player/game_data_models.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"
#include "match/engine/card_art.h"
#include "match/engine/card_art_cache.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"
#include "match/fx/match_fx_builder.h"
#include "shop/catalogue/inventory_request_handler.h"

namespace brimble {
namespace {

// The stand-in match world's seating (its defaults).
constexpr int64_t kDevPlayerId = 1001;
constexpr const char* kDevToken = "standin-dev-token";

void SeedDirectStart(PlayerPrefsManager& prefs) {
  if (prefs.GetPlayerId() == 0) prefs.SetPlayerId(kDevPlayerId);
  if (prefs.GetAccessToken().empty()) prefs.SetAccessToken(kDevToken);
  int64_t me = prefs.GetPlayerId();
  prefs.StoreInitialMatchData(
      {{2, "مهمان", me, 1}, {4, "نیلوفر", 2001, 2}, {7, "بهراد", 2002, 3}, {9, "کیان", 2003, 4}});
  // A ranked table, so that the whole table shows: seat options, the leave confirmation.
  prefs.SetTableInfo(TableInfo{200, TableType::Pro});
  prefs.SetGameType(GameType::Ranked);
  // The stand-in's balance, so that a special draw can be bought.
  if (!prefs.GetStoredGameData<GameDataResponseModel>()) {
    GameDataResponseModel data;
    data.AccountDetails.Gems = 20;
    data.AccountDetails.Coins = 1000;
    prefs.StoreGameData(data);
  }
}

}  // namespace

void BuildMatchScene(eng::Scene& scene, eng::GameObject& canvas, const Theme& theme,
                     const eng::ui::GalleryStyle& style, AppRuntime& runtime) {
  PopupStyle popups = PopupStyle::From(style);
  if (eng::ui::EventSystem* events = eng::ui::EventSystem::Find(scene.engine())) {
    popups.coin = events->sprites().Find("Coin");
    popups.gem = events->sprites().Find("Gem");
  }
  PlayerPrefsManager& prefs = Prefs();
  // Started directly, the match brings the app-wide managers the menu would have made.
  bool direct = !RequestHandler::InstanceOrNull();
  if (direct) {
    SeedDirectStart(prefs);
    runtime.AddAppManagers(scene, popups);
  }
  TableType table = prefs.GetTableInfo() ? prefs.GetTableInfo()->Type : TableType::None;
  // The menu learns which table it comes back from (an event match opens the event page).
  if (AddressableManager* assets = AddressableManager::InstanceOrNull())
    assets->recentTable = table;

  eng::ui::Canvas* c = eng::ui::Canvas::Of(canvas);
  auto readArt = [&prefs]() -> std::optional<AbTestGroup> {
    auto data = prefs.GetStoredGameData<GameDataResponseModel>();
    if (!data) return std::nullopt;
    return data->AbTestGroup.Art;
  };
  MatchTableOptions options;
  options.cardTextures = std::make_shared<CardTextures>(
      CardArtTypes(), CachedCardArtPainter(runtime.cardArt(), c ? c->textEngine() : nullptr),
      readArt);
  options.cardColors = MakeCardArtColors();
  options.readArtGroup = readArt;
  options.tableType = table;
  options.gameType = prefs.GetGameType();
  MatchTableParts parts = BuildMatchTable(canvas, style, options);
  MatchPanelsParts panels = BuildMatchPanels(canvas, style, parts, options.cardTextures);

  auto* driver = scene.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
  driver->apiData = &runtime.apiData();
  driver->getGameApi = runtime.config().Route("GameplayManager", "getGameApi");
  driver->leaveApi = runtime.config().Route("GameplayManager", "leaveApi");
  WireMatchDriver(*driver, parts, panels);
  MatchFxOptions fxOptions{fx::ClipFolder(AssetPath("clips")), options.cardTextures};
  MatchFxParts effects = BuildMatchFx(canvas, style, parts, panels, fxOptions);
  WireMatchFx(*driver, parts, panels, effects);
  driver->links.requestInventory = [](std::function<void(const InventoryModel&)> done) {
    InventoryRequestHandler::RequestInventory(std::move(done));
  };

  // The seats reach the friends service through a request of their own.
  auto* friends = driver->gameObject().AddComponent<MatchFriendRequests>();
  for (Player* seat : parts.seats) seat->friendRepo = friends;
  // The end of the match and the table's talk, under the purchase and error popups.
  eng::GameObject* talkLayer = popup_parts::Filler(canvas, "Talk");

  AddMatchVoice(canvas, style, runtime, *driver);

  driver->confirmationPopup = BuildConfirmPurchasePopup(canvas, popups);
  NotEnoughCurrency* notEnough = BuildNotEnoughCurrencyPopup(canvas, theme, popups);
  ErrorHandler* errors = BuildErrorPopup(canvas, popups);
  Notice* notice = BuildNotice(canvas, popups);
  MatchTalkParts talk =
      BuildMatchTalk({talkLayer, driver, &parts, errors, notice}, style, popups, runtime);

  const char* autoplay = std::getenv("BRIMBLE_MATCH_AUTOPLAY");
  // "1" plays and goes back to the menu after the end; "quit" quits there instead; "menu" goes
  // back to the menu and quits once it is usable.
  std::string_view mode = autoplay ? autoplay : "";
  if (mode == "1" || mode == "quit" || mode == "menu") {
    auto* player = driver->gameObject().AddComponent<MatchAutoPlayer>();
    player->driver = driver;
    player->table = parts;
    player->panels = panels;
    player->talk = talk;
    player->purchase = driver->confirmationPopup;
    player->notEnoughCurrency = &notEnough->gameObject();
    player->quitAfterLeaving = mode == "quit";
    player->quitAtMenu = mode == "menu";
    player->capture = [&runtime](const std::string& name) {
      if (runtime.captureScreen) runtime.captureScreen(name);
    };
    auto* shots = driver->gameObject().AddComponent<MatchFxCapture>();
    shots->capture = player->capture;
    shots->Watch(effects);
  }
}

}  // namespace brimble
