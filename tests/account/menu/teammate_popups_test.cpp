/*
 * Checks the friend picker and the waiting popup of a team match menu that BuildTeamMatch puts
 * together. SetUp keeps plain pointers to both popups, which the controller holds, and sends each
 * chosen friend's id to `chosen`. Tests fill the picker or open the waiting popup, let time pass
 * with Frame and Run, then compare rows, callback counts and texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/menu/team_match_view.h"
#include "engine/ui/event_data.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

FriendModel Friend(int64_t id, bool online, bool inGame) {
  FriendModel f;
  f.Id = id;
  f.DisplayName = "f" + std::to_string(id);
  f.IsOnline = online;
  f.IsInGame = inGame;
  return f;
}

// The teammate picker and the waiting popup as the menu builds them.
class TeammatePopupsTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    {
      // The inner braces end the construction scope before Frame runs; the popups are looked up
      // only after that first frame.
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* page = eng::ui::CreateUiObject(*menu, "page");
      controller = BuildTeamMatch(*page, *menu, PopupStyle{});
    }
    Frame();
    picker = controller->chooseTeammatePopup.get();
    waiting = controller->waitingForTeammatePopup.get();
    picker->OnTeammateChosen = [this](const FriendModel& f) { chosen.push_back(f.Id); };
  }
  // The rows on show, as "id:tappable".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& row : picker->generatedFriends) {
      // Rows left over from a longer list stay in the vector but inactive, so they must be skipped
      // here.
      if (!row || !row->gameObject().activeSelf()) continue;
      out.push_back(std::to_string(row->Model->Id) + ":" +
                    (row->button->IsInteractable() ? "tap" : "grey"));
    }
    return out;
  }
  void TapAll() {
    for (const auto& row : picker->generatedFriends) {
      if (!row || !row->gameObject().activeSelf()) continue;
      eng::ui::PointerEventData e;
      // Grey rows get the click as well, so it is the button that has to refuse it.
      row->button->OnPointerClick(e);
    }
  }

  TeamMatchMakeController* controller = nullptr;
  ChooseTeammatePopup* picker = nullptr;
  WaitingForTeammatePopup* waiting = nullptr;
  std::vector<int64_t> chosen;
};

TEST_F(TeammatePopupsTest, OnlyAnOnlineFriendOutOfAMatchCanBeChosenAndSurplusRowsHide) {
  picker->Open({});
  picker->SetFriends({{Friend(1, true, false), Friend(2, false, false), Friend(3, true, true)}});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1:tap", "2:grey", "3:grey"}));
  TapAll();
  EXPECT_EQ(chosen, std::vector<int64_t>{1});

  // Friend 3 was grey while in a match and must turn tappable now, in a list that shrinks from
  // three rows to one.
  picker->SetFriends({{Friend(3, true, false)}});
  EXPECT_EQ(Rows(), std::vector<std::string>{"3:tap"});
  EXPECT_EQ(picker->generatedFriends.size(), 3u);  // rows are kept for the next refill
}

TEST_F(TeammatePopupsTest, TheListRefreshesEveryThreeSecondsOnlyWhileOpen) {
  int refreshes = 0;
  picker->Open([&refreshes] { ++refreshes; });
  // The checks fall at 2.9, 3.1 and 6.1 seconds, around the refreshes due at 3 and 6. The 7
  // seconds after Close would hold two more.
  Run(2.9);
  EXPECT_EQ(refreshes, 0);
  Run(0.2);
  EXPECT_EQ(refreshes, 1);
  Run(3);
  EXPECT_EQ(refreshes, 2);
  picker->Close();
  Run(7);
  EXPECT_EQ(refreshes, 2);
}

TEST_F(TeammatePopupsTest, TheWaitingTextCountsDotsAndCancelWithdraws) {
  int cancels = 0;
  waiting->OpenPopup("پارسا", 3, std::nullopt, [&cancels] { ++cancels; });
  EXPECT_EQ(waiting->displayName->text(), "پارسا");
  const std::string bare(Names::WaitingForTeammate());
  std::vector<std::string> seen;
  // Each pass reads the text after a frame and then lets 0.6 seconds go by, so five samples cover
  // the whole cycle and its return to no dots.
  for (int i = 0; i < 5; ++i) {
    Frame();
    seen.push_back(waiting->waitingText->text());
    Run(0.6, 0.6);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{bare, bare + ".", bare + "..", bare + "...", bare}));
  waiting->cancelButton->onClick().Invoke();
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace brimble::testing
