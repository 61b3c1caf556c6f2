#pragma once
#include <functional>
#include <string>

#include "account/menu/match_make_repository.h"
#include "foundation/net/result_codes.h"

namespace brimble {

class ErrorSink;

// The REST client of team matches. Requests run on the app-wide task starter, so they outlive
// the popup that asked. A failed transfer shows the error popup, whose try again repeats the
// call with the same arguments and whose close runs the caller's failure action. A refused
// reply shows the server's reason and calls nothing back, except that an invitation accepted
// while the player is already in a match takes them into it.
class MatchMakeRequestHandler final : public IMatchMakeRepository {
 public:
  // Routes under the API version.
  static constexpr const char* kGetTables = "TeamRankedGames/GetTables";
  static constexpr const char* kStartSearchingSolo = "TeamRankedGames/StartSearchingSolo";
  static constexpr const char* kInvite = "TeamRankedGames/InviteToTeamMatch";
  static constexpr const char* kAccept = "TeamRankedGames/AcceptTeamMatchInvite";
  static constexpr const char* kReject = "TeamRankedGames/RejectTeamMatchInvite";
  static constexpr const char* kCancel = "TeamRankedGames/CancelTeamMatchInvite";
  static constexpr const char* kStopSearching = "TeamRankedGames/StopSearching";

  // `errors` is where failures are shown; unset: the current scene's error popup.
  explicit MatchMakeRequestHandler(std::function<ErrorSink*()> errors = {});

  void AcceptTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) override;
  void CancelTeamMatchInvite(Done result, Fail onFail) override;
  void InviteToTeamMatch(int64_t friendId, GameTableType tableType, Done result,
                         Fail onFail) override;
  void RejectTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) override;
  void StopSearchingTeamMatch(Done result, Fail onFail) override;
  void StartSearchingTeamMatchSolo(GameTableType tableType, Done result, Fail onFail) override;
  void GetTeamTables(TablesDone result, Fail onFail) override;

 private:
  std::function<ErrorSink*()> errors_;
};

}  // namespace brimble
