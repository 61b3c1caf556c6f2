#pragma once
#include <cstdint>
#include <optional>

namespace brimble {

// What the group feed's list reads of a row: the id of the group event (chat message or event)
// the row shows, empty when it shows none. The feed's row component implements it beside
// eng::Component, so the list finds it with GetComponent<GroupEventRow>().
class GroupEventRow {
 public:
  virtual ~GroupEventRow() = default;
  virtual std::optional<int64_t> Id() const = 0;
};

}  // namespace brimble
