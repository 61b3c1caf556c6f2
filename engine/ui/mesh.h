#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/geometry.h"

namespace eng::render {
class Texture;
class SpriteRegistry;
}  // namespace eng::render
namespace eng::text {
class TextEngine;
}

namespace eng::ui {

// What a part of a mesh is textured with: nothing (plain colour), a texture, or a page of the
// text engine's glyph atlas.
struct TextureRef {
  const render::Texture* texture = nullptr;
  int glyphPage = -1;
  bool operator==(const TextureRef&) const = default;
};

struct UiVertex {
  Vec2 position;  // local space of the graphic
  Vec2 uv;        // 0..1, v from the top of the texture
  Color32 color;
};

// Triangles in a graphic's local space, in parts that share a texture.
class MeshBuilder {
 public:
  struct Part {
    TextureRef texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void Clear() {
    vertices_.clear();
    indices_.clear();
    parts_.clear();
  }
  // Later triangles use `texture`.
  void SetTexture(TextureRef texture);
  uint32_t AddVertex(Vec2 position, Vec2 uv, Color32 color) {
    vertices_.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A rectangle; `uvTopLeft` and `uvBottomRight` are its texture corners.
  void AddQuad(const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, Color32 color);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Part>& parts() const { return parts_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Part> parts_;
  TextureRef current_;
};

// What graphics may need while they build their mesh.
struct DrawContext {
  text::TextEngine* text = nullptr;
  const render::SpriteRegistry* sprites = nullptr;
};

}  // namespace eng::ui
