#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class GameObject;

// One loaded scene: its root objects. Scenes are addressed by number; the engine also keeps
// one persistent scene (index kPersistentScene) for objects that survive scene loads.
class Scene {
 public:
  static constexpr int kPersistentScene = -1;

  Scene(Engine& engine, int index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int index() const { return index_; }
  Engine& engine() const { return engine_; }
  GameObject* CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;

  void DestroyAll();

  Engine& engine_;
  int index_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
