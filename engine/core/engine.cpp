/*
 * Drives the frame and keeps the records behind it: the component registry, the three lifecycle
 * passes, the lists by kind and the destroy queues. A component enters through Register,
 * SyncPasses moves it between passes as its flags change, and Unregister takes it out again.
 * Registry and pass slots are only emptied while hooks run and are reclaimed at the end of the
 * frame, so a hook can remove components under a running loop.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()), scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  // Components unregister from members declared after scenes_, which are destroyed before it, so
  // the scenes are emptied here while those members still exist.
  scenes_->DestroyAll();
  tasks_.StopEverything();
  tweens_->KillAll();
}

void Engine::Frame(double realSeconds) {
  clock_.Advance(realSeconds);
  mainThread_->Drain();
  scenes_->ProcessPending();

  // nextOrder_ is read as each pass begins: a component added by a Start hook waits for the next
  // frame, while one started here can get its first Update in this frame.
  starts_.Run(nextOrder_, [this](Component* c) {
    if (c->started_ || !c->isActiveAndEnabled()) return;
    c->started_ = true;
    SyncPasses(c);  // from the starts to the updates, before Start can change its state again
    c->Start();
  });
  updates_.Run(nextOrder_, [](Component* c) {
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  });
  tasks_.RunPhase(TaskPhase::Update);
  tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  lateUpdates_.Run(nextOrder_, [](Component* c) {
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  });
  if (renderHook_) renderHook_();
  tasks_.RunPhase(TaskPhase::EndOfFrame);
  RunDestroyQueue();

  if (componentsDirty_) {
    std::erase(components_, nullptr);
    // Unregister finds a component by its index, so the indices must follow the compaction: from
    // [A, null, C], C moves from 2 to 1.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    componentsDirty_ = false;
  }
  starts_.Compact();
  updates_.Compact();
  lateUpdates_.Compact();
}

void Engine::StepFrames(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Frame(seconds);
}

template <class F>
void Engine::ForEachComponent(F&& f) {
  // The count is fixed first, so components added by a hook are not visited.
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
  // Detach looks a root up in its current scene's list, so it must run before the scene pointer
  // changes.
  std::unique_ptr<GameObject> self = object->Detach();
  self->SetSceneRecursive(&persistent);
  persistent.roots_.push_back(std::move(self));
}

void Engine::Register(Component* c) {
  c->registryIndex_ = components_.size();
  c->order_ = nextOrder_++;
  TreeChanged();
  components_.push_back(c);
}

void Engine::SyncPasses(Component* c) {
  // A newly enabled component is in starts_ only. Once started_ is set it moves to the two
  // per-frame passes, and with needsUpdate_ false it is then in none.
  const bool live = c->onEnabled_ && !c->destroyed_ && c->registryIndex_ != static_cast<size_t>(-1);
  const bool frames = live && c->started_ && c->needsUpdate_;
  auto follow = [c](ComponentPass& pass, bool& in, bool want) {
    if (in == want) return;
    in = want;
    if (want)
      pass.Add(c, c->order_);
    else
      pass.Remove(c, c->order_);
  };
  follow(starts_, c->inStarts_, live && !c->started_);
  follow(updates_, c->inUpdates_, frames && !c->noUpdate_);
  follow(lateUpdates_, c->inLateUpdates_, frames && !c->noLateUpdate_);
}

void Engine::Unregister(Component* c) {
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    componentsDirty_ = true;
  }
  // With the index cleared, SyncPasses no longer counts the component as live and drops it from
  // the passes that hold it.
  c->registryIndex_ = static_cast<size_t>(-1);
  TreeChanged();
  SyncPasses(c);
  if (c->listedAs_) {  // gone without OnDisable: its scene was torn down
    std::erase(*c->listedAs_, c);
    c->listedAs_ = nullptr;
  }
}

void Engine::ListAs(Component* c, std::type_index kind) {
  if (c->listedAs_) return;
  c->listedAs_ = &listed_[kind];
  c->listedAs_->push_back(c);
}

void Engine::UnlistAs(Component* c, std::type_index kind) {
  auto it = listed_.find(kind);
  if (!c->listedAs_ || it == listed_.end() || &it->second != c->listedAs_) return;
  std::erase(*c->listedAs_, c);
  c->listedAs_ = nullptr;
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
    // Taken out whole, so a component queued by a hook lands in the emptied queue and goes in the
    // next round of the loop.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      c->RunDestroy();
      auto& list = owner.components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
      TreeChanged();
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objects) {
      GameObject* o = h.get();
      if (!o) continue;
      o->RunDestroy();
      // Unlinked from its parent or scene, then freed with its subtree as the pointer leaves
      // scope.
      std::unique_ptr<GameObject> gone = o->Detach();
    }
  }
}

Engine::ConstructionScope::~ConstructionScope() {
  // Only the outermost scope activates. The count is zero by then, so a component that Awake adds
  // to an active object wakes at once.
  if (--engine_.constructing_ > 0) return;
  // Awake may move a root to another scene (DontDestroyOnLoad) or add roots, which reshapes
  // the root lists; walk until a pass finds every root already seen.
  std::vector<Handle<GameObject>> seen;
  // With roots A and B, where A's Awake adds C, round one activates A and B, round two C, and
  // round three finds nothing new and ends the loop.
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
