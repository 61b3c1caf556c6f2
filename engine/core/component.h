#pragma once
#include <cstddef>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace eng {

class Engine;
class FrameClock;
class GameObject;

// A behaviour attached to a scene object. The engine calls the lifecycle hooks:
// Awake once when its object is first active, OnEnable/OnDisable as it becomes active and
// enabled or stops being so, Start once before its first Update, Update and LateUpdate every
// frame, OnDestroy once at the end of the frame it was destroyed in.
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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;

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
  size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace eng
