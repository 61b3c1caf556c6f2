#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component_pass.h"
#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task.h"
#include "engine/tween/tween_manager.h"

namespace eng {

// The engine: clock, scenes, objects, tasks, tweens and the main-thread queue.
// One frame: posted actions, pending scene loads, Start, Update, tasks, tweens, LateUpdate,
// drawing (the render hook), end-of-frame tasks, then the destruction of destroyed objects.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  TaskScheduler& tasks() { return tasks_; }
  TweenManager& tweens() { return *tweens_; }
  MainThreadQueue& mainThread() { return *mainThread_; }
  std::shared_ptr<MainThreadQueue> mainThreadShared() { return mainThread_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }

  // Runs one frame that lasted `realSeconds`. Tests call it to step the clock by hand.
  void Frame(double realSeconds);
  void Step(double seconds) { Frame(seconds); }
  // Steps `frames` frames of `seconds` each.
  void StepFrames(int frames, double seconds = 1.0 / 60.0);
  void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
  // How many components the next frame's Start, Update and LateUpdate passes hold.
  struct PassSizes {
    size_t starts = 0, updates = 0, lateUpdates = 0;
  };
  PassSizes passSizes() const { return {starts_.size(), updates_.size(), lateUpdates_.size()}; }
  // Changes whenever an object tree changes shape: an object made, moved, reordered,
  // activated, deactivated or gone, a component added, enabled, disabled or gone. What is
  // derived from the trees' shape alone is kept while it reads the same.
  uint64_t treeVersion() const { return treeVersion_; }

  // Whether the display keeps the screen on (no dimming, no sleep) while the app runs.
  bool screenNeverSleeps() const { return screenNeverSleeps_; }
  void SetScreenNeverSleeps(bool never) { screenNeverSleeps_ = never; }

  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // A new root object in `scene` (the active scene when null, the persistent one when none).
  GameObject* CreateObject(std::string name, Scene* scene = nullptr);
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // Like FindObjectOfType, but the scenes' root objects are looked at before anything under
  // them: an app-wide system sits on a root, and the walk of a built menu to reach it costs
  // milliseconds a frame.
  template <class T>
  T* FindSystemOfType(bool includeInactive = false);

  // Components of one kind that keep themselves listed while enabled (List in OnEnable, Unlist
  // in OnDisable), so that a frame finds them without a walk of every tree. In listing order.
  template <class T>
  void List(T* c) {
    ListAs(c, typeid(T));
  }
  template <class T>
  void Unlist(T* c) {
    UnlistAs(c, typeid(T));
  }
  template <class T>
  std::vector<T*> Listed() const;

  // While a construction scope is open, objects and components are built without lifecycle
  // calls; closing the last one activates everything that is active. Scene builders run
  // inside one, so references can be wired before Awake.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructing_; }
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };
  bool constructing() const { return constructing_ > 0; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Scene;

  void Register(Component* c);
  void Unregister(Component* c);
  // Puts `c` in the passes its state asks for and takes it out of the others.
  void SyncPasses(Component* c);
  void ListAs(Component* c, std::type_index kind);
  void TreeChanged() { ++treeVersion_; }
  void UnlistAs(Component* c, std::type_index kind);
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);
  void RunDestroyQueue();
  template <class F>
  void ForEachComponent(F&& f);

  FrameClock clock_;
  TaskScheduler tasks_{clock_};
  std::unique_ptr<TweenManager> tweens_;
  std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
  Random random_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void()> renderHook_;

  std::vector<Component*> components_;  // every component; null slots are compacted per frame
  bool componentsDirty_ = false;
  uint64_t nextOrder_ = 0;
  uint64_t treeVersion_ = 0;
  ComponentPass starts_, updates_, lateUpdates_;
  std::unordered_map<std::type_index, std::vector<Component*>> listed_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  int constructing_ = 0;
  bool quitRequested_ = false;
  bool screenNeverSleeps_ = false;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
  for (Scene* s : scenes_->LoadedScenes())
    for (auto& root : s->roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Engine::FindSystemOfType(bool includeInactive) {
  for (Scene* s : scenes_->LoadedScenes())
    for (auto& root : s->roots())
      if (includeInactive || root->activeInHierarchy())
        if (T* t = root->GetComponent<T>()) return t;
  return FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> Engine::Listed() const {
  std::vector<T*> out;
  if (auto it = listed_.find(typeid(T)); it != listed_.end())
    for (Component* c : it->second) out.push_back(static_cast<T*>(c));
  return out;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene* s : scenes_->LoadedScenes())
    for (auto& root : s->roots()) {
      auto sub = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), sub.begin(), sub.end());
    }
  return out;
}

}  // namespace eng
