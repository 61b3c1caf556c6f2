#pragma once
#include <functional>

#include "match/engine/inventory_model.h"

namespace brimble {

class ErrorSink;

// Fetches the player's inventory. The call runs on the app-wide task starter, so it outlives
// the screen that asked.
class InventoryRequestHandler {
 public:
  using Callback = std::function<void(const InventoryModel&)>;
  static constexpr const char* kRoute = "Accounts/GetInventory";

  // Ok hands the model to `callback`; another code shows the unexpected-error popup with the
  // restart button and drops the callback; a transport failure offers to try the whole
  // request again with the same callback. `errors` defaults to the current scene's popup.
  static void RequestInventory(Callback callback, std::function<ErrorSink*()> errors = {});
};

}  // namespace brimble
