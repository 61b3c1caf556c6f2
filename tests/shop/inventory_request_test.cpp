// The inventory request that the shop page and the match both use.
#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "shop/catalogue/inventory_request_handler.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;
namespace routes = standin::shop_routes;

// Collects the models in received, so its size tells both whether the callback ran and how often.
// The callbacks capture this, so a test has to finish its calls with RunCalls before it ends.
class InventoryRequestTest : public ShopFixture {
 protected:
  void Request() {
    InventoryRequestHandler::RequestInventory(
        [this](const InventoryModel& model) { received.push_back(model); },
        [this] { return &errors; });
  }
  std::vector<InventoryModel> received;
};

TEST_F(InventoryRequestTest, TheReplyReachesTheCallback) {
  Request();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].Emojis, 12);
  EXPECT_EQ(received[0].Emotes, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(received[0].GiftCoupons.size(), 1u);
  EXPECT_EQ(received[0].GiftCoupons[0].Type, GiftType::Soda);
  EXPECT_EQ(received[0].GiftCoupons[0].Count, 2);
}

TEST_F(InventoryRequestTest, AnEmptyInventoryReadsAsZeroAndEmptyLists) {
  // The reply carries no Emotes or GiftCoupons at all; missing lists read as empty ones, and the
  // callback still runs.
  world->Script(routes::kInventory, {Reply::Envelope(0, "", {{"Emojis", 0}})});
  Request();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].Emojis, 0);
  EXPECT_TRUE(received[0].Emotes.empty());
  EXPECT_TRUE(received[0].GiftCoupons.empty());
}

TEST_F(InventoryRequestTest, ARefusalAsksForARestartAndDropsTheCallback) {
  world->Script(routes::kInventory, {Reply::Envelope(2, "gone")});
  Request();
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(received.empty());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::UnexpectedError());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
}

TEST_F(InventoryRequestTest, NoReplyCanBeTriedAgainWithTheSameCallback) {
  world->Script(routes::kInventory, {Reply::Dropped()});
  Request();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.OffersTryAgain(errors.shown[0]));
  EXPECT_TRUE(received.empty());
  // The retry brings its reply to the callback given to the first request, which the dropped reply
  // never reached, so the size ends at 1 and not 2.
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(InventoryRequestTest, ASecondRequestWhileTheFirstIsInFlightIsDropped) {
  Request();
  // Comes before RunCalls has let the first one finish. It sends no GET and its callback does not
  // run, so a caller cannot count on a reply to each request.
  Request();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(Count("GET", routes::kInventory), 1u);
}

}  // namespace
}  // namespace brimble::testing
