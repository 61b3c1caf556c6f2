#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip/clip.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace eng::clip {

// A component whose named operations clip events call. The player calls every receiver on its
// own object.
class ClipEventReceiver {
 public:
  virtual ~ClipEventReceiver() = default;
  virtual void OnClipEvent(std::string_view function) = 0;
};

// Plays the clips of one controller on its object. It plays while it is enabled and its object
// is active; disabling the component freezes the pose where it is and enabling it goes on from
// there, while an object shown again starts over at the default clip. Bool parameters and
// triggers choose the next clip through the controller's transitions.
class ClipPlayer : public Component {
 public:
  // The sprites that frame curves name.
  std::function<std::shared_ptr<render::Sprite>(std::string_view)> sprites;

  // Sets the controller and starts its default clip at its start.
  void SetController(std::shared_ptr<const Controller> controller);
  const Controller* controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Plays `clip` from `normalizedTime` of its length; below 0 the clip waits that share of its
  // length on its first frame before it starts. A clip the controller lacks is reported once
  // and changes nothing (false).
  bool Play(std::string_view clip, float normalizedTime = 0);

  std::string_view CurrentClipName() const;
  float CurrentClipLength() const;
  // Seconds into the current clip (negative while waiting); normalised by its length.
  float ClipTime() const { return time_; }
  float NormalizedTime() const;

  // Puts the current pose on the targets now.
  void Apply();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Start(const Clip* clip, float seconds);
  void Advance(float dt);
  void FireEvents(float from, float to, bool includeFrom);
  bool TakeTransition(bool atEnd);
  GameObject* Target(size_t curve);
  void Report(std::string_view what);

  std::shared_ptr<const Controller> controller_;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  bool atStart_ = true;  // events at the start time have not fired yet
  bool ended_ = false;   // a clip that does not loop reached its end
  bool restart_ = false;
  uint64_t generation_ = 0;  // counts clip starts, so an event that starts another stops firing
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
  std::vector<Handle<GameObject>> targets_;
  std::vector<bool> resolved_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace eng::clip
