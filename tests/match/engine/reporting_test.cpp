/*
 * Drives the report popup at the end of a match from opening to closing, with the network post and
 * the error display replaced by recorders. Open builds the match end for one table type and gives
 * the popup a post function that stores the request and its two callbacks. A test then picks a
 * reason, presses submit and calls fail or code itself, so no answer arrives until the test gives
 * one. Open has to run first, since it fills the parts the other helpers read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/engine/match_end_builder.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble::testing {
namespace {

class Reports : public DriverFixture {
 protected:
  void Open(TableType table) {
    prefs.SetTableInfo(TableInfo{100, table});
    Build(false);
    {
      eng::Engine::ConstructionScope scope(engine);
      end = BuildMatchEnd(*canvasRoot, TestStyle());
    }
    Reporting& r = *end.reporting;
    r.errorHandler = [this]() -> ErrorSink* { return &errors; };
    // The callbacks are kept, not called. A second post overwrites those of the first, so fail and
    // code belong to the latest request.
    r.post = [this](const ReportUserRequestModel& body, auto onFail, auto onCode) {
      sent.push_back(body);
      fail = std::move(onFail);
      code = std::move(onCode);
    };
    // The id that a request about this seat has to carry as its UserId.
    seat().Id = 2002;
    Frame();
  }
  Player& seat() { return *parts.seats[1]; }
  std::vector<UserReportType> Offered() {
    std::vector<UserReportType> offered;
    for (const auto& [index, type] : end.reporting->reportOptions()) offered.push_back(type);
    return offered;
  }
  // The index follows the order of Offered(): on a Pro table toggle 1 sends Cheating, the second
  // reason.
  void Choose(size_t toggle) { end.reporting->toggles[toggle].first->SetIsOn(true); }

  MatchEndParts end;
  std::vector<ReportUserRequestModel> sent;
  std::function<void(const std::string&, HttpErrorCode)> fail;
  std::function<void(ResultCode, const std::string&)> code;
};

TEST_F(Reports, AReportGoesOnceWithItsReasonAndClosesThePopup) {
  Open(TableType::Pro);
  int completed = 0;
  end.reporting->OpenReportPanel(seat(), [&] { ++completed; });
  Frame();
  EXPECT_EQ(Offered(),
            (std::vector<UserReportType>{UserReportType::InappropriateUsername,
                                         UserReportType::Cheating, UserReportType::Disrespect}));
  EXPECT_FALSE(end.reporting->submitButton->interactable()) << "no reason yet";
  Choose(1);
  EXPECT_TRUE(end.reporting->submitButton->interactable());
  // Markup typed by the player has to reach the request unchanged.
  end.reporting->description->SetText("<b>cheats</b>");
  end.reporting->submitButton->onClick().Invoke();
  end.reporting->submitButton->onClick().Invoke();  // a second tap while it is on its way
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Type, UserReportType::Cheating);
  EXPECT_EQ(sent[0].UserId, 2002);
  EXPECT_EQ(sent[0].Description, "<b>cheats</b>");
  code(ResultCode::Ok, "");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(end.reporting->gameObject().activeSelf());
  EXPECT_EQ(end.reporting->description->text(), "") << "a report sent forgets its text";
}

TEST_F(Reports, FailuresKeepOrCloseThePopupAsTheyShould) {
  Open(TableType::Pro);
  int completed = 0;
  end.reporting->OpenReportPanel(seat(), [&] { ++completed; });
  Frame();
  Choose(0);
  end.reporting->submitButton->onClick().Invoke();
  fail("no connection", HttpErrorCode::ConnectionError);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_TRUE(end.reporting->gameObject().activeSelf()) << "open until closed or tried again";
  // Trying again posts without another press on submit: sent grows from 1 to 2, and code now
  // answers the second request.
  errors.shown[0].onTryAgain();
  EXPECT_EQ(sent.size(), 2u);
  code(ResultCode::GeneralError, "not now");
  ASSERT_EQ(errors.shown.size(), 2u);
  EXPECT_EQ(errors.shown[1].message, "not now");
  EXPECT_EQ(errors.shown[1].type, ErrorType::Close);
  errors.shown[1].onClose();
  EXPECT_FALSE(end.reporting->gameObject().activeSelf());
  // The completion callback is for an accepted report only, so closing after an error leaves the
  // count at 0.
  EXPECT_EQ(completed, 0);
  // The same player again: the reason stays, but the button waits for a change.
  end.reporting->OpenReportPanel(seat(), {});
  Frame();
  EXPECT_TRUE(end.reporting->toggles[0].first->isOn());
  EXPECT_FALSE(end.reporting->submitButton->interactable());
}

TEST_F(Reports, ABeginnerTableOffersTwoReasonsInAShorterPopup) {
  Open(TableType::Beginner);
  // Read before the popup opens, to have the built height to compare with.
  float height = end.reporting->panelWindow->sizeDelta().y;
  end.reporting->OpenReportPanel(seat(), {});
  Frame();
  EXPECT_EQ(Offered(), (std::vector<UserReportType>{UserReportType::InappropriateUsername,
                                                    UserReportType::Cheating}));
  // The third toggle is hidden, not removed, so index 2 still exists.
  EXPECT_FALSE(end.reporting->toggles[2].first->gameObject().activeSelf());
  EXPECT_LT(end.reporting->panelWindow->sizeDelta().y, height);
}

}  // namespace
}  // namespace brimble::testing
