#include "engine/tween/node_pool.h"

namespace eng::tween_detail {

NodePool::~NodePool() {
  for (Shelf& shelf : shelves_)
    for (void* block : shelf.idle) ::operator delete(block, shelf.bytes);
}

NodePool::Shelf& NodePool::ShelfFor(size_t bytes) {
  for (Shelf& shelf : shelves_)
    if (shelf.bytes == bytes) return shelf;
  return shelves_.emplace_back(Shelf{bytes, {}});
}

void* NodePool::Allocate(size_t bytes) {
  Shelf& shelf = ShelfFor(bytes);
  if (shelf.idle.empty()) return ::operator new(bytes);
  void* block = shelf.idle.back();
  shelf.idle.pop_back();
  return block;
}

void NodePool::Deallocate(void* block, size_t bytes) {
  Shelf& shelf = ShelfFor(bytes);
  if (shelf.idle.size() >= kMaxIdle) {
    ::operator delete(block, bytes);
    return;
  }
  shelf.idle.push_back(block);
}

}  // namespace eng::tween_detail
