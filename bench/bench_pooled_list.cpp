// Frame cost of the pooled player list (ten rows of text) scrolled from end to end and back, at
// 100 and at 10,000 players: the whole frame (recycling, layout, meshes and batching with a null
// backend). The cost should not grow with the number of players.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/scroll_bounce.h"
#include "engine/core/engine.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/lists/kit_lists_screen.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"

namespace {

using namespace eng;
constexpr double kFrame = 1.0 / 60.0;
// 1.5 rows a frame: faster than a thumb, slower than the list's two rows a frame.
constexpr float kSpeed = 213;

struct PlayerListScreen {
  // With `draw`, each frame is drawn by the renderer (layout, text, meshes, batches); without,
  // only the layout runs after the list's own work.
  PlayerListScreen(int players, bool draw) {
    events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
    events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(text::TextEngine::CreateDefault());
    GameObject* root = engine.CreateObject("Canvas");
    ui::RectTransform::Of(*root);
    canvas = root->AddComponent<ui::Canvas>();
    GameObject* area = ui::CreateUiObject(*root, "Players");
    ui::RectTransform::Of(*area)->SetSizeDelta({1020, 2000});
    ui::GalleryStyle style;
    style.background = ui::Color::FromRgba(0x24174Aff);
    style.surface = ui::Color::FromRgba(0x35266Bff);
    style.surfaceRaised = ui::Color::FromRgba(0x47358Aff);
    style.primary = ui::Color::FromRgba(0x2FB36Eff);
    style.button = render::RoundedRectSprite(28);
    style.circle = render::CircleSprite(128);
    list = brimble::BuildPlayerList(*area, style, players, 18);
    renderer = std::make_unique<render::UiRenderer>(backend);
    if (draw)
      engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    else
      engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
    engine.StepFrames(3);  // started, laid out, glyphs cached
  }

  // Scrolls one frame's worth, turning at either end of the list.
  void Frame() {
    ui::RectTransform& content = *list->content;
    scroll.Step(content, list->displayArea->rect().height,
                list->objectIdentifier().back().Id == *list->maximumObjectsAvailable());
    engine.Frame(kFrame);
  }

  Engine engine;
  render::NullBackend backend{1080, 2520};
  ui::EventSystem* events = nullptr;
  ui::Canvas* canvas = nullptr;
  brimble::ObjectPoolingForScroll* list = nullptr;
  std::unique_ptr<render::UiRenderer> renderer;
  bench::ScrollBounce scroll{kSpeed};
};

void Run(benchmark::State& state, bool draw) {
  PlayerListScreen s(static_cast<int>(state.range(0)), draw);
  for (auto _ : state) s.Frame();
  state.counters["passes"] = s.scroll.passes;
  state.counters["rows"] = static_cast<double>(s.list->objects.size());
}

// The frame as the player sees it.
void BM_PooledListScrollFrame(benchmark::State& state) {
  Run(state, true);
}
// The list's recycling and the layout it drives, without drawing.
void BM_PooledListScrollLayoutOnly(benchmark::State& state) {
  Run(state, false);
}
// Long enough for several passes over 10,000 players.
BENCHMARK(BM_PooledListScrollFrame)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3);
BENCHMARK(BM_PooledListScrollLayoutOnly)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
