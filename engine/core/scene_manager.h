#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/scene.h"

namespace eng {

class Engine;

enum class LoadSceneMode { Single, Additive };

// What LoadScene and UnloadScene return; a task may co_await it.
class SceneOperation {
 public:
  SceneOperation() : done_(std::make_shared<bool>(true)) {}
  explicit SceneOperation(std::shared_ptr<bool> done) : done_(std::move(done)) {}
  bool IsDone() const { return *done_; }

 private:
  std::shared_ptr<bool> done_;
};

// Registered scenes by number, the loaded ones and the active one. Loads and unloads asked for
// during a frame are carried out at the start of the next frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using ActiveSceneChanged = std::function<void(Scene* previous, Scene* current)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(int index, Builder builder);
  bool IsRegistered(int index) const { return builders_.count(index) > 0; }
  SceneOperation LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
  SceneOperation UnloadScene(int index);

  Scene* ActiveScene() const { return active_; }
  int ActiveSceneIndex() const { return active_ ? active_->index() : -1; }
  bool SetActiveScene(Scene* scene);
  Scene* GetLoadedScene(int index) const;
  std::vector<Scene*> LoadedScenes() const;  // in load order, the persistent scene last
  Scene& PersistentScene() { return *persistent_; }

  // Listeners live as long as the manager; each returns an id for removal.
  int OnActiveSceneChanged(ActiveSceneChanged listener);
  int OnSceneLoaded(std::function<void(Scene*)> listener);
  void RemoveListener(int id);

  // Carries out pending loads and unloads; the engine calls it once per frame.
  void ProcessPending();
  // Destroys every scene; the engine calls it at shut-down.
  void DestroyAll();

 private:
  struct Pending {
    bool load;
    int index;
    LoadSceneMode mode;
    std::shared_ptr<bool> done;
  };
  void DoLoad(const Pending& p);
  void DoUnload(int index);
  void SetActive(Scene* scene);

  Engine& engine_;
  std::map<int, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
  std::map<int, ActiveSceneChanged> activeListeners_;
  std::map<int, std::function<void(Scene*)>> loadedListeners_;
  int nextListener_ = 1;
};

}  // namespace eng
