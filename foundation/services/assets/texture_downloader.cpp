/*
 * Delivers a picture by URL, from the disk cache when a readable copy exists and otherwise over
 * HTTP, storing what it fetched for next time. A cache hit calls `onSuccess` before
 * DownloadTexture returns, so callers must be ready for that. Either callback may be empty.
 */
#include "foundation/services/assets/texture_downloader.h"

#include "engine/core/log.h"
#include "foundation/net/loggable_url.h"
#include "foundation/services/assets/cache_folders.h"
#include "foundation/startup/app_services.h"
#include "platform/assets/picture_cache.h"
#include "platform/assets/picture_log_lines.h"
#include "platform/assets/png_encoder.h"
#include "platform/assets/server_picture.h"
#include "platform/http/http_client.h"

namespace brimble {

void TextureDownloader::DownloadTexture(const std::string& url, OnSuccess onSuccess,
                                        OnError onError) {
  const platform::assets::PictureCache cache(cacheFolder.empty() ? CacheFolder("pictures")
                                                                 : cacheFolder);
  // Without a folder both the cache read and the later write are skipped, but the download still
  // runs.
  const bool haveFolder = !cache.folder().empty();
  if (haveFolder) {
    if (std::optional<std::string> bytes = cache.Read(url)) {
      // A file that does not decode is dropped and fetched again.
      std::string why;
      if (auto picture = platform::assets::DecodeServerPicture(*bytes, &why)) {
        if (onSuccess) onSuccess(std::move(picture));
        return;
      }
      eng::Log::Warning(platform::assets::CachedPictureDroppedLine(LoggableUrl(url)) + why +
                        std::string(platform::assets::kCachedPictureDropped));
      cache.Remove(url);
    }
  }
  platform::HttpClient* http = AppServices::Current().http;
  if (!http) {
    if (onError) onError("no HTTP client");
    return;
  }
  platform::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  // The lambda owns copies of the URL, cache and callbacks and does not capture `this`, so the
  // answer does not depend on the downloader still existing.
  http->Start(std::move(request), [url, cache, haveFolder, onSuccess = std::move(onSuccess),
                                   onError = std::move(onError)](const platform::HttpResponse& r) {
    std::string why;
    if (r.transportFailed())
      why = r.error;
    else if (!r.succeeded())
      why = "HTTP status " + std::to_string(r.status);
    std::shared_ptr<eng::render::Texture> picture;
    // Only a body from a successful answer is decoded; an HTTP 404 ends with "HTTP status 404" as
    // the reason.
    if (why.empty()) {
      picture = platform::assets::DecodeServerPicture(r.body, &why);
      if (!picture) {
        why = "not a picture: " + why;
        eng::Log::Warning(platform::assets::PictureNotShownLine(LoggableUrl(url)) + why);
      }
    }
    if (!picture) {
      if (onError) onError(why);
      return;
    }
    // The picture is delivered even when it cannot be kept.
    std::string writeError = "no data folder";
    if (haveFolder) {
      // The decoded picture is encoded again, so the cache holds PNG whatever format the server
      // sent.
      std::optional<std::string> png = platform::assets::EncodePng(*picture);
      if (!png)
        writeError = "cannot encode the picture as PNG";
      else if (cache.Write(url, *png, &writeError))
        writeError.clear();
    }
    if (!writeError.empty())
      eng::Log::Error("picture " + LoggableUrl(url) + " was not cached: " + writeError);
    if (onSuccess) onSuccess(std::move(picture));
  });
}

}  // namespace brimble
