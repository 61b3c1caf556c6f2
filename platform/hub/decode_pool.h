#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::detail {

// A few threads that share one batch of items with the thread that hands it out: `work(item,
// decoder)` runs once for every item, `decoder` naming the thread (0 the caller, 1.. the
// helpers), so that each keeps state of its own. One batch at a time; the helpers sleep
// between batches, and end with the pool.
class DecodePool {
 public:
  using Work = std::function<void(size_t item, size_t decoder)>;

  DecodePool(size_t helpers, Work work) : work_(std::move(work)) {
    threads_.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Help(i + 1); });
  }

  ~DecodePool() {
    Finish();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  size_t decoders() const { return threads_.size() + 1; }
  bool busy() const { return busy_; }

  // Hands items [0, count) to the helpers and returns at once. Caller's thread only.
  void Begin(size_t count) {
    Finish();
    {
      // A helper late for the last batch may still be looking at it.
      std::unique_lock lock(mutex_);
      finished_.wait(lock, [&] { return inside_ == 0; });
      items_ = count;
      next_.store(0, std::memory_order_relaxed);
      done_.store(0, std::memory_order_relaxed);
      ++generation_;
    }
    busy_ = true;
    wake_.notify_all();
  }

  // Takes what is left of the batch on the caller's thread and returns once every item is done.
  void Finish() {
    if (!busy_) return;
    Take(0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return inside_ == 0 && done_.load() == items_; });
    busy_ = false;
  }

 private:
  void Help(size_t decoder) {
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        ++inside_;
      }
      Take(decoder);
      {
        std::lock_guard lock(mutex_);
        --inside_;
      }
      finished_.notify_all();
    }
  }

  // Items are read while a helper is inside: Begin changes them only once none is.
  void Take(size_t decoder) {
    for (;;) {
      const size_t i = next_.fetch_add(1, std::memory_order_relaxed);
      if (i >= items_) return;
      work_(i, decoder);
      done_.fetch_add(1, std::memory_order_release);
    }
  }

  Work work_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  uint64_t generation_ = 0;
  size_t items_ = 0;
  size_t inside_ = 0;  // helpers taking items of the current batch
  bool stopping_ = false;
  bool busy_ = false;  // caller's thread only
  std::atomic<size_t> next_{0}, done_{0};
  std::vector<std::thread> threads_;  // last: they use everything above
};

}  // namespace platform::detail
