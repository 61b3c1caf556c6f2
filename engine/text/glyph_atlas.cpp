/*
 * Caches rasterized glyphs in shelf-packed coverage pages and reuses the least recently used page
 * once the page limit is reached. On a miss, Get rasterizes the glyph, asks Allocate for a spot
 * and copies the pixels in; Allocate tries the existing pages through AllocateOn before it adds a
 * page or calls Evict. Pages, their packing and their use stamps are parallel vectors under one
 * page index. PagesOf records page generations for a layout, and Holds later compares them,
 * failing once Evict has raised one.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/text/font_set.h"

namespace eng::text {
namespace {

constexpr int kPadding = 1;  // empty texels around each glyph, so filtering never bleeds

// Face and pixel size take 16 bits each above the 32-bit glyph id, so values below 65536 never
// collide.
uint64_t Key(int face, uint32_t glyph, int pixelSize) {
  return (static_cast<uint64_t>(face & 0xFFFF) << 48) |
         (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
}

}  // namespace

// At least two pages: the glyphs of the layout being built are never the least recent.
GlyphAtlas::GlyphAtlas(int pageSize, size_t budgetBytes)
    : pageSize_(pageSize),
      maxPages_(std::max<size_t>(2, budgetBytes / (static_cast<size_t>(pageSize) * pageSize))) {}

const AtlasGlyph& GlyphAtlas::Get(Font& font, int face, uint32_t glyph, int pixelSize) {
  const uint64_t key = Key(face, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    if (it->second.page >= 0) lastUse_[it->second.page] = ++useClock_;
    return it->second;
  }
  GlyphBitmap bitmap;
  if (!font.Rasterize(glyph, pixelSize, bitmap) || bitmap.width == 0 || bitmap.height == 0) {
    // The default entry, with page -1, is cached too, so a space or an undrawable glyph is not
    // rasterized again.
    return glyphs_[key];
  }
  int page = 0, x = 0, y = 0;
  // Allocating may evict a page and the glyphs on it, so the entry is made afterwards.
  if (!Allocate(bitmap.width + kPadding, bitmap.height + kPadding, page, x, y)) {
    return glyphs_[key];
  }
  AtlasGlyph& entry = glyphs_[key];
  lastUse_[page] = ++useClock_;
  AtlasPage& target = pages_[page];
  // Copied row by row, because the bitmap's pitch need not equal its width or the page's.
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(&target.coverage[static_cast<size_t>(y + row) * target.width + x],
                bitmap.pixels + static_cast<ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
  }
  ++target.version;
  entry = AtlasGlyph{page, x, y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  return entry;
}

bool GlyphAtlas::Allocate(int w, int h, int& page, int& x, int& y) {
  if (w > pageSize_ || h > pageSize_) return false;
  for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
    if (AllocateOn(p, w, h, x, y)) {
      page = p;
      return true;
    }
  }
  if (pages_.size() >= maxPages_) {
    // An emptied page takes any glyph that passed the size check above.
    page = Evict();
    return AllocateOn(page, w, h, x, y);
  }
  AtlasPage fresh;
  fresh.width = fresh.height = pageSize_;
  fresh.coverage.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
  pages_.push_back(std::move(fresh));
  packing_.emplace_back();
  lastUse_.push_back(0);
  page = static_cast<int>(pages_.size()) - 1;
  return AllocateOn(page, w, h, x, y);
}

int GlyphAtlas::Evict() {
  const int page =
      static_cast<int>(std::min_element(lastUse_.begin(), lastUse_.end()) - lastUse_.begin());
  AtlasPage& p = pages_[page];
  // Get writes only a glyph's own texels, so old coverage would otherwise remain in the padding.
  std::fill(p.coverage.begin(), p.coverage.end(), 0);
  ++p.version;
  ++p.generation;
  packing_[page] = Packing();
  std::erase_if(glyphs_, [page](const auto& entry) { return entry.second.page == page; });
  return page;
}

std::vector<PageUse> GlyphAtlas::PagesOf(const TextLayout& layout) const {
  std::vector<PageUse> uses;
  for (const GlyphQuad& q : layout.glyphs) {
    const bool known =
        std::any_of(uses.begin(), uses.end(), [&](const PageUse& u) { return u.page == q.page; });
    if (!known) uses.push_back(PageUse{q.page, pages_[q.page].generation});
  }
  return uses;
}

bool GlyphAtlas::Holds(const std::vector<PageUse>& uses) {
  for (const PageUse& u : uses)
    if (pages_[u.page].generation != u.generation) return false;
  // Stamped only after every page has matched, so a stale layout does not protect its pages from
  // eviction.
  for (const PageUse& u : uses) lastUse_[u.page] = ++useClock_;
  return true;
}

bool GlyphAtlas::AllocateOn(int page, int w, int h, int& x, int& y) {
  Packing& packing = packing_[page];
  // The lowest shelf that takes the glyph without wasting more than a quarter of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : packing.shelves) {
    // For h = 20, shelves 20 to 27 high qualify (20 + 5 + 2).
    if (shelf.height >= h && shelf.height <= h + h / 4 + 2 && pageSize_ - shelf.x >= w &&
        (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (!best) {
    if (pageSize_ - packing.bottom < h) return false;
    packing.shelves.push_back(Shelf{packing.bottom, h, 0});
    packing.bottom += h;
    best = &packing.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

}  // namespace eng::text
