#pragma once
#include <cstdint>
#include <vector>

namespace standin {

// An RGBA canvas for the stand-in's generated pictures.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Pictures drawn in code, different for every id, so that the client can tell them apart.
Picture DrawAvatar(int id, int size = 128);
Picture DrawCrown(int id, int size = 96);
Picture DrawShopPicture(int id, int size = 128);

}  // namespace standin
