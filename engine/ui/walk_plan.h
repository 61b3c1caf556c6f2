#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"

namespace eng::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// The nodes a walk of one canvas's tree meets, in walking order, with the parts the walk reads
// on each. Finding them takes type tests on every component of the tree; the plan is found
// again only once the engine's trees change shape, so a walk every frame costs its nodes'
// own work.
class WalkPlan {
 public:
  struct Entry {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;               // the first enabled one
    uint32_t firstGroup = 0, groupCount = 0;  // its enabled canvas groups, in groups()
    bool mask = false;
    uint32_t end = 0;  // the entry after its subtree
  };

  // The plan of the tree under `root`, found again when it may have changed.
  const std::vector<Entry>& For(GameObject& root);
  const std::vector<CanvasGroup*>& groups() const { return groups_; }
  // A walk that saw the trees change shape as it ran leaves a plan that no longer holds.
  void DropIfChangedSince(uint64_t treeVersion);

 private:
  void Collect(GameObject& object);

  std::vector<Entry> entries_;
  std::vector<CanvasGroup*> groups_;
  const GameObject* root_ = nullptr;
  uint64_t treeVersion_ = 0;
};

}  // namespace eng::ui
