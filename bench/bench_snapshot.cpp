// A game snapshot from the hub's JSON text to the screen: decoding it (with the JSON helpers and
// with the hub's On-Demand reader), and applying it to a full match table through the match
// driver (seats, counts, the local hand synced by id, piles), decoded as the hub does, with the
// frame that follows. Two snapshots alternate, one a frame, so that every run changes the hands
// while their cards are still moving; another run applies a snapshot that changes nothing to a
// table at rest, and a frame of that table with nothing applied.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "match/engine/card_art.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/player_hand_adapter.h"
#include "platform/json/json.h"
#include "platform/json/ondemand.h"

namespace {

using namespace brimble;
constexpr int64_t kMe = 1001;

// A hub snapshot (camel case) of four players; `shift` moves the local hand's ids along.
std::string SnapshotJson(int shift) {
  UserGameModel m;
  m.Game.id = "bench-match";
  m.Game.DrawPileRemainingCardCount = 30 - shift;
  for (int seat = 1; seat <= 4; ++seat) {
    GameModel::PlayerModel p;
    p.Seat = seat;
    p.Id = seat == 1 ? kMe : 2000 + seat;
    p.DisplayName = "بازیکن " + std::to_string(seat);
    p.CardCount = 8 + (seat + shift) % 4;
    p.IsConnected = true;
    m.Game.Players.push_back(p);
  }
  GameModel::EventModel e;
  e.PlayerId = shift % 2 == 0 ? kMe : 2002;
  e.TotalSeconds = 15;
  e.RemainingSeconds = 10;
  m.Game.Event = e;
  for (int i = 0; i < 6; ++i) {
    Card c;
    c.Id = 100 + i + shift;
    c.Type = static_cast<CardType>(2 + i % 5);
    m.Game.DiscardPileCards.push_back(c);
  }
  for (int i = 0; i < 12; ++i) {
    Card c;
    c.Id = 200 + i + shift;
    c.Type = static_cast<CardType>(1 + i % 8);
    m.Player.Cards.push_back(c);
  }
  nlohmann::json j = nlohmann::json::parse(platform::json::ToJson(m));
  // The hub writes camel case; reading ignores case either way.
  std::function<nlohmann::json(const nlohmann::json&)> camel = [&](const nlohmann::json& v) {
    if (v.is_array()) {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& x : v) out.push_back(camel(x));
      return out;
    }
    if (!v.is_object()) return v;
    nlohmann::json out = nlohmann::json::object();
    for (auto it = v.begin(); it != v.end(); ++it) {
      std::string k = it.key();
      k[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(k[0])));
      out[k] = camel(it.value());
    }
    return out;
  };
  return camel(j).dump();
}

struct Match {
  Match() {
    prefs.SetPlayerId(kMe);
    {
      eng::Engine::ConstructionScope scope(engine);
      auto* events = engine.CreateObject("EventSystem")->AddComponent<eng::ui::EventSystem>();
      events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
      eng::GameObject* root = engine.CreateObject("Canvas");
      eng::ui::RectTransform::Of(*root);
      root->AddComponent<eng::ui::Canvas>();
      MatchTableStyle style;
      style.panel = eng::render::RoundedRectSprite(40);
      style.button = eng::render::RoundedRectSprite(28);
      style.pill = eng::render::RoundedRectSprite(60);
      style.circle = eng::render::CircleSprite(128);
      style.outline = eng::render::RoundedOutlineSprite(28, 4);
      MatchTableOptions options;
      options.cardTextures = std::make_shared<CardTextures>(
          MakeCardArtEntries(nullptr), [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
      parts = BuildMatchTable(*root, style, options);
      auto* local = parts.localHand->gameObject().AddComponent<PlayerHandAdapter>();
      local->hand = parts.localHand;
      driver = engine.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
      for (Player* seat : parts.seats) driver->players.emplace_back(seat);
      driver->localHand = local;
      driver->drawPile = parts.drawPile;
      driver->discardPile = parts.discardPile;
      driver->remainingCards = parts.remainingCards;
    }
    engine.StepFrames(2);
    UserGameModel first;
    platform::json::FromJson(nlohmann::json::parse(SnapshotJson(0)), first);
    driver->GameUpdatedWithApi(ApiResultModel<UserGameModel>(ResultCode::Ok, std::nullopt, first));
  }

  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  MatchTableParts parts;
  GameplayManager* driver = nullptr;
};

void BM_SnapshotDecode(benchmark::State& state) {
  const std::string text = SnapshotJson(1);
  for (auto _ : state) {
    UserGameModel m;
    bool ok = platform::json::FromJson(nlohmann::json::parse(text), m);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(m);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SnapshotDecode);

// As the hub's worker reads it: simdjson On-Demand straight into the model.
void BM_SnapshotDecodeOnDemand(benchmark::State& state) {
  const simdjson::padded_string text(SnapshotJson(1));
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    UserGameModel m;
    bool ok = platform::json::fast::ReadText(parser, text, m);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(m);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SnapshotDecodeOnDemand);

void BM_SnapshotApply(benchmark::State& state) {
  eng::Log::SetMinimumLevel(eng::LogLevel::Warning);  // the driver logs each snapshot
  Match match;
  const simdjson::padded_string texts[2] = {simdjson::padded_string(SnapshotJson(1)),
                                            simdjson::padded_string(SnapshotJson(2))};
  simdjson::ondemand::parser parser;
  int i = 0;
  for (auto _ : state) {
    UserGameModel m;
    platform::json::fast::ReadText(parser, texts[i++ % 2], m);
    match.driver->GameUpdated(m);
    match.engine.Step(1.0 / 60.0);
  }
  // Tweens still alive after the runs: what each Kill by target used to scan.
  state.counters["live_tweens"] = match.engine.tweens().ActiveCount();
}
BENCHMARK(BM_SnapshotApply)->Unit(benchmark::kMicrosecond);

// The same snapshot again and again, each after the table has come to rest (a second of frames,
// not timed): what a snapshot that changes nothing costs.
void BM_SnapshotApplyUnchanged(benchmark::State& state) {
  eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
  Match match;
  const simdjson::padded_string text(SnapshotJson(0));
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    state.PauseTiming();
    match.engine.StepFrames(60, 1.0 / 60.0);
    state.ResumeTiming();
    UserGameModel m;
    platform::json::fast::ReadText(parser, text, m);
    match.driver->GameUpdated(m);
    match.engine.Step(1.0 / 60.0);
  }
  state.counters["live_tweens"] = match.engine.tweens().ActiveCount();
}
BENCHMARK(BM_SnapshotApplyUnchanged)->Unit(benchmark::kMicrosecond);

// A frame of the same table at rest: what every frame costs before a snapshot adds to it.
void BM_TableFrameAtRest(benchmark::State& state) {
  eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
  Match match;
  match.engine.StepFrames(120, 1.0 / 60.0);
  for (auto _ : state) match.engine.Step(1.0 / 60.0);
  state.counters["live_tweens"] = match.engine.tweens().ActiveCount();
}
BENCHMARK(BM_TableFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
