/*
 * Builds the menu's full-screen panels out of popup_parts' nodes, pictures and labels. PanelRoot
 * makes the hidden root, adds a title through Line and a close button through Button, and hands
 * back the root and the button for the caller to build on. ScrollList makes a masked view whose
 * content column takes the rows. The pointers returned are to objects and components that live
 * under the given parent.
 */
#include "foundation/ui/popups/panel_parts.h"

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/popups/panel_behaviour.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble::panel_parts {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

constexpr float kHeaderY = 1150;
constexpr std::string_view kClose = "×";

}  // namespace

eng::ui::Text* Line(GameObject& parent, const char* name, std::string_view text, Vec2 at, Vec2 size,
                    float fontSize, Color color, eng::text::HAlign align) {
  GameObject* o = Node(parent, name, at, size);
  eng::ui::Text* label = Label(*o, "Text", text, fontSize, color, align);
  // Label turns wrapping on; it goes off again here to keep the text on one line.
  label->SetWrap(false);
  label->SetRichText(true);
  label->SetDirection(eng::text::TextDirection::RightToLeft);
  return label;
}

CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                     Vec2 size, Color color, const PopupStyle& style, float fontSize) {
  GameObject* o = Node(parent, name, at, size);
  const auto sprite = style.ButtonIn(color);
  // The sprite already carries the colour, so the image stays white; without a shape the plain
  // rectangle takes the colour itself.
  Paint(*o, sprite ? Color::White() : color, sprite);
  auto* button = o->AddComponent<CustomButton>();
  eng::ui::Text* text = Label(*o, "Label", label, fontSize, style.onButton);
  text->SetBold(true);
  text->SetWrap(false);
  return button;
}

PanelRootParts PanelRoot(GameObject& parent, const char* name, std::string_view title,
                         const PopupStyle& style) {
  PanelRootParts parts;
  parts.root = Filler(parent, name);
  // Inactive before PanelBehaviour is added, since a panel counts as open while its object is
  // active.
  parts.root->SetActive(false);
  Paint(*parts.root, style.box, nullptr);
  parts.root->AddComponent<PanelBehaviour>();
  Line(*parts.root, "Title", title, {0, kHeaderY}, {700, 110}, 60, style.text)->SetBold(true);
  parts.close =
      Button(*parts.root, "Close", kClose, {-440, kHeaderY}, {110, 110}, style.negative, style, 60);
  parts.close->backButtonTriggersOnClick = true;
  // The click hides the root directly and doesn't go through PanelBehaviour::Close, so work needed
  // on every closing belongs in OnDisable.
  parts.close->onClick().AddListener(eng::BindAlive(parts.root, &GameObject::SetActive, false));
  return parts;
}

ScrollParts ScrollList(GameObject& parent, const char* name, Vec2 at, Vec2 size,
                       const PopupStyle& style, float spacing) {
  ScrollParts parts;
  parts.view = Node(parent, name, at, size);
  Paint(*parts.view, style.dim, style.panel);
  parts.view->AddComponent<eng::ui::RectMask>();
  parts.scroll = parts.view->AddComponent<eng::ui::ScrollRect>();
  parts.scroll->SetAxes(false, true);
  GameObject* content = eng::ui::CreateUiObject(*parts.view, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // Spans the view's top edge with the pivot on that edge, so added height extends downward; the
  // zero size delta then means exactly the view's width.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  parts.column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  parts.column->SetPadding({12, 12, 12, 12});
  parts.column->SetSpacing(spacing);
  // The column sets the rows' width but not their height, so each row must bring its own.
  parts.column->SetChildControlSize(true, false);
  parts.column->SetChildForceExpand(true, false);
  // The content takes the height its rows need: three rows of 100 with a spacing of 10 give 12 +
  // 300 + 20 + 12 = 344.
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  parts.scroll->SetContent(crt);
  return parts;
}

}  // namespace brimble::panel_parts
