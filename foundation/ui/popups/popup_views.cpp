/*
 * Builds the node trees of the four popups and stores their parts in the popup components. Each
 * builder starts from ModalRoot, so the popup stays hidden until something activates it, then adds
 * the component to the root and lays out the box or window. Texts that depend on the occasion
 * start empty, and no click action is set here.
 */
#include "foundation/ui/popups/popup_views.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::ui::Vec2;

// The scene's own label for declining a purchase.
constexpr std::string_view kCancelLabel = "انصراف";

// The confirm and cancel buttons of a purchase popup, side by side at the bottom of `box`.
void PurchaseButtons(eng::GameObject& box, float boxHeight, const PopupStyle& style,
                     eng::Handle<PopupButton>& confirm, eng::Handle<PopupButton>& cancel) {
  // The buttons' centre lies 110 above the box's bottom edge. A height of 640 gives -320 + 110 =
  // -210, so the buttons, 130 high, reach from -275 to -145.
  float y = -boxHeight / 2 + 110;
  // Confirm covers x from 20 to 380 and cancel the mirror of it, which leaves 40 between them and
  // 70 to each side of a box 900 wide.
  confirm = LabelledButton(box, "Confirm", Names::Confirm(), {200, y}, {360, 130},
                           style.ButtonIn(style.positive), style.positive, style);
  cancel = LabelledButton(box, "Cancel", kCancelLabel, {-200, y}, {360, 130},
                          style.ButtonIn(style.negative), style.negative, style);
}

}  // namespace

ConfirmationPopup* BuildConfirmationPopup(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* root = ModalRoot(parent, "ConfirmationPopup", style);
  auto* popup = root->AddComponent<ConfirmationPopup>();
  eng::GameObject* box = Box(*root, {900, 560}, style);
  eng::GameObject* message = Node(*box, "Message", {0, 90}, {800, 280});
  popup->confirmationTextHolder = Label(*message, "Text", "", 46, style.text);
  // Both pictures are made up front and kept on the popup; the button starts with the green one
  // and an empty caption.
  popup->greenButtonSprite = style.ButtonIn(style.positive);
  popup->redButtonSprite = style.ButtonIn(style.negative);
  PopupButton* confirm = LabelledButton(*box, "Confirm", "", {0, -170}, {440, 130},
                                        popup->greenButtonSprite, style.positive, style);
  popup->confirmButton = confirm;
  // LabelledButton returns only the button, so its text has to be looked up among the children.
  popup->buttonTextHolder = confirm->gameObject().GetComponentInChildren<eng::ui::Text>(true);
  return popup;
}

ConfirmPurchasePopup* BuildConfirmPurchasePopup(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* root = ModalRoot(parent, "ConfirmPurchasePopup", style);
  auto* popup = root->AddComponent<ConfirmPurchasePopup>();
  constexpr float kHeight = 640;
  eng::GameObject* box = Box(*root, {900, kHeight}, style);
  eng::GameObject* message = Node(*box, "Message", {0, 150}, {800, 240});
  popup->messageDisplayer = Label(*message, "Text", "", 46, style.text);
  // Within the row the icon covers x from 100 to 180 and the amount -170 to 90, so the two stay 10
  // apart.
  eng::GameObject* priceRow = Node(*box, "Price", {0, -25}, {420, 110});
  Paint(*priceRow, style.boxRaised, style.button)->SetRaycastTarget(false);
  eng::GameObject* icon = Node(*priceRow, "Currency", {140, 0}, {80, 80});
  popup->currencyIcon = Paint(*icon, eng::ui::Color::White(), nullptr);
  popup->currencyIcon->SetRaycastTarget(false);
  // Painted without a sprite, the image has had no type set by Paint. Simple makes a sprite given
  // later fill the square unsliced.
  popup->currencyIcon->SetType(eng::ui::Image::Type::Simple);
  // Both are null unless the caller has put them on the style, since PopupStyle::From leaves them
  // out.
  popup->coin = style.coin;
  popup->gem = style.gem;
  eng::GameObject* price = Node(*priceRow, "Amount", {-40, 0}, {260, 100});
  popup->priceDisplayer = Label(*price, "Text", "", 50, style.text);
  popup->priceDisplayer->SetBold(true);
  PurchaseButtons(*box, kHeight, style, popup->confirmButton, popup->cancelButton);
  return popup;
}

ConfirmItemPurchasePopup* BuildConfirmItemPurchasePopup(eng::GameObject& parent,
                                                        const PopupStyle& style) {
  eng::GameObject* root = ModalRoot(parent, "ConfirmItemPurchasePopup", style);
  auto* popup = root->AddComponent<ConfirmItemPurchasePopup>();
  // Measured from the box's centre, with its top at 430, the item reaches from 370 to 70, the
  // message from 55 to -95, the price from -100 to -200 and the buttons from -255 to -385. Only 5
  // units part the message from the price, so making either taller means moving the rest.
  constexpr float kHeight = 860;
  eng::GameObject* box = Box(*root, {900, kHeight}, style);
  eng::GameObject* frame = Node(*box, "Item", {0, 220}, {300, 300});
  Paint(*frame, style.boxRaised, style.circle)->SetRaycastTarget(false);
  eng::GameObject* icon = Node(*frame, "Icon", {0, 0}, {240, 240});
  popup->iconDisplayer = Paint(*icon, eng::ui::Color::White(), nullptr);
  popup->iconDisplayer->SetType(eng::ui::Image::Type::Simple);
  // A picture that isn't square keeps its proportions inside the 240 by 240 node.
  popup->iconDisplayer->SetPreserveAspect(true);
  popup->iconDisplayer->SetRaycastTarget(false);
  // Shares the frame's centre with the icon, so the two overlap if both have something to show.
  eng::GameObject* animation = Node(*frame, "Animation", {0, 0}, {260, 260});
  popup->lottieAnimationController = animation->AddComponent<PopupAnimation>();
  popup->lottieAnimationController->SetRaycastTarget(false);
  eng::GameObject* message = Node(*box, "Message", {0, -20}, {800, 150});
  popup->messageDisplayer = Label(*message, "Text", "", 44, style.text);
  eng::GameObject* price = Node(*box, "Price", {0, -150}, {420, 100});
  Paint(*price, style.boxRaised, style.button)->SetRaycastTarget(false);
  popup->priceDisplayer = Label(*price, "Text", "", 48, style.text);
  popup->priceDisplayer->SetBold(true);
  PurchaseButtons(*box, kHeight, style, popup->confirmButton, popup->cancelButton);
  return popup;
}

PlayerOptionsPopup* BuildPlayerOptionsPopup(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* root = ModalRoot(parent, "PlayerOptionsPopup", style);
  // The image stays although it is invisible: it is what lets the root take a tap beside the
  // window, and that tap closes the popup.
  root->GetComponent<eng::ui::Image>()->SetColor(eng::ui::Color::Clear());  // taps only
  auto* popup = root->AddComponent<PlayerOptionsPopup>();
  eng::GameObject* window = Node(*root, "Window", {0, 0}, {560, 200});
  Paint(*window, style.box, style.panel);
  // OpenUserOptions places the window by this pivot, the middle of its top edge, so the list hangs
  // down from the given point however many options it has.
  eng::ui::RectTransform::Of(*window)->SetPivot({0.5f, 1});
  auto* column = window->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({30, 30, 30, 30});
  column->SetSpacing(16);
  column->SetChildForceExpand(true, false);
  // The fitted height replaces the 200 given above: the username at 80 and two options at 110 make
  // 30 + 80 + 16 + 110 + 16 + 110 + 30 = 392.
  window->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  // Label stretches its text over the parent, so the text needs a node of its own here, one that
  // the column can place as a row.
  eng::GameObject* name = eng::ui::CreateUiObject(*window, "Username");
  name->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(80);
  eng::ui::Text* username = Label(*name, "Text", "", 44, style.textMuted);
  // With rich text on, tags typed into a name would change how it looks instead of being shown.
  username->SetRichText(false);  // a player's own text
  username->SetDirection(eng::text::TextDirection::RightToLeft);
  popup->usernameDisplayer = username;
  popup->window = eng::ui::RectTransform::Of(*window);
  // The option buttons become children of the window after the username, so the column puts them
  // below it.
  popup->buttonParent = window;
  popup->negativeSprite = style.ButtonIn(style.negative);
  popup->neutralSprite = style.ButtonIn(style.neutral);
  popup->positiveSprite = style.ButtonIn(style.positive);
  popup->cautiousSprite = style.ButtonIn(style.cautious);
  // `style` and the picture are captured by value, because the popup calls this after the builder
  // has returned, when the caller's style may be gone. New buttons share the neutral picture until
  // ShowOption gives them the one for their option.
  popup->optionButtonTemplate = [style, picture = popup->neutralSprite](eng::GameObject& parent) {
    PopupButton* button =
        LabelledButton(parent, "Option", "", {0, 0}, {500, 110}, picture, style.neutral, style);
    button->gameObject().AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(110);
    return button;
  };
  return popup;
}

}  // namespace brimble
