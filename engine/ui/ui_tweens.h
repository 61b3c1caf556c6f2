#pragma once
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

// Tweens of UI properties on the engine's tween manager. Each tween is tagged with the
// component it moves (so KillTweens(component) stops them, as a closing popup does) and dies
// quietly with it.

// Anchored position, size delta, local scale and local rotation of a rectangle.
Tween DoAnchorPos(RectTransform& rect, Vec2 end, float duration);
Tween DoAnchorPosX(RectTransform& rect, float end, float duration);
Tween DoAnchorPosY(RectTransform& rect, float end, float duration);
Tween DoSizeDelta(RectTransform& rect, Vec2 end, float duration);
Tween DoScale(RectTransform& rect, Vec3 end, float duration);
Tween DoScale(RectTransform& rect, float end, float duration);
Tween DoLocalRotate(RectTransform& rect, Vec3 endAngles, float duration,
                    RotateMode mode = RotateMode::Fast);
// World position (the pivot on screen) and world rotation about z.
Tween DoMove(RectTransform& rect, Vec3 end, float duration);
Tween DoRotateZ(RectTransform& rect, float endAngle, float duration,
                RotateMode mode = RotateMode::Fast);

// Colour and alpha of a graphic, alpha of a group, fill of an image.
Tween DoColor(Graphic& graphic, Color end, float duration);
Tween DoFade(Graphic& graphic, float endAlpha, float duration);
Tween DoFade(CanvasGroup& group, float endAlpha, float duration);
Tween DoFillAmount(Image& image, float end, float duration);

// Stops the tweens tagged with `component` (with `complete`, they jump to their ends first).
int KillTweens(Component& component, bool complete = false);

}  // namespace eng::ui
