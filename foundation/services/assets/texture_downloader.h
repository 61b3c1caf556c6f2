#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "foundation/startup/singleton.h"

namespace brimble {

// Single pictures by address (the shop's pictures whose address comes from the server), kept
// as PNG files in a disk cache so that later runs do not download them again.
class TextureDownloader : public Singleton<TextureDownloader> {
 public:
  using OnSuccess = std::function<void(std::shared_ptr<eng::render::Texture>)>;
  using OnError = std::function<void(const std::string&)>;

  std::filesystem::path cacheFolder;  // empty: the data folder's picture cache
  double timeoutSeconds = 20;

  // Delivers the picture at `url`: from the cache at once when it is there and decodes, else
  // from the network, caching it. A failed download gives `onError` the reason.
  void DownloadTexture(const std::string& url, OnSuccess onSuccess, OnError onError);
};

}  // namespace brimble
