#pragma once
#include <functional>

#include "engine/core/task.h"

namespace brimble {

// What the device's guest-account lookup found.
enum class GuestLookup {
  NotDone,   // no lookup has ended yet
  Found,     // the server knows a guest account for this device
  NotFound,  // the server answered with another code: there is none
  Failed,    // no answer: a transport failure or a server error status
};

// The features above the foundation that the start-up chain drives. The app fills these when
// it builds scene 0; the chain skips an unset link (an unset callback-taking link calls back at
// once), so it never stalls on a feature that is not built.
struct StartUpLinks {
  // Login.GetGuestAccount: a task that ends when the lookup has ended, whatever its outcome.
  std::function<eng::Task()> getGuestAccount;
  // The outcome of that lookup (Login.HasGuestAccount and why not).
  std::function<GuestLookup()> guestLookup;
  // Login.RequestGuestLogin / RequestNewGuestLogin: both reload scene 0 on success.
  std::function<void()> requestGuestLogin;
  std::function<void()> requestNewGuestLogin;
  // Login.EnableLoginPanel's object.
  std::function<void()> enableLoginPanel;
  // MainMenuManager.StartSignalR with the connection-started action.
  std::function<void(std::function<void()> onConnected)> startSignalR;
  // ShopController.Initialize with the catalogue-loaded callback.
  std::function<void(std::function<void()> onLoaded)> initializeShop;
};

}  // namespace brimble
