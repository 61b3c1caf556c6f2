#include "engine/render/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace eng::render {

SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SdlBackend::~SdlBackend() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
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
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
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
    SDL_UpdateTexture(e.texture, nullptr, t.pixels().data(), t.width() * 4);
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
  SDL_RenderGeometry(renderer_, tex, out, b.vertexCount, b.indices, b.indexCount);
}

void SdlBackend::EndFrame() {
  SDL_RenderPresent(renderer_);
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
