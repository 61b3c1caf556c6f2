/*
 * Lays out the player's plate and the two balances as nodes under one bar, then attaches the
 * player data store to that bar and points it at the texts and the avatar it writes. BuildFlyIns
 * is a second step: it needs the store that BuildTopBar returns and a layer of its own for the
 * flying icons.
 */
#include "app/top_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Vec2;

constexpr std::string_view kLevelLabel = "سطح";

// A balance: a pill with the currency's round mark and the number.
eng::ui::Text* Balance(GameObject& bar, const char* name, Vec2 at, eng::ui::Color mark,
                       const Theme& theme, const PopupStyle& style) {
  GameObject* pill = Node(bar, name, at, {300, 96});
  // The bar's decoration takes no touches, so a tap on it goes through to whatever lies behind.
  Paint(*pill, theme.surfaceRaised, theme.pill)->SetRaycastTarget(false);
  GameObject* icon = Node(*pill, "Icon", {110, 0}, {72, 72});
  Paint(*icon, mark, theme.circle)->SetRaycastTarget(false);
  GameObject* amount = Node(*pill, "Amount", {-30, 0}, {200, 80});
  return Label(*amount, "Text", "0", 42, style.text);
}

AssetAnimationController* FlyIns(GameObject& parent, const char* name, ShopType type,
                                 eng::ui::Color mark, const Theme& theme) {
  GameObject* layer = Filler(parent, name);
  auto* controller = layer->AddComponent<AssetAnimationController>();
  controller->type = type;
  auto circle = theme.circle;
  // The spawner is kept and called later, so it captures the colour and the shared sprite by value
  // instead of the theme reference, which may be gone by then. The captured pointer keeps the
  // sprite alive.
  controller->objectToSpawn = [mark, circle](GameObject& parent) {
    GameObject* icon = Node(parent, "Icon", {0, 0}, {72, 72});
    Paint(*icon, mark, circle)->SetRaycastTarget(false);
    return icon;
  };
  return controller;
}

}  // namespace

void BuildFlyIns(GameObject& layer, GameDataManager& data, const Theme& theme) {
  // Gold and the success colour match the marks of the coin and gem balances in the bar, so change
  // them together.
  data.coinController = FlyIns(layer, "Coins", ShopType::Coin, theme.gold, theme);
  data.gemController = FlyIns(layer, "Gems", ShopType::Gem, theme.success, theme);
}

GameDataManager* BuildTopBar(GameObject& canvas, const Theme& theme, const PopupStyle& style) {
  GameObject* bar = Node(canvas, "TopBar", {0, 1260 - 170}, {1040, 240});
  Paint(*bar, theme.surface, theme.panel)->SetRaycastTarget(false);

  // The player, on the right as the page reads.
  GameObject* frame = Node(*bar, "Avatar", {410, 0}, {190, 190});
  // The gold disc is 190 across and the picture 170, which leaves a ring of 10 around it.
  Paint(*frame, theme.gold, theme.circle)->SetRaycastTarget(false);
  GameObject* picture = Node(*frame, "Picture", {0, 0}, {170, 170});
  auto* avatarImage = picture->AddComponent<eng::ui::RawImage>();
  avatarImage->SetRaycastTarget(false);
  GameObject* crownNode = Node(*frame, "Crown", {0, 100}, {90, 60});
  auto* crown = Paint(*crownNode, eng::ui::Color::White(), nullptr);
  crown->SetRaycastTarget(false);
  // The crown starts hidden and without a sprite; the holder gets its image below.
  crownNode->SetActive(false);
  auto* avatar = frame->AddComponent<AvatarHolder>();
  avatar->avatar = avatarImage;
  avatar->crown = crown;

  GameObject* name = Node(*bar, "Name", {120, 40}, {360, 70});
  eng::ui::Text* nameText = Label(*name, "Text", "", 44, style.text, eng::text::HAlign::Right);
  // A long name ends in an ellipsis on its one line, clear of the level below it.
  nameText->SetWrap(false);
  nameText->SetOverflow(eng::text::Overflow::Ellipsis);
  GameObject* levelRow = Node(*bar, "Level", {120, -45}, {360, 60});
  // The word takes the right half of the row and the number sits to its left, which is the reading
  // order of a right-to-left line. They are separate texts, so the store can write the bare number
  // without touching the word.
  GameObject* levelValue = Node(*levelRow, "Value", {-60, 0}, {120, 60});
  eng::ui::Text* levelText = Label(*levelValue, "Text", "", 38, theme.gold);
  GameObject* levelWord = Node(*levelRow, "Word", {90, 0}, {180, 60});
  Label(*levelWord, "Text", kLevelLabel, 38, style.textMuted, eng::text::HAlign::Right)
      ->SetDirection(eng::text::TextDirection::RightToLeft);

  eng::ui::Text* coins = Balance(*bar, "Coins", {-200, 50}, theme.gold, theme, style);
  // The pills are 96 high and their centres 110 apart, which leaves a gap of 14 between them.
  eng::ui::Text* gems = Balance(*bar, "Gems", {-200, -60}, theme.success, theme, style);

  auto* manager = bar->AddComponent<GameDataManager>();
  manager->nameText = nameText;
  manager->levelText = levelText;
  manager->coinsText = coins;
  manager->gemsText = gems;
  manager->avatarHolder = avatar;
  // Both take the parent of the number's own node, not the round mark beside it, so a change to
  // the nesting in Balance also changes what these two fields point at.
  manager->coinIcon = eng::ui::RectTransform::Of(*coins->gameObject().parent());
  manager->gemIcon = eng::ui::RectTransform::Of(*gems->gameObject().parent());
  return manager;
}

}  // namespace brimble
