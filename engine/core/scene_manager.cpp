/*
 * Queues scene loads and unloads and carries them out in request order when ProcessPending runs.
 * Each request shares a done flag with the SceneOperation its caller holds, set once the request
 * has been handled. The active scene is a plain pointer to one of the loaded scenes, so code that
 * removes a scene must also move or clear it.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, Scene::kPersistentScene)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int index, Builder builder) {
  builders_[index] = std::move(builder);
}

SceneOperation SceneManager::LoadScene(int index, LoadSceneMode mode) {
  auto done = std::make_shared<bool>(false);
  // An unregistered index never enters the queue, so DoLoad can count on a builder; the caller
  // gets an operation that is already done.
  if (!IsRegistered(index)) {
    Log::Error("scene " + std::to_string(index) + " is not registered");
    *done = true;
    return SceneOperation(done);
  }
  pending_.push_back({true, index, mode, done});
  return SceneOperation(done);
}

SceneOperation SceneManager::UnloadScene(int index) {
  auto done = std::make_shared<bool>(false);
  pending_.push_back({false, index, LoadSceneMode::Additive, done});
  return SceneOperation(done);
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || scene->index() == Scene::kPersistentScene) return false;
  if (std::none_of(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; }))
    return false;
  SetActive(scene);
  return true;
}

void SceneManager::SetActive(Scene* scene) {
  if (scene == active_) return;
  Scene* previous = active_;
  active_ = scene;
  // Iterating a copy lets a listener add or remove listeners; one removed midway is still called
  // this round.
  auto listeners = activeListeners_;
  for (auto& [id, l] : listeners) l(previous, scene);
}

Scene* SceneManager::GetLoadedScene(int index) const {
  if (index == Scene::kPersistentScene) return persistent_.get();
  for (auto& s : loaded_)
    if (s->index() == index) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : loaded_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

int SceneManager::OnActiveSceneChanged(ActiveSceneChanged listener) {
  activeListeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

int SceneManager::OnSceneLoaded(std::function<void(Scene*)> listener) {
  loadedListeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

void SceneManager::RemoveListener(int id) {
  activeListeners_.erase(id);
  loadedListeners_.erase(id);
}

void SceneManager::ProcessPending() {
  // Requests made by builders or listeners during the batch land in the emptied list and wait for
  // the next call.
  auto batch = std::move(pending_);
  pending_.clear();
  for (const Pending& p : batch) {
    if (p.load)
      DoLoad(p);
    else
      DoUnload(p.index);
    *p.done = true;
  }
}

void SceneManager::DoUnload(int index) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [index](auto& s) { return s->index() == index; });
  // An index that isn't loaded is ignored, yet its operation still ends up done. Of two scenes
  // with the same index, the one loaded first goes.
  if (it == loaded_.end()) return;
  std::unique_ptr<Scene> scene = std::move(*it);
  loaded_.erase(it);
  // Listeners run before the objects are destroyed, so the outgoing scene is still readable. With
  // 3 and 5 loaded and 3 active, unloading 3 reports (3, 5).
  if (active_ == scene.get()) SetActive(loaded_.empty() ? nullptr : loaded_.front().get());
  scene->DestroyAll();
}

void SceneManager::DoLoad(const Pending& p) {
  if (p.mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) {
      std::unique_ptr<Scene> scene = std::move(loaded_.back());
      loaded_.pop_back();
      // Cleared without a notification, so SetActive below can't pass listeners a pointer to a
      // freed scene.
      if (active_ == scene.get()) active_ = nullptr;
      scene->DestroyAll();
    }
  }
  loaded_.push_back(std::make_unique<Scene>(engine_, p.index));
  Scene* scene = loaded_.back().get();
  {
    Engine::ConstructionScope building(engine_);
    builders_[p.index](*scene);
  }
  if (p.mode == LoadSceneMode::Single || !active_) SetActive(scene);
  auto listeners = loadedListeners_;
  for (auto& [id, l] : listeners) l(scene);
}

void SceneManager::DestroyAll() {
  // Dropped requests keep their done flag false.
  pending_.clear();
  while (!loaded_.empty()) {
    std::unique_ptr<Scene> scene = std::move(loaded_.back());
    loaded_.pop_back();
    scene->DestroyAll();
  }
  active_ = nullptr;
  persistent_->DestroyAll();
}

}  // namespace eng
