#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/buttons/custom_button.h"
#include "platform/auth/auth_service.h"

namespace brimble {

// What the test page logs after a sign-in attempt.
inline constexpr std::string_view kGoogleSignedIn = "Hooray! :D";
inline constexpr std::string_view kGoogleNotSignedIn = "Oh no! :(";

// A developer test of the mobile services suite's authentication service, beside the browser
// sign-in and no part of it: its button signs in to that service with a Google credential made
// from the configured web client id and writes the outcome to the error log. Nothing reads it.
// Built only into development builds.
class GoogleSignInHandler : public eng::Component {
 public:
  eng::Handle<CustomButton> signInButton;
  // The OAuth web client id: 12 digits, a hyphen, 32 lower-case letters and digits, then the
  // provider's host suffix.
  std::string webClientId =
      "000000000000-00000000000000000000000000000000.apps.googleusercontent.com";
  // The suite's authentication service; unset: the button does nothing.
  std::unique_ptr<platform::auth::AuthService> auth;

  void Awake() override;
  void HAHA();
};

}  // namespace brimble
