#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace eng {

// The shared random source. Seed it in tests to make shuffles and picks repeatable.
class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : rng_(seed) {}
  void Seed(uint64_t seed) { rng_.seed(seed); }

  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(rng_);
  }
  // Uniform in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(rng_);
  }
  float Value() { return Range(0.0f, 1.0f); }

  // Fisher–Yates.
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace eng
