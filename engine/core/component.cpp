/*
 * Turns changes of a component's state into lifecycle hook calls and keeps the engine's frame
 * passes in step with them. The enable and disable paths set their flags before calling the hook,
 * so a hook that changes state again does not repeat itself. Nearly everything reaches the engine
 * through gameObject_, so the component must be attached first.
 */
#include "engine/core/component.h"

#include "engine/core/component_log_lines.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

Component::~Component() {
  // RunDestroy has already reset the index to -1, so only a component freed without it unregisters
  // here.
  if (gameObject_ && registryIndex_ != static_cast<size_t>(-1))
    gameObject_->engine().Unregister(this);
}

Engine& Component::engine() const {
  return gameObject_->engine();
}

const FrameClock& Component::time() const {
  return gameObject_->engine().clock();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().TreeChanged();
  // The new flag is kept even when no hook runs; a later activation of the object reads it.
  if (destroyed_ || !gameObject_->activeInHierarchy() || engine().constructing()) return;
  if (enabled)
    RunAwakeAndEnable();
  else
    RunDisable();
}

TaskHandle Component::StartTask(Task task) {
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string(kTaskOnInactiveObject) + gameObject_->name() + "\"");
    return {};
  }
  return TaskHandle(engine().tasks().Start(std::move(task), this));
}

void Component::StopTask(const TaskHandle& handle) {
  if (uint64_t id = handle.id()) engine().tasks().Stop(id);
}

void Component::StopAllTasks() {
  engine().tasks().StopAll(this);
}

int Component::RunningTaskCount() const {
  return engine().tasks().RunningCount(this);
}

void Component::SetNeedsUpdate(bool needs) {
  if (needsUpdate_ == needs) return;
  needsUpdate_ = needs;
  if (gameObject_) engine().SyncPasses(this);
}

void Component::Update() {
  noUpdate_ = true;
  engine().SyncPasses(this);
}

void Component::LateUpdate() {
  noLateUpdate_ = true;
  engine().SyncPasses(this);
}

void Component::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  engine().QueueDestroy(this);
}

void Component::RunAwakeAndEnable() {
  if (destroyed_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Checked again because Awake may have disabled the component or deactivated its object.
  if (enabled_ && !onEnabled_ && !destroyed_ && gameObject_->activeInHierarchy()) {
    onEnabled_ = true;
    engine().SyncPasses(this);
    OnEnable();
  }
}

void Component::RunDisable() {
  if (!onEnabled_) return;
  onEnabled_ = false;
  engine().SyncPasses(this);
  OnDisable();
  // Comes after OnDisable so that a task started by that hook is stopped too.
  StopAllTasks();
}

void Component::RunDestroy() {
  if (destroyed_) return;
  RunDisable();
  StopAllTasks();
  if (awoken_) OnDestroy();
  StopAllTasks();  // OnDestroy may have started more
  destroyed_ = true;
  engine().Unregister(this);
  MarkDead();
}

}  // namespace eng
