// The limited-time offer card, the starter-pack card and its details, and the special offer's
// card and popup, on the stepped clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "foundation/ui/names.h"
#include "shop/cards/limited_time_offer.h"
#include "shop/cards/pack_details_popup.h"
#include "shop/cards/shop_pictures.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

namespace cards = card_layouts;
using Catalogue = GetAllShopsResponseModel;
using Offer = Catalogue::LimitedTimeOfferModel;

// Goes through UiExtensions, so the tests compare times without spelling out the digits. The LL
// suffix makes the product 64-bit: 3600 seconds are 36,000,000,000 ticks, too many for a 32-bit
// int.
std::string Clock(int seconds) {
  return UiExtensions::ConvertToPersian(TimeSpan(seconds * 10'000'000LL));
}

class OfferCardsTest : public CardsFixture {
 protected:
  // Builds a new card on every call, with no tap action, so its buy buttons take no taps. A test
  // that needs taps sets the card up itself.
  LimitedTimeOffer* OfferCard(const Offer& offer) {
    LimitedTimeOffer* card =
        Card([&](eng::GameObject& p) { return cards::LimitedOfferCard(p, look); });
    card->Setup(offer, {});
    return card;
  }
  // An offer priced at 20 gems that ends in an hour. To leave coins or gems out, pass nullopt
  // rather than 0: a present value can count as an item, as Emojis of 0 does further down.
  Offer Bundle(std::optional<int32_t> coins, std::optional<int32_t> gems, int coupons, int avatars,
               int emotes) {
    Offer o;
    o.Id = 700;
    o.Title = "بسته";
    o.Coins = coins;
    o.Gems = gems;
    // One item for each coupon entry, whatever its count of 3.
    for (int i = 0; i < coupons; ++i) o.GiftCoupons.push_back({GiftType::Heart, 3});
    for (int i = 0; i < avatars; ++i) o.AvatarIds.push_back(3 + i);
    for (int i = 0; i < emotes; ++i) o.EmoteIds.push_back(88 + i);
    o.RequiredGems = 20;
    o.EndDate = ServerIn(3600);
    return o;
  }
  // The items and plus signs of a row of the multiple layout.
  static std::pair<int, int> RowParts(const eng::Handle<eng::ui::RectTransform>& row) {
    int items = 0, plus = 0;
    for (const auto& child : row->gameObject().children()) {
      // A child marked for destruction can still be in the list; counting it would add the parts
      // of an earlier setup.
      if (child->destroying()) continue;
      child->GetComponent<ItemDisplayer>() ? ++items : ++plus;
    }
    return {items, plus};
  }
  static const eng::render::Texture* Shown(const ItemDisplayer& item) {
    auto& sprite = item.icon->sprite();
    // An item without a sprite gives nullptr, which the offer with no picture to show relies on.
    return sprite ? sprite->texture.get() : nullptr;
  }
};

TEST_F(OfferCardsTest, AnOfferOfOneItemUsesTheSingleLayout) {
  LimitedTimeOffer* coins = OfferCard(Bundle(1500, std::nullopt, 0, 0, 0));
  EXPECT_TRUE(coins->singleHolder->gameObject().activeSelf());
  EXPECT_FALSE(coins->multipleHolder->gameObject().activeSelf());
  EXPECT_TRUE(coins->singleItem->gameObject().activeSelf());
  EXPECT_FALSE(coins->singleAvatarItem->gameObject().activeSelf());
  EXPECT_EQ(Shown(*coins->singleItem), ShopPicture(103).get());
  EXPECT_EQ(coins->singleItem->amount->text(), "1500");
  EXPECT_FALSE(coins->singleItem->title->gameObject().activeSelf());

  LimitedTimeOffer* avatar = OfferCard(Bundle(std::nullopt, std::nullopt, 0, 1, 0));
  EXPECT_TRUE(avatar->singleAvatarItem->gameObject().activeSelf());
  EXPECT_FALSE(avatar->singleItem->gameObject().activeSelf());
  EXPECT_EQ(Shown(*avatar->singleAvatarItem), assets->RequestAvatar(3).get());
  EXPECT_FALSE(avatar->singleAvatarItem->amount->gameObject().activeSelf());

  Offer tokens = Bundle(std::nullopt, std::nullopt, 0, 0, 0);
  tokens.Emojis = 0;  // one item for the layout, none to show
  LimitedTimeOffer* none = OfferCard(tokens);
  // The count asks whether Emojis is set, not how large it is, so 0 gives one item and the single
  // layout, with an empty picture.
  EXPECT_EQ(LimitedTimeOffer::GetItemCount(tokens), 1);
  EXPECT_TRUE(none->single());
  EXPECT_EQ(Shown(*none->singleItem), nullptr);
}

TEST_F(OfferCardsTest, LargerOffersFillOneRowOrTwoWithPlusSignsBetween) {
  const struct {
    const char* name;
    Offer offer;
    // Four items stay in one row. In the larger offers the first row takes the larger half, so 7
    // splits into 4 and 3, and 5 into 3 and 2. A row of n items has n - 1 plus signs.
    std::pair<int, int> first, second;  // items, plus signs
    bool big;
  } cases[] = {
      {"four items", Bundle(1000, 100, 1, 1, 0), {4, 3}, {0, 0}, false},
      {"seven items", Bundle(1000, 100, 2, 2, 1), {4, 3}, {3, 2}, true},
      {"five items", Bundle(1000, 100, 1, 1, 1), {3, 2}, {2, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LimitedTimeOffer* card = OfferCard(c.offer);
    EXPECT_FALSE(card->single());
    EXPECT_TRUE(card->multipleHolder->gameObject().activeSelf());
    EXPECT_EQ(RowParts(card->firstRow), c.first);
    EXPECT_EQ(RowParts(card->secondRow), c.second);
    EXPECT_EQ(card->multipleHolder->sizeDelta().y, c.big ? card->bigSize : card->smallSize);
    // The card itself must grow with its holder, or the second row would stick out of it.
    EXPECT_EQ(eng::ui::RectTransform::Of(card->gameObject())->sizeDelta().y,
              card->multipleHolder->sizeDelta().y);
  }
  // In showing order: coins, gems, coupons, avatars, emotes.
  LimitedTimeOffer* card = OfferCard(Bundle(1000, 100, 1, 1, 1));
  const auto& items = card->items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(Shown(*items[0]), ShopPicture(103).get());
  EXPECT_EQ(Shown(*items[1]), ShopPicture(204).get());
  EXPECT_EQ(Shown(*items[2]), ShopPicture(404).get());
  EXPECT_EQ(items[2]->title->text(), Names::GiftCoupon());
  EXPECT_EQ(Shown(*items[3]), assets->RequestAvatar(3).get());
  EXPECT_TRUE(items[4]->showsSticker());
  EXPECT_EQ(items[4]->title->text(), Names::SpecialSticker());
}

TEST_F(OfferCardsTest, TheCoinPriceWinsAndAnOfferWithoutItemsSaysSo) {
  Offer both = Bundle(1500, std::nullopt, 0, 0, 0);
  // Bundle has set a price of 20 gems already, so both prices are present here.
  both.RequiredCoins = 500;
  EXPECT_EQ(OfferCard(both)->singlePrice->text(), "500<sprite name=Coin>");
  // A one-item offer read through the field of the multiple layout: Setup fills both layouts, not
  // just the one it shows.
  EXPECT_EQ(OfferCard(Bundle(1500, std::nullopt, 0, 0, 0))->multiplePrice->text(),
            "20<sprite name=Gem>");
  // Has to exist before the card is set up, as that is when the message is written.
  eng::LogCapture log;
  LimitedTimeOffer* empty = OfferCard(Bundle(std::nullopt, std::nullopt, 0, 0, 0));
  EXPECT_TRUE(log.Contains(kNoLimitedTimeItems));
  // No countdown is started for an offer without items, though its title is still filled in.
  EXPECT_EQ(empty->RunningTaskCount(), 0);
  EXPECT_EQ(empty->singleTitle->text(), "بسته");
}

TEST_F(OfferCardsTest, TheCountdownRunsToZeroAndStaysThere) {
  Offer offer = Bundle(1500, std::nullopt, 0, 0, 0);
  offer.EndDate = ServerIn(10);
  LimitedTimeOffer* card = OfferCard(offer);
  EXPECT_EQ(card->singleRemainingTime->text(), Clock(10));
  Run(4);
  EXPECT_EQ(card->singleRemainingTime->text(), Clock(6));
  // 11 seconds in all, one past the end: the text stops at zero instead of going negative.
  Run(7);
  EXPECT_EQ(card->singleRemainingTime->text(), Clock(0));
  Run(30);
  EXPECT_EQ(card->singleRemainingTime->text(), Clock(0));
  // Hidden and shown again later: the countdown starts anew from the time left.
  offer.EndDate = ServerIn(100);
  card->Setup(offer, {});
  // A countdown that merely paused while hidden would resume at 100. The text is worked out from
  // the end date instead, 100 - 40 = 60, and is right at once, with no frame in between.
  card->gameObject().SetActive(false);
  Run(40);
  card->gameObject().SetActive(true);
  EXPECT_EQ(card->singleRemainingTime->text(), Clock(60));
}

TEST_F(OfferCardsTest, APurchasedOfferStaysPurchasedWhenShownAgain) {
  int taps = 0;
  LimitedTimeOffer* card =
      Card([&](eng::GameObject& p) { return cards::LimitedOfferCard(p, look); });
  card->Setup(Bundle(1000, 100, 1, 1, 1), [&](eng::ui::RectTransform&) { ++taps; });
  EXPECT_TRUE(card->purchaseButtonForMultiple->IsInteractable());
  card->purchaseButtonForMultiple->onClick().Invoke();
  EXPECT_EQ(taps, 1);
  // Writes the purchase into the card's model, not just its look. Showing the card again at the
  // end of this test would otherwise restart the countdown and write a time over the purchased
  // text.
  card->SetAsPurchased();
  EXPECT_TRUE(card->Model->IsPurchased);
  EXPECT_TRUE(card->isPurchasedMultiple->activeSelf());
  EXPECT_FALSE(card->purchaseButtonForMultiple->IsInteractable());
  EXPECT_TRUE(card->items()[0]->icon->grey());
  EXPECT_TRUE(card->items()[4]->disabled());
  card->gameObject().SetActive(false);
  Run(2);
  card->gameObject().SetActive(true);
  Run(1);
  EXPECT_EQ(card->multipleRemainingTime->text(), Names::IsPurchased());
  EXPECT_EQ(card->singleRemainingTime->text(), Names::IsPurchased());

  // Without a buy action the buttons take no taps.
  EXPECT_FALSE(
      OfferCard(Bundle(1000, std::nullopt, 0, 0, 0))->purchaseButtonForSingle->IsInteractable());
}

// Takes seconds from now; a negative value gives a pack that has already ended. The pack holds
// three things to show: coins, gems and one avatar.
Catalogue::StarterPackModel StarterPackEnding(double endsIn) {
  Catalogue::StarterPackModel p;
  p.Id = 801;
  p.Title = "پک شروع";
  p.Badge = "ویژه";
  p.DiscountPercent = 60;
  p.Coins = 2000;
  p.Gems = 150;
  p.AvatarIds = {5};
  p.PictureId = 1;
  // The product is a double, so a pack ending days ahead does not overflow before the cast to 64
  // bits.
  p.EndDate = platform::DateTime(ServerNowTicks() + static_cast<int64_t>(endsIn * 10'000'000),
                                 platform::DateTimeKind::Local);
  return p;
}

TEST_F(OfferCardsTest, AStarterPackShowsItsContentsAndTimeLeft) {
  StarterPack* card = Card([&](eng::GameObject& p) { return cards::StarterPackCard(p, look); });
  Frame();
  int details = 0;
  // 1 day, 2 hours, 3 minutes and 30 seconds left.
  card->Setup(StarterPackEnding(93810), [&] { ++details; });
  EXPECT_EQ(card->icon->sprite(), look.packPictures->GetPackSprite(1));
  EXPECT_EQ(card->discount->text(), "60%");
  ASSERT_EQ(card->tiles().size(), 3u);
  EXPECT_EQ(card->tiles()[0]->iconDisplayer->texture(), ShopPicture(104));
  EXPECT_EQ(card->tiles()[0]->amountDisplayer->text(), "2000");
  EXPECT_EQ(card->tiles()[1]->iconDisplayer->texture(), ShopPicture(204));  // the card's bands
  EXPECT_EQ(card->tiles()[2]->iconDisplayer->texture(), assets->RequestAvatar(5));
  EXPECT_EQ(card->itemHolder->childCount(), 5);  // two plus signs between three tiles
  EXPECT_EQ(card->days->text(), "01");
  EXPECT_EQ(card->hours->text(), "02");
  EXPECT_EQ(card->minutes->text(), "03");
  // 30 seconds remain above the third minute. After 3 they are not yet used up; after 38 in all,
  // even the refresh at 35 seconds falls below 3 minutes and shows 02.
  Run(3);
  EXPECT_EQ(card->minutes->text(), "03");  // refreshed every five seconds
  Run(35);
  EXPECT_EQ(card->minutes->text(), "02");
  EXPECT_TRUE(card->detailsButton->enabled());
  card->detailsButton->onClick().Invoke();
  EXPECT_EQ(details, 1);

  Catalogue::StarterPackModel tokens = StarterPackEnding(600);
  tokens.Coins.reset(), tokens.Gems.reset(), tokens.AvatarIds.clear();
  tokens.Emojis = 12;
  // The same card is set up again with one item, so the three old tiles must go and one take their
  // place.
  card->Setup(tokens, [] {});
  Frame();
  ASSERT_EQ(card->tiles().size(), 1u);
  eng::ui::RawImage* icon = card->tiles()[0]->iconDisplayer.get();
  EXPECT_EQ(icon->rectTransform().sizeDelta(), eng::ui::Vec2(2, 2));  // the picture's own size
  EXPECT_EQ(card->tiles()[0]->amountDisplayer->text(), "12");
}

TEST_F(OfferCardsTest, AnEndedStarterPackIsGreyAndTakesNoTaps) {
  StarterPack* card = Card([&](eng::GameObject& p) { return cards::StarterPackCard(p, look); });
  card->Setup(StarterPackEnding(-60), [] {});
  EXPECT_EQ(card->icon->sprite(), look.packPictures->GetGreyPackSprite());
  EXPECT_EQ(card->badgeHolder->sprite(), card->inactiveBadge);
  EXPECT_EQ(card->discountHolder->sprite(), card->inactiveDiscount);
  EXPECT_TRUE(card->timedOutObject->activeSelf());
  EXPECT_FALSE(card->purchasedObject->activeSelf());
  EXPECT_FALSE(card->detailsButton->enabled());
  // Past the end the parts read 00 each, not negative values.
  EXPECT_EQ(card->days->text() + card->hours->text() + card->minutes->text(), "000000");
  Catalogue::StarterPackModel bought = StarterPackEnding(600);
  bought.IsPurchased = true;
  card->Setup(bought, [] {});
  EXPECT_TRUE(card->purchasedObject->activeSelf());
  EXPECT_FALSE(card->timedOutObject->activeSelf());
}

TEST_F(OfferCardsTest, ThePackDetailsShowFourRowsWithTheirOwnGemBands) {
  PackDetailsPopup* popup;
  {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* root = eng::ui::CreateUiObject(*canvas, "details");
    // Inactive while its fields are filled in, so the popup cannot run before it has its rows'
    // parent and its texts.
    root->SetActive(false);
    popup = root->AddComponent<PackDetailsPopup>();
    popup->assetDisplayerParent = eng::ui::CreateUiObject(*root, "rows");
    popup->assetDisplayerPrefab = [this](eng::GameObject& p) { return cards::PackRow(p, look); };
    popup->remainingTime = eng::ui::CreateUiObject(*root, "time")->AddComponent<eng::ui::Text>();
    popup->discountPercent = eng::ui::CreateUiObject(*root, "off")->AddComponent<eng::ui::Text>();
  }
  brimble::Pack pack;
  pack.Coins = 2000;
  pack.Gems = 150;
  pack.DiscountedPercent = 60;
  pack.EndDate = ServerIn(65);
  popup->ShowPackDetails(pack);
  // Four rows are made though this pack holds just coins and gems; the last two are hidden.
  ASSERT_EQ(popup->generatedDisplayers().size(), 4u);
  const auto& rows = popup->generatedDisplayers();
  EXPECT_EQ(rows[0]->iconDisplayer->texture(), ShopPicture(104));
  EXPECT_EQ(rows[0]->amountDisplayer->text(), "2000");
  // 150 gems take picture 205 in the details, where the next gem limit is 200; the card shows 204
  // for the same amount.
  EXPECT_EQ(rows[1]->iconDisplayer->texture(), ShopPicture(205));
  EXPECT_EQ(rows[1]->amountDisplayer->text(), "150");
  EXPECT_FALSE(rows[2]->gameObject().activeSelf());
  EXPECT_FALSE(rows[3]->gameObject().activeSelf());
  EXPECT_EQ(popup->discountPercent->text(), "60%");
  EXPECT_EQ(popup->remainingTime->text(), Clock(65));
  Run(5);
  EXPECT_EQ(popup->remainingTime->text(), Clock(60));
}

TEST_F(OfferCardsTest, ASpecialOfferCardCountsDownOnceShownAndHandsItsTap) {
  eng::GameObject* hidden;
  SpecialOffer* card;
  {
    eng::Engine::ConstructionScope building(engine);
    hidden = eng::ui::CreateUiObject(*canvas, "section");
    // The card is built under a hidden parent, so it is not active when Setup runs and the text
    // stays empty. 20 seconds go by unseen, so the first text on showing is 120 - 20 = 100.
    hidden->SetActive(false);
    card = cards::SpecialOfferCard(*hidden, look);
  }
  eng::ui::RectTransform* tapped = nullptr;
  card->Setup(ServerIn(120), Picture(), [&](eng::ui::RectTransform& r) { tapped = &r; });
  EXPECT_EQ(card->remainingTimeDisplayer->text(), "");
  Run(20);
  hidden->SetActive(true);
  Frame();
  EXPECT_EQ(card->remainingTimeDisplayer->text(), Clock(100));
  card->detailsButton->onClick().Invoke();
  // The tap hands over the card's own rectangle; nullptr here would mean that the action did not
  // run.
  EXPECT_EQ(tapped, eng::ui::RectTransform::Of(card->gameObject()));
}

}  // namespace
}  // namespace brimble::testing
