/*
 * Draws images, raw images and text into a MeshBuilder and checks the resulting vertices, texture
 * coordinates, colours and covered area. Most tests call PopulateMesh directly with a rectangle of
 * their own, so the expected numbers follow from that rectangle and not from a canvas layout.
 * Quads are read as four vertices running top-left, top-right, bottom-right, bottom-left, with y
 * upwards in positions and v downwards in texture coordinates. Text is drawn through a fake engine
 * with fixed character sizes, which makes every glyph position easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

// Sums half the cross product of two edges for each triangle, so (0,0), (10,0), (0,10) gives 50.
// The absolute value makes winding irrelevant. Overlapping triangles count twice, so a correct
// total inside a known rectangle also speaks against overlaps. An empty mesh gives 0.
float Area(const MeshBuilder& m) {
  float a = 0;
  const auto& v = m.vertices();
  const auto& idx = m.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

class Images : public testing::UiFixture {};

// What an origin number means depends on the method, so it has to be read together with the method
// in the same row.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  float share;  // of the rectangle's area
};

class ImageFill : public testing::UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversItsShareOfTheRectangle) {
  const FillCase& c = GetParam();
  auto* image = Node(nullptr, "img", {}, {200, 200})->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillAmount(c.amount);
  // Turning the other way mirrors the shape but keeps its area, so one expected share serves both
  // directions.
  for (bool clockwise : {true, false}) {
    image->SetFillClockwise(clockwise);
    MeshBuilder mesh;
    Rect r{-100, -100, 200, 200};
    image->PopulateMesh(mesh, r, {});
    // By angle, which equals the area's share at these turns of a square.
    EXPECT_NEAR(Area(mesh), c.share * 200 * 200, 1.0f) << c.name << " clockwise " << clockwise;
    // The rectangle is widened by 0.01 on each side to let rounding through.
    for (const UiVertex& v : mesh.vertices()) {
      EXPECT_TRUE((Rect{-100.01f, -100.01f, 200.02f, 200.02f}.Contains(v.position))) << c.name;
      // Texture coordinates follow the position (no sprite: the whole texture).
      EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200, 1e-4f);
      // Position y grows upwards and v downwards: the top edge at 100 maps to 0, the bottom edge
      // at -100 to 1.
      EXPECT_NEAR(v.uv.y, (100 - v.position.y) / 200, 1e-4f);
    }
  }
}

using M = Image::FillMethod;
// The radial shares are chosen where angle and area agree on a square. An eighth of a turn from
// the middle of an edge ends at a corner and cuts a triangle of 100 x 100 / 2 = 5000, which is
// 0.125 of 40000. At 0.1 of a turn the two would differ and the expected share would be wrong.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(FillCase{"horizontal", M::Horizontal, 0, 0.3f, 0.3f},
                      FillCase{"vertical_top", M::Vertical, 1, 0.6f, 0.6f},
                      FillCase{"radial360_quarter", M::Radial360, 2, 0.25f, 0.25f},
                      FillCase{"radial360_eighth", M::Radial360, 0, 0.125f, 0.125f},
                      FillCase{"radial360_three_quarters", M::Radial360, 1, 0.75f, 0.75f},
                      FillCase{"radial360_full", M::Radial360, 3, 1, 1},
                      FillCase{"radial180_half", M::Radial180, 0, 0.5f, 0.5f},
                      FillCase{"radial90_half", M::Radial90, 2, 0.5f, 0.5f},
                      FillCase{"empty", M::Radial360, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The direction is not set, so this also pins clockwise as the default; the other way round, the
// quarter would lie at negative x.
TEST_F(Images, RadialFillStartsFromItsOriginInTheGivenDirection) {
  auto* image = Node(nullptr, "img", {}, {200, 200})->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(2);  // top
  image->SetFillAmount(0.25f);
  MeshBuilder mesh;
  image->PopulateMesh(mesh, {-100, -100, 200, 200}, {});
  // Clockwise from the top a quarter turn covers the upper-right quarter only.
  for (const UiVertex& v : mesh.vertices()) {
    EXPECT_GE(v.position.x, -1e-3f);
    EXPECT_GE(v.position.y, -1e-3f);
  }
}

// The texture is 40 wide with borders of 10, so the inner corner of the first cell samples at 10 /
// 40 = 0.25. The smallest width is the left and right borders together, 20.
TEST_F(Images, SlicedImageKeepsBordersAndShrinksThemWhenTooSmall) {
  auto texture = std::make_shared<render::Texture>(40, 40);
  auto* image = Node(nullptr, "img", {}, {300, 100})->AddComponent<Image>();
  image->SetSprite(render::Sprite::Create(texture, Insets{10, 10, 10, 10}));
  image->SetType(Image::Type::Sliced);
  MeshBuilder mesh;
  image->PopulateMesh(mesh, {0, 0, 300, 100}, {});
  ASSERT_EQ(mesh.vertices().size(), 9u * 4);
  // The first cell is the upper-left corner: 10 x 10 units showing the texture's 10 x 10.
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[0].position, Vec2(0, 100));
  EXPECT_EQ(v[2].position, Vec2(10, 90));
  EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-5f);
  EXPECT_NEAR(v[2].uv.y, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(image->minWidth(), 20);

  mesh.Clear();
  image->PopulateMesh(mesh, {0, 0, 10, 100}, {});  // narrower than both borders
  // At full size the two borders need 20 units and would overlap or stick out of the 10 available.
  // The exact area together with the limit on x shows that they shrink to fit.
  EXPECT_NEAR(Area(mesh), 10 * 100, 1e-3f);
  for (const UiVertex& p : mesh.vertices()) EXPECT_LE(p.position.x, 10.0f + 1e-4f);

  image->SetPixelsPerUnitMultiplier(2);  // borders half as wide
  mesh.Clear();
  image->PopulateMesh(mesh, {0, 0, 300, 100}, {});
  EXPECT_EQ(mesh.vertices()[2].position, Vec2(5, 95));
}

// The 10 x 10 node takes the sprite's 64 x 32. With the aspect kept, a width of 100 allows a
// height of 100 * 32 / 64 = 50, which runs from -25 to 25 when centred, so the first vertex is at
// 25.
TEST_F(Images, NativeSizeAndPreserveAspect) {
  auto texture = std::make_shared<render::Texture>(64, 32);
  auto* image = Node(nullptr, "img", {}, {10, 10})->AddComponent<Image>();
  image->SetSprite(render::Sprite::Create(texture, render::PixelRect{0, 0, 64, 32}));
  image->SetNativeSize();
  EXPECT_EQ(R(&image->gameObject()).sizeDelta(), Vec2(64, 32));
  image->SetPreserveAspect(true);
  MeshBuilder mesh;
  image->PopulateMesh(mesh, {-50, -50, 100, 100}, {});
  EXPECT_NEAR(Area(mesh), 100 * 50, 1e-3f);  // 2:1 inside a square, centred
  EXPECT_NEAR(mesh.vertices()[0].position.y, 25, 1e-4f);
}

// Lays text out as one 10 x 20 box per character on a single line; 'R' comes out red (as if
// tagged) and '$' becomes a Coin sprite.
class FakeTextEngine : public text::TextEngine {
 public:
  // The result is a reference to a member that the next call overwrites, so a caller must be done
  // with it by then. Each character moves on by 10, even '$', whose sprite is 20 wide: "aR$" puts
  // glyphs at 0 and 10, the coin at 20, and reports a width of 30.
  const text::TextLayout& Layout(std::string_view s, const text::TextStyle& style, float,
                                 float) override {
    layout_ = {};
    float x = 0;
    for (char ch : s) {
      if (ch == '$') {
        layout_.sprites.push_back({x, 0, 20, 20, "Coin", {}});
      } else {
        text::GlyphQuad g{x, 0, 10, 20, 0, 0, 0, 0.1f, 0.2f, style.color};
        if (ch == 'R') g.color = {255, 0, 0, 255};
        layout_.glyphs.push_back(g);
      }
      x += 10;
    }
    layout_.width = x;
    layout_.height = 20;
    ++layouts;
    return layout_;
  }
  // Has to agree with the width Layout reports, or a label sized by its preferred width would not
  // match its drawn text.
  float PreferredWidth(std::string_view s, const text::TextStyle&) override {
    return 10.0f * static_cast<float>(s.size());
  }
  float PreferredHeight(std::string_view, const text::TextStyle&, float) override { return 20; }
  const std::vector<text::AtlasPage>& pages() const override { return pages_; }
  std::vector<std::vector<text::VisualRun>> VisualRuns(std::string_view, const text::TextStyle&,
                                                       float) override {
    return {};
  }
  int layouts = 0;

 private:
  text::TextLayout layout_;
  std::vector<text::AtlasPage> pages_;
};

class TextWidget : public testing::UiFixture {
 protected:
  TextWidget() {
    auto e = std::make_shared<FakeTextEngine>();
    // A plain pointer that keeps nothing alive; the engine is owned through the shared pointer
    // handed to events.
    fake = e.get();
    events->SetTextEngine(e);
    // Kept in the fixture so that a test can compare the drawn texture with this very object.
    coin = render::Sprite::Create(std::make_shared<render::Texture>(8, 8));
    events->sprites().Register("Coin", coin);
  }
  FakeTextEngine* fake = nullptr;
  std::shared_ptr<render::Sprite> coin;
};

// The text's alpha of 0.5 becomes 128 and applies to the tagged glyph too, which keeps only its
// red, green and blue. Two glyphs take eight vertices, so the coin starts at index 8, and its left
// edge is -100 + 20 = -80.
TEST_F(TextWidget, GlyphsArePlacedFromTheTopLeftAndTakeTheTextColourUnlessTagged) {
  auto* text = Node(nullptr, "label", {}, {200, 100})->AddComponent<Text>();
  text->SetText("aR$");
  text->SetColor({0, 0, 1, 0.5f});
  MeshBuilder mesh;
  DrawContext ctx{fake, &events->sprites()};
  text->PopulateMesh(mesh, {-100, -50, 200, 100}, ctx);
  ASSERT_EQ(mesh.parts().size(), 2u);  // glyph page 0, then the coin's texture
  EXPECT_EQ(mesh.parts()[0].texture.glyphPage, 0);
  EXPECT_EQ(mesh.parts()[1].texture.texture, coin->texture.get());
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[0].position, Vec2(-100, 50));  // first glyph's top-left corner
  EXPECT_EQ(v[2].position, Vec2(-90, 30));
  EXPECT_EQ(v[0].color, (Color32{0, 0, 255, 128}));  // the text's own colour
  EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 128}));  // a tagged run keeps its colour
  EXPECT_EQ(v[8].position, Vec2(-80, 50));           // the coin after two glyphs
}

TEST_F(TextWidget, ColourChangesNeedNoNewLayoutInput) {
  auto* text = Node(nullptr, "label", {}, {200, 100})->AddComponent<Text>();
  text->SetText("abc");
  text->SetColor({1, 0, 0, 1});
  MeshBuilder mesh;
  // No sprite registry is needed, since the string has no '$'.
  DrawContext ctx{fake, nullptr};
  text->PopulateMesh(mesh, {0, 0, 200, 100}, ctx);
  Color32 first = mesh.vertices()[0].color;
  text->SetColor({0, 1, 0, 1});
  mesh.Clear();
  text->PopulateMesh(mesh, {0, 0, 200, 100}, ctx);
  EXPECT_NE(mesh.vertices()[0].color, first);
  EXPECT_EQ(mesh.vertices()[0].color, (Color32{0, 255, 0, 255}));
}

// The labels start at 1 x 1, so their final sizes can only come from the text: five characters of
// 10 give 50, three give 30. Force expand is off, as sharing out the 1000 units of the row would
// hide the preferred widths.
TEST_F(TextWidget, LayoutGroupsUseThePreferredSizeOfText) {
  GameObject* row = Node(nullptr, "row", {}, {1000, 100});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->SetChildForceExpand(false, false);
  h->SetSpacing(5);
  auto* a = Node(row, "a", {}, {1, 1})->AddComponent<Text>();
  a->SetText("12345");
  auto* b = Node(row, "b", {}, {1, 1})->AddComponent<Text>();
  b->SetText("123");
  canvas->ForceUpdateLayout();
  EXPECT_FLOAT_EQ(a->rectTransform().rect().width, 50);
  EXPECT_FLOAT_EQ(b->rectTransform().rect().width, 30);
  EXPECT_FLOAT_EQ(b->rectTransform().rect().height, 20);

  float left, right;
  b->TextExtent(&left, &right);
  // Only the distance between the two edges is checked, not where they lie.
  EXPECT_FLOAT_EQ(right - left, 30);
}

}  // namespace
}  // namespace eng::ui

namespace eng::ui {
namespace {

// The window is 0.5 copies wide on 200 units, so the 0.25 left of the first copy fills 100 units
// and the next copy fills the rest. Upwards it runs from -3 to -2, exactly one copy, so there is
// no second row and two quads are enough. Whole copies drop out of the coordinates: 7.75 is drawn
// as 0.75.
TEST_F(Images, ARepeatingRawImageDrawsEachCopyItsWindowOverlaps) {
  auto* image = Node(nullptr, "img", {}, {200, 100})->AddComponent<RawImage>();
  image->SetTexture(std::make_shared<render::Texture>(8, 8));
  // Half a texture across and the whole of it up, starting three quarters of the way across a
  // copy far along: a quarter of that copy, then a quarter of the next.
  image->SetUvRect({7.75f, -3, 0.5f, 1});
  image->SetWrap(true);
  MeshBuilder mesh;
  image->PopulateMesh(mesh, {0, 0, 200, 100}, {});
  ASSERT_EQ(mesh.vertices().size(), 8u);
  const auto& v = mesh.vertices();
  // Each quad: top-left, top-right, bottom-right, bottom-left.
  EXPECT_EQ(v[0].position, Vec2(0, 100));
  EXPECT_EQ(v[2].position, Vec2(100, 0));
  EXPECT_EQ(v[0].uv, Vec2(0.75f, 0));
  EXPECT_EQ(v[2].uv, Vec2(1, 1));
  EXPECT_EQ(v[4].position, Vec2(100, 100));
  EXPECT_EQ(v[6].position, Vec2(200, 0));
  EXPECT_EQ(v[4].uv, Vec2(0, 0));
  EXPECT_EQ(v[6].uv, Vec2(0.25f, 1));
  for (const UiVertex& p : v) {
    EXPECT_GE(p.uv.x, 0);
    EXPECT_LE(p.uv.x, 1);
  }

  // Without repeating, the window is drawn as it is.
  image->SetWrap(false);
  MeshBuilder plain;
  image->PopulateMesh(plain, {0, 0, 200, 100}, {});
  ASSERT_EQ(plain.vertices().size(), 4u);
  // The top of the window is at -3 + 1 = -2, and with v counted downwards that is 1 - (-2) = 3.
  EXPECT_EQ(plain.vertices()[0].uv, Vec2(7.75f, 3));
}

}  // namespace
}  // namespace eng::ui
