/*
 * Signs in to the authentication service with a Google credential when its button is clicked and
 * logs the outcome; without a button or service it does nothing.
 */
#include "account/signin/development/google_sign_in_handler.h"

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"

namespace brimble {

void GoogleSignInHandler::Awake() {
  if (!signInButton) return;
  signInButton->onClick().AddListener(eng::BindAlive(this, &GoogleSignInHandler::HAHA));
}

void GoogleSignInHandler::HAHA() {
  if (!auth) return;
  auth->SignInWithGoogleCredential(webClientId, {}, [](bool signedIn) {
    eng::Log::Error(signedIn ? kGoogleSignedIn : kGoogleNotSignedIn);
  });
}

}  // namespace brimble
