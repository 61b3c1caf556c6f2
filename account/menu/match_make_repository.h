#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "account/tables/table_model.h"

namespace brimble {

// The team (two against two) matchmaking requests. Each call starts one request and returns;
// the callback runs on success only, the failure action when the player closes the error popup
// of a failed transfer. Either may be empty.
class IMatchMakeRepository {
 public:
  using Done = std::function<void(bool)>;  // always true: the call itself is the success
  using Fail = std::function<void()>;
  using TablesDone = std::function<void(const std::vector<TableModel>& tables)>;

  virtual ~IMatchMakeRepository() = default;

  virtual void AcceptTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) = 0;
  virtual void CancelTeamMatchInvite(Done result, Fail onFail) = 0;
  virtual void InviteToTeamMatch(int64_t friendId, GameTableType tableType, Done result,
                                 Fail onFail) = 0;
  virtual void RejectTeamMatchInvite(int64_t inviterId, Done result, Fail onFail) = 0;
  virtual void StopSearchingTeamMatch(Done result, Fail onFail) = 0;
  virtual void StartSearchingTeamMatchSolo(GameTableType tableType, Done result, Fail onFail) = 0;
  virtual void GetTeamTables(TablesDone result, Fail onFail) = 0;
};

}  // namespace brimble
