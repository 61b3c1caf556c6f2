/*
 * Builds tweens that read and write one property of a UI component through a pair of lambdas. Each
 * function takes the manager from the component's engine, converts between the two sets of vector
 * and colour types with T and U, and passes the result through Bind. Bind and KillTweens use the
 * same component pointer as the tag, which is how running tweens are found again.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/engine.h"

namespace eng::ui {
namespace {

// The tweens work on the eng types and the components on those of this namespace; T converts to
// the former, U back.
eng::Vec2 T(Vec2 v) {
  return {v.x, v.y};
}
eng::Vec3 T(Vec3 v) {
  return {v.x, v.y, v.z};
}
eng::Color T(Color c) {
  return {c.r, c.g, c.b, c.a};
}
Vec2 U(eng::Vec2 v) {
  return {v.x, v.y};
}
Vec3 U(eng::Vec3 v) {
  return {v.x, v.y, v.z};
}
Color U(eng::Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Tags the tween with the component and ties it to the component's life.
Tween Bind(Tween t, Component& c) {
  // An empty tween is returned untouched. The link matters because the lambdas hold plain
  // references to the component, which must not be used after it is gone.
  if (t) t.SetTarget(&c).SetLink(c.AliveToken());
  return t;
}

TweenManager& Tweens(Component& c) {
  return c.engine().tweens();
}

}  // namespace

Tween DoAnchorPos(RectTransform& r, Vec2 end, float duration) {
  return Bind(
      Tweens(r).To<eng::Vec2>([&r] { return T(r.anchoredPosition()); },
                              [&r](eng::Vec2 v) { r.SetAnchoredPosition(U(v)); }, T(end), duration),
      r);
}

Tween DoAnchorPosX(RectTransform& r, float end, float duration) {
  return Bind(Tweens(r).To<float>([&r] { return r.anchoredPosition().x; },
                                  [&r](float x) {
                                    // Reads y afresh whenever it writes, so a tween of x and one
                                    // of y can run on the same rectangle without undoing each
                                    // other.
                                    r.SetAnchoredPosition({x, r.anchoredPosition().y});
                                  },
                                  end, duration),
              r);
}

Tween DoAnchorPosY(RectTransform& r, float end, float duration) {
  return Bind(Tweens(r).To<float>([&r] { return r.anchoredPosition().y; },
                                  [&r](float y) {
                                    // The counterpart of DoAnchorPosX: x keeps whatever value it
                                    // has at that moment.
                                    r.SetAnchoredPosition({r.anchoredPosition().x, y});
                                  },
                                  end, duration),
              r);
}

Tween DoSizeDelta(RectTransform& r, Vec2 end, float duration) {
  return Bind(
      Tweens(r).To<eng::Vec2>([&r] { return T(r.sizeDelta()); },
                              [&r](eng::Vec2 v) { r.SetSizeDelta(U(v)); }, T(end), duration),
      r);
}

Tween DoScale(RectTransform& r, Vec3 end, float duration) {
  return Bind(
      Tweens(r).To<eng::Vec3>([&r] { return T(r.localScale()); },
                              [&r](eng::Vec3 v) { r.SetLocalScale(U(v)); }, T(end), duration),
      r);
}

Tween DoScale(RectTransform& r, float end, float duration) {
  // Scales z along with x and y, so a rectangle with another z scale ends up uniform.
  return DoScale(r, Vec3{end, end, end}, duration);
}

Tween DoLocalRotate(RectTransform& r, Vec3 end, float duration, RotateMode mode) {
  // Angles go through Rotate rather than To, since the mode decides how the end angle is reached.
  return Bind(
      Tweens(r).Rotate([&r] { return T(r.localEulerAngles()); },
                       [&r](eng::Vec3 v) { r.SetLocalEulerAngles(U(v)); }, T(end), duration, mode),
      r);
}

Tween DoMove(RectTransform& r, Vec3 end, float duration) {
  return Bind(Tweens(r).To<eng::Vec3>([&r] { return T(r.position()); },
                                      [&r](eng::Vec3 v) { r.SetPosition(U(v)); }, T(end), duration),
              r);
}

Tween DoRotateZ(RectTransform& r, float end, float duration, RotateMode mode) {
  return Bind(Tweens(r).Rotate([&r] { return r.eulerAngles().z; },
                               [&r](float z) {
                                 // Only z is driven; x and y are taken from the current angles at
                                 // each write.
                                 Vec3 e = r.eulerAngles();
                                 r.SetEulerAngles({e.x, e.y, z});
                               },
                               end, duration, mode),
              r);
}

Tween DoColor(Graphic& g, Color end, float duration) {
  // Writes alpha together with the colour, so a DoFade running on the same graphic would compete
  // with it.
  return Bind(Tweens(g).To<eng::Color>([&g] { return T(g.color()); },
                                       [&g](eng::Color c) { g.SetColor(U(c)); }, T(end), duration),
              g);
}

Tween DoFade(Graphic& g, float end, float duration) {
  // Touches alpha alone, which lets the colour change independently meanwhile.
  return Bind(Tweens(g).To<float>([&g] { return g.color().a; }, [&g](float a) { g.SetAlpha(a); },
                                  end, duration),
              g);
}

Tween DoFade(CanvasGroup& group, float end, float duration) {
  return Bind(Tweens(group).To<float>([&group] { return group.alpha(); },
                                      [&group](float a) { group.SetAlpha(a); }, end, duration),
              group);
}

Tween DoFillAmount(Image& image, float end, float duration) {
  return Bind(Tweens(image).To<float>([&image] { return image.fillAmount(); },
                                      [&image](float f) { image.SetFillAmount(f); }, end, duration),
              image);
}

int KillTweens(Component& c, bool complete) {
  // Matches by the Component pointer that Bind set. Tweens of different properties of c share that
  // tag and stop together, while those of other components on the same node go on.
  return Tweens(c).Kill(&c, complete);
}

}  // namespace eng::ui
