/*
 * Checks the rating prompt from the chosen star to what reaches the server. A low rating leads
 * from the stars to a box for the reason and is then sent, while a high one opens the store page
 * first and is sent only if that worked. Closing without a sent rating posts a request to be asked
 * later, and the rated flag keeps this from happening after a rating. Tests that open the prompt
 * several times on the same object put that flag back first.
 */
#include "account/prompts/rate.h"

#include <gtest/gtest.h>

#include <string>

#include "account/menu_world_fixture.h"
#include "account/prompts/prompts_views.h"
#include "engine/core/log.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

namespace routes = standin::prompts_routes;

// The rating prompt as the menu lays it out, against the prompts world.
class RateTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    parts = BuildRatePopup(Canvas(), style);
    rate = parts.rate;
    rate->errorHandler = [this] { return &errors; };
    rate->device = &device;
  }

  void Open() {
    rate->OpenRatingPanel();
    Frame();
  }
  // For buttons that may send something: the pending calls are finished first, then two frames let
  // the prompt react to the reply. Star needs neither, as choosing a star is local.
  void Tap(CustomButton* button) {
    button->onClick().Invoke();
    ASSERT_TRUE(RunCalls());
    Frame();
    Frame();
  }
  // Stars count from 1 and the buttons from 0, so star 3 is parts.stars[2]. Valid values are 1 to
  // 5.
  void Star(int stars) { parts.stars[static_cast<size_t>(stars - 1)]->onClick().Invoke(); }
  void Type(const std::string& text) { rate->badRatingReason->SetText(text); }
  bool Shown() const { return rate->gameObject().activeSelf(); }
  bool OnStars() const {
    return rate->ratingBox->activeSelf() && !rate->badRatingReasonBox->activeSelf();
  }
  size_t RateLater() const { return Count("POST", routes::kRateLater); }

  RateParts parts;
  Rate* rate = nullptr;
};

TEST_F(RateTest, AStarFillsItselfAndTheOnesBeforeIt) {
  Open();
  struct Case {
    int tapped;
    int filled;
  };
  // Going from 3 down to 1 checks that stars 2 and 3 are emptied again; the last case fills all
  // five.
  for (Case c : {Case{3, 3}, Case{1, 1}, Case{5, 5}}) {
    Star(c.tapped);
    EXPECT_EQ(rate->rate, c.tapped);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(rate->rateButtons[static_cast<size_t>(i)]->sprite(),
                i < c.filled ? rate->ratedIcon : rate->unratedIcon)
          << "star " << i + 1 << " after tapping " << c.tapped;
  }
}

TEST_F(RateTest, ASubmitWithoutAStarSendsNothingAndStaysOnTheStars) {
  Open();
  Tap(parts.submit);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(OnStars());
  EXPECT_FALSE(rate->rated);
  // Calls the sending step without the submit button, so the rule that no star means no request
  // must hold there as well.
  rate->SendRatingToServer();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", routes::kRate), 0u);
  EXPECT_TRUE(prompts->ratings().empty());
}

// Of the reasons typed, only real text is sent as it is. An empty one and one of nothing but
// spaces and a line break both arrive as no description, not as an empty string.
TEST_F(RateTest, ALowRatingAsksWhyAndSendsTheReasonOnlyWhenOneWasWritten) {
  struct Case {
    int stars;
    std::string typed;
    std::optional<std::string> sent;
  };
  const Case cases[] = {{2, "کارت‌ها زیادند", "کارت‌ها زیادند"},
                        {3, "", std::nullopt},
                        {1, "  \n ", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // The same object serves all cases, so the flag left by the last rating is put back before it
    // opens again.
    rate->rated = false;
    Open();
    Star(c.stars);
    Tap(parts.submit);
    EXPECT_TRUE(rate->badRatingReasonBox->activeSelf());
    EXPECT_FALSE(rate->ratingBox->activeSelf());
    EXPECT_EQ(Count("POST", routes::kRate), prompts->ratings().size());
    Type(c.typed);
    Tap(parts.sendReason);
    ASSERT_FALSE(prompts->ratings().empty());
    const standin::PromptsWorld::Rating sent = prompts->ratings().back();
    EXPECT_EQ(sent.stars, c.stars);
    EXPECT_EQ(sent.description, c.sent);
    EXPECT_FALSE(Shown());
  }
  // Each prompt here closed after its rating was sent, so none of those closings may ask to be
  // reminded.
  EXPECT_EQ(RateLater(), 0u);
  EXPECT_TRUE(device.startedIntents.empty());
}

TEST_F(RateTest, AHighRatingOpensTheStorePageThenSendsTheStarsWithoutAnOldReason) {
  Open();
  // A reason is typed under a low rating before the choice moves to 4 stars. The text is still in
  // the field at submit and must not go out with the high rating.
  Star(2);
  Type("left from before");
  Star(4);
  Tap(parts.submit);
  ASSERT_EQ(device.startedIntents.size(), 1u);
  const platform::device::Intent& intent = device.startedIntents[0];
  EXPECT_EQ(intent.action, "android.intent.action.EDIT");
  EXPECT_EQ(intent.data, "bazaar://details?id=com.quillfern.brimble");
  EXPECT_EQ(intent.package, "com.farsitel.bazaar");
  ASSERT_EQ(prompts->ratings().size(), 1u);
  EXPECT_EQ(prompts->ratings()[0].stars, 4);
  EXPECT_EQ(prompts->ratings()[0].description, std::nullopt);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(RateLater(), 0u);
}

TEST_F(RateTest, WhenTheStoreCannotOpenNothingIsSentAndTheCloseAsksLater) {
  device.activityResult = {false, "no store app"};
  Open();
  Star(5);
  // The capture has to begin before the tap, since the message is logged while the store page is
  // being opened.
  eng::LogCapture logs;
  Tap(parts.submit);
  EXPECT_TRUE(logs.Contains(std::string(Rate::kOpenFailed) + "no store app"));
  EXPECT_EQ(Count("POST", routes::kRate), 0u);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(OnStars());
  // Nothing was sent, so the prompt still counts as unrated and this close posts the request to be
  // asked later.
  Tap(parts.close);
  EXPECT_EQ(RateLater(), 1u);
  EXPECT_FALSE(Shown());
}

TEST_F(RateTest, ClosingBeforeRatingAsksLaterExactlyOnce) {
  struct Case {
    const char* name;
    bool lowRatingFirst;
  };
  for (Case c : {Case{"from the stars", false}, Case{"from the reason", true}}) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    rate->rated = false;
    Open();
    if (c.lowRatingFirst) {
      Star(2);
      Tap(parts.submit);
    }
    // In the second case 2 stars are already chosen and submitted, but the reason was never sent,
    // so closing still counts as not having rated.
    Tap(parts.close);
    EXPECT_EQ(RateLater(), 1u);
    EXPECT_EQ(Count("POST", routes::kRate), 0u);
    EXPECT_FALSE(Shown());
  }
  // A tap beside the box closes the prompt too, and asks the same.
  server.ClearRequests();
  rate->rated = false;
  Open();
  // Hiding the object directly goes round Tap, so the pending call has to be run here by hand.
  rate->gameObject().SetActive(false);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(RateLater(), 1u);
  EXPECT_EQ(state->Account(accountId)->askRating, false);
}

TEST_F(RateTest, APromptThatGoesAwayWithItsSceneAsksNothing) {
  Open();
  // Destroying must be told apart from hiding: the test above hides an unrated prompt and gets one
  // request, while here there must be none.
  rate->gameObject().Destroy();
  Frame();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(RateLater(), 0u);
}

// The error's text is the general sentence, a blank line and then the server's own message. The
// prompt stays open behind it until the error is closed, which then closes the prompt as well.
TEST_F(RateTest, ARefusedRatingSaysWhyAndItsCloseAsksLater) {
  Answer("POST", routes::kRate, standin::Reply::Envelope(41, "امتیاز نامعتبر است"));
  Open();
  Star(1);
  Tap(parts.submit);
  Tap(parts.sendReason);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message,
            std::string(Names::UnexpectedErrorTryAgainLater()) + "\n\nامتیاز نامعتبر است");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_TRUE(Shown());
  errors.shown[0].onClose();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(RateLater(), 1u);
  EXPECT_FALSE(Shown());
}

TEST_F(RateTest, AFailedRatingOffersToSendTheSameStarsAndReasonAgain) {
  Answer("POST", routes::kRate, standin::Reply::Dropped());
  Open();
  Star(3);
  Tap(parts.submit);
  Type("کند است");
  Tap(parts.sendReason);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  prompts->Register(server, prompts);
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  // The dropped request never reached the world's handler, so the first rating recorded there is
  // the one sent by the retry.
  ASSERT_EQ(prompts->ratings().size(), 1u);
  EXPECT_EQ(prompts->ratings()[0].stars, 3);
  EXPECT_EQ(prompts->ratings()[0].description, "کند است");
}

}  // namespace
}  // namespace brimble::testing
