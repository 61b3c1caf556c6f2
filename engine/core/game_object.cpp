/*
 * Keeps the object tree in shape and turns changes of active state into lifecycle calls. Moves are
 * built from Detach and Insert, which update the links and activeInHierarchy_ but call no hooks;
 * SetActive and SetParent note the old state first and hand it to FollowActiveChange, which acts
 * if it differs. Activation runs from parent to children, deactivation and destruction from the
 * children up. Destroy only queues the object; the engine later calls RunDestroy and frees it.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so that each component is unregistered before its object's memory goes.
  children_.clear();
  components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below follows this one, unchanged
  activeInHierarchy_ = now;
  for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flags change. Under an inactive parent it is false both before and after, so
  // no hook runs.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  engine_.TreeChanged();
  RefreshActiveInHierarchy();
  FollowActiveChange(was);
}

void GameObject::FollowActiveChange(bool wasActive) {
  bool now = activeInHierarchy();
  // During construction just the flags change; closing the last scope makes the activation calls.
  if (engine_.constructing() || wasActive == now) return;
  if (now)
    Activate();
  else
    Deactivate();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(engine_, scene_, std::move(name));
  GameObject* raw = child.get();
  Insert(std::move(child), -1);
  return raw;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  engine_.TreeChanged();
  // Without a parent the object's own flag alone decides, so one taken from an inactive parent may
  // turn active here. SetParent therefore reads the old state before detaching.
  RefreshActiveInHierarchy();
  return self;
}

void GameObject::Insert(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  engine_.TreeChanged();
  child->RefreshActiveInHierarchy();
  child->SetSceneRecursive(scene_);
  int n = childCount();
  if (index < 0 || index > n) index = n;
  children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, int index) {
  if (parent == parent_ && parent) {
    SetSiblingIndex(index);
    return;
  }
  // Going under itself or a descendant would close the tree into a loop, so such a move does
  // nothing.
  if (parent && (parent == this || parent->IsChildOf(this))) return;
  bool was = activeInHierarchy();
  Scene* scene = parent ? parent->scene_ : scene_;
  std::unique_ptr<GameObject> self = Detach();
  if (parent) {
    parent->Insert(std::move(self), index);
  } else {
    SetSceneRecursive(scene);
    auto& roots = scene->roots_;
    // Counted after Detach, so the index refers to the list without this object: from [A, B, C],
    // moving A to 2 gives [B, C, A].
    int n = static_cast<int>(roots.size());
    if (index < 0 || index > n) index = n;
    roots.insert(roots.begin() + index, std::move(self));
  }
  FollowActiveChange(was);
}

int GameObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  int n = static_cast<int>(list.size());
  if (index < 0 || index >= n) index = n - 1;
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
  // The index is the final position: moving A to 2 in [A, B, C, D] leaves [B, C, D] here and then
  // [B, C, A, D].
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
  engine_.TreeChanged();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  // Stored before Awake runs, so the hook can already find the component with GetComponent.
  components_.push_back(std::move(c));
  engine_.Register(raw);
  if (!engine_.constructing() && activeInHierarchy()) raw->RunAwakeAndEnable();
}

void GameObject::Activate() {
  if (!activeInHierarchy() || destroying_) return;
  // Hooks may add components or children, so walk by index.
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->RunAwakeAndEnable();
    // A hook may have deactivated the object; going on would still call Awake on the components
    // left.
    if (!activeInHierarchy()) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->Activate();
    if (!activeInHierarchy()) return;
  }
}

void GameObject::Deactivate() {
  // Children that were already inactive need no check, since RunDisable returns at once for a
  // component whose OnEnable is not in effect.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Deactivate();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
}

void GameObject::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  engine_.QueueDestroy(this);
}

void GameObject::RunDestroy() {
  destroying_ = true;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroy();
  // A loop of its own, so that OnDisable has run on all of the object's components before the
  // first OnDestroy.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
  MarkDead();
}

}  // namespace eng
