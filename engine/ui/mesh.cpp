/*
 * Collects one graphic's vertices and indices and cuts the index list into consecutive runs that
 * share a texture.
 */
#include "engine/ui/mesh.h"

namespace eng::ui {

void MeshBuilder::SetTexture(TextureRef texture) {
  current_ = texture;
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // A part opens only when a triangle arrives, so SetTexture alone leaves no empty part. Two quads
  // in one texture share a part of 12 indices.
  if (parts_.empty() || !(parts_.back().texture == current_)) {
    parts_.push_back({current_, static_cast<uint32_t>(indices_.size()), 0});
  }
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  parts_.back().indexCount += 3;
}

void MeshBuilder::AddQuad(const Rect& r, Vec2 uvTL, Vec2 uvBR, Color32 color) {
  uint32_t tl = AddVertex({r.xMin(), r.yMax()}, uvTL, color);
  uint32_t tr = AddVertex({r.xMax(), r.yMax()}, {uvBR.x, uvTL.y}, color);
  uint32_t br = AddVertex({r.xMax(), r.yMin()}, uvBR, color);
  uint32_t bl = AddVertex({r.xMin(), r.yMin()}, {uvTL.x, uvBR.y}, color);
  AddTriangle(tl, tr, br);
  AddTriangle(tl, br, bl);
}

}  // namespace eng::ui
