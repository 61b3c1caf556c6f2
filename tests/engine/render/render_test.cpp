/*
 * Builds small UI trees and checks what the renderer makes of them, by pixels or by counters.
 * Pixel tests draw through an offscreen SdlBackend, save the picture as a PNG and load it back as
 * a Texture; counting tests use a NullBackend and read its batches and frames. RenderFixture
 * supplies the canvas, a helper that adds boxes and helpers that take one frame or three. The
 * renderer skips a frame in which nothing changed, so a test that wants a new drawing has to
 * change something, ask for a capture or call MarkLost.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/text/text_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::render {
namespace {

namespace fs = std::filesystem;
using ui::Color;
using ui::Color32;
using ui::Vec2;

fs::path TempDir() {
  // The process id keeps test programs that run at the same time from writing over each other's
  // pictures.
  fs::path dir = fs::temp_directory_path() / ("brimble-render-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// A 200 x 100 screen whose canvas uses 200 x 100 canvas units.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
    events->SetScreen(ui::ScreenInfo::Full(200, 100));
    GameObject* root = engine.CreateObject("Canvas");
    ui::RectTransform::Of(*root);
    canvas = root->AddComponent<ui::Canvas>();
    // The reference resolution equals the screen size, so one canvas unit is one pixel and
    // expected positions can be worked out from the box numbers alone.
    canvas->SetReferenceResolution({200, 100});
  }
  ~RenderFixture() override {
    std::error_code ec;
    // The overload with an error code does not throw, which matters inside a destructor.
    fs::remove_all(dir, ec);
  }

  // pos is the offset of the box's centre from its parent's centre, and a null parent means the
  // canvas. A box at {-50, 0} of size {100, 100} therefore covers x 0 to 100 and y 0 to 100 in the
  // coordinates that At takes.
  ui::Image* Box(GameObject* parent, Vec2 pos, Vec2 size, Color color) {
    GameObject* o = (parent ? parent : &canvas->gameObject())->CreateChild("box");
    auto* rt = ui::RectTransform::Of(*o);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    auto* img = o->AddComponent<ui::Image>();
    img->SetColor(color);
    return img;
  }

  // Renders offscreen and returns the frame.
  std::shared_ptr<Texture> Shot() {
    std::string error;
    // Each call makes a new backend, so nothing drawn or cached by an earlier shot can show up in
    // this one.
    auto backend = SdlBackend::Offscreen(200, 100, &error);
    EXPECT_TRUE(backend) << error;
    // The check above only records a failure and goes on, so a null backend has to be caught here
    // before it is dereferenced.
    if (!backend) return nullptr;
    UiRenderer renderer(*backend);
    std::string path = (dir / "shot.png").string();
    // Must come before Render, since the request applies to the next frame drawn.
    renderer.CaptureNextFrame(path);
    renderer.Render(engine, {0, 0, 0, 255});
    EXPECT_TRUE(renderer.lastCaptureOk()) << renderer.lastCaptureError();
    auto t = Texture::LoadFile(path, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  // Three whole frames on one offscreen backend: the first at a size draws through SDL, the
  // second makes the kept scaled copies and the third draws them. Empty when one failed.
  std::vector<std::shared_ptr<Texture>> ThreeFrames() {
    std::vector<std::shared_ptr<Texture>> shots;
    std::string error;
    auto backend = SdlBackend::Offscreen(200, 100, &error);
    EXPECT_TRUE(backend) << error;
    if (!backend) return shots;
    UiRenderer renderer(*backend);
    const std::string path = (dir / "frame.png").string();
    for (int frame = 0; frame < 3; ++frame) {
      // Nothing in the scene changes between the frames. Marking the target as lost makes each of
      // them a whole redraw and not a skipped or partial one.
      backend->MarkLost();
      renderer.CaptureNextFrame(path);
      renderer.Render(engine, {0, 0, 0, 255});
      auto shot = Texture::LoadFile(path, &error);
      EXPECT_TRUE(shot) << error;
      // Gives up the earlier frames too, so callers need only check that the size is 3.
      if (!shot) return {};
      shots.push_back(std::move(shot));
    }
    return shots;
  }
  // Pixel at canvas point (x, y), y up.
  static Color32 At(const Texture& t, int x, int y) {
    // Canvas y counts up from the bottom while texture rows count down from the top. At height
    // 100, y = 0 is row 99 and y = 75 is row 24. Each pixel takes four bytes.
    size_t i = (static_cast<size_t>(t.height() - 1 - y) * t.width() + x) * 4;
    const auto& p = t.pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
  }
  // Allows 3 levels per channel for rounding in the blending. Alpha is not compared.
  static void ExpectNear(Color32 got, Color32 want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 3) << where;
    EXPECT_NEAR(got.g, want.g, 3) << where;
    EXPECT_NEAR(got.b, want.b, 3) << where;
  }

  fs::path dir = TempDir();
  Engine engine;
  ui::EventSystem* events = nullptr;
  ui::Canvas* canvas = nullptr;
};

TEST_F(RenderFixture, OffscreenFrameShowsPlacementOrderAlphaMasksAndGrey) {
  Box(nullptr, {-50, 0}, {100, 100}, {1, 0, 0, 1});   // left half red
  Box(nullptr, {50, 25}, {100, 50}, {0, 0, 1, 1});    // upper right quarter blue
  Box(nullptr, {-50, 0}, {20, 20}, {0, 1, 0, 0.5f});  // half-green over red
  auto* groupBox = Box(nullptr, {50, -25}, {100, 50}, {1, 1, 1, 1});
  groupBox->gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.25f);  // dim white
  // Centred at pixel (20, 80) and 20 across, so it lets through x 10 to 30 and y 70 to 90. The
  // yellow child reaches far beyond that, which makes (20, 95) a point inside the child but
  // outside the mask: red must show there.
  ui::Image* mask = Box(nullptr, {-80, 30}, {20, 20}, {0, 0, 0, 1});
  mask->gameObject().AddComponent<ui::RectMask>();
  Box(&mask->gameObject(), {0, 0}, {100, 100}, {1, 1, 0, 1});  // yellow, clipped to 20 x 20
  ui::Image* grey = Box(nullptr, {-20, -30}, {20, 20}, {1, 0, 0, 1});
  grey->gameObject().AddComponent<ui::GreyEffect>();

  auto shot = Shot();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 200);
  const Texture& t = *shot;
  ExpectNear(At(t, 5, 50), {255, 0, 0, 255}, "red");
  ExpectNear(At(t, 150, 75), {0, 0, 255, 255}, "blue above");
  // Half of 255 from the green and half from the red beneath it: 127.5 each, rounded to 128.
  ExpectNear(At(t, 50, 50), {128, 128, 0, 255}, "half green over red");
  // 255 x 0.25 is about 64. The blue box ends at y = 50, so only the black clear colour lies
  // behind this one.
  ExpectNear(At(t, 150, 25), {64, 64, 64, 255}, "a quarter of white");
  ExpectNear(At(t, 20, 80), {255, 255, 0, 255}, "inside the mask");
  ExpectNear(At(t, 20, 95), {255, 0, 0, 255}, "the yellow box outside its mask");
  // The three channels come out equal, at 76 for pure red and not at the 85 a plain average of the
  // channels would give.
  ExpectNear(At(t, 80, 20), {76, 76, 76, 255}, "greyed red");
}

TEST_F(RenderFixture, RotationScaleAndRoundedShapes) {
  ui::Image* bar = Box(nullptr, {0, 0}, {80, 10}, {1, 1, 1, 1});
  // The turn is about the centre, so the bar now covers x 95 to 105 and y 10 to 90. The point
  // (120, 50) checked below lay inside the bar before the turn and must now be black.
  bar->rectTransform().SetLocalRotationZ(90);  // now 10 wide, 80 tall
  ui::Image* dot = Box(nullptr, {60, 0}, {20, 20}, {0, 1, 0, 1});
  dot->SetSprite(CircleSprite(64));
  // The circle is centred at (160, 50) with a radius of 20 after scaling. A point 18 to the right
  // is inside it. A point 16 right and 16 up is about 22.6 from the centre, so it is outside the
  // circle but still inside the 40 x 40 box.
  dot->rectTransform().SetLocalScale(2);  // 40 across
  ui::Image* card = Box(nullptr, {-60, 0}, {60, 80}, {0, 0, 1, 1});
  card->SetSprite(RoundedRectSprite(16));
  // The card covers x 10 to 70 and y 10 to 90. Near its top edge the outermost corner pixel is cut
  // away by the rounding, while the middle of the same row is filled.
  card->SetType(ui::Image::Type::Sliced);

  auto shot = Shot();
  ASSERT_TRUE(shot);
  const Texture& t = *shot;
  ExpectNear(At(t, 100, 85), {255, 255, 255, 255}, "top of the turned bar");
  ExpectNear(At(t, 120, 50), {0, 0, 0, 255}, "beside the turned bar");
  ExpectNear(At(t, 160 + 18, 50), {0, 255, 0, 255}, "inside the scaled circle");
  ExpectNear(At(t, 160 + 16, 50 + 16), {0, 0, 0, 255}, "outside the circle, inside its box");
  ExpectNear(At(t, 40, 50), {0, 0, 255, 255}, "middle of the card");
  ExpectNear(At(t, 10, 89), {0, 0, 0, 255}, "the card's rounded corner");
  ExpectNear(At(t, 40, 89), {0, 0, 255, 255}, "the card's top edge");
}

TEST_F(RenderFixture, BatchesShareTexturesAndMasksAndSkipWhatIsOffScreen) {
  NullBackend backend(200, 100);
  UiRenderer renderer(backend);
  Box(nullptr, {-50, 0}, {10, 10}, {1, 0, 0, 1});
  Box(nullptr, {50, 0}, {10, 10}, {0, 1, 0, 1});  // plain colours batch together
  auto sprite = RoundedRectSprite(4);
  Box(nullptr, {0, 0}, {10, 10}, {1, 1, 1, 1})->SetSprite(sprite);
  ui::Image* m = Box(nullptr, {0, 30}, {20, 20}, {1, 1, 1, 1});
  m->SetSprite(sprite);
  // Puts the box and its child under a clip. The box uses the same sprite as the one before it,
  // but it can't join that batch because the clip differs.
  m->gameObject().AddComponent<ui::RectMask>();
  Box(&m->gameObject(), {0, 0}, {5, 5}, {1, 1, 1, 1});
  Box(nullptr, {5000, 0}, {10, 10}, {1, 1, 1, 1});  // far off the screen
  renderer.Render(engine, {});
  // Two plain boxes share one batch and the unclipped sprite is the second. The masked box and its
  // child make two more, because one draws a sprite and the other a plain colour. Those last two
  // are the clipped ones.
  EXPECT_EQ(backend.batches(), 4);  // colours; the sprite; the masked pair
  EXPECT_EQ(backend.clippedBatches(), 2);
  // Five boxes are drawn. The sixth, at x = 5000, is counted as culled and adds no batch.
  EXPECT_EQ(renderer.stats().graphics, 5);
  EXPECT_EQ(renderer.stats().culled, 1);
  EXPECT_EQ(backend.frames(), 1);
}

TEST_F(RenderFixture, AnUnchangedScreenIsNotDrawnAgain) {
  NullBackend backend(200, 100);
  UiRenderer renderer(backend);
  ui::Image* box = Box(nullptr, {0, 0}, {10, 10}, {1, 0, 0, 1});
  auto sprite = RoundedRectSprite(4);
  Box(nullptr, {30, 0}, {10, 10}, {1, 1, 1, 1})->SetSprite(sprite);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  // Each step makes its change and then renders once. The quiet steps show that one drawing
  // settles a change. MarkLost and a capture request force a drawing even though the scene itself
  // stayed the same.
  const Step steps[] = {
      {"the first frame", [] {}, true},
      {"nothing changed", [] {}, false},
      {"a colour",
       [&] {
         box->SetColor({0, 1, 0, 1});
       },
       true},
      {"nothing again", [] {}, false},
      {"a texture's pixels", [&] { sprite->texture->MarkChanged(); }, true},
      {"the window uncovered", [&] { backend.MarkLost(); }, true},
      {"a screenshot asked for", [&] { renderer.CaptureNextFrame("/dev/null"); }, true},
      {"a move",
       [&] {
         box->rectTransform().SetAnchoredPosition({1, 0});
       },
       true},
  };
  int frames = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    renderer.Render(engine, {});
    // A bool adds 1 or 0, so frames is the running total that the backend must have reached.
    frames += step.drawn;
    EXPECT_EQ(renderer.stats().redrawn, step.drawn);
    EXPECT_EQ(backend.frames(), frames);
  }
}

// The engine's own frames: what moves on the screen draws, a screen at rest draws nothing.
TEST_F(RenderFixture, OnlyFramesWhereSomethingMovedOrChangedAreDrawn) {
  auto fonts = text::TextEngine::CreateDefault();
  // The label needs real glyphs, so the test is skipped on a machine where no default fonts can be
  // loaded.
  if (!fonts) GTEST_SKIP() << "no default fonts here";
  events->SetTextEngine(std::move(fonts));
  NullBackend backend(200, 100);
  UiRenderer renderer(backend);
  // Drawing now happens inside the engine's own frames, so StepFrames is enough and the test does
  // not call Render itself.
  engine.SetRenderHook([&] { renderer.Render(engine, {}); });
  ui::Image* box = Box(nullptr, {-60, 0}, {20, 20}, {1, 0, 0, 1});
  ui::Image* key = Box(nullptr, {60, 0}, {40, 40}, {1, 1, 1, 1});
  auto* button = key->gameObject().AddComponent<ui::Button>();
  GameObject* o = canvas->gameObject().CreateChild("label");
  ui::RectTransform::Of(*o)->SetSizeDelta({80, 30});
  auto* label = o->AddComponent<ui::Text>();
  label->SetText("12");
  struct Step {
    const char* what;
    std::function<void()> change;
    int frames, drawn;  // frames stepped after the change, and how many of them are drawn
  };
  const Step steps[] = {
      {"the first frames", [] {}, 3, 1},
      {"a tween moving a box for five frames",
       [&] {
         auto& rt = box->rectTransform();
         // The duration is five frames at 60 a second. Eight frames are stepped after it, so the
         // last three check that drawing stops once the box has arrived.
         engine.tweens().To<Vec2>([&rt] { return rt.anchoredPosition(); },
                                  [&rt](Vec2 p) { rt.SetAnchoredPosition(p); }, Vec2{-40, 0},
                                  5 / 60.0f);
       },
       8, 5},
      {"a text changed", [&] { label->SetText("11"); }, 3, 1},
      {"the same text set again", [&] { label->SetText("11"); }, 3, 0},
      {"a tap: the pressed tint fades in",
       [&] {
         // The key's centre at canvas offset (60, 0) is screen point (160, 50).
         events->PointerDown(0, {160, 50});
       },
       12, 6},
      {"the finger lifted: it fades out",
       [&] {
         events->PointerUp(0, {160, 50});
       },
       12, 6},
      {"nothing", [] {}, 30, 0},
  };
  ui::Selectable::ColorBlock colors = button->colors();
  // A fade of 0.1 s lasts six frames at 60 a second, which is where the 6 drawn frames of the
  // press and release steps come from. It has to be set before the loop, or those two counts won't
  // hold.
  colors.fadeDuration = 0.1f;
  button->SetColors(colors);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Each step is measured from the count it starts with, so a miss in one step does not carry
    // over into the next.
    const int before = backend.frames();
    step.change();
    engine.StepFrames(step.frames);
    // An animation may end one frame early or late through rounding of the time steps, so counts
    // above 1 allow a difference of 1. Counts of 0 and 1 must match exactly.
    EXPECT_NEAR(backend.frames() - before, step.drawn, step.drawn > 1 ? 1 : 0);
  }
}

TEST_F(RenderFixture, WithABackendBetweenCapturesOnlyCapturedFramesReachTheMainOne) {
  NullBackend main(200, 100), between(200, 100);
  UiRenderer renderer(main);
  // From here on, ordinary frames go to between, and main receives only the frames that a capture
  // asked for.
  renderer.DrawBetweenCapturesOn(&between);
  ui::Image* box = Box(nullptr, {0, 0}, {10, 10}, {1, 0, 0, 1});
  struct Step {
    const char* what;
    bool capture;
    // Running totals, not counts for the step: the third step leaves main at 1 and takes between
    // to 2.
    int mainFrames, betweenFrames;
  };
  const Step steps[] = {
      {"the first frame", false, 0, 1},
      {"a capture", true, 1, 1},
      {"a moved box", false, 1, 2},
      {"another capture", true, 2, 2},
  };
  float x = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The box moves by one unit each time, so no frame is skipped for being unchanged and the
    // totals depend only on where frames are sent.
    box->rectTransform().SetAnchoredPosition({x += 1, 0});
    if (step.capture) renderer.CaptureNextFrame("/dev/null");
    renderer.Render(engine, {});
    EXPECT_EQ(main.frames(), step.mainFrames);
    EXPECT_EQ(between.frames(), step.betweenFrames);
  }
  // A capture draws the whole frame, whatever went to the other backend before it.
  EXPECT_EQ(main.batches(), 1);
}

TEST_F(RenderFixture, AFrameWhereLittleMovedIsDrawnInPartAndLooksTheSameAsAWholeOne) {
  std::string error;
  auto backend = SdlBackend::Offscreen(200, 100, &error);
  ASSERT_TRUE(backend) << error;
  UiRenderer renderer(*backend);
  // A backdrop over the whole screen. A partial redraw has to restore it wherever something moved
  // away.
  Box(nullptr, {0, 0}, {200, 100}, {0.2f, 0.3f, 0.4f, 1});
  ui::Image* card = Box(nullptr, {-40, 0}, {20, 30}, {1, 0, 0, 1});
  card->SetSprite(RoundedRectSprite(4));
  // Half transparent and partly over the card. When the card moves, the region has to be drawn
  // again from the backdrop upwards and in order; blending this box once more over old pixels
  // would change its colour.
  ui::Image* over = Box(nullptr, {-35, 5}, {10, 10}, {0, 1, 0, 0.5f});
  ui::Image* masked = Box(nullptr, {60, 0}, {30, 30}, {1, 1, 0, 1});
  // Two arrows in opposite corners, and a translucent one over the first.
  ui::Image* corners[] = {Box(nullptr, {-90, 40}, {10, 10}, {1, 1, 1, 1}),
                          Box(nullptr, {90, -40}, {10, 10}, {1, 1, 1, 1})};
  for (ui::Image* c : corners) c->SetSprite(RoundedRectSprite(2));
  Box(nullptr, {-88, 40}, {10, 10}, {1, 0, 1, 0.5f});
  // The first frame is drawn whole and gives the partial ones a picture to build on.
  renderer.Render(engine, {0, 0, 0, 255});
  struct Step {
    const char* what;
    std::function<void()> change;
    bool partial;
    // How many separate areas a partial frame is expected to redraw.
    int regions = 1;
  };
  const Step steps[] = {
      {"a card moves under a translucent one",
       [&] {
         card->rectTransform().SetAnchoredPosition({-30, 4});
         card->rectTransform().SetLocalRotationZ(17);
       },
       true},
      {"a colour",
       [&] {
         masked->SetColor({0, 1, 1, 1});
       },
       true},
      {"one goes", [&] { over->gameObject().SetActive(false); }, true},
      {"opposite corners move: each is drawn on its own",
       [&] {
         // The two boxes sit at opposite ends of the screen. One rectangle around both would span
         // about 190 x 90 of the 200 x 100 pixels, so the saving depends on treating them as two
         // regions.
         for (ui::Image* c : corners) {
           c->rectTransform().SetLocalRotationZ(30);
           c->SetColor({0, 1, 0.5f, 1});
         }
       },
       true, 2},
      {"most of the screen changes",
       [&] {
         // 180 x 90 is 16200 of 20000 pixels, about four fifths of the screen, and here a whole
         // redraw is expected.
         masked->rectTransform().SetSizeDelta({180, 90});
       },
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    renderer.Render(engine, {0, 0, 0, 255});
    EXPECT_EQ(renderer.stats().partial, step.partial);
    if (step.partial) {
      EXPECT_EQ(renderer.stats().regions, step.regions);
    }
    const std::string part = (dir / "part.png").string(), whole = (dir / "whole.png").string();
    // Saves what the backend already holds, without asking the renderer for a capture, so that no
    // further drawing comes between the partial frame and the picture of it.
    ASSERT_TRUE(backend->SaveScreenshot(part, &error)) << error;
    // Draws the same scene again from nothing. This whole frame is the reference for the partial
    // one just saved.
    backend->MarkLost();
    renderer.Render(engine, {0, 0, 0, 255});
    ASSERT_FALSE(renderer.stats().partial);
    ASSERT_TRUE(backend->SaveScreenshot(whole, &error)) << error;
    auto a = Texture::LoadFile(part, &error), b = Texture::LoadFile(whole, &error);
    ASSERT_TRUE(a && b) << error;
    // Compared without a tolerance: the two ways of drawing must agree in every byte.
    EXPECT_TRUE(a->pixels() == b->pixels());
  }
}

// One atlas page with a solid 4 x 4 block of coverage, and one glyph using it. Like a real
// engine, a lazy one draws the glyph into its page only when text is first laid out.
class BlockTextEngine : public text::TextEngine {
 public:
  // A lazy engine starts without pages. The glyph's place in the layout is there from the start in
  // both modes.
  explicit BlockTextEngine(bool lazy = false) {
    if (!lazy) AddPage();
    layout_.glyphs.push_back({0, 0, 40, 40, 0, 0, 0, 1, 1, {255, 255, 255, 255}});
  }
  // Ignores the text and the limits, and gives back the same single glyph with only its colour
  // taken from the style. The reference is to a member, so the next call overwrites what it shows.
  const text::TextLayout& Layout(std::string_view, const text::TextStyle& s, float,
                                 float) override {
    if (pages_.empty()) AddPage();
    layout_.glyphs[0].color = s.color;
    return layout_;
  }
  float PreferredWidth(std::string_view, const text::TextStyle&) override { return 40; }
  float PreferredHeight(std::string_view, const text::TextStyle&, float) override { return 40; }
  const std::vector<text::AtlasPage>& pages() const override { return pages_; }
  std::vector<std::vector<text::VisualRun>> VisualRuns(std::string_view, const text::TextStyle&,
                                                       float) override {
    return {};
  }
  // Sixteen bytes of full coverage, one for each texel of the 4 x 4 page.
  void AddPage() { pages_.push_back({4, 4, std::vector<uint8_t>(16, 255), 1}); }
  // Changes the page in place and raises its version, by which a renderer can tell that its
  // uploaded copy is out of date. It needs a page to exist, so a lazy engine must have laid out
  // text first.
  void Fade(uint8_t coverage) {
    pages_[0].coverage.assign(16, coverage);
    ++pages_[0].version;
  }

 private:
  std::vector<text::AtlasPage> pages_;
  text::TextLayout layout_;
};

TEST_F(RenderFixture, TextShowsOnTheFrameItIsFirstLaidOut) {
  // The page appears only while the text is being laid out during Render. A renderer that looked
  // at the pages before that would find none and leave the glyph out of the first frame.
  auto fonts = std::make_shared<BlockTextEngine>(/*lazy=*/true);
  events->SetTextEngine(fonts);
  GameObject* o = canvas->gameObject().CreateChild("label");
  ui::RectTransform::Of(*o)->SetSizeDelta({40, 40});
  auto* label = o->AddComponent<ui::Text>();
  label->SetText("x");
  label->SetColor({1, 1, 0, 1});
  auto shot = Shot();
  ASSERT_TRUE(shot);
  ExpectNear(At(*shot, 100, 50), {255, 255, 0, 255}, "glyph on the first frame");
}

TEST_F(RenderFixture, GlyphPagesAreUploadedAndUpdatedByVersion) {
  auto fonts = std::make_shared<BlockTextEngine>();
  events->SetTextEngine(fonts);
  GameObject* o = canvas->gameObject().CreateChild("label");
  auto* rt = ui::RectTransform::Of(*o);
  rt->SetSizeDelta({40, 40});
  auto* label = o->AddComponent<ui::Text>();
  label->SetText("x");
  label->SetColor({0, 1, 1, 1});

  std::string error;
  // Both frames go through this one backend, so the second has to replace a page that was already
  // uploaded. Shot would start with a new backend and miss that.
  auto backend = SdlBackend::Offscreen(200, 100, &error);
  ASSERT_TRUE(backend) << error;
  UiRenderer renderer(*backend);
  std::string path = (dir / "glyph.png").string();
  renderer.CaptureNextFrame(path);
  renderer.Render(engine, {0, 0, 0, 255});
  auto shot = Texture::LoadFile(path);
  ASSERT_TRUE(shot);
  ExpectNear(At(*shot, 100, 50), {0, 255, 255, 255}, "glyph in the text colour");

  // Half coverage over black: 255 x 128 / 255 = 128 in the green and blue channels.
  fonts->Fade(128);
  renderer.CaptureNextFrame(path);
  renderer.Render(engine, {0, 0, 0, 255});
  shot = Texture::LoadFile(path);
  ASSERT_TRUE(shot);
  ExpectNear(At(*shot, 100, 50), {0, 128, 128, 255}, "the page changed");
}

TEST_F(RenderFixture, TexturesLoadFromFilesAndMemoryAndRefuseBadInput) {
  // A frame written by the offscreen backend, read back both ways.
  Box(nullptr, {-50, 0}, {100, 100}, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1});
  // Called for the file it leaves behind, which the rest of the test reads.
  ASSERT_TRUE(Shot());
  std::string path = (dir / "shot.png").string();

  auto fromFile = Texture::LoadFile(path);
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->width(), 200);
  EXPECT_EQ(fromFile->height(), 100);
  // Bytes 0 and 2 are the red and the blue of the top left pixel, which the box covers. Its colour
  // was given in 255ths, so the values come back exactly.
  EXPECT_EQ(fromFile->pixels()[0], 10);
  EXPECT_EQ(fromFile->pixels()[2], 30);

  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as the
  // declaration of a function.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fromMemory = Texture::LoadMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(fromMemory);
  EXPECT_EQ(fromMemory->pixels(), fromFile->pixels());

  std::string error;
  // Each refused input gives a null texture. For the missing file the message is checked as well.
  EXPECT_FALSE(Texture::LoadFile((dir / "missing.png").string(), &error));
  EXPECT_FALSE(error.empty());
  const char junk[] = "not an image at all";
  EXPECT_FALSE(Texture::LoadMemory(junk, sizeof junk, &error));
  EXPECT_FALSE(Texture::LoadMemory(nullptr, 0, &error));

  // The picture is 200 x 100, so a 20 x 20 cut starting at (190, 95) has 10 columns and 5 rows
  // left to take.
  auto sprite = Sprite::Create(fromFile, PixelRect{190, 95, 20, 20});  // cut to fit
  EXPECT_EQ(sprite->rect, (PixelRect{190, 95, 10, 5}));
}

TEST_F(RenderFixture, BackendForgetsDestroyedTexturesAndReuploadsChangedOnes) {
  std::string error;
  auto backend = SdlBackend::Offscreen(200, 100, &error);
  ASSERT_TRUE(backend) << error;
  UiRenderer renderer(*backend);
  auto texture = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255));
  GameObject* o = canvas->gameObject().CreateChild("raw");
  ui::RectTransform::Of(*o)->SetSizeDelta({50, 50});
  auto* raw = o->AddComponent<ui::RawImage>();
  raw->SetTexture(texture);
  renderer.Render(engine, {});
  EXPECT_EQ(backend->cachedTextures(), 1);

  // Leaves the first texel black and opaque and the other three transparent. Shown at 50 x 50,
  // that texel covers x 75 to 100 and y 50 to 75, where (77, 73) lies. The white clear colour
  // makes the black visible only if the new pixels were uploaded.
  texture->mutablePixels().assign(16, 0);
  texture->mutablePixels()[3] = 255;  // one opaque black pixel in red's place
  texture->MarkChanged();
  std::string path = (dir / "raw.png").string();
  renderer.CaptureNextFrame(path);
  renderer.Render(engine, {255, 255, 255, 255});
  auto shot = Texture::LoadFile(path);
  ASSERT_TRUE(shot);
  ExpectNear(At(*shot, 77, 73), {0, 0, 0, 255}, "the new pixels");

  // The image and the test each hold the texture, so both have to let go before it is destroyed.
  // The next Render then leaves the cache empty.
  raw->SetTexture(nullptr);
  texture.reset();
  renderer.Render(engine, {});
  EXPECT_EQ(backend->cachedTextures(), 0);
}

// Rotated textured quads go to pixman on a software target; SDL's triangles draw the same.
// A software target keeps a stretched, tinted or rotated picture drawn a second time in place
// as a picture of its own; what it shows must not change when it does.
TEST_F(RenderFixture, PicturesKeptWhereTheyRestLookAsTheyDidWhenFirstDrawn) {
  std::vector<uint8_t> px(16 * 16 * 4);
  for (int i = 0; i < 16 * 16; ++i) {
    const int x = i % 16, y = i / 16;
    uint8_t* p = px.data() + i * 4;
    p[0] = static_cast<uint8_t>(x * 16), p[1] = static_cast<uint8_t>(y * 16), p[2] = 200;
    // The left column and the bottom row are clear, and the rest rises in alpha from 136 at x = 1
    // to 248 at x = 15. Errors in premultiplying, or in sampling at the edges, would therefore
    // change the picture.
    p[3] = x == 0 || y == 15 ? 0 : static_cast<uint8_t>(128 + x * 8);
  }
  auto sprite = Sprite::Create(std::make_shared<Texture>(16, 16, px));
  Box(nullptr, {0, 0}, {200, 100}, {0.2f, 0.3f, 0.4f, 1});
  struct Case {
    const char* what;
    Vec2 pos, size;
    float degrees;
    Color tint;
  };
  // All the pictures lie side by side in one scene, so a single run of three frames covers
  // scaling, tinting, fading and rotation.
  const Case cases[] = {
      {"stretched", {-70, 20}, {50, 40}, 0, {1, 1, 1, 1}},
      {"stretched, tinted and faded", {-10, 20}, {40, 30}, 0, {0.5f, 1, 0.8f, 0.7f}},
      {"tinted at its own size", {40, 25}, {16, 16}, 0, {1, 0.4f, 0.4f, 1}},
      {"rotated", {-40, -25}, {40, 48}, 17, {1, 1, 1, 1}},
      {"rotated and faded", {60, -20}, {30, 40}, 200, {1, 1, 1, 0.5f}}};
  for (const Case& c : cases) {
    ui::Image* image = Box(nullptr, c.pos, c.size, c.tint);
    image->SetSprite(sprite);
    image->rectTransform().SetLocalRotationZ(c.degrees);
  }
  const auto shots = ThreeFrames();
  ASSERT_EQ(shots.size(), 3u);
  // The second frame makes the kept pictures and the third draws them again as they are.
  EXPECT_TRUE(shots[1]->pixels() == shots[2]->pixels());
  // The first and the third frame come from different drawing paths, so they may differ by
  // rounding, up to 3 levels in any byte. The second and third, compared above, must be identical.
  int worst = 0;
  for (size_t i = 0; i < shots[0]->pixels().size(); ++i)
    worst = std::max(worst, std::abs(shots[0]->pixels()[i] - shots[2]->pixels()[i]));
  EXPECT_LE(worst, 3);
}

TEST_F(RenderFixture, AWhitePictureTintedAsAMaskLooksAsSdlsColourModulationDrawsIt) {
  // White texels whose alpha varies, as a glyph page holds them.
  std::vector<uint8_t> px(16 * 16 * 4, 255);
  // 37 has no common factor with 256, so the 256 texels take each alpha value from 0 to 255
  // exactly once.
  for (int i = 0; i < 16 * 16; ++i) px[i * 4 + 3] = static_cast<uint8_t>((i * 37) % 256);
  auto multiplied = Sprite::Create(std::make_shared<Texture>(16, 16, px));
  auto mask = std::make_shared<Texture>(16, 16, px);
  // States that the texture's colour channels are all 255, which holds here because only the alpha
  // bytes were written. Tinting it then amounts to painting the tint through the alpha as a mask.
  mask->SetWhite(true);
  auto masked = Sprite::Create(mask);
  Box(nullptr, {0, 0}, {200, 100}, {0.2f, 0.3f, 0.4f, 1});
  struct Case {
    Vec2 pos, size;
    Color tint;
  };
  const Case cases[] = {{{-60, 20}, {16, 16}, {1, 0.4f, 0.2f, 1}},
                        {{-20, 20}, {16, 16}, {0.3f, 0.9f, 0.6f, 0.6f}},
                        {{30, 10}, {40, 32}, {0.9f, 0.8f, 0.1f, 1}},
                        {{-50, -25}, {24, 20}, {0.5f, 0.5f, 1, 0.8f}}};
  std::vector<ui::Image*> images;
  for (const Case& c : cases) {
    images.push_back(Box(nullptr, c.pos, c.size, c.tint));
    images.back()->SetSprite(multiplied);
  }
  auto bySdl = Shot();
  // Only the sprites are swapped. Position, size and tint stay as they were, so any difference
  // between the shots comes from the way of drawing.
  for (ui::Image* image : images) image->SetSprite(masked);
  auto byMask = Shot();
  ASSERT_TRUE(bySdl && byMask);
  int worst = 0;
  for (size_t i = 0; i < bySdl->pixels().size(); ++i)
    worst = std::max(worst, std::abs(bySdl->pixels()[i] - byMask->pixels()[i]));
  EXPECT_LE(worst, 3);
  // Two blank screens would also agree with each other. (40, 70) is the centre of the first
  // picture and (5, 95) is bare backdrop, so they differ only if something was drawn.
  EXPECT_NE(At(*byMask, 40, 70), At(*byMask, 5, 95)) << "the pictures are drawn at all";
}

TEST_F(RenderFixture, TheSlicesOfAStretchedPictureMeetWithoutAGapAtAnyOffsetOrScale) {
  // A white middle (drawn as a fill) inside a shaded border (drawn as copies, scaled when the
  // canvas is), placed at fractions of a pixel: a slice whose start and size are rounded apart
  // leaves a dark column or row between it and its neighbour.
  std::vector<uint8_t> px(48 * 48 * 4, 255);
  for (int i = 0; i < 48 * 48; ++i) {
    const int x = i % 48, y = i / 48;
    // Shades just the blue channel of the border, between 160 and at most 254, so it fits a byte.
    // Green stays at 255 everywhere, and the gap check below relies on that.
    if (x < 16 || x >= 32 || y < 16 || y >= 32) px[i * 4 + 2] = static_cast<uint8_t>(160 + x + y);
  }
  auto sprite = Sprite::Create(std::make_shared<Texture>(48, 48, px), ui::Insets{16, 16, 16, 16});
  for (float scale : {1.0f, 0.77f, 0.5f, 0.38f}) {
    // More canvas units for the same screen make each unit smaller: at scale 0.5 the canvas is 400
    // x 200 and a unit is half a pixel. Positions and sizes are divided by the scale, so the
    // picture keeps its place in pixels.
    canvas->SetReferenceResolution({200 / scale, 100 / scale});
    for (float offset : {0.0f, 0.2f, 0.45f, 0.5f, 0.55f, 0.8f}) {
      SCOPED_TRACE(::testing::Message() << "scale " << scale << ", offset " << offset);
      GameObject* o = canvas->gameObject().CreateChild("sliced");
      auto* rt = ui::RectTransform::Of(*o);
      rt->SetAnchoredPosition({offset / scale, offset / scale});
      rt->SetSizeDelta({(51.3f + offset) / scale, (30.7f - offset) / scale});
      auto* image = o->AddComponent<ui::Image>();
      image->SetSprite(sprite);
      image->SetType(ui::Image::Type::Sliced);
      // The tint leaves green at full strength, so a whole picture still reads about 255 there.
      image->SetColor({0.6f, 1, 0.8f, 1});  // tinted, as buttons are
      // Each of the three ways a picture is drawn must look whole.
      const auto shots = ThreeFrames();
      ASSERT_EQ(shots.size(), 3u);
      for (size_t frame = 0; frame < shots.size(); ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const Texture* shot = shots[frame].get();
        // At each offset the picture spans at least x 75 to 125 and y 36 to 65, so these ranges
        // stay inside it. The screen behind is black, and a gap between two slices would pull
        // green far below 250.
        for (int x = 77; x <= 123; ++x) EXPECT_GE(At(*shot, x, 50).g, 250) << "column " << x;
        for (int y = 37; y <= 63; ++y) EXPECT_GE(At(*shot, 100, y).g, 250) << "row " << y;
      }
      o->Destroy();
      // Destruction takes effect at the end of a frame. Without this step the old picture would
      // still lie under the next one and fill its gaps.
      engine.Step(1.0 / 60);
    }
  }
}

TEST_F(RenderFixture, RotatedPicturesLookTheSameThroughPixmanAsThroughSdlsTriangles) {
  // A 16 x 16 picture of four coloured quarters with a transparent border, so that a wrong
  // mapping, a flipped axis or texels from outside the quad all show.
  std::vector<uint8_t> px(16 * 16 * 4, 0);
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 15; ++x) {
      uint8_t* p = px.data() + (y * 16 + x) * 4;
      // Gives yellow and green in the upper half and red and blue in the lower. All four differ,
      // so a mirrored or turned picture puts a colour in the wrong place.
      p[0] = x < 8 ? 255 : 0, p[1] = y < 8 ? 255 : 0, p[2] = x >= 8 && y >= 8 ? 255 : 0;
      p[3] = 255;
    }
  auto texture = std::make_shared<Texture>(16, 16, px);
  auto sprite = Sprite::Create(texture);
  Box(nullptr, {0, 0}, {200, 100}, {0.2f, 0.3f, 0.4f, 1});
  struct Case {
    const char* name;
    float degrees;
    float alpha;
    Vec2 size;
  };
  const Case cases[] = {{"a card leaning", 17, 1, {40, 60}},
                        {"upside down, half faded", 180 + 33, 0.5f, {50, 30}},
                        {"a quarter turn, stretched", 90, 1, {80, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Image* card = Box(nullptr, {10, -5}, c.size, {1, 1, 1, c.alpha});
    card->SetSprite(sprite);
    card->rectTransform().SetLocalRotationZ(c.degrees);
    std::shared_ptr<Texture> shots[2];
    for (int k = 0; k < 2; ++k) {
      std::string error;
      auto backend = SdlBackend::Offscreen(200, 100, &error);
      ASSERT_TRUE(backend) << error;
      // The first shot blends with pixman, the second through SDL's triangles.
      backend->BlendWithPixman(k == 0);
      UiRenderer renderer(*backend);
      const std::string path = (dir / "rotated.png").string();
      renderer.CaptureNextFrame(path);
      renderer.Render(engine, {0, 0, 0, 255});
      shots[k] = Texture::LoadFile(path);
      ASSERT_TRUE(shots[k]);
    }
    // Each quarter covers its share of the quad (pixman maps texels as a GPU does; SDL's
    // triangles stretch them a little), in the same place as through SDL's triangles.
    const Color32 back = At(*shots[1], 0, 0);
    const Color32 quarters[] = {
        {255, 255, 0, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    for (const Color32& q : quarters) {
      // Mixes a quarter's colour with the backdrop by the card's alpha. At half alpha, 255 over a
      // backdrop red of 51 gives 153.
      auto blend = [&](uint8_t a, uint8_t b) {
        return static_cast<int>(std::lround(a * c.alpha + b * (1 - c.alpha)));
      };
      const int want[3] = {blend(q.r, back.r), blend(q.g, back.g), blend(q.b, back.b)};
      // The number of matching pixels and the sums of their coordinates, for each shot. Sum
      // divided by count is the centre of the quarter.
      double count[2] = {}, sx[2] = {}, sy[2] = {};
      for (int k = 0; k < 2; ++k)
        for (int y = 0; y < 100; ++y)
          for (int x = 0; x < 200; ++x) {
            const Color32 p = At(*shots[k], x, y);
            // Pixels on an edge are a mix of two colours and mostly fall outside this margin, so
            // just the inside of the quarter is counted.
            if (std::abs(p.r - want[0]) > 6 || std::abs(p.g - want[1]) > 6 ||
                std::abs(p.b - want[2]) > 6)
              continue;
            ++count[k], sx[k] += x, sy[k] += y;
          }
      SCOPED_TRACE(testing::Message()
                   << "quarter " << int(q.r) << "," << int(q.g) << "," << int(q.b));
      // Each quarter is 7 x 7 of the 256 texels. For a 40 x 60 card that is 2400 x 49 / 256, about
      // 459 pixels.
      const double area = c.size.x * c.size.y * 49 / 256;
      // Half the length of the quarter's outline, because blended edge pixels may be missed. For
      // the 40 x 60 card that is 43.75 pixels.
      const double edge = (c.size.x + c.size.y) * 7 / 16;
      EXPECT_NEAR(count[0], area, edge);
      // The centres below divide by this count.
      ASSERT_GT(count[1], 0);
      // SDL's stretch moves a quarter out by up to a texel; a flip would move it half the quad.
      const double texel = std::max(c.size.x, c.size.y) / 16 + 1;
      EXPECT_NEAR(sx[0] / count[0], sx[1] / count[1], texel);
      EXPECT_NEAR(sy[0] / count[0], sy[1] / count[1], texel);
    }
    // Hides the card so that the next case has the bare backdrop behind its own.
    card->gameObject().SetActive(false);
  }
}

// Stretched, the texture is uploaded; drawn at its own size, its premultiplied copy is used.
TEST_F(RenderFixture, ChangedRowsAloneAreUploadedAndABackendFurtherBehindCatchesUp) {
  const struct { int width, height; } sizes[] = {{2, 4}, {200, 100}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    std::string error;
    auto ahead = SdlBackend::Offscreen(200, 100, &error);
    auto behind = SdlBackend::Offscreen(200, 100, &error);
    ASSERT_TRUE(ahead && behind) << error;
    // Two renderers on two backends share one scene and one texture, so each backend has its own
    // idea of which rows it has already seen.
    UiRenderer a(*ahead), b(*behind);
    // Four bands of rows, each a quarter of the screen, top band first.
    const int band = size.height / 4;
    auto texture = std::make_shared<Texture>(
        size.width, size.height,
        std::vector<uint8_t>(static_cast<size_t>(size.width * size.height * 4), 255));
    GameObject* o = canvas->gameObject().CreateChild("raw");
    ui::RectTransform::Of(*o)->SetSizeDelta({200, 100});
    o->AddComponent<ui::RawImage>()->SetTexture(texture);
    a.Render(engine, {});
    b.Render(engine, {});
    auto paint = [&](int index, Color32 c) {
      for (int y = index * band; y < (index + 1) * band; ++y)
        for (int x = 0; x < size.width; ++x) {
          uint8_t* p = texture->mutablePixels().data() + (y * size.width + x) * 4;
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
      // Reports only the rows of this band. A further change to other rows needs a report of its
      // own.
      texture->MarkRowsChanged(index * band, band);
    };
    auto shot = [&](UiRenderer& r) {
      const std::string path = (dir / "rows.png").string();
      r.CaptureNextFrame(path);
      r.Render(engine, {0, 0, 0, 255});
      return Texture::LoadFile(path);
    };
    paint(0, {255, 0, 0, 255});
    // Only a draws here. b still holds the white texture, so after the next paint it is two
    // changes behind while a is one behind.
    auto first = shot(a);
    ASSERT_TRUE(first);
    ExpectNear(At(*first, 100, 90), {255, 0, 0, 255}, "the changed top band");
    ExpectNear(At(*first, 100, 10), {255, 255, 255, 255}, "the bottom band as it was");
    paint(3, {0, 0, 255, 128});
    // a has to add the new bottom band to what it holds, and b has to catch up with both bands.
    // Both must then show the same picture, with the middle still white.
    for (UiRenderer* r : {&a, &b}) {
      auto now = shot(*r);
      ASSERT_TRUE(now);
      ExpectNear(At(*now, 100, 90), {255, 0, 0, 255}, "the top band");
      ExpectNear(At(*now, 100, 60), {255, 255, 255, 255}, "a band never changed");
      // Blue at alpha 128 over the black clear colour gives 255 x 128 / 255 = 128.
      ExpectNear(At(*now, 100, 10), {0, 0, 128, 255}, "the bottom band, half through");
    }
    // No Step runs between the two sizes, so hiding the object is what keeps it out of the next
    // size's pictures.
    o->SetActive(false);  // destroyed only once the engine ends a frame
    o->Destroy();
  }
}

}  // namespace
}  // namespace eng::render
