#pragma once
#include <cstdint>
#include <optional>

#include "foundation/model/group_enums.h"

namespace brimble {

// The steppers of the create-and-edit form and of the search filter.

// The minimum score to join walks a grid from 0 to 100000: steps of 500 below 10000, 1000 to
// 20000, 2000 to 40000 and 5000 above; a step down walks it back exactly. Off-grid values (from
// the server) stay inside 0..100000.
inline constexpr int32_t kMaxMinScoreToJoin = 100000;
int32_t NextMinScore(int32_t score);
int32_t PreviousMinScore(int32_t score);

// Open → by request → closed → open, and back.
GroupJoiningStatus NextJoiningStatus(GroupJoiningStatus status);
GroupJoiningStatus PreviousJoiningStatus(GroupJoiningStatus status);

// The search's policy filter: any (none) → open → by request → closed → any, and back.
std::optional<GroupJoiningStatus> NextPolicyFilter(std::optional<GroupJoiningStatus> status);
std::optional<GroupJoiningStatus> PreviousPolicyFilter(std::optional<GroupJoiningStatus> status);

}  // namespace brimble
