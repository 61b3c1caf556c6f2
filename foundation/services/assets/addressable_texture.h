#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace brimble {

// A remote picture: its address in the catalogue and, once loaded, the picture.
struct AssetReference {
  std::string address;
  std::shared_ptr<eng::render::Texture> asset;

  // An empty slot has no address.
  bool valid() const { return !address.empty(); }
};

// A remote picture by id.
struct AddressableTexture2D {
  int32_t Id = 0;
  AssetReference reference;
};

// A built-in shop picture by id.
struct ShopTexture {
  int32_t Id = 0;
  std::shared_ptr<eng::render::Texture> Texture;
};

}  // namespace brimble
