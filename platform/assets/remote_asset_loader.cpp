/*
 * Keeps a catalogue of remote pictures and brings them from the network into a disk cache, and
 * from there into textures. Initialize must succeed before a label can be sized or downloaded;
 * Load and Prefetch work from addresses alone. Requests go through Impl::Send, whose callbacks
 * hold the Impl weakly, so a reply after destruction is ignored. A label's download runs as a Job:
 * Pump fills the free slots, and Finish records each result and pumps again until the queue is
 * empty. The shared state has no lock; Prefetch's workers only read the cache.
 */
#include "platform/assets/remote_asset_loader.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/assets/picture_log_lines.h"
#include "platform/assets/server_picture.h"
#include "platform/http/http_client.h"

namespace platform::assets {
namespace {

// Gives the reason a reply cannot be used, or an empty string when it can, which is what callers
// test for. An empty body is a failure even with a success status.
std::string Describe(const platform::HttpResponse& r) {
  if (r.transportFailed()) return r.error.empty() ? platform::ToString(r.failure) : r.error;
  if (!r.succeeded()) return "HTTP status " + std::to_string(r.status);
  if (r.body.empty()) return "empty reply";
  return {};
}

// Query values may carry identifiers; logs get the address without them.
std::string ForLog(std::string_view url) {
  return std::string(url.substr(0, std::min(url.find_first_of("?#"), url.size())));
}

std::shared_ptr<eng::render::Texture> Decode(std::string_view bytes, std::string* error) {
  return DecodeServerPicture(bytes, error);
}

}  // namespace

// With weights 300 and 100 and only the first finished, this gives 0.75.
float AssetDownload::PercentComplete() const {
  if (done_) return 1.0f;
  if (totalWeight_ <= 0) return 0.0f;
  const double p = static_cast<double>(finishedWeight_) / static_cast<double>(totalWeight_);
  // Below 1 until the last picture is in, whatever the sizes said.
  return std::min(static_cast<float>(p), std::nextafter(1.0f, 0.0f));
}

// A failure from before the first picture wins. Otherwise the text holds the count and the first
// failed outcome in finishing order, as in "2 of 5 pictures failed to download (first: ...)".
std::string AssetDownload::error() const {
  if (!error_.empty()) return error_;
  if (failures_ == 0) return {};
  std::string text = std::to_string(failures_) + " of " + std::to_string(pictureCount_) +
                     " pictures failed to download";
  for (const PictureOutcome& o : outcomes_)
    if (!o.ok) return text + " (first: " + ForLog(o.url) + ": " + o.error + ")";
  return text;
}

// Must be owned by a shared_ptr, because Send takes a weak pointer to it.
struct RemoteAssetLoader::Impl : std::enable_shared_from_this<Impl> {
  Impl(platform::HttpClient& client, LoaderOptions o)
      : http(client),
        options(std::move(o)),
        pictures(options.cacheFolder),
        catalogueCache(options.cacheFolder, ".json") {}

  // Kept alive by the callbacks of its own requests. `waiting` points into the catalogue's
  // entries, so the catalogue must not be replaced while a job runs; Initialize keeps to this by
  // not fetching again once it has succeeded.
  struct Job {
    std::shared_ptr<AssetDownload> download;
    DownloadCallback onDone;
    std::deque<const AssetEntry*> waiting;
    int running = 0;
  };

  platform::HttpRequest Get(const std::string& url) const {
    platform::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = options.timeoutSeconds;
    request.maxReplyBytes = options.maxPictureBytes;
    return request;
  }

  // Starts `request`; `onDone` runs unless the loader is gone by then.
  void Send(platform::HttpRequest request,
            std::function<void(Impl&, const platform::HttpResponse&)> onDone) {
    // Finished calls are cleared at the next send, so the list does not grow with every request
    // ever made.
    std::erase_if(calls, [](const platform::HttpCall& c) { return c.IsDone(); });
    std::weak_ptr<Impl> weak = weak_from_this();
    calls.push_back(http.Start(std::move(request),
                               [weak, onDone = std::move(onDone)](const platform::HttpResponse& r) {
                                 // The locked pointer keeps the Impl alive until onDone returns,
                                 // even if a user callback destroys the loader meanwhile.
                                 if (auto self = weak.lock()) onDone(*self, r);
                               }));
  }

  void FinishInitialize(bool ok, const std::string& error) {
    initializing = false;
    // The flag and the list are reset before the callbacks run, so one of them may call Initialize
    // again without changing the vector being walked; after a failure that starts a new request.
    auto waiting = std::exchange(initializeCallbacks, {});
    for (auto& callback : waiting)
      if (callback) callback(ok, error);
  }

  void OnCatalogue(const platform::HttpResponse& r) {
    std::string why = Describe(r);
    if (why.empty()) {
      // A parse error lands in `why`, so an unreadable reply falls through to the kept copy just
      // as a failed request does.
      if (auto parsed = ParseCatalogue(r.body, options.catalogueUrl, &why)) {
        catalogue = std::move(*parsed);
        initialized = true;
        std::string writeError;
        // A failed write costs only the copy for later runs; initialisation still succeeds.
        if (!catalogueCache.Write(options.catalogueUrl, r.body, &writeError))
          eng::Log::Warning("the picture catalogue was not kept: " + writeError);
        FinishInitialize(true, {});
        return;
      }
    }
    // Offline, or the server is down: the pictures an earlier run kept still serve.
    if (auto kept = catalogueCache.Read(options.catalogueUrl)) {
      std::string keptError;
      if (auto parsed = ParseCatalogue(*kept, options.catalogueUrl, &keptError)) {
        eng::Log::Warning("picture catalogue unavailable (" + why + "); using the kept copy");
        catalogue = std::move(*parsed);
        initialized = true;
        cachedCatalogue = true;
        FinishInitialize(true, {});
        return;
      }
    }
    // `initialized` stays false here, so a later Initialize asks the server again.
    FinishInitialize(false, "picture catalogue: " + why);
  }

  // The size query and the download both take their list from here. The pointers hold only as long
  // as the catalogue is not replaced.
  std::vector<const AssetEntry*> Missing(std::string_view label) const {
    std::vector<const AssetEntry*> out;
    for (const AssetEntry& e : catalogue.Assets)
      if (!e.Url.empty() && e.HasLabel(label) && !pictures.Has(e.Url)) out.push_back(&e);
    return out;
  }

  void Pump(const std::shared_ptr<Job>& job) {
    // At least one slot is used even when the option is zero or negative, or the job would never
    // start. With 4 slots and 10 pictures, four start now and each Finish makes room for one more.
    while (job->running < std::max(1, options.parallelDownloads) && !job->waiting.empty()) {
      const AssetEntry* entry = job->waiting.front();
      job->waiting.pop_front();
      // The slot is counted before sending, because Finish gives it back when the reply comes.
      ++job->running;
      Send(Get(entry->Url), [job, entry](Impl& self, const platform::HttpResponse& r) {
        std::string why = Describe(r);
        // Too large to show: never kept, and shown as the default picture, as one that does
        // not decode is.
        const std::string refused =
            why.empty() && ReadPictureSize(r.body) ? RefusePicture(r.body) : std::string();
        // A refused picture leaves `why` empty, so Finish counts it as arrived although nothing
        // was written. A header whose size cannot be read is not refused here; those bytes are
        // cached and judged when Load decodes them.
        if (!refused.empty()) {
          eng::Log::Warning("picture " + ForLog(entry->Url) + " not kept: " + refused);
        } else if (why.empty()) {
          self.pictures.Write(entry->Url, r.body, &why);
        }
        self.Finish(job, *entry, why);
      });
    }
  }

  void Finish(const std::shared_ptr<Job>& job, const AssetEntry& entry, const std::string& error) {
    AssetDownload& d = *job->download;
    --job->running;
    // The same minimum of 1 as in DownloadDependencies, so that the finished weights add up to the
    // total and an entry of size 0 still moves the progress.
    d.finishedWeight_ += std::max<int64_t>(entry.Size, 1);
    d.outcomes_.push_back({entry.Url, error.empty(), error});
    if (!error.empty()) {
      ++d.failures_;
      eng::Log::Warning("picture download failed: " + ForLog(entry.Url) + ": " + error);
    }
    // Both tests are needed: the queue runs dry while other replies are still on their way.
    // `done_` is set before the callback so that it sees a finished download.
    if (job->running == 0 && job->waiting.empty()) {
      d.done_ = true;
      if (job->onDone) job->onDone(d);
      return;
    }
    Pump(job);
  }

  // A cached file: its picture, or why it did not decode.
  struct Cached {
    std::shared_ptr<eng::render::Texture> picture;
    std::string why;
  };
  // Nothing when `url` is not in the cache. Safe on any thread.
  std::optional<Cached> ReadCached(const std::string& url) const {
    std::optional<std::string> bytes = pictures.Read(url);
    if (!bytes) return std::nullopt;
    Cached cached;
    cached.picture = Decode(*bytes, &cached.why);
    return cached;
  }

  platform::HttpClient& http;
  // Declared before the two caches, which are constructed from its folder; members are initialised
  // in declaration order.
  LoaderOptions options;
  PictureCache pictures;
  PictureCache catalogueCache;
  AssetCatalogue catalogue;
  // Read by Prefetch for the Load calls after it; each Load takes its own.
  std::unordered_map<std::string, Cached> prefetched;
  bool initialized = false;
  bool initializing = false;
  bool cachedCatalogue = false;
  std::vector<StatusCallback> initializeCallbacks;
  // Held so that the loader's destructor can abort what is still running.
  std::vector<platform::HttpCall> calls;
};

RemoteAssetLoader::RemoteAssetLoader(platform::HttpClient& http, LoaderOptions options)
    : impl_(std::make_shared<Impl>(http, std::move(options))) {}

RemoteAssetLoader::~RemoteAssetLoader() {
  for (platform::HttpCall& call : impl_->calls) call.Abort();
}

void RemoteAssetLoader::Initialize(StatusCallback onDone) {
  if (impl_->initialized) {
    if (onDone) onDone(true, {});
    return;
  }
  // Callers arriving during a request join the queue and share its result. Empty callbacks are
  // queued too, and skipped when the queue is run.
  impl_->initializeCallbacks.push_back(std::move(onDone));
  if (impl_->initializing) return;
  impl_->initializing = true;
  platform::HttpRequest request = impl_->Get(impl_->options.catalogueUrl);
  impl_->Send(std::move(request),
              [](Impl& self, const platform::HttpResponse& r) { self.OnCatalogue(r); });
}

bool RemoteAssetLoader::initialized() const {
  return impl_->initialized;
}
bool RemoteAssetLoader::usingCachedCatalogue() const {
  return impl_->cachedCatalogue;
}
const AssetCatalogue& RemoteAssetLoader::catalogue() const {
  return impl_->catalogue;
}
const PictureCache& RemoteAssetLoader::cache() const {
  return impl_->pictures;
}

RemoteAssetLoader::SizeResult RemoteAssetLoader::GetDownloadSize(std::string_view label) const {
  if (!impl_->initialized) return {false, 0, "the picture catalogue is not loaded"};
  SizeResult result{true, 0, {}};
  // These are the sizes the catalogue states, not ones measured on the server.
  for (const AssetEntry* e : impl_->Missing(label)) result.bytes += e->Size;
  return result;
}

std::shared_ptr<const AssetDownload> RemoteAssetLoader::DownloadDependencies(
    std::string_view label, DownloadCallback onDone) {
  auto job = std::make_shared<Impl::Job>();
  // The caller gets a read-only pointer to the same object that Finish updates, so progress can be
  // watched through it.
  job->download = std::make_shared<AssetDownload>();
  job->onDone = std::move(onDone);
  AssetDownload& d = *job->download;
  if (impl_->initialized) {
    for (const AssetEntry* e : impl_->Missing(label)) {
      job->waiting.push_back(e);
      d.totalBytes_ += e->Size;
      // Entries of 0 and 500 bytes give 500 total bytes but a weight of 501.
      d.totalWeight_ += std::max<int64_t>(e->Size, 1);
    }
  }
  d.pictureCount_ = static_cast<int>(job->waiting.size());
  if (!impl_->initialized) {
    // Counted as one failure so that succeeded() is false, though no picture was queued.
    d.failures_ = 1;
    d.error_ = "the picture catalogue is not loaded";
  }
  // Here `onDone` runs before the caller has received the returned pointer.
  if (job->waiting.empty()) {
    d.done_ = true;
    if (job->onDone) job->onDone(d);
    return job->download;
  }
  impl_->Pump(job);
  return job->download;
}

void RemoteAssetLoader::Prefetch(const std::vector<std::string>& urls) {
  std::vector<std::string> todo;
  for (const std::string& url : urls)
    if (!url.empty() && !impl_->prefetched.contains(url) &&
        std::find(todo.begin(), todo.end(), url) == todo.end())
      todo.push_back(url);
  if (todo.size() < 2) return;  // Load reads one as fast itself
  // Two to eight threads, but no more than there are addresses; a hardware count of 0, meaning
  // unknown, becomes 2. Three addresses on 16 cores use three threads.
  const size_t threads =
      std::min<size_t>(todo.size(), std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
  // One slot per address, sized up front: each worker writes only its own slots, so no lock is
  // needed.
  std::vector<std::optional<Impl::Cached>> found(todo.size());
  const Impl& impl = *impl_;
  {
    std::vector<std::future<void>> workers;
    for (size_t t = 0; t < threads; ++t)
      workers.push_back(std::async(std::launch::async, [&, t] {
        // Worker t takes every `threads`-th address from t on: with 3 threads and 7 addresses,
        // worker 0 takes 0, 3 and 6.
        for (size_t i = t; i < todo.size(); i += threads) found[i] = impl.ReadCached(todo[i]);
      }));
    for (std::future<void>& w : workers) w.get();
  }
  // The map is filled only after the workers have ended. Addresses not in the cache are left out,
  // but files that failed to decode are stored, so Load can drop them without reading them again.
  for (size_t i = 0; i < todo.size(); ++i)
    if (found[i]) impl_->prefetched.emplace(todo[i], std::move(*found[i]));
}

void RemoteAssetLoader::Load(const std::string& url, PictureCallback onDone) {
  if (!onDone) return;
  if (url.empty()) {
    onDone(nullptr, "the picture has no address");
    return;
  }
  std::optional<Impl::Cached> cached;
  if (auto it = impl_->prefetched.find(url); it != impl_->prefetched.end()) {
    // Taken out rather than shared, so a second Load of the same address reads the disk again.
    cached = std::move(it->second);
    impl_->prefetched.erase(it);
  } else {
    cached = impl_->ReadCached(url);
  }
  if (cached) {
    if (cached->picture) {
      onDone(std::move(cached->picture), {});
      return;
    }
    eng::Log::Warning(CachedPictureDroppedLine(ForLog(url)) + cached->why +
                      std::string(kCachedPictureDropped));
    // Removed before the request, so the bad file is gone even if the new download fails.
    impl_->pictures.Remove(url);
  }
  impl_->Send(impl_->Get(url), [url, onDone](Impl& self, const platform::HttpResponse& r) {
    std::string why = Describe(r);
    if (!why.empty()) {
      onDone(nullptr, why);
      return;
    }
    // Decoded before it is written, so Load caches only bytes that gave a picture.
    std::shared_ptr<eng::render::Texture> picture = Decode(r.body, &why);
    if (!picture) {
      eng::Log::Warning(PictureNotShownLine(ForLog(url)) + why);
      onDone(nullptr, "not a picture: " + why);
      return;
    }
    std::string writeError;
    if (!self.pictures.Write(url, r.body, &writeError))
      eng::Log::Warning("picture " + ForLog(url) + " was not cached: " + writeError);
    onDone(std::move(picture), {});
  });
}

}  // namespace platform::assets
