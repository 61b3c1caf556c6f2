// Start-up's shop step against the stand-in's default world: the catalogue and the inventory
// load after the main hub, the shop page is built and the bar reaches 100, also when the
// catalogue fails first.
#include <gtest/gtest.h>

#include <string>

#include "app_run.h"
#include "foundation/startup/load_bar.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_controller.h"
#include "shop/catalogue/shop_view.h"

namespace brimble::testing {
namespace {

using standin::Reply;
namespace routes = standin::shop_routes;

int Percent(AppRun& run) {
  LoadBar* bar = run.Find<LoadBar>();
  return bar ? bar->LoadedPercent : -1;
}

size_t Catalogues(AppRun& run) {
  return run.server.requests("GET", "/api/v1/" + std::string(routes::kShopItems)).size();
}

TEST(ShopStartUp, TheShopIsBuiltBeforeTheBarReachesAHundred) {
  AppRun run;
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }, 60));
  EXPECT_EQ(Percent(run), 100);
  EXPECT_EQ(Catalogues(run), 1u);
  ShopController* shop = run.Find<ShopController>();
  ASSERT_TRUE(shop && shop->shopModel);
  ShopView* view = run.Find<ShopView>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->coinHolder->activeSelf());
  EXPECT_EQ(view->avatars.size(), 6u);
  EXPECT_EQ(shop->emojiCountText->text(), std::string(Names::Inventory()) + " 12");
  // The hub was up before the catalogue was asked for.
  const auto requests = run.server.requests();
  auto at = [&](std::string_view path) {
    for (size_t i = 0; i < requests.size(); ++i)
      if (requests[i].path.find(path) != std::string::npos) return i;
    return requests.size();
  };
  EXPECT_LT(at("hubs/main"), at(routes::kShopItems));
}

TEST(ShopStartUp, AFailingCatalogueOffersTryAgainAndTheBarWaitsAtNinety) {
  const struct {
    const char* name;
    Reply reply;
    bool restart;  // a refusal asks for a reload; a failure can be tried again
  } cases[] = {
      {"the server fails", Reply::Status(500), false},
      {"the status is unknown", Reply::Status(404), false},
      {"the server refuses", Reply::Envelope(2, "not now"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppRun run;
    run.SignedIn();
    run.world.shop->Script(routes::kShopItems, {c.reply});
    run.Start();
    ASSERT_TRUE(run.RunUntil([&] { return !run.ShownError().empty(); }, 60));
    run.RunFor(2);
    ASSERT_TRUE(run.RunTransfers());
    EXPECT_FALSE(run.MenuUsable());
    EXPECT_EQ(Percent(run), 90);
    ErrorHandler* errors = run.Find<ErrorHandler>();
    ASSERT_TRUE(errors);
    if (c.restart) {
      EXPECT_EQ(run.ShownError(), Names::UnexpectedError());
      EXPECT_TRUE(run.RestartOffered());
      errors->Restart();
    } else {
      ASSERT_TRUE(AppRun::Shows(errors->tryAgainButton));
      EXPECT_FALSE(AppRun::Shows(errors->returnButton));
      AppRun::Click(errors->tryAgainButton);
    }
    ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }, 60));
    EXPECT_EQ(Percent(run), 100);
    EXPECT_EQ(Catalogues(run), 2u);
    EXPECT_TRUE(run.Find<ShopView>()->coinHolder->activeSelf());
  }
}

}  // namespace
}  // namespace brimble::testing
