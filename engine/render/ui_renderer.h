#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/backend.h"
#include "engine/ui/mesh.h"

namespace eng {
class Engine;
}
namespace eng::ui {
class Canvas;
struct WalkNode;
}  // namespace eng::ui

namespace eng::render {

// Draws the loaded scenes' canvases: runs their layout, walks each tree in order and turns the
// graphics into batches for the backend, with masks as clip rectangles, canvas-group alpha,
// transition tints, greying, rotation and scale. Glyph atlas pages of the text engine are
// turned into textures whenever their version changes, also in the middle of a frame, when a
// label laid out for this frame has added glyphs.
class UiRenderer {
 public:
  explicit UiRenderer(RenderBackend& backend) : backend_(backend) {}

  void Render(Engine& engine, ui::Color32 clear);
  // Frames that write no screenshot go to `between` instead (a null backend, for a headless run
  // whose frames nobody looks at); a capture draws its whole frame on the main backend. Null
  // draws every frame on the main backend.
  void DrawBetweenCapturesOn(RenderBackend* between) { between_ = between; }
  // The next Render also writes its frame to `path` (before it is presented).
  void CaptureNextFrame(std::string path) { capturePath_ = std::move(path); }
  // Whether the last capture was written, and why not.
  bool lastCaptureOk() const { return captureOk_; }
  const std::string& lastCaptureError() const { return captureError_; }

  struct Stats {
    int graphics = 0;  // drawn
    int culled = 0;    // outside the screen or their masks
    int batches = 0;
    int triangles = 0;
    bool redrawn = false;  // false: the frame equalled the last one and was not drawn again
    bool partial = false;  // only the regions that changed were drawn again
    int regions = 0;       // how many, then
  };
  const Stats& stats() const { return stats_; }

 private:
  void SyncGlyphPages(const ui::DrawContext& ctx);
  bool GlyphPageStale(size_t page, const ui::DrawContext& ctx) const;
  void DrawCanvas(ui::Canvas& canvas, const ui::DrawContext& ctx);
  void DrawGraphic(const ui::WalkNode& node, const ui::DrawContext& ctx);
  void Flush();
  // Whether this frame's batches equal the last drawn frame's, texture versions included.
  bool SameAsLastFrame(ui::Color32 clear) const;
  // Where this frame differs from the last drawn one, in whole pixels: what its changed batches
  // covered then and cover now, as boxes apart from one another. False when too much differs
  // for drawing in part to pay.
  bool ChangedRegions(ui::Color32 clear, std::vector<PixelClip>* regions) const;
  bool IsGlyphPage(const Texture* texture) const;
  // The whole frame, or only `regions` of it.
  void DrawFrame(RenderBackend& target, ui::Color32 clear,
                 const std::vector<PixelClip>* regions = nullptr);

  // A frame's batch, by its place in the frame's vertex and index lists.
  struct Batch {
    const Texture* texture = nullptr;
    std::weak_ptr<char> alive;  // a texture gone may have left its address to another
    uint32_t version = 0;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool clipped = false;
    PixelClip clip;
    bool Same(const Batch& o) const {
      return texture == o.texture && version == o.version && firstVertex == o.firstVertex &&
             vertexCount == o.vertexCount && firstIndex == o.firstIndex &&
             indexCount == o.indexCount && clipped == o.clipped && clip == o.clip &&
             (!o.texture || !o.alive.expired());
    }
  };
  struct Frame {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    ui::Color32 clear;
    int width = 0, height = 0;
  };

  RenderBackend& backend_;
  RenderBackend* between_ = nullptr;
  Frame frame_, last_;
  bool hasLast_ = false;
  int batchStart_ = 0;  // first vertex of the batch being built
  std::vector<std::unique_ptr<Texture>> glyphPages_;
  std::vector<uint32_t> glyphVersions_;
  std::vector<std::vector<uint8_t>> glyphCoverage_;  // what each page's texture holds
  ui::MeshBuilder mesh_;
  const Texture* batchTexture_ = nullptr;
  bool batchClipped_ = false;
  PixelClip batchClip_;
  Stats stats_;
  int height_ = 0;
  std::string capturePath_;
  bool captureOk_ = false;
  std::string captureError_;
};

}  // namespace eng::render
