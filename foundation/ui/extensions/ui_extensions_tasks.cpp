/*
 * Runs actions after a wait and drives the countdown text. The DelayTask overloads wrap their wait
 * in TaskDelayer and start it on the owner, while BeginCountDown is a coroutine that the caller
 * has to start.
 */
#include "engine/ui/text.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

UiExtensions::Clock DeviceClock() {
  if (LocalTime* time = AppServices::Current().localTime)
    return [time] { return time->GetLocalNow(); };
  return LocalTime::SystemLocalNow;
}

}  // namespace

eng::TaskHandle UiExtensions::DelayTask(eng::Component& owner, std::function<void()> action,
                                        float seconds) {
  return owner.StartTask(TaskDelayer(std::move(action), eng::Seconds{seconds}));
}

eng::TaskHandle UiExtensions::DelayTask(eng::Component& owner, std::function<void()> action) {
  return owner.StartTask(TaskDelayer(std::move(action), eng::NextFrame{}));
}

eng::Task UiExtensions::BeginCountDown(eng::Handle<eng::ui::Text> field, TimeSpan remaining,
                                       std::function<void()> onTimeOut, Clock clock) {
  if (!clock) clock = DeviceClock();
  // The end is fixed once as a clock reading, so waits that run longer than 0.2 s do not add up
  // and delay the timeout.
  const int64_t target = clock().Ticks() + remaining.count();
  for (int64_t now = clock().Ticks(); now < target; now = clock().Ticks()) {
    // The text is looked up again after each wait; if it has gone, the countdown still runs on and
    // calls onTimeOut.
    if (eng::ui::Text* text = field.get()) text->SetText(ConvertToPersian(TimeSpan(target - now)));
    co_await eng::Seconds{0.2};
  }
  if (eng::ui::Text* text = field.get()) text->SetText(ConvertToPersian(TimeSpan::zero()));
  if (onTimeOut) onTimeOut();
}

}  // namespace brimble
