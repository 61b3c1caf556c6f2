/*
 * Draws textured quads, plain fills and picture copies into an SDL surface with pixman. For a
 * quad, From turns two triangles into a map from screen to texels plus its bounds; Draw then
 * blends it straight onto the surface, while Render writes it without its fade into a buffer. The
 * rectangle functions cover the upright cases. Texels go in premultiplied, in the layout
 * Premultiply writes. The functions that take a surface return false when TargetImage cannot wrap
 * it, and true when clipping leaves nothing to draw.
 */
#include "engine/render/pixman_quad.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace eng::render {

namespace {

bool Near(float a, float b, float tolerance) {
  return std::fabs(a - b) <= tolerance;
}

// The target's pixels as a pixman image; null for a format pixman is not given here.
pixman_image_t* TargetImage(SDL_Surface* target) {
  // A surface that needs locking has no dependable pixel pointer outside a lock, so it is refused
  // like a missing one.
  if (!target || SDL_MUSTLOCK(target) || !target->pixels) return nullptr;
  pixman_format_code_t format;
  switch (target->format->format) {
    case SDL_PIXELFORMAT_ARGB8888:
      format = PIXMAN_a8r8g8b8;
      break;
    case SDL_PIXELFORMAT_RGB888:
      format = PIXMAN_x8r8g8b8;
      break;
    default:
      return nullptr;
  }
  // The image wraps the surface's own memory, so drawing lands there directly; the caller must
  // unref it.
  return pixman_image_create_bits_no_clear(format, target->w, target->h,
                                           static_cast<uint32_t*>(target->pixels), target->pitch);
}

// The part `src` of premultiplied `pixels`; when the sizes differ, scaled bilinearly (edges
// clamped) so that destination coordinates map it onto `to`.
pixman_image_t* PartImage(const uint32_t* pixels, int stride, const SDL_Rect& src,
                          const SDL_Rect& to) {
  // pixman asks for non-const bits; it only reads a source.
  auto* bits = const_cast<uint32_t*>(pixels) + static_cast<size_t>(src.y) * stride + src.x;
  // The image begins at the part's own corner and has its size, so the padding below repeats the
  // part's edge texels and does not pick up its neighbours in the picture. `stride` counts pixels,
  // while pixman takes bytes.
  pixman_image_t* image =
      pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, src.w, src.h, bits, stride * 4);
  // Without a transform the image keeps its own coordinates, so callers must subtract the corner
  // of `to` themselves in this case.
  if (src.w == to.w && src.h == to.h) return image;
  const double sx = static_cast<double>(src.w) / to.w, sy = static_cast<double>(src.h) / to.h;
  pixman_transform_t t{};
  // Maps destination to source: a part 50 wide drawn 100 wide at x = 20 has a scale of 0.5 and an
  // offset of -10, so 20 reads texel 0 and 120 reads 50.
  t.matrix[0][0] = pixman_double_to_fixed(sx);
  t.matrix[0][2] = pixman_double_to_fixed(-to.x * sx);
  t.matrix[1][1] = pixman_double_to_fixed(sy);
  t.matrix[1][2] = pixman_double_to_fixed(-to.y * sy);
  t.matrix[2][2] = pixman_fixed_1;
  pixman_image_set_transform(image, &t);
  pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
  return image;
}

// A solid mask that fades by `alpha`; null for none.
pixman_image_t* FadeMask(uint8_t alpha) {
  if (alpha == 255) return nullptr;
  // Multiplying by 257 spreads 8 bits over the full 16: 128 becomes 32896, and 255 would become
  // 65535.
  const uint16_t a = static_cast<uint16_t>(alpha * 257);
  const pixman_color_t fade{a, a, a, a};
  return pixman_image_create_solid_fill(&fade);
}

// `rect` inside `clip` and the target; false when nothing is left.
bool Inside(const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Surface* target, SDL_Rect* out) {
  const int left = std::max({rect.x, clip.x, 0}), top = std::max({rect.y, clip.y, 0});
  const int right = std::min({rect.x + rect.w, clip.x + clip.w, target->w});
  const int bottom = std::min({rect.y + rect.h, clip.y + clip.h, target->h});
  *out = {left, top, right - left, bottom - top};
  // When this is false `out` may hold a zero or negative size, so callers read it only after true.
  return right > left && bottom > top;
}

}  // namespace

// Takes six indices that form the triangles a, b, c and a, c, d, sharing the edge a-c, such as 0,
// 1, 2, 0, 2, 3. Three corners already fix an affine map, so the fourth has to complete a
// parallelogram, and the colour must be the same at all four. On false `quad` is left as it was.
bool PixmanQuad::From(const SDL_Vertex* v, const int* idx, int width, int height,
                      PixmanQuad* quad) {
  if (idx[3] != idx[0] || idx[4] != idx[2] || width <= 0 || height <= 0) return false;
  const SDL_Vertex &a = v[idx[0]], &b = v[idx[1]], &c = v[idx[2]], &d = v[idx[5]];
  for (const SDL_Vertex* p : {&b, &c, &d})
    if (p->color.r != a.color.r || p->color.g != a.color.g || p->color.b != a.color.b ||
        p->color.a != a.color.a)
      return false;
  // A PixmanQuad carries an alpha but no tint, so only white vertices can be represented; a fully
  // transparent quad is turned down too.
  if (a.color.r != 255 || a.color.g != 255 || a.color.b != 255 || a.color.a == 0) return false;
  // d = a + c - b, on the screen and in the texture.
  if (!Near(d.position.x, a.position.x + c.position.x - b.position.x, 0.05f) ||
      !Near(d.position.y, a.position.y + c.position.y - b.position.y, 0.05f) ||
      !Near(d.tex_coord.x, a.tex_coord.x + c.tex_coord.x - b.tex_coord.x, 1e-4f) ||
      !Near(d.tex_coord.y, a.tex_coord.y + c.tex_coord.y - b.tex_coord.y, 1e-4f))
    return false;
  const double e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
  const double e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
  const double det = e1x * e2y - e2x * e1y;
  // The determinant is twice the signed area of a, b, c. Near zero the corners lie on a line and
  // the edges have no inverse.
  if (std::fabs(det) < 1e-3) return false;
  const double f1s = (b.tex_coord.x - a.tex_coord.x) * width;
  const double f1t = (b.tex_coord.y - a.tex_coord.y) * height;
  const double f2s = (c.tex_coord.x - a.tex_coord.x) * width;
  const double f2t = (c.tex_coord.y - a.tex_coord.y) * height;
  // m = F * E^-1, E's columns the edges on screen, F's the same edges in texels.
  const double i00 = e2y / det, i01 = -e2x / det, i10 = -e1y / det, i11 = e1x / det;
  PixmanQuad q;
  // A whole 10 x 10 texture drawn 20 x 20 at (100, 50) gives det = 400, 0.5 on the diagonal and 0
  // beside it. The offsets below become -50 and -25, so screen x = 120 reads texel 10.
  q.m[0][0] = f1s * i00 + f2s * i10;
  q.m[0][1] = f1s * i01 + f2s * i11;
  q.m[1][0] = f1t * i00 + f2t * i10;
  q.m[1][1] = f1t * i01 + f2t * i11;
  // The offsets are solved so that corner a lands exactly on its own texel.
  q.m[0][2] = a.tex_coord.x * width - q.m[0][0] * a.position.x - q.m[0][1] * a.position.y;
  q.m[1][2] = a.tex_coord.y * height - q.m[1][0] * a.position.x - q.m[1][1] * a.position.y;
  float smin = a.tex_coord.x, smax = smin, tmin = a.tex_coord.y, tmax = tmin;
  float xmin = a.position.x, xmax = xmin, ymin = a.position.y, ymax = ymin;
  for (const SDL_Vertex* p : {&b, &c, &d}) {
    smin = std::min(smin, p->tex_coord.x), smax = std::max(smax, p->tex_coord.x);
    tmin = std::min(tmin, p->tex_coord.y), tmax = std::max(tmax, p->tex_coord.y);
    xmin = std::min(xmin, p->position.x), xmax = std::max(xmax, p->position.x);
    ymin = std::min(ymin, p->position.y), ymax = std::max(ymax, p->position.y);
  }
  // Texels are read from the part the quad maps only, so that around it nothing shows.
  q.u0 = std::clamp(static_cast<int>(std::lround(smin * width)), 0, width);
  // The upper bounds are exclusive: smax = 0.5 in a texture 64 wide gives u1 = 32, and column 31
  // is the last one read.
  q.u1 = std::clamp(static_cast<int>(std::lround(smax * width)), 0, width);
  q.v0 = std::clamp(static_cast<int>(std::lround(tmin * height)), 0, height);
  q.v1 = std::clamp(static_cast<int>(std::lround(tmax * height)), 0, height);
  // A part narrower than half a texel can round to nothing, which leaves no image to read from.
  if (q.u1 <= q.u0 || q.v1 <= q.v0) return false;
  // Rounded outward so that partly covered pixels stay inside: 10.3 to 19.2 becomes 10 to 20.
  q.x0 = static_cast<int>(std::floor(xmin));
  q.y0 = static_cast<int>(std::floor(ymin));
  q.x1 = static_cast<int>(std::ceil(xmax));
  q.y1 = static_cast<int>(std::ceil(ymax));
  q.alpha = a.color.a;
  *quad = q;
  return true;
}

namespace {

// The quad's texels, read in screen coordinates.
pixman_image_t* SourceImage(const PixmanQuad& q, const std::vector<uint32_t>& premultiplied,
                            int width) {
  // pixman asks for non-const bits; it only reads a source.
  auto* bits =
      const_cast<uint32_t*>(premultiplied.data()) + static_cast<size_t>(q.v0) * width + q.u0;
  // The image starts at texel (u0, v0) but still steps by whole rows of the texture.
  pixman_image_t* src =
      pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, q.u1 - q.u0, q.v1 - q.v0, bits, width * 4);
  pixman_transform_t t;
  t.matrix[0][0] = pixman_double_to_fixed(q.m[0][0]);
  t.matrix[0][1] = pixman_double_to_fixed(q.m[0][1]);
  // The map counts texels from the texture's corner and this image starts at u0, so u0 comes off;
  // v0 likewise below.
  t.matrix[0][2] = pixman_double_to_fixed(q.m[0][2] - q.u0);
  t.matrix[1][0] = pixman_double_to_fixed(q.m[1][0]);
  t.matrix[1][1] = pixman_double_to_fixed(q.m[1][1]);
  t.matrix[1][2] = pixman_double_to_fixed(q.m[1][2] - q.v0);
  t.matrix[2][0] = t.matrix[2][1] = 0;
  t.matrix[2][2] = pixman_fixed_1;
  pixman_image_set_transform(src, &t);
  // No repeat is set, so reads outside the image are transparent. That leaves the corners of the
  // bounding box empty when the quad is turned.
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  return src;
}

}  // namespace

// Fills `out` with tightly packed rows whose first pixel is screen pixel (x0, y0). The alpha is
// not applied, so a fade has to be added when the result is drawn.
void PixmanQuad::Render(const std::vector<uint32_t>& premultiplied, int width,
                        std::vector<uint32_t>* out) const {
  const int w = x1 - x0, h = y1 - y0;
  out->assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  if (w <= 0 || h <= 0) return;
  pixman_image_t* dst =
      pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, w, h, out->data(), w * 4);
  pixman_image_t* src = SourceImage(*this, premultiplied, width);
  // The source origin is (x0, y0) because the transform expects screen coordinates, though the
  // buffer itself starts at 0.
  pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, x0, y0, 0, 0, 0, 0, w, h);
  pixman_image_unref(src);
  pixman_image_unref(dst);
}

// Compares exactly what shapes the output of Render, for the same texels. The alpha is left out
// because Render ignores it, and the texture is not known here, so the caller has to compare that
// itself. Even a tiny shift in the map counts as different.
bool PixmanQuad::SameAs(const PixmanQuad& o) const {
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      if (m[r][c] != o.m[r][c]) return false;
  return u0 == o.u0 && v0 == o.v0 && u1 == o.u1 && v1 == o.v1 && x0 == o.x0 && y0 == o.y0 &&
         x1 == o.x1 && y1 == o.y1;
}

bool PixmanQuad::Draw(const std::vector<uint32_t>& premultiplied, int width, SDL_Surface* target,
                      const SDL_Rect& clip) const {
  pixman_image_t* dst = TargetImage(target);
  if (!dst) return false;
  SDL_Rect area;
  // A quad clipped away entirely counts as drawn, but the target image must still be released.
  if (!Inside({x0, y0, x1 - x0, y1 - y0}, clip, target, &area)) {
    pixman_image_unref(dst);
    return true;
  }
  const int left = area.x, top = area.y, right = area.x + area.w, bottom = area.y + area.h;
  pixman_image_t* src = SourceImage(*this, premultiplied, width);
  pixman_image_t* mask = FadeMask(alpha);
  // Source coordinates are the screen's own: the transform maps them into the texels.
  pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, left, top, 0, 0, left, top, right - left,
                           bottom - top);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  return true;
}

// A straight-alpha colour as pixman's premultiplied 16-bit one.
pixman_color_t Premultiplied(SDL_Color colour) {
  // Scales by alpha and widens to 16 bits in one step: 200 at alpha 128 gives 25800, beside an
  // alpha of 32896. The largest product, 255 * 255 * 257, fits an int.
  auto channel = [&](uint8_t c) { return static_cast<uint16_t>(c * colour.a * 257 / 255); };
  return {channel(colour.r), channel(colour.g), channel(colour.b),
          static_cast<uint16_t>(colour.a * 257)};
}

bool PixmanFill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color colour) {
  pixman_image_t* dst = TargetImage(target);
  if (!dst) return false;
  SDL_Rect area;
  if (Inside(rect, clip, target, &area)) {
    const pixman_color_t c = Premultiplied(colour);
    // The area is already cut to the target, so the 16-bit casts hold for surfaces up to 32767
    // pixels a side.
    const pixman_rectangle16_t r{static_cast<int16_t>(area.x), static_cast<int16_t>(area.y),
                                 static_cast<uint16_t>(area.w), static_cast<uint16_t>(area.h)};
    // An opaque colour can simply replace the pixels; a translucent one has to be blended with
    // them.
    pixman_image_fill_rectangles(colour.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, dst, &c, 1, &r);
  }
  pixman_image_unref(dst);
  return true;
}

bool PixmanCopy(const uint32_t* pixels, int stride, const SDL_Rect& src, SDL_Surface* target,
                const SDL_Rect& to, const SDL_Rect& clip, uint8_t alpha, bool opaque) {
  if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) return true;
  pixman_image_t* dst = TargetImage(target);
  if (!dst) return false;
  SDL_Rect area;
  if (Inside(to, clip, target, &area)) {
    pixman_image_t* image = PartImage(pixels, stride, src, to);
    pixman_image_t* mask = FadeMask(alpha);
    // Replacing is right only when all texels are opaque and nothing fades; otherwise transparent
    // texels would overwrite the target. `opaque` is the caller's word and is not checked here.
    const pixman_op_t op = opaque && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    // A scaled part is read in destination coordinates; a plain one from its own corner.
    const bool scaled = src.w != to.w || src.h != to.h;
    // With `to` at x = 20 and a clip starting at 25, a plain copy starts at column 5 of the part;
    // a scaled one passes 25 and lets the transform find the column.
    const int sx = scaled ? area.x : area.x - to.x, sy = scaled ? area.y : area.y - to.y;
    pixman_image_composite32(op, image, mask, dst, sx, sy, 0, 0, area.x, area.y, area.w, area.h);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(image);
  }
  pixman_image_unref(dst);
  return true;
}

bool PixmanTintedCopy(const uint32_t* pixels, int stride, const SDL_Rect& src, SDL_Surface* target,
                      const SDL_Rect& to, const SDL_Rect& clip, SDL_Color colour) {
  if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0 || colour.a == 0) return true;
  pixman_image_t* dst = TargetImage(target);
  if (!dst) return false;
  SDL_Rect area;
  if (Inside(to, clip, target, &area)) {
    // The picture serves as the mask and the colour as the source, so only the alpha of the texels
    // counts: the tint shows where they are opaque and their own colour is ignored.
    pixman_image_t* mask = PartImage(pixels, stride, src, to);
    const pixman_color_t c = Premultiplied(colour);
    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
    const bool scaled = src.w != to.w || src.h != to.h;
    const int mx = scaled ? area.x : area.x - to.x, my = scaled ? area.y : area.y - to.y;
    pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, mx, my, area.x, area.y, area.w,
                             area.h);
    pixman_image_unref(solid);
    pixman_image_unref(mask);
  }
  pixman_image_unref(dst);
  return true;
}

void PixmanScale(const uint32_t* pixels, int stride, const SDL_Rect& src, int width, int height,
                 std::vector<uint32_t>* out) {
  out->assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  pixman_image_t* dst =
      pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, out->data(), width * 4);
  // Placed at the origin, so buffer and destination coordinates are the same. Width and height
  // must be positive, since the scale divides by them.
  pixman_image_t* image = PartImage(pixels, stride, src, {0, 0, width, height});
  pixman_image_composite32(PIXMAN_OP_SRC, image, nullptr, dst, 0, 0, 0, 0, 0, 0, width, height);
  pixman_image_unref(image);
  pixman_image_unref(dst);
}

// Converts `rows` rows from `firstRow`, or all that follow when `rows` is negative. At width 100,
// rows 10 to 14 are pixels 1000 to 1499. The others are not touched, so a partial update needs an
// `out` that already holds them.
void Premultiply(const Texture& texture, std::vector<uint32_t>* out, int firstRow, int rows) {
  const std::vector<uint8_t>& px = texture.pixels();
  const size_t width = static_cast<size_t>(texture.width());
  const size_t n = width * static_cast<size_t>(texture.height());
  out->resize(n);
  const size_t end = rows < 0 ? n : std::min(n, (static_cast<size_t>(firstRow) + rows) * width);
  // The second test stops the loop when the texture holds fewer bytes than its size calls for.
  for (size_t i = static_cast<size_t>(firstRow) * width; i < end && i * 4 + 3 < px.size(); ++i) {
    // Adding 127 below rounds to the nearest value: 10 at alpha 100 is 3.92 and becomes 4, where
    // plain division would give 3.
    const uint32_t r = px[i * 4], g = px[i * 4 + 1], b = px[i * 4 + 2], a = px[i * 4 + 3];
    (*out)[i] =
        a << 24 | ((r * a + 127) / 255) << 16 | ((g * a + 127) / 255) << 8 | ((b * a + 127) / 255);
  }
}

}  // namespace eng::render
