#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "match/engine/countdown.h"
#include "match/engine/match_links.h"

namespace brimble {

// Logged when the timer is started without both times.
inline constexpr std::string_view kTimerTimesMissing =
    "total time and remaining time should be assigned";

// The countdown ring of a timed choice: a radial fill drains to empty, one tick per whole
// second divides it, the seconds left are written in the middle and the colour runs from green
// to yellow to red; the local player's own ring plays the count-down sound near the end. The
// time is given first and the ring started later, often by another component. The match has
// one ring, which each panel places where it shows it.
class CircularTimeDisplayer : public eng::Component {
 public:
  static constexpr float kNegativeFallback = 15;

  // Scene wiring.
  eng::Handle<eng::ui::Image> CircularDisplayer;
  // Makes one tick mark under its parent (the scene's template).
  std::function<eng::GameObject*(eng::GameObject& parent)> timeSeparatorOneSecond;
  eng::Handle<eng::ui::RectTransform> separatorParent;
  eng::Handle<eng::ui::Text> remainingSeconds;
  float popScale = 1.2f;
  Animation popAnimation{0.3f, eng::EaseType::OutQuad};
  bool withPop = true;
  Link<MatchAudioLink> audio;
  // Analytics' error events (severity, text); unset: the analytics facade.
  std::function<void(int severity, std::string_view message)> bugEvent;

  // The whole window starts when the ring does.
  void AssignAvailableTime(float time);
  // A window taken earlier: the ring shows what is left of it when it starts.
  void AssignAvailableTime(const Countdown& window);
  void ShowRemainingTime(bool withPop, bool thisPlayer);
  void StopTime();
  // Moves the ring under `position`, at its centre.
  void PlaceAt(eng::ui::RectTransform& position);

  bool IsShown() const { return gameObject().activeSelf(); }
  std::optional<float> time() const { return time_; }
  int shownSeconds() const { return shownSeconds_; }
  int visibleSeparators() const;
  eng::ui::Color color() const;

 private:
  eng::Task Countdown(float total, float remaining, bool pop, bool thisPlayer);
  void Pulse();
  void SetColor(eng::ui::Color c);
  void Write(int seconds);

  std::vector<eng::GameObject*> separators_;
  eng::Tween tween_;
  eng::TaskHandle countdown_;
  std::optional<float> time_;
  std::optional<brimble::Countdown> window_;
  int shownSeconds_ = 0;
};

}  // namespace brimble
