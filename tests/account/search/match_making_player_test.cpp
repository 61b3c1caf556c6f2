/*
 * Spins a single avatar reel frame by frame and checks which avatars it shows, where its strip
 * stands and how it stops. Make builds the reel on a hidden screen, with or without a picture
 * manager, and Show starts it, so a setting such as thisPlayer goes in between. UserFound with an
 * id alone stops the reel at once, while UserFound with a name and an id lets it run out and then
 * fires OnAnimationComplete. ReturnToOriginalState readies it for another search.
 */
#include <algorithm>
#include <memory>
#include <set>

#include "account/lobby_fixture.h"
#include "account/search/match_making_player.h"
#include "account/search/search_view.h"
#include "foundation/services/assets/addressable_manager.h"

namespace brimble::testing {
namespace {

// One reel of eight avatars 220 wide, shown on a screen, with a picture manager that knows
// `avatars` avatars.
class MatchMakingPlayerTest : public LobbyFixture {
 protected:
  void Make(int avatars) {
    eng::Engine::ConstructionScope building(engine);
    if (avatars > 0) {
      auto* pictures = engine.CreateObject("pictures")->AddComponent<AddressableManager>();
      // These tests need just the number of pictures, so the entries stay null.
      pictures->rawAvatars.resize(static_cast<size_t>(avatars));
    }
    screen = eng::ui::CreateUiObject(*menu, "screen");
    screen->SetActive(false);
    reel = BuildReel(*screen, "reel", {0, 0}, kWidth, PopupStyle{});
  }
  void Show() { screen->SetActive(true); }
  float X() const { return reel->movingAvatarsHolder->anchoredPosition().x; }
  static bool Distinct(const std::vector<int32_t>& ids) {
    return std::set<int32_t>(ids.begin(), ids.end()).size() == ids.size();
  }

  static constexpr float kWidth = 220;
  eng::GameObject* screen = nullptr;
  MatchMakingPlayer* reel = nullptr;
};

TEST_F(MatchMakingPlayerTest, ShownAvatarsStayWithinThoseThatExist) {
  struct Case {
    int known;       // avatars the picture manager has (0: no manager)
    int32_t lastId;  // highest id a reel may show
  };
  // Usable ids run from 1 to one below the number of pictures: 40 pictures allow 1 to 39, and 4
  // allow 1 to 3.
  const Case cases[] = {{40, 39}, {4, 3}, {0, MatchMakingPlayer::kFallbackLastAvatarId}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.known);
    Make(c.known);
    Show();
    std::set<int32_t> seen;
    // 400 frames of 0.05 seconds make 20 seconds of spinning, so recycled avatars are sampled as
    // well as the first ones.
    for (int i = 0; i < 400; ++i) {
      for (int32_t id : reel->ShownAvatars()) seen.insert(id);
      Frame(0.05);
    }
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), c.lastId);
    // The manager is found through its shared instance, so it has to go before the next case, or
    // its picture count would carry over. The case without a manager gets null here.
    if (AddressableManager* m = AddressableManager::InstanceOrNull()) m->gameObject().Destroy();
    screen->Destroy();
    Frame();
  }
}

TEST_F(MatchMakingPlayerTest, ARecycledAvatarRepeatsNoneOnTheStripNorTheOneStoppedOn) {
  Make(40);
  Show();
  for (int i = 0; i < 200; ++i) {
    const std::vector<int32_t> before = reel->ShownAvatars();
    Frame(0.05);
    const std::vector<int32_t> after = reel->ShownAvatars();
    // A frame that recycles no avatar leaves the order as it was, and there is nothing to check.
    if (after == before) continue;
    // The avatar that went to the end is new on the strip.
    const int32_t moved = after.back();
    EXPECT_EQ(std::count(after.begin(), after.end(), moved), 1);
  }
  reel->UserFound("Nima", 17);
  const std::vector<int32_t> ids = reel->ShownAvatars();
  EXPECT_EQ(ids.back(), 17);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 17), 1);
}

TEST_F(MatchMakingPlayerTest, WithFewerAvatarsThanTheStripHoldsTheReelStillSpins) {
  Make(3);  // ids 1 and 2 for eight places: repeats are unavoidable
  Show();
  const float start = X();
  Run(5);
  EXPECT_NE(X(), start);
  for (int32_t id : reel->ShownAvatars()) EXPECT_TRUE(id == 1 || id == 2) << id;
  reel->UserFound("Sara", 2);
  EXPECT_EQ(reel->ShownAvatars().back(), 2);
}

TEST_F(MatchMakingPlayerTest, SpinningKeepsTheStripWithinOneAvatarOfItsTurningPoint) {
  Make(40);
  Show();
  // Eight avatars of 220 put the start at 880, and spinning moves the strip from there toward
  // lower x.
  EXPECT_FLOAT_EQ(X(), kWidth * kReelAvatars / 2);
  for (int i = 0; i < 300; ++i) {
    Frame(1.0 / 60);
    // The strip turns back at one avatar's width, but a frame can carry it past that point by its
    // own step, AvatarMoveSpeed / 60. The 1e-3 absorbs float rounding.
    EXPECT_GT(X(), kWidth - reel->AvatarMoveSpeed / 60 - 1e-3);
    EXPECT_LE(X(), kWidth * kReelAvatars / 2 + 1e-3);
  }
}

TEST_F(MatchMakingPlayerTest, AvatarsAreRoundAndDrawnAtTheirOwnSize) {
  // Make is told to create no manager, because this test adds its own with real pictures that can
  // be scaled and cut.
  Make(0);
  {
    eng::Engine::ConstructionScope building(engine);
    auto* pictures = engine.CreateObject("pictures")->AddComponent<AddressableManager>();
    for (int i = 0; i < 12; ++i) {  // small square pictures, opaque to their corners
      pictures->rawAvatars.push_back(
          std::make_shared<eng::render::Texture>(48, 48, std::vector<uint8_t>(48 * 48 * 4, 255)));
    }
  }
  Show();
  Run(0.5);
  reel->UserFound(7);
  for (const auto& holder : reel->movingAvatars) {
    std::shared_ptr<eng::render::Texture> shown = holder->AvatarImage();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), static_cast<int>(kWidth));
    EXPECT_EQ(shown->height(), static_cast<int>(kWidth));
    EXPECT_EQ(shown->pixels()[3], 0);                                       // a corner is cut away
    // A pixel is four bytes with alpha last. Row 110, column 110 of a picture 220 wide is pixel
    // 24310, so its alpha is byte 97243.
    EXPECT_EQ(shown->pixels()[(110 * shown->width() + 110) * 4 + 3], 255);  // the middle stays
  }
}

TEST_F(MatchMakingPlayerTest, AHardStopShowsTheAvatarAtOnceAndStaysPut) {
  Make(40);
  Show();
  Run(0.5);
  int completed = 0;
  reel->OnAnimationComplete.AddListener([&] { ++completed; });
  reel->UserFound(23);
  EXPECT_TRUE(reel->Found);
  EXPECT_TRUE(reel->hardStop);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(reel->ShownAvatars().back(), 23);
  Run(2);
  EXPECT_FLOAT_EQ(X(), 0);
  // A hard stop raises no completion event, so code that waits for OnAnimationComplete must not
  // use this form of UserFound.
  EXPECT_EQ(completed, 0);
  // Hidden and shown again, it spins once it is reset.
  screen->SetActive(false);
  EXPECT_FALSE(reel->hardStop);
  reel->ReturnToOriginalState();
  Show();
  Run(0.5);
  EXPECT_LT(X(), kWidth * kReelAvatars / 2);
}

TEST_F(MatchMakingPlayerTest, AFoundPlayerSlowsTheReelToAStopOnTheirAvatar) {
  Make(40);
  Show();
  Run(0.7);
  int completed = 0;
  reel->OnAnimationComplete.AddListener([&] { ++completed; });
  reel->UserFound("Arash", 31);
  Frame(0.05);
  EXPECT_TRUE(reel->Completed);
  // The avatar has moved from the last of the eight places to index 4. A strip at x 0 shows its
  // last place, index 7, as the hard stop does; three widths further right it shows index 7 - 3 =
  // 4, which is why the reel comes to rest at 660.
  EXPECT_EQ(reel->ShownAvatars()[4], 31);
  Run(reel->anim.Duration + 0.1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(X(), 3 * kWidth);
  Run(1);
  // A further second shows that the event fires once for a stop and that the strip no longer
  // drifts.
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(X(), 3 * kWidth);

  reel->ReturnToOriginalState();
  EXPECT_FALSE(reel->Found);
  EXPECT_FALSE(reel->Completed);
  EXPECT_FLOAT_EQ(X(), kWidth * kReelAvatars / 2);
}

TEST_F(MatchMakingPlayerTest, TheLocalPlayersReelNeverSpins) {
  Make(40);
  reel->thisPlayer = true;
  Show();
  const float start = X();
  Run(2);
  EXPECT_FLOAT_EQ(X(), start);
}

}  // namespace
}  // namespace brimble::testing
