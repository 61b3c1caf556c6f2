#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>
#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/loading_screen.h"

#include "match/engine/gameplay_manager.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/player_hand_adapter.h"
#include "platform/http/http_client.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "support/hub_marker.h"
#include "support/rest_rig.h"
#include "tests/match/engine/match_view_fixture.h"

namespace brimble::testing {

// Errors the driver would put in the popup, with their ways on.
struct DriverErrors : ErrorSink {
  struct Shown {
    std::string message;
    std::optional<ErrorType> type;  // none for a transport failure
    std::function<void()> onTryAgain;
    std::function<void()> onClose;
  };
  std::vector<Shown> shown;
  void ShowErrorMessage(std::string_view message, ErrorType type, std::function<void()> tryAgain,
                        std::function<void()> close) override {
    shown.push_back({std::string(message), type, std::move(tryAgain), std::move(close)});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode, std::function<void()> tryAgain,
                        std::function<void()> close) override {
    shown.push_back({std::string(message), std::nullopt, std::move(tryAgain), std::move(close)});
  }
};

// The local hand's side of the driver, remembering what it was told.
class RecordingHand : public PlayerHandAdapter {
 public:
  std::vector<int32_t> returned;
  std::vector<std::string> notices;
  void FailedToPlayCard(int32_t cardId) override {
    returned.push_back(cardId);
    PlayerHandAdapter::FailedToPlayCard(cardId);
  }
  void ShowInvalidActionNotice(std::string_view text, bool permanent) override {
    notices.emplace_back(text);
    PlayerHandAdapter::ShowInvalidActionNotice(text, permanent);
  }
};

// The match table with the local hand and the driver wired to it, built like a scene
// load, over local state, the REST client and a stand-in server (started, no routes). With
// `connect` false the driver has no addresses, so no hub client: tests hand it snapshots.
class DriverFixture : public ::testing::Test {
 public:
  static constexpr int64_t kMe = 1001;
  static constexpr int64_t kClockBase = 638000000000000000;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    engine.random().Seed(7);
    engine.clock().SetMaximumDelta(5);
    api.mainIp = api.mainUrl = server.url() + "/";
    api.apiVersion = "api/v1/";
    api.signalRGameHubUrl = "hubs/game";
    prefs.SetPlayerId(kMe);
    prefs.SetAccessToken("access-1");
  }

  // With `panels` the match's own panels are built and wired as in the scene; without, the
  // favor panel is a fake.
  void Build(bool connect, bool panels = false) {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* managers = engine.CreateObject("managers");
    auto* pump = managers->AddComponent<HttpPump>();
    pump->settings.apiData = &api;
    pump->settings.errorSink = [this] { return &errors; };
    managers->AddComponent<RequestHandler>()->apiData = &api;
    managers->AddComponent<LoadingScreen>();
    managers->AddComponent<ExternalCoroutineStarter>();

    eng::GameObject* root = engine.CreateObject("Canvas");
    canvasRoot = root;
    eng::ui::RectTransform::Of(*root);
    root->AddComponent<eng::ui::Canvas>()->Refresh();
    MatchTableOptions options;
    options.cardTextures = MakeTextures();
    options.tableType = TableType::Bot;
    parts = BuildMatchTable(*root, TestStyle(), options);
    hand = parts.localHand;
    localHand = hand->gameObject().AddComponent<RecordingHand>();
    localHand->hand = hand;
    driver = engine.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
    if (connect) driver->apiData = &api;
    driver->getGameApi = "Games/GetGame";
    driver->leaveApi = "Games/LeaveGame";
    driver->links.errorSink = [this] { return &errors; };
    driver->links.loadScene = [this](int scene) { loadedScenes.push_back(scene); };
    driver->links.bugEvent = [this](const std::string& m) { bugs.push_back(m); };
    if (panels) {
      this->panels = BuildMatchPanels(*root, TestStyle(), parts, options.cardTextures);
      WireMatchDriver(*driver, parts, this->panels);
      BuildMore(*root);
      return;
    }
    for (Player* seat : parts.seats) driver->players.emplace_back(seat);
    driver->playerCardsManager = parts.hands[0];
    driver->localHand = localHand;
    hand->playLink = driver;
    hand->gamePlayManager = driver;
    driver->drawPile = parts.drawPile;
    driver->discardPile = parts.discardPile;
    driver->remainingCards = parts.remainingCards;
    parts.drawPile->gameplayManager = driver;
    favor = engine.CreateObject("Favor")->AddComponent<FakeFavor>();
    driver->favorManager = favor;
    for (CardsManager* hand : parts.hands) hand->favorManager = favor;
  }

  // More of the scene, built in the same construction scope as the panels.
  virtual void BuildMore(eng::GameObject& /*canvas*/) {}

  // A match of `count` players at server seats 1..count, ids 2000 + seat, the local player
  // (kMe) at `localSeat`; the player on turn is at seat `turnSeat` (0: no event yet).
  static UserGameModel Snapshot(int localSeat = 1, int count = 4, int turnSeat = 1) {
    UserGameModel m;
    m.Game.id = "match-1";
    m.Game.DrawPileRemainingCardCount = 20;
    for (int seat = 1; seat <= count; ++seat) {
      GameModel::PlayerModel p;
      p.Seat = seat;
      p.Id = seat == localSeat ? kMe : 2000 + seat;
      p.DisplayName = "player " + std::to_string(seat);
      p.CardCount = 3 + seat;
      p.IsConnected = true;
      m.Game.Players.push_back(p);
    }
    if (turnSeat > 0) {
      GameModel::EventModel e;
      e.PlayerId = turnSeat == localSeat ? kMe : 2000 + turnSeat;
      e.TotalSeconds = 15;
      e.RemainingSeconds = 12;
      m.Game.Event = e;
    }
    return m;
  }
  static Card MakeCard(CardType type, std::optional<int32_t> id) {
    Card c;
    c.Type = type;
    c.Id = id;
    return c;
  }
  // The first REST snapshot: the driver starts applying.
  void Initialise(const UserGameModel& model) {
    driver->GameUpdatedWithApi(ApiResultModel<UserGameModel>(ResultCode::Ok, std::nullopt, model));
  }
  Player* SeatOf(int64_t id) {
    for (Player* p : parts.seats)
      if (p->Id == id) return p;
    return nullptr;
  }
  // The local hand's card ids (-1 for a made-up card), sorted.
  std::vector<int32_t> LocalIds() {
    std::vector<int32_t> ids;
    for (const Card& c : LocalCards()) ids.push_back(c.Id.value_or(-1));
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The cards the local hand holds; a drawn bomb on show is not one of them.
  std::vector<Card> LocalCards() {
    std::vector<Card> cards;
    for (CardHolder* v : hand->ActiveCardHolders())
      if (!CardsManager::IsBombBeingDrawn(*v)) cards.push_back(v->Card());
    return cards;
  }
  CardHolder* FindCard(int32_t id) {
    for (CardHolder* v : hand->ActiveCardHolders())
      if (v->Card().Id == id) return v;
    return nullptr;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return testing::RunUntil(engine, http, condition, timeoutSeconds);
  }
  // The same with the clock held still: what arrives from the server is applied, and no
  // animation or timer moves on however long the wait takes.
  bool ReceiveUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] {
      http.WaitForActivity(2);
      Frame(0);
    });
  }
  void Settle(double seconds = 2) { engine.StepFrames(static_cast<int>(seconds * 60) + 1); }
  // Waits, the clock held, until the stand-in has whatever the client has sent on the match hub
  // so far: a message of the test's own goes after it on the same connection.
  void MarkHub() {
    GameHubSignalRClient* client = driver->SignalRClient();
    ASSERT_NE(client, nullptr);
    standin::Hub& hub = *server.hub("hubs/game");
    const size_t before = hub.invocations(kMarkerTarget).size();
    ASSERT_TRUE(SendMarker(*client));
    ASSERT_TRUE(ReceiveUntil([&] { return hub.invocations(kMarkerTarget).size() > before; }));
  }

  standin::Server server;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  // Server time runs on the engine's clock, which the tests step.
  LocalTime localTime{[this] {
    return platform::DateTime(
        kClockBase + static_cast<int64_t>(engine.clock().unscaledTime() * 1e7),
        platform::DateTimeKind::Local);
  }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  DriverErrors errors;
  std::vector<int> loadedScenes;
  std::vector<std::string> bugs;
  eng::GameObject* canvasRoot = nullptr;
  MatchTableParts parts;
  MatchPanelsParts panels;
  PlayerCardsManager* hand = nullptr;
  RecordingHand* localHand = nullptr;
  FakeFavor* favor = nullptr;
  GameplayManager* driver = nullptr;
};

}  // namespace brimble::testing
