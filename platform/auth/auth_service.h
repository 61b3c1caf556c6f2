#pragma once
#include <functional>
#include <string_view>

// The mobile services suite's authentication service, which only a developer test reaches.
namespace platform::auth {

class AuthService {
 public:
  virtual ~AuthService() = default;
  // Signs in with a Google credential made of an id token and an access token (either may be
  // empty); `done` gets whether it worked, possibly later.
  virtual void SignInWithGoogleCredential(std::string_view idToken, std::string_view accessToken,
                                          std::function<void(bool signedIn)> done) = 0;
};

// A desktop has no such service: every sign-in fails at once.
class DesktopAuthService final : public AuthService {
 public:
  void SignInWithGoogleCredential(std::string_view, std::string_view,
                                  std::function<void(bool)> done) override {
    if (done) done(false);
  }
};

}  // namespace platform::auth
