#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace brimble {

// The start-up screen's progress bar: a slider whose value is the percentage and a label
// showing it. Moves step one percent at a time, several steps a frame at random, so the bar
// never jumps and never crawls.
class LoadBar : public eng::Component {
 public:
  static constexpr std::string_view kMovingBarTo = "moving bar to ";  // logged with each target
  eng::Handle<eng::ui::Slider> slider;
  eng::Handle<eng::ui::Text> text;
  // Raised when a move ends at 100.
  std::function<void()> Loaded;
  // The target of the latest move. Shared by every running move, so a later move raises the
  // goal of one still running.
  int32_t LoadedPercent = 0;

  // Moves the bar up to `percent` and ends there.
  eng::Task MoveTheBarAsync(int32_t percent);
  // Sets target and bar to `percent` at once.
  void MoveTheBar(int32_t percent);
  // Makes every graphic under the bar transparent.
  void BecomeInvisible();

 private:
  void WriteLabel();
};

}  // namespace brimble
