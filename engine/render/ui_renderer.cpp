/*
 * Turns the UI canvases into one list of vertices, indices and batches per frame, then draws as
 * little of it as it can. Render walks the canvases; DrawGraphic appends each visible graphic's
 * mesh to frame_, and Flush closes a batch whenever texture or clip changes. The finished frame_
 * is compared with last_, the last one drawn, to choose between no drawing, a few regions or the
 * whole screen. DrawFrame then swaps the two, so last_ stands for what was last sent to a target.
 * Glyph pages are mirrored into textures before the walk, and again during it when text adds
 * glyphs.
 */
#include "engine/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/text/text_engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_walk.h"

namespace eng::render {
namespace {

// Flips from y up to y down and rounds outwards, so a partly covered pixel stays inside the clip.
// With height 100, y from 10.2 to 20.7 becomes rows 79 up to 90, a height of 11.
PixelClip ToPixels(const ui::Rect& r, int height) {
  int x0 = static_cast<int>(std::floor(r.xMin()));
  int x1 = static_cast<int>(std::ceil(r.xMax()));
  int y0 = static_cast<int>(std::floor(height - r.yMax()));
  int y1 = static_cast<int>(std::ceil(height - r.yMin()));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Scales each channel and clamps it to 0..255, so factors above 1 or below 0 cannot wrap around.
// Grey is taken after the tint and leaves alpha alone: 200, 100, 50 gives 124 in all three.
ui::Color32 Multiply(ui::Color32 c, const ui::Color& k, bool grey) {
  auto ch = [](uint8_t v, float f) {
    float x = v * f;
    return static_cast<uint8_t>(x >= 255 ? 255 : (x <= 0 ? 0 : std::lround(x)));
  };
  ui::Color32 out{ch(c.r, k.r), ch(c.g, k.g), ch(c.b, k.b), ch(c.a, k.a)};
  if (grey) {
    auto l = static_cast<uint8_t>((out.r * 299 + out.g * 587 + out.b * 114) / 1000);
    out.r = out.g = out.b = l;
  }
  return out;
}

}  // namespace

void UiRenderer::Render(Engine& engine, ui::Color32 clear) {
  stats_ = {};
  height_ = backend_.height();
  ui::EventSystem* es = ui::EventSystem::Find(engine);
  // Without an event system both pointers are null, and SyncGlyphPages then does nothing.
  ui::DrawContext ctx{es ? es->textEngine() : nullptr, es ? &es->sprites() : nullptr};
  SyncGlyphPages(ctx);
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.batches.clear();
  frame_.clear = clear;
  frame_.width = backend_.width();
  frame_.height = height_;
  batchStart_ = 0;
  for (ui::Canvas* canvas : ui::SortedCanvases(engine)) DrawCanvas(*canvas, ctx);
  // The last batch is still open after the walk, as nothing followed it to force it out.
  Flush();
  // An unchanged screen is not drawn again: an idle menu or a waiting match costs the walk only.
  RenderBackend& target = between_ && capturePath_.empty() ? *between_ : backend_;
  const bool lost = target.TakeLost();
  // A lost target or a waiting capture needs a whole picture even if nothing moved, so both skip
  // the comparisons with last_.
  if (lost || !capturePath_.empty()) {
    DrawFrame(target, clear);
    return;
  }
  // last_ stays as it is here, since nothing was drawn; the next call clears frame_ and fills it
  // again.
  if (SameAsLastFrame(clear)) return;
  // Where what was drawn stays, a frame in which little moved (a load bar, a card in flight,
  // arrows turning around the table) draws those parts only.
  std::vector<PixelClip> regions;
  if (target.KeepsFrame() && ChangedRegions(clear, &regions)) {
    DrawFrame(target, clear, &regions);
  } else {
    DrawFrame(target, clear);
  }
}

// Compares addresses only and never reads through the pointer.
bool UiRenderer::IsGlyphPage(const Texture* texture) const {
  for (const auto& page : glyphPages_)
    if (page.get() == texture) return true;
  return false;
}

// Collects boxes around what differs between frame_ and last_, pairing batches by position. False
// asks the caller for a full draw: when there is no last frame, when size, clear colour or batch
// count differ, when no box was found, or when the boxes cover over half the screen.
bool UiRenderer::ChangedRegions(ui::Color32 clear, std::vector<PixelClip>* regions) const {
  const Frame& now = frame_;
  const Frame& then = last_;
  if (!hasLast_ || clear.r != then.clear.r || clear.g != then.clear.g || clear.b != then.clear.b ||
      clear.a != then.clear.a || now.width != then.width || now.height != then.height ||
      now.batches.size() != then.batches.size())
    return false;
  // Boxes in whole pixels, a pixel wider for filtering and edge coverage, that overlap no
  // other: a region is drawn once, so no pixel may lie in two.
  std::vector<PixelClip>& out = *regions;
  out.clear();
  auto overlap = [](const PixelClip& a, const PixelClip& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  auto join = [](PixelClip& a, const PixelClip& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    a = {left, top, right - left, bottom - top};
  };
  // A joined box is larger and may now touch boxes it missed before, so the search starts again
  // after each join. With 0..10 and 20..30 held, adding 8..22 first grows to 0..22 and then takes
  // in the other, leaving 0..30.
  auto add = [&](PixelClip box) {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t k = 0; k < out.size(); ++k) {
        if (!overlap(out[k], box)) continue;
        join(box, out[k]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        merged = true;
        break;
      }
    }
    out.push_back(box);
  };
  // What vertices [first, first + count) of `b` in `f` cover, or (with `indices`) the
  // triangles those indices name.
  auto cover = [&](const Frame& f, const Batch& b, const int* indices, int count) {
    // The infinite start values make an empty list end as an empty box, which the test further
    // down drops, as it does one wholly outside its clip.
    float bx0 = INFINITY, by0 = INFINITY, bx1 = -INFINITY, by1 = -INFINITY;
    for (int i = 0; i < count; ++i) {
      const int k = indices ? indices[i] : i;
      const Vertex& v = f.vertices[static_cast<size_t>(b.firstVertex + k)];
      bx0 = std::min(bx0, v.x);
      by0 = std::min(by0, v.y);
      bx1 = std::max(bx1, v.x);
      by1 = std::max(by1, v.y);
    }
    if (b.clipped) {
      bx0 = std::max(bx0, static_cast<float>(b.clip.x));
      by0 = std::max(by0, static_cast<float>(b.clip.y));
      bx1 = std::min(bx1, static_cast<float>(b.clip.x + b.clip.width));
      by1 = std::min(by1, static_cast<float>(b.clip.y + b.clip.height));
    }
    if (bx1 <= bx0 || by1 <= by0) return;
    // Rounded outwards plus one pixel: x from 10.4 to 20.2 gives left 9 and right 22, held within
    // the screen.
    const int left = std::max(0, static_cast<int>(std::floor(bx0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(by0)) - 1);
    const int right = std::min(now.width, static_cast<int>(std::ceil(bx1)) + 1);
    const int bottom = std::min(now.height, static_cast<int>(std::ceil(by1)) + 1);
    if (right > left && bottom > top) add({left, top, right - left, bottom - top});
  };
  auto sameVertex = [](const Vertex& p, const Vertex& q) {
    return p.x == q.x && p.y == q.y && p.u == q.u && p.v == q.v && p.color.r == q.color.r &&
           p.color.g == q.color.g && p.color.b == q.color.b && p.color.a == q.color.a;
  };
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const Batch& a = now.batches[i];
    const Batch& b = then.batches[i];
    // A glyph page only ever gains glyphs in texels no glyph used, so a new version of it
    // changes nothing already drawn.
    const bool sameShape =
        a.texture == b.texture && (a.version == b.version || IsGlyphPage(a.texture)) &&
        a.vertexCount == b.vertexCount && a.indexCount == b.indexCount && a.clipped == b.clipped &&
        a.clip == b.clip && (!a.texture || !b.alive.expired()) &&
        std::equal(now.indices.begin() + a.firstIndex,
                   now.indices.begin() + a.firstIndex + a.indexCount,
                   then.indices.begin() + b.firstIndex);
    // With a different texture, clip or triangle list the vertices cannot be paired, so the whole
    // batch counts as changed, both where it is now and where it was. The old place must be
    // redrawn too, or the old picture would remain there.
    if (!sameShape) {
      cover(now, a, nullptr, a.vertexCount);
      cover(then, b, nullptr, b.vertexCount);
      continue;
    }
    // The same triangles: only those that moved or changed colour, where they were and are.
    const Vertex* va = now.vertices.data() + a.firstVertex;
    // Indices count from the batch's own first vertex, and both lists were just found equal, so
    // one index list serves both frames even where the batches start at different vertices.
    const Vertex* vb = then.vertices.data() + b.firstVertex;
    const int* idx = now.indices.data() + a.firstIndex;
    for (int t = 0; t + 3 <= a.indexCount; t += 3) {
      const int* tri = idx + t;
      if (sameVertex(va[tri[0]], vb[tri[0]]) && sameVertex(va[tri[1]], vb[tri[1]]) &&
          sameVertex(va[tri[2]], vb[tri[2]]))
        continue;
      cover(now, a, tri, 3);
      cover(then, b, tri, 3);
    }
  }
  if (out.empty()) return false;
  // Past a few regions a batch's work is repeated more than its pixels are saved: one box.
  constexpr size_t kMostRegions = 8;
  // Up to 8 boxes are kept apart; a ninth makes all of them one box around everything, which the
  // area test below may then reject.
  if (out.size() > kMostRegions) {
    for (size_t k = 1; k < out.size(); ++k) join(out[0], out[k]);
    out.resize(1);
  }
  // Summed in 64 bits. The boxes do not overlap, so no pixel is counted twice. On a 1920 by 1080
  // screen, up to 1036800 pixels still count as a partial draw.
  int64_t area = 0;
  for (const PixelClip& r : out) area += static_cast<int64_t>(r.width) * r.height;
  return area * 2 <= static_cast<int64_t>(now.width) * now.height;
}

// Compares exactly, with no tolerance, so the smallest movement counts as a change. The counts are
// checked first, which lets the loops index both frames with one counter.
bool UiRenderer::SameAsLastFrame(ui::Color32 clear) const {
  auto sameColour = [](ui::Color32 a, ui::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  auto sameVertex = [&](const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && sameColour(a.color, b.color);
  };
  if (!hasLast_ || !sameColour(clear, last_.clear) || frame_.width != last_.width ||
      frame_.height != last_.height || frame_.batches.size() != last_.batches.size() ||
      frame_.indices != last_.indices || frame_.vertices.size() != last_.vertices.size())
    return false;
  for (size_t i = 0; i < frame_.batches.size(); ++i)
    if (!frame_.batches[i].Same(last_.batches[i])) return false;
  for (size_t i = 0; i < frame_.vertices.size(); ++i)
    if (!sameVertex(frame_.vertices[i], last_.vertices[i])) return false;
  return true;
}

void UiRenderer::DrawFrame(RenderBackend& target, ui::Color32 clear,
                           const std::vector<PixelClip>* regions) {
  stats_.redrawn = true;
  stats_.partial = regions != nullptr;
  stats_.regions = regions ? static_cast<int>(regions->size()) : 0;
  // The regions are handed over only here; all batches are submitted below in either case.
  if (regions) {
    target.BeginFrameIn(clear, *regions);
  } else {
    target.BeginFrame(clear);
  }
  for (const Batch& f : frame_.batches) {
    DrawBatch b;
    b.texture = f.texture;
    // Pointers into frame_'s arrays, valid through the Draw calls because nothing is added to the
    // arrays before the swap.
    b.vertices = frame_.vertices.data() + f.firstVertex;
    b.vertexCount = f.vertexCount;
    b.indices = frame_.indices.data() + f.firstIndex;
    b.indexCount = f.indexCount;
    b.clipped = f.clipped;
    b.clip = f.clip;
    target.Draw(b);
  }
  // Runs after the last batch and before EndFrame, so the picture is complete. Clearing the path
  // makes each request give one screenshot, whether or not saving worked.
  if (!capturePath_.empty()) {
    captureError_.clear();
    captureOk_ = target.SaveScreenshot(capturePath_, &captureError_);
    capturePath_.clear();
  }
  target.EndFrame();
  // The frame just drawn becomes the one to compare with. frame_ receives the older arrays, which
  // Render empties before use, so their memory is reused.
  std::swap(frame_, last_);
  hasLast_ = true;
}

// Brings the textures in line with the text engine's pages. Three arrays run in parallel by page
// number: the texture, the page version it was made from, and the coverage it holds. They grow
// together and do not shrink here.
void UiRenderer::SyncGlyphPages(const ui::DrawContext& ctx) {
  if (!ctx.text) return;
  const auto& pages = ctx.text->pages();
  if (glyphPages_.size() < pages.size()) {
    glyphPages_.resize(pages.size());
    glyphVersions_.resize(pages.size(), 0);
    glyphCoverage_.resize(pages.size());
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    const text::AtlasPage& p = pages[i];
    if (glyphPages_[i] && glyphVersions_[i] == p.version) continue;
    size_t n = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    // A page without full coverage data is passed over and its version not recorded, so the next
    // call tries it again.
    if (p.width <= 0 || p.height <= 0 || p.coverage.size() < n) continue;
    const bool fresh = !glyphPages_[i] || glyphPages_[i]->width() != p.width ||
                       glyphPages_[i]->height() != p.height;
    if (fresh) {
      glyphPages_[i] = std::make_unique<Texture>(p.width, p.height);
      glyphPages_[i]->SetWhite(true);
    }
    // White with the coverage as alpha, tinted per glyph by the vertex colour. Only the rows
    // that differ from what the texture holds are written, and uploaded.
    std::vector<uint8_t>& px = glyphPages_[i]->mutablePixels();
    std::vector<uint8_t>& held = glyphCoverage_[i];
    if (fresh) held.assign(n, 0);
    const auto w = static_cast<size_t>(p.width);
    int first = -1, last = -1;
    for (int row = 0; row < p.height; ++row) {
      const uint8_t* cov = p.coverage.data() + static_cast<size_t>(row) * w;
      uint8_t* was = held.data() + static_cast<size_t>(row) * w;
      uint8_t* out = px.data() + static_cast<size_t>(row) * w * 4;
      // A fresh texture starts as transparent black, so all its rows are written, even empty ones,
      // to make their colour white.
      if (!fresh && std::memcmp(was, cov, w) == 0) continue;
      std::memcpy(was, cov, w);
      for (size_t k = 0; k < w; ++k) {
        out[k * 4] = out[k * 4 + 1] = out[k * 4 + 2] = 255;
        out[k * 4 + 3] = cov[k];
      }
      if (first < 0) first = row;
      last = row;
    }
    if (fresh) {
      glyphPages_[i]->MarkChanged();
    } else if (first >= 0) {
      // One range from the first to the last differing row: changes in rows 3 and 7 report 5 rows
      // from row 3. If no row differs, the texture's version stays the same and nothing is
      // reported.
      glyphPages_[i]->MarkRowsChanged(first, last - first + 1);
    }
    glyphVersions_[i] = p.version;
  }
}

// True when the text engine has this page but the texture is absent or of another version. A page
// number the engine doesn't have is not stale; DrawGraphic skips it if there is no texture either.
bool UiRenderer::GlyphPageStale(size_t page, const ui::DrawContext& ctx) const {
  if (!ctx.text) return false;
  const auto& pages = ctx.text->pages();
  if (page >= pages.size()) return false;
  return page >= glyphPages_.size() || !glyphPages_[page] ||
         glyphVersions_[page] != pages[page].version;
}

void UiRenderer::DrawCanvas(ui::Canvas& canvas, const ui::DrawContext& ctx) {
  // Layout comes before the walk, because the walk reads the rectangles and transforms it settles.
  canvas.ForceUpdateLayout();
  ui::Rect screen{0, 0, static_cast<float>(backend_.width()), static_cast<float>(height_)};
  ui::WalkCanvas(canvas, [&](const ui::WalkNode& n) {
    if (n.alpha <= 0) return false;  // a faded-out group hides everything under it
    if (n.clipped && (n.clip.width <= 0 || n.clip.height <= 0)) return false;
    if (n.graphic) {
      // Skip what lies far off the screen or outside its masks.
      ui::Rect r = n.localRect;
      // All four corners are transformed, since a rotated rectangle can have its extremes at any
      // of them.
      ui::Vec2 c[4] = {n.world.Point2(r.min()), n.world.Point2({r.xMin(), r.yMax()}),
                       n.world.Point2(r.max()), n.world.Point2({r.xMax(), r.yMin()})};
      ui::Vec2 lo = c[0], hi = c[0];
      for (const ui::Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      // Grown by its own size: text may overflow its rectangle.
      ui::Rect box = ui::Rect::MinMax(lo, hi);
      // A box from 100 to 150 becomes 50 to 200. One with no width or height cannot be judged this
      // way and counts as visible.
      box = {box.x - box.width, box.y - box.height, box.width * 3, box.height * 3};
      bool empty = box.width == 0 || box.height == 0;
      bool visible = empty || ((!n.clipped || n.clip.Overlaps(box)) && screen.Overlaps(box));
      if (visible)
        DrawGraphic(n, ctx);
      else
        ++stats_.culled;
    }
    // Also reached for a culled graphic: its children may lie elsewhere and are tested for
    // themselves.
    return true;
  });
}

void UiRenderer::DrawGraphic(const ui::WalkNode& n, const ui::DrawContext& ctx) {
  ui::Graphic& g = *n.graphic;
  ui::Color k = g.tint();
  k.a *= n.alpha;
  if (k.a <= 0) return;
  mesh_.Clear();
  // This may lay out text and so move a glyph page's version on, which is why pages are tested
  // below and not just once a frame.
  g.PopulateMesh(mesh_, n.localRect, ctx);
  if (mesh_.empty()) return;
  ++stats_.graphics;
  bool grey = g.grey();
  PixelClip clip = n.clipped ? ToPixels(n.clip, height_) : PixelClip{};
  const auto& verts = mesh_.vertices();
  const auto& idx = mesh_.indices();
  for (const ui::MeshBuilder::Part& part : mesh_.parts()) {
    const Texture* tex = part.texture.texture;
    if (part.texture.glyphPage >= 0) {
      auto page = static_cast<size_t>(part.texture.glyphPage);
      // Text laid out just now may have put new glyphs into the atlas: upload before drawing, so
      // a label shows on the frame it first appears in.
      if (GlyphPageStale(page, ctx)) {
        // Closes the open batch first, so it records the page's version from before the update.
        Flush();
        SyncGlyphPages(ctx);
      }
      if (page >= glyphPages_.size() || !glyphPages_[page]) continue;
      tex = glyphPages_[page].get();
    } else if (tex) {
      // The filter works on the original picture and grey on its result. Glyph parts skip both;
      // their grey comes from the vertex colour alone.
      if (ui::TextureFilter* filter = g.textureFilter()) tex = &filter->Filter(*tex);
      if (grey) tex = &tex->Grey();
    }
    // The clip is compared only when there is one. Flush reads the batch fields, so it must run
    // before they are overwritten below.
    if (tex != batchTexture_ || n.clipped != batchClipped_ || (n.clipped && !(clip == batchClip_)))
      Flush();
    batchTexture_ = tex;
    batchClipped_ = n.clipped;
    batchClip_ = clip;
    // Each part copies the vertices it uses; parts are small (a glyph, a 9-slice).
    uint32_t lo = UINT32_MAX, hi = 0;
    // Finds the span of vertices the part uses. A part without indices leaves lo above hi, so
    // nothing is copied.
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
      lo = std::min(lo, idx[i]);
      hi = std::max(hi, idx[i]);
    }
    // Counted from the start of the open batch, so it must follow the Flush above, which moves
    // that start. With 8 vertices in the batch, indices 4, 5, 6, 6, 7, 4 have lo = 4 and become 8,
    // 9, 10, 10, 11, 8.
    int base = static_cast<int>(frame_.vertices.size()) - batchStart_;
    for (uint32_t i = lo; i <= hi; ++i) {
      const ui::UiVertex& v = verts[i];
      ui::Vec2 p = n.world.Point2(v.position);
      // Vertices are stored in screen pixels with y down: at height 1080, a y of 1000 becomes 80.
      frame_.vertices.push_back({p.x, height_ - p.y, v.uv.x, v.uv.y, Multiply(v.color, k, grey)});
    }
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
      frame_.indices.push_back(base + static_cast<int>(idx[i] - lo));
  }
}

// Turns the indices added since the last batch into a new one; with none it does nothing, so extra
// calls are harmless.
void UiRenderer::Flush() {
  const int firstIndex = frame_.batches.empty()
                             ? 0
                             : frame_.batches.back().firstIndex + frame_.batches.back().indexCount;
  const int indexCount = static_cast<int>(frame_.indices.size()) - firstIndex;
  if (indexCount <= 0) return;
  Batch b;
  b.texture = batchTexture_;
  b.version = batchTexture_ ? batchTexture_->version() : 0;
  // Lets a later frame tell whether this texture still exists, as a new texture could be given the
  // same address.
  if (batchTexture_) b.alive = batchTexture_->AliveToken();
  b.firstVertex = batchStart_;
  b.vertexCount = static_cast<int>(frame_.vertices.size()) - batchStart_;
  b.firstIndex = firstIndex;
  b.indexCount = indexCount;
  b.clipped = batchClipped_;
  b.clip = batchClip_;
  frame_.batches.push_back(b);
  batchStart_ = static_cast<int>(frame_.vertices.size());
  ++stats_.batches;
  stats_.triangles += indexCount / 3;
}

}  // namespace eng::render
