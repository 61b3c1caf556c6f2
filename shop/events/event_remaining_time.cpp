/*
 * Shows how far an event has run on a slider and a text, and calls back once its end has passed.
 * SetRemainingTime stores the times and starts a tick on the widget itself if it is active, or on
 * the app-wide starter if it is hidden. OnEnable stops the hidden tick before starting its own, so
 * the two never run side by side.
 */
#include "shop/events/event_remaining_time.h"

#include <utility>

#include "foundation/startup/singleton.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {

void EventRemainingTime::SetRemainingTime(std::optional<platform::DateTime> start,
                                          std::optional<platform::DateTime> end,
                                          std::function<void()> onEnd) {
  onTimeEnd = std::move(onEnd);
  StopAllTasks();
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    starter->StopTask(hiddenTick_);
  // Times of an earlier event are never shown for this one.
  const bool both = start && end;
  startTime = both ? start : std::nullopt;
  endTime = both ? end : std::nullopt;
  // Activating a hidden widget runs OnEnable, which already starts a tick. Only a widget that was
  // shown before needs one started below; otherwise two would run.
  const bool wasShown = isActiveAndEnabled();
  gameObject().SetActive(start.has_value());  // showing it starts its tick
  if (!both) return;
  if (isActiveAndEnabled()) {
    if (wasShown) StartTask(Tick(eng::Handle<EventRemainingTime>(this)));
  } else if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull()) {
    hiddenTick_ = starter->StartTask(Tick(eng::Handle<EventRemainingTime>(this)));
  }
}

void EventRemainingTime::OnEnable() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    starter->StopTask(hiddenTick_);
  StartTask(Tick(eng::Handle<EventRemainingTime>(this)));
}

bool EventRemainingTime::UpdateShown() {
  const int64_t start = ServerFrameTicks(*startTime);
  const int64_t end = ServerFrameTicks(*endTime);
  const int64_t now = ServerNowTicks();
  // The check also prevents a division by zero. With start 100, end 200 and now 125 the bar stands
  // at 0.25.
  if (eng::ui::Slider* bar = slider.get(); bar && end > start)
    bar->SetValueWithoutNotify(static_cast<float>(now - start) / static_cast<float>(end - start));
  if (eng::ui::Text* text = remainingTimeDisplayer.get())
    text->SetText(UiExtensions::ConvertToPersian(TimeSpan(end - now), true));
  // At the exact end the difference is 0 and still counts as running.
  return end - now >= 0;
}

eng::Task EventRemainingTime::Tick(eng::Handle<EventRemainingTime> self) {
  while (self) {
    if (self->startTime && self->endTime && !self->UpdateShown()) {
      if (self->onTimeEnd) self->onTimeEnd();
      co_return;
    }
    co_await eng::Seconds{kTickSeconds};
  }
}

}  // namespace brimble
