#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace eng::tween_detail {

// Keeps the memory of dead tweens for the next ones: a match starts and ends hundreds of tweens
// a second, and a tween's node is too large for the system allocator's fast paths. Blocks are
// kept by exact size (there are only a few kinds of node). Main thread only.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool();

  void* Allocate(size_t bytes);
  void Deallocate(void* block, size_t bytes);

 private:
  // Beyond this many idle blocks of one size, freed blocks go back to the system.
  static constexpr size_t kMaxIdle = 4096;
  struct Shelf {
    size_t bytes;
    std::vector<void*> idle;
  };
  Shelf& ShelfFor(size_t bytes);

  std::vector<Shelf> shelves_;
};

// An allocator for std::allocate_shared that draws from a pool; the pool lives as long as the
// last node made from it, so handles may outlive the manager that made them.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  explicit PoolAllocator(std::shared_ptr<NodePool> pool) : pool_(std::move(pool)) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& other) : pool_(other.pool()) {}  // NOLINT: rebinding

  T* allocate(size_t n) { return static_cast<T*>(pool_->Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { pool_->Deallocate(p, n * sizeof(T)); }

  const std::shared_ptr<NodePool>& pool() const { return pool_; }
  template <class U>
  friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) {
    return a.pool_ == b.pool();
  }

 private:
  std::shared_ptr<NodePool> pool_;
};

}  // namespace eng::tween_detail
