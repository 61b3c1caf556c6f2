/*
 * Connects the card buttons of the guide to its page. When the manager starts, it gives each card
 * a callback; a tap then carries that card's type to the page, which looks it up in its list and
 * activates itself together with the matching entry. Disabling the page deactivates the entries
 * again.
 */
#include "match/guide/card_guide.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

constexpr int kTutorialScene = 2;

}  // namespace

void CardGuide::Start() {
  if (!cardTextures) return;
  if (auto* image = gameObject().GetComponent<eng::ui::Image>())
    image->SetSprite(cardTextures->FindSpriteForCardType(type));
}

void CardGuide::AssignOnClick(std::function<void(CardType)> onClick) {
  CustomButton* b = button.get();
  if (!b || !onClick) return;
  // The type is copied when the listener is added, so changing the field afterwards does not alter
  // what a tap reports.
  b->onClick().AddListener([onClick = std::move(onClick), type = type] { onClick(type); });
}

void CardGuidePanel::ShowCardInfo(CardType type) {
  for (const CardInfo& info : allCardsInfo) {
    if (info.Type != type) continue;
    gameObject().SetActive(true);
    if (eng::GameObject* card = info.Card.get()) card->SetActive(true);
    return;
  }
  eng::Log::Warning(std::string(kNoExplanation) + std::to_string(static_cast<int>(type)));
}

void CardGuidePanel::OnDisable() {
  for (const CardInfo& info : allCardsInfo)
    if (eng::GameObject* card = info.Card.get()) card->SetActive(false);
}

void GuidePanelManager::Start() {
  // The callbacks capture this handle rather than the manager, and resolve it at each tap.
  eng::Handle<CardGuidePanel> page = cardGuidePanel;
  for (const eng::Handle<CardGuide>& card : cards) {
    if (CardGuide* c = card.get())
      c->AssignOnClick([page](CardType type) {
        if (CardGuidePanel* p = page.get()) p->ShowCardInfo(type);
      });
  }
  if (eng::ui::RectTransform* grid = content.get(); grid && canvas) {
    const float scale = UiExtensions::ScreenWidthDifferenceToReferenceResolution(*canvas, true);
    grid->SetLocalScale(scale);
  }
  if (CustomButton* button = tutorial.get()) {
    // Clears listeners added earlier in code, so a tap runs just the scene change.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([] { ChangeScene(kTutorialScene); });
  }
  if (CustomButton* button = startBotGameButton.get(); button && startBotGame)
    button->onClick().AddListener(startBotGame);
}

}  // namespace brimble
