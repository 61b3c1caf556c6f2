#include "engine/render/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng::render {
namespace {
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  // A GPU stretches for free; only a software renderer gains from keeping stretched copies.
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlBackend::~SdlBackend() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : scaled_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlBackend> SdlBackend::ForWindow(SDL_Window* window, bool vsync,
                                                  std::string* error) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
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

void SdlBackend::BeginFrame(ui::Color32 c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

Uint32 SdlBackend::TextureFormat() const {
  return software_ ? kPixelFormat : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* SdlBackend::Resolve(const Texture& t) {
  if (t.width() <= 0 || t.height() <= 0) return nullptr;
  auto it = textures_.find(&t);
  if (it != textures_.end() && it->second.alive.expired()) {
    // A new texture at the address of one that is gone.
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, TextureFormat(), SDL_TEXTUREACCESS_STATIC,
                                         t.width(), t.height());
    if (!tex) {
      Log::Error(std::string("texture upload failed: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    it = textures_.emplace(&t, Entry{tex, t.AliveToken(), 0}).first;
  }
  Entry& e = it->second;
  if (e.version != t.version()) {
    const int pitch = t.width() * 4;
    if (software_) {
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
  if (b.clipped) {
    SDL_Rect r{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
    clipping_ = true;
  } else if (clipping_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
  }
  SDL_Texture* tex = b.texture ? Resolve(*b.texture) : nullptr;
  if (b.texture && !tex) return;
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
    if (end > runStart)
      SDL_RenderGeometry(renderer_, tex, out, b.vertexCount, b.indices + runStart, end - runStart);
  };
  for (int i = 0; i + 6 <= b.indexCount; i += 6) {
    SDL_FRect dst;
    SDL_Rect src;
    if (!UprightQuad(out, b.indices + i, b.texture, &dst, &src)) continue;
    flush(i);
    runStart = i + 6;
    const SDL_Color c = out[b.indices[i]].color;
    if (!tex) {
      SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
    } else if (SDL_Color u; UniformTexels(*b.texture, src, &u)) {
      // A stretched plain part (the middle of a 9-slice) is a filled rectangle.
      SDL_Color f{static_cast<Uint8>(c.r * u.r / 255), static_cast<Uint8>(c.g * u.g / 255),
                  static_cast<Uint8>(c.b * u.b / 255), static_cast<Uint8>(c.a * u.a / 255)};
      SDL_SetRenderDrawBlendMode(renderer_, f.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, f.r, f.g, f.b, f.a);
      SDL_RenderFillRectF(renderer_, &dst);
    } else {
      const SDL_Rect to{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                        static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
      SDL_Texture* scaled =
          (to.w != src.w || to.h != src.h) ? ScaledCopy(*b.texture, tex, src, to.w, to.h) : nullptr;
      SDL_Texture* from = scaled ? scaled : tex;
      SDL_SetTextureColorMod(from, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(from, c.a);
      if (scaled)
        SDL_RenderCopy(renderer_, scaled, nullptr, &to);
      else
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
      SDL_SetTextureColorMod(from, 255, 255, 255);
      SDL_SetTextureAlphaMod(from, 255);
    }
  }
  flush(b.indexCount);
}

size_t SdlBackend::ScaledHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

SDL_Texture* SdlBackend::ScaledCopy(const Texture& texture, SDL_Texture* source,
                                    const SDL_Rect& src, int width, int height) {
  if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > (8 << 20)) return nullptr;
  Scaled& e = scaled_[{&texture, src.x, src.y, src.w, src.h, width, height}];
  const bool asked = e.lastUsed + 1 >= frame_ && e.lastUsed != 0;
  e.lastUsed = frame_ + 1;  // 0 stays "never"
  if (e.texture && e.version == texture.version() && !e.alive.expired()) return e.texture;
  if (!e.texture && !asked) return nullptr;  // the first frame at this size
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  // Stretched once with the renderer's own filter, straight alpha kept as it is.
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, e.texture) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, source, &src, nullptr);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  e.version = texture.version();
  e.alive = texture.AliveToken();
  return e.texture;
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
  SDL_RenderPresent(renderer_);
  ++frame_;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (it->second.lastUsed < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.alive.expired()) {
      SDL_DestroyTexture(it->second.texture);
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
