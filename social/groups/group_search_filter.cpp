/*
 * Steps the limits of the group search and turns them into a request. The numeric steppers with a
 * limit test the new value first and return false without a change if it would break that limit,
 * so from the defaults the minimum stays below the maximum whatever the order of presses.
 */
#include "social/groups/group_search_filter.h"

#include "social/groups/group_form_steps.h"
#include "social/groups/group_text_rules.h"

namespace brimble {

bool GroupSearchFilter::IncreaseMinScore() {
  // With the default maximum of 10000, a minimum of 9000 may go to 9500, but 9500 may not go to
  // 10000.
  if (minScoreValue + kScoreStep >= maxScoreValue) return false;
  minScoreValue += kScoreStep;
  return true;
}

bool GroupSearchFilter::DecreaseMinScore() {
  if (minScoreValue - kScoreStep < 0) return false;
  minScoreValue -= kScoreStep;
  return true;
}

bool GroupSearchFilter::IncreaseMaxScore() {
  maxScoreValue += kScoreStep;
  return true;
}

bool GroupSearchFilter::DecreaseMaxScore() {
  if (minScoreValue >= maxScoreValue - kScoreStep) return false;
  maxScoreValue -= kScoreStep;
  return true;
}

bool GroupSearchFilter::IncreaseMinMembers() {
  // The test adds a full step even from 1: with a maximum of 10, 6 < 10 lets 1 become 5, while 5 +
  // 5 = 10 is refused.
  if (minMemberValue + kMemberStep >= maxMemberValue) return false;
  // From one the steps run 5, 10, 15, ...
  minMemberValue = minMemberValue == 1 ? kMemberStep : minMemberValue + kMemberStep;
  return true;
}

bool GroupSearchFilter::DecreaseMinMembers() {
  if (minMemberValue == 1) return false;
  // Mirrors the way up: 10, 5, then 1 instead of 0.
  minMemberValue = minMemberValue == kMemberStep ? 1 : minMemberValue - kMemberStep;
  return true;
}

bool GroupSearchFilter::IncreaseMaxMembers() {
  if (maxMemberValue >= kMaxMembers) return false;
  maxMemberValue += kMemberStep;
  return true;
}

bool GroupSearchFilter::DecreaseMaxMembers() {
  // With a minimum of 1 the maximum can come down from 10 to 5 and stops there.
  if (maxMemberValue == kMemberStep || minMemberValue >= maxMemberValue - kMemberStep) return false;
  maxMemberValue -= kMemberStep;
  return true;
}

void GroupSearchFilter::NextPolicy() {
  joinStatus = NextPolicyFilter(joinStatus);
}

void GroupSearchFilter::PreviousPolicy() {
  joinStatus = PreviousPolicyFilter(joinStatus);
}

SearchGroupRequestModel GroupSearchFilter::ToRequest() const {
  SearchGroupRequestModel model;
  model.CanJoin = canJoin;
  model.MaxMemberCount = maxMemberValue;
  model.MaxScore = maxScoreValue;
  model.MinMemberCount = minMemberValue;
  model.MinScore = minScoreValue;
  model.JoiningStatus = joinStatus;
  model.Title = TrimmedText(title);
  return model;
}

}  // namespace brimble
