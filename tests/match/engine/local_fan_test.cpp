#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_engine.h"
#include "foundation/ui/names.h"
#include "match/engine/card_info_box.h"
#include "match/engine/fan_layout.h"
#include "match/engine/local_hand_fixture.h"

namespace brimble::testing {
namespace {

// The local hand as the match table lays it out, looked at the way a player does: what of each
// card shows, where the fan lies, and what a tap leaves on the screen.
class LocalFan : public LocalHandFixture {
 protected:
  static std::vector<Card> Distinct(int n) {
    std::vector<Card> cards;
    for (int i = 0; i < n; ++i) cards.push_back(Make(static_cast<CardType>(1 + i % 18), 100 + i));
    return cards;
  }
  // The felt the hand lies on, in screen units.
  eng::ui::Rect Felt() {
    eng::GameObject* rim = parts.table->FindChild("Rim");
    eng::GameObject* felt = rim ? rim->FindChild("Felt") : nullptr;
    EXPECT_NE(felt, nullptr);
    return felt ? eng::ui::RectTransform::Of(*felt)->WorldRect() : eng::ui::Rect{};
  }
  // A point of the card's picture given as a fraction of its width (from the left) and height
  // (from the top), where the corner mark of the card art sits.
  static eng::ui::Vec2 PointOn(CardHolder& view, float fx, float fy) {
    eng::ui::RectTransform& cp = view.CardPosition();
    eng::ui::Rect r = cp.rect();
    return cp.TransformPoint({r.x + r.width * fx, r.yMax() - r.height * fy, 0}).xy();
  }
  bool Uncovered(CardHolder& view, eng::ui::Vec2 p) {
    for (eng::GameObject* o = events->RaycastTop(p); o; o = o->parent())
      if (o == &view.gameObject()) return true;
    return false;
  }
};

TEST_F(LocalFan, EveryCardShowsItsCornerMarkAndTheFanStaysOnTheFelt) {
  // The corner mark spans about 0.04 to 0.19 of the card's width, a tenth down from its top.
  for (int n : {1, 2, 3, 5, 8, 12, 16}) {
    SCOPED_TRACE(std::to_string(n) + " cards");
    Deal(Distinct(n));
    ASSERT_EQ(hand().CardCount(), n);
    const eng::ui::Rect felt = Felt();
    for (int i = 0; i < n; ++i) {
      CardHolder& view = View(static_cast<size_t>(i));
      EXPECT_TRUE(Uncovered(view, PointOn(view, 0.115f, 0.096f))) << "mark of card " << i;
      EXPECT_TRUE(Uncovered(view, PointOn(view, 0.18f, 0.096f))) << "mark's right of card " << i;
      for (float fx : {0.0f, 1.0f})
        for (float fy : {0.0f, 1.0f}) {
          const eng::ui::Vec2 corner = PointOn(view, fx, fy);
          EXPECT_TRUE(felt.Contains(corner)) << "card " << i << " corner " << fx << "," << fy
                                             << " at " << corner.x << "," << corner.y;
        }
    }
  }
}

TEST_F(LocalFan, TheStepFollowsTheFormulaWithinItsBounds) {
  const FanGeometry& fan = kLocalFan;
  struct Case {
    int count;
    float step;
  };
  // 4 x 1080 / (230 x n), held to [1.2, 5].
  const Case cases[] = {{1, 5}, {3, 5}, {4, 4.696f}, {5, 3.757f}, {12, 1.565f}, {16, 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Deal(Distinct(c.count));
    EXPECT_NEAR(FanStep(1080, fan.card.x, 1, c.count, fan.minimumStep, fan.maximumStep), c.step,
                1e-3);
    if (c.count > 1) {
      const float a = View(0).Rect().localEulerAngles().z;
      const float b = View(1).Rect().localEulerAngles().z;
      EXPECT_NEAR(a - b, c.step, 1e-3);
    }
  }
  // The strip of the fullest hand is as wide as the corner mark (0.19 of a card).
  EXPECT_GE(FanStripWidth(fan, fan.minimumStep), 0.19f * fan.card.x);
}

TEST_F(LocalFan, ATappedCardKeepsItsSizeAndItsBoxStaysOnTheTable) {
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  Deal(Distinct(8));
  for (size_t i : {size_t{0}, size_t{7}}) {
    SCOPED_TRACE(i);
    PlayerCardHolder& card = View(i);
    TapOn(card);
    Settle(0.3);
    ASSERT_EQ(hand().TappedCard(), &card);
    // The picture lifted out of its slot keeps the card's size: no line across the screen.
    const eng::ui::Rect lifted = card.CardPosition().WorldRect();
    EXPECT_NEAR(lifted.width, kLocalFan.card.x, 1);
    EXPECT_NEAR(lifted.height, kLocalFan.card.y, 1);
    // The description sits above the lifted card, inside the table, and fits its box.
    CardInfoBox& box = *parts.cardInfoBox;
    const eng::ui::Rect shown = eng::ui::RectTransform::Of(box.gameObject())->WorldRect();
    const eng::ui::Rect table = eng::ui::RectTransform::Of(*parts.table)->WorldRect();
    EXPECT_GE(shown.yMin(), lifted.yMax() - 1);
    EXPECT_GE(shown.xMin(), table.xMin());
    EXPECT_LE(shown.xMax(), table.xMax());
    TapOn(card);
    Settle(0.6);
  }
}

TEST_F(LocalFan, EveryCardsDescriptionFitsTheInfoBox) {
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  CardInfoBox& box = *parts.cardInfoBox;
  for (int k = 0; k <= 18; ++k) {
    const auto type = static_cast<CardType>(k);
    SCOPED_TRACE(std::string(Names::GetCardInfo(type)));
    box.ChangeCardInfo(type);
    eng::ui::Text& info = *box.CardInfo;
    const eng::text::TextLayout* layout = info.CurrentLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->truncated);
    EXPECT_LE(layout->height, info.rectTransform().rect().height + 0.5f);
    EXPECT_LE(layout->width, info.rectTransform().rect().width + 0.5f);
  }
}

}  // namespace
}  // namespace brimble::testing
