/*
 * Turns sprites and textures into quads and triangle fans for the mesh builder.
 * Image::PopulateMesh picks the texture, fits the rectangle to the sprite's aspect if asked, and
 * hands over to the whole, 9-sliced or filled drawing. RawImage draws a UV window instead, split
 * into one quad per copy when it repeats. Rectangles have y growing upwards while texture
 * coordinates have v growing downwards, so the mapping flips the vertical axis.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng::ui {
namespace {

// The sprite's corners in texture coordinates (v from the top).
struct SpriteUv {
  Vec2 tl{0, 0}, br{1, 1};
};

SpriteUv UvOf(const render::Sprite* s) {
  // Without a usable texture the default 0..1 range is returned, which also avoids dividing by a
  // zero size.
  if (!s || !s->texture || s->texture->width() == 0 || s->texture->height() == 0) return {};
  float w = static_cast<float>(s->texture->width()), h = static_cast<float>(s->texture->height());
  return {{s->rect.x / w, s->rect.y / h},
          {(s->rect.x + s->rect.width) / w, (s->rect.y + s->rect.height) / h}};
}

// Texture coordinate of a point of rectangle `r` under a linear mapping onto `uv`.
Vec2 MapUv(const Rect& r, const SpriteUv& uv, Vec2 p) {
  float fx = r.width != 0 ? (p.x - r.xMin()) / r.width : 0;
  float fy = r.height != 0 ? (r.yMax() - p.y) / r.height : 0;
  return {Lerp(uv.tl.x, uv.br.x, fx), Lerp(uv.tl.y, uv.br.y, fy)};
}

// Where a ray from `c` at `degrees` leaves rectangle `r`.
Vec2 ExitPoint(const Rect& r, Vec2 c, float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180.0f;
  Vec2 d{std::cos(a), std::sin(a)};
  float t = 1e30f;
  // The small threshold matters when `c` lies on an edge. At 90 degrees the float cosine is about
  // -4e-8, not 0; from the lower-left corner that would meet the left edge at t = 0 and the ray
  // would end where it began.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (t > 1e29f) t = 0;
  return c + d * t;
}

}  // namespace

Vec2 Image::nativeSize() const {
  if (!sprite_) return {0, 0};
  // 200 pixels give 200 units at 100 pixels per unit, and 100 units at 200.
  return sprite_->size() * (100.0f / sprite_->pixelsPerUnit);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // With both anchors at one point the size delta is the whole size, not an addition to a
  // stretched area.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(nativeSize());
}

Insets Image::BorderUnits() const {
  if (!sprite_) return {};
  // A 20-pixel border at 100 pixels per unit is 20 units wide; a multiplier of 2 makes it 10.
  float k = 100.0f / sprite_->pixelsPerUnit / ppuMultiplier_;
  const Insets& b = sprite_->border;
  return {b.left * k, b.bottom * k, b.right * k, b.top * k};
}

float Image::minWidth() const {
  // The smallest size at which the borders fit unshrunk; narrower than this, Sliced scales them
  // down.
  if (type_ != Type::Sliced) return 0;
  Insets b = BorderUnits();
  return b.left + b.right;
}

float Image::minHeight() const {
  if (type_ != Type::Sliced) return 0;
  Insets b = BorderUnits();
  return b.bottom + b.top;
}

Rect Image::DrawingRect(const Rect& rect) const {
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
  Vec2 size = sprite_->size();
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  float spriteRatio = size.x / size.y;
  float rectRatio = rect.width / rect.height;
  Rect r = rect;
  Vec2 pivot = rectTransform().pivot();
  // The side that would overflow is fixed and the other shrinks, with the pivot sharing out the
  // spare room. A 200x100 sprite in a 100x100 rectangle gets height 50, and moves up 25 with pivot
  // y 0.5.
  if (spriteRatio > rectRatio) {
    float h = rect.width / spriteRatio;
    r.y += (rect.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = rect.height * spriteRatio;
    r.x += (rect.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext&) {
  if (rect.width <= 0 || rect.height <= 0) return;
  mesh.SetTexture({sprite_ ? sprite_->texture.get() : nullptr, -1});
  // Only color() goes into the vertices; the fading tint is not included here.
  Color32 c = color().To32();
  Rect r = DrawingRect(rect);
  switch (type_) {
    case Type::Simple:
      Simple(mesh, r, c);
      break;
    case Type::Sliced:
      if (sprite_ && sprite_->hasBorder())
        Sliced(mesh, r, c);
      else
        Simple(mesh, r, c);
      break;
    case Type::Filled:
      Filled(mesh, r, c);
      break;
  }
}

void Image::Simple(MeshBuilder& mesh, const Rect& r, Color32 c) const {
  SpriteUv uv = UvOf(sprite_.get());
  mesh.AddQuad(r, uv.tl, uv.br, c);
}

void Image::Sliced(MeshBuilder& mesh, const Rect& r, Color32 c) const {
  Insets b = BorderUnits();
  // Borders wider than the rectangle shrink in proportion.
  if (b.left + b.right > r.width && b.left + b.right > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5, leaving no middle column.
    float k = r.width / (b.left + b.right);
    b.left *= k;
    b.right *= k;
  }
  if (b.bottom + b.top > r.height && b.bottom + b.top > 0) {
    float k = r.height / (b.bottom + b.top);
    b.bottom *= k;
    b.top *= k;
  }
  SpriteUv uv = UvOf(sprite_.get());
  const auto& s = *sprite_;
  float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  float xs[4] = {r.xMin(), r.xMin() + b.left, r.xMax() - b.right, r.xMax()};
  float ys[4] = {r.yMax(), r.yMax() - b.top, r.yMin() + b.bottom, r.yMin()};  // top down
  // The texture is cut at the sprite's own border pixels, whatever size the borders have on
  // screen; that is what keeps the corners' picture whole when they are scaled.
  float us[4] = {uv.tl.x, uv.tl.x + s.border.left / tw, uv.br.x - s.border.right / tw, uv.br.x};
  float vs[4] = {uv.tl.y, uv.tl.y + s.border.top / th, uv.br.y - s.border.bottom / th, uv.br.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect cell = Rect::MinMax({xs[col], ys[row + 1]}, {xs[col + 1], ys[row]});
      // Columns or rows without extent, from a zero border or a squeezed middle, add no quad.
      if (cell.width <= 0 || cell.height <= 0) continue;
      mesh.AddQuad(cell, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, c);
    }
  }
}

void Image::Filled(MeshBuilder& mesh, const Rect& r, Color32 c) const {
  if (fillAmount_ <= 0) return;
  SpriteUv uv = UvOf(sprite_.get());
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = r.width * fillAmount_;
      if (fillOrigin_ == kRight) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * fillAmount_;
      if (fillOrigin_ == kTop) part.y = r.yMax() - part.height;
    }
    // Mapping through the full rectangle crops the picture instead of squeezing it. With width
    // 200, amount 0.25 and origin right, the quad covers x 150..200 and the last quarter of the
    // sprite.
    mesh.AddQuad(part, MapUv(r, uv, {part.xMin(), part.yMax()}),
                 MapUv(r, uv, {part.xMax(), part.yMin()}), c);
    return;
  }
  // Radial: the part of the rectangle swept by a ray turning about a centre, as a fan.
  // `edge` is the direction the sweep starts from when clockwise; counter-clockwise it starts
  // from the other end of the span.
  Vec2 centre;
  float edge, span;
  // Keeps the table index in 0..3 for any origin value; 5 reads entry 1.
  int o = fillOrigin_ & 3;
  if (fillMethod_ == FillMethod::Radial90) {
    // Both tables are indexed by origin and must keep the same order. Origin 0 turns about the
    // lower-left corner, clockwise from straight up (90) to the right (0).
    const Vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    const float edges[4] = {90, 0, -90, 180};
    centre = corners[o];
    edge = edges[o];
    span = 90;
  } else if (fillMethod_ == FillMethod::Radial180) {
    const Vec2 sides[4] = {{r.center().x, r.yMin()},
                           {r.xMin(), r.center().y},
                           {r.center().x, r.yMax()},
                           {r.xMax(), r.center().y}};
    const float edges[4] = {180, 90, 0, -90};
    centre = sides[o];
    edge = edges[o];
    span = 180;
  } else {
    const float edges[4] = {-90, 180, 90, 0};
    centre = r.center();
    edge = edges[o];
    span = 360;
  }
  float sweep = span * fillAmount_;
  // A full turn starts and ends in the same direction, so only partial spans need their other end.
  float ccwStart = span == 360 ? edge : edge - span;
  // Angles below run counter-clockwise from `from` over `sweep` degrees.
  float from = fillClockwise_ ? edge - sweep : ccwStart;
  std::vector<std::pair<float, Vec2>> rim;
  rim.push_back({0, ExitPoint(r, centre, from)});
  const Vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  // A straight line between the two end points would cut off the rectangle's corners, so each
  // corner inside the sweep joins the rim. Radial360 from the bottom, clockwise, amount 0.25, on a
  // 100x100 square runs from (0, 50) to (50, 0); the corner (0, 0) lies 45 degrees in and makes it
  // two triangles.
  for (const Vec2& k : corners) {
    Vec2 d = k - centre;
    // A corner that is itself the centre has no direction.
    if (d.sqrLength() < 1e-6f) continue;
    float a = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    // Adding 720 keeps the fmod input from going negative, as `from` can exceed the corner's angle
    // by up to a full turn.
    float rel = std::fmod(a - from + 720.0f, 360.0f);
    // Corners that coincide with an end point are dropped, as they would add triangles without
    // area.
    if (rel > 1e-4f && rel < sweep - 1e-4f) rim.push_back({rel, k});
  }
  rim.push_back({sweep, ExitPoint(r, centre, from + sweep)});
  // Corners were added in table order; the fan needs them by angle, or its triangles would
  // overlap.
  std::sort(rim.begin(), rim.end(), [](auto& a, auto& b) { return a.first < b.first; });
  uint32_t hub = mesh.AddVertex(centre, MapUv(r, uv, centre), c);
  uint32_t prev = mesh.AddVertex(rim[0].second, MapUv(r, uv, rim[0].second), c);
  for (size_t i = 1; i < rim.size(); ++i) {
    uint32_t next = mesh.AddVertex(rim[i].second, MapUv(r, uv, rim[i].second), c);
    mesh.AddTriangle(hub, prev, next);
    prev = next;
  }
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform& rt = rectTransform();
  rt.SetAnchorMax(rt.anchorMin());
  // Half of a 256-pixel texture (uv width 0.5) gives 128 units.
  rt.SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext&) {
  if (rect.width <= 0 || rect.height <= 0) return;
  mesh.SetTexture({texture_.get(), -1});
  const Color32 c = color().To32();
  // uvRect counts y from the bottom of the texture; texture rows count from the top.
  if (!wrap_ || uvRect_.width <= 0 || uvRect_.height <= 0) {
    // A window with y 0 and height 0.25 is the bottom quarter of the texture, so v runs from 0.75
    // down to 1.
    mesh.AddQuad(rect, {uvRect_.x, 1 - uvRect_.yMax()}, {uvRect_.xMax(), 1 - uvRect_.y}, c);
    return;
  }
  // A repeating texture: one quad for each whole copy the window overlaps, each sampling
  // inside 0..1. A window of many copies is drawn at most 64 copies across each way.
  const float u0 = uvRect_.x, v0 = uvRect_.y;
  const float u1 = uvRect_.xMax(), v1 = uvRect_.yMax();
  const float firstU = std::floor(u0), firstV = std::floor(v0);
  // The limit counts from the first copy; any part of the rectangle beyond it gets no quads.
  const float lastU = std::min(std::ceil(u1), firstU + 64);
  const float lastV = std::min(std::ceil(v1), firstV + 64);
  for (float cv = firstV; cv < lastV; ++cv) {
    const float a = std::max(v0, cv), b = std::min(v1, cv + 1);
    if (b <= a) continue;
    for (float cu = firstU; cu < lastU; ++cu) {
      const float l = std::max(u0, cu), r = std::min(u1, cu + 1);
      if (r <= l) continue;
      // The slice's share of the window becomes its share of the rectangle. A window with x 0.75
      // and width 1 is split into u 0.75..1 on the first quarter and u 0..0.75 on the rest.
      Rect part{rect.x + (l - u0) / uvRect_.width * rect.width,
                rect.y + (a - v0) / uvRect_.height * rect.height,
                (r - l) / uvRect_.width * rect.width, (b - a) / uvRect_.height * rect.height};
      mesh.AddQuad(part, {l - cu, 1 - (b - cv)}, {r - cu, 1 - (a - cv)}, c);
    }
  }
}

}  // namespace eng::ui
