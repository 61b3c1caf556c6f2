/*
 * Draws and encodes the whole set of pictures at registration, then gives each one a GET route and
 * an entry in a JSON catalogue. Routes and catalogue come from the same list, so they name the
 * same paths, and that list is returned to the caller.
 */
#include "standin/world/assets_world.h"

#include <nlohmann/json.hpp>

#include "standin/server.h"
#include "standin/world/assets_pictures.h"
#include "standin/world/assets_png.h"

namespace standin {
namespace {

constexpr int kAvatars = 12;  // ids 0 to 11
constexpr int kCrowns = 5;    // ids 1 to 5
constexpr int kShopPictures = 6;
// The shop draws its item pictures at their own size (times 1.2 or 1.6 in places), so they come
// small.
constexpr int kShopItemSize = 80;

AssetPicture Make(std::string group, int32_t id, const Picture& picture) {
  AssetPicture out;
  // Reads `group`, so it has to stay ahead of the move on the next line.
  out.path = "/assets/" + group + "/" + std::to_string(id) + ".png";
  out.group = std::move(group);
  out.id = id;
  out.png = EncodeStoredPng(picture.width, picture.height, picture.rgba);
  return out;
}

}  // namespace

// Scans in insertion order and returns the first match, or null. The pointer refers into
// `pictures`, so it dies with this object or when the vector reallocates.
const AssetPicture* AssetWorld::Find(std::string_view group, int32_t id) const {
  for (const AssetPicture& p : pictures)
    if (p.group == group && p.id == id) return &p;
  return nullptr;
}

int64_t AssetWorld::TotalBytes() const {
  int64_t total = 0;
  // Counts encoded PNG bytes, the same figure the catalogue gives as Size.
  for (const AssetPicture& p : pictures) total += static_cast<int64_t>(p.png.size());
  return total;
}

int AssetWorld::Count(std::string_view group) const {
  int n = 0;
  for (const AssetPicture& p : pictures) n += p.group == group ? 1 : 0;
  return n;
}

AssetWorld RegisterAssetWorld(Server& server, const std::vector<int32_t>& moreShopPictures) {
  AssetWorld world;
  world.cataloguePath = "/assets/catalogue.json";
  world.label = "pictures";
  for (int id = 0; id < kAvatars; ++id)
    world.pictures.push_back(Make("avatar", id, DrawAvatar(id)));
  for (int id = 1; id <= kCrowns; ++id) world.pictures.push_back(Make("crown", id, DrawCrown(id)));
  for (int id = 1; id <= kShopPictures; ++id)
    world.pictures.push_back(Make("shop", id, DrawShopPicture(id)));
  // Ids are not checked for repeats: one that is already among 1 to 6 would be listed and routed
  // twice.
  for (int32_t id : moreShopPictures)
    world.pictures.push_back(Make("shop", id, DrawShopPicture(id)));

  nlohmann::ordered_json assets = nlohmann::ordered_json::array();
  for (const AssetPicture& p : world.pictures) {
    assets.push_back({{"Group", p.group},
                      {"Id", p.id},
                      {"Url", p.path},
                      {"Size", p.png.size()},
                      {"Labels", {world.label}}});
    server.Route("GET", p.path, Reply::Text(p.png, "image/png"));
  }
  server.Route("GET", world.cataloguePath, Reply::Json({{"Assets", assets}}));
  return world;
}

}  // namespace standin
