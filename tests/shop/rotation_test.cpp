// The daily rotation of the avatars and emotes on sale, on the stepped server clock.
#include <gtest/gtest.h>

#include <string>

#include "shop_page_fixture.h"

namespace brimble::testing {
namespace {

namespace routes = standin::shop_routes;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

class RotationTest : public ShopPageFixture {
 protected:
  // Puts the server clock `seconds` before the start of the device's next day.
  void RotationIn(double seconds) {
    const int64_t device = localTime.GetLocalNow().Ticks();
    const int64_t nextDay = device - device % kTicksPerDay + kTicksPerDay;
    localTime.SetLocalTimeDifference(nextDay - device -
                                     static_cast<int64_t>(seconds * kTicksPerSecond));
  }
  std::vector<int32_t> Ids(const auto& table) {
    std::vector<int32_t> ids;
    for (const auto& [id, card] : table) ids.push_back(id);
    return ids;
  }
  size_t Catalogues() const { return Count("GET", routes::kShopItems); }
};

TEST_F(RotationTest, AtTheEndOfTheDayOnlyTheAvatarsAndEmotesAreMadeAgain) {
  RotationIn(5);
  Load();
  ASSERT_EQ(Catalogues(), 1u);
  EXPECT_TRUE(page->rotationCountdownsRunning());
  EXPECT_EQ(page->avatarUpdateTime->text().substr(0, 3), "00:");
  EXPECT_EQ(Ids(view->avatars), (std::vector<int32_t>{301, 302, 303, 304, 306, 307}));
  const auto offers = view->limitedTimeItems;
  const auto days = view->dailyRewards;
  const int coins = Cards(view->coinParent);

  world->Rotate();
  Run(6);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Catalogues(), 2u);
  EXPECT_EQ(Ids(view->avatars), (std::vector<int32_t>{304, 306, 307, 308, 309, 310}));
  EXPECT_EQ(Ids(view->emotes), (std::vector<int32_t>{689, 690, 691, 692}));
  Frame();
  EXPECT_EQ(Cards(view->avatarParent), 6);
  EXPECT_EQ(Cards(view->emoteParent), 4);
  for (const auto& [id, card] : offers) EXPECT_EQ(view->limitedTimeItems.at(id).get(), card.get());
  ASSERT_EQ(view->dailyRewards.size(), days.size());
  EXPECT_EQ(view->dailyRewards.front().get(), days.front().get());
  EXPECT_EQ(Cards(view->coinParent), coins);

  // The next rotation is a day away: nothing more is asked for meanwhile.
  EXPECT_TRUE(page->rotationCountdownsRunning());
  Run(30);
  EXPECT_EQ(Catalogues(), 2u);
  EXPECT_EQ(page->avatarUpdateTime->text().substr(0, 3), "23:");
}

TEST_F(RotationTest, ARotationAlreadyDueIsAskedForOnceAndTheNextOneCountedTo) {
  RotationIn(-3600);  // the server's day turned an hour ago
  world->Rotate();
  Load();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Catalogues(), 2u);
  EXPECT_TRUE(page->rotationCountdownsRunning());
  EXPECT_EQ(page->avatarUpdateTime->text().substr(0, 5), "22:59");
  Run(30);
  EXPECT_EQ(Catalogues(), 2u);
  EXPECT_EQ(page->emoteUpdateTime->text().substr(0, 5), "22:59");
}

}  // namespace
}  // namespace brimble::testing
