#pragma once
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/json/date_time.h"

namespace brimble {

// A bar of how much of an event's time has passed, with the time left, ticking every second on
// the server clock. It shows only while it holds a start; without both times it idles.
class EventRemainingTime : public eng::Component {
 public:
  static constexpr double kTickSeconds = 1;

  eng::Handle<eng::ui::Slider> slider;
  eng::Handle<eng::ui::Text> remainingTimeDisplayer;
  std::optional<platform::DateTime> startTime, endTime;
  std::function<void()> onTimeEnd;

  void SetRemainingTime(std::optional<platform::DateTime> start,
                        std::optional<platform::DateTime> end, std::function<void()> onEnd);

  void OnEnable() override;

 private:
  static eng::Task Tick(eng::Handle<EventRemainingTime> self);
  bool UpdateShown();  // false once the end has passed

  // The tick started while the widget was hidden, on the app-wide starter.
  eng::TaskHandle hiddenTick_;
};

}  // namespace brimble
