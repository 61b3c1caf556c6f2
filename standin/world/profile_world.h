#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/world/world_state.h"

namespace standin {

class Server;

namespace profile_routes {
inline constexpr const char* kGetProfile = "Users/GetProfile";  // ?userId=
inline constexpr const char* kChangeName = "Users/ChangeDisplayName";
}  // namespace profile_routes

// What a later rename costs in coins; the first name is free.
inline constexpr int32_t kRenamePrice = 200;
// Result codes of the profile routes' refusals.
inline constexpr int kProfileNotFound = 2;
inline constexpr int kProfileRefused = 41;

// Someone whose profile can be shown without being an account: a match bot, a scripted friend
// or group member.
struct ProfilePerson {
  int64_t id = 0;
  std::string name;
  int32_t avatar = 1;
  std::optional<int32_t> crownId;
  int32_t level = 1;
  int32_t score = 0;
};

// The players' profiles (medals, wins, league and event scores, the group with its badge) and
// the rename with its price and name rules, in the stand-in's own wire terms.
class ProfileWorld {
 public:
  using Source = std::function<std::optional<ProfilePerson>(int64_t id)>;
  // The group line of a profile ({Badge, Id, Title, UniqueCode}); null for none.
  using GroupLine = std::function<nlohmann::ordered_json(int64_t accountId)>;

  ProfileWorld(std::shared_ptr<WorldState> state, GroupLine groupOf);
  void Register(Server& server, const std::shared_ptr<ProfileWorld>& self);
  // People who are not accounts, asked in the order added.
  void AddSource(Source source);

  // The profile of `id` as served; null when nobody has that id.
  nlohmann::ordered_json ProfileOf(int64_t id) const;
  // Why a name is refused; none when it is taken. The name arrives as typed.
  static std::optional<std::string> NameProblem(const std::string& name);

 private:
  std::shared_ptr<WorldState> state_;
  GroupLine groupOf_;
  mutable std::mutex mutex_;
  std::vector<Source> sources_;
};

std::shared_ptr<ProfileWorld> RegisterProfileWorld(Server& server,
                                                   std::shared_ptr<WorldState> state,
                                                   ProfileWorld::GroupLine groupOf);

}  // namespace standin
