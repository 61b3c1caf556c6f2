#pragma once
#include "engine/ui/mesh.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

// Replaces the picture a graphic draws with one made from it (the burn dissolve). The graphic
// holds it only while the effect runs, so a graphic without one costs nothing extra.
class TextureFilter {
 public:
  virtual ~TextureFilter() = default;
  virtual const render::Texture& Filter(const render::Texture& source) = 0;
};

// Base of everything drawn in the UI: colour, hit testing and the tint that transitions fade.
// One graphic per node.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

  // Whether pointer raycasts can hit this graphic, and insets that shrink its hit area.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  Insets raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(Insets p) { raycastPadding_ = p; }

  // Drawn desaturated (the greying effect).
  bool grey() const { return grey_; }
  void SetGrey(bool on) { grey_ = on; }
  TextureFilter* textureFilter() const { return filter_; }
  void SetTextureFilter(TextureFilter* filter) { filter_ = filter; }

  // Fades the transition tint (multiplied with the colour when drawn).
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color tint() const { return tint_; }

  RectTransform& rectTransform() const;

  // Builds the mesh in local space for a rectangle `rect` (the node's own).
  virtual void PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext& context) = 0;
  // Whether a point in local space hits the graphic.
  virtual bool HitTest(Vec2 local, const Rect& rect) const;
  virtual void SetNativeSize() {}

  // Runs the tint's fade. Once no fade runs it steps out of the frame's passes; a subclass that
  // has per-frame work of its own calls this and then SetNeedsUpdate(true).
  void Update() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Insets raycastPadding_;
  bool grey_ = false;
  TextureFilter* filter_ = nullptr;

  Color tint_ = Color::White();
  Color fadeFrom_, fadeTo_;
  float fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeUnscaled_ = true;
  bool fading_ = false;
  mutable RectTransform* rect_ = nullptr;
  mutable Handle<RectTransform> rectHandle_;
};

}  // namespace eng::ui
