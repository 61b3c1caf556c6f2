// What a profile shows of the member's group.
#include "standin/world/groups_world.h"

namespace standin {

// Looks the id up as an account first. An id that is no account, or an account in no group, falls
// through to the scan of scripted members.
nlohmann::ordered_json GroupsWorld::ProfileGroupOf(int64_t memberId) {
  std::lock_guard lock(mutex_);
  const Group* group = nullptr;
  if (std::optional<WorldAccount> a = state_->Account(memberId); a && a->groupId) {
    group = Find(*a->groupId);
  } else {
    for (const auto& [id, g] : groups_)
      for (const ScriptedMember& m : g.bots)
        if (m.id == memberId) group = &g;
  }
  // nullptr becomes a JSON null.
  if (!group) return nullptr;
  return {
      {"Badge", {{"IconId", group->iconId}, {"FrameId", group->frameId}, {"color", group->color}}},
      {"Id", group->id},
      {"Title", group->title},
      {"UniqueCode", group->uniqueId}};
}

// Returns a copy, since the lock ends with the call.
std::optional<ScriptedMember> GroupsWorld::FindScriptedMember(int64_t id) const {
  std::lock_guard lock(mutex_);
  for (const auto& [groupId, g] : groups_)
    for (const ScriptedMember& m : g.bots)
      if (m.id == id) return m;
  return std::nullopt;
}

}  // namespace standin
