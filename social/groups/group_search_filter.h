#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/group_enums.h"
#include "social/groups/group_request_models.h"

namespace brimble {

// The filters of the group search and their steppers. A step that would break its rule (the
// minimum below the maximum, the bounds of each range) changes nothing and says so.
struct GroupSearchFilter {
  static constexpr int32_t kScoreStep = 500;
  static constexpr int32_t kMemberStep = 5;
  static constexpr int32_t kMaxMembers = 50;

  int32_t minScoreValue = 0;
  int32_t maxScoreValue = 10000;
  int32_t minMemberValue = 1;
  int32_t maxMemberValue = kMaxMembers;
  std::optional<GroupJoiningStatus> joinStatus;  // none: any policy
  bool canJoin = false;
  std::string title;

  bool IncreaseMinScore();
  bool DecreaseMinScore();
  bool IncreaseMaxScore();
  bool DecreaseMaxScore();
  bool IncreaseMinMembers();
  bool DecreaseMinMembers();
  bool IncreaseMaxMembers();
  bool DecreaseMaxMembers();
  void NextPolicy();
  void PreviousPolicy();

  // The request, with the name trimmed.
  SearchGroupRequestModel ToRequest() const;
};

}  // namespace brimble
