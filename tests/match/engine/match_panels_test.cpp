// The panels of the match screen on their own: the countdown ring, the place-bomb panel, the
// favor panel, the see-the-future view and the targeting panel, against fakes of the driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/match_panels_builder.h"
#include "match/engine/player.h"
#include "tests/match/engine/match_view_fixture.h"

namespace brimble {
namespace {

// Takes the place of the game behind MatchChoiceLink and keeps what the panels send, in order.
// Tests compare the whole vectors, so a choice sent twice fails as surely as a wrong one.
class FakeChoices : public eng::Component, public MatchChoiceLink {
 public:
  std::vector<int32_t> places, picks;
  void PlaceBomb(int32_t position) override { places.push_back(position); }
  void ObservedCardChoosen(int32_t cardId) override { picks.push_back(cardId); }
};

// Builds the panels on the canvas of the match view and wires them to the fakes. All tests below
// share this set-up, and each gets a fresh one, since GoogleTest constructs the fixture anew for
// every test.
class Panels : public testing::MatchViewFixture {
 protected:
  Panels() {
    eng::Engine::ConstructionScope scope(engine);
    panels = BuildMatchPanels(canvas->gameObject(), testing::TestStyle(), parts, textures);
    choices = engine.CreateObject("Choices")->AddComponent<FakeChoices>();
    panels.placeBombPanel->gameplayManager = choices;
    panels.ring->audio = audio;
    // Reports are kept as severity and text in one string, such as "4 Duration is negative". The
    // card view shares this callback, so both write to the same list.
    panels.ring->bugEvent = [this](int severity, std::string_view m) {
      bugs.push_back(std::to_string(severity) + " " + std::string(m));
    };
    panels.cardBehaviour->audio = audio;
    panels.cardBehaviour->bugEvent = panels.ring->bugEvent;
    // Seat k gets id 100 + k, which is where the 101, 102 and 103 in the tests come from. Seat 0
    // is the local player.
    for (int k = 0; k < 4; ++k) parts.seats[static_cast<size_t>(k)]->Id = 100 + k;
  }
  void SetUp() override { engine.StepFrames(2); }
  void Frame(double seconds = 1.0 / 60) { engine.Step(seconds); }
  // Steps the clock in frames until `seconds` have passed.
  void Run(double seconds) {
    // Adding up 1/60 is inexact, so the small tolerance keeps a sum that lands just under the
    // target from costing an extra frame: Run(0.1) is six frames, not seven. Zero or a negative
    // time steps nothing.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
  }

  MatchPanelsParts panels;
  FakeChoices* choices = nullptr;
  std::vector<std::string> bugs;
};

// The ring.

TEST_F(Panels, TheRingCountsWholeSecondsAndChangesColourAsTimeRunsOut) {
  const eng::ui::Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
  struct Sample {
    double at;  // seconds after the start
    int shown;
    eng::ui::Color color;
  };
  struct Case {
    const char* name;
    float total;
    int ticks;
    std::vector<Sample> samples;
    bool sound;  // on the local player's ring
  };
  // The number is the time left rounded up, but never above the whole seconds of the total: with
  // 10.5 s, 0.2 s in leaves 10.3 and shows 10, and 4.3 s in leaves 6.2 and shows 7. Colour goes by
  // the share left, not by the number: 3 is red on the long ring and green at the start of the 3 s
  // one. Past the end it stays at 0.
  const Case cases[] = {
      {"10.5 s: a half second on 10 first",
       10.5f,
       10,
       {{0.2, 10, green},
        {0.7, 10, green},
        {4.3, 7, green},
        {4.7, 6, yellow},
        {7.7, 3, red},
        {10.7, 0, red},
        {13, 0, red}},
       true},
      {"3 s: green, yellow, red", 3, 3, {{0.1, 3, green}, {1.1, 2, yellow}, {2.1, 1, red}}, true},
      {"below a second: no ticks, no colour, no sound",
       0.6f,
       0,
       {{0.1, 0, green}, {1.5, 0, green}},
       false},
  };
  CircularTimeDisplayer& ring = *panels.ring;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same ring and audio fake serve each case, so sounds of the case before must not count
    // for this one.
    audio->played.clear();
    ring.AssignAvailableTime(c.total);
    ring.ShowRemainingTime(true, true);
    EXPECT_TRUE(ring.IsShown());
    EXPECT_EQ(ring.visibleSeparators(), c.ticks);
    double now = 0;
    for (const Sample& s : c.samples) {
      // Sample times count from the start, so only the difference is run; the samples of a case
      // must be in ascending order.
      Run(s.at - now);
      now = s.at;
      SCOPED_TRACE("at " + std::to_string(s.at));
      EXPECT_EQ(ring.shownSeconds(), s.shown);
      EXPECT_EQ(ring.color(), s.color);
    }
    bool sounded = std::find(audio->played.begin(), audio->played.end(), MatchSound::CountDown) !=
                   audio->played.end();
    EXPECT_EQ(sounded, c.sound);
    ring.StopTime();
    EXPECT_FALSE(ring.IsShown());
  }
}

// A countdown joined late keeps two numbers apart: the ticks follow the whole window of 20, while
// the number and the fill follow the 7 seconds left.
TEST_F(Panels, TheRingShowsWhatIsLeftOfAWindowAndRestartsWhole) {
  CircularTimeDisplayer& ring = *panels.ring;
  // 7 of 20 seconds left: 7 on the ring, drained to that share, twenty ticks.
  ring.AssignAvailableTime(Countdown::Of(20, 7, engine));
  ring.ShowRemainingTime(true, false);
  Frame();
  EXPECT_EQ(ring.shownSeconds(), 7);
  EXPECT_EQ(ring.visibleSeparators(), 20);
  EXPECT_NEAR(ring.CircularDisplayer->fillAmount(), 7.0f / 20, 0.02f);
  // 7 of 20 is a share of 0.35 and yellow, although 7 is still green on the 10.5 s ring above.
  EXPECT_EQ(ring.color(), (eng::ui::Color{1, 0.92156863f, 0.015686275f, 1}));
  Run(3);
  EXPECT_EQ(ring.shownSeconds(), 4);
  EXPECT_TRUE(audio->played.empty()) << "not the local player's ring";
  // The same ring started again with a whole window starts from the top.
  ring.AssignAvailableTime(5);
  ring.ShowRemainingTime(true, false);
  Frame();
  EXPECT_EQ(ring.shownSeconds(), 5);
  EXPECT_NEAR(ring.CircularDisplayer->fillAmount(), 1, 0.02f);
}

TEST_F(Panels, AnUnsetOrNegativeTimeIsAFaultTheRingSurvives) {
  CircularTimeDisplayer& ring = *panels.ring;
  eng::LogCapture log;
  // No time has been assigned yet. The ring logs this and stays hidden instead of running on an
  // undefined duration.
  ring.ShowRemainingTime(true, true);
  EXPECT_TRUE(log.Contains(kTimerTimesMissing));
  EXPECT_FALSE(ring.IsShown());
  ring.AssignAvailableTime(-3);
  ring.ShowRemainingTime(true, true);
  // A negative time is treated differently from a missing one: it is reported, and the ring then
  // runs with 15 seconds, hence the 15 ticks and the 15 shown.
  EXPECT_EQ(bugs, (std::vector<std::string>{"4 Duration is negative"}));
  EXPECT_EQ(ring.visibleSeparators(), 15);
  Frame();
  EXPECT_EQ(ring.shownSeconds(), 15);
}

// The place-bomb panel.

class PlaceBomb : public Panels {
 protected:
  PlaceBombPanel& panel() { return *panels.placeBombPanel; }
  eng::ui::RectTransform& HandBomb() { return parts.drawPile->Rect(); }
  // Opens the panel over `n` cards and lets the deal and the bomb's flight end.
  void OpenAndDeal(int n) {
    parts.drawPile->SetRemainingCardCount(n);
    panel().OpenPlaceBombPanel(n, HandBomb(), Countdown::Of(15, 15, engine));
    // The wait grows with the pile: one second, one frame per card, 1.6 times the animation
    // duration and a margin of 0.1. If the panel's timing changes, the check on Dealing below
    // fails first.
    Run(1.0 + n / 60.0 + panel().animationDuration * 1.6 + 0.1);
    ASSERT_FALSE(panel().Dealing());
  }
  // Cards before the bomb come first and those after it follow, so the heights run from the top of
  // the pile down, wherever the bomb is.
  std::vector<float> StackYs() {
    std::vector<float> ys;
    for (auto* side : {&panel().CardsBeforeBomb(), &panel().CardsAfterBomb()})
      for (eng::ui::Image* card : *side)
        ys.push_back(eng::ui::RectTransform::Of(card->gameObject())->anchoredPosition().y);
    return ys;
  }
};

// With no cards there is a single possible place, so the panel sends it without opening. Places
// count from 1, the top.
TEST_F(PlaceBomb, WithNoCardsLeftTheTopIsSentAtOnce) {
  panel().OpenPlaceBombPanel(0, HandBomb(), std::nullopt);
  EXPECT_EQ(choices->places, (std::vector<int32_t>{1}));
  EXPECT_FALSE(panel().IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
}

TEST_F(PlaceBomb, TheStackIsCentredAndTheBombStartsOnTop) {
  const float d = panel().cardDistanceFromEachOther;
  struct Case {
    int n;
    std::vector<float> ys;  // top of the pile first
  };
  // The top card lies at n / 2 steps in whole numbers: 2 for both 4 and 5 cards. Five are
  // therefore even around 0, while four reach 2d above it and d below.
  const Case cases[] = {{1, {0}}, {4, {2 * d, d, 0, -d}}, {5, {2 * d, d, 0, -d, -2 * d}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " cards");
    OpenAndDeal(c.n);
    EXPECT_EQ(StackYs(), c.ys);
    EXPECT_EQ(panel().GetBombPlace(), 1);
    EXPECT_EQ(panel().placeNumber->text(), "1");
    EXPECT_TRUE(panel().submitButton->gameObject().activeSelf());
    EXPECT_TRUE(panels.ring->IsShown());
    panel().Hide();
  }
}

// Five cards leave six places, from 1 above them all to 6 below them all. From place 1, moving
// down 2.5 steps passes two cards and gives place 3.
TEST_F(PlaceBomb, DraggingTheBombPassesCardsAndStopsAtTheEnds) {
  OpenAndDeal(5);
  float d = panel().cardDistanceFromEachOther;
  // Down past two cards in one move: both change sides in the same frame.
  panel().DragBomb(-(2.5f * d));
  Frame();
  EXPECT_EQ(panel().GetBombPlace(), 3);
  EXPECT_EQ(panel().placeNumber->text(), "3");
  // Far below the last card it stops, and comes back only once the finger does.
  for (int i = 0; i < 20; ++i) {
    panel().DragBomb(-d);
    Frame();
  }
  EXPECT_EQ(panel().GetBombPlace(), 6);
  float stopped = eng::ui::RectTransform::Of(panel().bomb->gameObject())->anchoredPosition().y;
  // The panel remembers how far the finger went, not just where the bomb stopped. The finger is
  // 22.5 steps down by now, so coming back 5 leaves it at 17.5, still beyond the last place, and
  // the bomb must not move.
  panel().DragBomb(5 * d);
  Frame();
  EXPECT_EQ(eng::ui::RectTransform::Of(panel().bomb->gameObject())->anchoredPosition().y, stopped)
      << "the finger has not come back past the limit yet";
  EXPECT_EQ(panel().GetBombPlace(), 6);
  panel().submitButton->onClick().Invoke();
  EXPECT_EQ(choices->places, (std::vector<int32_t>{6}));
}

TEST_F(PlaceBomb, TheServersAnswerFoldsTheStackAndASnapshotHidesIt) {
  OpenAndDeal(3);
  // The ring goes at once, because the choice has been made, while the panel stays up until the
  // fold has played.
  panel().DeckFoldAnimation();
  EXPECT_FALSE(panels.ring->IsShown());
  EXPECT_TRUE(panel().IsShown());
  Run(1.1);
  EXPECT_FALSE(panel().IsShown());
  // Hidden by a snapshot in the middle of the deal: nothing more of it happens.
  parts.drawPile->SetRemainingCardCount(3);
  panel().OpenPlaceBombPanel(3, HandBomb(), std::nullopt);
  Run(0.5);
  // Half a second in, the deal is still under way. The extra two seconds after the panel has gone
  // would reveal a leftover step of the deal that shows it or the ring again.
  panel().HideAfter(1);
  Run(1.1);
  EXPECT_FALSE(panel().IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
  Run(2);
  EXPECT_FALSE(panel().IsShown());
}

// The favor panel.

class Favor : public Panels {
 protected:
  FavorManager& favor() { return *panels.favorManager; }
  PlayerCardsManager& hand() { return *parts.localHand; }
};

TEST_F(Favor, TheAskedPlayerGetsTheGivingBoxWithTheHandLiftedAbove) {
  // The panel moves the hand and the discard pile under itself, so their parents are noted first,
  // to check later that both return.
  eng::GameObject* handHome = hand().gameObject().parent();
  eng::GameObject* pileHome = parts.discardPile->gameObject().parent();
  // ShowFavorPanel takes no time of its own, so the ring must have been given one before; without
  // it the ring would refuse to show.
  panels.ring->AssignAvailableTime(10);
  // The asker comes first and the asked player second: seat 2 asks, so id 102 appears in the box,
  // and the local player has to give.
  favor().ShowFavorPanel(*parts.seats[2], *parts.seats[0]);
  EXPECT_TRUE(favor().ShouldPlayerGiveCardForFavor());
  EXPECT_EQ(hand().gameObject().parent(), &favor().gameObject());
  EXPECT_EQ(parts.discardPile->gameObject().parent(), &favor().gameObject());
  EXPECT_EQ(favor().playerAskedAvatarHolder->PlayerId, std::optional<int64_t>(102));
  // A card dropped on the box before the glow may light still counts.
  Run(0.2);
  // Whether a drop counts and whether the glow is lit are separate: at 0.2 s the first is already
  // true and the second is not.
  favor().DraggingCard(favor().givingBox->position());
  EXPECT_TRUE(favor().ValidToGive());
  EXPECT_FALSE(favor().playerAskerHandGlow->gameObject().activeSelf());
  Run(3);
  favor().DraggingCard(favor().givingBox->position());
  EXPECT_TRUE(favor().playerAskerHandGlow->gameObject().activeSelf());
  favor().DraggingCard({5, 5, 0});  // and out again
  EXPECT_FALSE(favor().ValidToGive());
  EXPECT_FALSE(favor().playerAskerHandGlow->gameObject().activeSelf());
  EXPECT_TRUE(panels.ring->IsShown());

  // Hidden early (a snapshot, the match's end): what it lifted goes home.
  favor().Hide();
  EXPECT_EQ(hand().gameObject().parent(), handHome);
  EXPECT_EQ(parts.discardPile->gameObject().parent(), pileHome);
  // Putting things back must also remove the marker that kept their old place, not just restore
  // the parent.
  EXPECT_FALSE(HasHierarchyPosition(hand().gameObject()));
  EXPECT_FALSE(panels.ring->IsShown());
}

// Both ways of ending run on the same panel, so the second round also shows that the first one
// left the hand and the card views fit for use.
TEST_F(Favor, TheGivenCardReachesTheAskerOnceAlsoWhenThePanelIsCutShort) {
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "to its end");
    eng::GameObject* handHome = hand().gameObject().parent();
    panels.ring->AssignAvailableTime(10);
    favor().ShowFavorPanel(*parts.seats[1], *parts.seats[0]);
    Run(2);
    CardHolder* view = hand().AddCardToHand(Make(CardType::Skip, 7));
    int done = 0;
    favor().FavorCardGivenSuccessfully(*view, [&] { ++done; });
    // The callback belongs to the card's arrival and must not run inside the call that starts the
    // flight.
    EXPECT_EQ(done, 0);
    if (cut) {
      Run(0.1);
      // Hiding in the middle of the flight has to finish the giving: the callback still runs and
      // the card's picture returns to its view, which would otherwise be left without it.
      favor().Hide();
    } else {
      Run(2);
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(favor().IsShown());
    EXPECT_EQ(hand().gameObject().parent(), handHome);
    EXPECT_EQ(view->CardPosition().gameObject().parent(), &view->gameObject())
        << "the card's picture is back in its view";
    // A second Hide finds nothing pending, so the count stays at 1.
    favor().Hide();
    EXPECT_EQ(done, 1);
  }
}

TEST_F(Favor, AnyoneElseSeesTheAskingBoxWhichClosesWhenTheCardIsGiven) {
  panels.ring->AssignAvailableTime(10);
  // The local player asking sees what an onlooker sees.
  favor().ShowFavorPanel(*parts.seats[0], *parts.seats[3]);
  EXPECT_FALSE(favor().ShouldPlayerGiveCardForFavor());
  EXPECT_TRUE(favor().askingBox->gameObject().activeSelf());
  EXPECT_NE(hand().gameObject().parent(), &favor().gameObject());
  EXPECT_EQ(favor().askerAvatarHolder->PlayerId, std::optional<int64_t>(100));
  EXPECT_EQ(favor().giverAvatarHolder->PlayerId, std::optional<int64_t>(103));
  Run(1);
  favor().PlayNPCCardGivenAnimation();
  Run(3);
  EXPECT_FALSE(favor().IsShown());
  // Other sounds may have played; it is the countdown that must be missing, as it belongs to a
  // player who has to act.
  EXPECT_TRUE(audio->played.empty() || std::find(audio->played.begin(), audio->played.end(),
                                                 MatchSound::CountDown) == audio->played.end())
      << "the onlooker's ring is silent";
}

// See the future and observe and pick.

class SeeTheFuture : public Panels {
 protected:
  CardBehaviour& view() { return *panels.cardBehaviour; }
  std::vector<int32_t> ShownIds() {
    std::vector<int32_t> ids;
    // A card without an id, as hidden ones are, is listed as -1 so the list keeps one entry per
    // shown card.
    for (CardHolder* v : view().Shown()) ids.push_back(v->Card().Id.value_or(-1));
    return ids;
  }
};

TEST_F(SeeTheFuture, TheSeenCardsAreDealtLastFirstAndGoBack) {
  std::vector<Card> seen = {Make(CardType::Skip, 1), Make(CardType::Attack, 2),
                            Make(CardType::Favor, 3)};
  view().SeeTheFuture(*parts.seats[0], seen);
  EXPECT_TRUE(view().IsShown());
  // The cards are dealt one after another, each taking moveDuration, so three need three of them;
  // the 0.1 is slack.
  Run(3 * view().moveDuration + 0.1);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{3, 2, 1})) << "slot 0 gets the last card";
  EXPECT_EQ(view().cardHolders[0]->CardTexture(), Face(CardType::Favor)) << "face up";
  EXPECT_TRUE(view().seeTheFuturePositions[0]->gameObject().activeSelf());
  EXPECT_TRUE(view().darkenedBackground->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view().rotationPoint->localScale().x, 1);
  // Waits out the viewing time and the way back. The cards return 1.5 times as fast, so three take
  // two move durations, and one more move and 0.6 s cover the end.
  Run(view().seeDuration + 3 * view().moveDuration / 1.5 + view().moveDuration + 0.6);
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_FALSE(view().darkenedBackground->gameObject().activeSelf());
  EXPECT_FALSE(view().seeTheFuturePositions[0]->gameObject().activeSelf());
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), MatchSound::SeeTheFuture),
            audio->played.end());
}

// What another seat sees is shown as a small row turned by the angle of that seat's hand, and no
// face is given away. An empty list is reported as a fault through bugEvent.
TEST_F(SeeTheFuture, AnotherSeatsRowIsHalfSizeTurnedToItAndFaceDown) {
  Card hidden;
  hidden.Hidden = true;
  view().SeeTheFuture(*parts.seats[1], {hidden, hidden, hidden});
  Run(3 * view().moveDuration + 0.1);
  EXPECT_EQ(view().Shown().size(), 3u);
  EXPECT_FLOAT_EQ(view().rotationPoint->localScale().x, 0.5f);
  EXPECT_NEAR(view().rotationPoint->eulerAngles().z, parts.hands[1]->Rect().eulerAngles().z, 0.01f);
  for (CardHolder* v : view().Shown()) EXPECT_EQ(v->CardTexture(), Face(CardType::None));
  EXPECT_FALSE(view().seeTheFuturePositions[0]->gameObject().activeSelf());
  view().SeeTheFuture(*parts.seats[1], {});
  EXPECT_EQ(bugs, (std::vector<std::string>{"5 empty list of cards in SeeTheFuture"}));
}

TEST_F(SeeTheFuture, TheObserverTapsACardAndThePickGoesToItsHand) {
  panels.ring->AssignAvailableTime(10);
  std::vector<Card> seen = {Make(CardType::Skip, 1), Make(CardType::Attack, 2),
                            Make(CardType::Favor, 3)};
  view().ObserveAndPick(*parts.seats[0], seen,
                        [this](int32_t id) { choices->ObservedCardChoosen(id); });
  EXPECT_TRUE(view().observeAndDrawHint->activeSelf());
  EXPECT_FALSE(view().WaitsForPick()) << "no tap counts during the deal";
  Run(3 * view().moveDuration + 0.1);
  ASSERT_TRUE(view().WaitsForPick());
  EXPECT_TRUE(panels.ring->IsShown());
  // Dealing last first turns 1, 2, 3 into 3, 2, 1, so slot 1 holds id 2 either way. The tap passes
  // the id to the callback; the card itself moves when PickedAfterObserve is called.
  view().Tap(*view().cardHolders[1]);
  EXPECT_EQ(choices->picks, (std::vector<int32_t>{2}));
  ASSERT_TRUE(view().PickedAfterObserve(*parts.seats[0], Make(CardType::Attack, 2)));
  EXPECT_FALSE(view().observeAndDrawHint->activeSelf());
  EXPECT_FALSE(panels.ring->IsShown());
  EXPECT_FALSE(view().WaitsForPick());
  Run(2);
  ASSERT_EQ(parts.localHand->CardCount(), 1);
  EXPECT_EQ(parts.localHand->ActiveCardHolders()[0]->Card().Id, 2);
  EXPECT_TRUE(view().Shown().empty());
}

TEST_F(SeeTheFuture, AnotherSeatsPickGoesFromTheFirstSlotToItsHand) {
  Card hidden;
  hidden.Hidden = true;
  view().ObserveAndPick(*parts.seats[2], {hidden, hidden, hidden}, [](int32_t) {});
  EXPECT_FALSE(view().observeAndDrawHint->activeSelf());
  Run(3 * view().moveDuration + 0.1);
  EXPECT_FALSE(panels.ring->IsShown());
  // The hand is counted before the pick and compared afterwards, because a hidden card has no id
  // to look for.
  int before = parts.hands[2]->CardCount();
  ASSERT_TRUE(view().PickedAfterObserve(*parts.seats[2], hidden));
  Run(2);
  EXPECT_EQ(parts.hands[2]->CardCount(), before + 1);
  // Once the view is put away, a pick has nothing to show.
  view().Hide();
  EXPECT_FALSE(view().PickedAfterObserve(*parts.seats[2], hidden));
}

// The targeting panel.

TEST_F(Panels, OnlySeatsACardMayAimAtGetATargetButton) {
  struct Case {
    const char* name;
    Card card;
    std::vector<bool> targets;  // seats 1 to 3: the second is empty-handed, the third dead
  };
  // Favor, spy and swap need a target with cards in hand, so seat 2 drops out; the two last cards
  // may aim at an empty hand. A copy follows the card it copies, here swap. A dead seat is never a
  // target.
  const Case cases[] = {
      {"favor", Make(CardType::Favor, 1), {true, false, false}},
      {"spy", Make(CardType::Spy, 1), {true, false, false}},
      {"copy of swap", Make(CardType::Copy, 1, CardType::Swap), {true, false, false}},
      {"targeted attack", Make(CardType::TargetedAttack, 1), {true, true, false}},
      {"burn same", Make(CardType::BurnSame, 1), {true, true, false}},
  };
  // Seat 3 gets cards before it dies, so that being dead is the one reason it is left out.
  parts.hands[1]->ChangeCards(3, false);
  parts.hands[3]->ChangeCards(3, false);
  parts.seats[3]->Killed();
  CardHolder* view = parts.localHand->AddCardToHand(Make(CardType::Skip, 9));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One view is reused with a new card each time, so the panel has to judge by the card the view
    // holds when it is activated.
    view->SetCard(c.card);
    int64_t chosen = 0;
    bool failed = false;
    parts.targettingPanel->ActivateTargettingPanel([&](int64_t id) { chosen = id; },
                                                   [&] { failed = true; }, *view);
    EXPECT_FALSE(failed);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(parts.seats[static_cast<size_t>(k)]->targetIcon->gameObject().activeSelf(),
                c.targets[static_cast<size_t>(k - 1)])
          << "seat " << k;
    parts.seats[1]->targetIcon->onClick().Invoke();
    EXPECT_EQ(chosen, 101);
    parts.targettingPanel->DeactivateTargettingPanel();
  }
  // Nobody to aim at: the panel opens and closes in the same call.
  parts.seats[1]->Killed();
  // Favor matters here: seat 2 is alive but empty-handed, so a targeted attack would still find
  // it, while favor has nobody left.
  view->SetCard(Make(CardType::Favor, 1));
  bool failed = false;
  parts.targettingPanel->ActivateTargettingPanel([](int64_t) {}, [&] { failed = true; }, *view);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(parts.targettingPanel->IsOpen());
  // Even when it closes at once, the panel must not keep the other players' seats as its children,
  // or they would stay parented to a closed panel.
  EXPECT_NE(parts.npcPlayers->parent(), &parts.targettingPanel->gameObject());
}

}  // namespace
}  // namespace brimble
