#include "account/signin/development/google_sign_in_handler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tree.h"

namespace brimble {
namespace {

struct SucceedingAuth final : platform::auth::AuthService {
  std::vector<std::string> idTokens;
  void SignInWithGoogleCredential(std::string_view idToken, std::string_view,
                                  std::function<void(bool)> done) override {
    idTokens.emplace_back(idToken);
    done(true);
  }
};

TEST(GoogleSignInHandler, ItsButtonSignsInToTheServiceAndOnlyLogsTheOutcome) {
  eng::Engine engine;
  eng::LogCapture log;
  GoogleSignInHandler* test = nullptr;
  CustomButton* button = nullptr;
  auto auth = std::make_unique<SucceedingAuth>();
  SucceedingAuth* seen = auth.get();
  {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* node = engine.CreateObject("Test");
    button = node->AddComponent<CustomButton>();
    test = node->AddComponent<GoogleSignInHandler>();
    test->signInButton = button;
    test->auth = std::move(auth);
  }
  engine.StepFrames(1);
  button->onClick().Invoke();
  EXPECT_EQ(seen->idTokens, std::vector<std::string>{test->webClientId});
  EXPECT_TRUE(log.Contains(kGoogleSignedIn));

  // The desktop has no such service.
  test->auth = std::make_unique<platform::auth::DesktopAuthService>();
  button->onClick().Invoke();
  EXPECT_TRUE(log.Contains(kGoogleNotSignedIn));
}

}  // namespace
}  // namespace brimble
