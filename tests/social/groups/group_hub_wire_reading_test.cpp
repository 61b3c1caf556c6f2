// The models the group hub carries, read by the hub's On-Demand reader and by the JSON helpers:
// wherever the first accepts a text, both read the same value.
#include <gtest/gtest.h>

#include "platform/json/iso_date_time.h"
#include "social/groups/group_models.h"
#include "support/json_differential.h"

namespace brimble {
namespace {

using testing_support::ExpectAgreement;

TEST(GroupHubWireReading, EveryGroupHubModelReadsAlikeWithBothReaders) {
  GroupEventModel message;
  message.CreatedDate = *platform::ParseIso8601("2026-12-26T10:15:30Z");
  message.Event = R"({"Message":"سلام","Type":0})";
  message.EventType = GroupEventType::Joined;
  message.Id = 9007199254740993;
  ExpectAgreement(message);
  GroupEventModel marker;
  marker.Id = 4;
  ExpectAgreement(marker);
  EditGroupModel edit;
  edit.Title = "بمب‌ها";
  edit.Badge.IconId = 3;
  edit.Badge.FrameId = 2;
  edit.Badge.color = static_cast<BadgeColors>(4);
  ExpectAgreement(edit);
}

}  // namespace
}  // namespace brimble
