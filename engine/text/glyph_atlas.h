#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/text_engine.h"

namespace eng::text {

class Font;

// Where a cached glyph's coverage sits. page < 0: nothing to draw (a space, or a glyph that
// FreeType could not draw or that is larger than a page).
struct AtlasGlyph {
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
  int left = 0, top = 0;  // bitmap offset from the pen: right, and up from the baseline
};

// Glyph coverage packed into A8 pages on shelves, keyed by face, glyph and pixel size. The
// pages stay within a memory budget: when a new page would pass it, the least recently used
// page is emptied and packed again (its generation grows, so layouts that point into it know
// to be rebuilt). A page is used when a glyph is fetched from it or a layout on it is reused.
class GlyphAtlas {
 public:
  // Pages of 512: the first screen's text fills part of one, and each page is also held as
  // RGBA by the renderer and premultiplied by a software backend (a 1024 page cost a start
  // 10 ms of its first frame).
  explicit GlyphAtlas(int pageSize = 512, size_t budgetBytes = TextEngine::kGlyphAtlasBudgetBytes);

  const AtlasGlyph& Get(Font& font, int face, uint32_t glyph, int pixelSize);
  const std::vector<AtlasPage>& pages() const { return pages_; }
  int pageSize() const { return pageSize_; }

  // The pages a layout's glyphs sit on, as they are now.
  std::vector<PageUse> PagesOf(const TextLayout& layout) const;
  // True when every page is still as the layout saw it; marks them used.
  bool Holds(const std::vector<PageUse>& uses);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;  // next free column
  };
  struct Packing {
    std::vector<Shelf> shelves;
    int bottom = 0;  // first row below the last shelf
  };

  bool Allocate(int w, int h, int& page, int& x, int& y);
  bool AllocateOn(int page, int w, int h, int& x, int& y);
  int Evict();

  int pageSize_;
  size_t maxPages_;
  uint64_t useClock_ = 0;
  std::vector<AtlasPage> pages_;
  std::vector<Packing> packing_;
  std::vector<uint64_t> lastUse_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace eng::text
