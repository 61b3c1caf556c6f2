#include "app/match_scene.h"

#include <cstdlib>
#include <string_view>

#include "app/runtime.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/model/records.h"
#include "foundation/net/request_handler.h"
#include "foundation/player/game_data_models.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_views.h"
#include "match/engine/card_art.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/player_hand_adapter.h"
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
  prefs.SetTableInfo(TableInfo{std::nullopt, TableType::Bot});
  prefs.SetGameType(GameType::Bot);
}

// Plays the local seat by itself, for unattended runs (BRIMBLE_MATCH_AUTOPLAY=1): settles a
// drawn bomb, and on turn plays a card and draws by turns. Once the local seat is out or the
// last one in, it goes back to the menu.
class MatchAutoPlayer : public eng::Component {
 public:
  static constexpr double kLeaveAfterSeconds = 4;

  eng::Handle<GameplayManager> driver;
  eng::Handle<DrawPile> drawPile;

  void Start() override { StartTask(Run()); }

 private:
  static bool Decided(const UserGameModel& m, int64_t me) {
    int alive = 0;
    bool out = false;
    for (const auto& p : m.Game.Players) {
      alive += p.IsDead ? 0 : 1;
      if (p.Id == me) out = p.IsDead;
    }
    return out || alive <= 1;
  }

  eng::Task Run() {
    bool play = true;
    for (;;) {
      co_await eng::Seconds{1.2};
      GameplayManager* d = driver.get();
      if (!d || !d->LastGameModel()) continue;
      const UserGameModel& m = *d->LastGameModel();
      int64_t me = d->ThisPlayerId();
      if (Decided(m, me)) {
        co_await eng::Seconds{kLeaveAfterSeconds};
        if (GameplayManager* g = driver.get()) g->GoToMainMenu();
        co_return;
      }
      const auto& event = m.Game.Event;
      if (event && event->PlayerId == me && event->DrawnCard &&
          event->DrawnCard->Type == CardType::Bomb) {
        if (event->BombDefused == true) {
          d->PlaceBomb(-1);
          continue;
        }
        std::optional<int32_t> defuse;
        for (const Card& c : m.Player.Cards)
          if (c.Type == CardType::Defuse) defuse = c.Id;
        if (defuse) {
          d->Defuse(*defuse);
        } else {
          d->SkipDefuse();
        }
        continue;
      }
      if (!d->MyTurn()) continue;
      std::optional<int32_t> card;
      for (const Card& c : m.Player.Cards)
        if (c.Id && c.Type != CardType::Defuse && c.Type != CardType::Bomb) card = c.Id;
      if (play && card) {
        d->PlayCard(*card, std::nullopt);
      } else if (DrawPile* pile = drawPile.get()) {
        pile->DrawCard();
      }
      play = !play;
    }
  }
};

}  // namespace

void BuildMatchScene(eng::Scene& scene, eng::GameObject& canvas, const eng::ui::GalleryStyle& style,
                     AppRuntime& runtime) {
  PopupStyle popups = PopupStyle::From(style);
  PlayerPrefsManager& prefs = Prefs();
  bool direct = !RequestHandler::InstanceOrNull();
  if (direct) SeedDirectStart(prefs);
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
  options.cardTextures =
      std::make_shared<CardTextures>(MakeCardArtEntries(c ? c->textEngine() : nullptr), readArt);
  options.cardColors = MakeCardArtColors();
  options.readArtGroup = readArt;
  options.tableType = table;
  options.gameType = prefs.GetGameType();
  MatchTableParts parts = BuildMatchTable(canvas, style, options);

  auto* driver = scene.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
  driver->apiData = &runtime.apiData();
  driver->getGameApi = runtime.config().Route("GameplayManager", "getGameApi");
  driver->leaveApi = runtime.config().Route("GameplayManager", "leaveApi");
  for (Player* seat : parts.seats) {
    driver->players.emplace_back(seat);
    seat->gameplayManager = driver;
  }
  driver->playerCardsManager = parts.hands[0];
  if (PlayerCardsManager* hand = parts.localHand) {
    auto* adapter = hand->gameObject().AddComponent<PlayerHandAdapter>();
    adapter->hand = hand;
    driver->localHand = adapter;
    hand->playLink = driver;
    hand->gamePlayManager = driver;
  }
  driver->drawPile = parts.drawPile;
  driver->discardPile = parts.discardPile;
  driver->remainingCards = parts.remainingCards;
  driver->links.requestInventory = [](std::function<void(const InventoryModel&)> done) {
    InventoryRequestHandler::RequestInventory(std::move(done));
  };
  parts.drawPile->gameplayManager = driver;

  BuildErrorPopup(canvas, popups);

  const char* autoplay = std::getenv("BRIMBLE_MATCH_AUTOPLAY");
  if (autoplay && std::string_view(autoplay) == "1") {
    auto* player = driver->gameObject().AddComponent<MatchAutoPlayer>();
    player->driver = driver;
    player->drawPile = parts.drawPile;
  }
  // Started directly, the match brings the app-wide managers the menu would have made.
  if (direct) runtime.AddAppManagers(scene, popups);
}

}  // namespace brimble
