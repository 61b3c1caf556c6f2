#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/world/world_state.h"

namespace standin {

class Server;

// Routes of the prompts world under the API version.
namespace prompts_routes {
inline constexpr const char* kNews = "News/GetNews";
inline constexpr const char* kRate = "Users/Rate";
inline constexpr const char* kRateLater = "Users/RateLater";
inline constexpr const char* kAcceptRules = "Users/AcceptRules";
}  // namespace prompts_routes

// The code the rating route refuses a rating without one to five stars with.
inline constexpr int kInvalidRating = 41;

// The news inbox, the rating routes and the terms of the default world, in its own wire terms.
// The inbox holds messages of different ages, some with a link and some with coin and gem
// amounts. A rating or a rate-later stops the account being asked; accepting the terms is
// kept on the account.
class PromptsWorld {
 public:
  struct Rating {
    int64_t accountId = 0;
    int stars = 0;
    std::optional<std::string> description;  // none: sent as null
  };

  explicit PromptsWorld(std::shared_ptr<WorldState> state, std::string apiVersion = "api/v1/");
  void Register(Server& server, const std::shared_ptr<PromptsWorld>& self);

  // The inbox as served, its ages counted back from the stand-in's clock now.
  static nlohmann::ordered_json Inbox();

  std::vector<Rating> ratings() const;
  int rateLaterCount() const;

 private:
  std::shared_ptr<WorldState> state_;
  std::string apiVersion_;
  mutable std::mutex mutex_;
  std::vector<Rating> ratings_;
  int rateLater_ = 0;
};

std::shared_ptr<PromptsWorld> RegisterPromptsWorld(Server& server,
                                                   std::shared_ptr<WorldState> state);

}  // namespace standin
