/*
 * Checks the rules behind the group screens without any server or page: what may be done to a
 * tapped member or message, how form values step, which ranges a search filter keeps and how long
 * a group's texts may be. The tests are mostly tables of inputs and expected results run through
 * one loop, with a trace that names the failing row. Small builders make the tapped item, and the
 * offered actions are flattened to a string so that a whole decision is compared at once. Each
 * test makes its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/ui/names.h"
#include "social/groups/group_form_steps.h"
#include "social/groups/group_search_filter.h"
#include "social/groups/group_text_rules.h"
#include "social/groups/member_permissions.h"

namespace brimble {
namespace {

// The viewer is kMe throughout; builders default to kOther, so a row is about someone else unless
// a test passes kMe.
constexpr int64_t kMe = 77, kOther = 12;
constexpr auto L = GroupRole::Leader, C = GroupRole::CoLeader, M = GroupRole::Member;

// "k p d x r": kick, promote, demote, delete, report; "-" where not offered.
std::string Offered(const MemberActions& a) {
  // A flag keeps its position whether set or not, so kick and promote alone give "kp---" and a
  // mismatch shows which action differs.
  std::string s;
  s += a.kick ? 'k' : '-';
  s += a.promote ? 'p' : '-';
  s += a.demote ? 'd' : '-';
  s += a.deleteMessage ? 'x' : '-';
  s += a.report ? 'r' : '-';
  return s;
}

// The message fields keep their defaults, which is what makes the result a plain member row.
GroupPlayerData Row(GroupRole role, int64_t id = kOther) {
  GroupPlayerData d;
  d.UserId = id;
  d.Role = role;
  return d;
}

// Both message fields matter: with IsGroupMessage alone the item counts as another kind of feed
// entry and offers nothing.
GroupPlayerData Message(GroupRole writtenAs, int64_t author) {
  GroupPlayerData d = Row(writtenAs, author);
  d.IsGroupMessage = true;
  d.MessageId = 9001;
  return d;
}

TEST(MemberPermissionsTest, MemberRowsFollowTheRoleTable) {
  struct Case {
    // Empty stands for a viewer without a role in the group.
    std::optional<GroupRole> mine;
    GroupRole theirs;
    const char* offered;
  };
  // All twelve pairings are listed. Only a higher role acts on a lower one, and demote appears
  // just for a leader on a co-leader, because a plain member has no role below his own.
  const Case cases[] = {
      {L, L, "-----"},
      {L, C, "kpd--"},
      {L, M, "kp---"},
      {C, L, "-----"},
      {C, C, "-----"},
      {C, M, "kp---"},
      {M, L, "-----"},
      {M, C, "-----"},
      {M, M, "-----"},
      {std::nullopt, L, "-----"},
      {std::nullopt, C, "-----"},
      {std::nullopt, M, "-----"},
  };
  for (const Case& c : cases) {
    // A viewer without a role is traced as -1.
    SCOPED_TRACE(std::to_string(c.mine ? static_cast<int>(*c.mine) : -1) + " on " +
                 std::to_string(static_cast<int>(c.theirs)));
    EXPECT_EQ(Offered(AllowedMemberActions(c.mine, Row(c.theirs), kMe)), c.offered);
  }
}

TEST(MemberPermissionsTest, NobodyActsOnHisOwnRow) {
  // One's own row carries one's own role, so the same role goes on both sides and kMe is both the
  // row's id and the viewer.
  for (GroupRole mine : {L, C, M})
    EXPECT_EQ(Offered(AllowedMemberActions(mine, Row(mine, kMe), kMe)), "-----");
}

TEST(MemberPermissionsTest, MessagesOfferDeleteAndReportByAuthorAndRecordedRole) {
  struct Case {
    std::optional<GroupRole> mine;
    GroupPlayerData tapped;
    const char* offered;
  };
  // Delete needs either authorship or a role above the one recorded with the message, and report
  // needs another author. So a co-leader may delete what a member wrote ("---xr") but can only
  // report another co-leader's message ("----r"). The member actions stay off for messages.
  const Case cases[] = {
      {M, Message(M, kMe), "---x-"},     // his own: delete, never report
      {M, Message(M, kOther), "----r"},  // another's: report only
      {L, Message(L, kOther), "----r"},  // written as leader by someone else
      {L, Message(C, kOther), "---xr"},
      {L, Message(M, kOther), "---xr"},
      {C, Message(C, kOther), "----r"},
      {C, Message(M, kOther), "---xr"},
      {std::nullopt, Message(M, kOther), "----r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    EXPECT_EQ(Offered(AllowedMemberActions(c.mine, c.tapped, kMe)), c.offered);
  }
  // A feed item that is not a chat message (a join) offers only the profile, whoever taps it.
  GroupPlayerData joined = Row(M);
  // MessageId stays unset. As a plain row this would give the leader "kp---", so the flag by
  // itself removes the member actions.
  joined.IsGroupMessage = true;
  EXPECT_EQ(Offered(AllowedMemberActions(L, joined, kMe)), "-----");
}

TEST(GroupFormStepsTest, MinScoreWalksItsGridBothWays) {
  struct Case {
    int32_t from, up, down;
  };
  // Steps are 500 up to 10000, 1000 up to 20000, 2000 up to 40000 and 5000 up to 100000. On a
  // boundary the size depends on direction: 10000 goes up by 1000 but down by 500. Both ends hold
  // their value.
  const Case cases[] = {
      {0, 500, 0},           {500, 1000, 0},         {9500, 10000, 9000},     {10000, 11000, 9500},
      {19000, 20000, 18000}, {20000, 22000, 19000},  {38000, 40000, 36000},   {40000, 45000, 38000},
      {45000, 50000, 40000}, {95000, 100000, 90000}, {100000, 100000, 95000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(NextMinScore(c.from), c.up);
    EXPECT_EQ(PreviousMinScore(c.from), c.down);
  }
  // Walking up from 0 to the top and back down visits the same values.
  std::vector<int32_t> upward{0};
  while (upward.back() < kMaxMinScoreToJoin) upward.push_back(NextMinScore(upward.back()));
  std::vector<int32_t> downward{kMaxMinScoreToJoin};
  while (downward.back() > 0) downward.push_back(PreviousMinScore(downward.back()));
  // Reversing one walk must give the other. If 10000 stepped down to 9000, for example, 9500 would
  // be missing from the downward list.
  EXPECT_EQ(std::vector<int32_t>(upward.rbegin(), upward.rend()), downward);
}

TEST(GroupFormStepsTest, PoliciesCycleBothWays) {
  using S = GroupJoiningStatus;
  EXPECT_EQ(NextJoiningStatus(S::Open), S::RequestOnly);
  EXPECT_EQ(NextJoiningStatus(S::RequestOnly), S::Closed);
  EXPECT_EQ(NextJoiningStatus(S::Closed), S::Open);
  EXPECT_EQ(PreviousJoiningStatus(S::Open), S::Closed);
  EXPECT_EQ(PreviousJoiningStatus(S::Closed), S::RequestOnly);
  EXPECT_EQ(PreviousJoiningStatus(S::RequestOnly), S::Open);
  // The search's filter has "any" between closed and open.
  std::optional<S> filter;
  std::vector<std::string> shown;
  // The filter starts empty, meaning any policy, so four steps pass the three policies and come
  // back to empty, whose label is the last one expected.
  for (int i = 0; i < 4; ++i) {
    filter = NextPolicyFilter(filter);
    shown.emplace_back(Names::GetJoiningStatusString(filter));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"باز", "با درخواست", "بسته", "همه"}));
  EXPECT_EQ(PreviousPolicyFilter(std::nullopt), S::Closed);
  EXPECT_EQ(PreviousPolicyFilter(S::Open), std::nullopt);
}

TEST(GroupSearchFilterTest, SteppersKeepTheirRanges) {
  using F = GroupSearchFilter;
  struct Case {
    const char* name;
    int32_t minScore, maxScore, minMembers, maxMembers;
    // Pointers to members let one loop drive all eight steppers: step is the call to make, value
    // the field it should move.
    bool (F::*step)();
    // The stepper's return value; in the rows where it is false the field must keep its starting
    // number.
    bool changes;
    int32_t F::*value;
    int32_t after;
  };
  // A minimum must stay strictly below its maximum: 9500 may not step to 10000 when the maximum is
  // 10000, nor may a maximum of 15 members step down to a minimum of 10. Member counts go 1, 5, 10
  // and on to 50, and their maximum stops at 5 on the way down. The maximum score has no ceiling
  // and goes from 100000 to 100500.
  const Case cases[] = {
      {"min score up below the max", 9000, 10000, 1, 50, &F::IncreaseMinScore, true,
       &F::minScoreValue, 9500},
      {"min score up to the max", 9500, 10000, 1, 50, &F::IncreaseMinScore, false,
       &F::minScoreValue, 9500},
      {"min score down from 0", 0, 10000, 1, 50, &F::DecreaseMinScore, false, &F::minScoreValue, 0},
      {"max score up, no bound", 0, 100000, 1, 50, &F::IncreaseMaxScore, true, &F::maxScoreValue,
       100500},
      {"max score down onto the min", 0, 500, 1, 50, &F::DecreaseMaxScore, false, &F::maxScoreValue,
       500},
      {"min members up from 1", 0, 10000, 1, 50, &F::IncreaseMinMembers, true, &F::minMemberValue,
       5},
      {"min members up to the max", 0, 10000, 45, 50, &F::IncreaseMinMembers, false,
       &F::minMemberValue, 45},
      {"min members down from 5", 0, 10000, 5, 50, &F::DecreaseMinMembers, true, &F::minMemberValue,
       1},
      {"min members down from 1", 0, 10000, 1, 50, &F::DecreaseMinMembers, false,
       &F::minMemberValue, 1},
      {"max members up at the top", 0, 10000, 1, 50, &F::IncreaseMaxMembers, false,
       &F::maxMemberValue, 50},
      {"max members down to 5", 0, 10000, 1, 10, &F::DecreaseMaxMembers, true, &F::maxMemberValue,
       5},
      {"max members down from 5", 0, 10000, 1, 5, &F::DecreaseMaxMembers, false, &F::maxMemberValue,
       5},
      {"max members down onto the min", 0, 10000, 10, 15, &F::DecreaseMaxMembers, false,
       &F::maxMemberValue, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F filter;
    filter.minScoreValue = c.minScore;
    filter.maxScoreValue = c.maxScore;
    filter.minMemberValue = c.minMembers;
    filter.maxMemberValue = c.maxMembers;
    EXPECT_EQ((filter.*c.step)(), c.changes);
    EXPECT_EQ(filter.*c.value, c.after);
  }
}

TEST(GroupTextRulesTest, NamesAndDescriptionsAreCheckedForLength) {
  std::string title;
  for (int i = 0; i < kGroupTitleMaxLength; ++i) title += "ب";  // two bytes each
  // Both texts sit exactly at their limits and pass, so the limits are inclusive. The title takes
  // twice as many bytes as its limit, which shows that length is not counted in bytes.
  std::string description(kGroupDescriptionMaxLength, 'x');
  EXPECT_EQ(GroupTextError(title, description), std::nullopt);
  EXPECT_EQ(GroupTextError("", "x"), Names::MustEnterGroupName());
  EXPECT_EQ(GroupTextError(title + "ب", ""), Names::GroupNameTooLong());
  EXPECT_EQ(GroupTextError("نام", description + "x"), Names::GroupDescriptionTooLong());
}

}  // namespace
}  // namespace brimble
