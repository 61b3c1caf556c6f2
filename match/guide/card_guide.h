#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/card_type.h"
#include "foundation/ui/buttons/custom_button.h"
#include "match/engine/card_textures.h"

namespace brimble {

// One card button of the guide screen: it shows its card's art, painted when it first shows,
// and passes its type when tapped. Without a button it is the art alone.
class CardGuide : public eng::Component {
 public:
  CardType type = CardType::None;
  eng::Handle<CustomButton> button;
  std::shared_ptr<CardTextures> cardTextures;

  void Start() override;
  void AssignOnClick(std::function<void(CardType)> onClick);
};

// One card's explanation on the guide page.
struct CardInfo {
  eng::Handle<eng::GameObject> Card;
  CardType Type = CardType::None;
};

// The guide page: shows one card's explanation; hiding the page puts every explanation away.
class CardGuidePanel : public eng::Component {
 public:
  static constexpr std::string_view kNoExplanation =
      "CardGuidePanel: no explanation for card type ";
  std::vector<CardInfo> allCardsInfo;

  // Shows the page with the explanation of `type`. A type without one opens nothing.
  void ShowCardInfo(CardType type);
  void OnDisable() override;
};

// The guide screen of the menu: the grid of card buttons, the tutorial button and the bot game
// button, wired once when the screen starts.
class GuidePanelManager : public eng::Component {
 public:
  eng::Handle<eng::ui::RectTransform> content;
  eng::Handle<eng::ui::RectTransform> canvas;
  eng::Handle<CustomButton> tutorial;
  eng::Handle<CustomButton> startBotGameButton;
  std::vector<eng::Handle<CardGuide>> cards;
  // The menu's bot game (MainMenuManager.StartBotGame), which lives in the account layer.
  std::function<void()> startBotGame;
  eng::Handle<CardGuidePanel> cardGuidePanel;

  void Start() override;
};

}  // namespace brimble
