// The shop page built from the shop world's catalogue: every section, the offer buttons, the
// hint, the pictures of the special offers and what the catalogue may get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/player/not_enough_currency.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_log_lines.h"
#include "shop_page_fixture.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;
namespace routes = standin::shop_routes;

// Adds nothing to the fixture; it names the suite. A test that needs a different catalogue or
// route sets it up before Load(), because Load() is what fetches the catalogue and waits for the
// pictures. Load() also leaves the bar on page 2, so a later ChangePage(0) really opens the shop.
class ShopPageTest : public ShopPageFixture {};

TEST_F(ShopPageTest, TheCatalogueBuildsEverySectionAndCallsBackOnce) {
  Load();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(page->emojiCountText->text(), std::string(Names::Inventory()) + " 12");
  EXPECT_EQ(page->emojiCount, 12);
  // Expected number of live cards in each section for the unedited catalogue. Cards() skips
  // children that are being destroyed, so cards on their way out do not count.
  const struct {
    const char* name;
    eng::Handle<eng::GameObject> holder, parent;
    int cards;
  } sections[] = {
      {"daily reward", view->dailyRewardHolder, view->dailyRewardParent, 7},
      {"coins: the video, then four packs", view->coinHolder, view->coinParent, 5},
      {"gems: the video, then four packs", view->gemHolder, view->gemParent, 5},
      {"gifts", view->giftHolder, view->giftParent, 3},
      {"avatars", view->avatarHolder, view->avatarParent, 6},
      {"emotes", view->emoteHolder, view->emoteParent, 4},
      {"emoji bundles", view->emojiHolder, view->emojiParent, 3},
      {"starter packs", view->starterPackHolder, view->starterPackParent, 2},
      {"special offers", view->specialOfferHolder, view->specialOfferParent, 2},
      {"limited offers", view->limitedTimeItemHolder, view->limitedTimeItemParent, 3},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Shown(s.holder));
    EXPECT_EQ(Cards(s.parent), s.cards);
  }
  EXPECT_EQ(Cards(page->starterPackPopupParent), 2);
  // Matches the two cards in the section plus the two in the popup, so a pack shown in both places
  // has two entries here.
  EXPECT_EQ(page->starterPacks.size(), 4u);
  // The video cards stand first in their sections.
  EXPECT_EQ(view->coinParent->children().front().get(), &view->coinVideoAd->gameObject());
  EXPECT_EQ(view->gemParent->children().front().get(), &view->gemVideoAd->gameObject());
  std::vector<int32_t> avatarIds;
  for (const auto& [id, card] : view->avatars) avatarIds.push_back(id);
  EXPECT_EQ(avatarIds, (std::vector<int32_t>{301, 302, 303, 304, 306, 307}));

  // Starter packs own the offer button and its time; the special offers wait behind them.
  EXPECT_TRUE(page->openStarterpackPopupButton->gameObject().activeSelf());
  EXPECT_FALSE(page->openSpecialpackPopupButton->gameObject().activeSelf());
  EXPECT_TRUE(page->offerRemainingTime->gameObject().activeSelf());
  // Only the length is compared, since the time keeps running down: ten characters means a
  // one-digit day followed by hours, minutes and seconds.
  EXPECT_EQ(page->offerRemainingTime->text().size(), std::string("2:23:59:59").size());
  EXPECT_TRUE(hint->IsActive());
  EXPECT_EQ(hint->hintText->text(), Names::DailyReward());
  ASSERT_EQ(page->textures.size(), 2u);
  EXPECT_TRUE(page->RequestSpecialOfferPopupTexture(901));
  EXPECT_TRUE(page->RequestSpecialOfferShopTexture(902));
  Run(1);
  // The layout has to be current before the list is moved, or the half-way position would refer to
  // stale sizes. FixSizes() acts with a delay, so the second of running lets it finish before the
  // position is read.
  eng::ui::Canvas::Of(*canvas)->ForceUpdateLayout();
  parts.list->SetVerticalNormalizedPosition(0.5f);
  view->FixSizes();
  Run(1);
  EXPECT_EQ(ListPosition(), 1);  // the size fix puts the list at its top
}

TEST_F(ShopPageTest, SectionsStandInTheCatalogueOrder) {
  Load();
  // Reads the sibling order under the scroll content, which is the order of the sections on the
  // page. Hidden sections are included, so the count stays at ten.
  auto order = [this] {
    std::vector<eng::GameObject*> out;
    for (const auto& child : view->scrollRect->content()->gameObject().children())
      out.push_back(child.get());
    return out;
  };
  // DailyReward, SpecialOffer, StarterPack, Coin, Gem, Avatar, Emote, Emoji, Gift; the limited
  // offers, which the catalogue does not name, ahead.
  EXPECT_EQ(order(),
            (std::vector<eng::GameObject*>{
                view->limitedTimeItemHolder.get(), view->dailyRewardHolder.get(),
                view->specialOfferHolder.get(), view->starterPackHolder.get(),
                view->coinHolder.get(), view->gemHolder.get(), view->avatarHolder.get(),
                view->emoteHolder.get(), view->emojiHolder.get(), view->giftHolder.get()}));
  using Tab = Catalogue::Tab;
  // Gift is named twice on purpose. The expected result is as if each named section were moved to
  // the end in turn: Gift, DailyReward, Gem, Coin, then Gift again, which leaves DailyReward, Gem,
  // Coin, Gift as the last four. Sections that are not named stay ahead of them.
  view->ReorderItems({Tab::Gift, Tab::DailyReward, Tab::Gem, Tab::Coin, Tab::Gift});
  std::vector<eng::GameObject*> now = order();
  ASSERT_EQ(now.size(), 10u);
  EXPECT_EQ(now[0], view->limitedTimeItemHolder.get());
  EXPECT_EQ((std::vector<eng::GameObject*>(now.end() - 4, now.end())),
            (std::vector<eng::GameObject*>{view->dailyRewardHolder.get(), view->gemHolder.get(),
                                           view->coinHolder.get(), view->giftHolder.get()}));
  // An empty order must leave the sections as they stand, not reset them to the catalogue's order.
  view->ReorderItems({});
  EXPECT_EQ(order(), now);
}

TEST_F(ShopPageTest, TheListIsScaledToTheScreen) {
  const struct {
    int width, height;
    float factor;
    // The padding is divided by the factor and the fraction dropped: 100 / 1.3125 is 76.19, giving
    // 76, and 100 / 1.05 is 95.2, giving 95.
    int top;  // from 100
  } cases[] = {{1080, 1920, 1.3125f, 76}, {1080, 2400, 1.05f, 95}, {1536, 2048, 1.3125f, 76}};
  // The first two factors are 2520 / 1920 and 2520 / 2400, the fixture's default height over the
  // screen's. The third screen is squarer still, yet expects the same 1.3125 as the first, so the
  // factor does not keep growing as screens get wider.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    Build(c.width, c.height);
    Frame();
    auto* column =
        view->scrollRect->content()->gameObject().GetComponent<eng::ui::VerticalLayoutGroup>();
    // This is a copy, so the changed padding takes effect only through SetPadding(). It must be
    // set before FixSizes(), which works from the value it finds.
    eng::ui::RectOffset padding = column->padding();
    padding.top = 100;
    column->SetPadding(padding);
    view->FixSizes();
    // The scale is applied late: it is still 1 after 0.4 s and in place after 0.5 s and one more
    // frame. Checking both sides pins the delay down.
    Run(0.4);
    EXPECT_EQ(view->scrollRect->content()->localScale().x, 1);
    Run(0.1);
    Frame();
    EXPECT_NEAR(view->scrollRect->content()->localScale().x, c.factor, 1e-5);
    EXPECT_NEAR(view->scrollRect->content()->localScale().y, c.factor, 1e-5);
    EXPECT_EQ(column->padding().top, c.top);
    // Each case builds a whole new page, and Build() overwrites the fixture's pointers to the old
    // one, so the old canvas is removed here while it can still be reached.
    canvas->Destroy();
  }
}

TEST_F(ShopPageTest, AJumpScrollsToItsSectionAndIgnoresJumpsUntilItHasArrived) {
  Load();
  Run(1);
  parts.list->SetVerticalNormalizedPosition(1);
  // Positions run from 1 at the top to 0 at the bottom. The target is measured before the jump,
  // and the assertion below makes sure it is far enough from the top for an unmoved list to fail
  // the test.
  const float coin = PositionOf(view->coinHolder);
  ASSERT_LT(coin, 0.95f);
  view->GoToCoin();
  // The list is disabled while a jump is under way and enabled again on arrival, so this flag
  // shows whether the list is moving.
  EXPECT_FALSE(parts.list->enabled());
  view->GoToGift();  // ignored: the list is moving
  Run(0.2);
  EXPECT_NEAR(ListPosition(), coin, 1e-3);
  EXPECT_TRUE(parts.list->enabled());
  // Accepted, unlike the gift jump, because the coin jump has arrived by now. This shows that the
  // block on further jumps is lifted.
  view->GoToAvatars(0.5f);
  Run(0.6);
  EXPECT_NEAR(ListPosition(), PositionOf(view->avatarHolder), 1e-3);
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(ShopPageTest, AJumpToASectionWithoutCardsSaysSo) {
  ServeCatalogue([](Json& c) { c["Emojis"] = nullptr; });
  Load();
  Run(1);
  const float before = ListPosition();
  view->GoToEmoji(0.3f);
  Run(0.5);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::ShopItemNotFound());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  // A refused jump must neither move the list nor leave it disabled, or the player could no longer
  // scroll.
  EXPECT_EQ(ListPosition(), before);
  EXPECT_TRUE(parts.list->enabled());
}

TEST_F(ShopPageTest, OpeningThePageScrollsToWhatWaits) {
  Load();
  Run(1);
  // A claimable day wins over unseen offers, and the offers stay unseen.
  parts.list->SetVerticalNormalizedPosition(0);
  // Starts from the bottom of the list, so ending at the daily rewards can only come from the
  // scroll that opening the page sets off.
  bar->ChangePage(0);
  Run(1.5);
  EXPECT_NEAR(ListPosition(), PositionOf(view->dailyRewardHolder), 1e-3);
  // Offers are recorded as seen when the page scrolls to them, not merely when it is opened.
  EXPECT_TRUE(prefs.GetSeenOffers().empty());
  EXPECT_TRUE(hint->IsActive());
}

TEST_F(ShopPageTest, UnseenOffersAreScrolledToOnceAndThenSeen) {
  ServeCatalogue([](Json& c) {
    // With no day left to claim, the hint and the opening scroll fall through to the limited
    // offers. The third offer is dropped, leaving 701 and 702 as the ids to be recorded.
    c["DailyRewardClaimableDay"] = 0;
    c["DailyRewardLastClaimedDay"] = 7;
    c["LimitedTimeOffers"].erase(2);
  });
  Load();
  Run(1);
  EXPECT_EQ(hint->hintText->text(), Names::LimitedOffer());
  parts.list->SetVerticalNormalizedPosition(0);
  bar->ChangePage(0);
  Run(1.5);
  EXPECT_NEAR(ListPosition(), PositionOf(view->limitedTimeItemHolder), 1e-3);
  EXPECT_EQ(prefs.GetSeenOffers(), (std::vector<int32_t>{701, 702}));
  EXPECT_FALSE(hint->IsActive());
  // The page has to be left first for the next ChangePage(0) to count as opening it. Both offers
  // are now seen, so nothing is waiting and the list stays at 0.
  bar->ChangePage(2);
  parts.list->SetVerticalNormalizedPosition(0);
  bar->ChangePage(0);
  Run(1.5);
  EXPECT_EQ(ListPosition(), 0);
}

TEST_F(ShopPageTest, ACatalogueOfOnlyLimitedOffersShowsThatSectionAlone) {
  ServeCatalogue([](Json& c) {
    for (const char* list : {"Coins", "DailyRewards", "Emotes", "Gems", "SpecialOffers",
                             "StarterPacks", "Tickets", "Avatars", "Emojis"})
      c.erase(list);
    // The video cards stand in the coin and gem sections beside the packs, so removing the pack
    // lists alone would not empty those two. A null entry and an erased key are both treated as
    // nothing to show.
    c["VideoAd"] = nullptr;
  });
  Load();
  EXPECT_EQ(loaded, 1);
  for (eng::GameObject* holder : view->Holders())
    EXPECT_EQ(holder->activeSelf(), holder == view->limitedTimeItemHolder.get()) << holder->name();
  EXPECT_TRUE(hint->IsActive());
  EXPECT_EQ(hint->hintText->text(), Names::LimitedOffer());
  EXPECT_FALSE(page->openStarterpackPopupButton->gameObject().activeSelf());
  EXPECT_FALSE(page->rotationCountdownsRunning());  // no avatars: no rotation that day
}

TEST_F(ShopPageTest, WithoutStarterPacksASpecialOfferTakesTheButtonAndTheTime) {
  ServeCatalogue([](Json& c) {
    c["StarterPacks"] = Json::array();
    c["SpecialOffers"].erase(0);  // the one left ends in a day
  });
  Load();
  EXPECT_TRUE(page->openSpecialpackPopupButton->gameObject().activeSelf());
  EXPECT_TRUE(page->offerRemainingTime->gameObject().activeSelf());
  const std::string first = page->offerRemainingTime->text();
  EXPECT_EQ(first.substr(0, 3), "23:");
  // Two seconds are enough to change the text whatever the first reading was, which proves the
  // countdown runs and was not just written once.
  Run(2);
  EXPECT_NE(page->offerRemainingTime->text(), first);
  // Its button opens the offer's details with its picture.
  page->openSpecialpackPopupButton->onClick().Invoke();
  EXPECT_TRUE(parts.specialOfferDetails->gameObject().activeSelf());
  EXPECT_EQ(parts.specialOfferDetails->popupImage->texture(),
            page->RequestSpecialOfferPopupTexture(902));
}

TEST_F(ShopPageTest, EndedStarterPacksKeepTheButtonButShowNoTime) {
  // What remains after the first pack is removed has already ended. It still holds the offer
  // button, so the special offers do not take it over.
  ServeCatalogue([](Json& c) { c["StarterPacks"].erase(0); });
  Load();
  EXPECT_TRUE(page->openStarterpackPopupButton->gameObject().activeSelf());
  EXPECT_FALSE(page->offerRemainingTime->gameObject().activeSelf());
  EXPECT_FALSE(page->openSpecialpackPopupButton->gameObject().activeSelf());
}

TEST_F(ShopPageTest, TheOffersOpenTheirDetails) {
  Load();
  auto* packCard = view->starterPackParent->children().front()->GetComponent<StarterPack>();
  packCard->detailsButton->onClick().Invoke();
  EXPECT_TRUE(parts.packDetails->gameObject().activeSelf());
  EXPECT_EQ(parts.packDetails->title->text(), "پک شروع");
  parts.packDetails->ClosePopup();

  page->openStarterpackPopupButton->onClick().Invoke();
  EXPECT_TRUE(parts.starterPacksPopup->activeSelf());
  // Opening the popup is what stores the packs as seen in the player's preferences.
  EXPECT_TRUE(prefs.HasSeenStarterPack());

  SpecialOffer* offer = page->specialPacks.front().get();
  offer->detailsButton->onClick().Invoke();
  EXPECT_TRUE(parts.specialOfferDetails->gameObject().activeSelf());
  // The page remembers the card whose details were opened, by its rect transform.
  EXPECT_EQ(page->clickedItem.get(), eng::ui::RectTransform::Of(offer->gameObject()));
}

TEST_F(ShopPageTest, RowsWithoutAPriceAndPicturesFromElsewhereAreLeftOut) {
  // Must exist before Load(), as the skipped rows are logged while the catalogue is being built
  // into cards.
  eng::LogCapture log;
  ServeCatalogue([](Json& c) {
    // An avatar can be priced in coins or gems, so both costs are cleared to leave it without a
    // price. The limited offer and the emoji bundle lose their place with RequiredCoins alone.
    c["Avatars"][0]["CoinCost"] = nullptr;
    c["Avatars"][0]["GemCost"] = nullptr;
    c["LimitedTimeOffers"][1]["RequiredCoins"] = nullptr;
    c["Emojis"][0]["RequiredCoins"] = nullptr;
    c["SpecialOffers"][1]["PictureUrl"] = "http://pictures.example/offer.png";
  });
  Load();
  EXPECT_EQ(Cards(view->avatarParent), 5);
  EXPECT_EQ(view->avatars.count(301), 0u);
  EXPECT_EQ(Cards(view->limitedTimeItemParent), 2);
  EXPECT_EQ(Cards(view->emojiParent), 2);
  EXPECT_TRUE(log.Contains(UnpricedRowLine("avatar", 301)));
  EXPECT_TRUE(log.Contains(UnpricedRowLine("limited-time offer", 702)));
  EXPECT_TRUE(log.Contains(UnpricedRowLine("emoji", 21)));
  EXPECT_TRUE(log.Contains(OfferPictureSkippedLine(902)));
  EXPECT_EQ(Cards(view->specialOfferParent), 1);  // 902 has no card picture
  EXPECT_TRUE(page->RequestSpecialOfferPopupTexture(902));
  // Rows that are left out are reported in the log only; the player sees no error.
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(ShopPageTest, AFailedPictureDownloadSaysWhyWithACloseButton) {
  // The route is replaced before Load() so that the first request for the picture already gets the
  // 404. The offer then has no card, leaving one of the two.
  server.Route("GET", world->CardPicturePath(901), standin::Reply::Status(404));
  Load();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "HTTP status 404");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_EQ(Cards(view->specialOfferParent), 1);
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

TEST_F(ShopPageTest, TheCurrencyPopupsShopButtonLandsOnItsSection) {
  Load();
  Run(1);
  NotEnoughCurrency* popup;
  {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* node = eng::ui::CreateUiObject(*canvas, "not enough");
    popup = node->AddComponent<NotEnoughCurrency>();
    popup->goToShopButton = eng::ui::CreateUiObject(*node, "go")->AddComponent<eng::ui::Button>();
    popup->bottomBarBehaviour = bar;
    popup->shopController = view;
    // The popup is wired by hand with the page's own bar and view; closing the other panels does
    // nothing here.
    popup->closeAllPanels = [] {};
  }
  const struct {
    ShopType type;
    eng::Handle<eng::GameObject> holder;
  } cases[] = {{ShopType::Coin, view->coinHolder},
               {ShopType::Gem, view->gemHolder},
               {ShopType::GiftCoin, view->giftHolder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Every round starts away from the shop with the list at its top, so neither the page nor the
    // position can be left over from the round before.
    bar->ChangePage(2);
    parts.list->SetVerticalNormalizedPosition(1);
    popup->ShowNotEnoughCurrency(c.type, {});
    popup->goToShopButton->onClick().Invoke();
    EXPECT_EQ(bar->CurrentPage(), 0);
    // The page's own scroll to the claimable day would come at 0.2 s; the jump wins.
    Run(2);
    EXPECT_NEAR(ListPosition(), PositionOf(c.holder), 1e-3);
  }
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

TEST_F(ShopPageTest, TheStarterPacksWaitForAWaitingLevelUpRewardOnly) {
  Build();
  GameDataManager* data;
  {
    eng::Engine::ConstructionScope building(engine);
    data = eng::ui::CreateUiObject(*canvas, "data")->AddComponent<GameDataManager>();
  }
  // A reward above zero makes the packs wait. It is set, and the manager handed to the page,
  // before the first frame, which is why this test calls Build() and Initialize() itself and not
  // Load().
  data->GameData.AccountDetails.LevelUpCoinReward = 100;
  page->gameDataManager = data;
  Frame();
  page->Initialize({});
  ASSERT_TRUE(RunCalls());
  page->openStarterpackPopupButton->onClick().Invoke();
  // The press is held back, not lost: the claim event below opens the popup without a second
  // press.
  EXPECT_FALSE(parts.starterPacksPopup->activeSelf());
  data->OnLevelupRewardClaimed.Invoke();
  EXPECT_TRUE(parts.starterPacksPopup->activeSelf());
  // Claimed: the held data still names the reward until it is fetched again, and the packs
  // no longer wait for it.
  parts.starterPacksPopup->SetActive(false);
  page->openStarterpackPopupButton->onClick().Invoke();
  EXPECT_TRUE(parts.starterPacksPopup->activeSelf());
}

}  // namespace
}  // namespace brimble::testing
