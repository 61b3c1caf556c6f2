/*
 * Works out the next and previous values for the steppers of the group form and the group search.
 * The functions keep no state: each takes the current value and returns the new one.
 */
#include "social/groups/group_form_steps.h"

#include <algorithm>

namespace brimble {

// The step depends on the current score, and a boundary already uses the larger step: 9500 goes to
// 10000, then 11000. The clamp stops the last step at the maximum.
int32_t NextMinScore(int32_t score) {
  if (score > kMaxMinScoreToJoin - 1) return score;
  int32_t step = 5000;
  if (score < 10000) {
    step = 500;
  } else if (score < 20000) {
    step = 1000;
  } else if (score < 40000) {
    step = 2000;
  }
  return std::clamp(score + step, 0, kMaxMinScoreToJoin);
}

// Here a boundary belongs to the band below it, so stepping down retraces the way up: 45000,
// 40000, 38000 and 11000, 10000, 9500. A score of 300 ends at 0.
int32_t PreviousMinScore(int32_t score) {
  if (score <= 0) return score;
  int32_t step = 1000;
  if (score > 40000) {
    step = 5000;
  } else if (score > 20000) {
    step = 2000;
  } else if (score <= 10000) {
    step = 500;
  }
  return std::clamp(score - step, 0, kMaxMinScoreToJoin);
}

// Goes round without an end: Open, RequestOnly, Closed, Open.
GroupJoiningStatus NextJoiningStatus(GroupJoiningStatus status) {
  switch (status) {
    case GroupJoiningStatus::Open:
      return GroupJoiningStatus::RequestOnly;
    case GroupJoiningStatus::RequestOnly:
      return GroupJoiningStatus::Closed;
    case GroupJoiningStatus::Closed:
      break;
  }
  return GroupJoiningStatus::Open;
}

GroupJoiningStatus PreviousJoiningStatus(GroupJoiningStatus status) {
  switch (status) {
    case GroupJoiningStatus::Open:
      return GroupJoiningStatus::Closed;
    case GroupJoiningStatus::Closed:
      return GroupJoiningStatus::RequestOnly;
    case GroupJoiningStatus::RequestOnly:
      break;
  }
  return GroupJoiningStatus::Open;
}

// An empty value is a fourth choice, between Closed and Open, so the wrap must be caught before
// NextJoiningStatus would skip it.
std::optional<GroupJoiningStatus> NextPolicyFilter(std::optional<GroupJoiningStatus> status) {
  if (!status) return GroupJoiningStatus::Open;
  if (*status == GroupJoiningStatus::Closed) return std::nullopt;
  return NextJoiningStatus(*status);
}

std::optional<GroupJoiningStatus> PreviousPolicyFilter(std::optional<GroupJoiningStatus> status) {
  if (!status) return GroupJoiningStatus::Closed;
  if (*status == GroupJoiningStatus::Open) return std::nullopt;
  return PreviousJoiningStatus(*status);
}

}  // namespace brimble
