/*
 * Builds the whole sign-in screen in code and hands back its parts. BuildLoginScreen creates the
 * Login component first, then the button column, the guest account panel and the e-mail panel,
 * storing each widget in the Login or GuestAccountDisplayer field that uses it. Clicks are bound
 * last in each part, once the buttons exist. The sizes and start states set here are what Login's
 * page switching and folding later work with.
 */
#include "account/login/login_view.h"

#include <string_view>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::RectTransform;
using eng::ui::Vec2;

// The screen's own labels.
constexpr std::string_view kTitle = "ورود به بازی";
// This label and the next belong to the two guest buttons that take turns in one slot.
constexpr std::string_view kGuestLabel = "ورود با حساب مهمان";
constexpr std::string_view kNewGuestLabel = "ورود به عنوان مهمان";
constexpr std::string_view kEmailLabel = "ورود با ایمیل";
constexpr std::string_view kGoogleLabel = "ورود با گوگل";
constexpr std::string_view kLoginInfo =
    "این دستگاه یک حساب مهمان دارد. وارد همین حساب "
    "می‌شوی؟";
constexpr std::string_view kOverrideInfo =
    "با ساختن حساب مهمان جدید، حساب مهمان فعلی این دستگاه از دست "
    "می‌رود. "
    "ادامه "
    "می‌دهی؟";
// Used twice: to confirm the guest login and to submit the e-mail code.
constexpr std::string_view kEnter = "ورود";
constexpr std::string_view kCancel = "انصراف";
constexpr std::string_view kReplace = "حساب جدید";
constexpr std::string_view kEmailHint = "ایمیل";
constexpr std::string_view kCodeHint = "کد";
constexpr std::string_view kSendCode = "ارسال کد";
constexpr std::string_view kEditEmail = "ویرایش ایمیل";
constexpr std::string_view kClose = "×";

// The heights the e-mail panel's background unfolds to, one per page, and its top edge: just
// below the screen's title, so that the title stays readable and the sign-in buttons are covered
// whole. The panel unfolds downwards from that edge.
constexpr float kEmailPanelTop = 290;
// Also the background's starting height, since the e-mail page is the one active at first.
constexpr float kEmailPageHeight = 720;
constexpr float kCodePageHeight = 960;
// Shared by the background and both pages. Folding changes the height alone, so the pages fit at
// every step.
constexpr float kPanelWidth = 920;

// Keeps a reference to the style, so it must not outlive it; BuildLoginScreen uses it as a local
// only.
struct Builder {
  const PopupStyle& style;

  CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                       Vec2 size, eng::ui::Color color) const {
    GameObject* o = Node(parent, name, at, size);
    const auto sprite = style.ButtonIn(color);
    // A sprite is painted white to keep its own colours; without one the plain colour fills the
    // button.
    Paint(*o, sprite ? eng::ui::Color::White() : color, sprite);
    auto* button = o->AddComponent<CustomButton>();
    Label(*o, "Label", label, 44, style.onButton)->SetBold(true);
    return button;
  }

  // Returns the text, which sits on a child of the named node. Hiding the text's own object leaves
  // that node active; to hide the whole line, take the text's parent, as BuildGuestPanel does.
  eng::ui::Text* Line(GameObject& parent, const char* name, std::string_view text, Vec2 at,
                      Vec2 size, float fontSize, eng::ui::Color color) const {
    GameObject* o = Node(parent, name, at, size);
    eng::ui::Text* label = Label(*o, "Text", text, fontSize, color);
    label->SetDirection(eng::text::TextDirection::RightToLeft);
    return label;
  }

  // The typed text and the hint are two labels over the same area: typed text runs from the left,
  // while the hint sits at the right.
  eng::ui::InputField* Field(GameObject& parent, const char* name, std::string_view hint,
                             Vec2 at) const {
    GameObject* o = Node(parent, name, at, {760, 120});
    Paint(*o, style.boxRaised, style.button);
    auto* field = o->AddComponent<eng::ui::InputField>();
    eng::ui::Text* typed = Label(*o, "Text", "", 42, style.text, eng::text::HAlign::Left);
    eng::ui::Text* placeholder =
        Label(*o, "Placeholder", hint, 42, style.textMuted, eng::text::HAlign::Right);
    // Both labels get the same inset of 30 at the sides, which keeps the text off the field's
    // edge.
    typed->rectTransform().Stretch({30, 0, 30, 0});
    // Long input stays on one line instead of wrapping inside the field.
    typed->SetWrap(false);
    typed->SetDirection(eng::text::TextDirection::LeftToRight);  // an address or a code
    placeholder->rectTransform().Stretch({30, 0, 30, 0});
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    field->SetCaretColor(style.text);
    return field;
  }
};

// Pivot at the top edge, so that a change of height grows or shrinks the node downwards; with
// `toParentTop`, also anchored to the parent's top edge.
void HangFromTop(GameObject& node, bool toParentTop = false) {
  RectTransform* r = RectTransform::Of(node);
  r->SetPivot({0.5f, 1});
  // A page tied to the parent's top edge stays in place while the background's height changes, so
  // folding covers it from the bottom up.
  if (toParentTop) r->SetAnchors({0.5f, 1}, {0.5f, 1});
}

// Runs `action` on the panel when `button` is clicked.
void OnClick(CustomButton& button, Login& login, void (Login::*action)()) {
  // Bound weakly: a click after the panel is gone does nothing.
  button.onClick().AddListener(eng::BindAlive(&login, action));
}

// Only deactivates the target; its widgets and their contents stay for the next opening.
void HidesOnClick(CustomButton& button, GameObject& target) {
  button.onClick().AddListener(eng::BindAlive(&target, &GameObject::SetActive, false));
}

// Builds both questions into one box, the login set and the override set. Both start out active
// here; GuestAccountDisplayer::Show picks one set each time the panel opens.
GuestAccountDisplayer* BuildGuestPanel(const Builder& b, GameObject& parent, Login& login) {
  const PopupStyle& s = b.style;
  GameObject* root = ModalRoot(parent, "GuestAccountPanel", s);
  GameObject* box = Box(*root, {900, 1100}, s);
  auto* displayer = root->AddComponent<GuestAccountDisplayer>();

  GameObject* avatarNode = Node(*box, "Avatar", {0, 330}, {260, 260});
  Paint(*avatarNode, s.boxRaised, s.circle);
  GameObject* picture = Filler(*avatarNode, "Picture");
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  // The picture is decoration and should not take pointer input.
  image->SetRaycastTarget(false);
  auto* holder = avatarNode->AddComponent<AvatarHolder>();
  holder->avatar = image;
  displayer->avatarHolder = holder;
  // Name and level stay empty until the lookup finds an account and GetGuestAccountData fills
  // them.
  displayer->displayName = b.Line(*box, "DisplayName", "", {0, 140}, {800, 90}, 52, s.text);
  displayer->displayName->SetBold(true);
  displayer->level = b.Line(*box, "Level", "", {0, 50}, {800, 70}, 44, s.textMuted);

  eng::ui::Text* loginInfo =
      b.Line(*box, "LoginInfo", kLoginInfo, {0, -130}, {800, 220}, 42, s.text);
  eng::ui::Text* overrideInfo =
      b.Line(*box, "OverrideInfo", kOverrideInfo, {0, -130}, {800, 220}, 42, s.text);
  // The displayer gets the nodes that Line made, not the text objects inside them, so each line is
  // switched as a whole.
  displayer->loginInfo = loginInfo->gameObject().parent();
  displayer->overrideInfo = overrideInfo->gameObject().parent();

  const Vec2 size{380, 130};
  // Both button pairs use these two places. With centres 400 apart and a width of 380, a gap of 20
  // remains between the two buttons.
  const Vec2 right{200, -400}, left{-200, -400};
  displayer->loginToAccount = b.Button(*box, "LoginToAccount", kEnter, right, size, s.positive);
  displayer->dontLoginToAccount =
      b.Button(*box, "DontLoginToAccount", kCancel, left, size, s.neutral);
  displayer->deleteAccount = b.Button(*box, "DeleteAccount", kReplace, right, size, s.negative);
  displayer->dontDeleteAccount =
      b.Button(*box, "DontDeleteAccount", kCancel, left, size, s.neutral);

  OnClick(*displayer->loginToAccount, login, &Login::RequestGuestLogin);
  // Goes straight to the request. LoginAsNewGuestButtonClicked would find the known account and
  // only open this panel again.
  OnClick(*displayer->deleteAccount, login, &Login::RequestNewGuestLogin);
  // The displayer sits on this root, so its Show makes the panel visible again after a cancel.
  HidesOnClick(*displayer->dontLoginToAccount, *root);
  HidesOnClick(*displayer->dontDeleteAccount, *root);
  return displayer;
}

// Both pages lie on top of each other in one background, and Login shows one at a time. Widgets
// that Login reads or changes go into its fields; buttons it does not need to know are returned in
// `parts`.
void BuildEmailPanel(const Builder& b, GameObject& parent, Login& login, LoginScreenParts& parts) {
  const PopupStyle& s = b.style;
  GameObject* root = ModalRoot(parent, "LoginByEmailPanel", s);
  GameObject* box = Node(*root, "Background", {0, kEmailPanelTop}, {kPanelWidth, kEmailPageHeight});
  // With the top edge at 290, a height of 720 reaches down to -430 and one of 960 to -670, while
  // the top stays put.
  HangFromTop(*box);
  Paint(*box, s.box, s.panel);
  box->AddComponent<eng::ui::RectMask>();  // the pages are cut while it folds
  login.loginByEmailPanel = root;
  login.background = RectTransform::Of(*box);

  // Login::Unfold reads the page's own height as its target, so a change to the page size changes
  // the animation with it.
  GameObject* emailPage = Node(*box, "EmailLoginPage", {0, 0}, {kPanelWidth, kEmailPageHeight});
  HangFromTop(*emailPage, true);
  login.emailLoginPage = emailPage;
  b.Line(*emailPage, "Title", kEmailLabel, {0, 250}, {800, 90}, 50, s.text)->SetBold(true);
  login.loginEmail = b.Field(*emailPage, "LoginEmail", kEmailHint, {0, 90});
  login.emailNotifier = b.Line(*emailPage, "Notifier", "", {0, -40}, {800, 80}, 38, s.text);
  parts.requestCodeButton =
      b.Button(*emailPage, "RequestCode", kSendCode, {0, -200}, {480, 130}, s.positive);
  CustomButton* exitEmail =
      b.Button(*emailPage, "ExitButtonEmailPanel", kClose, {370, 270}, {110, 110}, s.negative);
  // The device's back button then closes the panel the same way as a click.
  exitEmail->backButtonTriggersOnClick = true;
  login.exitButtonEmailPanel = &exitEmail->gameObject();

  GameObject* codePage = Node(*box, "EmailCodePage", {0, 0}, {kPanelWidth, kCodePageHeight});
  HangFromTop(*codePage, true);
  login.emailCodePage = codePage;
  login.emailDisplay = b.Line(*codePage, "EmailDisplay", "", {0, 360}, {800, 90}, 44, s.text);
  parts.editEmailButton =
      b.Button(*codePage, "EditEmail", kEditEmail, {0, 220}, {420, 110}, s.neutral);
  login.loginCode = b.Field(*codePage, "LoginCode", kCodeHint, {0, 60});
  login.codeNotifier = b.Line(*codePage, "Notifier", "", {0, -80}, {800, 80}, 38, s.text);
  parts.submitCodeButton =
      b.Button(*codePage, "SubmitCode", kEnter, {0, -250}, {480, 130}, s.positive);
  CustomButton* exitCode =
      b.Button(*codePage, "ExitButtonCodePanel", kClose, {370, 390}, {110, 110}, s.negative);
  exitCode->backButtonTriggersOnClick = true;
  login.exitButtonCodePanel = &exitCode->gameObject();
  // One page must start hidden. The e-mail page stays active, which also makes Login::Notifier
  // pick emailNotifier at first.
  codePage->SetActive(false);
  // The notifiers have no text yet; ShowNotifier activates the right one when there is something
  // to say.
  login.emailNotifier->gameObject().SetActive(false);
  login.codeNotifier->gameObject().SetActive(false);

  OnClick(*parts.requestCodeButton, login, &Login::RequestCodeClicked);
  OnClick(*parts.submitCodeButton, login, &Login::SubmitCodeClicked);
  OnClick(*parts.editEmailButton, login, &Login::EditEmailClicked);
  // Both close buttons hide the whole panel, not just their page. ActivateEmailLoginPanel chooses
  // the page afresh at the next opening.
  HidesOnClick(*exitEmail, *root);
  HidesOnClick(*exitCode, *root);
}

}  // namespace

LoginScreenParts BuildLoginScreen(GameObject& parent, const PopupStyle& style) {
  const Builder b{style};
  LoginScreenParts parts;
  GameObject* screen = Filler(parent, "LoginPanel");
  // Added before anything else is built, because both panel builders bind their buttons to this
  // component.
  auto* login = screen->AddComponent<Login>();
  parts.login = login;

  GameObject* column = Node(*screen, "Buttons", {0, -100}, {900, 1200});
  b.Line(*column, "Title", kTitle, {0, 480}, {900, 120}, 64, style.text)->SetBold(true);
  const Vec2 size{760, 150};
  // Both guest buttons stand at the same position. The rows below follow at steps of 190, which
  // leaves 40 between buttons 150 high.
  login->loginAsGuestButton =
      b.Button(*column, "LoginAsGuest", kGuestLabel, {0, 250}, size, style.positive);
  login->loginAsNewGuestButton =
      b.Button(*column, "LoginAsNewGuest", kNewGuestLabel, {0, 250}, size, style.positive);
  parts.emailButton = b.Button(*column, "LoginByEmail", kEmailLabel, {0, 60}, size, style.neutral);
  login->loginByGoogleButton =
      b.Button(*column, "LoginByGoogle", kGoogleLabel, {0, -130}, size, style.cautious);
  // Until the lookup finds an account the new-guest button holds the slot;
  // Login::ApplyGuestAccount then swaps the two.
  login->loginAsGuestButton->gameObject().SetActive(false);

  login->guestAccountDisplayer = BuildGuestPanel(b, *screen, *login);
  BuildEmailPanel(b, *screen, *login, parts);

  // The Google button is left out on purpose here, as Login::Start adds its listener.
  OnClick(*login->loginAsGuestButton, *login, &Login::LoginAsGuestButtonClicked);
  OnClick(*login->loginAsNewGuestButton, *login, &Login::LoginAsNewGuestButtonClicked);
  OnClick(*parts.emailButton, *login, &Login::ActivateEmailLoginPanel);
  return parts;
}

}  // namespace brimble
