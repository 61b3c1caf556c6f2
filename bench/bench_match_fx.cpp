// The match frame during its heaviest presentation: a tornado over full hands (every card of
// four hands spirals into the vortex and back), looped, drawn by the offscreen (software)
// backend and by a null backend for the UI's own share; and the frame while cards of the local
// hand burn away, against the same frame with nothing burning.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/assets.h"
#include "bench/match_bench_style.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "match/engine/card_art.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/card_burn_animation.h"
#include "match/fx/match_fx_builder.h"
#include "match/fx/tornado_animation.h"

namespace {

using namespace eng;
using namespace brimble;
constexpr double kFrame = 1.0 / 60.0;

struct FxMatch {
  explicit FxMatch(std::unique_ptr<render::RenderBackend> b) : backend(std::move(b)) {
    {
      Engine::ConstructionScope scope(engine);
      GameObject* root = MatchBenchCanvas(engine, options.cardTextures);
      parts = BuildMatchTable(*root, MatchBenchStyle(), options);
      MatchPanelsParts panels =
          BuildMatchPanels(*root, MatchBenchStyle(), parts, options.cardTextures);
      MatchFxOptions fxOptions{fx::ClipFolder(AssetPath("clips")), options.cardTextures};
      fx = BuildMatchFx(*root, MatchBenchStyle(), parts, panels, fxOptions);
    }
    engine.StepFrames(1);
    for (int k = 0; k < 4; ++k) {
      parts.seats[static_cast<size_t>(k)]->Id = 100 + k;
      parts.seats[static_cast<size_t>(k)]->VisualSeat = k;
    }
    for (int k = 1; k < 4; ++k) parts.hands[k]->ChangeCards(options.opponentPoolSize, false);
    parts.localHand->ChangeCards(LocalCards());
    renderer = std::make_unique<render::UiRenderer>(*backend);
    engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    engine.StepFrames(60);
  }

  std::vector<Card> LocalCards() const {
    std::vector<Card> cards;
    for (int i = 0; i < options.localPoolSize; ++i) {
      Card c;
      c.Id = i + 1;
      c.Type = static_cast<CardType>(2 + i % 17);
      cards.push_back(c);
    }
    return cards;
  }

  // A tornado that deals every hand full again, started again as soon as it is over.
  void TornadoFrame() {
    if (!fx.tornado->isPlaying()) {
      std::vector<TornadoAnimationModel> models;
      for (int k = 0; k < 4; ++k) {
        std::vector<Card> cards =
            k == 0 ? LocalCards()
                   : std::vector<Card>(static_cast<size_t>(options.opponentPoolSize));
        models.push_back({parts.seats[static_cast<size_t>(k)], std::move(cards)});
      }
      fx.tornado->PlayTornadoAnimation(std::move(models));
    }
    engine.Frame(kFrame);
  }

  // Four local cards burning away, again as soon as they are gone and the hand is full again.
  void BurnFrame() {
    if (!fx.burn->isPlaying()) {
      parts.localHand->ChangeCards(LocalCards());
      std::vector<CardHolder*> views(parts.localHand->ActiveCardHolders().begin(),
                                     parts.localHand->ActiveCardHolders().begin() + 4);
      fx.burn->BurnCardsWithScaling(*parts.localHand, views, nullptr);
    }
    engine.Frame(kFrame);
  }

  std::unique_ptr<render::RenderBackend> backend;
  Engine engine;
  MatchTableOptions options;
  MatchTableParts parts;
  MatchFxParts fx;
  std::unique_ptr<render::UiRenderer> renderer;
};

void BM_MatchFrameTornadoOffscreen(benchmark::State& state) {
  FxMatch m(render::SdlBackend::Offscreen(1080, 2520));
  for (auto _ : state) m.TornadoFrame();
  state.counters["graphics"] = m.renderer->stats().graphics;
}
BENCHMARK(BM_MatchFrameTornadoOffscreen)->Unit(benchmark::kMillisecond);

void BM_MatchFrameTornadoUiOnly(benchmark::State& state) {
  FxMatch m(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) m.TornadoFrame();
}
BENCHMARK(BM_MatchFrameTornadoUiOnly)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameBurningUiOnly(benchmark::State& state) {
  FxMatch m(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) m.BurnFrame();
}
BENCHMARK(BM_MatchFrameBurningUiOnly)->Unit(benchmark::kMicrosecond);

// The same table with every presentation built and none running: what they cost at rest.
void BM_MatchFrameFxAtRestUiOnly(benchmark::State& state) {
  FxMatch m(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) m.engine.Frame(kFrame);
}
BENCHMARK(BM_MatchFrameFxAtRestUiOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
