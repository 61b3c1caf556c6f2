#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace eng::render {

// A vertex in output pixels (origin top-left, y down).
struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  ui::Color32 color;
};

struct PixelClip {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelClip&) const = default;
};

// Triangles that share a texture (none: plain colour) and a clip rectangle.
struct DrawBatch {
  const Texture* texture = nullptr;
  const Vertex* vertices = nullptr;
  int vertexCount = 0;
  const int* indices = nullptr;
  int indexCount = 0;
  bool clipped = false;
  PixelClip clip;
};

// Where frames go: a window, an offscreen image, or nowhere. Textures are uploaded on first
// use and again when their version changes; the backend forgets those that are destroyed.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void BeginFrame(ui::Color32 clear) = 0;
  virtual void Draw(const DrawBatch& batch) = 0;
  virtual void EndFrame() = 0;
  // Whether what was drawn stays in place after EndFrame, so that a frame may redraw one region
  // of it only: a software target does; a GPU's swap chain does not.
  virtual bool KeepsFrame() const { return false; }
  // Begins a frame drawn only inside `regions` (apart from one another), which are cleared
  // first; outside them the last frame stays. Only where KeepsFrame.
  virtual void BeginFrameIn(ui::Color32 clear, const std::vector<PixelClip>& /*regions*/) {
    BeginFrame(clear);
  }
  // Writes the last frame as a PNG file; false (with `error`) when it cannot.
  virtual bool SaveScreenshot(const std::string& path, std::string* error = nullptr) = 0;
  // Whether what was presented may be gone (a window uncovered), so that an unchanged frame
  // must still be drawn again; reading it clears it.
  bool TakeLost() { return std::exchange(lost_, false); }
  void MarkLost() { lost_ = true; }

 private:
  bool lost_ = true;
};

// Draws nothing and counts what it was given; for tests.
class NullBackend : public RenderBackend {
 public:
  NullBackend(int width = 1080, int height = 2520) : width_(width), height_(height) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void BeginFrame(ui::Color32 clear) override;
  void Draw(const DrawBatch& batch) override;
  void EndFrame() override { ++frames_; }
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr) override;

  int frames() const { return frames_; }
  int batches() const { return batches_; }         // in the last frame
  int triangles() const { return triangles_; }     // in the last frame
  int clippedBatches() const { return clipped_; }  // in the last frame
  int texturedBatches() const { return textured_; }

 private:
  int width_, height_;
  int frames_ = 0, batches_ = 0, triangles_ = 0, clipped_ = 0, textured_ = 0;
};

}  // namespace eng::render
