// The match table's views: drawing the card art when the scene is built, and the frame cost
// of a full table (every hand at its largest) while cards fly to the discard pile, drawn by
// the offscreen (software) backend and by a null backend for the UI's own share.
#include <benchmark/benchmark.h>

#include <memory>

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
// Times three things: making the card art table alone, and two runs of the same animated table
// that differ in the backend handed in. The table's constructor does the untimed work: it builds
// the scene, fills the hands and piles, then installs a render hook that draws through the
// renderer. After that each timed iteration advances the engine by one fixed step, so the motion
// does not depend on how fast the machine runs.
constexpr double kFrame = 1.0 / 60.0;

MatchTableStyle Style() {
  MatchTableStyle s;
  s.background = ui::Color::FromRgba(0x24174Aff);
  s.surface = ui::Color::FromRgba(0x35266Bff);
  s.surfaceRaised = ui::Color::FromRgba(0x47358Aff);
  s.primary = ui::Color::FromRgba(0x2FB36Eff);
  s.danger = ui::Color::FromRgba(0xE5484Dff);
  s.warning = ui::Color::FromRgba(0xF5B83Dff);
  s.text = ui::Color::White();
  s.gold = ui::Color::FromRgba(0xFFC83Dff);
  s.panel = render::RoundedRectSprite(40);
  s.button = render::RoundedRectSprite(28);
  s.pill = render::RoundedRectSprite(60);
  s.circle = render::CircleSprite(128);
  s.outline = render::RoundedOutlineSprite(28, 4);
  return s;
}

// The render hook captures this, so a Table has to stay at one address while its engine runs. The
// renderer is built on *backend, and because members are destroyed in reverse order, declaring the
// backend first makes it outlive the renderer.
struct Table {
  explicit Table(std::unique_ptr<render::RenderBackend> b) : backend(std::move(b)) {
    {
      Engine::ConstructionScope scope(engine);
      auto* events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
      events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
      // Has to come before the card art is made, which takes the text engine back from this event
      // system.
      events->SetTextEngine(text::TextEngine::CreateDefault());
      GameObject* root = engine.CreateObject("Canvas");
      ui::RectTransform::Of(*root);
      root->AddComponent<ui::Canvas>();
      MatchTableOptions options;
      // The lambda always answers group A, so each run asks for the same variant of the art.
      options.cardTextures =
          std::make_shared<CardTextures>(MakeCardArtEntries(events->textEngine()),
                                         [] { return std::optional<AbTestGroup>(AbTestGroup::A); });
      options.cardColors = MakeCardArtColors();
      parts = BuildMatchTable(*root, Style(), options);
    }
    engine.StepFrames(1);
    // Starts at 1 because hand 0 is the local one, which gets real cards with ids and types below.
    for (int k = 1; k < 4; ++k) parts.hands[k]->ChangeCards(options().opponentPoolSize, true);
    CardsManager* local = parts.hands[0];
    for (int i = 0; i < options().localPoolSize; ++i) {
      Card c;
      c.Id = i;
      // Types run from 1 to 18 and then repeat: i = 17 gives 18, i = 18 gives 1 again.
      c.Type = static_cast<CardType>(1 + i % 18);
      if (CardHolder* view = local->AddCardToHand(c))
        view->SetCardTexture(local->cardTextures->FindTextureForCardType(*c.Type));
    }
    local->ReOrderCards(true);
    parts.drawPile->SetRemainingCardCount(40);
    parts.discardPile->ShowImage(CardType::Attack, std::nullopt);
    renderer = std::make_unique<render::UiRenderer>(*backend);
    engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    // These frames already draw through the hook, so first-time drawing work falls outside the
    // timed loop.
    engine.StepFrames(60);
  }
  static MatchTableOptions options() { return {}; }

  // An opponent plays a card every half second and draws one back, so one is always flying.
  void Frame() {
    if (++frame % 30 == 0) {
      // Takes the opponents in turn and never picks hand 0: frame 30 gives hand 2, frame 60 hand
      // 3, frame 90 hand 1.
      CardsManager* hand = parts.hands[1 + (frame / 30) % 3];
      Card played;
      played.Type = CardType::Skip;
      hand->CardPlayed(played, nullptr);
      hand->ChangeCards(options().opponentPoolSize, true);
    }
    engine.Frame(kFrame);
  }

  std::unique_ptr<render::RenderBackend> backend;
  Engine engine;
  MatchTableParts parts;
  std::unique_ptr<render::UiRenderer> renderer;
  int frame = 0;
};

void BM_CardArtTable(benchmark::State& state) {
  auto text = text::TextEngine::CreateDefault();
  for (auto _ : state) benchmark::DoNotOptimize(MakeCardArtEntries(text.get()));
}
BENCHMARK(BM_CardArtTable)->Unit(benchmark::kMillisecond);

void BM_MatchTableFrameOffscreen(benchmark::State& state) {
  Table t(render::SdlBackend::Offscreen(1080, 2520));
  for (auto _ : state) t.Frame();
  state.counters["graphics"] = t.renderer->stats().graphics;
  state.counters["batches"] = t.renderer->stats().batches;
}
BENCHMARK(BM_MatchTableFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_MatchTableFrameUiOnly(benchmark::State& state) {
  Table t(std::make_unique<render::NullBackend>(1080, 2520));
  for (auto _ : state) t.Frame();
  state.counters["triangles"] = t.renderer->stats().triangles;
}
BENCHMARK(BM_MatchTableFrameUiOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
