/*
 * Drives the invitation banner that BuildTeamMatch creates in the lobby and checks what it shows,
 * what it still holds and which answers it gives. The fixture passes two callbacks to Initialize,
 * and both append to one log, so comparing the whole log also checks the order of answers. Time
 * moves only through Frame and Run, which lets the tests look at the banner before, during and
 * after its slides.
 */
#include "account/menu/match_invite_notif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/menu/team_match_view.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

TeamMatchInviteUserModel Invite(int64_t id, const char* name) {
  TeamMatchInviteUserModel m;
  m.Id = id;
  m.DisplayName = name;
  m.Avatar = 2;
  m.Entry = 100;
  m.Prize = 180;
  return m;
}

// The banner as the menu builds it, answering into a log of "accept <id>" and "reject <id>".
class MatchInviteNotifTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    {
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* page = eng::ui::CreateUiObject(*menu, "page");
      controller = BuildTeamMatch(*page, *menu, PopupStyle{});
      banner = controller->matchInviteNotif.get();
    }
    Frame();
    banner->Initialize(
        [this](const TeamMatchInviteUserModel& i) { answers.push_back("accept " + Id(i)); },
        [this](const TeamMatchInviteUserModel& i) { answers.push_back("reject " + Id(i)); });
  }
  static std::string Id(const TeamMatchInviteUserModel& i) { return std::to_string(i.Id); }
  // The name on show, or "closed".
  std::string Shown() const {
    // An active invitation decides this, not the banner's position, so it reads "closed" as soon
    // as an invitation is answered, while the banner is still sliding away.
    return banner->activeInvite ? banner->displayNameText->text() : "closed";
  }
  std::string Queue() const {
    std::string out;
    // The invitation on show is still an entry here: with "b" showing and nobody behind it the
    // result is "2 ". Each id is followed by a space, so an empty queue gives "".
    for (const auto& i : banner->invites) out += Id(i) + " ";
    return out;
  }
  float PivotY() const { return banner->body->pivot().y; }

  TeamMatchMakeController* controller = nullptr;
  MatchInviteNotif* banner = nullptr;
  std::vector<std::string> answers;
};

TEST_F(MatchInviteNotifTest, TheFirstShowsTheOthersWaitAndRejectingShowsTheNextAfterTheSlide) {
  banner->AddInvite(Invite(1, "a"));
  banner->AddInvite(Invite(2, "b"));
  EXPECT_EQ(Shown(), "a");
  EXPECT_EQ(banner->entryText->text(), Names::GetEntryText(100));
  EXPECT_EQ(banner->rewardText->text(), Names::GetRewardText(180));
  Run(0.7);
  EXPECT_FLOAT_EQ(PivotY(), 1);  // slid into view

  banner->RejectInvite();
  EXPECT_EQ(answers, std::vector<std::string>{"reject 1"});
  EXPECT_EQ(Shown(), "closed");
  // These two waits bracket the slide: after 0.5 seconds it is still going, and at 0.7 in total
  // the next invitation is up.
  Run(0.5);
  EXPECT_EQ(Shown(), "closed");
  Run(0.2);
  EXPECT_EQ(Shown(), "b");
  EXPECT_EQ(Queue(), "2 ");
}

// During the slide away the queue keeps its order: an arrival waits behind those before it.
TEST_F(MatchInviteNotifTest, AnArrivalWhileClosingWaitsItsTurn) {
  banner->AddInvite(Invite(1, "a"));
  banner->AddInvite(Invite(2, "b"));
  banner->RejectInvite();
  Run(0.3);
  // Nothing is active at this moment, yet "c" must not take the free place, because "b" came
  // earlier.
  banner->AddInvite(Invite(3, "c"));
  EXPECT_EQ(Shown(), "closed");
  Run(0.4);
  EXPECT_EQ(Shown(), "b");
  banner->RejectInvite();
  Run(0.7);
  EXPECT_EQ(Shown(), "c");
}

TEST_F(MatchInviteNotifTest, TheSenderWithdrawingDropsOnlyTheirInvitation) {
  struct Case {
    const char* name;
    int64_t withdrawn;
    const char* shownAfter;
    const char* queueAfter;
  };
  const Case kCases[] = {
      {"the one on show", 1, "b", "2 3 "},
      {"a queued one", 3, "a", "1 2 "},
      {"someone with none", 9, "a", "1 2 3 "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Emptied directly, since RejectInvite would log an answer and break the check that
    // withdrawals answer nobody. The run lets any slide end before the next case.
    banner->invites.clear();
    banner->activeInvite.reset();
    Run(0.7);
    for (auto [id, name] : {std::pair{1, "a"}, {2, "b"}, {3, "c"}})
      banner->AddInvite(Invite(id, name));
    banner->MatchInviteCanceled(c.withdrawn);
    Run(0.7);
    EXPECT_EQ(Shown(), c.shownAfter);
    EXPECT_EQ(Queue(), c.queueAfter);
    EXPECT_TRUE(answers.empty());
  }
}

// Accepting one refuses every other, in arrival order, so that their senders are told.
TEST_F(MatchInviteNotifTest, AcceptingOneRefusesTheOthersAndClosesTheBanner) {
  for (auto [id, name] : {std::pair{1, "a"}, {2, "b"}, {3, "c"}})
    banner->AddInvite(Invite(id, name));
  Run(0.7);
  // Pressed through the button, so its link to the banner is tested too.
  banner->acceptButton->onClick().Invoke();
  EXPECT_EQ(answers, (std::vector<std::string>{"accept 1", "reject 2", "reject 3"}));
  EXPECT_EQ(Shown(), "closed");
  EXPECT_EQ(Queue(), "");
  // Long enough for a further slide, so a leftover invitation would have shown itself by now.
  Run(1.5);
  EXPECT_EQ(Shown(), "closed");
  EXPECT_FLOAT_EQ(PivotY(), 0);  // out of view again
  // A later invitation shows again.
  banner->AddInvite(Invite(4, "d"));
  EXPECT_EQ(Shown(), "d");
}

}  // namespace
}  // namespace brimble::testing
