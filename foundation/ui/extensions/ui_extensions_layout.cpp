/*
 * Measures and adjusts UI rectangles: scroll targets, pivots, grid columns and screen ratios, with
 * a few small wrappers for sprites, listeners and the device level. The functions share no state
 * and work on the objects passed in. The two screen ratios get their screen through ScreenOf and
 * fall back to 1 when a size they divide by is not positive.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/extensions/ui_extensions_log_lines.h"
#include "platform/device/device.h"

namespace brimble {
namespace {

using eng::ui::Rect;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using eng::ui::Vec3;

// The rectangle's own canvas is asked first, then the event system; a default ScreenInfo comes
// back when neither exists.
eng::ui::ScreenInfo ScreenOf(const RectTransform& rect) {
  if (eng::ui::Canvas* canvas = eng::ui::Canvas::Of(rect.gameObject())) return canvas->screen();
  if (eng::ui::EventSystem* events = eng::ui::EventSystem::Find(rect.engine()))
    return events->screen();
  return {};
}

// The scroll position along one axis that centres the content-space coordinate `p`.
float CentredPosition(float p, float contentSize, float contentPivot, float viewSize) {
  // low and high are the content coordinates at the view's middle at either end of the scroll.
  // With content 1000, pivot 0.5 and view 200 they are -400 and 400, so p = 0 gives 0.5 and p =
  // -450 is clamped to 0.
  float low = viewSize / 2 - contentSize * contentPivot;
  float high = contentSize * (1 - contentPivot) - viewSize / 2;
  // Content as large as the view has no scroll range, and the division below would be by zero.
  if (low == high) return 0;
  return eng::ui::Clamp01((p - low) / (high - low));
}

}  // namespace

std::optional<Vec2> UiExtensions::GetNormalizedPosOfObject(eng::ui::ScrollRect* scrollRect,
                                                           RectTransform* obj) {
  if (!scrollRect) {
    eng::Log::Error(kNoScrollRectGiven);
    return std::nullopt;
  }
  if (!obj) {
    eng::Log::Error(kNoObjectGiven);
    return std::nullopt;
  }
  RectTransform* content = scrollRect->content();
  if (!content) {
    eng::Log::Error("GetNormalizedPosOfObject: the scroll view has no content");
    return std::nullopt;
  }
  if (!obj->gameObject().IsChildOf(&content->gameObject())) {
    eng::Log::Error("GetNormalizedPosOfObject: the object is not inside the content");
    return std::nullopt;
  }
  RectTransform* viewport = scrollRect->viewport();
  if (!viewport) viewport = RectTransform::Of(scrollRect->gameObject());

  // The centre goes through world space, so the object may sit at any depth below the content with
  // its own scale and rotation.
  Vec3 world = obj->TransformPoint(obj->rect().center());
  Vec2 p = content->InverseTransformPoint(world).xy();
  // Starting from the current position leaves an axis unchanged when it cannot scroll or its
  // content already fits.
  Vec2 result = scrollRect->normalizedPosition();
  Vec2 contentSize = content->rect().size(), viewSize = viewport->rect().size();
  if (scrollRect->horizontal() && contentSize.x > viewSize.x)
    result.x = CentredPosition(p.x, contentSize.x, content->pivot().x, viewSize.x);
  if (scrollRect->vertical() && contentSize.y > viewSize.y)
    result.y = CentredPosition(p.y, contentSize.y, content->pivot().y, viewSize.y);
  return result;
}

void UiExtensions::ChangePivotWithoutChangingPosition(RectTransform* rect, Vec2 pivot) {
  if (!rect) return;
  Vec2 change = pivot - rect->pivot();
  Vec2 size = rect->rect().size();
  Vec3 scale = rect->localScale();
  // How far the pivot point travels, in the parent's units before rotation: moving the pivot from
  // 0 to 0.5 on a width of 100 at scale 2 gives 100. It is computed before SetPivot, while the old
  // pivot can still be read.
  Vec3 shift{change.x * size.x * scale.x, change.y * size.y * scale.y, 0};
  // The matrix has unit scale because the shift already includes the scale; it just turns the
  // shift into the parent's axes.
  Vec3 rotated = eng::ui::Matrix::TRS({}, rect->localEulerAngles(), {1, 1, 1}).Vector(shift);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(rect->anchoredPosition() + rotated.xy());
}

float UiExtensions::ChangeGridLayoutConstraintCountSmoothly(eng::ui::GridLayoutGroup& grid,
                                                            int change) {
  if (change == 0) return 1;
  const int count = grid.constraintCount();
  // Going from 2 columns to 3 gives 2/3, so a cell 300 wide becomes 200. The casts prevent an
  // integer division, which would give 0 here.
  const float ratio = static_cast<float>(count) / static_cast<float>(count + change);
  grid.SetConstraintCount(count + change);
  grid.SetCellSize(grid.cellSize() * ratio);
  grid.SetSpacing(grid.spacing() * ratio);
  eng::ui::RectOffset p = grid.padding();
  // Margins are whole numbers and lose their fraction: 10 at a ratio of 2/3 becomes 6.
  auto scaled = [ratio](int margin) { return static_cast<int>(ratio * margin); };
  grid.SetPadding({scaled(p.left), scaled(p.right), scaled(p.top), scaled(p.bottom)});
  return ratio;
}

float UiExtensions::ScreenPixelToCanvasRatio(RectTransform& canvas) {
  Rect area = canvas.rect();
  eng::ui::ScreenInfo screen = ScreenOf(canvas);
  if (screen.safeArea.width <= 0 || area.height <= 0) return 1;
  // A canvas of 540 by 1260 units over a safe area 1080 pixels wide gives 540 / 1080 * 2 = 1.
  return area.width / screen.safeArea.width * (2520.0f / area.height);
}

float UiExtensions::ScreenWidthDifferenceToReferenceResolution(RectTransform& canvas, bool cap) {
  eng::ui::ScreenInfo screen = ScreenOf(canvas);
  if (screen.height <= 0) return 1;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // A 3:4 screen has an aspect of 0.75, above 0.5625, so it gives 1.3125 with the cap and 1.75
  // without it.
  if (cap && aspect > 9.0f / 16.0f) return 21.0f / 16.0f;
  return aspect / (9.0f / 21.0f);
}

std::shared_ptr<eng::render::Sprite> UiExtensions::ConvertToSprite(
    std::shared_ptr<eng::render::Texture> texture) {
  return eng::render::Sprite::Create(std::move(texture));
}

void UiExtensions::AddListener(eng::ui::Event<>& event, std::function<void()> action,
                               bool removeOthers) {
  if (removeOthers) event.RemoveAllListeners();
  // An empty action is registered too and does nothing when the event fires.
  event.AddListener([action = std::move(action)] {
    if (action) action();
  });
}

int UiExtensions::GetAndroidAPILevel(const platform::device::Device& device) {
  int level = device.SdkLevel().value_or(0);
  eng::Log::Info(std::string(kApiVersionLine) + std::to_string(level));
  return level;
}

}  // namespace brimble
