/*
 * Builds the weekly quest page, its button in the top bar and the first-time hint, and connects
 * them to each other, to the routes and to the player data store. The page comes first, because
 * the button and the hint both open it.
 */
#include "app/weekly_page.h"

#include "app/runtime.h"
#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "foundation/ui/popups/panel_behaviour.h"

namespace brimble {
namespace {

// Part of the top bar, so that it fades with it on the groups page: at its right end below the
// player's plate, across from the settings button.
constexpr eng::ui::Vec2 kButtonAt{440, -230};

}  // namespace

WeeklyMenuParts BuildWeeklyMenu(eng::GameObject& topBar, eng::GameObject& screens,
                                const PopupStyle& style, AppRuntime& runtime, GameDataManager& data,
                                ErrorHandler& errors) {
  WeeklyMenuParts parts;
  std::shared_ptr<eng::render::Sprite> coin = style.coin, gem = style.gem;
  if (eng::ui::EventSystem* events = eng::ui::EventSystem::Find(topBar.engine())) {
    // A picture given by the style wins, and the registered icon only fills a gap. Without an
    // event system the pointer may stay null.
    if (!coin) coin = events->sprites().Find("Coin");
    if (!gem) gem = events->sprites().Find("Gem");
  }
  WeeklyPageParts page = BuildWeeklyQuestPage(screens, style, coin, gem);
  page.manager->gameObject().AddComponent<PanelBehaviour>();
  WeeklyQuestManager& manager = *page.manager;
  parts.manager = page.manager;
  const AppConfig& config = runtime.config();
  manager.getWeeklyQuestsApi = config.Route("WeeklyQuestManager", "getWeeklyQuestsApi");
  manager.claimWeeklyQuestsApi = config.Route("WeeklyQuestManager", "claimWeeklyQuestsApi");
  manager.gameDataManager = &data;
  eng::Handle<ErrorHandler> errorHandle(&errors);
  // Looks the handler up at each use, so the manager gets null once it is gone, not a dangling
  // pointer.
  manager.ErrorHandler = [errorHandle]() -> ErrorSink* { return errorHandle.get(); };

  WeeklyButtonParts button = BuildWeeklyQuestButton(topBar, kButtonAt, style);
  parts.button = button.button;
  eng::Handle<eng::GameObject> pageObject(&manager.gameObject());
  // The button and the hint share this function, so both open the page in the same way.
  auto open = [pageObject] {
    if (pageObject) pageObject->SetActive(true);
  };
  button.button->onClick().AddListener(open);
  manager.notification = button.badge;
  manager.notificationCount = button.badgeCount;
  // The store and the manager point at the same badge and count, so either can update what the
  // player sees.
  data.weeklyQuestBadge = button.badge;
  data.weeklyQuestCountText = button.badgeCount;

  // Needs the finished button, whose node is passed in.
  parts.hint = BuildWeeklyTaskHint(screens, button.button->gameObject(), style, open);
  manager.weeklyTaskHintMainMenu = &parts.hint->gameObject();
  data.weeklyHintPanel = &parts.hint->gameObject();
  return parts;
}

}  // namespace brimble
