// The gem-buy reminder's way to the shop.
#include <gtest/gtest.h>

#include "foundation/player/gem_buy_reminder.h"
#include "player_fixture.h"
#include "shop_sections_fake.h"

namespace brimble::testing {
namespace {

class GemBuyReminderTest : public PlayerFixture {};

TEST_F(GemBuyReminderTest, ItsButtonOpensTheShopAtItsSectionAndHidesIt) {
  using Tab = ShopSections::Tab;
  struct Case {
    Tab tab;
    Tab reached;  // the shop view's section afterwards (Avatar before the tap)
  };
  const Case cases[] = {
      {Tab::Coin, Tab::Coin},
      {Tab::Gem, Tab::Gem},
      {Tab::Emote, Tab::Emote},
      {Tab::SpecialOffer, Tab::SpecialOffer},
      {Tab::StarterPack, Tab::StarterPack},
      {Tab::DailyReward, Tab::DailyReward},
      {Tab::Emoji, Tab::Emoji},
      {Tab::Gift, Tab::Avatar},  // jumps nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    std::vector<int> pages;
    eng::GameObject* node = nullptr;
    FakeShopSections* shop = nullptr;
    GemBuyReminder* reminder = nullptr;
    BottomBarBehaviour* bar = nullptr;
    {
      eng::Engine::ConstructionScope building(engine);
      node = eng::ui::CreateUiObject(*menu, "gem reminder");
      reminder = node->AddComponent<GemBuyReminder>();
      reminder->goToShopButton =
          eng::ui::CreateUiObject(*node, "button")->AddComponent<eng::ui::Button>();
      shop = eng::ui::CreateUiObject(*menu, "shop")->AddComponent<FakeShopSections>();
      reminder->ShopController = shop;
      bar = eng::ui::CreateUiObject(*menu, "bottom bar")->AddComponent<BottomBarBehaviour>();
      bar->OnPageChanged.AddListener([&](int page) { pages.push_back(page); });
      reminder->BottomBarBehaviour = bar;
      reminder->tab = c.tab;
    }
    Frame();  // started: the button is wired once
    bar->ChangePage(2);
    pages.clear();
    shop->GoToAvatars(0);
    reminder->goToShopButton->onClick().Invoke();
    EXPECT_EQ(pages, std::vector<int>{0});
    EXPECT_EQ(bar->CurrentPage(), 0);
    EXPECT_EQ(shop->lastSection(), c.reached);
    EXPECT_FALSE(node->activeSelf());
    node->SetActive(true);  // shown again: still one action on the button
    bar->ChangePage(2);
    pages.clear();
    reminder->goToShopButton->onClick().Invoke();
    EXPECT_EQ(pages, std::vector<int>{0});
    node->Destroy();
    shop->gameObject().Destroy();
    bar->gameObject().Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace brimble::testing
