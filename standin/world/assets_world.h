#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class Server;

// One picture the stand-in serves.
struct AssetPicture {
  std::string group;  // "avatar", "shop" or "crown"
  int32_t id = 0;
  std::string path;  // where it is served, e.g. "/assets/avatar/3.png"
  std::string png;
};

// What RegisterAssetWorld put on the server, for tests that script around it.
struct AssetWorld {
  std::string cataloguePath;
  std::string label;  // the download label of every picture
  std::vector<AssetPicture> pictures;

  const AssetPicture* Find(std::string_view group, int32_t id) const;
  int64_t TotalBytes() const;
  int Count(std::string_view group) const;
};

// Draws the avatar, crown and shop pictures (ids 1 to 6 and `moreShopPictures`) and serves them
// on `server` with their catalogue at "/assets/catalogue.json" (addresses relative to the
// server, sizes in bytes).
AssetWorld RegisterAssetWorld(Server& server, const std::vector<int32_t>& moreShopPictures = {});

}  // namespace standin
