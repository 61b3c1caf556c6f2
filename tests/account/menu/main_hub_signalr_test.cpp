#include "account/menu/main_hub_signalr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_log_lines.h"
#include "platform/json/iso_date_time.h"
#include "tests/foundation/net/hub_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;

// Writes a seat list as id:name:avatar@seat, with ";" after each entry including the last, so
// player 1001 "me" with avatar 2 in seat 2 gives "[1001:me:2@2;]" and an empty list gives "[]". A
// lost or swapped field changes the text.
std::string T(const std::vector<GameStartPlayerModel>& players) {
  std::string out = "[";
  for (const auto& p : players)
    out += std::to_string(p.Id) + ":" + p.DisplayName + ":" + std::to_string(p.Avatar) + "@" +
           std::to_string(p.Seat) + ";";
  return out + "]";
}

// Make() leaves the client unconnected, for tests that work on it before the start; Connect() also
// starts it and keeps the connection's id, which hub->Invoke needs to address it.
class MainHubSignalRTest : public testing::HubFixture {
 protected:
  // A client whose every callback and event writes what it was handed.
  void Make() {
    // These six callbacks go in through the constructor; the listeners below are added to the
    // client's events afterwards. The two kinds behave differently when a second owner arrives, as
    // a later test shows.
    client = std::make_unique<MainHubSignalR>(
        HubUrl(), "token-1", [this] { Hear("closed"); },
        [this](int32_t count) { Hear("count " + std::to_string(count)); },
        [this](GameType type, const std::vector<GameStartPlayerModel>& players) {
          Hear("started " + std::to_string(static_cast<int>(type)) + " " + T(players));
        },
        [this] { Hear("stopped"); }, [this] { Hear("joined"); }, [this] { Hear("kicked"); });
    MainHubSignalR& c = *client;
    c.ChatDeleted.AddListener([this](int64_t id) { Hear("chat deleted " + std::to_string(id)); });
    c.FriendshipAccepted.AddListener(
        [this](int64_t id) { Hear("friend accepted " + std::to_string(id)); });
    c.MessageDeleted.AddListener(
        [this](int64_t id) { Hear("message deleted " + std::to_string(id)); });
    c.MessageEdited.AddListener([this](int64_t id, const std::string& text) {
      Hear("message edited " + std::to_string(id) + " " + text);
    });
    c.MessageReceived.AddListener([this](int64_t sender, int64_t id, const std::string& text,
                                         const platform::DateTime& sent) {
      Hear("message " + std::to_string(sender) + " " + std::to_string(id) + " " + text + " " +
           platform::FormatIso8601(sent));
    });
    c.MessagesSeen.AddListener([this](int64_t id) { Hear("seen " + std::to_string(id)); });
    c.FriendshipRequestReceived.AddListener([this] { Hear("friend request"); });
    c.OnTeamMatchInviteCanceled.AddListener(
        [this](int64_t id) { Hear("invite canceled " + std::to_string(id)); });
    c.OnTeamMatchInviteRejected.AddListener(
        [this](const std::string& reason) { Hear("invite rejected " + reason); });
    c.OnTeamRankedGameSearchStopped.AddListener(
        [this](const std::string& reason) { Hear("team stopped " + reason); });
    c.OnTeamRankedGameSearchStarted.AddListener([this] { Hear("team started"); });
    // An absent crown is written as "-", which keeps a null CrownId apart from a crown numbered 0.
    c.OnInvitedToTeamMatch.AddListener([this](const TeamMatchInviteUserModel& u) {
      Hear("invited " + std::to_string(u.Id) + " " + u.DisplayName + " avatar " +
           std::to_string(u.Avatar) + " crown " + (u.CrownId ? std::to_string(*u.CrownId) : "-") +
           " level " + std::to_string(u.Level) + " " + std::to_string(u.Entry) + "/" +
           std::to_string(u.Prize));
    });
  }
  void Connect() {
    Make();
    id = Started(*client);
  }

  // Declared in the derived class, so the client is destroyed before the base fixture's members
  // that its callbacks write to.
  std::unique_ptr<MainHubSignalR> client;
  // Empty until Connect() or the test itself sets it; a test that starts the client by hand takes
  // it from OpenConnectionId().
  std::string id;
};

TEST_F(MainHubSignalRTest, EveryServerMessageReachesItsOwnerInOrderWithItsArguments) {
  // The second seat spells its keys in Pascal case and the others in camel case. Both spellings
  // must be read into the same fields.
  const json seats =
      json::array({{{"avatar", 4}, {"displayName", "نیلوفر"}, {"id", 2001}, {"seat", 1}},
                   {{"Avatar", 2}, {"DisplayName", "me"}, {"Id", 1001}, {"Seat", 2}},
                   {{"avatar", 7}, {"displayName", "B"}, {"id", 2002}, {"seat", 3}},
                   {{"avatar", 9}, {"displayName", "C"}, {"id", 2003}, {"seat", 4}}});
  const json invite = {{"avatar", 5}, {"crownId", 3}, {"displayName", "Sara"}, {"id", 77},
                       {"level", 12}, {"entry", 500}, {"prize", 1200}};
  // Each row holds the method the server calls, its arguments, the line the owner must write and
  // the text looked for in the log. The log text is not always the method's name: GameStarted is
  // logged as "RankedGameStarted". The id 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so a reader that went through floating point would report ...992. The second invitation
  // leaves fields out and has a null crown: missing numbers read as 0 and the crown stays absent.
  const std::vector<HubMessage> messages = {
      {"EventSearchStopped", json::array(), "stopped", "EventSearchStopped"},
      {"RankedGameSearchStopped", json::array(), "stopped", "RankedGameSearchStopped"},
      {"EventSearchingPlayerCountUpdated", {12}, "count 12", "EventSearchingPlayerCountUpdated"},
      {"RankedGameSearchingPlayerCountUpdated", {4}, "count 4", "playerCountChanged"},
      {"GameStarted",
       {0, seats},
       "started 0 [2001:نیلوفر:4@1;1001:me:2@2;2002:B:7@3;2003:C:9@4;]",
       "RankedGameStarted"},
      {"GameStarted", {4, json::array()}, "started 4 []", "RankedGameStarted"},
      {"JoinedGroup", json::array(), "joined", "JoinedGroup"},
      {"KickedFromGroup", json::array(), "kicked", "KickedFromGroup"},
      {"ChatDeleted", {9007199254740993}, "chat deleted 9007199254740993", "ChatDeleted"},
      {"FriendshipAccepted", {31}, "friend accepted 31", "FriendshipAccepted"},
      {"MessageDeleted", {501}, "message deleted 501", "MessageDeleted"},
      {"MessageEdited", {501, "سلام دوباره"}, "message edited 501 سلام دوباره", "MessageEdited"},
      {"MessageReceived",
       {31, 502, "hi", "2026-12-26T10:15:30Z"},
       "message 31 502 hi 2026-12-26T10:15:30.0000000Z",
       "MessageReceived"},
      {"MessagesSeen", {31}, "seen 31", "MessagesSeen"},
      {"TeamMatchInviteCanceled", {77}, "invite canceled 77", "OnTeamMatchInviteCanceled"},
      {"TeamMatchInviteRejected", {"busy"}, "invite rejected busy", "OnTeamMatchInviteRejected"},
      {"TeamRankedGameSearchStopped",
       {"no team"},
       "team stopped no team",
       "OnTeamRankedGameSearchStopped"},
      {"TeamRankedGameSearchStarted", json::array(), "team started",
       "OnTeamRankedGameSearchStarted"},
      {"InvitedToTeamMatch",
       {invite},
       "invited 77 Sara avatar 5 crown 3 level 12 500/1200",
       "OnInvitedToTeamMatch"},
      {"InvitedToTeamMatch",
       {{{"id", 78}, {"displayName", "Ali"}, {"crownId", nullptr}}},
       "invited 78 Ali avatar 0 crown - level 0 0/0",
       "OnInvitedToTeamMatch"},
      {"FriendshipRequestReceived", json::array(), "friend request", "FriendshipRequestReceived"},
  };
  Connect();
  ExpectEachHeardAndLogged(id, messages);
}

TEST_F(MainHubSignalRTest, OwnersAddedLaterHearInTheOrderAddedAndAnUnboundMessageIsOnlyLogged) {
  // Make() rather than Connect(), because the handlers have to be changed before the connection
  // starts.
  Make();
  // The team search's count handler after the menu's; the friends page binds after creation.
  client->RankedGameSearchingPlayerCountUpdated.AddListener(
      [this](int32_t count) { Hear("team count " + std::to_string(count)); });
  client->OnTeamRankedGameSearchStarted.AddListener([this] { Hear("team ranked started"); });
  // A single slot with no owner: the message must be logged and dropped without calling an empty
  // function.
  client->SearchStopped = nullptr;
  Frame();
  bool started = false;
  client->OnConnectionStarted = [&] { started = true; };
  client->StartConnection({});
  ASSERT_TRUE(RunUntil([&] { return started; }));
  id = OpenConnectionId();
  // Assigning replaces the constructor's callback, so "kicked" is not heard beside the new line,
  // whereas AddListener keeps the earlier owners. It also takes effect on a connection that is
  // already open.
  client->KickedFromGroup = [this] { Hear("kicked, second owner"); };

  hub->Invoke(id, "RankedGameSearchStopped");
  // The event search's count arrives at the same event as the ranked one, so both count listeners
  // hear it, the constructor's first.
  hub->Invoke(id, "EventSearchingPlayerCountUpdated", {3});
  hub->Invoke(id, "TeamRankedGameSearchStarted");
  hub->Invoke(id, "KickedFromGroup");
  // The argument cannot be read as an id. The message is logged and skipped, and the connection
  // goes on, as the JoinedGroup after it still arrives.
  hub->Invoke(id, "MessageDeleted", {"not a number"});
  hub->Invoke(id, "JoinedGroup");
  // Six lines are due from the six messages: two each for the count and the team search, one each
  // for the kick and the join, none for the first and the fifth. Waiting for "at least six" leaves
  // a surplus line to fail the exact comparison below.
  ASSERT_TRUE(RunUntil([&] { return heard.size() >= 6; }));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"count 3", "team count 3", "team started",
                                      "team ranked started", "kicked, second owner", "joined"}));
  EXPECT_TRUE(logs.Contains("RankedGameSearchStopped"));
  EXPECT_TRUE(logs.Contains(platform::HubDoesNotReadLine("MessageDeleted")));
}

TEST_F(MainHubSignalRTest, MarkMessagesAsSeenGoesOutOnlyWhileConnected) {
  hub->OnInvocation("MarkMessagesAsSeen", standin::Completion::Void());
  Make();
  client->MarkMessagesAsSeen(5);  // not built yet
  Frame();
  client->MarkMessagesAsSeen(6);  // built, not started
  Frame();
  EXPECT_EQ(logs.Count(kHubNotConnected), 2);

  bool started = false;
  client->OnConnectionStarted = [&] { started = true; };
  client->StartConnection({});
  ASSERT_TRUE(RunUntil([&] { return started; }));
  client->MarkMessagesAsSeen(9007199254740993);
  ASSERT_TRUE(RunUntil([&] { return hub->invocations("MarkMessagesAsSeen").size() == 1; }));
  const standin::Invocation sent = hub->invocations("MarkMessagesAsSeen")[0];
  EXPECT_EQ(sent.arguments, json::array({9007199254740993}));
  // An invocation id is what makes the server answer a call; one sent without it would get no
  // completion.
  EXPECT_TRUE(sent.invocationId.has_value());  // waits for the server's completion
  // A message sent after the completion arrives after it: then the call has ended well.
  ASSERT_TRUE(hub->Invoke(OpenConnectionId(), "FriendshipRequestReceived"));
  // The empty check has to come first, since back() on an empty vector is undefined.
  ASSERT_TRUE(RunUntil([&] { return !heard.empty() && heard.back() == "friend request"; }));

  bool disposed = false;
  client->Dispose([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  client->MarkMessagesAsSeen(7);
  Frame();
  // Two refusals before the start and one after disposal. The client object still accepts the call
  // then, but sends nothing.
  EXPECT_EQ(logs.Count(kHubNotConnected), 3);
  // A few more frames give a queued or repeated call the chance to go out before the count is
  // taken.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(hub->invocations("MarkMessagesAsSeen").size(), 1u);  // nothing queued or retried
  // One log line for each of the four calls, 5, 6, 9007199254740993 and 7, whether it was sent or
  // not.
  EXPECT_EQ(logs.Count("MarkMessagesAsSeen"), 4);
  EXPECT_FALSE(logs.Contains(kHubSendFailed));
}

TEST_F(MainHubSignalRTest, ARefusedMarkMessagesAsSeenIsLoggedAndDropped) {
  // The server completes the call with an error text, which the client must append to its own log
  // prefix.
  hub->OnInvocation("MarkMessagesAsSeen", standin::Completion::Error("No such chat."));
  Connect();
  client->MarkMessagesAsSeen(5);
  ASSERT_TRUE(
      RunUntil([&] { return logs.Contains(std::string(kHubSendFailed) + "No such chat."); }));
  EXPECT_EQ(hub->invocations("MarkMessagesAsSeen").size(), 1u);
}

TEST_F(MainHubSignalRTest, NoMessageReachesTheOwnersAfterDisposal) {
  Connect();
  bool disposed = false;
  client->Dispose([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  // The result is not asserted, because the connection behind this id may already be closed.
  hub->Invoke(id, "JoinedGroup");
  // Absence can't be waited for, so a fixed number of frames gives a stray message time to arrive.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(heard.empty());  // not even "closed": the owner's own disposal
}

}  // namespace
}  // namespace brimble
