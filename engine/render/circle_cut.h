#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace eng::render {

// `source` resampled to `side` x `side` pixels (averaged when it shrinks, filtered when it grows,
// so a small picture is not drawn in blocks) and cut to the disc inscribed in that square, with
// a soft edge one pixel wide. A round picture at the size it is drawn at.
std::shared_ptr<Texture> CutToCircle(const Texture& source, int side);

// Cut copies of pictures, made once per picture, picture version and size and shared by every
// widget that shows them; the least recently used ones go first.
class CircleCuts {
 public:
  explicit CircleCuts(size_t capacity = 48) : capacity_(capacity > 0 ? capacity : 1) {}

  // Null for a null source or a side below 1.
  std::shared_ptr<Texture> Get(const std::shared_ptr<Texture>& source, int side);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Handle<Texture> source;  // empty once the source is gone
    const Texture* key = nullptr;
    uint32_t version = 0;
    int side = 0;
    std::shared_ptr<Texture> cut;
  };
  size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
};

}  // namespace eng::render
