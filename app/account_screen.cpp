/*
 * Builds the account popups and one Google sign-in handler, then connects them to the objects
 * passed in. The handler comes first because both the account popup and the sign-in screen are
 * given it. Callbacks that reach scene objects hold handles and look them up when called, so they
 * cope with an object that has been destroyed. The top bar and the login are optional, but the
 * layer is dereferenced at once and must be set.
 */
#include "app/account_screen.h"

#include <string>

#include "app/app_version.h"
#include "app/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

#ifdef BRIMBLE_DEVELOPMENT
#include "account/signin/development/google_sign_in_handler.h"
#include "platform/auth/auth_service.h"
#endif

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;

// Left on the bar, beside the balances.
constexpr eng::ui::Vec2 kButtonAt{-455, 0};
constexpr eng::ui::Vec2 kButtonSize{120, 120};

CustomButton* BuildAccountButton(GameObject& bar, const Theme& theme, const PopupStyle& style,
                                 AccountPopup& popup) {
  GameObject* node = Node(bar, "AccountButton", kButtonAt, kButtonSize);
  Paint(*node, theme.surfaceRaised, theme.circle);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Label", Names::AccountButton(), 34, style.text)->SetBold(true);
  // The click holds a handle, not the popup reference, so a click after the popup is destroyed
  // does nothing.
  eng::Handle<GameObject> opens(&popup.gameObject());
  button->onClick().AddListener([opens] {
    if (GameObject* o = opens.get()) o->SetActive(true);
  });
  return button;
}

#ifdef BRIMBLE_DEVELOPMENT
// The authentication service's test button, in the account popup's corner.
void BuildSignInTest(GameObject& box, const PopupStyle& style) {
  GameObject* node = Node(box, "GoogleSignInTest", {-360, 560}, {150, 90});
  Paint(*node, style.boxRaised, style.button);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Label", "HAHA", 30, style.textMuted);
  auto* test = node->AddComponent<GoogleSignInHandler>();
  test->signInButton = button;
  // The test component receives ownership of its own service, separate from the sign-in handler
  // the real screens share.
  test->auth = std::make_unique<platform::auth::DesktopAuthService>();
}
#endif

}  // namespace

AccountScreen BuildAccountScreen(const AccountScreenTargets& targets, const Theme& theme,
                                 const PopupStyle& style, AppRuntime& runtime) {
  AccountScreen screen;
  GameObject& layer = *targets.layer;
  eng::Handle<ErrorHandler> errors(targets.errors);
  // Returns null once the error handler is gone, or if none was given, so users of the sink must
  // accept null.
  auto errorSink = [errors]() -> ErrorSink* { return errors.get(); };

  auto* google =
      eng::ui::CreateUiObject(layer, "GoogleLoginHandler")->AddComponent<GoogleLoginHandler>();
  ConfigureGoogleLoginHandler(*google, runtime.config());
  google->platform = kPublishPlatform;
  google->platformVersion = kAppVersion;
  google->errorSink = errorSink;
  // The lambda below keeps this raw pointer, so the runtime's device must outlive the sign-in
  // handler.
  platform::device::Device* device = &runtime.device();
  google->openUrl = [device](std::string_view url) { return device->OpenUrl(url); };
  screen.google = google;

  screen.popups = BuildAccountPopups(layer, style);
  AccountPopup& popup = *screen.popups.account;
  popup.googleLoginHandler = google;
  popup.gameDataManager = targets.data;
  // The same platform and version as on the handler above; keep the two pairs equal so that both
  // sign-in paths report the same build.
  popup.platform = kPublishPlatform;
  popup.platformVersion = kAppVersion;
  popup.errorSink = errorSink;
  eng::Handle<Notice> notice(targets.notice);
  popup.notice = [notice] { return notice.get(); };
  // Without a top bar accountButton stays null, while the popups are still built.
  if (targets.topBar)
    screen.accountButton = BuildAccountButton(*targets.topBar, theme, style, popup);
#ifdef BRIMBLE_DEVELOPMENT
  BuildSignInTest(*screen.popups.accountBox, style);
#endif

  if (Login* login = targets.login) {
    eng::Handle<GoogleLoginHandler> handler(google);
    // The login screen sees only a function that takes a callback, and this adapter turns it into
    // a call on the shared handler.
    login->googleLoginHandler = [handler](Login::TokenCallback onTokenReceived) {
      GoogleLoginHandler* h = handler.get();
      if (!h) return;
      h->InitiateLoginByGoogle(false);
      h->OnTokenReceived.AddListener([onTokenReceived](const Tokens& tokens) {
        // The code is fixed to Ok because this listener runs only when tokens have been received.
        if (onTokenReceived) onTokenReceived(ResultCode::Ok, tokens);
      });
    };
  }
  return screen;
}

}  // namespace brimble
