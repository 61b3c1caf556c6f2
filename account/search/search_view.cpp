/*
 * Builds the ranked and the team search screens as object trees and connects them to their
 * components. Each screen gets a hidden root, a hint text, four reels from BuildReel and a cancel
 * button, and is returned with that button. The reels of a screen share one set of circle cuts.
 * The ranked screen's cancel click is connected here, while the team page is only handed its
 * button.
 */
#include "account/search/search_view.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using eng::ui::Color;
using eng::ui::Vec2;
using namespace popup_parts;

// Side of one avatar in layout units; the distance between reels is derived from it.
constexpr float kReelSize = 220;

CustomButton* CancelButton(eng::GameObject& parent, Vec2 position, const PopupStyle& style) {
  eng::GameObject* node = Node(parent, "Cancel", position, {150, 150});
  Paint(*node, style.negative, style.circle);
  auto* button = node->AddComponent<CustomButton>();
  button->backButtonTriggersOnClick = true;
  Label(*node, "Glyph", "×", 90, style.onButton)->SetBold(true);
  return button;
}

eng::ui::Text* Hint(eng::GameObject& parent, Vec2 position, const PopupStyle& style) {
  eng::GameObject* node = Node(parent, "Hint", position, {900, 140});
  eng::ui::Text* hint = Label(*node, "Text", "", 64, style.text);
  // StartRankedGame writes a color tag around the player count, which would show up as plain text
  // without this.
  hint->SetRichText(true);
  return hint;
}

}  // namespace

// The component sits on the frame, while the part that moves is the strip two levels below it.
MatchMakingPlayer* BuildReel(eng::GameObject& parent, const char* name, Vec2 position, float size,
                             const PopupStyle& style,
                             std::shared_ptr<eng::render::CircleCuts> cuts) {
  if (!cuts) cuts = std::make_shared<eng::render::CircleCuts>();
  // The extra 24 leave a border of 12 on each side of the window.
  eng::GameObject* frame = Node(parent, name, position, {size + 24, size + 24});
  Paint(*frame, style.boxRaised, style.panel);
  // The window shows one avatar; the strip hangs off its right edge.
  eng::GameObject* window = Node(*frame, "Window", {0, 0}, {size, size});
  // Clips the strip to the window; without it all eight avatars would be seen at once.
  window->AddComponent<eng::ui::RectMask>();
  eng::GameObject* strip = eng::ui::CreateUiObject(*window, "Strip");
  auto* stripRect = eng::ui::RectTransform::Of(*strip);
  // Anchor and pivot both lie on the right edge, so x = 0 lines up the right edges and a positive
  // x moves the strip right, towards earlier avatars. MatchMakingPlayer's positions depend on
  // this.
  stripRect->SetAnchors({1, 0.5f}, {1, 0.5f});
  stripRect->SetPivot({1, 0.5f});
  // With both anchors on one point this is the full size, 1760 by 220 for a size of 220. The reel
  // divides this width by its avatar count to know when to recycle.
  stripRect->SetSizeDelta({size * kReelAvatars, size});
  auto* layout = strip->AddComponent<eng::ui::HorizontalLayoutGroup>();
  // The layout only places the avatars and leaves their size alone, so that one step stays exactly
  // `size`.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(eng::ui::TextAnchor::MiddleLeft);

  auto* reel = frame->AddComponent<MatchMakingPlayer>();
  reel->movingAvatarsHolder = stripRect;
  // Nine avatars pass per second whatever the size: 1980 units for 220.
  reel->AvatarMoveSpeed = size * 9;
  for (int i = 0; i < kReelAvatars; ++i) {
    const std::string avatarName = "Avatar " + std::to_string(i);
    eng::GameObject* node = Node(*strip, avatarName.c_str(), {0, 0}, {size, size});
    auto* picture = node->AddComponent<eng::ui::RawImage>();
    picture->SetRaycastTarget(false);
    auto* holder = node->AddComponent<AvatarHolder>();
    holder->avatar = picture;
    holder->roundCut = cuts;
    // Filled in the order the nodes are created, so the vector and the strip start out in the same
    // order.
    reel->movingAvatars.emplace_back(holder);
  }
  // Comes last because it places the strip by its width and needs the holder set above.
  reel->ReturnToOriginalState();
  return reel;
}

RankedSearchParts BuildRankedSearchScreen(eng::GameObject& parent, const PopupStyle& style) {
  RankedSearchParts parts;
  eng::GameObject* root = Filler(parent, "Ranked search");
  // Hidden before the component is added, so the screen is put together while inactive.
  root->SetActive(false);
  Paint(*root, style.box, nullptr);
  auto* screen = root->AddComponent<StartRankedGame>();
  parts.screen = screen;
  screen->hint = Hint(*root, {0, 420}, style);
  const float step = kReelSize + 40;
  auto cuts = std::make_shared<eng::render::CircleCuts>();
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Reel " + std::to_string(i);
    // With a step of 260 the reels stand at 390, 130, -130 and -390, so reel 0, which shows the
    // local player, is the rightmost.
    screen->playerList.emplace_back(BuildReel(
        *root, name.c_str(), {(1.5f - static_cast<float>(i)) * step, 0}, kReelSize, style, cuts));
  }
  CustomButton* cancel = CancelButton(*root, {0, -420}, style);
  parts.cancelButton = cancel;
  // StopReels hides these objects once players are found.
  screen->backButtons.emplace_back(&cancel->gameObject());
  cancel->onClick().AddListener(eng::BindAlive(screen, &StartRankedGame::StopSearching));
  return parts;
}

TeamSearchParts BuildTeamMatchmakingPage(eng::GameObject& parent, const PopupStyle& style) {
  TeamSearchParts parts;
  eng::GameObject* root = Filler(parent, "Team search");
  root->SetActive(false);
  Paint(*root, style.box, nullptr);
  auto* page = root->AddComponent<TeamMatchmakingPage>();
  parts.page = page;
  page->hint = Hint(*root, {0, 560}, style);
  const float step = kReelSize + 60;
  auto cuts = std::make_shared<eng::render::CircleCuts>();
  // A step of 280 puts the pairs at 140 and -140; the first reel of each team is on the right.
  page->myTeam = {BuildReel(*root, "Me", {step / 2, 240}, kReelSize, style, cuts),
                  BuildReel(*root, "Teammate", {-step / 2, 240}, kReelSize, style, cuts)};
  page->opponentTeam = {BuildReel(*root, "Opponent 1", {step / 2, -160}, kReelSize, style, cuts),
                        BuildReel(*root, "Opponent 2", {-step / 2, -160}, kReelSize, style, cuts)};
  CustomButton* cancel = CancelButton(*root, {0, -560}, style);
  parts.cancelButton = cancel;
  page->backButtons.emplace_back(cancel);
  return parts;
}

}  // namespace brimble
