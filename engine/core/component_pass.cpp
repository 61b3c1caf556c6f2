#include "engine/core/component_pass.h"

#include <algorithm>

namespace eng {

size_t ComponentPass::Find(uint64_t order) const {
  // Components mostly join in the order they were made: look at the end first.
  if (slots_.empty() || slots_.back().order < order) return slots_.size();
  auto it = std::lower_bound(slots_.begin(), slots_.end(), order,
                             [](const Slot& s, uint64_t o) { return s.order < o; });
  return static_cast<size_t>(it - slots_.begin());
}

void ComponentPass::Add(Component* c, uint64_t order) {
  size_t at = Find(order);
  if (at < slots_.size() && slots_[at].order == order) {
    if (!slots_[at].c) {
      slots_[at].c = c;
      ++members_;
      --holes_;
    }
    return;
  }
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), Slot{order, c});
  ++members_;
  // A slot put in behind the running pass moves the cursor's slot along with it.
  if (running_ && at <= cursor_) ++cursor_;
}

void ComponentPass::Remove(Component* c, uint64_t order) {
  size_t at = Find(order);
  if (at == slots_.size() || slots_[at].order != order || slots_[at].c != c) return;
  slots_[at].c = nullptr;
  --members_;
  ++holes_;
}

bool ComponentPass::Contains(const Component* c, uint64_t order) const {
  size_t at = Find(order);
  return at < slots_.size() && slots_[at].order == order && slots_[at].c == c;
}

void ComponentPass::Compact() {
  if (running_ || holes_ == 0) return;
  std::erase_if(slots_, [](const Slot& s) { return !s.c; });
  holes_ = 0;
}

}  // namespace eng
