#pragma once
#include <cstdint>
#include <vector>

#include "engine/text/bidi.h"
#include "engine/text/markup.h"

namespace eng::text {

// A glyph as HarfBuzz placed it, in font units of its run's face.
struct ShapedGlyph {
  uint32_t id = 0;
  int cluster = 0;  // paragraph code point where the glyph's cluster starts
  int32_t advance = 0;
  int32_t dx = 0, dy = 0;
};

// Code points of one level, face, script and size, shaped in one call. Sprites are runs of their
// own with no glyphs.
struct ShapedRun {
  int start = 0, end = 0;  // paragraph code points
  uint8_t level = 0;
  int face = -1;                    // -1: a sprite
  std::vector<ShapedGlyph> glyphs;  // logical order: by cluster, in reading order within one
};

// Per code point flags of a shaped paragraph.
enum : uint8_t {
  kClusterStart = 1,  // a line may start here without splitting a cluster
  kBreakSpace = 2,    // a blank after which a line may break
};

struct ShapedParagraph {
  int offset = 0;  // index of the first code point in the plain text
  int length = 0;
  BidiLevels bidi;
  std::vector<ShapedRun> runs;
  std::vector<int> runOf;        // per code point
  std::vector<int32_t> advance;  // per code point, font units; a cluster's on its first one
  std::vector<uint8_t> flags;    // per code point
};

// Everything about a text that does not depend on the size it is drawn at.
struct ShapedText {
  MarkupText markup;
  std::vector<ShapedParagraph> paragraphs;
};

}  // namespace eng::text
