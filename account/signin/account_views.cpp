/*
 * Builds the account popup, the input popup and the confirmation question under one parent and
 * connects their references. Parts supplies the styled pieces, such as lines, fields and buttons,
 * and the build functions place them at fixed offsets and store each control in the popup
 * component that will drive it. The code only lays out and wires: number, email, reward and error
 * texts start empty, and the listeners it adds itself are those of the close buttons.
 * BuildAccountPopups is the entry point and ties the account popup to the other two once all three
 * exist.
 */
#include "account/signin/account_views.h"

#include <string_view>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::InputField;
using eng::ui::Vec2;

constexpr Vec2 kInputWindow{960, 1160};
constexpr float kFieldWidth = 780;
constexpr Vec2 kWideButton{560, 130};
constexpr Vec2 kCloseButton{110, 110};
constexpr std::string_view kClose = "×";

// The styled building blocks shared by both popups. It holds a reference to the style, so a Parts
// must not outlive the PopupStyle it was made from; here it lives only for the length of
// BuildAccountPopups.
struct Parts {
  const PopupStyle& style;

  // Puts the label in a node of its own, so that position and size belong to the node. Titles and
  // error lines come through here too, which is how they get the right-to-left direction.
  eng::ui::Text* Line(GameObject& parent, const char* name, std::string_view text, Vec2 at,
                      Vec2 size, float fontSize, Color color) const {
    GameObject* o = Node(parent, name, at, size);
    eng::ui::Text* label = Label(*o, "Text", text, fontSize, color);
    label->SetDirection(eng::text::TextDirection::RightToLeft);
    return label;
  }

  eng::ui::Text* Title(GameObject& parent, std::string_view text, float y) const {
    eng::ui::Text* title = Line(parent, "Title", text, {0, y}, {760, 100}, 52, style.text);
    title->SetBold(true);
    return title;
  }

  CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                       Vec2 size, Color color) const {
    GameObject* o = Node(parent, name, at, size);
    // When the style has a sprite for this color, the sprite carries the color and is painted with
    // white so that it is not tinted a second time. Without one, the plain color fills the button.
    const auto sprite = style.ButtonIn(color);
    Paint(*o, sprite ? Color::White() : color, sprite);
    auto* button = o->AddComponent<CustomButton>();
    Label(*o, "Label", label, 42, style.onButton)->SetBold(true);
    return button;
  }

  // A one-line entry; its hint shows while it is empty.
  InputField* Field(GameObject& parent, const char* name, std::string_view hint, float y,
                    InputField::ContentType type = InputField::ContentType::Standard) const {
    GameObject* o = Node(parent, name, {0, y}, {kFieldWidth, 116});
    Paint(*o, style.boxRaised, style.button);
    auto* field = o->AddComponent<InputField>();
    // The typed text and the hint are two labels over the same box with the same insets, the first
    // aligned left and the second right. Wrapping is off for the typed text, so a long entry stays
    // on one line.
    eng::ui::Text* typed = Label(*o, "Text", "", 42, style.text, eng::text::HAlign::Left);
    typed->rectTransform().Stretch({30, 0, 30, 0});
    typed->SetWrap(false);
    eng::ui::Text* placeholder =
        Label(*o, "Placeholder", hint, 40, style.textMuted, eng::text::HAlign::Right);
    placeholder->rectTransform().Stretch({30, 0, 30, 0});
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    field->SetCaretColor(style.text);
    field->SetContentType(type);
    return field;
  }

  // Starts empty. The input panels append each of these to popup.errors, so the place in that list
  // follows the order in which the panels are built.
  eng::ui::Text* ErrorLine(GameObject& panel, float y) const {
    return Line(panel, "Error", "", {0, y}, {820, 80}, 36, style.negative);
  }

  // Here `closes` is the popup's root, not the box the button sits in, so that the whole popup is
  // hidden and not just its window. The back button runs the same listener as a click.
  CustomButton* CloseButton(GameObject& box, Vec2 at, GameObject& closes) const {
    CustomButton* close = Button(box, "Close", kClose, at, kCloseButton, style.negative);
    close->backButtonTriggersOnClick = true;
    close->onClick().AddListener(eng::BindAlive(&closes, &GameObject::SetActive, false));
    return close;
  }
};

// The six panels, each filling the window; only the current step's shows.
void BuildInputPanels(const Parts& p, GameObject& window, SubmitPhoneNumberPopup& popup) {
  using Type = InputField::ContentType;
  const PopupStyle& s = p.style;
  // Makes a panel, hides it and files it under the numeric value of its state. The panels can
  // therefore be built in any order, but popup.panels needs a slot for each state used here.
  auto panel = [&](LoginState state, const char* name, std::string_view title) {
    GameObject* o = Filler(window, name);
    o->SetActive(false);
    popup.panels[static_cast<size_t>(state)] = o;
    p.Title(*o, title, 430);
    return o;
  };

  GameObject* number =
      panel(LoginState::EnteringPhoneNumber, "EnteringPhoneNumber", Names::EnterPhoneNumberTitle());
  popup.newPhoneNumber = p.Field(*number, "NewPhoneNumber", Names::PhoneNumberHint(), 200);
  // Unlike the panels, the error lines are appended without a key: number, code, new password,
  // login, method, change. Moving one of these blocks would shift the entries of popup.errors
  // while popup.panels stayed the same.
  popup.errors.emplace_back(p.ErrorLine(*number, 60));
  popup.submitPhoneNumber =
      p.Button(*number, "SubmitPhoneNumber", Names::SendCode(), {0, -160}, kWideButton, s.positive);

  GameObject* code = panel(LoginState::EnteringCode, "EnteringCode", Names::EnterCodeTitle());
  popup.enteredNumber = p.Line(*code, "EnteredNumber", "", {0, 300}, {820, 110}, 38, s.textMuted);
  popup.code = p.Field(*code, "Code", Names::SmsCodeHint(), 150);
  popup.errors.emplace_back(p.ErrorLine(*code, 20));
  popup.submitCode =
      p.Button(*code, "SubmitCode", Names::SubmitCode(), {0, -120}, kWideButton, s.positive);
  popup.resendCode =
      p.Button(*code, "ResendCode", Names::Resend(), {-200, -300}, {360, 120}, s.neutral);
  // The label inside the button just built, kept so that its text can be reached directly. The
  // argument true takes in inactive objects, which matters because the code panel was hidden when
  // it was made.
  popup.resendCodeText = popup.resendCode->gameObject().GetComponentInChildren<eng::ui::Text>(true);
  popup.editPhoneNumber = p.Button(*code, "EditPhoneNumber", Names::EditPhoneNumber(), {200, -300},
                                   {360, 120}, s.cautious);

  GameObject* choose =
      panel(LoginState::EnteringNewPassword, "EnteringNewPassword", Names::NewPasswordTitle());
  // Fields are 116 high, so centers at 230 and 90 are 140 apart and leave a gap of 24. The login
  // and change panels use the same step.
  popup.newPassword = p.Field(*choose, "NewPassword", Names::PasswordHint(), 230, Type::Password);
  popup.repeatNewPassword =
      p.Field(*choose, "RepeatNewPassword", Names::RepeatPasswordHint(), 90, Type::Password);
  popup.errors.emplace_back(p.ErrorLine(*choose, -40));
  popup.submitNewPasswordButton = p.Button(*choose, "SubmitNewPassword", Names::SavePassword(),
                                           {0, -190}, kWideButton, s.positive);

  GameObject* login = panel(LoginState::EnteringPhoneAndPassword, "EnteringPhoneAndPassword",
                            Names::LoginWithPhoneTitle());
  popup.phoneNumber = p.Field(*login, "PhoneNumber", Names::PhoneNumberHint(), 230);
  popup.password = p.Field(*login, "Password", Names::PasswordHint(), 90, Type::Password);
  popup.errors.emplace_back(p.ErrorLine(*login, -40));
  popup.submitLoginButton =
      p.Button(*login, "SubmitLogin", Names::SignIn(), {0, -190}, kWideButton, s.positive);
  popup.forgotPassword = p.Button(*login, "ForgotPassword", Names::ForgotPassword(), {0, -350},
                                  {480, 110}, s.cautious);

  GameObject* method = panel(LoginState::SelectingLoginMethod, "SelectingLoginMethod",
                             Names::SelectLoginMethodTitle());
  popup.loginWithPhoneNumberButton =
      p.Button(*method, "LoginWithPhoneNumber", Names::LoginWithPhoneNumber(), {0, 170}, {700, 140},
               s.neutral);
  popup.loginWithGoogleAccountButton = p.Button(
      *method, "LoginWithGoogle", Names::LoginWithGoogle(), {0, -20}, {700, 140}, s.cautious);
  // This panel has no field, but it still adds an error line, which keeps one entry per panel in
  // popup.errors.
  popup.errors.emplace_back(p.ErrorLine(*method, -170));

  GameObject* change =
      panel(LoginState::ChangingPassword, "ChangingPassword", Names::ChangePassword());
  popup.oldPassword =
      p.Field(*change, "OldPassword", Names::OldPasswordHint(), 260, Type::Password);
  popup.changeNewPassword =
      p.Field(*change, "ChangeNewPassword", Names::NewPasswordHint(), 120, Type::Password);
  popup.repeatChangeNewPassword = p.Field(*change, "RepeatChangeNewPassword",
                                          Names::RepeatNewPasswordHint(), -20, Type::Password);
  popup.errors.emplace_back(p.ErrorLine(*change, -150));
  popup.changePasswordButton = p.Button(*change, "ChangePassword", Names::ChangePassword(),
                                        {0, -300}, kWideButton, s.positive);
}

SubmitPhoneNumberPopup* BuildInputPopup(const Parts& p, GameObject& parent) {
  GameObject* root = ModalRoot(parent, "SubmitPhoneNumberPopup", p.style);
  auto* popup = root->AddComponent<SubmitPhoneNumberPopup>();
  GameObject* window = Box(*root, kInputWindow, p.style);
  window->AddComponent<eng::ui::RectMask>();  // the panels are cut while the window closes
  popup->window = eng::ui::RectTransform::Of(*window);
  popup->openedSize = kInputWindow;
  // The width is the same as when open, so the window changes in height alone, between 160 and
  // 1160.
  popup->closedSize = {kInputWindow.x, 160};
  BuildInputPanels(p, *window, *popup);
  // Added after the panels, which fill the window, so that the button lies over them. It belongs
  // to the window and not to a panel, and so is there in whichever step is showing.
  CustomButton* close = p.CloseButton(*window, {400, 500}, *root);
  popup->closePopupButton = &close->gameObject();
  return popup;
}

// One row of the account popup: its title, and the two states the account's data picks from.
struct Row {
  // The state for a number or account that is already bound. BuildRow leaves it empty for the
  // caller to fill.
  GameObject* submitted = nullptr;
  // The state that offers the binding. It fills the same area as `submitted`, so the two are meant
  // to show one at a time.
  GameObject* submit = nullptr;
};
Row BuildRow(const Parts& p, GameObject& box, const char* name, std::string_view title, float y) {
  const PopupStyle& s = p.style;
  GameObject* row = Node(box, name, {0, y}, {840, 330});
  // The background takes no part in hit testing; the buttons placed on it do their own.
  Paint(*row, s.boxRaised, s.panel)->SetRaycastTarget(false);
  p.Line(*row, "Title", title, {0, 115}, {760, 80}, 44, s.text)->SetBold(true);
  Row out;
  out.submitted = Filler(*row, "Submitted");
  out.submit = Filler(*row, "Submit");
  return out;
}

AccountPopup* BuildAccount(const Parts& p, GameObject& parent, GameObject*& boxOut) {
  const PopupStyle& s = p.style;
  GameObject* root = ModalRoot(parent, "AccountPopup", s);
  auto* popup = root->AddComponent<AccountPopup>();
  GameObject* box = Box(*root, {920, 1300}, s);
  boxOut = box;
  // The scale target is the box, not the root that covers the parent.
  popup->SetScaleTarget(eng::ui::RectTransform::Of(*box));
  p.Title(*box, Names::AccountTitle(), 540);
  p.CloseButton(*box, {380, 560}, *root);

  // The rows are 330 high and centered at 250 and -110, which is 360 apart, so 30 is left between
  // them. A taller row needs new offsets for the row below and for the change-account button.
  Row mobile = BuildRow(p, *box, "MobileRow", Names::MobileNumberLabel(), 250);
  popup->phoneNumberIsSubmittedTab = mobile.submitted;
  popup->submitPhoneNumberTab = mobile.submit;
  popup->submittedPhoneNumber =
      p.Line(*mobile.submitted, "Number", "", {0, 20}, {760, 80}, 44, s.textMuted);
  // Placed in the submitted state, so changing the password is offered only while a bound number
  // is shown.
  popup->changePasswordButton = p.Button(*mobile.submitted, "ChangePassword",
                                         Names::ChangePassword(), {0, -100}, {480, 110}, s.neutral);
  popup->submitPhoneReward =
      p.Line(*mobile.submit, "Reward", "", {0, 20}, {760, 80}, 38, s.textMuted);
  popup->submitPhoneButton = p.Button(*mobile.submit, "SubmitPhone", Names::SubmitPhoneNumber(),
                                      {0, -100}, {480, 110}, s.positive);

  Row google = BuildRow(p, *box, "GoogleRow", Names::GoogleAccountLabel(), -110);
  popup->emailIsSubmittedTab = google.submitted;
  popup->submitEmailTab = google.submit;
  // This state has no button below the text, so the line sits at the row's middle instead of at 20
  // as in the mobile row.
  popup->submittedEmail =
      p.Line(*google.submitted, "Email", "", {0, 0}, {760, 80}, 44, s.textMuted);
  popup->submitEmailReward =
      p.Line(*google.submit, "Reward", "", {0, 20}, {760, 80}, 38, s.textMuted);
  popup->submitEmailButton = p.Button(*google.submit, "SubmitEmail", Names::SubmitGoogleAccount(),
                                      {0, -100}, {480, 110}, s.cautious);

  popup->changeAccountButton =
      p.Button(*box, "ChangeAccount", Names::ChangeAccount(), {0, -450}, kWideButton, s.neutral);
  return popup;
}

}  // namespace

AccountPopups BuildAccountPopups(GameObject& parent, const PopupStyle& style) {
  const Parts parts{style};
  AccountPopups out;
  // Built in stacking order: the account popup, the input popup over it, then the question over
  // both. BuildAccount also fills accountBox through its reference parameter.
  out.account = BuildAccount(parts, parent, out.accountBox);
  out.input = BuildInputPopup(parts, parent);
  out.question = BuildConfirmationPopup(parent, style);
  out.account->submitPhoneNumberPopup = out.input;
  out.account->confirmationPopup = out.question;
  return out;
}

}  // namespace brimble
