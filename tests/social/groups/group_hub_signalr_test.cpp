#include "social/groups/group_hub_signalr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_log_lines.h"
#include "platform/json/iso_date_time.h"
#include "tests/foundation/net/hub_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;

class GroupHubSignalRTest : public testing::HubFixture {
 protected:
  // A client whose every callback writes what it was handed.
  void Make() {
    client = std::make_unique<GroupHubSignalR>(
        HubUrl(), "token-1", [this] { Hear("closed"); },
        [this](int64_t id) { Hear("deleted " + std::to_string(id)); },
        [this](const GroupEventModel& e) {
          // Writes "null" for a missing event text and nothing for an empty one, so the two can be
          // told apart in the expected lines.
          Hear("event " + std::to_string(e.Id) + " type " +
               std::to_string(static_cast<int>(e.EventType)) + " at " +
               platform::FormatIso8601(e.CreatedDate) + " " + (e.Event ? *e.Event : "null"));
        },
        [this](int32_t count) { Hear("online " + std::to_string(count)); },
        [this](const EditGroupModel& m) {
          Hear("edited " + m.Title + " " + std::to_string(m.Badge.IconId) + "/" +
               std::to_string(m.Badge.FrameId) + "/" +
               std::to_string(static_cast<int>(m.Badge.color)));
        },
        [this](const std::string& message) { Hear("group deleted " + message); });
  }
  void Connect() {
    Make();
    id = Started(*client);
  }

  // The callbacks capture the fixture. As a member of the derived class, the client is destroyed
  // before the base fixture's members that they write to.
  std::unique_ptr<GroupHubSignalR> client;
  std::string id;
};

TEST_F(GroupHubSignalRTest, EveryServerMessageReachesItsCallbackInOrderWithItsArgument) {
  const std::string message =
      R"({"Message":"سلام","Type":0,"User":{"Id":31,"DisplayName":"Ali","GroupRole":2}})";
  // Each entry holds the method name, its arguments, the line expected in heard and the text
  // expected in the log. Property names come in both camel and Pascal case, since either must be
  // read. The deletion id 9007199254740993 is 2^53 + 1, which a double would round to
  // 9007199254740992, so it shows that ids stay integers throughout.
  const std::vector<HubMessage> messages = {
      {"EventReceived",
       {{{"createdDate", "2026-12-26T10:15:30Z"},
         {"event", message},
         {"eventType", 4},
         {"id", 9001}}},
       "event 9001 type 4 at 2026-12-26T10:15:30.0000000Z " + message,
       "EventReceived"},
      {"EventReceived",
       {{{"CreatedDate", "2026-12-26T10:16:00Z"},
         {"Event", nullptr},
         {"EventType", 2},
         {"Id", 9002}}},
       "event 9002 type 2 at 2026-12-26T10:16:00.0000000Z null",
       "EventReceived"},
      {"EventReceived",
       {{{"createdDate", "2026-12-26T10:16:00Z"}, {"event", ""}, {"eventType", 8}, {"id", 9003}}},
       "event 9003 type 8 at 2026-12-26T10:16:00.0000000Z ",
       "EventReceived"},
      {"OnlineMemberCountChanged", {0}, "online 0", "OnlineMemberCountChanged"},
      {"GroupEdited",
       {{{"badge", {{"iconId", 3}, {"frameId", 2}, {"color", 4}}}, {"title", "بمب‌ها"}}},
       "edited بمب‌ها 3/2/4",
       "GroupEdited"},
      {"MessageDeleted", {9007199254740993}, "deleted 9007199254740993", "MessageDeleted"},
      // Still queued behind the deletion when it comes, and delivered after it.
      {"GroupDeleted", {"گروه حذف شد"}, "group deleted گروه حذف شد", "GroupDeleted"},
  };
  Connect();
  ExpectEachHeardAndLogged(id, messages);
}

TEST_F(GroupHubSignalRTest, AMessageWithoutACallbackOrThatDoesNotReadIsLoggedAndDropped) {
  Connect();
  client->OnlineMemberCountChanged = nullptr;
  hub->Invoke(id, "OnlineMemberCountChanged", {5});
  hub->Invoke(id, "MessageDeleted", {"not a number"});
  // Sent last as a marker: messages are delivered in order, so once "deleted 7" is heard the two
  // before it have been dealt with, and the list shows they reached no callback.
  hub->Invoke(id, "MessageDeleted", {7});
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"deleted 7"});
  EXPECT_TRUE(logs.Contains("OnlineMemberCountChanged"));
  EXPECT_TRUE(logs.Contains(platform::HubDoesNotReadLine("MessageDeleted")));
}

TEST_F(GroupHubSignalRTest, MarkMessagesAsSeenGoesOutOnlyWhileConnected) {
  hub->OnInvocation("MarkMessagesAsSeen", standin::Completion::Void());
  // Make instead of Connect, because the client must first exist without a connection. It leaves
  // id empty, which is why the push below takes the connection id from the hub.
  Make();
  client->MarkMessagesAsSeen();  // not built yet
  Frame();
  EXPECT_EQ(logs.Count(kHubNotConnected), 1);

  bool started = false;
  // Set before the start, so the notification can't be missed.
  client->OnConnectionStarted = [&] { started = true; };
  client->StartConnection({});
  ASSERT_TRUE(RunUntil([&] { return started; }));
  client->MarkMessagesAsSeen();
  ASSERT_TRUE(RunUntil([&] { return hub->invocations("MarkMessagesAsSeen").size() == 1; }));
  const standin::Invocation sent = hub->invocations("MarkMessagesAsSeen")[0];
  EXPECT_EQ(sent.arguments, json::array());
  // In the SignalR protocol an invocation id asks the server for a completion, so the client sends
  // this as a call it gets an answer to.
  EXPECT_TRUE(sent.invocationId.has_value());
  // A push sent now arrives after the invocation's completion: once it is heard, disposing
  // leaves no send waiting.
  hub->Invoke(hub->connections().back().connectionId, "GroupDeleted", {"x"});
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));

  bool disposed = false;
  client->Dispose([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  // Disposed counts as not connected: the call adds a second log line, and after a few frames the
  // hub still has just the one invocation.
  client->MarkMessagesAsSeen();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(logs.Count(kHubNotConnected), 2);
  EXPECT_EQ(hub->invocations("MarkMessagesAsSeen").size(), 1u);
  EXPECT_FALSE(logs.Contains(kHubSendFailed));
}

TEST_F(GroupHubSignalRTest, DisposingNeverReportsAClose) {
  Connect();
  bool disposed = false;
  client->Dispose([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  // Addresses the old connection after disposal. The frames that follow give this push, or a late
  // close report, the chance to show up before the list is checked for being empty.
  hub->Invoke(id, "GroupDeleted", {"x"});
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(heard.empty());
}

TEST_F(GroupHubSignalRTest, AServerCloseIsReportedOnce) {
  Connect();
  hub->Close(id);
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  // Runs on after the first report, so that a second one would be caught by the comparison.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

}  // namespace
}  // namespace brimble
