// The daily reward's cells and states, and the shop's hint bubble on the bottom bar.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_controller.h"
#include "shop/catalogue/shop_page_layout.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

namespace cards = card_layouts;
using Catalogue = GetAllShopsResponseModel;
using State = Catalogue::DailyRewardState;

// Builds single reward cells, checks what they show and which taps they pass on, then covers the
// rule that gives seven days their states and the hint on the bottom bar. Cell creates the object,
// steps one frame and only then calls Setup, so the checks read a cell that has been through a
// frame and its setup. The state rule is tested on plain day models with no engine behind it. The
// hint test builds its own bar, because the bar's current page decides whether an active hint is
// visible.
class DailyRewardTest : public CardsFixture {
 protected:
  DailyReward* Cell(const Catalogue::DailyRewardModel& day, State state, CardTap tap = {}) {
    DailyReward* cell = Card([&](eng::GameObject& p) { return cards::DailyRewardCell(p, look); });
    Frame();
    cell->Setup(day, state, std::move(tap));
    return cell;
  }
  // Either amount can be left out with nullopt, and a coupon is for 2 flowers. The fixed picture
  // id 102 is the one the icon check looks up.
  static Catalogue::DailyRewardModel Day(int day, std::optional<int32_t> coins,
                                         std::optional<int32_t> gems, bool coupon = false) {
    Catalogue::DailyRewardModel d;
    d.Day = day;
    d.Coins = coins;
    d.Gems = gems;
    d.PictureId = 102;
    if (coupon) d.GiftCoupon = Catalogue::GiftCouponModel{GiftType::Flower, 2};
    return d;
  }
};

TEST_F(DailyRewardTest, ACellShowsItsDayAndTheAmountThatCounts) {
  const struct {
    const char* name;
    // One amount is shown, picked in the order coupon, gems, coins. Day(3, 300, 10, true) carries
    // all three and shows "2", the coupon's count, in the gift colour.
    Catalogue::DailyRewardModel day;
    const char* amount;
    eng::ui::Color color;
    float pictureScale;
  } cases[] = {
      {"coins", Day(3, 500, std::nullopt), "500", DailyReward::CoinColor, 1.2f},
      {"coins and gems show the gems", Day(6, 300, 10), "10", DailyReward::GemColor, 1.2f},
      {"a gift coupon wins", Day(3, 300, 10, true), "2", DailyReward::GiftColor, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DailyReward* cell = Cell(c.day, State::NotClaimable);
    EXPECT_EQ(cell->day->text(), std::string(Names::Day()) + std::to_string(c.day.Day));
    EXPECT_EQ(cell->title->text(), c.amount);
    EXPECT_EQ(cell->title->color(), c.color);
    EXPECT_EQ(cell->icon->texture(), ShopPicture(102));
    // The scale applies to a 2 by 2 picture, so coins and gems give 2.4 by 2.4 while a coupon
    // stays at 2 by 2.
    EXPECT_EQ(cell->icon->rectTransform().sizeDelta(), eng::ui::Vec2(2, 2) * c.pictureScale);
    EXPECT_FALSE(cell->button->IsInteractable());
    EXPECT_FALSE(cell->claimable->activeSelf());
  }
}

TEST_F(DailyRewardTest, TheClaimableDayTakesTapsAndTurnsClaimed) {
  int taps = 0;
  DailyReward* cell =
      Cell(Day(1, 100, std::nullopt), State::Claimable, [&](eng::ui::RectTransform&) { ++taps; });
  // While the day can be claimed, its label is the call to receive and not the day number.
  EXPECT_EQ(cell->day->text(), Names::Receive());
  EXPECT_TRUE(cell->claimable->activeSelf());
  // Both buttons run the same callback, so one click on each brings the count to 2.
  cell->button->onClick().Invoke();
  cell->secondaryButton->onClick().Invoke();
  EXPECT_EQ(taps, 2);
  // ChangeState gets no day model, so the cell has to remember the day number from Setup to write
  // its label again.
  cell->ChangeState(State::AlreadyClaimed);
  EXPECT_EQ(cell->day->text(), std::string(Names::Day()) + "1");
  EXPECT_TRUE(cell->alreadyClaimed->activeSelf());
  EXPECT_FALSE(cell->claimable->activeSelf());
  EXPECT_FALSE(cell->button->IsInteractable());

  // A claimable day without a claim to run shows no button that does nothing.
  EXPECT_FALSE(Cell(Day(1, 100, std::nullopt), State::Claimable)->button->IsInteractable());
}

TEST(DailyRewardStates, FollowTheClaimableAndLastClaimedDays) {
  const struct {
    const char* name;
    int claimable, lastClaimed;  // 0: no row carries it
    const char* states;          // C claimable, A already claimed, N not claimable
  } cases[] = {
      {"day 3 claimable", 3, 2, "AACNNNN"},
      {"nothing claimable, day 3 claimed last", 0, 3, "AAANNNN"},
      {"a new player", 0, 0, "CNNNNNN"},
  };
  std::vector<Catalogue::DailyRewardModel> days(7);
  for (int i = 0; i < 7; ++i) days[i].Day = i + 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Day numbers start at 1 and indices at 0, so day 3 is days[2]. A 0 becomes a null pointer,
    // the rule's input for "no such day"; with both null, day 1 is the claimable one.
    const Catalogue::DailyRewardModel* claimable = c.claimable ? &days[c.claimable - 1] : nullptr;
    const Catalogue::DailyRewardModel* last = c.lastClaimed ? &days[c.lastClaimed - 1] : nullptr;
    std::string got;
    for (const auto& d : days) {
      const State s = ShopController::GetDailyRewardState(d, claimable, last);
      got += s == State::Claimable ? 'C' : s == State::AlreadyClaimed ? 'A' : 'N';
    }
    EXPECT_EQ(got, c.states);
  }
}

TEST_F(DailyRewardTest, TheHintShowsBesideTheShopOnlyOnOtherPages) {
  BottomBarBehaviour* bar;
  DailyRewardHint* hint;
  {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* barNode = eng::ui::CreateUiObject(*canvas, "bar");
    bar = barNode->AddComponent<BottomBarBehaviour>();
    hint = BuildDailyRewardHint(*barNode, {0, 200}, look.style);
    bar->dailyRewardHint = hint;
  }
  Frame();
  bar->ChangePage(2);
  // Page 2 is not the shop, yet the hint stays hidden because nothing has activated it.
  EXPECT_FALSE(hint->gameObject().activeSelf());
  hint->Activate(std::string(Names::DailyReward()));
  EXPECT_EQ(hint->hintText->text(), Names::DailyReward());
  Frame();
  ASSERT_TRUE(hint->activeTween());
  EXPECT_TRUE(hint->activeTween().IsPlaying());
  // Page 0 hides the hint but leaves it active, so moving on to page 1 brings it back without
  // another Activate. Only Deactivate ends that, after which page 3 keeps it hidden.
  bar->ChangePage(0);
  EXPECT_FALSE(hint->gameObject().activeSelf());
  EXPECT_TRUE(hint->IsActive());
  bar->ChangePage(1);
  EXPECT_TRUE(hint->gameObject().activeSelf());
  hint->Deactivate();
  EXPECT_FALSE(hint->IsActive());
  EXPECT_FALSE(hint->activeTween().IsPlaying());
  bar->ChangePage(3);
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
