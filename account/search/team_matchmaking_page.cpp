/*
 * Runs the waiting screen of a team search, from the first spinning reels to the last stopped one.
 * BeginMatchMaking sets the four reels and starts the Hint loop, which also measures the waiting
 * time. MatchFound then marks the match as started and hands over to PlayStartAnimation, which
 * gives the reported players to reels by seat parity and stops them one after another. Leaving
 * goes out through CancelClicked, for the owner to act on. The reels are used only after Awake has
 * found two on each side.
 */
#include "account/search/team_matchmaking_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/names.h"
#include "platform/device/device.h"

namespace brimble {
namespace {

const char* const kDots[] = {"", ".", "..", "..."};

// Seats are on one team when their parity matches: 0 with 2, 1 with 3. In C++ -1 % 2 is -1, so
// adding 2 and reducing again maps a negative seat to 0 or 1 as well.
bool SameTeam(int32_t a, int32_t b) {
  return (a % 2 + 2) % 2 == (b % 2 + 2) % 2;
}

}  // namespace

void TeamMatchmakingPage::Awake() {
  if (myTeam.size() != 2 || opponentTeam.size() != 2) {
    eng::Log::Error(kTeamPageMisconfigured);
    return;
  }
  // Set only past the size check, so the fixed indexes 0 and 1 used elsewhere are in range
  // whenever this is true. The handles inside may still be empty and are tested at each use.
  configured_ = true;
  for (const auto& control : backButtons) {
    if (control)
      control->onClick().AddListener(eng::BindAlive(this, &TeamMatchmakingPage::StopSearching));
  }
}

void TeamMatchmakingPage::BeginMatchMaking(int32_t myAvatar, std::optional<int32_t> friendAvatar,
                                           std::optional<int64_t> friendUserId) {
  gameObject().SetActive(true);
  if (!configured_) return;
  // Kept so that PlayStartAnimation can drop the friend's entry from the reported players.
  friendId = friendUserId;
  if (MatchMakingPlayer* me = myTeam[0].get()) me->UserFound(myAvatar);
  if (MatchMakingPlayer* mate = myTeam[1].get()) {
    // The avatar alone decides whether the teammate's reel stops at once; the id plays no part
    // here.
    if (friendAvatar) {
      mate->UserFound(*friendAvatar);
    } else {
      mate->ReturnToOriginalState();
    }
  }
  for (const auto& reel : opponentTeam)
    if (reel) reel->ReturnToOriginalState();
  StartTask(Hint());
}

eng::Task TeamMatchmakingPage::Hint() {
  while (true) {
    for (const char* dots : kDots) {
      // The label is looked up again at each step, since it may have gone during the wait.
      if (eng::ui::Text* label = hint.get()) {
        label->SetText(std::string(Names::SearchingForPlayers()) + dots);
      }
      co_await eng::Seconds{kHintStepSeconds};
    }
    // Time is added per full round of four texts, 4 x 0.6 = 2.4 seconds. The 9-second vibration
    // threshold is therefore first met after the fourth round, at 9.6.
    elapsedTime += kHintCycleSeconds;
  }
}

void TeamMatchmakingPage::OnDisable() {
  // Without these resets the next search would inherit the old friend and the old waiting time.
  friendId.reset();
  elapsedTime = 0;
}

void TeamMatchmakingPage::OnApplicationPause(bool paused) {
  // Once MatchFound has set isStarted, a pause no longer cancels.
  if (paused && IsVisible() && !isStarted) CancelClicked.Invoke();
}

void TeamMatchmakingPage::StopSearching() {
  CancelClicked.Invoke();
}

// Not a coroutine itself: the flag, the vibration and the hiding of the back buttons are done
// during the call, and only the animation is left to the returned task.
eng::Task TeamMatchmakingPage::MatchFound(std::vector<GameStartPlayerModel> players,
                                          std::function<void()> onAnimationEnd) {
  isStarted = true;
  if (elapsedTime >= kVibrateAfterSeconds && device) device->Vibrate();
  for (const auto& control : backButtons)
    if (control) control->gameObject().SetActive(false);
  return PlayStartAnimation(eng::Handle<TeamMatchmakingPage>(this), std::move(players),
                            std::move(onAnimationEnd));
}

eng::Task TeamMatchmakingPage::PlayStartAnimation(eng::Handle<TeamMatchmakingPage> self,
                                                  std::vector<GameStartPlayerModel> players,
                                                  std::function<void()> onAnimationEnd) {
  TeamMatchmakingPage* page = self.get();
  if (!page) co_return;
  // A page without its reels still reports the match, so that the match scene loads.
  if (!page->configured_) {
    if (onAnimationEnd) onAnimationEnd();
    co_return;
  }
  const int64_t me = Prefs().GetPlayerId();
  auto local = std::find_if(players.begin(), players.end(),
                            [me](const GameStartPlayerModel& p) { return p.Id == me; });
  // When the local player is not in the list, seat 0 is assumed, so seats 0 and 2 count as the
  // player's own side.
  int32_t localSeat = 0;
  if (local != players.end()) {
    localSeat = local->Seat;
    players.erase(local);
  } else {
    eng::Log::Warning("The match start does not name the local player");
  }
  if (page->friendId) {
    const int64_t mate = *page->friendId;
    auto found = std::find_if(players.begin(), players.end(),
                              [mate](const GameStartPlayerModel& p) { return p.Id == mate; });
    if (found != players.end()) players.erase(found);
  }

  // Which reel each entry stops: opponents take the free opponent reels in order, a teammate
  // the teammate's reel unless it already shows the friend; an entry without one is skipped.
  std::vector<eng::Handle<MatchMakingPlayer>> reels(players.size());
  // The list's size stands for "nothing stops"; an empty list gives 0 == 0 below and ends at once
  // too.
  size_t lastStopped = players.size();
  {
    // A missing reel counts as taken, so no entry is given to it.
    bool mateTaken = !page->myTeam[1] || page->myTeam[1]->Found;
    std::vector<bool> opponentTaken;
    for (const auto& opponent : page->opponentTeam)
      opponentTaken.push_back(!opponent || opponent->Found);
    // With the local player on seat 1 and entries left for seats 0, 2 and 3, the first two take
    // opponent reels 0 and 1, the third takes the teammate's reel, and lastStopped ends as 2.
    for (size_t i = 0; i < players.size(); ++i) {
      if (SameTeam(players[i].Seat, localSeat)) {
        if (mateTaken) continue;
        mateTaken = true;
        reels[i] = page->myTeam[1];
      } else {
        auto free = std::find(opponentTaken.begin(), opponentTaken.end(), false);
        if (free == opponentTaken.end()) continue;
        *free = true;
        reels[i] = page->opponentTeam[static_cast<size_t>(free - opponentTaken.begin())];
      }
      lastStopped = i;
    }
  }
  // The last stop ends the animation (the menu then loads the match); when nothing stops, it
  // ends at once.
  if (lastStopped == players.size()) {
    if (onAnimationEnd) onAnimationEnd();
    co_return;
  }
  // From the first wait on, the page may be gone, so the loop uses only the reels, players and
  // callback held by the coroutine. Entries without a reel are passed over without a pause.
  for (size_t i = 0; i <= lastStopped; ++i) {
    MatchMakingPlayer* reel = reels[i].get();
    if (!reel) continue;
    reel->UserFound(players[i].DisplayName, players[i].Avatar);
    if (i == lastStopped && onAnimationEnd) reel->OnAnimationComplete.AddListener(onAnimationEnd);
    co_await eng::Seconds{kReelStopGapSeconds};
  }
}

}  // namespace brimble
