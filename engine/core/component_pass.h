#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

// The components one lifecycle pass of a frame visits (Start, Update or LateUpdate), in the
// order they were added to their objects. A frame then costs what the components that have
// work do, not what the whole scene holds. Components may join and leave while the pass
// runs: one that joins ahead of the pass is visited in it, one added to the scene during the
// pass waits for the next frame, as with a walk over every component.
class ComponentPass {
 public:
  // `order` is the component's place in the engine's registration sequence.
  void Add(Component* c, uint64_t order);
  void Remove(Component* c, uint64_t order);
  bool Contains(const Component* c, uint64_t order) const;
  size_t size() const { return members_; }

  // Calls `visit` on each member registered before `limit`.
  template <class F>
  void Run(uint64_t limit, F&& visit);
  // Drops the slots of components that left; never while a pass runs.
  void Compact();

 private:
  struct Slot {
    uint64_t order;
    Component* c;  // null: left since the last compaction
  };
  size_t Find(uint64_t order) const;

  std::vector<Slot> slots_;
  size_t members_ = 0;
  size_t holes_ = 0;
  size_t cursor_ = 0;
  bool running_ = false;
};

template <class F>
void ComponentPass::Run(uint64_t limit, F&& visit) {
  running_ = true;
  // The slot is read again after each visit: a visit may add a slot ahead of the cursor or
  // grow the vector.
  for (cursor_ = 0; cursor_ < slots_.size() && slots_[cursor_].order < limit; ++cursor_)
    if (Component* c = slots_[cursor_].c) visit(c);
  running_ = false;
}

}  // namespace eng
