#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/date_time.h"
#include "standin/http_types.h"
#include "standin/world/step_timer.h"
#include "standin/world/world_state.h"

namespace standin {

class Hub;
class Server;

// The groups of the default world, in the wire's own terms: roles 0 leader, 1 co-leader,
// 2 member; joining 0 open, 1 by request, 2 closed; event types 0 join request, 1 join result,
// 2 joined, 3 left, 4 message, 5 role changed, 6 kicked, 7 edited, 8 notification.
namespace groups {
inline constexpr int64_t kDefaultGroupId = 501;  // every role among scripted members
inline constexpr int64_t kRequestGroupId = 502;  // takes requests; its leader accepts them
inline constexpr int64_t kClosedGroupId = 503;
inline constexpr int32_t kLeader = 0, kCoLeader = 1, kMember = 2;
inline constexpr int32_t kRequestJoining = 0, kJoiningResult = 1, kJoined = 2, kLeft = 3,
                         kMessage = 4, kChangedRole = 5, kKicked = 6, kGroupEdited = 7;
inline constexpr int kHistoryPage = 100;  // the newest events a group reply carries
}  // namespace groups

// A member the stand-in plays.
struct ScriptedMember {
  int64_t id = 0;
  std::string name;
  int32_t avatar = 1;
  std::optional<int32_t> crownId;
  int32_t level = 1;
  int32_t score = 0;
  int32_t role = groups::kMember;
  bool online = false;
};

struct GroupEventRecord {
  int64_t id = 0;
  platform::DateTime created;
  int32_t type = 0;
  std::string payload;  // the event's own JSON text
};

// The group REST routes and the group hub of the default world. Players are members through
// their accounts; scripted members chat back a step after a player writes, the request group's
// leader takes a player's request a step after it came, and each step tells the group its
// online count when it changed. Tests script pushes and faults; a timer steps once RunSteps
// is called. Thread-safe: routes, the hub, the timer and the test call in under one lock.
class GroupsWorld {
 public:
  struct Paths {
    std::string userGroup, groupDetails, randomGroups, searchGroups, createGroup, editGroup,
        joinGroup, applyJoinGroup, leaveGroup, setJoinRequestResult, kickUser, changeRole,
        sendMessage, deleteMessage, reportMessage;
  };

  GroupsWorld(Server& server, std::shared_ptr<WorldState> state);
  ~GroupsWorld();
  GroupsWorld(const GroupsWorld&) = delete;
  GroupsWorld& operator=(const GroupsWorld&) = delete;

  const Paths& paths() const { return paths_; }

  // Makes an account a member of a group (or of none).
  void Join(int64_t accountId, std::optional<int64_t> groupId, int32_t role = groups::kMember);
  // A scripted member's chat line; returns its event id.
  int64_t Say(int64_t groupId, int64_t memberId, const std::string& text);
  // Any event with its payload, pushed to the group; returns its id.
  int64_t Post(int64_t groupId, int32_t type, const nlohmann::json& payload);
  void Edit(int64_t groupId, const std::string& title, int32_t iconId, int32_t frameId,
            int32_t color);
  void DeleteEvent(int64_t groupId, int64_t eventId);
  // The group goes; its players are told with `message` and are in no group.
  void DeleteGroup(int64_t groupId, const std::string& message);
  // The scripted leader removes the player; the main hub tells the player.
  void Kick(int64_t accountId);
  // A request of the player is accepted; the main hub tells the player.
  void Accept(int64_t accountId, int64_t groupId);
  void PushOnlineCount(int64_t groupId, int32_t count);

  // Faults: the next `times` loads of the player's group get `reply` (a failure, a delay); the
  // group hub refuses handshakes while `refuse` holds.
  void AnswerLoads(int times, Reply reply);
  void RefuseHub(bool refuse);

  // Scripted answers, accepted requests and online counts; returns how many pushes went out.
  int Step();
  void RunSteps(double seconds);

  std::vector<GroupEventRecord> Events(int64_t groupId) const;
  std::vector<ScriptedMember> ScriptedMembers(int64_t groupId) const;
  // The group line of a member's profile ({Badge, Id, Title, UniqueCode}); null when the id
  // is in no group. Scripted members are found too.
  nlohmann::ordered_json ProfileGroupOf(int64_t memberId);
  // A scripted member of any group, for the profile of someone who is not an account.
  std::optional<ScriptedMember> FindScriptedMember(int64_t id) const;
  Hub& hub() { return hub_; }

 private:
  struct Group {
    int64_t id = 0;
    std::string uniqueId, title, description;
    int32_t iconId = 1, frameId = 1, color = 0;
    int32_t joiningStatus = 0, minLevel = 1, minScore = 0, capacity = 30;
    std::vector<ScriptedMember> bots;
    std::vector<GroupEventRecord> events;  // oldest first
    std::vector<int64_t> settledRequests;  // join-request events answered already
    int32_t lastOnline = -1;
    int answersDue = 0;
  };

  friend std::shared_ptr<GroupsWorld> RegisterGroupsWorld(Server&, std::shared_ptr<WorldState>);
  void Register(Server& server, const std::shared_ptr<GroupsWorld>& self);
  void Seed();

  // All under mutex_.
  Group* Find(int64_t groupId);
  std::vector<WorldAccount> Players(int64_t groupId) const;
  int32_t OnlineCount(const Group& group) const;
  int64_t AddEvent(Group& group, int32_t type, nlohmann::json payload, platform::DateTime at = {});
  void PushToGroup(const Group& group, const char* target, const nlohmann::json& arguments);
  void PushToPlayer(Hub& hub, int64_t accountId, const char* target,
                    const nlohmann::json& arguments = nlohmann::json::array());
  void RemovePlayer(Group& group, const WorldAccount& player);
  nlohmann::json UserGroupOf(const WorldAccount& player, const Group& group) const;
  nlohmann::json DetailsOf(const Group& group) const;
  nlohmann::json SearchRowOf(const Group& group) const;
  ScriptedMember MemberOf(const WorldAccount& player) const;
  nlohmann::json ScriptedAsUser(const ScriptedMember& m) const;

  // Route bodies, each with the caller's account.
  Reply CreateGroup(const WorldAccount& player, const nlohmann::json& body);
  Reply EditGroup(const WorldAccount& player, const nlohmann::json& body);
  Reply JoinGroup(const WorldAccount& player, const nlohmann::json& body);
  Reply ApplyJoinGroup(const WorldAccount& player, const nlohmann::json& body);
  Reply LeaveGroup(const WorldAccount& player);
  Reply SetJoinRequestResult(const WorldAccount& player, const nlohmann::json& body);
  Reply KickUser(const WorldAccount& player, const nlohmann::json& body);
  Reply ChangeRole(const WorldAccount& player, const nlohmann::json& body);
  Reply SendMessage(const WorldAccount& player, const nlohmann::json& body);
  Reply DeleteMessage(const WorldAccount& player, const nlohmann::json& body);
  Reply ReportMessage(const WorldAccount& player, const nlohmann::json& body);
  Reply Search(const nlohmann::json& body);

  std::shared_ptr<WorldState> state_;
  Hub& hub_;
  Hub& mainHub_;
  Paths paths_;
  mutable std::mutex mutex_;
  std::map<int64_t, Group> groups_;
  std::map<int64_t, int64_t> pendingRequests_;  // account → the group it asked to join
  int64_t nextEventId_ = 9001;
  int64_t nextGroupId_ = 601;
  int scriptedLoads_ = 0;
  Reply scriptedLoadReply_;
  size_t nextLine_ = 0;
  StepTimer timer_;  // last: it stops first
};

// The group routes and the group hub on `server`. The routes keep the world alive.
std::shared_ptr<GroupsWorld> RegisterGroupsWorld(Server& server, std::shared_ptr<WorldState> state);

}  // namespace standin
