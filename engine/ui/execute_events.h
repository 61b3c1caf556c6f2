#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng::ui {

// Runs `call` on every active, enabled component of `target` that implements H. Returns whether
// there was one. Handlers are gathered first, so a handler may add or destroy components.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
  if (!target || !target->activeInHierarchy()) return false;
  std::vector<Handle<Component>> found;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) found.emplace_back(c.get());
  for (auto& h : found)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
  return !found.empty();
}

template <class H>
bool CanHandle(const GameObject& object) {
  for (auto& c : object.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The nearest object from `start` upwards that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (CanHandle<H>(*o)) return o;
  return nullptr;
}

// Runs H on the nearest handler from `start` upwards; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
  GameObject* handler = GetEventHandler<H>(start);
  if (handler) Execute<H>(handler, call);
  return handler;
}

}  // namespace eng::ui
