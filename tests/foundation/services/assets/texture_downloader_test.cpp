/*
 * Checks that a picture is fetched once, kept on disk and served from there, and that failures are
 * reported and not kept. Download turns the downloader's two callbacks into one return value by
 * stepping frames until either has run. The tests then look at the cache folder directly and at
 * the requests the server saw, to tell a cached picture from a fetched one.
 */
#include "foundation/services/assets/texture_downloader.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/assets/picture_cache.h"
#include "tests/foundation/services/assets/assets_fixture.h"

namespace brimble::testing {
namespace {

class TextureDownloaderTest : public AssetsFixture {
 protected:
  void SetUp() override {
    AssetsFixture::SetUp();
    MakeDownloader();
  }
  // The component lives in the current run's engine, so this must be called again after Restart,
  // which destroys that engine and leaves the old pointer dangling.
  void MakeDownloader() {
    downloader = run->engine.CreateObject("downloader")->AddComponent<TextureDownloader>();
    // Kept apart from the "assets" folder that the run's own picture manager uses.
    downloader->cacheFolder = temp.path() / "pictures";
  }

  struct Outcome {
    std::shared_ptr<eng::render::Texture> picture;
    std::string error;
  };
  Outcome Download(const std::string& url) {
    std::optional<Outcome> got;
    downloader->DownloadTexture(
        url,
        [&](std::shared_ptr<eng::render::Texture> p) {
          got = Outcome{std::move(p), {}};
        },
        [&](const std::string& e) {
          got = Outcome{nullptr, e};
        });
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    return got.value_or(Outcome{});
  }

  TextureDownloader* downloader = nullptr;
};

TEST_F(TextureDownloaderTest, ASecondDownloadOfTheSameAddressComesFromTheDisk) {
  const std::string url = server.url(world.Find("shop", 3)->path);
  Outcome first = Download(url);
  ASSERT_TRUE(first.picture) << first.error;
  EXPECT_EQ(first.picture->pixels(), Decoded("shop", 3)->pixels());
  const platform::assets::PictureCache cache(downloader->cacheFolder);
  std::optional<std::string> file = cache.Read(url);
  ASSERT_TRUE(file);
  // A PNG file begins with these bytes, so the cache holds the file as it was sent and not the
  // decoded pixels.
  EXPECT_TRUE(file->starts_with("\x89PNG"));

  // The same run, and a later one with the server gone.
  server.ClearRequests();
  EXPECT_EQ(Download(url).picture->pixels(), first.picture->pixels());
  server.Stop();
  Restart();
  MakeDownloader();
  Outcome later = Download(url);
  ASSERT_TRUE(later.picture) << later.error;
  EXPECT_EQ(later.picture->pixels(), first.picture->pixels());
  // Covers both downloads since ClearRequests: the one made while the server was still up and the
  // one after the restart.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TextureDownloaderTest, FailuresReachOnErrorAndAreNotCached) {
  server.Route("GET", "/junk.png", standin::Reply::Text("not a picture"));
  server.Route("GET", "/gone.png", standin::Reply::Status(404));
  struct Case {
    const char* path;
    const char* error;
  };
  for (const Case& c : {Case{"junk.png", "not a picture"}, Case{"gone.png", "HTTP status 404"}}) {
    SCOPED_TRACE(c.path);
    Outcome o = Download(server.url(c.path));
    EXPECT_FALSE(o.picture);
    EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
    // The junk file arrives in full, so its absence shows that a download must also decode to be
    // kept.
    EXPECT_FALSE(platform::assets::PictureCache(downloader->cacheFolder).Has(server.url(c.path)));
  }

  // A cache file that does not decode is downloaded again.
  const std::string url = server.url(world.Find("avatar", 2)->path);
  // Stored under the real address, so the downloader finds the bad file before it turns to the
  // network.
  ASSERT_TRUE(platform::assets::PictureCache(downloader->cacheFolder).Write(url, "garbage"));
  Outcome fixed = Download(url);
  ASSERT_TRUE(fixed.picture) << fixed.error;
  EXPECT_EQ(server.requests("GET", world.Find("avatar", 2)->path).size(), 1u);
}

}  // namespace
}  // namespace brimble::testing
