/*
 * Gives each text test its own engine, and helpers that turn layouts and visual runs into values a
 * test can compare. SetUp builds the engine before the test body, and Runs, Shown and TwoLineWidth
 * query it. QuadOf and InkOf read just the glyphs of a finished TextLayout, so they are free
 * functions.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/text_engine.h"

namespace eng::text::test {

// A text engine on the default fonts (fonts-noto-core).
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = TextEngine::CreateDefault();
    // A fatal failure here makes GoogleTest skip the test body, so engine() is not dereferenced
    // while null.
    ASSERT_NE(engine_, nullptr) << "Noto fonts missing: run scripts/setup";
  }

  TextEngine& engine() { return *engine_; }

  // Each line's runs, left to right, as (logical text, right to left).
  std::vector<std::vector<std::pair<std::string, bool>>> Runs(const std::string& text,
                                                              const TextStyle& style = {},
                                                              float boxWidth = 0) {
    std::vector<std::vector<std::pair<std::string, bool>>> out;
    for (const auto& line : engine_->VisualRuns(text, style, boxWidth)) {
      auto& l = out.emplace_back();
      for (const VisualRun& r : line) l.emplace_back(r.text, r.rightToLeft);
    }
    return out;
  }

  // What each line shows, in logical order, lines joined by '\n'.
  std::string Shown(const std::string& text, const TextStyle& style = {}, float boxWidth = 0) {
    std::string out;
    bool first = true;
    // Taken by value because the sort below reorders the runs.
    for (auto line : engine_->VisualRuns(text, style, boxWidth)) {
      std::sort(line.begin(), line.end(), [](auto& a, auto& b) { return a.start < b.start; });
      if (!first) out += '\n';
      first = false;
      for (const VisualRun& r : line) out += r.text;
    }
    return out;
  }

  // A width at which "یک دو سه چهار پنج شش" wraps after "سه".
  float TwoLineWidth() {
    // The wider half plus a margin of 2 lets both halves fit; the check below makes sure a fourth
    // word does not.
    const float width = std::max(engine_->PreferredWidth("یک دو سه", {}),
                                 engine_->PreferredWidth("چهار پنج شش", {})) +
                        2;
    EXPECT_GT(engine_->PreferredWidth("یک دو سه چهار", {}), width);
    return width;
  }

  std::unique_ptr<TextEngine> engine_;
};

// Finds the first quad of a cluster, or null if it has none; the pointer is valid only while
// layout.glyphs is unchanged.
inline const GlyphQuad* QuadOf(const TextLayout& layout, int cluster) {
  for (const GlyphQuad& q : layout.glyphs) {
    if (q.cluster == cluster) return &q;
  }
  return nullptr;
}

// Starts inside out, so the first glyph sets all four sides and an empty layout leaves left
// greater than right.
struct Extents {
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
};

inline Extents InkOf(const TextLayout& layout) {
  Extents e;
  for (const GlyphQuad& q : layout.glyphs) {
    e.left = std::min(e.left, q.x);
    e.right = std::max(e.right, q.x + q.w);
    e.top = std::min(e.top, q.y);
    e.bottom = std::max(e.bottom, q.y + q.h);
  }
  return e;
}

}  // namespace eng::text::test
