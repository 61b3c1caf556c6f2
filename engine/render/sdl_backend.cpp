#include "engine/render/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/pixman_quad.h"

namespace eng::render {
namespace {
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Premultiplied words with their colour multiplied by `tint` (RGB), as SDL's colour modulation.
void Tint(uint32_t tint, std::vector<uint32_t>* pixels) {
  const uint32_t tr = tint >> 16 & 255, tg = tint >> 8 & 255, tb = tint & 255;
  for (uint32_t& p : *pixels) {
    const uint32_t r = (p >> 16 & 255) * tr / 255, g = (p >> 8 & 255) * tg / 255;
    const uint32_t b = (p & 255) * tb / 255;
    p = (p & 0xFF000000u) | r << 16 | g << 8 | b;
  }
}

// Whole pixels by rounding the edges, not the size: parts drawn side by side (the slices of a
// stretched picture) then meet without a gap or an overlap at any offset.
SDL_Rect Rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
          static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// A fill's pixels: a line thinner than a pixel still shows.
SDL_Rect FillPixels(const SDL_FRect& r) {
  SDL_Rect p = Rounded(r);
  p.w = std::max(p.w, 1);
  p.h = std::max(p.h, 1);
  return p;
}
// True when only the rows [first, first + count) of `t` changed since the version `held`: a
// glyph page gains a glyph at a time, and a copy made from it needs those rows alone.
bool ChangedRowsSince(const Texture& t, uint32_t held, int* first, int* count) {
  if (held == 0 || held < t.rowsSince() || t.rowsSince() == t.version()) return false;
  *first = std::clamp(t.firstChangedRow(), 0, t.height());
  *count = std::clamp(t.changedRowCount(), 0, t.height() - *first);
  return true;
}

}  // namespace

struct SdlBackend::Rotated {
  PixmanQuad quad;
  uint32_t version = 0;
  std::weak_ptr<char> alive;
  std::vector<uint32_t> pixels;  // empty: seen once, not made yet
  uint64_t lastUsed = 0;
};

SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  // A GPU stretches for free; only a software renderer gains from keeping stretched copies.
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlBackend::~SdlBackend() {
  for (auto& [key, e] : textures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : scaled_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SdlBackend::RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kRenderer = 0x1F01;  // GL_RENDERER
  const unsigned char* text = getString ? getString(kRenderer) : nullptr;
  if (!text) return false;
  const std::string what = reinterpret_cast<const char*>(text);
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (what.find(cpu) != std::string::npos) return true;
  return false;
}

bool SdlBackend::NoGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a DRM device node (or the proprietary driver's) any OpenGL is Mesa on the CPU.
  for (const char* node : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
    if (access(node, F_OK) == 0) return false;
  return true;
#else
  return false;
#endif
}

std::unique_ptr<SdlBackend> SdlBackend::ForWindow(SDL_Window* window, bool vsync,
                                                  std::string* error) {
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!chosen && NoGpuDevice()) {
    // Starting OpenGL only to find it runs on the CPU costs a cold start 150 ms.
    Log::Info("no GPU here; drawing with SDL's software renderer");
    // The window's own pixels go to the display directly: otherwise SDL starts OpenGL too, to
    // see whether it would copy them faster.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
      return std::unique_ptr<SdlBackend>(new SdlBackend(r, nullptr));
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (r && !chosen && RasterisesInSoftware(r)) {
    // OpenGL on a CPU (a display without a GPU) draws every frame whole and more slowly than
    // SDL's own software renderer, which also draws only what changed.
    Log::Info("OpenGL rasterises in software here; drawing with SDL's software renderer");
    SDL_DestroyRenderer(r);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                 "); drawing in software");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(r, nullptr));
}

std::unique_ptr<SdlBackend> SdlBackend::Offscreen(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "an offscreen image needs a size";
    return nullptr;
  }
  // The format SDL's fast blitters and fills serve best.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
  if (!s) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    if (error) *error = SDL_GetError();
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(r, s));
}

int SdlBackend::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlBackend::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlBackend::BeginFrameIn(ui::Color32 c, const std::vector<PixelClip>& regions) {
  inRegion_ = true;
  regions_ = regions;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  for (const PixelClip& region : regions) {
    const SDL_Rect r{region.x, region.y, region.width, region.height};
    SDL_RenderFillRect(renderer_, &r);
  }
}

void SdlBackend::BeginFrame(ui::Color32 c) {
  inRegion_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

Uint32 SdlBackend::TextureFormat() const {
  return software_ ? kPixelFormat : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

SdlBackend::Entry& SdlBackend::Track(const Texture& t) {
  auto it = textures_.find(&t);
  if (it != textures_.end() && it->second.alive.expired()) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    Entry fresh;
    fresh.alive = t.AliveToken();
    it = textures_.emplace(&t, std::move(fresh)).first;
  }
  return it->second;
}

bool SdlBackend::Opaque(const Texture& t) {
  Entry& e = Track(t);
  if (e.opaqueOf != t.version()) {
    e.opaque = OpaqueTexels(t, {0, 0, t.width(), t.height()});
    e.opaqueOf = t.version();
  }
  return e.opaque;
}

SDL_Texture* SdlBackend::Resolve(const Texture& t) {
  if (t.width() <= 0 || t.height() <= 0) return nullptr;
  Entry& e = Track(t);
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, TextureFormat(), SDL_TEXTUREACCESS_STATIC, t.width(),
                                  t.height());
    if (!e.texture) {
      Log::Error(std::string("texture upload failed: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.version = 0;
  }
  if (e.version != t.version()) {
    const int pitch = t.width() * 4;
    int first = 0, rows = 0;
    if (ChangedRowsSince(t, e.version, &first, &rows)) {
      const SDL_Rect r{0, first, t.width(), rows};
      const uint8_t* from = t.pixels().data() + static_cast<size_t>(first) * pitch;
      if (rows > 0 && software_) {
        upload_.resize(static_cast<size_t>(rows) * pitch);
        SDL_ConvertPixels(t.width(), rows, SDL_PIXELFORMAT_RGBA32, from, pitch, kPixelFormat,
                          upload_.data(), pitch);
        SDL_UpdateTexture(e.texture, &r, upload_.data(), pitch);
      } else if (rows > 0) {
        SDL_UpdateTexture(e.texture, &r, from, pitch);
      }
    } else if (software_) {
      // Converted once per change, so that every copy is a same-format blit.
      upload_.resize(t.pixels().size());
      SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, t.pixels().data(), pitch,
                        kPixelFormat, upload_.data(), pitch);
      SDL_UpdateTexture(e.texture, nullptr, upload_.data(), pitch);
    } else {
      SDL_UpdateTexture(e.texture, nullptr, t.pixels().data(), pitch);
    }
    e.version = t.version();
  }
  return e.texture;
}

void SdlBackend::Draw(const DrawBatch& b) {
  if (b.vertexCount <= 0 || b.indexCount <= 0) return;
  if (inRegion_) {
    // Once for each region it reaches, inside that region.
    float x0 = b.vertices[0].x, y0 = b.vertices[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < b.vertexCount; ++i) {
      x0 = std::min(x0, b.vertices[i].x), x1 = std::max(x1, b.vertices[i].x);
      y0 = std::min(y0, b.vertices[i].y), y1 = std::max(y1, b.vertices[i].y);
    }
    const SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                       static_cast<int>(std::ceil(x1 - x0)) + 3,
                       static_cast<int>(std::ceil(y1 - y0)) + 3};
    for (const PixelClip& region : regions_) {
      SDL_Rect r{region.x, region.y, region.width, region.height};
      if (b.clipped) {
        const SDL_Rect c{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
        if (!SDL_IntersectRect(&c, &r, &r)) continue;
      }
      if (!SDL_HasIntersection(&r, &box)) continue;
      SDL_RenderSetClipRect(renderer_, &r);
      clipping_ = true;
      DrawClipped(b);
    }
    return;
  }
  if (b.clipped) {
    SDL_Rect r{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
    clipping_ = true;
  } else if (clipping_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
  }
  DrawClipped(b);
}

void SdlBackend::DrawClipped(const DrawBatch& b) {
  if (b.texture && (b.texture->width() <= 0 || b.texture->height() <= 0)) return;
  if (b.texture) Track(*b.texture);
  // The renderer's copy of the texture is made when SDL first draws from it: what pixman draws
  // reads the texture's own pixels, and a software frame draws most things through pixman.
  SDL_Texture* tex = nullptr;
  auto sdl = [&] {
    if (!tex && b.texture) tex = Resolve(*b.texture);
    return tex;
  };
  if (b.texture && !software_ && !sdl()) return;
  static_assert(sizeof(SDL_Vertex) == 20);
  vertexBuffer_.resize(static_cast<size_t>(b.vertexCount) * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(vertexBuffer_.data());
  for (int i = 0; i < b.vertexCount; ++i) {
    const Vertex& v = b.vertices[i];
    out[i].position = {v.x, v.y};
    out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord = {v.u, v.v};
  }
  // Upright rectangles of one colour go through the renderer's rectangle paths, which the
  // software renderer fills far faster than triangles; everything else is drawn as triangles,
  // in order.
  int runStart = 0;
  auto flush = [&](int end) {
    if (end > runStart && (!b.texture || sdl()))
      SDL_RenderGeometry(renderer_, tex, out, b.vertexCount, b.indices + runStart, end - runStart);
  };
  for (int i = 0; i + 6 <= b.indexCount; i += 6) {
    SDL_FRect dst;
    SDL_Rect src;
    if (!UprightQuad(out, b.indices + i, b.texture, &dst, &src)) {
      PixmanQuad quad;
      if (!b.texture || !software_ || !pixmanQuads_ || SDL_GetRenderTarget(renderer_) ||
          !PixmanQuad::From(out, b.indices + i, b.texture->width(), b.texture->height(), &quad))
        continue;
      // What SDL holds back must be drawn first: pixman draws at once.
      flush(i);
      SDL_RenderFlush(renderer_);
      runStart = DrawWithPixman(quad, *b.texture) ? i + 6 : i;
      continue;
    }
    flush(i);
    runStart = i + 6;
    const SDL_Color c = out[b.indices[i]].color;
    // A plain rectangle, or a stretched plain part (the middle of a 9-slice), is a fill.
    SDL_Color fill = c, u;
    const bool filled = !b.texture || UniformTexels(*b.texture, src, &u);
    if (b.texture && filled)
      fill = {static_cast<Uint8>(c.r * u.r / 255), static_cast<Uint8>(c.g * u.g / 255),
              static_cast<Uint8>(c.b * u.b / 255), static_cast<Uint8>(c.a * u.a / 255)};
    if (DrawUprightWithPixman(filled ? nullptr : b.texture, src, dst, filled ? fill : c)) continue;
    if (filled) {
      SDL_SetRenderDrawBlendMode(renderer_,
                                 fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
      // SDL's software renderer rounds a rectangle's start and size apart, which leaves gaps
      // between neighbours; its pixels are given here as the other paths take them.
      if (software_) {
        const SDL_Rect r = FillPixels(dst);
        SDL_RenderFillRect(renderer_, &r);
      } else {
        SDL_RenderFillRectF(renderer_, &dst);
      }
      continue;
    }
    if (!sdl()) continue;
    const SDL_Rect to = Rounded(dst);
    bool opaque = Opaque(*b.texture);
    SDL_Texture* scaled = (to.w != src.w || to.h != src.h)
                              ? ScaledCopy(*b.texture, tex, src, to.w, to.h, &opaque)
                              : nullptr;
    SDL_Texture* from = scaled ? scaled : tex;
    // An opaque picture drawn fully opaque is a plain copy, several times faster than a blend.
    const bool blend = !opaque || c.a != 255;
    SDL_SetTextureColorMod(from, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(from, c.a);
    if (!blend) SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    if (scaled)
      SDL_RenderCopy(renderer_, scaled, nullptr, &to);
    else if (software_)
      SDL_RenderCopy(renderer_, tex, &src, &to);
    else
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
    if (!blend) SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
  }
  flush(b.indexCount);
}

size_t SdlBackend::ScaledHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.tint)})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

SdlBackend::Scaled* SdlBackend::KeptScaled(const Texture& texture, const SDL_Rect& src, int width,
                                           int height, uint32_t tint) {
  if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > (8 << 20)) return nullptr;
  Scaled& e = scaled_[{&texture, src.x, src.y, src.w, src.h, width, height, tint}];
  const bool asked = e.lastUsed + 1 >= frame_ && e.lastUsed != 0;
  e.lastUsed = frame_ + 1;  // 0 stays "never"
  if (e.version != texture.version() || e.alive.expired()) {
    // Made from pixels that have changed since, or from a texture that is gone.
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.pixels.clear();
    e.version = texture.version();
    e.alive = texture.AliveToken();
    // Filtering inside the part keeps an opaque part opaque.
    e.opaque = OpaqueTexels(texture, src);
    if (!asked) return nullptr;  // the first frame at this size
  }
  return &e;
}

SDL_Texture* SdlBackend::ScaledCopy(const Texture& texture, SDL_Texture* source,
                                    const SDL_Rect& src, int width, int height, bool* opaque) {
  Scaled* e = KeptScaled(texture, src, width, height);
  if (!e) return nullptr;
  *opaque = e->opaque;
  if (e->texture) return e->texture;
  e->texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!e->texture) return nullptr;
  SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
  // Stretched once with the renderer's own filter, straight alpha kept as it is.
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, e->texture) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, source, &src, nullptr);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return e->texture;
}

const std::vector<uint32_t>& SdlBackend::Premultiplied(const Texture& texture) {
  Entry& e = Track(texture);
  if (e.premultipliedVersion != texture.version()) {
    int first = 0, rows = 0;
    if (ChangedRowsSince(texture, e.premultipliedVersion, &first, &rows)) {
      Premultiply(texture, &e.premultiplied, first, rows);
    } else {
      Premultiply(texture, &e.premultiplied);
    }
    e.premultipliedVersion = texture.version();
  }
  return e.premultiplied;
}

bool SdlBackend::DrawUprightWithPixman(const Texture* texture, const SDL_Rect& src,
                                       const SDL_FRect& dst, SDL_Color c) {
  if (!software_ || !pixmanQuads_ || SDL_GetRenderTarget(renderer_)) return false;
  SDL_Surface* target = Target();
  SDL_Rect clip{0, 0, 1 << 30, 1 << 30};
  if (clipping_) SDL_RenderGetClipRect(renderer_, &clip);
  if (!texture) {
    const SDL_Rect r = FillPixels(dst);
    SDL_RenderFlush(renderer_);
    return PixmanFill(target, clip, r, c);
  }
  const SDL_Rect to = Rounded(dst);
  const uint32_t tint = static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b;
  if (tint != 0xFFFFFF && texture->white()) {
    // Text: its colour through the glyphs' alpha, with no tinted copy of each glyph.
    SDL_RenderFlush(renderer_);
    return PixmanTintedCopy(Premultiplied(*texture).data(), texture->width(), src, target, to, clip,
                            c);
  }
  const bool plain = tint == 0xFFFFFF && to.w == src.w && to.h == src.h;
  Scaled* e = plain ? nullptr : KeptScaled(*texture, src, to.w, to.h, tint);
  SDL_RenderFlush(renderer_);
  if (!e) {
    // pixman only fades: a tint is multiplied into a kept copy, which a size seen once only
    // (an animated scale) has not got.
    if (tint != 0xFFFFFF) return false;
    return PixmanCopy(Premultiplied(*texture).data(), texture->width(), src, target, to, clip, c.a,
                      plain ? Opaque(*texture) : OpaqueTexels(*texture, src));
  }
  if (e->pixels.empty()) {
    PixmanScale(Premultiplied(*texture).data(), texture->width(), src, to.w, to.h, &e->pixels);
    if (tint != 0xFFFFFF) Tint(tint, &e->pixels);
  }
  return PixmanCopy(e->pixels.data(), to.w, {0, 0, to.w, to.h}, target, to, clip, c.a, e->opaque);
}

bool SdlBackend::UniformTexels(const Texture& t, const SDL_Rect& r, SDL_Color* colour) {
  // Only small parts are worth checking (a 9-slice middle is 2 x 2).
  if (r.w * r.h > 16) return false;
  const auto* p = t.pixels().data();
  auto at = [&](int x, int y) { return p + (static_cast<size_t>(y) * t.width() + x) * 4; };
  const uint8_t* first = at(r.x, r.y);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (std::memcmp(at(x, y), first, 4) != 0) return false;
  *colour = {first[0], first[1], first[2], first[3]};
  return true;
}

bool SdlBackend::OpaqueTexels(const Texture& t, const SDL_Rect& r) {
  const auto* p = t.pixels().data();
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint8_t* row = p + (static_cast<size_t>(y) * t.width() + r.x) * 4;
    for (int x = 0; x < r.w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

SDL_Surface* SdlBackend::Target() const {
  if (surface_) return surface_;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

const SdlBackend::Rotated* SdlBackend::KeptRotated(const PixmanQuad& quad, const Texture& texture) {
  // Enough for every card of four full hands; past it quads are drawn as they come.
  constexpr size_t kMostPixels = 6 << 20;
  auto [first, last] = rotated_.equal_range(&texture);
  for (auto it = first; it != last; ++it) {
    Rotated& r = *it->second;
    if (!r.quad.SameAs(quad) || r.version != texture.version() || r.alive.expired()) continue;
    r.lastUsed = frame_ + 1;
    if (r.pixels.empty()) {
      // Held a second frame: worth a picture of its own.
      const size_t area = static_cast<size_t>(quad.x1 - quad.x0) * (quad.y1 - quad.y0);
      if (rotatedPixels_ + area > kMostPixels) return nullptr;
      quad.Render(Premultiplied(texture), texture.width(), &r.pixels);
      rotatedPixels_ += r.pixels.size();
    }
    return &r;
  }
  auto r = std::make_unique<Rotated>();
  r->quad = quad;
  r->version = texture.version();
  r->alive = texture.AliveToken();
  r->lastUsed = frame_ + 1;
  rotated_.emplace(&texture, std::move(r));
  return nullptr;
}

bool SdlBackend::DrawWithPixman(const PixmanQuad& quad, const Texture& texture) {
  if (!textures_.contains(&texture)) return false;
  SDL_Rect clip{0, 0, 1 << 30, 1 << 30};
  if (clipping_) SDL_RenderGetClipRect(renderer_, &clip);
  if (const Rotated* r = KeptRotated(quad, texture)) {
    const int w = quad.x1 - quad.x0, h = quad.y1 - quad.y0;
    return PixmanCopy(r->pixels.data(), w, {0, 0, w, h}, Target(), {quad.x0, quad.y0, w, h}, clip,
                      quad.alpha, false);
  }
  return quad.Draw(Premultiplied(texture), texture.width(), Target(), clip);
}

bool SdlBackend::UprightQuad(const SDL_Vertex* v, const int* idx, const Texture* texture,
                             SDL_FRect* dst, SDL_Rect* src) const {
  // The two triangles of a quad as the UI builds them: (tl, tr, br) and (tl, br, bl).
  if (idx[0] != idx[3] || idx[2] != idx[4]) return false;
  const SDL_Vertex &tl = v[idx[0]], &tr = v[idx[1]], &br = v[idx[2]], &bl = v[idx[5]];
  if (tl.position.y != tr.position.y || bl.position.y != br.position.y ||
      tl.position.x != bl.position.x || tr.position.x != br.position.x)
    return false;
  if (tr.position.x <= tl.position.x || bl.position.y <= tl.position.y) return false;
  auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  if (!same(tl.color, tr.color) || !same(tl.color, br.color) || !same(tl.color, bl.color))
    return false;
  *dst = {tl.position.x, tl.position.y, tr.position.x - tl.position.x,
          bl.position.y - tl.position.y};
  if (!texture) return true;
  if (tl.tex_coord.y != tr.tex_coord.y || bl.tex_coord.y != br.tex_coord.y ||
      tl.tex_coord.x != bl.tex_coord.x || tr.tex_coord.x != br.tex_coord.x)
    return false;
  // Only whole texels: a copy cannot start inside one.
  float x0 = tl.tex_coord.x * texture->width(), x1 = tr.tex_coord.x * texture->width();
  float y0 = tl.tex_coord.y * texture->height(), y1 = bl.tex_coord.y * texture->height();
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
  if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1) || x1 <= x0 || y1 <= y0) return false;
  *src = {static_cast<int>(std::round(x0)), static_cast<int>(std::round(y0)),
          static_cast<int>(std::round(x1 - x0)), static_cast<int>(std::round(y1 - y0))};
  return true;
}

void SdlBackend::EndFrame() {
  SDL_Window* window = surface_ ? nullptr : SDL_RenderGetWindow(renderer_);
  if (software_ && window && inRegion_) {
    // A software window's present copies its whole surface to the display: a frame drawn in
    // part sends those parts only.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    for (const PixelClip& r : regions_) rects.push_back({r.x, r.y, r.width, r.height});
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_RenderPresent(renderer_);
  }
  ++frame_;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (it->second.lastUsed < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = rotated_.begin(); it != rotated_.end();) {
    if (it->second->lastUsed < frame_ || it->second->alive.expired()) {
      rotatedPixels_ -= it->second->pixels.size();
      it = rotated_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.alive.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string* error) {
  int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    if (error) *error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok && error) *error = SDL_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng::render
