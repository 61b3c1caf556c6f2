#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// The player's news inbox, in the order the server lists it.
struct UserInboxMessageResponseModel {
  struct InboxModel {
    platform::DateTime CreatedDate;
    std::string Description;
    bool IsPublic = false;  // not used by the client
    std::string PageUrl;    // may be empty
    std::string Title;
    std::optional<int32_t> Coins;
    std::optional<int32_t> Gems;
  };

  std::vector<InboxModel> Items;
};
BRIMBLE_JSON(UserInboxMessageResponseModel::InboxModel, CreatedDate, Description, IsPublic, PageUrl,
             Title, Coins, Gems)
BRIMBLE_JSON(UserInboxMessageResponseModel, Items)

}  // namespace brimble
