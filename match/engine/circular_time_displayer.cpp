/*
 * Runs a countdown ring from a stored time down to zero. A caller first assigns a total or a
 * window; ShowRemainingTime then clears the previous run, sets out the tick marks and starts the
 * Countdown task, which writes the seconds and changes the colour while a tween drains the fill.
 * StopTime ends the task, the tween and the sound and hides the ring, but keeps the assigned time.
 */
#include "match/engine/circular_time_displayer.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble {
namespace {

const eng::ui::Color kGreen{0, 1, 0, 1};
const eng::ui::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const eng::ui::Color kRed{1, 0, 0, 1};
constexpr int kErrorSeverity = 4;

}  // namespace

void CircularTimeDisplayer::AssignAvailableTime(float time) {
  time_ = time;
  // Drops an earlier window, which would otherwise take precedence over the full total when the
  // ring starts.
  window_.reset();
}

void CircularTimeDisplayer::AssignAvailableTime(const brimble::Countdown& window) {
  time_ = window.total;
  window_ = window;
}

void CircularTimeDisplayer::PlaceAt(eng::ui::RectTransform& position) {
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(gameObject());
  rect->SetParent(&position.gameObject(), false);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetLocalScale(1.0f);
  rect->SetAsLastSibling();
}

void CircularTimeDisplayer::ShowRemainingTime(bool pop, bool thisPlayer) {
  if (!time_) {
    eng::Log::Error(kTimerTimesMissing);
    return;
  }
  float total = *time_;
  float remaining = window_ ? window_->Remaining(engine()) : total;
  if (total < 0) {
    if (bugEvent) {
      bugEvent(kErrorSeverity, "Duration is negative");
    } else if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
      analytics->BugEvent(kErrorSeverity, "Duration is negative");
    }
    // Storing the fallback keeps a later start from reporting the same time again, and the window
    // goes because its total is the negative one.
    total = remaining = kNegativeFallback;
    time_ = total;
    window_.reset();
  }
  // Must come before the activation below: it hides the object as well as ending the previous run.
  StopTime();
  gameObject().SetActive(true);
  int n = static_cast<int>(total);
  eng::ui::RectTransform* parent = separatorParent.get();
  // Marks are kept between runs, so only the shortfall is made; the loop ends early if the factory
  // returns null.
  while (timeSeparatorOneSecond && parent && static_cast<int>(separators_.size()) < n) {
    eng::GameObject* mark = timeSeparatorOneSecond(parent->gameObject());
    if (!mark) break;
    auto* r = eng::ui::RectTransform::Of(*mark);
    r->SetLocalScale(1.0f);
    r->SetAnchoredPosition({0, 0});
    separators_.push_back(mark);
  }
  for (int i = 0; i < static_cast<int>(separators_.size()); ++i) {
    eng::GameObject* mark = separators_[static_cast<size_t>(i)];
    mark->SetActive(i < n);
    // Ten whole seconds put the marks 36 degrees apart; surplus marks stay hidden until a longer
    // run needs them.
    if (i < n) eng::ui::RectTransform::Of(*mark)->SetLocalRotationZ(i * 360.0f / n);
  }
  countdown_ = StartTask(Countdown(total, remaining, pop, thisPlayer));
}

eng::Task CircularTimeDisplayer::Countdown(float total, float remaining, bool pop,
                                           bool thisPlayer) {
  eng::ui::Image* ring = CircularDisplayer.get();
  SetColor(kGreen);
  if (ring) ring->SetFillAmount(total > 0 ? remaining / total : 0);
  int whole = static_cast<int>(total);
  int n = static_cast<int>(remaining);
  Write(n);
  // The fraction is spent first so that the number changes on whole seconds: with 7.4 left it
  // shows 7, waits 0.4, then drains the fill over 7 seconds.
  co_await eng::Seconds{remaining - static_cast<float>(n)};
  if (ring)
    tween_ = eng::ui::DoFillAmount(*ring, 0, static_cast<float>(n)).SetEase(eng::EaseType::Linear);
  for (; n >= 0; --n) {
    Write(n);
    // Below a whole second there is no share to colour by.
    if (whole > 0) {
      // With a total of 10, n = 6 gives 0.6 and turns yellow, and n = 3 gives 0.3 and turns red.
      float share = static_cast<float>(n) / static_cast<float>(whole);
      if (share <= 0.67f && color() != kYellow) SetColor(kYellow);
      if (share <= 0.34f) {
        MatchAudioLink* sound = audio.get();
        // This step repeats every second, so the check keeps a sound already playing from starting
        // over.
        if (thisPlayer && sound && !sound->IsPlaying(MatchSound::CountDown))
          sound->Play(MatchSound::CountDown, false);
        SetColor(kRed);
        if (pop) Pulse();
      }
    }
    co_await eng::Seconds{1.0};
  }
}

void CircularTimeDisplayer::Pulse() {
  if (!withPop) return;
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gameObject());
  float half = popAnimation.Duration * 0.5f;
  eng::Sequence s = engine().tweens().CreateSequence();
  s.Append(eng::ui::DoScale(rect, popScale, half).SetEase(eng::EaseType::OutQuad));
  s.Append(eng::ui::DoScale(rect, 1.0f, half).SetEase(eng::EaseType::InQuad));
  s.SetTarget(&rect).SetLink(rect.AliveToken());
}

void CircularTimeDisplayer::StopTime() {
  StopTask(countdown_);
  if (tween_) tween_.Kill();
  tween_ = {};
  // Killed before the scale is reset, since a pulse cut short could leave the ring enlarged.
  eng::ui::KillTweens(*eng::ui::RectTransform::Of(gameObject()));
  eng::ui::RectTransform::Of(gameObject())->SetLocalScale(1.0f);
  gameObject().SetActive(false);
  if (MatchAudioLink* sound = audio.get()) sound->Stop(MatchSound::CountDown);
}

void CircularTimeDisplayer::SetColor(eng::ui::Color c) {
  if (eng::ui::Image* ring = CircularDisplayer.get()) ring->SetColor(c);
}

eng::ui::Color CircularTimeDisplayer::color() const {
  eng::ui::Image* ring = CircularDisplayer.get();
  return ring ? ring->color() : kGreen;
}

void CircularTimeDisplayer::Write(int seconds) {
  shownSeconds_ = seconds;
  if (eng::ui::Text* t = remainingSeconds.get()) t->SetText(std::to_string(seconds));
}

int CircularTimeDisplayer::visibleSeparators() const {
  int n = 0;
  for (eng::GameObject* mark : separators_) n += mark->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace brimble
