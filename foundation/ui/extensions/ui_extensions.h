#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/ui/event.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "platform/json/date_time.h"

namespace eng::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace eng::ui

namespace platform::device {
class Device;
}

namespace brimble {

// A span of time in 100-nanosecond ticks, the unit of the app's dates.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Small stateless helpers every screen uses: running an action later, countdown and number
// texts, layout and screen measures, and list shuffling.
class UiExtensions {
 public:
  UiExtensions() = delete;

  // The app's only way of running an action later. The wait runs as a task of `owner`, so the
  // action never runs once the owner's tasks are stopped, or it is disabled or destroyed.
  static eng::TaskHandle DelayTask(eng::Component& owner, std::function<void()> action,
                                   float seconds);
  // Waits for the next frame.
  static eng::TaskHandle DelayTask(eng::Component& owner, std::function<void()> action);
  // Waits for any wait a task may await (EndOfFrame, SecondsRealtime, WaitUntil, a tween...).
  template <class Wait>
  requires(!std::is_arithmetic_v<Wait>) static eng::TaskHandle
      DelayTask(eng::Component& owner, std::function<void()> action, Wait wait) {
    return owner.StartTask(TaskDelayer(std::move(action), std::move(wait)));
  }
  // The task both overloads start: waits once, then runs the action (a missing one is skipped).
  template <class Wait>
  static eng::Task TaskDelayer(std::function<void()> action, Wait wait) {
    co_await std::move(wait);
    if (action) action();
  }

  // The device's local clock, which countdowns measure against.
  using Clock = std::function<platform::DateTime()>;
  // Writes the remaining time into `field` every 0.2 s until it has passed, then writes 00:00 and
  // runs `onTimeOut`. The caller runs the task on one of its components. Without a clock, the
  // app's device clock (or the system's when the app has none) is read.
  static eng::Task BeginCountDown(eng::Handle<eng::ui::Text> field, TimeSpan remaining,
                                  std::function<void()> onTimeOut, Clock clock = {});

  // Duration texts in reading order: "mm:ss", "hh:mm:ss", or "d:hh:mm:ss" from one day up.
  static std::string ConvertToPersian(TimeSpan span);
  // With `alwaysPositive`, a negative span reads as zero.
  static std::string ConvertToPersian(TimeSpan span, bool alwaysPositive);
  // Groups of three digits joined by commas in reading order: 1234567 gives "1,234,567". A
  // negative number comes inside a left-to-right isolate (the two marks below), "-1,500", so that
  // its sign keeps to its digits in right-to-left text.
  static std::string ToPersianWithComma(int32_t value);
  static constexpr std::string_view kLeftToRightIsolate = "\u2066";
  static constexpr std::string_view kPopDirectionalIsolate = "\u2069";
  // Cut at the last space at or before `maxLength` characters, with "..." appended.
  static std::string TruncateAtWord(const std::string& text, int maxLength);
  // Lays the field out on one line, as wide as its text plus `offset`.
  static void SetPreferredSize(eng::ui::Text& field, float offset);
  static bool IsEmailValid(std::string_view text);
  static bool IsEven(int64_t value) { return value % 2 == 0; }

  // The scroll position (0 to 1 per axis) that brings `child`'s centre as close to the middle of
  // the view as the content allows. Empty, with the reason logged, when either is missing, the
  // view has no content or the child is not inside it.
  static std::optional<eng::ui::Vec2> GetNormalizedPosOfObject(eng::ui::ScrollRect* scrollRect,
                                                               eng::ui::RectTransform* obj);
  // Moves the pivot and keeps the rectangle where it is on screen.
  static void ChangePivotWithoutChangingPosition(eng::ui::RectTransform* rect, eng::ui::Vec2 pivot);
  // Changes the column count by `change` and scales cells, spacing and padding so that the
  // grid keeps its width. Returns old count / new count.
  static float ChangeGridLayoutConstraintCountSmoothly(eng::ui::GridLayoutGroup& grid, int change);
  // Canvas units per pixel of the safe area's width, for a 2520-unit-high reference.
  static float ScreenPixelToCanvasRatio(eng::ui::RectTransform& canvas);
  // How much wider than 9:21 the screen is; with `cap`, screens wider than 9:16 give 21/16.
  static float ScreenWidthDifferenceToReferenceResolution(eng::ui::RectTransform& canvas, bool cap);
  // A sprite over the whole texture.
  static std::shared_ptr<eng::render::Sprite> ConvertToSprite(
      std::shared_ptr<eng::render::Texture> texture);
  // Every caller replaces the event's listeners (`removeOthers`), so that an earlier opening's
  // action never runs again.
  static void AddListener(eng::ui::Event<>& event, std::function<void()> action, bool removeOthers);
  // The operating system's SDK level, logged; 0 when not running on Android.
  static int GetAndroidAPILevel(const platform::device::Device& device);

  // Fisher-Yates with the app's shared generator.
  template <class T>
  static void Shuffle(std::vector<T>& list, eng::Random& random) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
      int j = random.Range(0, i + 1);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }
};

}  // namespace brimble
