/*
 * Drives the picture manager's start-up from the prompt to the finished pictures, against a local
 * server and a cache folder on disk. StartAddressable raises a prompt, the test answers through
 * the callback the fixture stored, and RunUntil steps frames until the manager reports Started.
 * Whether the pictures are ready is read separately from Initialized, because Started also comes
 * after a declined prompt or a failed download. A request for a picture that is not there gives a
 * fallback texture, which the tests recognise by pointer.
 */
#include "foundation/services/assets/addressable_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/services/assets/addressable_log_lines.h"
#include "foundation/services/assets/download_texts.h"
#include "foundation/ui/names.h"
#include "tests/foundation/services/assets/assets_fixture.h"

namespace brimble::testing {
namespace {

class AddressableManagerTest : public AssetsFixture {
 protected:
  // Runs the first start to the end: prompt, accept, download, load.
  void CompleteFirstStart() {
    run->manager->StartAddressable();
    // A failing ASSERT leaves this helper but not the test that called it, so the test's own
    // checks still run afterwards.
    ASSERT_TRUE(RunUntil([&] { return run->answer != nullptr; }));
    run->answer(true);
    ASSERT_TRUE(RunUntil([&] { return run->started > 0; }));
  }
};

TEST_F(AddressableManagerTest, FirstStartAsksDownloadsWithAProgressBoxAndLoadsEveryPicture) {
  AddressableManager& m = *run->manager;
  m.StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return !run->prompts.empty(); }));
  ASSERT_EQ(run->prompts.size(), 1u);
  EXPECT_EQ(run->prompts[0], DownloadSizeText(ToMegabytes(world.TotalBytes())));
  EXPECT_EQ(run->started, 0);
  EXPECT_EQ(PictureRequests(), 0u);  // nothing is fetched before the player agrees
  // Asking too early is allowed and gives the default picture.
  EXPECT_EQ(m.RequestAvatar(3), run->defaultPicture);

  run->answer(true);
  // The box is there as soon as the answer returns, with no frame stepped in between.
  ASSERT_TRUE(run->box);
  EXPECT_EQ(run->box->parent(), &run->canvas->gameObject());
  // The fixture creates the box at (300, 300), so a position of (0, 0) shows that the manager
  // centred it.
  EXPECT_EQ(eng::ui::RectTransform::Of(*run->box)->anchoredPosition(), (eng::ui::Vec2{0, 0}));
  std::vector<float> values;
  ASSERT_TRUE(RunUntil([&] { return run->started > 0; },
                       [&] {
                         // The handle is empty once the box is gone, so values are taken just
                         // while the bar exists.
                         if (run->slider) values.push_back(run->slider->value());
                       }));
  // The box went in the frame the download ended, with the bar only ever moving forward.
  EXPECT_FALSE(run->box);
  EXPECT_EQ(run->boxesMade, 1);
  // Equal neighbours count as sorted, so frames in which the bar stands still pass and a step
  // backwards fails.
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

  EXPECT_EQ(run->started, 1);
  EXPECT_TRUE(m.Initialized);
  EXPECT_TRUE(run->errors.shown.empty());
  EXPECT_EQ(PictureRequests(), world.pictures.size());  // each downloaded once, loaded from disk
  EXPECT_EQ(m.loadCount, static_cast<int32_t>(world.pictures.size()));
  EXPECT_EQ(m.doneCount, m.loadCount);
  EXPECT_EQ(m.GetTotalAvatarCount(), world.Count("avatar"));
  ASSERT_NE(m.RequestAvatar(3), run->defaultPicture);
  // The manager and Decoded each decode the file into a texture of their own, so the pixels are
  // compared and not the pointers.
  EXPECT_EQ(m.RequestAvatar(3)->pixels(), Decoded("avatar", 3)->pixels());
  EXPECT_EQ(m.RequestShopItem(2)->pixels(), Decoded("shop", 2)->pixels());
  EXPECT_EQ(m.RequestAvatar(99), run->defaultPicture);
  EXPECT_EQ(m.RequestShopItem(99), run->defaultPicture);
  // Avatars sit in round frames: a missing one shows the default avatar once there is one.
  m.defaultAvatar = std::make_shared<eng::render::Texture>(2, 2);
  EXPECT_EQ(m.RequestAvatar(99), m.defaultAvatar);
  EXPECT_EQ(m.RequestShopItem(99), run->defaultPicture);
  auto crown = m.crownTextures->GetCrown(2);
  ASSERT_TRUE(crown);
  EXPECT_EQ(crown->texture->pixels(), Decoded("crown", 2)->pixels());
  EXPECT_EQ(crown->size(), (eng::ui::Vec2{96, 96}));

  // Once ready, a later start-up in the same run only hears Started.
  server.ClearRequests();
  m.StartAddressable();
  // No frame was stepped since the call, so Started was raised inside StartAddressable itself.
  EXPECT_EQ(run->started, 2);
  EXPECT_EQ(run->prompts.size(), 1u);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(AddressableManagerTest, TheProgressBoxShowsPercentAndAmountsWhileTheDownloadRuns) {
  // Slow pictures, fetched a few at a time, so several frames show the box part-way.
  for (const standin::AssetPicture& p : world.pictures)
    server.Route("GET", p.path, standin::Reply::Text(p.png, "image/png").Delayed(0.05));
  run->manager->StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return run->answer != nullptr; }));
  run->answer(true);
  const float total = ToMegabytes(world.TotalBytes());
  std::vector<std::string> seen;
  ASSERT_TRUE(RunUntil([&] { return run->started > 0; },
                       [&] {
                         // The texts exist just while the box does; frames before and after it
                         // have nothing to check.
                         if (!run->percent || !run->amounts) return;
                         const float p = run->slider->value();
                         EXPECT_EQ(run->percent->text(), PercentText(p));
                         // The expected text is built from the bar's own value, so bar, percent
                         // and amounts must agree within one frame: with the bar at 0.5 and a
                         // total of 12 MB, it is the text for 6 of 12.
                         EXPECT_EQ(run->amounts->text(), AmountText(total * p, total));
                         // A percentage is stored when it differs from the last one, so frames
                         // that repeat it do not add to the count below.
                         if (seen.empty() || seen.back() != run->percent->text())
                           seen.push_back(run->percent->text());
                       }));
  // Three different percentages rule out a bar that jumps straight from 0% to 100%.
  EXPECT_GE(seen.size(), 3u);
  EXPECT_FALSE(run->box);
}

TEST_F(AddressableManagerTest, ALaterRunLoadsFromTheCacheWithoutPromptOrNetwork) {
  CompleteFirstStart();
  // Stopped before the new run starts, so a picture that shows up later can have come from nowhere
  // but the cache folder.
  server.Stop();
  Restart();
  AddressableManager& m = *run->manager;
  m.StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return run->started > 0; }));
  EXPECT_TRUE(run->prompts.empty());
  EXPECT_EQ(run->boxesMade, 0);
  EXPECT_TRUE(m.Initialized);
  EXPECT_TRUE(run->errors.shown.empty());
  EXPECT_EQ(m.RequestAvatar(7)->pixels(), Decoded("avatar", 7)->pixels());
  EXPECT_TRUE(m.crownTextures->GetCrown(5));
}

TEST_F(AddressableManagerTest, ABrokenPictureNeverStopsStartUp) {
  struct Case {
    const char* name;
    standin::Reply reply;    // for avatar 5
    bool initialized;        // the pictures count as ready
    const char* failedStep;  // logged and shown on the error popup; empty: none
  };
  const Case cases[] = {
      // Downloaded but not a picture: it loads as the default picture and counts as done.
      {"does not decode", standin::Reply::Text("junk", "image/png"), true, ""},
      // Not downloaded: start-up goes on without the pictures.
      {"refused", standin::Reply::Status(404), false, "LoadAvatarsIfDownloadSucceeded"},
      {"connection dropped", standin::Reply::Closed(), false, "LoadAvatarsIfDownloadSucceeded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the pictures cached by the previous case would be found again, and the prompt
    // that CompleteFirstStart waits for would not come.
    std::filesystem::remove_all(cacheFolder());
    Restart();
    server.Route("GET", world.Find("avatar", 5)->path, c.reply);
    // Created anew in each round, so a line logged by an earlier case cannot satisfy or spoil the
    // checks of this one.
    eng::LogCapture logs;
    CompleteFirstStart();
    AddressableManager& m = *run->manager;
    EXPECT_EQ(run->started, 1);
    EXPECT_FALSE(run->box);
    EXPECT_EQ(m.Initialized, c.initialized);
    EXPECT_EQ(m.RequestAvatar(5), run->defaultPicture);
    // Avatar 4 is intact in every case. A neighbour that fails to decode leaves it usable, but a
    // neighbour that fails to download keeps it on the default picture too.
    EXPECT_EQ(m.RequestAvatar(4) != run->defaultPicture, c.initialized);
    // An empty string starts with its terminating zero, which makes this false for the case
    // without a failed step.
    if (*c.failedStep) {
      EXPECT_TRUE(logs.Contains(std::string(kCantLoadAvatars) + c.failedStep));
      ASSERT_EQ(run->errors.shown.size(), 1u);
      EXPECT_EQ(run->errors.shown[0].message, Names::CantLoadAddressableAssets());
      EXPECT_EQ(run->errors.shown[0].type, ErrorType::Close);
    } else {
      EXPECT_FALSE(logs.Contains(kCantLoadAvatars));
      EXPECT_TRUE(run->errors.shown.empty());
    }
    // Puts the good picture back, so the next case differs from a normal start just by its own
    // reply.
    server.Route("GET", world.Find("avatar", 5)->path,
                 standin::Reply::Text(world.Find("avatar", 5)->png, "image/png"));
  }
}

TEST_F(AddressableManagerTest, NoCatalogueReportsAndTheNextStartUpTriesAgain) {
  server.Route("GET", world.cataloguePath, standin::Reply::Status(500));
  eng::LogCapture logs;
  AddressableManager& m = *run->manager;
  m.StartAddressable();
  // Started comes although no prompt was answered: a missing catalogue must not hold up the app.
  ASSERT_TRUE(RunUntil([&] { return run->started > 0; }));
  EXPECT_TRUE(logs.Contains(std::string(kCantLoadAvatars) + "StartAddressable"));
  ASSERT_EQ(run->errors.shown.size(), 1u);
  EXPECT_EQ(run->errors.shown[0].message, Names::CantLoadAddressableAssets());
  EXPECT_FALSE(m.Initialized);
  EXPECT_EQ(m.RequestAvatar(1), run->defaultPicture);

  // The server is back when scene 0 starts again; the manager survived the reload.
  world = standin::RegisterAssetWorld(server);
  m.StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return run->answer != nullptr; }));
  run->answer(true);
  // The count goes on from the failed start, because it is the same run: 1 for the failure, 2 for
  // this success.
  ASSERT_TRUE(RunUntil([&] { return run->started == 2; }));
  EXPECT_TRUE(m.Initialized);
}

TEST_F(AddressableManagerTest, ADeclinedDownloadGoesOnAndIsAskedAgainNextTime) {
  AddressableManager& m = *run->manager;
  m.StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return run->answer != nullptr; }));
  // Taking the callback out also empties run->answer, so the next wait for a prompt cannot be
  // satisfied by this old one.
  auto first = std::exchange(run->answer, nullptr);
  first(false);
  EXPECT_EQ(run->started, 1);
  EXPECT_FALSE(m.Initialized);
  first(true);  // a second answer to the same prompt changes nothing
  // Gives a download wrongly begun by the second answer a frame in which to send its requests.
  run->engine.Step(1.0 / 60);
  EXPECT_EQ(PictureRequests(), 0u);

  m.StartAddressable();
  ASSERT_TRUE(RunUntil([&] { return run->answer != nullptr; }));
  EXPECT_EQ(run->prompts.size(), 2u);
  // Asked again while the prompt is up (scene 0 reloaded under it): only the new one counts.
  auto stale = std::exchange(run->answer, nullptr);
  m.StartAddressable();
  // This prompt is up without a frame being stepped, unlike the earlier ones, which had to be
  // waited for.
  ASSERT_TRUE(run->answer);
  stale(true);
  // Accepting the replaced prompt builds no box, so it started no download.
  EXPECT_EQ(run->boxesMade, 0);
  run->answer(true);
  // Two, not three: one for the declined start and one for the accepted one. The start whose
  // prompt was replaced does not report by itself.
  ASSERT_TRUE(RunUntil([&] { return run->started == 2; }));
  EXPECT_TRUE(m.Initialized);
  EXPECT_EQ(run->boxesMade, 1);
}

TEST_F(AddressableManagerTest, BuiltInAvatarsNeedNoNetwork) {
  AddressableManager& m = *run->manager;
  for (int i = 0; i < 30; ++i)
    m.rawAvatars.push_back(std::make_shared<eng::render::Texture>(i + 1, 1));
  auto gem = std::make_shared<eng::render::Texture>(9, 9);
  // The item is found by its id and not by its position: it is the sole entry in the list, yet 4
  // finds it and 5 does not.
  m.rawShopItems.push_back({4, gem});
  m.StartAddressable();
  EXPECT_EQ(run->started, 1);
  EXPECT_TRUE(m.Initialized);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(m.RequestAvatar(7), m.rawAvatars[7]);
  // The valid indexes are 0 to 29. Outside them, above or below, the first built-in avatar is the
  // fallback here, not the default picture, and the same goes for a missing shop item.
  EXPECT_EQ(m.RequestAvatar(40), m.rawAvatars[0]);
  EXPECT_EQ(m.RequestAvatar(-1), m.rawAvatars[0]);
  EXPECT_EQ(m.RequestShopItem(4), gem);
  EXPECT_EQ(m.RequestShopItem(5), m.rawAvatars[0]);
  EXPECT_EQ(m.GetTotalAvatarCount(), 30);
}

}  // namespace
}  // namespace brimble::testing
