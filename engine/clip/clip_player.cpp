/*
 * Moves a clip's time forward, poses the nodes its curves name, fires its events and changes clips
 * by the controller's transitions. Each update runs through Advance, which fires the events
 * passed, then tries the transitions, and poses the targets if none was taken. Every change of
 * clip goes through Start, which raises generation_. Event receivers may call back into the
 * player, so the code compares that count after firing and stops when it has changed.
 */
#include "engine/clip/clip_player.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::clip {

void ClipPlayer::SetController(std::shared_ptr<const Controller> controller) {
  // clip_ points into the controller's clips, so Start has to replace it before anything reads it
  // again.
  controller_ = std::move(controller);
  bools_.clear();
  triggers_.clear();
  if (controller_)
    for (const BoolParameter& p : controller_->parameters) bools_[p.name] = p.value;
  Start(controller_ ? controller_->Default() : nullptr, 0);
  Apply();
}

void ClipPlayer::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    Report(std::string("parameter ") + std::string(name));
    return;
  }
  it->second = value;
}

bool ClipPlayer::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void ClipPlayer::SetTrigger(std::string_view name) {
  if (controller_) {
    for (const std::string& t : controller_->triggers)
      if (t == name) {
        // The trigger stays set until a transition uses it, ResetTrigger removes it or a new
        // controller is set. Setting it twice counts as once.
        triggers_.emplace(name);
        return;
      }
  }
  Report(std::string("trigger ") + std::string(name));
}

void ClipPlayer::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool ClipPlayer::Play(std::string_view clipName, float normalizedTime) {
  const Clip* clip = controller_ ? controller_->Find(clipName) : nullptr;
  if (!clip) {
    Report(std::string("clip ") + std::string(clipName));
    return false;
  }
  // Without this, a clip played while the object is inactive would give way to the default clip in
  // OnEnable.
  restart_ = false;
  // On a 2 s clip, -0.5 starts at -1 s, so the first pose holds for one second.
  Start(clip, normalizedTime * clip->length);
  Apply();
  return true;
}

std::string_view ClipPlayer::CurrentClipName() const {
  return clip_ ? std::string_view(clip_->name) : std::string_view();
}

float ClipPlayer::CurrentClipLength() const {
  return clip_ ? clip_->length : 0;
}

float ClipPlayer::NormalizedTime() const {
  return clip_ && clip_->length > 0 ? time_ / clip_->length : 0;
}

void ClipPlayer::Start(const Clip* clip, float seconds) {
  clip_ = clip;
  time_ = seconds;
  atStart_ = true;
  ended_ = false;
  // The count rises even when the same clip starts again, which comparing clip_ would not show.
  ++generation_;
  // The cached targets are indexed by the clip's curves, so a new clip empties them and Target
  // looks each one up on first use.
  targets_.assign(clip ? clip->curves.size() : 0, Handle<GameObject>());
  resolved_.assign(targets_.size(), false);
}

void ClipPlayer::OnEnable() {
  // An object shown again starts its controller over, as a fresh one would.
  if (restart_) {
    restart_ = false;
    if (controller_) Start(controller_->Default(), 0);
  }
  Apply();
}

void ClipPlayer::OnDisable() {
  // Still enabled here means the object went inactive, not that the player was switched off.
  if (enabled()) restart_ = true;
}

void ClipPlayer::Update() {
  float dt = time().deltaTime();
  // While no time passes, transitions are not tried either, so a trigger set then waits.
  if (clip_ && dt > 0) Advance(dt);
}

void ClipPlayer::Advance(float dt) {
  uint64_t generation = generation_;
  float from = time_;
  float to = time_ + dt;
  const float length = clip_->length;
  // The test for a positive length matters: with length 0 the subtraction loop below would never
  // finish. Such a clip takes the other branch and ends there. In a clip of length 1, going from
  // 0.9 by 0.3 fires the events after 0.9 up to 1, wraps to 0.2 and fires those from 0 to 0.2.
  if (clip_->loop && length > 0 && to >= length) {
    // Every loop boundary crossed fires the clip's events once for that loop.
    time_ = to;
    FireEvents(from, length, atStart_);
    if (generation != generation_ || !isActiveAndEnabled()) return;
    while (time_ >= length) time_ -= length;
    atStart_ = true;
    // Tried before the new loop's events fire, so a clip that is left at its end does not fire its
    // opening events again.
    if (TakeTransition(true)) return;
    FireEvents(0, time_, true);
    if (generation != generation_ || !isActiveAndEnabled()) return;
    atStart_ = false;
  } else if (!ended_) {
    bool reachesEnd = to >= length;
    time_ = reachesEnd ? length : to;
    // While the time is negative no event fires and atStart_ stays set, so an event at 0 still
    // fires once the wait is over.
    if (time_ >= 0) {
      FireEvents(from, time_, atStart_);
      if (generation != generation_ || !isActiveAndEnabled()) return;
      atStart_ = false;
    }
    if (reachesEnd) {
      ended_ = true;
      // The end pose is applied before a transition can be taken, because the next clip may not
      // drive the same properties and would leave them short of their final values.
      Apply();
      if (TakeTransition(true)) return;
    }
  }
  // An ended clip still gets here each update, and ended_ keeps its end transitions open, so a
  // trigger set later can still leave it. TakeTransition applies the new pose itself.
  if (!TakeTransition(ended_)) Apply();
}

// The range leaves out `from` unless includeFrom is set, so steps 0 to 0.5 and 0.5 to 1 fire an
// event at 0.5 once, in the first step.
void ClipPlayer::FireEvents(float from, float to, bool includeFrom) {
  uint64_t generation = generation_;
  const Clip* clip = clip_;
  for (const ClipEvent& e : clip->events) {
    bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after || e.time > to) continue;
    // Pose first, so an operation sees the frame its event sits on.
    float keep = time_;
    time_ = e.time;
    Apply();
    // The time is put back before the receivers run; doing it afterwards would overwrite the time
    // of a clip that a receiver started.
    time_ = keep;
    for (const auto& c : gameObject().components())
      if (auto* receiver = dynamic_cast<ClipEventReceiver*>(c.get())) {
        receiver->OnClipEvent(e.function);
        // Returns before the loops go on, as the receiver may have replaced the controller that
        // owns `clip`.
        if (generation != generation_ || !isActiveAndEnabled()) return;
      }
  }
}

// Takes at most one transition per call, the first in the controller's order whose conditions
// hold, so that order is the priority.
bool ClipPlayer::TakeTransition(bool atEnd) {
  if (!controller_ || !clip_) return false;
  for (const Transition& t : controller_->transitions) {
    if (!t.from.empty() && t.from != "*" && t.from != clip_->name) continue;
    if (t.atEnd && !atEnd) continue;
    if (!t.trigger.empty() && !triggers_.contains(t.trigger)) continue;
    if (!t.parameter.empty() && GetBool(t.parameter) != t.value) continue;
    // A transition into the playing clip from "any" needs a trigger, or it would hold it still.
    if (t.to == clip_->name && t.trigger.empty() && !t.atEnd) continue;
    const Clip* next = controller_->Find(t.to);
    if (!next) {
      Report(std::string("clip ") + t.to);
      continue;
    }
    // The trigger is used up only once the next clip is found; a transition skipped above leaves
    // it set.
    if (!t.trigger.empty()) triggers_.erase(triggers_.find(t.trigger));
    Start(next, 0);
    Apply();
    return true;
  }
  return false;
}

// Walks the path one child name at a time, so "a/b" finds a and then b below it, and an empty path
// gives the player's own object. A failed lookup is cached too: a child added later is not found
// until a clip starts again.
GameObject* ClipPlayer::Target(size_t index) {
  if (!resolved_[index]) {
    resolved_[index] = true;
    GameObject* o = &gameObject();
    std::string_view path = clip_->curves[index].path;
    while (o && !path.empty()) {
      size_t slash = path.find('/');
      o = o->FindChild(std::string(path.substr(0, slash)));
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (!o) Report("path " + clip_->curves[index].path + " of clip " + clip_->name);
    targets_[index] = Handle<GameObject>(o);
  }
  return targets_[index].get();
}

void ClipPlayer::Apply() {
  if (!clip_) return;
  float t = time_ < 0 ? 0 : time_;
  for (size_t i = 0; i < clip_->curves.size(); ++i) {
    const Curve& curve = clip_->curves[i];
    Property p;
    if (!PropertyFromName(curve.property, p)) {
      Report("property " + curve.property);
      continue;
    }
    GameObject* o = Target(i);
    if (!o) continue;
    float v = Sample(curve, t);
    if (p == Property::Active) {
      // The player's own object is left alone: once inactive it would stop playing, and the curve
      // could not show it again.
      if (o != &gameObject()) o->SetActive(v >= 0.5f);
      continue;
    }
    ui::RectTransform* rt = ui::RectTransform::Of(*o);
    // Read afresh for each curve, so an X curve and a Y curve on one node keep each other's
    // result.
    ui::Vec2 pos = rt->anchoredPosition();
    ui::Vec3 scale = rt->localScale();
    switch (p) {
      case Property::X:
        rt->SetAnchoredPosition({v, pos.y});
        break;
      case Property::Y:
        rt->SetAnchoredPosition({pos.x, v});
        break;
      case Property::Scale:
        rt->SetLocalScale(v);
        break;
      case Property::ScaleX:
        rt->SetLocalScale({v, scale.y, scale.z});
        break;
      case Property::ScaleY:
        rt->SetLocalScale({scale.x, v, scale.z});
        break;
      case Property::Rotation: {
        ui::Vec3 e = rt->localEulerAngles();
        rt->SetLocalEulerAngles({e.x, e.y, v});
        break;
      }
      case Property::R:
      case Property::G:
      case Property::B:
      case Property::Alpha:
        if (auto* g = o->GetComponent<ui::Graphic>()) {
          ui::Color c = g->color();
          if (p == Property::R) c.r = v;
          if (p == Property::G) c.g = v;
          if (p == Property::B) c.b = v;
          if (p == Property::Alpha) c.a = v;
          g->SetColor(c);
        }
        break;
      case Property::Frame: {
        auto* image = o->GetComponent<ui::Image>();
        // Rounds to the nearest index, so 1.4 picks frame 1 and 1.5 picks frame 2. An index
        // outside the list leaves the sprite as it is.
        auto frame = static_cast<long>(std::lround(v));
        if (image && sprites && frame >= 0 && frame < static_cast<long>(curve.frames.size()))
          image->SetSprite(sprites(curve.frames[static_cast<size_t>(frame)]));
        break;
      }
      case Property::Active:
        break;
    }
  }
}

void ClipPlayer::Report(std::string_view what) {
  std::string key(what);
  // Apply can meet the same missing name on every update, so each message is logged once per
  // player, even across controllers.
  if (reported_.contains(key)) return;
  reported_.insert(key);
  std::string owner = controller_ ? controller_->name : std::string("no controller");
  Log::Error("Clip player on " + gameObject().name() + " (" + owner + "): missing " + key);
}

}  // namespace eng::clip
