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
  void Draw(const DrawBatch& batch) override;
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr) override;

  int cachedTextures() const { return static_cast<int>(textures_.size()); }

 private:
  SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface);
  SDL_Texture* Resolve(const Texture& texture);
  bool UprightQuad(const SDL_Vertex* v, const int* indices, const Texture* texture, SDL_FRect* dst,
                   SDL_Rect* src) const;
  static bool UniformTexels(const Texture& texture, const SDL_Rect& rect, SDL_Color* colour);

  struct Entry {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<char> alive;
    uint32_t version = 0;
  };
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // offscreen target, owned; null for a window
  std::unordered_map<const Texture*, Entry> textures_;
  std::vector<char> vertexBuffer_;
  bool clipping_ = false;
};

}  // namespace eng::render
