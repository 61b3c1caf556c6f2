#pragma once
#include <cstdint>
#include <optional>

#include "foundation/model/group_enums.h"
#include "social/groups/group_event_payloads.h"

namespace brimble {

// What the local player may do about a tapped user beside opening the profile.
struct MemberActions {
  bool kick = false;
  bool promote = false;
  bool demote = false;
  bool deleteMessage = false;
  bool report = false;

  bool operator==(const MemberActions&) const = default;
};

// The role permission table. Kicking and changing roles are for member rows only: a leader
// acts on co-leaders (kick, promote, demote) and members (kick, promote), a co-leader on members
// (kick, promote), nobody on a leader or on himself. A chat message may be deleted by its author,
// by the leader when it was written as co-leader or member, and by a co-leader when written as a
// member; anyone but its author may report it. `myRole` is none for a player outside the group.
MemberActions AllowedMemberActions(std::optional<GroupRole> myRole, const GroupPlayerData& target,
                                   int64_t myId);

}  // namespace brimble
