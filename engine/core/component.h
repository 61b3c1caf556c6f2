#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace eng {

class Engine;
class FrameClock;
class GameObject;

// A behaviour attached to a scene object. The engine calls the lifecycle hooks:
// Awake once when its object is first active, OnEnable/OnDisable as it becomes active and
// enabled or stops being so, Start once before its first Update, Update and LateUpdate every
// frame, OnDestroy once at the end of the frame it was destroyed in. A frame's passes visit only
// the components that have something to do in them: a class that does not override Update or
// LateUpdate costs nothing there, and one may step out while it has nothing to do.
class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Engine& engine() const;
  const FrameClock& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs `task` up to its first wait; it then belongs to this component and stops when the
  // component is disabled or destroyed. An inactive component runs nothing.
  TaskHandle StartTask(Task task);
  void StopTask(const TaskHandle& handle);
  void StopAllTasks();
  int RunningTaskCount() const;

  // Destroys this component at the end of the frame.
  void Destroy();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  // Whether Update and LateUpdate should reach this component (the default). One whose
  // per-frame work is done (a finished fade) leaves the frame's passes until it needs them
  // again; said from inside Update, it takes effect after that call.
  void SetNeedsUpdate(bool needs);
  bool needsUpdate() const { return needsUpdate_; }

 private:
  friend class GameObject;
  friend class Engine;

  // The bodies a class gets when it does not override them: they tell the engine that the
  // class has nothing to do there, so it never visits it again. They are private so that an
  // override cannot call them and be taken for a class without the call.
  virtual void Update();
  virtual void LateUpdate();

  void RunAwakeAndEnable();
  void RunDisable();
  void RunDestroy();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnabled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroying_ = false;
  bool destroyed_ = false;
  bool needsUpdate_ = true;
  bool noUpdate_ = false;      // the class has no Update of its own
  bool noLateUpdate_ = false;  // nor a LateUpdate
  // Which of the engine's passes hold it.
  bool inStarts_ = false, inUpdates_ = false, inLateUpdates_ = false;
  size_t registryIndex_ = static_cast<size_t>(-1);
  uint64_t order_ = 0;  // place in the registration sequence: the passes' order
  std::vector<Component*>* listedAs_ = nullptr;  // the engine's list of its kind, while listed
};

}  // namespace eng
