/*
 * Builds the badge widget and the editor that changes it, entirely in code. The colour table feeds
 * both: the widget looks up its ground colour in it, and the editor lays out one swatch per entry.
 * The editor embeds an ordinary badge widget as its preview and shares the same sprite set with
 * it. Icons and ticks are not created here; the editor receives factories for them and the parent
 * to put them under.
 */
#include "social/groups/badge_view.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::ui::Color;

constexpr float kSwatch = 120;
constexpr float kIcon = 140;

CustomButton* RoundButton(eng::GameObject& parent, const char* name, eng::ui::Vec2 at, float size,
                          Color color, const PopupStyle& style) {
  eng::GameObject* node = Node(parent, name, at, {size, size});
  Paint(*node, color, style.circle);
  return node->AddComponent<CustomButton>();
}

}  // namespace

// The order matters: the first entry is the ground colour a new widget starts with, and the
// swatches follow it from left to right.
std::vector<ColorValues> BadgeColorTable() {
  return {
      {Color::FromRgba(0xE5484Dff), BadgeColors::Red},
      {Color::FromRgba(0x2FB36Eff), BadgeColors::Green},
      {Color::FromRgba(0x8E5BE8ff), BadgeColors::Purple},
      {Color::FromRgba(0xF5B83Dff), BadgeColors::Yellow},
      {Color::FromRgba(0x2EC4D6ff), BadgeColors::Cyan},
  };
}

Badge* BuildBadge(eng::GameObject& parent, const char* name, eng::ui::Vec2 position, float size,
                  std::shared_ptr<const BadgeSprites> sprites, const PopupStyle& style) {
  eng::GameObject* root = Node(parent, name, position, {size, size});
  // The parts scale with the widget: at size 300 the ground is 240 wide, the icon 156 and the
  // frame the full 300.
  eng::GameObject* ground = Node(*root, "Background", {0, 0}, {size * 0.8f, size * 0.8f});
  eng::ui::Image* background = Paint(*ground, BadgeColorTable().front().color, style.circle);
  eng::GameObject* iconNode = Node(*root, "Icon", {0, 0}, {size * 0.52f, size * 0.52f});
  eng::ui::Image* icon = Paint(*iconNode, Color::White(), nullptr);
  eng::GameObject* frameNode = Node(*root, "Frame", {0, 0}, {size, size});
  eng::ui::Image* frame = Paint(*frameNode, Color::FromRgba(0xFFC83Dff), nullptr);
  // The images let taps through, so a button that the badge is drawn on still gets them.
  for (eng::ui::Image* image : {background, icon, frame}) image->SetRaycastTarget(false);
  // Nothing shows until a badge is set.
  icon->SetEnabled(false);
  frame->SetEnabled(false);
  auto* badge = root->AddComponent<Badge>();
  badge->badgeSprites = std::move(sprites);
  badge->background = background;
  badge->icon = icon;
  badge->frame = frame;
  // Each widget holds its own copy of the table, so changing one widget's colours leaves the
  // others alone.
  badge->colorValues = BadgeColorTable();
  return badge;
}

BadgeEditing* BuildBadgeEditor(eng::GameObject& parent, std::shared_ptr<const BadgeSprites> sprites,
                               const PopupStyle& style) {
  eng::GameObject* root = ModalRoot(parent, "Badge editor", style);
  eng::GameObject* box = Box(*root, {980, 1500}, style);
  Label(*Node(*box, "Title", {0, 650}, {900, 100}), "Text", Names::GroupBadgeTitle(), 56,
        style.text)
      ->SetBold(true);
  auto* editor = root->AddComponent<BadgeEditing>();
  editor->badgeSprites = sprites;
  editor->badge = BuildBadge(*box, "Preview", {0, 420}, 300, sprites, style);

  const std::vector<ColorValues> colours = BadgeColorTable();
  for (size_t i = 0; i < colours.size(); ++i) {
    // Centres five swatches with a step of 160: index 0 lands at -320, index 2 at 0 and index 4 at
    // 320. A sixth would sit at 480 and reach 540, past the box edge at 490.
    const float x = (static_cast<float>(i) - 2) * (kSwatch + 40);
    CustomButton* swatch = RoundButton(*box, "Swatch", {x, 170}, kSwatch, colours[i].color, style);
    // Pairs the image that RoundButton painted on the button's own node with its colour type.
    editor->colorHolders.push_back(
        {swatch->gameObject().GetComponent<eng::ui::Image>(), colours[i].type});
  }

  eng::GameObject* grid = Node(*box, "Icons", {0, -260}, {900, 620});
  auto* layout = grid->AddComponent<eng::ui::GridLayoutGroup>();
  // Five cells with their gaps take 820 of the 900 width and a sixth would need 990; three rows
  // take 480 of the 620 height.
  layout->SetCellSize({kIcon, kIcon});
  layout->SetSpacing({30, 30});
  layout->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  editor->iconParent = grid;
  const Color tile = style.boxRaised;
  const auto button = style.button;
  // Colour and sprite are captured by value because the factory outlives this call, while style is
  // only a reference.
  editor->iconPrefab = [tile, button](eng::GameObject& under) {
    eng::GameObject* node = Node(under, "Icon", {0, 0}, {kIcon, kIcon});
    Paint(*node, tile, button);
    node->AddComponent<CustomButton>();
    Paint(*Node(*node, "Picture", {0, 0}, {kIcon * 0.7f, kIcon * 0.7f}), Color::White(), nullptr)
        ->SetRaycastTarget(false);
    return node;
  };
  const Color tick = style.positive;
  const auto circle = style.circle;
  // Each tick is returned inactive, so whoever makes it has to switch it on; its images ignore
  // taps so that the icon below stays clickable.
  editor->tickPrefab = [tick, circle](eng::GameObject& under) {
    eng::GameObject* node = Node(under, "Tick", {0, 0}, {48, 48});
    Paint(*node, tick, circle)->SetRaycastTarget(false);
    Paint(*Node(*node, "Dot", {0, 0}, {20, 20}), Color::White(), circle)->SetRaycastTarget(false);
    node->SetActive(false);
    return node;
  };

  eng::GameObject* submit = Node(*box, "Submit", {0, -640}, {520, 130});
  Paint(*submit, style.positive, style.button);
  editor->submitButton = submit->AddComponent<CustomButton>();
  Label(*submit, "Label", Names::Confirm(), 48, style.onButton)->SetBold(true);
  return editor;
}

}  // namespace brimble
