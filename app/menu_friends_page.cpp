/*
 * Builds the friends page in place of its placeholder and connects its controller to the bottom
 * bar, the clipboard and the main hub. The hub is not needed at build time: the controller
 * receives it through the menu's HubCreated event.
 */
#include "app/menu_friends_page.h"

#include "account/menu/main_menu_manager.h"
#include "engine/core/log.h"
#include "platform/device/device.h"
#include "social/friends/friends_page_view.h"

namespace brimble {

FriendsController* BuildMenuFriendsPage(eng::GameObject& page, eng::GameObject& overlay,
                                        const PopupStyle& style, BottomBarBehaviour& bar,
                                        eng::GameObject* friendsBadge, MainMenuManager& mainMenu,
                                        platform::device::Device& device) {
  // The page's stand-in picture gives way to the page itself.
  if (eng::GameObject* placeholder = page.FindChild("Placeholder")) placeholder->SetActive(false);
  FriendsPageParts parts = BuildFriendsPage(page, overlay, style);
  FriendsController* friends = parts.controller;
  friends->bottomBar = &bar;
  friends->bottomBarNotif = friendsBadge;
  if (parts.chatBox) parts.chatBox->device = &device;
  // The copy action keeps a plain pointer, so the device must outlive the controller. A failed
  // copy is only logged.
  platform::device::Device* clipboard = &device;
  friends->copyToClipboard = [clipboard](const std::string& text) {
    if (!clipboard->SetClipboardText(text)) eng::Log::Info("no clipboard to copy to");
  };
  eng::Handle<FriendsController> handle(friends);
  // The listener holds a handle because the event belongs to the menu manager; if the controller
  // has gone, the hub is ignored.
  mainMenu.HubCreated.AddListener([handle](MainHubSignalR& hub) {
    if (FriendsController* f = handle.get()) f->SetSignalR(hub);
  });
  return friends;
}

}  // namespace brimble
