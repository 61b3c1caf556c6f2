/*
 * Counts what each frame draws; BeginFrame resets all counters but the frame count, so the others
 * remain readable after EndFrame.
 */
#include "engine/render/backend.h"

namespace eng::render {

void NullBackend::BeginFrame(ui::Color32) {
  batches_ = triangles_ = clipped_ = textured_ = 0;
}

void NullBackend::Draw(const DrawBatch& batch) {
  ++batches_;
  // Three indices make one triangle.
  triangles_ += batch.indexCount / 3;
  if (batch.clipped) ++clipped_;
  if (batch.texture) ++textured_;
}

bool NullBackend::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = "the null backend keeps no pixels";
  return false;
}

}  // namespace eng::render
