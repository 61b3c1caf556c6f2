/*
 * Registers a scene that shows the sign-in screen on a plain background, filled with an invented
 * guest account. Registration only stores a builder; the canvas, the background and the screen are
 * created when the engine runs it for a scene.
 */
#include "app/login_screen.h"

#include "account/login/login_view.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/widget_gallery.h"

namespace brimble {
namespace {

void BuildLoginScene(eng::Scene& scene, const Theme& theme) {
  eng::GameObject* root = scene.CreateObject("Canvas");
  eng::ui::RectTransform::Of(*root);
  root->AddComponent<eng::ui::Canvas>();
  eng::GameObject* bg = eng::ui::CreateUiObject(*root, "Background");
  eng::ui::RectTransform::Of(*bg)->Stretch();
  auto* image = bg->AddComponent<eng::ui::Image>();
  image->SetColor(theme.background);
  image->SetRaycastTarget(false);

  // These values are matched by position, so their order has to follow the one PopupStyle::From
  // expects.
  PopupStyle style = PopupStyle::From({theme.background, theme.surface, theme.surfaceRaised,
                                       theme.primary, theme.danger, theme.warning, theme.text,
                                       theme.textMuted, theme.onPrimary, theme.gold, theme.panel,
                                       theme.button, theme.pill, theme.circle, theme.outline});
  LoginScreenParts parts = BuildLoginScreen(*root, style);
  // A device whose guest account the lookup found.
  GuestAccountResponseModel guest;
  guest.DisplayName = "سارا";
  guest.Level = 12;
  Login& login = *parts.login;
  // The two guest buttons are set as opposites: with an account found, signing in to it is offered
  // and starting a new guest is not.
  login.loginAsGuestButton->gameObject().SetActive(true);
  login.loginAsNewGuestButton->gameObject().SetActive(false);
  login.guestAccountDisplayer->GetGuestAccountData(guest);
}

}  // namespace

void RegisterLoginScene(eng::Engine& engine, const Theme& theme) {
  // The builder keeps a reference to the theme, so the theme must live for as long as the scene
  // can be opened.
  engine.scenes().Register(kLoginScene, [&theme](eng::Scene& s) { BuildLoginScene(s, theme); });
}

}  // namespace brimble
