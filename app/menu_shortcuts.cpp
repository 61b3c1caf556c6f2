/*
 * Builds the panels and prompts first and the row of shortcuts last, because each shortcut is
 * bound to the panel it shows. Server routes come from the app's config, and the device comes from
 * the runtime. The player data store is wired in both directions: the terms popup gets the store,
 * and the store gets the terms panel and the news badge to show when needed.
 */
#include "app/menu_shortcuts.h"

#include "app/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/panel_parts.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::Vec2;

constexpr float kRowY = -765;
// The stand-in's and the server's pages hold 50 players; 100 pages reach rank 5,000.
constexpr int kLeaderboardPages = 100;
// More rows than a screen holds, so the edge rows stay off screen while the list recycles.
constexpr int kLeaderboardPool = 32;

// A shortcut: a rounded button with its label, which shows `target` when tapped.
CustomButton* Shortcut(GameObject& row, const char* name, std::string_view label, Vec2 at,
                       Vec2 size, Color color, const Theme& theme, GameObject& target) {
  GameObject* node = Node(row, name, at, size);
  Paint(*node, color, theme.panel);
  auto* button = node->AddComponent<CustomButton>();
  // The caption hangs 50 units below the top edge whatever the button's height: for a height of
  // 220 it is centred at 110 - 50 = 60. Wrapping is off, so a label has to fit on one line.
  GameObject* caption = Node(*node, "Caption", {0, size.y / 2 - 50}, {size.x - 20, 70});
  eng::ui::Text* text = Label(*caption, "Label", label, 34, theme.text);
  text->SetBold(true);
  text->SetWrap(false);
  // The tap only activates the target through a handle, and does nothing if the target is gone.
  // Loading its content is up to the target or to a further listener.
  eng::Handle<GameObject> opens(&target);
  button->onClick().AddListener([opens] {
    if (GameObject* o = opens.get()) o->SetActive(true);
  });
  return button;
}

}  // namespace

MenuShortcuts BuildMenuShortcuts(GameObject& page, GameObject& layer, const Theme& theme,
                                 const PopupStyle& style, AppRuntime& runtime,
                                 GameDataManager& data, const SettingsParts& settings) {
  const AppConfig& config = runtime.config();
  MenuShortcuts out;
  out.league = BuildLeaguePage(layer, style, {});
  out.leaderboard = BuildLeaderboardPanel(layer, style, {}, kLeaderboardPool, kLeaderboardPages);
  Leaderboard& leaderboard = *out.leaderboard.leaderboard;
  leaderboard.topUsersApi = config.Route("Leaderboard", "topUsersApi");
  leaderboard.nearbyUsersApi = config.Route("Leaderboard", "nearbyUsersApi");
  out.news = BuildNewsPanel(layer, style);
  out.news.news->newsApi = config.Route("News", "newsApi");
  // One opener serves all news rows: the callback sets its link just before opening it, so no link
  // is kept per row.
  out.newsLinks = out.news.news->gameObject().AddComponent<LinkButton>(runtime.device());
  eng::Handle<LinkButton> links(out.newsLinks);
  out.news.news->openLink = [links](const std::string& url) {
    if (LinkButton* opener = links.get()) {
      opener->link = url;
      opener->OpenLink();
    }
  };

  GameObject* asks = eng::ui::CreateUiObject(layer, "NotificationRequestHandler");
  out.notifications = asks->AddComponent<NotificationRequestHandler>();
  out.notifications->device = &runtime.device();
  // Without a settings box the prompt's settings are not built, and `out.settings` keeps its
  // default values.
  if (settings.box) out.settings = AddPromptSettings(*settings.box, style, *out.notifications);

  out.rate = BuildRatePopup(layer, style);
  Rate& rate = *out.rate.rate;
  rate.rateApi = config.Route("Rate", "rateApi");
  rate.rateLaterApi = config.Route("Rate", "rateLaterApi");
  rate.device = &runtime.device();
  out.terms = BuildTermsPopup(layer, style);
  out.terms.rules->acceptRulesApi = config.Route("AcceptRules", "acceptRulesApi");
  out.terms.rules->gameDataManager = &data;
  data.rulesPanel = &out.terms.rules->gameObject();
  // The notification question is asked from the settings, over them.
  out.question = BuildConfirmationPopup(settings.popup ? *settings.popup : layer, style);
  out.notifications->confirmationPopup = out.question;

  // The buttons span -510 to -260, -240 to 10 and 50 to 510, within the row's -520 to 520.
  // Widening one means moving its neighbours.
  GameObject* row = Node(page, "Shortcuts", {0, kRowY}, {1040, 230});
  CustomButton* leagues = Shortcut(*row, "League", Names::LeagueTitle(), {280, 0}, {460, 220},
                                   style.neutral, theme, out.league.league->gameObject());
  out.weeklyCountdown =
      BuildRemainingTime(leagues->gameObject(), style, LeagueTab::weekly, -30, 420);
  Shortcut(*row, "Leaderboard", Names::LeaderboardTitle(), {-115, 0}, {250, 220}, theme.gold, theme,
           leaderboard.gameObject());
  CustomButton* news = Shortcut(*row, "News", Names::NewsTitle(), {-385, 0}, {250, 220},
                                theme.success, theme, out.news.news->gameObject());
  eng::Handle<News> inbox(out.news.news);
  // A second listener beside the one that shows the panel, so that every tap on the shortcut also
  // asks for the news again.
  news->onClick().AddListener([inbox] {
    if (News* n = inbox.get()) n->RequestNews();
  });
  // Reaches 12 units past the button's top and right edges: 105 + 32 = 137 against 125, and 90 +
  // 32 = 122 against 110.
  GameObject* badge = Node(news->gameObject(), "Badge", {105, 90}, {64, 64});
  Paint(*badge, theme.danger, theme.circle)->SetRaycastTarget(false);
  data.newsCountText = Label(*badge, "Count", "", 32, theme.text);
  badge->SetActive(false);
  // The badge starts hidden with an empty count, and the data store receives both the node and its
  // text.
  data.newsBadge = badge;
  return out;
}

}  // namespace brimble
