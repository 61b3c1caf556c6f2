/*
 * Owns a scene's root objects, tells the engine when one is added, and runs their destroy step
 * before DestroyAll frees them.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

Scene::Scene(Engine& engine, int index) : engine_(engine), index_(index) {}

Scene::~Scene() {
  roots_.clear();
}

GameObject* Scene::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(engine_, this, std::move(name)));
  GameObject* raw = roots_.back().get();
  engine_.TreeChanged();
  return raw;
}

void Scene::DestroyAll() {
  // The size is re-read each pass, so a root appended during RunDestroy gets its turn too.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroy();
  roots_.clear();
}

}  // namespace eng
