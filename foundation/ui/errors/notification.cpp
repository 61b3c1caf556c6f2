/*
 * Runs toasts one at a time, with a single task and a single tween in charge of the bar. Show
 * fills the bar and starts Opening, which widens it, holds it and starts Closing, which shrinks it
 * and passes the next waiting toast to Show. A tap while the toast is held starts Closing early.
 * Left alone, with the default times, waiting toasts open 0.6 + 5 + 0.6 + 1 = 7.2 seconds apart.
 */
#include "foundation/ui/errors/notification.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"

namespace brimble {

eng::ui::Color NotificationColor(NotificationType type) {
  auto rgb = [](int r, int g, int b) {
    return eng::ui::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
  };
  switch (type) {
    case NotificationType::Negative:
      return rgb(230, 60, 60);
    case NotificationType::Neutral:
      return rgb(60, 207, 230);
    case NotificationType::Positive:
      return rgb(60, 230, 90);
  }
  return {0, 0, 0, 1};
}

void Notification::ShowNotification(std::string_view text, NotificationType type,
                                    std::function<void()> onClick) {
  NotificationData data{std::string(text), type, std::move(onClick)};
  // The queue counts too, because onScreen_ is already false in the gap between toasts and a new
  // one must not overtake those waiting.
  if (onScreen_ || !notificationQueue_.empty()) {
    notificationQueue_.push_back(std::move(data));
    return;
  }
  Show(std::move(data));
}

void Notification::Show(NotificationData data) {
  if (eng::ui::Text* t = message.get()) t->SetText(data.Message);
  if (eng::ui::Image* image = background.get())
    image->SetColor(NotificationColor(data.NotificationType));
  if (PopupButton* b = button.get()) {
    SetClickAction(*b, [onClick = std::move(data.OnClick),
                        close = eng::BindAlive(this, &Notification::StartClosing)] {
      // onScreen_ is still true here, so a toast raised by the action waits in the queue instead
      // of replacing this one.
      if (onClick) onClick();
      close();
    });
  }
  onScreen_ = true;
  StartOpening();
}

void Notification::StopAnimation() {
  StopTask(animation_);
  animation_ = {};
  // The engine runs the tween, not the task, so it is killed separately; otherwise it could go on
  // setting the width against the next one.
  if (tween_) tween_.Kill();
  tween_ = eng::Tween();
}

void Notification::StartOpening() {
  StopAnimation();
  animation_ = StartTask(Opening());
}

void Notification::StartClosing() {
  StopAnimation();
  animation_ = StartTask(Closing());
}

eng::Tween Notification::TweenWidth(float width, const Animation& animation) {
  eng::ui::RectTransform* toast = rect.get();
  if (!toast) return {};
  eng::Handle<eng::ui::RectTransform> target(toast);
  return engine()
      .tweens()
      .To<float>([target] { return target ? target->rect().width : 0.0f; },
                 [target](float w) {
                   if (target) target->SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, w);
                 },
                 width, animation.Duration)
      .SetEase(animation.Ease)
      .SetTarget(this)
      .SetLink(AliveToken());
}

eng::Task Notification::Opening() {
  if (PopupButton* b = button.get()) b->SetInteractable(false);
  if (eng::ui::Image* image = background.get()) image->SetRaycastTarget(true);
  eng::ui::RectTransform* full = canvas.get();
  tween_ = TweenWidth(full ? full->rect().width : 0.0f, openAnimation);
  co_await tween_;
  tween_ = eng::Tween();
  if (PopupButton* b = button.get()) b->SetInteractable(true);
  co_await eng::Seconds{holdSeconds};
  StartClosing();  // stops this task, which ends here
}

eng::Task Notification::Closing() {
  tween_ = TweenWidth(0, closeAnimation);
  co_await tween_;
  tween_ = eng::Tween();
  // Folded to nothing it still has a line where taps land: it lets them through.
  if (eng::ui::Image* image = background.get()) image->SetRaycastTarget(false);
  onScreen_ = false;
  // With nothing waiting there is no gap: a toast raised after this opens at once.
  if (notificationQueue_.empty()) co_return;
  co_await eng::Seconds{gapSeconds};
  if (notificationQueue_.empty()) co_return;
  NotificationData next = std::move(notificationQueue_.front());
  notificationQueue_.pop_front();
  Show(std::move(next));  // stops this task, which ends here
}

}  // namespace brimble
