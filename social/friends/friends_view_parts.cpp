/*
 * Builds UI nodes in code, each placed under a node the caller passes in, and returns either the
 * node or its main component. At and Inset do the placing, one at a fixed size and one stretched;
 * Pill, Dot, Avatar and PooledList start from them and add paint, labels and components. Sprites
 * come from the caller's PopupStyle. Nothing is kept between calls, so the caller must hold on to
 * what it needs later, such as a dot's count text or a list's content node.
 */
#include "social/friends/friends_view_parts.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/custom_scroll_rect.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble::friends_parts {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using popup_parts::Paint;

GameObject* At(GameObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform* rt = RectTransform::Of(*o);
  // With both anchors on one point the size delta is the node's own size, whatever the parent's.
  // The pivot on the same point keeps the node inside its corner: anchor {1, 1} with offset {-20,
  // -20} puts its top right corner 20 units in from the parent's.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(offset);
  rt->SetSizeDelta(size);
  return o;
}

GameObject* Inset(GameObject& parent, const char* name, eng::ui::Insets insets) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform::Of(*o)->Stretch(insets);
  return o;
}

eng::ui::Text* Line(GameObject& node, float size, Color color, eng::text::HAlign align) {
  // Wrapped at the node's width, so that the alignment holds; what does not fit ends in "…".
  eng::ui::Text* text = popup_parts::Label(node, "Text", "", size, color, align);
  text->SetOverflow(eng::text::Overflow::Ellipsis);
  return text;
}

CustomButton* Pill(GameObject& parent, const char* name, std::string_view label, Vec2 anchor,
                   Vec2 offset, Vec2 size, Color color, const PopupStyle& style) {
  GameObject* o = At(parent, name, anchor, offset, size);
  Paint(*o, color, style.button);
  auto* button = o->AddComponent<CustomButton>();
  popup_parts::Label(*o, "Label", label, 40, style.onButton)->SetBold(true);
  return button;
}

GameObject* Dot(GameObject& parent, Vec2 anchor, Vec2 offset, float size, Color color,
                const PopupStyle& style, eng::ui::Text** text) {
  GameObject* dot = At(parent, "Dot", anchor, offset, {size, size});
  // Takes no taps, so a dot lying over a button does not block it.
  Paint(*dot, color, style.circle)->SetRaycastTarget(false);
  eng::ui::Text* count = popup_parts::Label(*dot, "Count", "", size * 0.6f, style.onButton);
  count->SetBold(true);
  if (text) *text = count;
  dot->SetActive(false);
  return dot;
}

AvatarHolder* Avatar(GameObject& parent, Vec2 anchor, Vec2 offset, float size,
                     const PopupStyle& style) {
  GameObject* frame = At(parent, "Avatar", anchor, offset, {size, size});
  Paint(*frame, style.boxRaised, style.circle)->SetRaycastTarget(false);
  // All but the fixed margin of 12 scales with the size: 100 gives 88, {0, 52} and {50, 32}.
  return popup_parts::AvatarParts(*frame, size - 12, {0, size * 0.52f},
                                  {size * 0.5f, size * 0.32f});
}

ObjectPoolingForScroll* PooledList(GameObject& area, const char* name, float spacing,
                                   const PopupStyle& style, GameObject** content) {
  GameObject* view = Inset(area, name, {});
  // Hit, so that a drag anywhere on the list scrolls it.
  Paint(*view, style.box.WithAlpha(0), nullptr);
  view->AddComponent<eng::ui::RectMask>();
  auto* scroll = view->AddComponent<CustomScrollRect>();
  scroll->SetAxes(false, true);
  GameObject* c = eng::ui::CreateUiObject(*view, "Content");
  RectTransform* crt = RectTransform::Of(*c);
  // Spans the view's width and hangs from its top edge. With the pivot at the top too, added
  // height grows downwards and the first row stays in place.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  scroll->SetContent(crt);
  auto* column = c->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({12, 12, 12, 12});
  column->SetSpacing(spacing);
  // The column sets the rows' width but not their height, which is why Row can leave its width at
  // 0 yet must give a height.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  // The content's height follows its rows: three of 100 with a spacing of 10 come to 300 + 20 + 24
  // of padding = 344.
  c->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* list = view->AddComponent<ObjectPoolingForScroll>();
  list->content = crt;
  list->displayArea = RectTransform::Of(*view);
  list->verticalLayoutGroup = column;
  *content = c;
  return list;
}

GameObject* Row(GameObject& content, const char* name, float height, const PopupStyle& style) {
  GameObject* row = eng::ui::CreateUiObject(content, name);
  RectTransform::Of(*row)->SetSizeDelta({0, height});
  Paint(*row, style.boxRaised, style.panel);
  return row;
}

}  // namespace brimble::friends_parts
