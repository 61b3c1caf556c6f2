// The attempt panel against the events world: what it shows of a fetched attempt beside the one
// the device showed last, the loss and score animations on the stepped clock, and the paid loss
// reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "event_fixture.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "shop/events/current_attempt_panel.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// Opens the event page with one attempt stored on the device and another held by the events world,
// then steps the clock and reads the markers, score and puff back as short values. OpenOn puts
// both sides in place before the page opens, since the panel compares them when the fetch comes
// back. The reset tests go on through the continue button and the reset panel to the server, then
// compare the panel, the stored attempt and the coin balance, which must agree whether the reset
// succeeds or is refused.
class EventAttemptsTest : public EventsFixture {
 protected:
  // The markers on show, in row order: "x" lost, "." not.
  std::string Markers() const {
    std::string out;
    // Hidden markers are skipped because the panel keeps surplus ones in its list. The length of
    // the result is therefore the number of losses allowed, so "x.." means one of three is used.
    for (const auto& m : parts.attempt->losses)
      if (m->gameObject().activeSelf()) out += m->IsLost() ? "x" : ".";
    return out;
  }
  std::string Score() const { return TextOf(parts.attempt->score); }
  bool Puff() const { return parts.attempt->puffAnimation->activeSelf(); }
  std::optional<UserAttempt> Stored() const { return prefs.GetEventAttempt<UserAttempt>(); }
  eng::ui::Image& Mark(size_t i) const { return *parts.attempt->losses[i]->isLostIcon; }
  // Reads the horizontal scale only; 1 is the size at which a mark comes to rest.
  float MarkScale(size_t i) const {
    return eng::ui::RectTransform::Of(Mark(i).gameObject())->localScale().x;
  }
  // The page opened on an attempt of `loseCount` losses and `score`, the device having shown
  // `stored` last.
  void OpenOn(std::optional<UserAttempt> stored, int32_t loseCount, int32_t score) {
    // Deleting first makes nullopt a true first view. Without it, the attempt saved by the
    // previous case of a loop would still be there to compare with.
    store.Delete(PlayerPrefsManager::kEventAttempt);
    if (stored) prefs.SaveEventAttempt(*stored);
    events->SetAttempt(accountId, loseCount, score);
    OpenPage();
  }
  // Joins flow, currency, amount, item type and item id with spaces, for example "Sink Coin 300
  // EventContinue Removed event losses".
  std::vector<std::string> Sinks() const {
    std::vector<std::string> out;
    for (const auto& r : sink.Calls("game", "resource"))
      out.push_back(r["flow"].get<std::string>() + " " + r["currency"].get<std::string>() + " " +
                    std::to_string(r["amount"].get<int>()) + " " +
                    r["itemType"].get<std::string>() + " " + r["itemId"].get<std::string>());
    return out;
  }
};

TEST_F(EventAttemptsTest, AFetchedAttemptShowsWhatChangedSinceTheDeviceShowedOne) {
  struct Case {
    const char* name;
    // The fields are losses, losses allowed and score, so {1, 3, 40} is one loss of three with 40
    // points. If 2 losses and 70 points are then fetched, the panel opens on "x.." and "40" and
    // ends on "xx." and "70". A fetched attempt with fewer losses and a lower score is shown at
    // once.
    std::optional<UserAttempt> stored;
    int32_t losses, score;
    std::string markers, shownScore;       // at once
    std::string markersAfter, scoreAfter;  // once the animations have run
  };
  const Case cases[] = {
      {"first view", std::nullopt, 1, 40, "x..", "40", "x..", "40"},
      {"a new loss", UserAttempt{1, 3, 40}, 2, 40, "x..", "40", "xx.", "40"},
      {"a score gained", UserAttempt{1, 3, 40}, 1, 55, "x..", "40", "x..", "55"},
      {"a loss and a score", UserAttempt{1, 3, 40}, 2, 70, "x..", "40", "xx.", "70"},
      {"a fresh attempt", UserAttempt{2, 3, 70}, 0, 0, "...", "0", "...", "0"},
      {"nothing new", UserAttempt{1, 3, 40}, 1, 40, "x..", "40", "x..", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOn(c.stored, c.losses, c.score);
    EXPECT_EQ(Markers(), c.markers);
    EXPECT_EQ(Score(), c.shownScore);
    // The fetched attempt is saved before the old one has finished changing on screen, so a page
    // left halfway finds nothing new to animate next time.
    EXPECT_EQ(Stored(), (UserAttempt{c.losses, 3, c.score})) << "stored before any animation";
    // Two seconds outlast both animations: the puff is gone after 1 s and a new mark has settled
    // by 1.8 s.
    Run(2);
    EXPECT_EQ(Markers(), c.markersAfter);
    EXPECT_EQ(Score(), c.scoreAfter);
    EXPECT_FALSE(Puff());
  }
}

TEST_F(EventAttemptsTest, ANewLossDropsItsMarkInAfterAPause) {
  OpenOn(UserAttempt{1, 3, 40}, 2, 40);
  Run(0.3, 0.05);
  // The marker is already on show but not yet lost; the change waits for the pause to end.
  EXPECT_FALSE(parts.attempt->losses[1]->IsLost());
  Run(0.2, 0.05);  // 0.4 s in, the mark comes in large and clear
  ASSERT_TRUE(parts.attempt->losses[1]->IsLost());
  EXPECT_GT(MarkScale(1), 2);
  EXPECT_LT(Mark(1).color().a, 0.5f);
  // At 1.1 s the mark is fully opaque but still larger than its resting size, so the fade ends
  // before the shrinking does. The last wait reaches 1.8 s.
  Run(0.6, 0.05);
  EXPECT_FLOAT_EQ(Mark(1).color().a, 1);
  EXPECT_GT(MarkScale(1), 1);
  Run(0.7, 0.05);
  EXPECT_FLOAT_EQ(MarkScale(1), 1);
  EXPECT_FLOAT_EQ(MarkScale(0), 1) << "only the newest loss is animated";
}

TEST_F(EventAttemptsTest, AScoreGainPuffsThenShowsTheNewScore) {
  OpenOn(UserAttempt{1, 3, 40}, 1, 55);
  struct Step {
    // Time since the previous step, not since the page opened. The checks fall at 0.35, 0.45,
    // 0.55, 0.9 and 1.0 s, on both sides of the puff's start and of the score change.
    double after;
    bool puff;
    const char* score;
  };
  // The puff at 0.4 s, the new score at 0.5 s, the puff gone at 1 s.
  const Step steps[] = {{0.35, false, "40"},
                        {0.1, true, "40"},
                        {0.1, true, "55"},
                        {0.35, true, "55"},
                        {0.1, false, "55"}};
  double at = 0;
  for (const Step& s : steps) {
    Run(s.after, 0.05);
    at += s.after;
    // The running total labels a failure with the time since opening instead of the gap between
    // steps.
    SCOPED_TRACE(at);
    EXPECT_EQ(Puff(), s.puff);
    EXPECT_EQ(Score(), s.score);
  }
}

TEST_F(EventAttemptsTest, MarkersNeverExceedTheirMaximum) {
  OpenOn(std::nullopt, 5, -4);  // more losses than allowed and a score below zero
  EXPECT_EQ(Markers(), "xxx");
  EXPECT_EQ(Score(), "0");
  // The log carries the limited count, 3 and not the 5 that was fetched.
  EXPECT_TRUE(logs.Contains(std::string(kAttemptShownAs) + "3 of 3"));
  EXPECT_TRUE(Shown(parts.page->continueButton)) << "every loss is used";

  CurrentAttemptPanel& panel = *parts.attempt;
  // An attempt that allows 50 losses gets no more than kMaxLossMarkers markers. This also fills
  // the list for the checks below.
  panel.AssignData(UserAttempt{0, 50, 0});
  EXPECT_EQ(panel.losses.size(), static_cast<size_t>(CurrentAttemptPanel::kMaxLossMarkers));
  panel.AssignData(UserAttempt{1, 3, 0});
  EXPECT_EQ(Markers(), "x..") << "the extra markers are only hidden";
  // The reset puts every marker in the list back on show, so the row is longer than the three the
  // last attempt allowed.
  panel.ResetLosses();
  EXPECT_EQ(Markers(), std::string(CurrentAttemptPanel::kMaxLossMarkers, '.'));
}

TEST_F(EventAttemptsTest, AnEventMatchScoresByPlaceAndAnyPlaceButTheFirstCostsALoss) {
  // First place earns 100 points and no loss, third earns 30 and one loss, which makes 130 points
  // and a single "x".
  events->RecordPlace(accountId, 1);
  events->RecordPlace(accountId, 3);
  EXPECT_EQ(events->AttemptOf(accountId).score, 130);
  EXPECT_EQ(events->AttemptOf(accountId).loseCount, 1);
  OpenPage();
  EXPECT_EQ(Markers(), "x..");
  EXPECT_EQ(Score(), "130");
  ASSERT_TRUE(parts.page->leaderboard->data()->ThisUserData);
  // The same score has to reach the player's own standing, which is kept apart from the attempt
  // panel.
  EXPECT_EQ(parts.page->leaderboard->data()->ThisUserData->Score, 130);
}

TEST_F(EventAttemptsTest, UsedUpLossesOfferTheContinueButtonWithItsPrice) {
  OpenOn(std::nullopt, 2, 0);
  EXPECT_TRUE(Shown(parts.page->startButton));
  EXPECT_FALSE(Shown(parts.page->continueButton));

  // Changing the world does not touch the open page. Leaving for page 2 and coming back makes it
  // fetch again, and RunCalls waits for the reply.
  events->SetAttempt(accountId, 3, 0);
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EventDataAssigner& page = *parts.page;
  EXPECT_FALSE(Shown(page.startButton));
  ASSERT_TRUE(Shown(page.continueButton));
  // The button and the reset panel both state the price, so both are checked for the same 300
  // coins.
  EXPECT_EQ(TextOf(page.continueCostAmount), "300");
  EXPECT_EQ(page.continueCostIcon->sprite(), page.coinSprite);
  Press(page.continueButton);
  ASSERT_TRUE(parts.resetPanel->gameObject().activeSelf());
  EXPECT_EQ(TextOf(parts.resetPanel->price), "300");
  EXPECT_EQ(parts.resetPanel->price->color(), page.coinColor);

  // A new event whose attempt has no losses brings the start button back.
  parts.resetPanel->ClosePopup();
  events->SetAttempt(accountId, 0, 0);
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(Shown(page.startButton));
  EXPECT_FALSE(Shown(page.continueButton));
}

TEST_F(EventAttemptsTest, APaidResetClearsTheLossesAndTakesThePriceOnBothSides) {
  struct Case {
    const char* name;
    // One cost is set per case and the other is left empty, which decides the currency charged.
    // With 5000 coins and 300 gems at the start, 300 coins leave 4700 and 200 gems leave 100, the
    // other balance staying as it was.
    std::optional<int32_t> coins, gems;
    int32_t coinsLeft, gemsLeft;
    std::string sink;
  };
  const Case cases[] = {
      {"coins", 300, std::nullopt, 4700, 300, "Sink Coin 300 EventContinue Removed event losses"},
      {"gems", std::nullopt, 200, 5000, 100, "Sink Gem 200 EventContinue Removed event losses"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->Update(accountId, [](standin::WorldAccount& a) {
      a.coins = 5000;
      a.gems = 300;
    });
    standin::EventsWorld::Event event = servedEvent;
    event.reAttemptCoinCost = c.coins;
    event.reAttemptGemCost = c.gems;
    // The event and the balances must be in place before OpenOn, which fetches both the price and
    // the player's data.
    events->SetCurrentEvent(event);
    OpenOn(std::nullopt, 3, 20);
    // Clearing after the page has opened leaves only what the reset itself reports, so the sink
    // check can ask for exactly one entry.
    sink.Clear();
    // The first press only opens the reset panel; the second one sends the request.
    Press(parts.page->continueButton);
    Press(parts.resetPanel->resetButton);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(TextOf(notice->announcement), Names::AttemptResettedSuccessfully());
    EXPECT_TRUE(notice->notice->activeSelf());
    EXPECT_FALSE(parts.resetPanel->gameObject().activeSelf());
    EXPECT_EQ(Markers(), "...");
    // The device's record is cleared too, so the next opening compares with an attempt without
    // losses.
    EXPECT_EQ(Stored()->LoseCount, 0);
    EXPECT_TRUE(Shown(parts.page->startButton));
    EXPECT_FALSE(Shown(parts.page->continueButton));
    EXPECT_EQ(data->Coins(), c.coinsLeft);
    EXPECT_EQ(data->Gems(), c.gemsLeft);
    EXPECT_EQ(Account().coins, c.coinsLeft);
    EXPECT_EQ(Account().gems, c.gemsLeft);
    EXPECT_EQ(Sinks(), std::vector<std::string>{c.sink});
    notice->notice->SetActive(false);
  }
}

TEST_F(EventAttemptsTest, ARefusedOrFailedResetChangesNothing) {
  struct Case {
    const char* name;
    std::optional<Reply> scripted;  // none: the world refuses for want of coins
    std::optional<ErrorType> type;
    std::optional<HttpErrorCode> failure;
  };
  const Case cases[] = {
      {"short of coins", std::nullopt, ErrorType::Close, {}},
      {"refused", Reply::Envelope(40, "no"), ErrorType::Close, {}},
      {"a server failure", Reply::Status(500), {}, HttpErrorCode::ServerError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.shown.clear();
    // A scripted case gets 5000 coins so that the reply alone causes the failure. Without a script
    // the player has 100 coins against a price of 300, and the world itself refuses.
    state->Update(accountId, [&](standin::WorldAccount& a) { a.coins = c.scripted ? 5000 : 100; });
    OpenOn(std::nullopt, 3, 20);
    const int32_t coins = data->Coins();
    if (c.scripted) events->Script(standin::event_routes::kResetLoss, *c.scripted);
    Press(parts.page->continueButton);
    Press(parts.resetPanel->resetButton);
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    // A refusal arrives as an error type without a failure code, a 500 as a failure code without a
    // type.
    EXPECT_EQ(errors.shown[0].type, c.type);
    EXPECT_EQ(errors.shown[0].failure, c.failure);
    if (!c.scripted) {
      EXPECT_EQ(errors.shown[0].message, "سکه کافی نداری");
    }
    ASSERT_TRUE(errors.shown[0].onClose);
    // Closing the error also closes the reset panel, and the continue button stays for another
    // try.
    errors.shown[0].onClose();
    EXPECT_FALSE(parts.resetPanel->gameObject().activeSelf());
    EXPECT_EQ(Markers(), "xxx");
    EXPECT_EQ(Stored()->LoseCount, 3);
    EXPECT_EQ(data->Coins(), coins);
    EXPECT_TRUE(Shown(parts.page->continueButton));
    // Counts the resets the world carried out, over all the cases so far.
    EXPECT_EQ(events->resets(), 0);
  }
}

TEST_F(EventAttemptsTest, ALostResetReplyCanBeTriedAgain) {
  OpenOn(std::nullopt, 3, 20);
  // The dropped reply is used up by the first request, so the second try gets the world's own
  // answer.
  events->Script(standin::event_routes::kResetLoss, Reply::Dropped());
  Press(parts.page->continueButton);
  Press(parts.resetPanel->resetButton);
  ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
  ASSERT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  // Trying again from the error sends the request without another press in the reset panel. One
  // reset is counted although the player asked twice.
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(events->resets(), 1);
  EXPECT_EQ(Markers(), "...");
}

}  // namespace
}  // namespace brimble::testing
