#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_catalogue.h"
#include "platform/assets/picture_cache.h"

namespace eng::render {
class Texture;
}

namespace platform {
class HttpClient;
}

namespace platform::assets {

struct LoaderOptions {
  std::string catalogueUrl;
  std::filesystem::path cacheFolder;  // downloaded pictures and the last catalogue
  double timeoutSeconds = 30;         // per request
  int parallelDownloads = 4;
  size_t maxPictureBytes = 16u << 20;
};

// How one picture of a download ended.
struct PictureOutcome {
  std::string url;
  bool ok = false;
  std::string error;
};

// A running download of a label's pictures into the cache. Pictures that fail do not stop the
// others; the download is done once every picture has arrived or failed.
class AssetDownload {
 public:
  bool IsDone() const { return done_; }
  // Done, and every picture arrived.
  bool succeeded() const { return done_ && failures_ == 0; }
  // The finished part (arrived or failed), 0 to 1, weighted by size; exactly 1 once done.
  float PercentComplete() const;
  int64_t totalBytes() const { return totalBytes_; }
  int pictureCount() const { return pictureCount_; }
  // One per finished picture, in the order they finished.
  const std::vector<PictureOutcome>& outcomes() const { return outcomes_; }
  // What went wrong, for a failed download.
  std::string error() const;

 private:
  friend class RemoteAssetLoader;
  bool done_ = false;
  int pictureCount_ = 0;
  int failures_ = 0;
  int64_t totalBytes_ = 0;
  int64_t totalWeight_ = 0;
  int64_t finishedWeight_ = 0;
  std::vector<PictureOutcome> outcomes_;
  std::string error_;  // a failure before any picture was tried
};

// The app's remote pictures: the catalogue the game's server publishes, the size of what a label
// still needs, the download of a label into a disk cache, and loading each picture from the
// cache (or the network when it is not there). Lives on the main thread: the HTTP client's
// Poll runs its callbacks. Nothing is called back after the loader is destroyed.
class RemoteAssetLoader {
 public:
  using StatusCallback = std::function<void(bool ok, const std::string& error)>;
  using DownloadCallback = std::function<void(const AssetDownload&)>;
  // A picture, or null with the reason.
  using PictureCallback =
      std::function<void(std::shared_ptr<eng::render::Texture> picture, const std::string& error)>;

  RemoteAssetLoader(platform::HttpClient& http, LoaderOptions options);
  ~RemoteAssetLoader();
  RemoteAssetLoader(const RemoteAssetLoader&) = delete;
  RemoteAssetLoader& operator=(const RemoteAssetLoader&) = delete;

  // Fetches the catalogue; when the server cannot give it, the copy kept by an earlier run
  // serves. Once initialised, calls back at once.
  void Initialize(StatusCallback onDone);
  bool initialized() const;
  bool usingCachedCatalogue() const;
  const AssetCatalogue& catalogue() const;

  struct SizeResult {
    bool ok = false;
    int64_t bytes = 0;
    std::string error;
  };
  // Bytes of the label's pictures that are not in the cache yet.
  SizeResult GetDownloadSize(std::string_view label) const;

  // Downloads the label's pictures that are not in the cache. `onDone` runs once when the
  // download is done (at once when there is nothing to fetch).
  std::shared_ptr<const AssetDownload> DownloadDependencies(std::string_view label,
                                                            DownloadCallback onDone = {});

  // Decodes the picture at `url` from the cache, or downloads it into the cache first. A cache
  // hit calls back at once; a cached file that does not decode is dropped and fetched again.
  void Load(const std::string& url, PictureCallback onDone);
  // Reads and decodes the cached ones among `urls` on several threads at once, for the Load
  // calls that follow: a start with a full cache loads dozens of pictures in one frame.
  void Prefetch(const std::vector<std::string>& urls);

  const PictureCache& cache() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform::assets
