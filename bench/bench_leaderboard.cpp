// The leaderboard's top list holding 10,000 players (200 pages of 50) with the menu's pool of 32
// rows, scrolled from the first row to the last and back: the whole frame as the player sees it
// (recycling, layout, text, meshes and batching with a null backend) and, without drawing, the
// recycling and layout alone. Memory: the bytes the held players take, and what the resident
// size grows by while scrolling (it should not).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/rankings/rankings_views.h"
#include "bench/scroll_bounce.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"

namespace {

using namespace eng;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPageSize = 50;
constexpr int kPool = 32;
// Two rows a frame: a quick fling.
constexpr float kSpeed = 280;

// The process's resident size in bytes (Linux).
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// What the list's held players take on the heap: the entries and their texts past the
// in-place buffer.
double HeldBytes(const brimble::LeaderBoardObjectManager& list) {
  auto text = [](const std::string& t) {
    return t.capacity() > std::string().capacity() ? static_cast<double>(t.capacity() + 1) : 0.0;
  };
  double bytes =
      static_cast<double>(list.playerRankStats.capacity() * sizeof(brimble::TopUserModel));
  for (const brimble::TopUserModel& entry : list.playerRankStats)
    bytes += text(entry.Avatar) + text(entry.DisplayName);
  return bytes;
}

std::vector<brimble::TopUserModel> Page(int page) {
  std::vector<brimble::TopUserModel> entries;
  for (int i = 0; i < kPageSize; ++i) {
    const int rank = (page - 1) * kPageSize + i + 1;
    entries.push_back({std::to_string(rank % 12), "بازیکن " + std::to_string(rank), 1 + rank % 80,
                       rank, 100000 + rank, std::nullopt});
  }
  return entries;
}

struct LeaderboardScreen {
  LeaderboardScreen(int players, bool draw) {
    // The panel's page-1 request has no REST client here; its complaint is not part of the frame.
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
    events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(text::TextEngine::CreateDefault());
    GameObject* root = engine.CreateObject("Canvas");
    ui::RectTransform::Of(*root);
    canvas = root->AddComponent<ui::Canvas>();
    canvas->SetScreen(ui::ScreenInfo::Full(1080, 2520));
    brimble::PopupStyle style;
    style.panel = render::RoundedRectSprite(40);
    style.button = render::RoundedRectSprite(28);
    style.circle = render::CircleSprite(64);
    const int pages = players / kPageSize;
    brimble::LeaderboardParts parts;
    {
      Engine::ConstructionScope building(engine);
      parts = brimble::BuildLeaderboardPanel(*root, style, {}, kPool, pages);
    }
    parts.leaderboard->gameObject().SetActive(true);
    list = parts.top;
    renderer = std::make_unique<render::UiRenderer>(backend);
    if (draw)
      engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    else
      engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
    engine.StepFrames(3);
    for (int page = 1; page <= pages; ++page) list->GetPlayersRankData(Page(page), page);
    engine.StepFrames(3);  // laid out, glyphs cached
    resident = ResidentBytes();
  }

  // Scrolls one frame's worth, turning at either end of the list.
  void Frame() {
    ui::RectTransform& content = *list->scrollRect->content();
    const ui::RectTransform* viewport = list->scrollRect->viewport();
    const float view = (viewport ? viewport : ui::RectTransform::Of(list->scrollRect->gameObject()))
                           ->rect()
                           .height;
    const int lastRank = list->rankDisplayers.back()->stats.Rank;
    scroll.Step(content, view, lastRank == static_cast<int>(list->playerRankStats.size()));
    engine.Frame(kFrame);
  }

  Engine engine;
  render::NullBackend backend{1080, 2520};
  ui::EventSystem* events = nullptr;
  ui::Canvas* canvas = nullptr;
  brimble::LeaderBoardObjectManager* list = nullptr;
  std::unique_ptr<render::UiRenderer> renderer;
  double resident = 0;
  bench::ScrollBounce scroll{kSpeed};
};

void Run(benchmark::State& state, bool draw) {
  LeaderboardScreen s(static_cast<int>(state.range(0)), draw);
  for (auto _ : state) s.Frame();
  state.counters["passes"] = s.scroll.passes;
  state.counters["held_MB"] = HeldBytes(*s.list) / (1024.0 * 1024.0);
  state.counters["scroll_growth_MB"] = (ResidentBytes() - s.resident) / (1024.0 * 1024.0);
}

void BM_LeaderboardScrollFrame(benchmark::State& state) {
  Run(state, true);
}
void BM_LeaderboardScrollLayoutOnly(benchmark::State& state) {
  Run(state, false);
}
// Long enough for several passes over 10,000 players at two rows a frame.
BENCHMARK(BM_LeaderboardScrollFrame)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3);
BENCHMARK(BM_LeaderboardScrollLayoutOnly)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
