// The guide page: one explanation at a time, and nothing for a card it does not explain.
#include "match/guide/card_guide.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace brimble {
namespace {

// The page explains two cards, Bomb at index 0 and Skip at index 1, which start hidden. Any other
// type stands for a card without an explanation.
class CardGuidePanelTest : public ::testing::Test {
 protected:
  CardGuidePanelTest() {
    eng::GameObject* root = engine.CreateObject("Page");
    for (CardType type : {CardType::Bomb, CardType::Skip}) {
      eng::GameObject* card = root->CreateChild("Card");
      card->SetActive(false);
      cards.push_back(card);
      infos.push_back({card, type});
    }
    page = root->AddComponent<CardGuidePanel>();
    page->allCardsInfo = infos;
    // The page is closed before its first frame, so an open page in a test can only come from
    // ShowCardInfo.
    root->SetActive(false);
    engine.Step(1.0 / 60);
  }
  eng::Engine engine;
  std::vector<eng::GameObject*> cards;
  std::vector<CardInfo> infos;
  CardGuidePanel* page = nullptr;
};

TEST_F(CardGuidePanelTest, HidingThePagePutsItsExplanationAwaySoTheNextOpeningShowsOne) {
  page->ShowCardInfo(CardType::Bomb);
  EXPECT_TRUE(page->gameObject().activeSelf());
  EXPECT_TRUE(cards[0]->activeSelf());
  page->gameObject().SetActive(false);
  page->ShowCardInfo(CardType::Skip);
  // Closing the page, not the second request alone, has to put the Bomb card away. If it stayed
  // active, both explanations would show at the next opening.
  EXPECT_FALSE(cards[0]->activeSelf());
  EXPECT_TRUE(cards[1]->activeSelf());
}

TEST_F(CardGuidePanelTest, ACardWithoutAnExplanationOpensNothingAndSaysSo) {
  eng::LogCapture log;
  page->ShowCardInfo(CardType::Vacuum);
  EXPECT_FALSE(page->gameObject().activeSelf());
  ASSERT_FALSE(log.lines().empty());
  // The search accepts other text around the message, but the number must follow it directly.
  EXPECT_NE(log.lines().back().text.find(std::string(CardGuidePanel::kNoExplanation) + "11"),
            std::string::npos);
}

}  // namespace
}  // namespace brimble
