#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::render {

class Texture;

// Textured parallelograms (a rotated card) drawn straight into a software target's pixels with
// pixman, which samples them several times faster than SDL's triangle rasteriser. Nearest
// texels, as SDL's software triangles take them.
struct PixmanQuad {
  // The quad of `v[idx[0..5]]` (triangles a b c and a c d), when it is one: a parallelogram,
  // its texture mapped affinely, of one colour that only fades (white, any alpha). False
  // otherwise, and then nothing is set.
  static bool From(const SDL_Vertex* v, const int* idx, int textureWidth, int textureHeight,
                   PixmanQuad* quad);
  // Draws it from `premultiplied` (the texture as premultiplied ARGB) into `target` inside
  // `clip`, blended over what is there. False, drawing nothing, for a target pixman cannot
  // write (a format other than 32-bit xRGB or ARGB, or one that must be locked).
  bool Draw(const std::vector<uint32_t>& premultiplied, int textureWidth, SDL_Surface* target,
            const SDL_Rect& clip) const;
  // The same unfaded on a transparent picture of the pixels it may cover (x0, y0 at its
  // corner), as premultiplied words: PixmanCopy of it faded by `alpha` draws what Draw draws.
  void Render(const std::vector<uint32_t>& premultiplied, int textureWidth,
              std::vector<uint32_t>* out) const;
  // Whether `o` maps the same texels onto the same pixels.
  bool SameAs(const PixmanQuad& o) const;

  // From the screen to the texels, affine: texel = m * (x, y, 1).
  double m[2][3] = {};
  int u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // the texels it reads
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it may cover
  uint8_t alpha = 255;
};

// Upright rectangles blended straight into a software target's pixels with pixman, whose
// compositing is several times faster than SDL's blended fills and copies. Each draws inside
// `clip` only, and is false, drawing nothing, for a target pixman cannot write.
//
// Fills `rect` with a straight-alpha colour, blended over what is there.
bool PixmanFill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color colour);
// Copies the part `src` of premultiplied ARGB `pixels` (rows of `stride` words) onto `to`,
// scaled bilinearly when the sizes differ, faded by `alpha` and blended over what is there
// (replacing it, when `opaque` says every texel is).
bool PixmanCopy(const uint32_t* pixels, int stride, const SDL_Rect& src, SDL_Surface* target,
                const SDL_Rect& to, const SDL_Rect& clip, uint8_t alpha, bool opaque);
// As PixmanCopy for a white picture (a glyph page): `colour` (straight alpha) through the
// texels' alpha, which is what SDL's colour modulation of white texels gives.
bool PixmanTintedCopy(const uint32_t* pixels, int stride, const SDL_Rect& src, SDL_Surface* target,
                      const SDL_Rect& to, const SDL_Rect& clip, SDL_Color colour);
// The part `src` of premultiplied `pixels` scaled to `width` x `height` as PixmanCopy scales it.
void PixmanScale(const uint32_t* pixels, int stride, const SDL_Rect& src, int width, int height,
                 std::vector<uint32_t>* out);

// The texture's pixels (straight RGBA) as premultiplied ARGB words; with `rows` not negative,
// only the rows from `firstRow` on, the rest of `out` left as it is.
void Premultiply(const Texture& texture, std::vector<uint32_t>* out, int firstRow = 0,
                 int rows = -1);

}  // namespace eng::render
