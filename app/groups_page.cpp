/*
 * Assembles the groups feature of the menu: the page, its popups, the toast, the request handler
 * and the unseen badge are built first, then a GroupManager is added and pointed at them.
 * SetGroupsPopups completes the wiring in a second step, when the error popup and the notice
 * exist. Callbacks that reach across to other objects go through handles, so they can tell when
 * their target is gone.
 */
#include "app/groups_page.h"

#include <string>

#include "account/menu/main_menu_manager.h"
#include "app/menu_pages.h"
#include "app/runtime.h"
#include "engine/ui/text.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/groups/badge_view.h"
#include "social/groups/group_manager.h"
#include "social/groups/group_page_view.h"
#include "social/groups/group_popups_view.h"
#include "social/groups/group_request_handler.h"

namespace brimble {
namespace {

// Each route is looked up by the handler's name and the field's own name. An empty result leaves
// the field as it was, so a config that sets only joinGroupApi changes that one and the other
// routes keep their values.
void ConfigureRoutes(GroupRequestHandler& requests, const AppConfig& config) {
  auto route = [&config](std::string& field, const char* name) {
    std::string configured = config.Route("GroupRequestHandler", name);
    if (!configured.empty()) field = configured;
  };
  route(requests.userGroupApi, "userGroupApi");
  route(requests.groupDetailsApi, "groupDetailsApi");
  route(requests.getRandomGroupsApi, "getRandomGroupsApi");
  route(requests.searchForGroupsApi, "searchForGroupsApi");
  route(requests.createGroupApi, "createGroupApi");
  route(requests.editGroupApi, "editGroupApi");
  route(requests.joinGroupApi, "joinGroupApi");
  route(requests.applyJoinGroupApi, "applyJoinGroupApi");
  route(requests.leaveGroupApi, "leaveGroupApi");
  route(requests.setJoinRequestResultApi, "setJoinRequestResultApi");
  route(requests.kickUserApi, "kickUserApi");
  route(requests.roleChangeApi, "roleChangeApi");
  route(requests.sendGroupMessageApi, "sendGroupMessageApi");
  route(requests.deleteMessageApi, "deleteMessageApi");
  route(requests.reportMessageApi, "reportMessageApi");
}

// The count of unseen group events on the bar's groups icon, hidden until there are some.
eng::GameObject* UnseenBadge(const MenuPages& pages, const PopupStyle& style,
                             eng::ui::Text** number) {
  eng::GameObject& icon = pages.icons[kGroupsPage]->gameObject();
  eng::GameObject* badge = popup_parts::Node(icon, "Unseen", {46, 46}, {58, 58});
  // With the raycast target off, a tap on the badge's circle is not caught by it and can reach the
  // icon it covers.
  popup_parts::Paint(*badge, style.negative, style.circle)->SetRaycastTarget(false);
  *number = popup_parts::Label(*badge, "Count", "", 30, style.onButton);
  (*number)->SetBold(true);
  // The badge starts inactive with an empty count; whoever shows it has to fill in the number
  // through the label passed back in `number`.
  badge->SetActive(false);
  return badge;
}

}  // namespace

// The canvas and the features object must be set, since both are used unchecked. The main menu may
// be null, and then no membership messages are passed on.
GroupManager* BuildGroupsPage(const MenuPages& pages, const GroupsPageTargets& targets,
                              const PopupStyle& style, AppRuntime& runtime) {
  // The page and the popups are given the same set of badge sprites.
  std::shared_ptr<const BadgeSprites> sprites = runtime.art().badges();
  GroupPageParts parts = BuildGroupPage(pages.pages[kGroupsPage]->gameObject(), *targets.canvas,
                                        sprites, style, &runtime.device());
  GroupPopupParts popups = BuildGroupPopups(*targets.canvas, sprites, style, &runtime.device());
  Notification* toast = BuildNotification(*targets.canvas, style);

  auto* requests = targets.features->AddComponent<GroupRequestHandler>();
  ConfigureRoutes(*requests, runtime.config());

  auto* groups = targets.features->AddComponent<GroupManager>();
  groups->apiData = &runtime.apiData();
  groups->groupRequestHandler = requests;
  groups->groupMainPage = parts.page;
  groups->groupDetailsPopup = popups.details;
  groups->editGroupDetailsPopup = popups.editor;
  groups->groupSearchPopup = popups.search;
  groups->playerOptionsController = popups.options;
  groups->notification = toast;
  eng::ui::Text* count = nullptr;
  // This call yields two things, the badge object as its result and the label through `count`, so
  // it has to come before the label is stored.
  groups->unseenMessagesObject = UnseenBadge(pages, style, &count);
  groups->unseenMessagesCountHolder = count;
  groups->bottomBarBehaviour = pages.bar;
  groups->gameDataManager = targets.data;

  if (MainMenuManager* menu = targets.mainMenu) {
    eng::Handle<GroupManager> handle(groups);
    // The menu holds on to these callbacks, so they capture a handle; if the group manager is gone
    // by the time a message arrives, it is dropped.
    menu->groupManager.JoinRequestAccepted = [handle] {
      if (GroupManager* g = handle.get()) g->JoinRequestAccepted();
    };
    menu->groupManager.KickedFromGroup = [handle] {
      if (GroupManager* g = handle.get()) g->KickedFromGroup();
    };
  }
  return groups;
}

// Call this after BuildGroupsPage, which sets the popups and the request handler used here. The
// same error popup goes to the manager, the editor, the member options and the requests.
void SetGroupsPopups(GroupManager& groups, ErrorHandler* errors, Notice* notice) {
  groups.errorHandler = errors;
  groups.notice = notice;
  // The cast reaches the concrete editor behind the manager's field; if the field is empty or
  // holds another type, this step is skipped.
  if (auto* editor = dynamic_cast<EditGroupDetailsPopup*>(groups.editGroupDetailsPopup.get()))
    editor->errorHandler = errors;
  if (auto* options = dynamic_cast<PlayerOptionsController*>(groups.playerOptionsController.get()))
    options->errorHandler = errors;
  if (GroupRequestHandler* requests = groups.groupRequestHandler.get()) {
    requests->notice = notice;
    eng::Handle<ErrorHandler> errorsHandle(errors);
    // The requests get a function instead of a pointer, so the error popup is looked up anew at
    // each call and comes back null once it no longer exists.
    requests->errorHandler = [errorsHandle]() -> ErrorSink* { return errorsHandle.get(); };
  }
}

}  // namespace brimble
