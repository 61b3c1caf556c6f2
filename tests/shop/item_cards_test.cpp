// The item, emote and pack cards of the shop's regular sections, and the pictures of amounts.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ui/names.h"
#include "shop/cards/shop_behaviour.h"
#include "shop/cards/shop_pictures.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

namespace cards = card_layouts;
using eng::ui::Color;

class ItemCardsTest : public CardsFixture {
 protected:
  // True when a tap would get through: the button exists, it and its parents are active, and it is
  // interactable. A visible button can still fail this, which the video card tests rely on.
  static bool Takes(const eng::Handle<CustomButton>& b) {
    return b && b->isActiveAndEnabled() && b->IsInteractable();
  }
};

TEST_F(ItemCardsTest, ASecondSetUpUndoesAPurchase) {
  PurchasableItem* card = Card([&](eng::GameObject& p) { return cards::ItemCard(p, look, false); });
  Frame();
  // Taken before Setup, as the colour that the second Setup has to bring back.
  const Color own = card->gameObject().GetComponent<eng::ui::Image>()->color();
  int taps = 0;
  // Counts a tap just when the card hands over its own rectangle, so the 2 expected below covers
  // the argument as well as the two buttons.
  auto tap = [&](eng::ui::RectTransform& r) { taps += &r.gameObject() == &card->gameObject(); };
  card->Setup(nullptr, {250, Currency::Gem}, tap);
  card->SetAsPurchased();
  EXPECT_TRUE(card->purchased());
  EXPECT_EQ(card->price->text(), Names::IsPurchased());
  EXPECT_NE(card->gameObject().GetComponent<eng::ui::Image>()->color(), own);
  EXPECT_FALSE(Takes(card->purchaseButton));
  EXPECT_FALSE(card->wholeButton->enabled());

  // A price of 0 shows the word for free instead of a number. This call must also clear the
  // purchased flag, the tint and the dead buttons, since it is the same card object.
  card->Setup(nullptr, {0, Currency::Coin}, tap);
  EXPECT_FALSE(card->purchased());
  EXPECT_EQ(card->gameObject().GetComponent<eng::ui::Image>()->color(), own);
  EXPECT_EQ(card->price->text(), Names::Free());
  ASSERT_TRUE(Takes(card->purchaseButton));
  card->purchaseButton->onClick().Invoke();
  card->wholeButton->onClick().Invoke();
  EXPECT_EQ(taps, 2);

  card->Setup(nullptr, {10, Currency::Coin}, {});  // nothing to do on a tap: no button
  EXPECT_FALSE(Takes(card->purchaseButton));
}

TEST_F(ItemCardsTest, APackShowsItsBonusAndDiscount) {
  const struct {
    const char* name;
    std::optional<int32_t> bonus, discount;
    const char* amount;  // the plain amount, shown or not
    bool bonusShown;
    const char* total;
    const char* before;
  } cases[] = {
      {"a plain pack", std::nullopt, std::nullopt, "500", false, "", ""},
      {"a pack with a bonus", 200, std::nullopt, "1,000", true, "1,200", "1,000"},
      {"a discounted pack", std::nullopt, 15, "500", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PurchasableCurrency* card =
        Card([&](eng::GameObject& p) { return cards::CurrencyCard(p, look, look.coinAccent); });
    ShopItemData data;
    // Amount already includes the bonus: 1200 with a bonus of 200 shows 1,200 as the total and
    // 1200 - 200 = 1,000 as the amount before it. Without a bonus the plain 500 is shown.
    data.Amount = c.bonus ? 1200 : 500;
    data.BonusAmount = c.bonus;
    data.Discount = c.discount;
    data.PictureId = 104;
    data.Claimable = true;
    card->Setup(data, {});
    EXPECT_EQ(card->texture->texture(), ShopPicture(104));
    EXPECT_EQ(card->amount->text(), c.amount);
    EXPECT_EQ(card->amount->gameObject().activeSelf(), !c.bonusShown);
    EXPECT_EQ(card->bonusAmountHolder->activeSelf(), c.bonusShown);
    if (c.bonusShown) {
      EXPECT_EQ(card->extraAmount->text(), c.total);
      EXPECT_EQ(card->originalAmount->text(), c.before);
    }
    EXPECT_EQ(card->discountHolder->activeSelf(), c.discount.has_value());
    if (c.discount) {
      EXPECT_EQ(card->discountPercent->text(), "15<size=25>%</size>");
    }
    // A pack has no price area and no tap action: nothing to press.
    EXPECT_FALSE(card->VisualButton->gameObject().activeSelf());
    EXPECT_FALSE(card->buttonOnWholeObject->enabled());
  }
}

TEST_F(ItemCardsTest, AVideoCardCountsDownOnTheSteppedClockThenTakesTaps) {
  PurchasableCurrency* card =
      Card([&](eng::GameObject& p) { return cards::CurrencyCard(p, look, look.coinAccent); });
  Frame();
  int taps = 0;
  ShopItemData data;
  data.Amount = 50;
  data.PictureId = shop_pictures::kCoinVideo;
  const std::string watch(Names::WatchVideoText());
  card->Setup(
      data, [&](eng::ui::RectTransform&) { ++taps; }, ServerIn(90), watch);
  EXPECT_EQ(card->price->text(), UiExtensions::ConvertToPersian(TimeSpan(90 * 10'000'000LL)));
  EXPECT_TRUE(card->VisualButton->gameObject().activeSelf());
  EXPECT_FALSE(Takes(card->VisualButton));
  EXPECT_FALSE(card->buttonOnWholeObject->enabled());
  // 60 of the 90 seconds leave 30. The 31 after that end one second past the deadline, where the
  // text turns to the prompt and both buttons wake.
  Run(60);
  EXPECT_EQ(card->price->text(), UiExtensions::ConvertToPersian(TimeSpan(30 * 10'000'000LL)));
  Run(31);
  EXPECT_EQ(card->price->text(), watch);
  EXPECT_TRUE(Takes(card->VisualButton));
  EXPECT_TRUE(card->buttonOnWholeObject->enabled());
  card->VisualButton->onClick().Invoke();
  EXPECT_EQ(taps, 1);

  // Set up again while counting: only the new countdown writes.
  card->Setup(data, {}, ServerIn(20), watch);
  // The first countdown would end at 20 seconds, so if it still ran, the prompt would be showing
  // after 25. The second has 175 seconds to go.
  card->Setup(data, {}, ServerIn(200), watch);
  Run(25);
  EXPECT_NE(card->price->text(), watch);
  EXPECT_FALSE(Takes(card->VisualButton));
  EXPECT_TRUE(card->countingDown());
}

TEST_F(ItemCardsTest, AVideoCardWithoutAWayToWatchShowsItsTextButTakesNoTaps) {
  PurchasableCurrency* card =
      Card([&](eng::GameObject& p) { return cards::CurrencyCard(p, look, look.gemAccent); });
  ShopItemData data;
  data.Claimable = true;
  // No end time, so the prompt shows at once; the empty tap action is what keeps the button dead,
  // since the data is marked claimable.
  card->Setup(data, {}, std::string(Names::WatchVideoText()));
  EXPECT_EQ(card->price->text(), Names::WatchVideoText());
  EXPECT_TRUE(card->VisualButton->gameObject().activeSelf());
  EXPECT_FALSE(Takes(card->VisualButton));
}

TEST_F(ItemCardsTest, APurchasedEmoteStaysStill) {
  PurchasableEmote* card = Card([&](eng::GameObject& p) { return cards::EmoteCard(p, look); });
  card->Setup(*look.animations->GetAnimationJson(88), {15, Currency::Gem}, {});
  Frame();
  Frame();
  auto* image = card->lottieAnimationController->AnimatedImage.get();
  EXPECT_TRUE(image->isPlaying());
  // Hiding and showing starts the animation again. The purchase has to hold against that same
  // restart, which is why the pair is repeated after SetAsPurchased.
  card->gameObject().SetActive(false);
  card->gameObject().SetActive(true);
  Frame();
  EXPECT_TRUE(image->isPlaying());  // shown again: it plays on
  card->SetAsPurchased();
  Frame();
  EXPECT_FALSE(image->isPlaying());
  EXPECT_EQ(card->priceDisplayer->text(), Names::IsPurchased());
  card->gameObject().SetActive(false);
  card->gameObject().SetActive(true);
  Frame();
  Frame();
  EXPECT_FALSE(image->isPlaying());
}

TEST_F(ItemCardsTest, TheTopBackgroundRisesOnScreensThatAreNotTall) {
  const struct {
    int width, height;
    // Added to the band's height on the screen: 1080 by 1920 has a ratio of about 1.78 and is
    // lifted, while 2400 (2.22) and 2520 (2.33) stay put.
    float rise;
  } cases[] = {{1080, 1920, ShopBehaviour::kLift}, {1080, 2400, 0}, {1080, 2520, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    eng::GameObject* screen = Canvas(c.width, c.height);
    ShopBehaviour* behaviour;
    eng::ui::RectTransform* band;
    {
      eng::Engine::ConstructionScope building(engine);
      band = eng::ui::RectTransform::Of(*eng::ui::CreateUiObject(*screen, "band"));
      // Non-zero in both axes, so a lift that replaced the position or moved it sideways would
      // show.
      band->SetAnchoredPosition({5, 100});
      behaviour = screen->AddComponent<ShopBehaviour>();
      behaviour->shopTopBg = band;
    }
    Frame();
    EXPECT_EQ(band->anchoredPosition().y, 100 + c.rise);
    EXPECT_EQ(band->anchoredPosition().x, 5);
  }
}

// A band includes its lower limit: 999 coins give 102 and 1000 give 103. Coin ids rise with the
// amount and gem ids fall. The details use higher gem limits, so 150 gems are 204 on a card and
// 205 there.
TEST(ShopPictures, AmountsTakeTheirBandsPictures) {
  const struct {
    int32_t (*picture)(int32_t);
    int32_t amount, id;
  } cases[] = {
      {shop_pictures::Coins, 999, 102},
      {shop_pictures::Coins, 1000, 103},
      {shop_pictures::Coins, 1500, 103},
      {shop_pictures::Coins, 2000, 104},
      {shop_pictures::Coins, 9999, 105},
      {shop_pictures::Coins, 10000, 106},
      {shop_pictures::Gems, 99, 205},
      {shop_pictures::Gems, 100, 204},
      {shop_pictures::Gems, 150, 204},
      {shop_pictures::Gems, 499, 203},
      {shop_pictures::Gems, 1000, 201},
      {shop_pictures::GemsInDetails, 150, 205},
      {shop_pictures::GemsInDetails, 200, 204},
      {shop_pictures::GemsInDetails, 1999, 202},
      {shop_pictures::GemsInDetails, 2000, 201},
  };
  for (const auto& c : cases) EXPECT_EQ(c.picture(c.amount), c.id) << c.amount;
  EXPECT_EQ(shop_pictures::GiftCoupon(GiftType::Soda), 401);
  EXPECT_EQ(shop_pictures::GiftCoupon(GiftType::Punch), 406);
  // A type without a picture of its own gives 0 and not a neighbour's id.
  EXPECT_EQ(shop_pictures::GiftCoupon(static_cast<GiftType>(9)), 0);
}

}  // namespace
}  // namespace brimble::testing
