/*
 * Deals one card to the local hand, drags it with a simulated finger and lets go, then checks
 * which rule took it. A table of cases covers single releases: each row prepares a state, says
 * where the card is dropped, and names what must be sent, which notice appears and whether the
 * card returns. Two further tests follow cards that need a target as far as the targeting panel.
 * The state setters are free lambdas that reach into the fixture, which is why it makes some
 * inherited members public. What the hand sends lands in a fake play link.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "foundation/ui/names.h"
#include "local_hand_fixture.h"
#include "match/engine/discard_pile.h"

namespace brimble {
namespace {

using testing::LocalHandFixture;

// One release of a card, and what the rules make of it.
struct RuleCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters and
  // digits.
  const char* name;
  Card card;
  std::function<void(LocalHandFixture&)> setUp;  // state before the drag
  bool dropInDiscardArea;
  const char* sent;         // "" for nothing sent
  std::string_view notice;  // "" for no notice
  bool returned;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayRules : public LocalHandFixture, public ::testing::WithParamInterface<RuleCase> {
 public:
  using LocalHandFixture::favorGiving;
  using LocalHandFixture::hand;
  using LocalHandFixture::parts;
  void SetDriverTurn(bool mine) { driver->myTurn = mine; }
  void Opponents(int cards) {
    for (int k = 1; k < 4; ++k) parts.hands[static_cast<size_t>(k)]->ChangeCards(cards, false);
  }
};

Card Of(CardType type, std::optional<CardType> copied = std::nullopt) {
  Card c;
  c.Id = 41;
  c.Type = type;
  c.CopiedType = copied;
  return c;
}

auto Nothing = [](LocalHandFixture&) {};
// The cast is valid because the cases run only inside PlayRules; the parameter has the base type
// since RuleCase is declared before that class.
auto OffTurn = [](LocalHandFixture& f) { static_cast<PlayRules&>(f).SetDriverTurn(false); };
// Also takes the turn away, so the cases show that the favor rule is tried before the turn rule:
// in the other order they would end in the off-turn notice.
auto FavorBox = [](bool valid) {
  return [valid](LocalHandFixture& f) {
    auto& p = static_cast<PlayRules&>(f);
    p.favorGiving->shown = true;
    p.favorGiving->expectsCard = true;
    p.favorGiving->valid = valid;
    p.SetDriverTurn(false);
  };
};
auto Defusing = [](LocalHandFixture& f) { static_cast<PlayRules&>(f).hand().StartDefusing(); };
auto EmptyOpponents = [](LocalHandFixture& f) { static_cast<PlayRules&>(f).Opponents(0); };

// In the order the rules are tried: each case is caught by its own rule before the later ones.
const RuleCase kCases[] = {
    {"FavorBoxTakesAnyCardAnywhere", Of(CardType::Attack), FavorBox(true), false, "give", "",
     false},
    {"FavorBoxOutsideItsBoxReturns", Of(CardType::Attack), FavorBox(false), true, "", "", true},
    {"DefusingTakesTheDefuseAnywhere", Of(CardType::Defuse), Defusing, false, "defuse", "", false},
    {"DefusingRefusesOtherCards", Of(CardType::Attack), Defusing, true, "", Names::MustPlayDefuse(),
     true},
    {"OutsideTheDiscardAreaReturnsSilently", Of(CardType::Attack), Nothing, false, "", "", true},
    {"OffTurnIsRefused", Of(CardType::Attack), OffTurn, true, "", Names::NotYourTurn(), true},
    {"DefuseIsNotPlayable", Of(CardType::Defuse), Nothing, true, "", Names::CantPlayDefuse(), true},
    {"CopyWithNothingCopied", Of(CardType::Copy), Nothing, true, "", Names::CantPlayEmptyCopy(),
     true},
    {"CopyCopyingCopy", Of(CardType::Copy, CardType::Copy), Nothing, true, "",
     Names::CantCopyCopyCard(), true},
    {"CopyCopyingDefuse", Of(CardType::Copy, CardType::Defuse), Nothing, true, "",
     Names::CantCopyDefuse(), true},
    {"CardWithoutTargetIsPlayed", Of(CardType::Skip), Nothing, true, "play", "", false},
    {"CopyOfAPlainCardIsPlayed", Of(CardType::Copy, CardType::Attack), Nothing, true, "play", "",
     false},
    {"FavorWithNoValidTarget", Of(CardType::Favor), EmptyOpponents, true, "",
     Names::CardHasNoValidTarget(), true},
};

TEST_P(PlayRules, ReleaseOfACard) {
  const RuleCase& c = GetParam();
  // Gives each opponent cards to lose, so a favor has targets unless the case says otherwise. The
  // case's own set-up has to come later, or this call would refill the hands that EmptyOpponents
  // empties.
  Opponents(3);
  Deal({c.card});
  c.setUp(*this);
  PlayerCardHolder& view = View(0);
  DragTo(view, c.dropInDiscardArea ? InDiscardArea() : OutsideDiscardArea());

  if (*c.sent) {
    ASSERT_EQ(plays->sent.size(), 1u);
    EXPECT_EQ(plays->sent[0].what, c.sent);
    EXPECT_EQ(plays->sent[0].cardId, 41);
    EXPECT_FALSE(plays->sent[0].target);
  } else {
    EXPECT_TRUE(plays->sent.empty());
  }
  if (!c.notice.empty()) {
    EXPECT_EQ(hand().invalidActionNotice->text(), c.notice);
    EXPECT_EQ(hand().invalidActionNotice->color().a, 1);
  } else if (!c.returned) {
    EXPECT_NE(hand().invalidActionNotice->text(), Names::NotYourTurn());
  }
  // A card given for a favor is sent too, but it is not held as the card being played; only play
  // and defuse are.
  bool pendingExpected = std::string_view(c.sent) == "play" || std::string_view(c.sent) == "defuse";
  EXPECT_EQ(hand().PlayingCard() != nullptr, pendingExpected);
  EXPECT_EQ(hand().TouchedCard(), nullptr);
  // Read before settling, since the check for a card that stays compares its height now with its
  // height after the wait.
  eng::ui::Vec2 released = ScreenOf(view);
  Settle(1);
  eng::ui::Vec2 slot = view.CardPosition().anchoredPosition();
  if (c.returned) {
    EXPECT_NEAR(slot.x, view.cardPositionOriginalAnchoredPosition.x, 0.5);
    EXPECT_NEAR(slot.y, view.cardPositionOriginalAnchoredPosition.y, 0.5);
  } else {
    // The card waits where it was let go (for the server, or for the favor panel).
    EXPECT_NEAR(ScreenOf(view).y, released.y, 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(InOrder, PlayRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TargetedPlay = PlayRules;

// Runs without a parameter, so GetParam must not be called in these tests.
TEST_F(TargetedPlay, TheCardWaitsForASeatAndIsPlayedAtIt) {
  Opponents(3);
  // Leaves seat 1 as the only target: seat 3 has no cards and seat 2 is dead.
  parts.hands[3]->ChangeCards(0, false);
  parts.seats[2]->Killed();
  Card favor = Of(CardType::Favor);
  Deal({favor});
  DragTo(View(0), InDiscardArea());
  TargettingPanel& panel = *parts.targettingPanel;
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_TRUE(plays->sent.empty());
  // A favor takes a card: the empty-handed seat and the dead one cannot be aimed at.
  EXPECT_TRUE(parts.seats[1]->targetIcon->gameObject().activeSelf());
  EXPECT_FALSE(parts.seats[2]->targetIcon->gameObject().activeSelf());
  EXPECT_FALSE(parts.seats[3]->targetIcon->gameObject().activeSelf());
  EXPECT_EQ(parts.npcPlayers->parent(), &panel.gameObject());

  parts.seats[1]->targetIcon->onClick().Invoke();
  ASSERT_EQ(plays->sent.size(), 1u);
  // Seat k carries id 100 + k from the fixture, so a click on seat 1 sends 101.
  EXPECT_EQ(plays->sent[0].target, std::optional<int64_t>(101));
  EXPECT_EQ(hand().PlayingCard(), &View(0));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_NE(parts.npcPlayers->parent(), &panel.gameObject());
  EXPECT_FALSE(parts.seats[1]->targetIcon->gameObject().activeSelf());
}

TEST_F(TargetedPlay, AnAttackMayAimAtAnEmptyHandAndACopyOfSwapMayNot) {
  Opponents(0);
  Deal({Of(CardType::TargetedAttack)});
  DragTo(View(0), InDiscardArea());
  EXPECT_TRUE(parts.targettingPanel->IsOpen());
  EXPECT_TRUE(parts.seats[3]->targetIcon->gameObject().activeSelf());
  parts.targettingPanel->DeactivateTargettingPanel();
  Settle(0.5);

  // The copied type decides here: a swap needs a target with cards, while the attack above was
  // allowed against empty hands.
  Card copy = Of(CardType::Copy, CardType::Swap);
  copy.Id = 42;
  Deal({copy});
  DragTo(View(0), InDiscardArea());
  EXPECT_FALSE(parts.targettingPanel->IsOpen());
  EXPECT_EQ(hand().invalidActionNotice->text(), Names::CardHasNoValidTarget());
}

}  // namespace
}  // namespace brimble
