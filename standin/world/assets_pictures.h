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
// The shop's pictures: coin amounts 101-106, gem amounts 201-206, gift coupons 401-406 and emoji
// tokens 501-509 are drawn as what they stand for.
Picture DrawShopPicture(int id, int size = 128);
// A special offer's card or popup picture.
Picture DrawOfferPicture(int id, int width, int height);

}  // namespace standin
