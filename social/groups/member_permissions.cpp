#include "social/groups/member_permissions.h"

namespace brimble {
namespace {

// Whether `mine` ranks above `theirs`: leader over co-leader over member.
bool Outranks(GroupRole mine, GroupRole theirs) {
  return static_cast<int32_t>(mine) < static_cast<int32_t>(theirs);
}

}  // namespace

MemberActions AllowedMemberActions(std::optional<GroupRole> myRole, const GroupPlayerData& target,
                                   int64_t myId) {
  MemberActions actions;
  const bool mine = target.UserId == myId;
  const bool ranked = myRole && (*myRole == GroupRole::Leader || *myRole == GroupRole::CoLeader);
  if (!target.IsGroupMessage && !mine && ranked && target.Role && Outranks(*myRole, *target.Role)) {
    actions.kick = true;
    actions.promote = true;
    // Only a co-leader has a rank to lose, and only the leader takes it.
    actions.demote = *myRole == GroupRole::Leader && *target.Role == GroupRole::CoLeader;
  }
  if (target.MessageId) {
    actions.deleteMessage = mine || (ranked && target.Role && Outranks(*myRole, *target.Role));
    actions.report = !mine;
  }
  return actions;
}

}  // namespace brimble
