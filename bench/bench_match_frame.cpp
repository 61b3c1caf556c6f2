// The match table: drawing the card art when the scene is built, and the frame cost of the
// table with every hand full while the local player's cards fly to the discard pile: each
// second the server confirms one local card (it flies, the fan closes) and the next snapshot
// deals a new one (the fan opens), while an opponent plays too. Drawn by the offscreen
// (software) backend and by a null backend for the UI's own share.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/match_bench_style.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "match/engine/card_art.h"
#include "match/engine/match_table_builder.h"

namespace {

using namespace eng;
using namespace brimble;
constexpr double kFrame = 1.0 / 60.0;

struct Match {
  explicit Match(std::unique_ptr<render::RenderBackend> b) : backend(std::move(b)) {
    {
      Engine::ConstructionScope scope(engine);
      GameObject* root = MatchBenchCanvas(engine, options.cardTextures);
      options.cardColors = MakeCardArtColors();
      parts = BuildMatchTable(*root, MatchBenchStyle(), options);
    }
    engine.StepFrames(1);
    for (int k = 1; k < 4; ++k) parts.hands[k]->ChangeCards(options.opponentPoolSize, true);
    // One short of the pool: the snapshot before each play fills the hand.
    for (int i = 1; i < options.localPoolSize; ++i) hand.push_back(Next());
    parts.localHand->ChangeCards(hand);
    parts.drawPile->SetRemainingCardCount(40);
    parts.discardPile->ShowImage(CardType::Attack, std::nullopt);
    renderer = std::make_unique<render::UiRenderer>(*backend);
    engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    engine.StepFrames(60);
  }

  Card Next() {
    Card c;
    c.Id = nextId++;
    c.Type = static_cast<CardType>(2 + nextId % 17);
    return c;
  }

  void Frame() {
    ++frame;
    if (frame % 60 == 0) {
      // The server confirms the oldest local card: it flies to the pile.
      Card played = hand.front();
      hand.erase(hand.begin());
      parts.localHand->CardPlayed(played, nullptr);
      CardsManager* other = parts.hands[static_cast<size_t>(1 + (frame / 60) % 3)];
      Card shown;
      shown.Type = CardType::Skip;
      other->CardPlayed(shown, nullptr);
    } else if (frame % 60 == 45) {
      // The next snapshot, once the cards have landed: a new local card, full opponents.
      hand.push_back(Next());
      parts.localHand->ChangeCards(hand);
      for (int k = 1; k < 4; ++k) parts.hands[k]->ChangeCards(options.opponentPoolSize, true);
    }
    engine.Frame(kFrame);
  }

  std::unique_ptr<render::RenderBackend> backend;
  Engine engine;
  MatchTableOptions options;
  MatchTableParts parts;
  std::vector<Card> hand;
  std::unique_ptr<render::UiRenderer> renderer;
  int32_t nextId = 1;
  int frame = 0;
};

void BM_CardArtTable(benchmark::State& state) {
  auto text = text::TextEngine::CreateDefault();
  for (auto _ : state) benchmark::DoNotOptimize(MakeCardArtEntries(text.get()));
}
BENCHMARK(BM_CardArtTable)->Unit(benchmark::kMillisecond);

void BM_MatchFrameLocalPlaysOffscreen(benchmark::State& state) {
  Match m(render::SdlBackend::Offscreen(1080, 2520));
  for (auto _ : state) m.Frame();
  state.counters["graphics"] = m.renderer->stats().graphics;
  state.counters["batches"] = m.renderer->stats().batches;
}
BENCHMARK(BM_MatchFrameLocalPlaysOffscreen)->Unit(benchmark::kMillisecond);

// Every frame drawn whole, as when most of the screen moves (a scrolling pattern, a window
// uncovered): the cost of the overdraw of the table's layers.
void BM_MatchFrameWholeOffscreen(benchmark::State& state) {
  Match m(render::SdlBackend::Offscreen(1080, 2520));
  for (auto _ : state) {
    m.backend->MarkLost();
    m.Frame();
  }
}
BENCHMARK(BM_MatchFrameWholeOffscreen)->Unit(benchmark::kMillisecond);

// The same through SDL's own triangles for the rotated cards, to compare with pixman's.
void BM_MatchFrameLocalPlaysOffscreenSdlTriangles(benchmark::State& state) {
  auto backend = render::SdlBackend::Offscreen(1080, 2520);
  backend->BlendWithPixman(false);
  Match m(std::move(backend));
  for (auto _ : state) m.Frame();
}
BENCHMARK(BM_MatchFrameLocalPlaysOffscreenSdlTriangles)->Unit(benchmark::kMillisecond);

void BM_MatchFrameLocalPlaysUiOnly(benchmark::State& state) {
  Match m(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) m.Frame();
  state.counters["triangles"] = m.renderer->stats().triangles;
}
BENCHMARK(BM_MatchFrameLocalPlaysUiOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
