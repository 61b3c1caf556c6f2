/*
 * Builds the level-up panel as a modal popup and connects it to a LevelupAnimation component on
 * the same holder. The level and reward labels are made empty and handed to that component, along
 * with the claim button's object. A click on the button calls the component's Claimed, so the
 * listener is added only after the component exists.
 */
#include "app/levelup_panel.h"

#include "engine/core/bind_alive.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;

constexpr std::string_view kTitle = "سطح جدید";
constexpr std::string_view kClaimLabel = "دریافت";

}  // namespace

LevelupAnimation* BuildLevelupPanel(GameObject& canvas, const Theme& theme,
                                    const PopupStyle& style) {
  GameObject* holder = ModalRoot(canvas, "LevelupPanel", style);
  GameObject* box = Box(*holder, {860, 760}, style);
  GameObject* title = Node(*box, "Title", {0, 270}, {760, 90});
  // The title is Persian, so its label is set to run right to left.
  Label(*title, "Text", kTitle, 54, style.text)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  GameObject* badge = Node(*box, "Level", {0, 90}, {220, 220});
  Paint(*badge, theme.gold, theme.circle)->SetRaycastTarget(false);
  eng::ui::Text* level = Label(*badge, "Text", "", 96, theme.onPrimary);
  GameObject* reward = Node(*box, "Reward", {0, -110}, {420, 100});
  Paint(*reward, style.boxRaised, theme.pill)->SetRaycastTarget(false);
  GameObject* coin = Node(*reward, "Coin", {150, 0}, {72, 72});
  Paint(*coin, theme.gold, theme.circle)->SetRaycastTarget(false);
  GameObject* amount = Node(*reward, "Amount", {-40, 0}, {280, 90});
  eng::ui::Text* rewardAmount = Label(*amount, "Text", "", 48, style.text);
  PopupButton* claim = LabelledButton(*box, "Claim", kClaimLabel, {0, -270}, {440, 130},
                                      style.ButtonIn(style.positive), style.positive, style);

  auto* panel = holder->AddComponent<LevelupAnimation>();
  panel->level = level;
  panel->rewardAmount = rewardAmount;
  // The component takes the button's game object, not the button itself; the click is wired
  // separately on the next line.
  panel->button = &claim->gameObject();
  ClickEvent(*claim).AddListener(eng::BindAlive(panel, &LevelupAnimation::Claimed));
  // The holder is switched off once all is wired, and the panel stays out of sight until something
  // activates the holder.
  holder->SetActive(false);
  return panel;
}

}  // namespace brimble
