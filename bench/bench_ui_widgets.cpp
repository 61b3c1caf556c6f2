// Frame cost of the widget screen at 1080 x 2520: the whole frame drawn by the offscreen
// (software) backend, the UI's own share (layout, meshes, batching) with a null backend, and a
// raycast at a point as pointer routing does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget_gallery.h"
#include "platform/lottie/lottie_image.h"

namespace {

using namespace eng;
// Simulated seconds passed to each frame, the same however long the frame really takes to compute.
constexpr double kFrame = 1.0 / 60.0;

std::string AnimationPath() {
  // Two parent_path calls go from bench/bench_ui_widgets.cpp to the directory above bench.
  // __FILE__ is fixed at compile time, so a binary run away from its source tree may not find the
  // animation.
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "lottie" /
          "pulse.json")
      .string();
}

// The renderer is built on a reference to the backend, so the backend is declared first and
// destroyed last. The render hook captures this, so a Screen must stay at one address; the
// benchmarks build it in place as a local.
struct Screen {
  explicit Screen(std::unique_ptr<render::RenderBackend> b) : backend(std::move(b)) {
    events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
    events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(text::TextEngine::CreateDefault());
    GameObject* root = engine.CreateObject("Canvas");
    ui::RectTransform::Of(*root);
    root->AddComponent<ui::Canvas>();
    ui::GalleryStyle style;
    style.background = ui::Color::FromRgba(0x24174Aff);
    style.surface = ui::Color::FromRgba(0x35266Bff);
    style.surfaceRaised = ui::Color::FromRgba(0x47358Aff);
    style.primary = ui::Color::FromRgba(0x2FB36Eff);
    style.panel = render::RoundedRectSprite(40);
    style.button = render::RoundedRectSprite(28);
    style.pill = render::RoundedRectSprite(60);
    style.circle = render::CircleSprite(128);
    style.outline = render::RoundedOutlineSprite(28, 4);
    parts = ui::BuildWidgetGallery(*root, style);
    // If the file cannot be read, the slot stays without an image and the benchmark still runs,
    // timing a screen with no animation in it.
    if (auto json = platform::lottie::ReadAnimationFile(AnimationPath())) {
      auto* anim = parts.animationSlot->AddComponent<platform::lottie::LottieImage>();
      anim->SetJson(*json);
      anim->Play();
    }
    renderer = std::make_unique<render::UiRenderer>(*backend);
    engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    engine.StepFrames(5);  // glyphs cached, animation built
  }
  std::unique_ptr<render::RenderBackend> backend;
  Engine engine;
  ui::EventSystem* events = nullptr;
  ui::GalleryParts parts;
  std::unique_ptr<render::UiRenderer> renderer;
};

void BM_WidgetScreenFrameOffscreen(benchmark::State& state) {
  Screen s(render::SdlBackend::Offscreen(1080, 2520));
  for (auto _ : state) s.engine.Frame(kFrame);
  // Set once after the loop from what the renderer's stats hold then; the benchmark library
  // reports a plain counter as it is, not divided by iterations.
  state.counters["batches"] = s.renderer->stats().batches;
  state.counters["graphics"] = s.renderer->stats().graphics;
}
BENCHMARK(BM_WidgetScreenFrameOffscreen)->Unit(benchmark::kMillisecond);

// Same screen and time step as the offscreen run, so the gap between the two times is roughly the
// cost of software drawing.
void BM_WidgetScreenFrameUiOnly(benchmark::State& state) {
  Screen s(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) s.engine.Frame(kFrame);
  state.counters["triangles"] = s.renderer->stats().triangles;
}
BENCHMARK(BM_WidgetScreenFrameUiOnly)->Unit(benchmark::kMicrosecond);

void BM_WidgetScreenRaycast(benchmark::State& state) {
  Screen s(std::make_unique<render::NullBackend>(1080, 2520));
  // Read after the constructor has stepped its frames, so the button has been through layout. The
  // loop runs no frames, so each raycast meets the same tree.
  ui::Vec2 point =
      s.parts.button->gameObject().GetComponent<ui::RectTransform>()->WorldRect().center();
  for (auto _ : state) benchmark::DoNotOptimize(s.events->RaycastAll(point));
}
BENCHMARK(BM_WidgetScreenRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
