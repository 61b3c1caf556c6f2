#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()), scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  scenes_->DestroyAll();
  tasks_.StopEverything();
  tweens_->KillAll();
}

void Engine::Frame(double realSeconds) {
  clock_.Advance(realSeconds);
  mainThread_->Drain();
  scenes_->ProcessPending();

  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  tasks_.RunPhase(TaskPhase::Update);
  tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  if (renderHook_) renderHook_();
  tasks_.RunPhase(TaskPhase::EndOfFrame);
  RunDestroyQueue();

  if (componentsDirty_) {
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    componentsDirty_ = false;
  }
}

void Engine::StepFrames(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Frame(seconds);
}

template <class F>
void Engine::ForEachComponent(F&& f) {
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_) f(c);
}

void Engine::Pause(bool paused) {
  ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Focus(bool focused) {
  ForEachComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
  ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
  quitRequested_ = true;
}

GameObject* Engine::CreateObject(std::string name, Scene* scene) {
  if (!scene) scene = scenes_->ActiveScene();
  if (!scene) scene = &scenes_->PersistentScene();
  return scene->CreateObject(std::move(name));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();  // only whole trees survive
  Scene& persistent = scenes_->PersistentScene();
  if (object->scene() == &persistent) return;
  std::unique_ptr<GameObject> self = object->Detach();
  self->SetSceneRecursive(&persistent);
  persistent.roots_.push_back(std::move(self));
}

void Engine::Register(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
}

void Engine::Unregister(Component* c) {
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    componentsDirty_ = true;
  }
  c->registryIndex_ = static_cast<size_t>(-1);
}

void Engine::QueueDestroy(GameObject* o) {
  destroyObjects_.push_back(o);
}

void Engine::QueueDestroy(Component* c) {
  destroyComponents_.push_back(c);
}

void Engine::RunDestroyQueue() {
  // OnDestroy may destroy more; those go in the same pass.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      c->RunDestroy();
      auto& list = owner.components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objects) {
      GameObject* o = h.get();
      if (!o) continue;
      o->RunDestroy();
      std::unique_ptr<GameObject> gone = o->Detach();
    }
  }
}

Engine::ConstructionScope::~ConstructionScope() {
  if (--engine_.constructing_ > 0) return;
  // Awake may move a root to another scene (DontDestroyOnLoad) or add roots, which reshapes
  // the root lists; walk until a pass finds every root already seen.
  std::vector<Handle<GameObject>> seen;
  for (bool more = true; more;) {
    more = false;
    std::vector<Handle<GameObject>> roots;
    for (Scene* s : engine_.scenes_->LoadedScenes())
      for (auto& root : s->roots_) roots.emplace_back(root.get());
    for (Handle<GameObject>& root : roots) {
      if (!root || std::find(seen.begin(), seen.end(), root) != seen.end()) continue;
      seen.push_back(root);
      root->Activate();
      more = true;
    }
  }
}

}  // namespace eng
