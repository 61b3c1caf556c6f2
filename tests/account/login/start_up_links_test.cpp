// What start-up reaches of the sign-in panel through its links.
#include "account/login/login_links.h"

#include <filesystem>

#include "foundation/startup/app_config.h"
#include "login_fixture.h"
#include "support/source_tree.h"

namespace brimble::testing {
namespace {

// The links are plain callables filled from the panel. The test calls them both while the panel
// lives and after it is destroyed.
TEST_F(LoginFixture, StartUpLinksReachThePanelWhileItLives) {
  server.Route("GET", Path("Auth/GetGuestAccount"), standin::Reply::Envelope(2));
  Answer("Auth/LoginAsNewGuest", TokenReply(0));
  StartUpLinks links;
  FillStartUpLinks(*login, links);

  login->gameObject().SetActive(false);
  links.enableLoginPanel();
  EXPECT_TRUE(login->gameObject().activeSelf());

  EXPECT_EQ(links.guestLookup(), GuestLookup::NotDone);
  shared->StartTask(links.getGuestAccount());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(links.guestLookup(), GuestLookup::NotFound);
  links.requestNewGuestLogin();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});

  // Once the panel is gone, the lookup ends at once without an answer and nothing is sent.
  login->gameObject().Destroy();
  // From here on login points to a destroyed object. Settle() and LookUp() read it, so the rest of
  // the test steps with Frame() and goes through the links.
  Frame();
  server.ClearRequests();
  eng::TaskHandle lookup = shared->StartTask(links.getGuestAccount());
  // The task ends inside StartTask, before another frame, so a caller waiting on it is not held
  // up.
  EXPECT_FALSE(lookup.IsRunning());
  // The earlier NotFound is not repeated: a panel that is gone reads as Failed.
  EXPECT_EQ(links.guestLookup(), GuestLookup::Failed);
  links.requestGuestLogin();
  links.requestNewGuestLogin();
  links.enableLoginPanel();
  Frame();
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

// Reads the configuration from the source tree, so a route changed there but not here fails the
// test.
TEST(LoginRoutes, ComeFromTheShippedSettings) {
  AppConfig config = LoadAppConfig(eng::testing::SourcePath("config/brimble.json"));
  eng::Engine engine;
  eng::Engine::ConstructionScope building(engine);
  Login* login = engine.CreateObject("login")->AddComponent<Login>();
  ConfigureLogin(*login, config);
  // Ends in "=" because the escaped device identifier follows as the query value.
  EXPECT_EQ(login->getGuestAccount, "Auth/GetGuestAccount?encryptedDeviceId=");
  EXPECT_EQ(login->loginAsGuest, "Auth/LoginAsGuest");
  EXPECT_EQ(login->loginAsNewGuest, "Auth/LoginAsNewGuest");
  EXPECT_EQ(login->RequestLoginByEmailApi, "Auth/RequestLoginByEmail");
  EXPECT_EQ(login->ConfirmLoginByEmailApi, "Auth/ConfirmLoginByEmail");
}

}  // namespace
}  // namespace brimble::testing
