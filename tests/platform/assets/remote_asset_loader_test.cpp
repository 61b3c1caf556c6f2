/*
 * Checks the loader that fetches a picture catalogue and its pictures over HTTP, keeps them in a
 * folder and decodes them. The fixture joins a loopback server, an HTTP client and a temporary
 * folder. Transfers move on only while the client is polled, so a test starts a step and then
 * pumps until its callback has set a flag. Tests replace the server's routes to cause failures,
 * count its requests to tell a fetch from a cache hit, and make a second loader on the same folder
 * to play a later run.
 */
#include "platform/assets/remote_asset_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/assets/picture_log_lines.h"
#include "platform/assets/png_encoder.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/assets_world.h"
#include "support/temp_folder.h"

namespace platform::assets {
namespace {

// The stand-in's picture world on loopback and a loader caching into a temporary folder.
class RemoteAssetLoaderTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE needs a function that returns void. If it fails here, the test body does not run.
  void SetUp() override {
    world = standin::RegisterAssetWorld(server);
    ASSERT_TRUE(server.Start());
  }

  // Each loader gets the same folder, so a later one finds what an earlier one kept.
  std::unique_ptr<RemoteAssetLoader> MakeLoader() {
    LoaderOptions options;
    options.catalogueUrl = server.url(world.cataloguePath);
    options.cacheFolder = temp.path() / "assets";
    options.timeoutSeconds = 5;
    return std::make_unique<RemoteAssetLoader>(http, options);
  }

  // Polls the client between checks of `condition`. False means that it was not met in time.
  bool Pump(const std::function<bool()>& condition) {
    return standin::WaitUntil(condition, 10, [this] {
      http.WaitForActivity(2);
      http.Poll();
    });
  }

  // Initialises `loader`, pumping until it calls back; the outcome's error text.
  std::optional<std::string> Initialize(RemoteAssetLoader& loader) {
    // Empty until the callback runs, then "" for success or the error text. Comparing the result
    // with "" therefore also proves that the callback came.
    std::optional<std::string> outcome;
    loader.Initialize([&](bool ok, const std::string& error) { outcome = ok ? "" : error; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome;
  }

  std::shared_ptr<eng::render::Texture> Load(RemoteAssetLoader& loader, const std::string& url,
                                             std::string* error = nullptr) {
    // A flag of its own, since a null picture is a valid answer: it is how a failed load is
    // reported.
    bool done = false;
    std::shared_ptr<eng::render::Texture> picture;
    loader.Load(url, [&](std::shared_ptr<eng::render::Texture> p, const std::string& e) {
      done = true;
      picture = std::move(p);
      if (error) *error = e;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return picture;
  }

  // The picture must exist in the world, as the result of Find is used unchecked.
  std::string Url(std::string_view group, int id) const {
    return server.url(world.Find(group, id)->path);
  }
  // Leaves out the catalogue, so the count is that of picture fetches alone.
  size_t PictureRequests() const {
    size_t n = 0;
    for (const standin::Request& r : server.requests())
      n += r.path.starts_with("/assets/") && r.path != world.cataloguePath;
    return n;
  }

  // Members are destroyed in reverse order, the client before the server and the folder. Loaders
  // are locals of the tests and so are gone before any of these.
  eng::testing::TempFolder temp;
  standin::Server server;
  standin::AssetWorld world;
  platform::HttpClient http;
};

TEST_F(RemoteAssetLoaderTest, DownloadsWithProgressThenLoadsFromTheCacheWithoutTheNetwork) {
  auto loader = MakeLoader();
  EXPECT_FALSE(loader->GetDownloadSize(world.label).ok);  // no catalogue yet
  ASSERT_EQ(Initialize(*loader), "");
  EXPECT_EQ(loader->catalogue().Assets.size(), world.pictures.size());
  // The size is what is still to be fetched, so it starts at the full total and is 0 once
  // everything is cached.
  EXPECT_EQ(loader->GetDownloadSize(world.label).bytes, world.TotalBytes());
  EXPECT_EQ(loader->GetDownloadSize("other label").bytes, 0);

  int doneCalls = 0;
  auto download = loader->DownloadDependencies(world.label, [&](const AssetDownload& d) {
    ++doneCalls;
    EXPECT_TRUE(d.succeeded());
  });
  EXPECT_EQ(download->totalBytes(), world.TotalBytes());
  std::vector<float> seen;
  ASSERT_TRUE(Pump([&] {
    // Sampled at every check of the condition, to show below that progress never goes back.
    seen.push_back(download->PercentComplete());
    return download->IsDone();
  }));
  EXPECT_EQ(doneCalls, 1);
  EXPECT_TRUE(download->succeeded());
  // The value is a fraction from 0 to 1, not a percentage.
  EXPECT_EQ(download->PercentComplete(), 1.0f);
  EXPECT_EQ(download->outcomes().size(), world.pictures.size());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Leaves out the last sample, taken in the round that found the download done. Writing `i + 1`
  // keeps an empty list from wrapping around.
  for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_LT(seen[i], 1.0f);  // 1 only when done
  EXPECT_EQ(PictureRequests(), world.pictures.size());
  EXPECT_EQ(loader->GetDownloadSize(world.label).bytes, 0);
  for (const standin::AssetPicture& p : world.pictures)
    EXPECT_EQ(loader->cache().Read(server.url(p.path)), p.png);

  // A later run with the server gone: the kept catalogue and the cached pictures serve.
  loader.reset();
  server.Stop();
  // Asks for the same addresses as before, which the cache needs to find its files.
  auto offline = MakeLoader();
  ASSERT_EQ(Initialize(*offline), "");
  EXPECT_TRUE(offline->usingCachedCatalogue());
  EXPECT_EQ(offline->GetDownloadSize(world.label).bytes, 0);
  auto picture = Load(*offline, Url("avatar", 3));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 128);
  auto nothing = offline->DownloadDependencies(world.label);
  // With nothing left to fetch, the download is done on return, without pumping.
  EXPECT_TRUE(nothing->IsDone());
  EXPECT_TRUE(nothing->succeeded());
}

TEST_F(RemoteAssetLoaderTest, AFailedPictureFailsTheDownloadButNotTheOthers) {
  const std::string broken = world.Find("avatar", 5)->path;
  // Takes the place of the route that the world registered for this picture.
  server.Route("GET", broken, standin::Reply::Status(404));
  auto loader = MakeLoader();
  ASSERT_EQ(Initialize(*loader), "");
  auto download = loader->DownloadDependencies(world.label);
  ASSERT_TRUE(Pump([&] { return download->IsDone(); }));
  EXPECT_FALSE(download->succeeded());
  // Progress counts finished pictures, failed ones included, so it reaches the end here too.
  EXPECT_EQ(download->PercentComplete(), 1.0f);
  EXPECT_NE(download->error().find("1 of " + std::to_string(world.pictures.size())),
            std::string::npos);
  int failed = 0;
  for (const PictureOutcome& o : download->outcomes()) {
    failed += o.ok ? 0 : 1;
    // Demands failure for the broken address and success for all the others.
    EXPECT_EQ(o.ok, o.url != server.url(broken)) << o.url;
  }
  EXPECT_EQ(failed, 1);
  // Only the missing picture is left to fetch.
  EXPECT_EQ(loader->GetDownloadSize(world.label).bytes,
            static_cast<int64_t>(world.Find("avatar", 5)->png.size()));
}

TEST_F(RemoteAssetLoaderTest, EachPictureLoadsOrFailsOnItsOwn) {
  server.Route("GET", "/assets/junk.png", standin::Reply::Text("not a picture", "image/png"));
  server.Route("GET", "/assets/missing.png", standin::Reply::Status(404));
  // Never initialized in this test: loading by address needs no catalogue.
  auto loader = MakeLoader();
  struct Case {
    const char* name;
    std::string url;
    bool loads;
    const char* error;
  };
  const Case cases[] = {
      {"served picture", Url("crown", 2), true, ""},
      {"not a picture", server.url("assets/junk.png"), false, "not a picture"},
      {"404", server.url("assets/missing.png"), false, "HTTP status 404"},
      {"no address", "", false, "no address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto picture = Load(*loader, c.url, &error);
    EXPECT_EQ(picture != nullptr, c.loads);
    // For the picture that loads, the expected text is "", which is found in any string, so this
    // passes.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(loader->cache().Has(c.url), c.loads);  // failures are never cached
  }

  // A cached file that no longer decodes is fetched again and replaced.
  const std::string url = Url("shop", 1);
  ASSERT_TRUE(loader->cache().Write(url, "garbage"));
  // Only requests made by the reload below should count.
  server.ClearRequests();
  ASSERT_TRUE(Load(*loader, url));
  EXPECT_EQ(server.requests("GET", world.Find("shop", 1)->path).size(), 1u);
  EXPECT_EQ(loader->cache().Read(url), world.Find("shop", 1)->png);
}

// A small file can hold a picture far larger than any screen shows; decoding it would take
// four bytes a pixel. Refused by its header, served or cached, and never kept.
TEST_F(RemoteAssetLoaderTest, PicturesLargerThanAScreenAreRefusedBeforeDecoding) {
  auto png = [](int w, int h) { return *EncodePng(eng::render::Texture(w, h)); };
  struct Case {
    const char* name;
    int width, height;
    bool loads;
  };
  // The side and the pixel count are limited separately. 2600 by 40 is only 104000 pixels but too
  // wide; 1700 by 1700 has shorter sides than the accepted 2520 but comes to 2890000 pixels.
  const Case cases[] = {
      {"a screen's height", 40, 2520, true},
      {"wider than a screen is tall", 2600, 40, false},
      {"more pixels than a screen", 1700, 1700, false},
  };
  auto loader = MakeLoader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The width alone tells the paths apart, so it has to differ between cases.
    const std::string path = "/assets/big" + std::to_string(c.width) + ".png";
    server.Route("GET", path, standin::Reply::Text(png(c.width, c.height), "image/png"));
    const std::string url = server.url(path);
    eng::LogCapture log;
    std::string error;
    auto served = Load(*loader, url, &error);
    ASSERT_EQ(served != nullptr, c.loads) << error;
    EXPECT_EQ(loader->cache().Has(url), c.loads);
    if (c.loads) continue;
    EXPECT_NE(error.find("larger than a screen shows"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(PictureNotShownLine(url)));

    // Cached by an earlier build: dropped, logged and asked for again.
    ASSERT_TRUE(loader->cache().Write(url, png(c.width, c.height)));
    // Drops the lines of the first load, so that the check below sees only those of the cached
    // one.
    log.Clear();
    // Still null: the cached file is refused, and the server then sends the same oversized
    // picture.
    EXPECT_EQ(Load(*loader, url), nullptr);
    EXPECT_TRUE(log.Contains(CachedPictureDroppedLine(url) + "refused"));
    EXPECT_FALSE(loader->cache().Has(url));
  }
}

TEST_F(RemoteAssetLoaderTest, PrefetchedPicturesAnswerTheLoadsAfterItAsTheCacheWould) {
  auto loader = MakeLoader();
  ASSERT_EQ(Initialize(*loader), "");
  bool downloaded = false;
  loader->DownloadDependencies(world.label, [&](const AssetDownload&) { downloaded = true; });
  ASSERT_TRUE(Pump([&] { return downloaded; }));
  const std::string a = Url("avatar", 1), b = Url("avatar", 2), spoilt = Url("avatar", 3);
  const std::string absent = server.url("/assets/not-cached.png");
  server.Route("GET", "/assets/not-cached.png",
               standin::Reply::Text(world.Find("avatar", 4)->png, "image/png"));
  ASSERT_TRUE(loader->cache().Write(spoilt, "not a picture"));
  const size_t before = PictureRequests();
  // Besides two good pictures the list has a repeat, a file that does not decode, an address not
  // in the cache and an empty one. None of these may stop the rest.
  loader->Prefetch({a, b, a, spoilt, absent, ""});
  // What was read is what the loads get, even once the files are gone.
  loader->cache().Remove(a);
  loader->cache().Remove(b);
  for (const std::string& url : {a, b}) {
    // No pumping here, so the callback must run inside Load.
    bool atOnce = false;
    loader->Load(url, [&](std::shared_ptr<eng::render::Texture> p, const std::string& error) {
      atOnce = true;
      ASSERT_TRUE(p) << error;
      EXPECT_EQ(p->width(), 128);
    });
    EXPECT_TRUE(atOnce) << url;
  }
  // A cached file that does not decode is dropped and fetched again; one not cached is fetched.
  eng::LogCapture log;
  EXPECT_TRUE(Load(*loader, spoilt));
  EXPECT_TRUE(log.Contains(CachedPictureDroppedLine(spoilt)));
  EXPECT_TRUE(Load(*loader, absent));
  // One request each for the spoilt and the absent picture; the two prefetched ones cost none.
  EXPECT_EQ(PictureRequests(), before + 2);
  // Each prefetched picture serves one load: the next one reads the cache again.
  EXPECT_EQ(Load(*loader, a) != nullptr, true) << "fetched again once its file is gone";
  // `a` was listed twice but held only once. The load above used it up and its file is gone, which
  // makes this the third request.
  EXPECT_EQ(PictureRequests(), before + 3);
}

TEST_F(RemoteAssetLoaderTest, NoCatalogueAndNoKeptCopyFailsToInitialize) {
  // The folder is new for each test, so there is no kept catalogue to fall back on either.
  server.Route("GET", world.cataloguePath, standin::Reply::Malformed());
  auto loader = MakeLoader();
  std::optional<std::string> error = Initialize(*loader);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("picture catalogue"), std::string::npos);
  EXPECT_FALSE(loader->initialized());
  auto download = loader->DownloadDependencies(world.label);
  // Done at once, like a download with nothing to fetch, so only succeeded() tells the two apart.
  EXPECT_TRUE(download->IsDone());
  EXPECT_FALSE(download->succeeded());
  EXPECT_EQ(download->error(), "the picture catalogue is not loaded");
}

TEST_F(RemoteAssetLoaderTest, NoCallbackRunsAfterTheLoaderIsGone) {
  const std::string path = world.Find("avatar", 1)->path;
  // Holds the reply back, so that the loader can be destroyed with its request still under way.
  auto reply = std::make_shared<standin::ReplyGate>();
  server.Route("GET", path,
               standin::Reply::Text(world.Find("avatar", 1)->png, "image/png").HeldBy(reply));
  auto loader = MakeLoader();
  bool called = false;
  loader->Load(Url("avatar", 1), [&](auto, const std::string&) { called = true; });
  // The request must have reached the server first, or there would be no reply to arrive late.
  ASSERT_TRUE(Pump([&] { return server.requests("GET", path).size() == 1; }));
  loader.reset();
  // The reply goes once the loader is gone; with no transfer left it was read or dropped.
  reply->Open();
  // Waiting for the transfer to end gives a late callback its chance to run before the check.
  ASSERT_TRUE(Pump([this] { return http.inFlight() == 0; }));
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform::assets
