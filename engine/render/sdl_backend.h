#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace eng::render {

struct PixmanQuad;

// Draws with an SDL renderer: the window's (hardware, with vsync when asked) or a software one
// on an image in memory (offscreen; needs no display).
class SdlBackend : public RenderBackend {
 public:
  ~SdlBackend() override;
  // Null with `error` set when SDL cannot make the renderer.
  static std::unique_ptr<SdlBackend> ForWindow(SDL_Window* window, bool vsync,
                                               std::string* error = nullptr);
  static std::unique_ptr<SdlBackend> Offscreen(int width, int height, std::string* error = nullptr);

  int width() const override;
  int height() const override;
  void BeginFrame(ui::Color32 clear) override;
  bool KeepsFrame() const override { return software_; }
  // Whether a software target blends rectangles and rotated textured quads with pixman (the
  // default) or with SDL's own fills, copies and triangles, to compare the two.
  void BlendWithPixman(bool on) { pixmanQuads_ = on; }
  void BeginFrameIn(ui::Color32 clear, const std::vector<PixelClip>& regions) override;
  void Draw(const DrawBatch& batch) override;
  // Draws `batch` inside the clip rectangle set.
  void DrawClipped(const DrawBatch& batch);
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr) override;

  int cachedTextures() const { return static_cast<int>(textures_.size()); }

 private:
  SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface);
  // Whether an OpenGL renderer draws on the CPU (Mesa's llvmpipe and the like).
  static bool RasterisesInSoftware(SDL_Renderer* renderer);
  // Whether this machine plainly has no GPU to draw with.
  static bool NoGpuDevice();
  SDL_Texture* Resolve(const Texture& texture);
  uint32_t TextureFormat() const;  // what textures are kept in
  bool UprightQuad(const SDL_Vertex* v, const int* indices, const Texture* texture, SDL_FRect* dst,
                   SDL_Rect* src) const;
  static bool UniformTexels(const Texture& texture, const SDL_Rect& rect, SDL_Color* colour);
  // Whether every texel of `rect` is opaque: such a copy needs no blending.
  static bool OpaqueTexels(const Texture& texture, const SDL_Rect& rect);

  struct Entry {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<char> alive;
    uint32_t version = 0;
    std::vector<uint32_t> premultiplied;  // for pixman, made when first drawn rotated
    uint32_t premultipliedVersion = 0;
    bool opaque = false;  // every texel, as of `opaqueOf`
    uint32_t opaqueOf = 0;
  };
  // The entry of `texture`, made on first sight without a renderer texture: drawn through
  // pixman, a texture never needs one. A new texture at the address of a gone one starts over.
  Entry& Track(const Texture& texture);
  // Whether every texel of `texture` is opaque, found once a version and only where asked.
  bool Opaque(const Texture& texture);
  // Draws `quad` of `texture` with pixman; false when the target is not one pixman writes.
  bool DrawWithPixman(const PixmanQuad& quad, const Texture& texture);
  // Draws an upright rectangle (a fill of `c` without `texture`; else the part `src` of it
  // faded by `c`) with pixman; false when it is one for SDL.
  bool DrawUprightWithPixman(const Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                             SDL_Color c);
  // The texture as premultiplied ARGB, made again when it changes.
  const std::vector<uint32_t>& Premultiplied(const Texture& texture);
  SDL_Surface* Target() const;  // the software target's pixels
  // A part of a texture kept at the size it is drawn at, so that a stretched picture costs a
  // plain copy. Made once a size has held for two frames (an animated scale would only make
  // it again and again), dropped after a frame unused.
  struct ScaledKey {
    const Texture* texture;
    int x, y, w, h, width, height;
    uint32_t tint;  // RGB multiplied into pixman's copies; white for SDL's
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;  // for SDL's copies; null: not made (yet)
    std::vector<uint32_t> pixels;    // premultiplied, for pixman's; empty: not made (yet)
    std::weak_ptr<char> alive;       // of the texture it was made from
    uint32_t version = 0;
    uint64_t lastUsed = 0;
    bool opaque = false;  // every texel of the part it was made from
  };
  // The kept entry for `src` of `texture` at `width` x `height`, emptied when the texture
  // changed; null on the first frame at that size (or one too large to keep).
  Scaled* KeptScaled(const Texture& texture, const SDL_Rect& src, int width, int height,
                     uint32_t tint = 0xFFFFFF);
  // The scaled copy for drawing `src` of `texture` into a `width` x `height` rectangle; null
  // when there is none (yet).
  SDL_Texture* ScaledCopy(const Texture& texture, SDL_Texture* source, const SDL_Rect& src,
                          int width, int height, bool* opaque);
  // A rotated quad drawn once on a picture of its own, so that while it stays in place (a card
  // in a hand at rest) it costs a plain blended copy. Kept as scaled copies are.
  struct Rotated;
  // The kept picture of `quad` of `texture`; null while there is none (yet).
  const Rotated* KeptRotated(const PixmanQuad& quad, const Texture& texture);
  std::unordered_multimap<const Texture*, std::unique_ptr<Rotated>> rotated_;
  size_t rotatedPixels_ = 0;
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // offscreen target, owned; null for a window
  std::unordered_map<const Texture*, Entry> textures_;
  std::vector<char> vertexBuffer_;
  std::vector<uint8_t> upload_;
  std::unordered_map<ScaledKey, Scaled, ScaledHash> scaled_;
  uint64_t frame_ = 0;
  bool software_ = false;
  bool clipping_ = false;
  bool pixmanQuads_ = true;
  bool inRegion_ = false;  // the frame is drawn inside regions_ only
  std::vector<PixelClip> regions_;
};

}  // namespace eng::render
