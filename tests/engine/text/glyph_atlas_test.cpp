#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_engine.h"
#include "text_fixture.h"

namespace eng::text::test {
namespace {

// The coverage under each of a layout's glyphs, as it is drawn.
std::vector<std::vector<uint8_t>> Drawn(TextEngine& engine, const TextLayout& layout) {
  std::vector<std::vector<uint8_t>> out;
  for (const GlyphQuad& q : layout.glyphs) {
    const AtlasPage& page = engine.pages()[q.page];
    auto& texels = out.emplace_back();
    const int x0 = static_cast<int>(q.u0 * page.width + 0.5f);
    const int y0 = static_cast<int>(q.v0 * page.height + 0.5f);
    for (int y = 0; y < static_cast<int>(q.h); ++y)
      for (int x = 0; x < static_cast<int>(q.w); ++x)
        texels.push_back(page.coverage[static_cast<size_t>(y0 + y) * page.width + x0 + x]);
  }
  return out;
}

size_t AtlasBytes(TextEngine& engine) {
  size_t bytes = 0;
  for (const AtlasPage& p : engine.pages()) bytes += p.coverage.size();
  return bytes;
}

TEST_F(TextTest, ManyTextSizesStayWithinTheAtlasBudgetAndEvictTheLeastRecentPage) {
  const std::string sweep = "یک دو سه";  // shown once at each size, as a zoom would show it
  const std::string label = "سکه";       // shown every frame, as a top bar's label is
  TextStyle first;
  first.fontSize = 30;
  TextStyle labelStyle;
  labelStyle.fontSize = 37;
  auto sized = [](int size) {
    TextStyle s;
    s.fontSize = static_cast<float>(size);
    return s;
  };
  const std::vector<std::vector<uint8_t>> labelAlone = [&] {
    auto fresh = TextEngine::CreateDefault();
    return Drawn(*fresh, fresh->Layout(label, labelStyle, 0, 0));
  }();
  const std::vector<std::vector<uint8_t>> sweepAtFirst =
      Drawn(engine(), engine().Layout(sweep, first, 0, 0));
  const int firstPage = engine().Layout(sweep, first, 0, 0).glyphs.at(0).page;

  for (int size = 40; size <= 400; size += 3) {
    engine().Layout(sweep, sized(size), 0, 0);
    ASSERT_LE(AtlasBytes(engine()), TextEngine::kGlyphAtlasBudgetBytes) << "at size " << size;
  }
  // The oldest page went; its layout is laid out again and draws what it drew at first.
  EXPECT_GT(engine().pages()[firstPage].generation, 0u);
  EXPECT_EQ(Drawn(engine(), engine().Layout(sweep, first, 0, 0)), sweepAtFirst);

  // A label drawn every frame keeps its page while later sizes take the others.
  const int labelPage = engine().Layout(label, labelStyle, 0, 0).glyphs.at(0).page;
  const uint32_t generation = engine().pages()[labelPage].generation;
  uint32_t evictions = 0;
  for (const AtlasPage& p : engine().pages()) evictions -= p.generation;
  for (int size = 401; size <= 600; size += 3) {
    engine().Layout(sweep, sized(size), 0, 0);
    engine().Layout(label, labelStyle, 0, 0);
    ASSERT_LE(AtlasBytes(engine()), TextEngine::kGlyphAtlasBudgetBytes) << "at size " << size;
  }
  for (const AtlasPage& p : engine().pages()) evictions += p.generation;
  EXPECT_GT(evictions, 0u);
  EXPECT_EQ(engine().pages()[labelPage].generation, generation);
  EXPECT_EQ(Drawn(engine(), engine().Layout(label, labelStyle, 0, 0)), labelAlone);
}

}  // namespace
}  // namespace eng::text::test
