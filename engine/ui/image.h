#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace eng::ui {

// A sprite (or a plain colour without one), drawn whole, 9-sliced or partly filled.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins by method: horizontal left 0 / right 1; vertical bottom 0 / top 1; radial 90
  // from the corner lower-left 0, upper-left 1, upper-right 2, lower-right 3; radial 180 and 360
  // from the side bottom 0, left 1, top 2, right 3.
  enum Origin { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };

  const std::shared_ptr<render::Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<render::Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a) { fillAmount_ = Clamp01(a); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }
  // Scales the 9-slice borders down (above 1) or up (below 1).
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; }

  // Size of the sprite in canvas units (100 pixels per unit is one unit per pixel).
  Vec2 nativeSize() const;
  void SetNativeSize() override;

  float preferredWidth() const override { return nativeSize().x; }
  float preferredHeight() const override { return nativeSize().y; }
  float minWidth() const override;
  float minHeight() const override;

  void PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext& context) override;

 private:
  Rect DrawingRect(const Rect& rect) const;
  Insets BorderUnits() const;
  void Simple(MeshBuilder& mesh, const Rect& r, Color32 c) const;
  void Sliced(MeshBuilder& mesh, const Rect& r, Color32 c) const;
  void Filled(MeshBuilder& mesh, const Rect& r, Color32 c) const;

  std::shared_ptr<render::Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float ppuMultiplier_ = 1;
};

// A texture drawn over the rectangle, with a UV window (x, y, width, height in 0..1, y up).
class RawImage : public Graphic {
 public:
  const std::shared_ptr<render::Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<render::Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }
  // The texture repeats beyond 0..1, so that the UV window may move without end (a scrolling
  // background). Off: the window is drawn as it is.
  bool wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  void SetNativeSize() override;
  void PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext& context) override;

 private:
  std::shared_ptr<render::Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
  bool wrap_ = false;
};

}  // namespace eng::ui
