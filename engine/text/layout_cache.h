#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/text_engine.h"

namespace eng::text {

// What a cached result depends on. Style floats must be finite, so that equal keys hash alike.
struct CacheKey {
  std::string_view text;
  TextStyle style;
  float width = 0;
  float height = 0;
  bool operator==(const CacheKey& o) const {
    return text == o.text && style == o.style && width == o.width && height == o.height;
  }
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f == 0 ? 0.0f : f); };
    const TextStyle& s = k.style;
    mix(bits(s.fontSize));
    mix(bits(s.minSize) ^ (uint64_t{bits(s.maxSize)} << 32));
    mix(bits(s.lineSpacing));
    mix(std::bit_cast<uint32_t>(s.color));
    mix(static_cast<uint64_t>(s.bold) | s.wrap << 1 | s.richText << 2 | s.autoSize << 3 |
        static_cast<uint64_t>(s.align) << 4 | static_cast<uint64_t>(s.valign) << 8 |
        static_cast<uint64_t>(s.overflow) << 12 | static_cast<uint64_t>(s.direction) << 16);
    mix(bits(k.width) ^ (uint64_t{bits(k.height)} << 32));
    return h;
  }
};

// Least recently used results, at most `capacity` of them. A found or inserted value stays where
// it is until it is evicted.
template <class V>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

  V* Find(const CacheKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    nodes_.splice(nodes_.begin(), nodes_, it->second);
    return &it->second->value;
  }

  // `key` must not be cached yet.
  V& Insert(const CacheKey& key, V value) {
    if (nodes_.size() >= capacity_) {
      index_.erase(nodes_.back().key);
      nodes_.pop_back();
    }
    Node& node = nodes_.emplace_front();
    node.text.assign(key.text);
    node.key = key;
    node.key.text = node.text;  // the node never moves, so the view stays good
    node.value = std::move(value);
    index_.emplace(node.key, nodes_.begin());
    return node.value;
  }

  size_t size() const { return nodes_.size(); }

 private:
  struct Node {
    std::string text;
    CacheKey key;
    V value;
  };
  size_t capacity_;
  std::list<Node> nodes_;
  std::unordered_map<CacheKey, typename std::list<Node>::iterator, CacheKeyHash> index_;
};

}  // namespace eng::text
