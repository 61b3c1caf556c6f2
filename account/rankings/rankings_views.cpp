/*
 * Builds the league page, the leaderboard panel and a countdown block as trees of UI nodes. The
 * builders add the controlling component first and then store the widgets they create in its
 * handles. Rank rows in both pages come from BuildRankRow and share one set of medal sprites;
 * texts that depend on player or period data start empty. Taps on the period buttons, the
 * leaderboard tabs and the leaderboard's close button are wired here, while the league tabs are
 * handed back in the returned parts.
 */
#include "account/rankings/rankings_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tree.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/panel_parts.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using namespace panel_parts;
using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

// A row is 30 narrower than the 1020-wide list views, which leaves 15 on both sides when centred.
constexpr float kRowWidth = 990;
constexpr float kRowHeight = 140;
constexpr float kRowSpacing = 10;
constexpr float kTabsY = 1000;

constexpr Color kGold{1.0f, 0.78f, 0.24f, 1};
constexpr Color kSilver{0.8f, 0.83f, 0.9f, 1};
constexpr Color kBronze{0.84f, 0.53f, 0.3f, 1};
constexpr Color kOwnRow{0.38f, 0.27f, 0.7f, 1};

// A medal: a disc of `colour` with a darker ring, drawn once.
std::shared_ptr<eng::render::Sprite> Medal(Color colour) {
  constexpr int kSize = 96;
  auto texture = std::make_shared<eng::render::Texture>(kSize, kSize);
  auto& px = texture->mutablePixels();
  const float centre = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
      const float d = std::sqrt(dx * dx + dy * dy);
      // One pixel of soft edge: with the centre at 47.5, alpha is 1 up to a distance of 47, 0.5 at
      // 47.5 and 0 from 48 on, so the clamp also clears the corners.
      const float alpha = std::clamp(centre - d + 0.5f, 0.0f, 1.0f);
      // The ring is the outer 9 pixels, where d is above 38.5; there gold's red drops from 255 to
      // 178.
      const float shade = d > centre - 9 ? 0.7f : 1.0f;
      uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = static_cast<uint8_t>(colour.r * shade * 255);
      p[1] = static_cast<uint8_t>(colour.g * shade * 255);
      p[2] = static_cast<uint8_t>(colour.b * shade * 255);
      p[3] = static_cast<uint8_t>(alpha * 255);
    }
  }
  texture->MarkChanged();
  return eng::render::Sprite::Create(texture);
}

const std::array<std::shared_ptr<eng::render::Sprite>, 3>& Medals() {
  // Built on the first call and kept for the rest of the run, so rows share three textures instead
  // of drawing their own. The order matters: RankRow::SetRank picks the sprite at rank minus 1.
  static const std::array<std::shared_ptr<eng::render::Sprite>, 3> medals{
      Medal(kGold), Medal(kSilver), Medal(kBronze)};
  return medals;
}

// The parts every rank row has, filled into `row` (which sits at the row's root). Laid out
// right to left: the rank, the avatar, the name over the level.
void BuildRankRow(GameObject& node, RankRow& row, const PopupStyle& style,
                  const AvatarHolder::OpenProfileAction& profile) {
  // Positions are measured from the row's centre. In a 990-wide row the rank text spans 385 to
  // 495, the right edge, the avatar frame 264 to 376 and the name -130 to 250, which leaves the
  // left side free for a score.
  const auto& medals = Medals();
  row.medalTextures = medals;
  row.normalRankDisplayer = style.ButtonIn(style.boxRaised);
  row.playerRankDisplayer = style.ButtonIn(kOwnRow);
  eng::ui::Image* background = Paint(node, style.boxRaised, row.normalRankDisplayer);
  // The sprite is already made in the box colour, so the image is set to white to avoid tinting it
  // twice; the colour given above stays in use when there is no sprite.
  if (row.normalRankDisplayer) background->SetColor(Color::White());
  // The row's pictures do not catch taps; the avatar frame below keeps its raycast target, since
  // its button opens the profile.
  background->SetRaycastTarget(false);

  GameObject* rankBackground = Node(node, "RankBackground", {440, 0}, {84, 84});
  Paint(*rankBackground, style.box, style.circle)->SetRaycastTarget(false);
  row.rankBackground = rankBackground;
  GameObject* medal = Node(node, "Medal", {440, 0}, {96, 96});
  eng::ui::Image* medalImage = Paint(*medal, Color::White(), medals[0]);
  medalImage->SetType(eng::ui::Image::Type::Simple);
  medalImage->SetRaycastTarget(false);
  // Hidden until SetRank gets a rank of 1 to 3; the gold sprite above is just a starting picture.
  medal->SetActive(false);
  row.medal = medalImage;
  row.rank = Line(node, "Rank", "", {440, 0}, {110, 84}, 40, style.text);
  row.rank->SetBold(true);
  row.rank->SetDirection(eng::text::TextDirection::LeftToRight);

  GameObject* frame = Node(node, "Avatar", {320, 0}, {112, 112});
  Paint(*frame, style.box, style.circle);
  frame->AddComponent<eng::ui::Button>();
  AvatarHolder* avatar = AvatarParts(*frame, 100, {0, 54}, {56, 36});
  avatar->profile = profile;
  row.avatarHolder = avatar;

  row.playerName = Line(node, "Name", "", {60, 24}, {380, 60}, 40, style.text, HAlign::Right);
  Line(node, "LevelCaption", Names::RankLevelCaption(), {190, -32}, {120, 50}, 30, style.textMuted,
       HAlign::Right);
  row.level = Line(node, "Level", "", {90, -32}, {80, 50}, 30, kGold, HAlign::Right);
  // Must follow Paint, because Initialize looks up the Image on this node, and CheckUserId later
  // swaps that image's sprite.
  row.Initialize();
}

// A row of `T` (a rank row) in the list's content.
template <class T>
T* BuildListRow(GameObject& content, const char* name, float width, const PopupStyle& style,
                const AvatarHolder::OpenProfileAction& profile) {
  // T must derive from RankRow. The node gets a size but no position, as the layout of `content`
  // places it.
  GameObject* node = eng::ui::CreateUiObject(content, name);
  RectTransform::Of(*node)->SetSizeDelta({width, kRowHeight});
  auto* row = node->AddComponent<T>();
  BuildRankRow(*node, *row, style, profile);
  return row;
}

void AddScore(RankDisplayer& row, const PopupStyle& style) {
  GameObject& node = row.gameObject();
  row.score = Line(node, "Score", "", {-330, 18}, {260, 60}, 44, kGold);
  row.score->SetBold(true);
  Line(node, "ScoreCaption", Names::RankScoreCaption(), {-330, -34}, {260, 44}, 28,
       style.textMuted);
}

// A tab row: one button per tab, right to left, and their highlights over them.
void BuildTabs(GameObject& root, League& league, LeaguePageParts& parts, const PopupStyle& style) {
  // Five tabs of 188 and four gaps of 15 add up to 1000, the exact width of the tab row.
  constexpr float kTabWidth = 188;
  auto row = [&](const char* name) {
    GameObject* node = Node(root, name, {0, kTabsY}, {1000, 110});
    auto* layout = node->AddComponent<eng::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(15);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
    layout->SetReverseArrangement(true);  // the first tab on the right, where a line starts
    return std::pair{node, layout};
  };
  auto [buttons, buttonRow] = row("Tabs");
  auto [highlights, highlightRow] = row("SelectedTabs");
  league.unselectedIcons = buttonRow;
  league.selectedIcons = highlightRow;
  // The three arrays run in parallel: entry i of `selected` and `unselected` must belong to tab i,
  // and parts.tabs keeps the same order. The pointers lead to the page's own handles, so the loop
  // can fill them.
  const std::array<LeagueTab, 5> tabs{LeagueTab::daily, LeagueTab::weekly, LeagueTab::monthly,
                                      LeagueTab::seasonal, LeagueTab::allTime};
  std::array<eng::Handle<eng::GameObject>*, 5> selected{
      &league.dailySelectedTab, &league.weeklySelectedTab, &league.monthlySelectedTab,
      &league.seasonalSelectedTab, &league.allTimeSelectedTab};
  std::array<eng::Handle<CustomButton>*, 5> unselected{
      &league.dailyUnselectedTab, &league.weeklyUnselectedTab, &league.monthlyUnselectedTab,
      &league.seasonalUnselectedTab, &league.allTimeUnselectedTab};
  for (size_t i = 0; i < tabs.size(); ++i) {
    const std::string_view label = Names::LeagueTabName(tabs[i]);
    CustomButton* button =
        Button(*buttons, "Tab", label, {0, 0}, {kTabWidth, 100}, style.boxRaised, style, 38);
    *unselected[i] = button;
    parts.tabs[i] = button;
    // Both rows use the same size, spacing and alignment, so a highlight falls exactly on its
    // button; with raycasts off it does not catch taps.
    GameObject* mark = Node(*highlights, "Selected", {0, 0}, {kTabWidth, 100});
    const auto sprite = style.ButtonIn(style.neutral);
    Paint(*mark, sprite ? Color::White() : style.neutral, sprite)->SetRaycastTarget(false);
    Label(*mark, "Label", label, 38, style.onButton)->SetBold(true);
    // Shown for the page's first layout, which places them for good; the page then hides all
    // but the selected one.
    *selected[i] = mark;
  }
}

// The period buttons: each names the other period and swaps with its twin when tapped.
void BuildPeriodButtons(GameObject& root, League& league, const PopupStyle& style) {
  // Both buttons take the same place, so one is active at a time. The page opens on the current
  // period, hence the button for the previous one starts visible.
  const Vec2 at{270, 860}, size{400, 96};
  CustomButton* previous = Button(root, "PreviousPeriod", "", at, size, style.neutral, style, 36);
  CustomButton* current = Button(root, "CurrentPeriod", "", at, size, style.neutral, style, 36);
  current->gameObject().SetActive(false);
  league.previousLeagueButton = previous;
  league.currentLeagueButton = current;
  league.previousLeague = previous->gameObject().GetComponentInChildren<Text>(true);
  league.currentLeague = current->gameObject().GetComponentInChildren<Text>(true);
  // The listeners hold handles, not pointers, and test them at each tap, so a node or page that
  // has gone by then is skipped.
  eng::Handle<League> page(&league);
  eng::Handle<GameObject> previousNode(&previous->gameObject());
  eng::Handle<GameObject> currentNode(&current->gameObject());
  // `load` is the page to fetch: the previous-period button loads page 2 and gives way to its
  // twin, which loads page 1 and gives way in turn. The swap comes before the request, so it does
  // not wait for a reply.
  auto swap = [page, previousNode, currentNode](int32_t load, bool showCurrent) {
    return [=] {
      if (GameObject* p = previousNode.get()) p->SetActive(!showCurrent);
      if (GameObject* c = currentNode.get()) c->SetActive(showCurrent);
      if (League* l = page.get()) l->LoadCurrentActiveLeaderBoard(load);
    };
  };
  previous->onClick().AddListener(swap(2, true));
  current->onClick().AddListener(swap(1, false));
}

void BuildCountdown(GameObject& root, League& league, const PopupStyle& style) {
  GameObject* holder = Node(root, "RemainingTime", {-250, 860}, {480, 96});
  Paint(*holder, style.boxRaised, style.button)->SetRaycastTarget(false);
  Line(*holder, "Caption", Names::LeagueEndsIn(), {150, 0}, {160, 80}, 34, style.textMuted,
       HAlign::Right);
  league.remainingTime = Line(*holder, "Time", "", {-60, 0}, {260, 80}, 40, style.text);
  league.remainingTime->SetDirection(eng::text::TextDirection::LeftToRight);
  league.remainingTimeHolder = holder;
}

void BuildPrizes(GameObject& root, League& league, const PopupStyle& style) {
  GameObject* strip = Node(root, "Prizes", {0, 690}, {1000, 230});
  Paint(*strip, style.boxRaised, style.panel)->SetRaycastTarget(false);
  Line(*strip, "Title", Names::LeaguePrizesTitle(), {0, 88}, {600, 50}, 32, style.textMuted);
  const std::array<std::pair<eng::Handle<Text>*, eng::Handle<Text>*>, 3> texts{
      std::pair{&league.rank1CoinReward, &league.rank1GemReward},
      std::pair{&league.rank2CoinReward, &league.rank2GemReward},
      std::pair{&league.rank3CoinReward, &league.rank3GemReward}};
  const auto& medals = Medals();
  for (size_t r = 0; r < 3; ++r) {
    // Rank 1 stands on the right: x is 330, 0 and -330. For rank 1 the medal's centre is at 450
    // and its edge at 490, inside the strip's half width of 500.
    const float x = 330.0f - 330.0f * static_cast<float>(r);
    GameObject* medal = Node(*strip, "Medal", {x + 120, -20}, {80, 80});
    Paint(*medal, Color::White(), medals[r])->SetRaycastTarget(false);
    Line(*medal, "Rank", std::to_string(r + 1), {0, 0}, {80, 80}, 36, style.box)->SetBold(true);
    *texts[r].first = Line(*strip, "Coins", "", {x - 30, 12}, {200, 56}, 36, style.text);
    *texts[r].second = Line(*strip, "Gems", "", {x - 30, -50}, {200, 56}, 36, style.text);
  }
}

}  // namespace

// The League component is added before the sections, which write into its handles. `poolSize`
// fixes how many row nodes exist, however many players a reply brings. It should cover the rows in
// view: the list is 1580 high and a row with its gap takes 150, so 10 fit whole and up to 12 can
// show in part.
LeaguePageParts BuildLeaguePage(GameObject& parent, const PopupStyle& style,
                                const AvatarHolder::OpenProfileAction& profile, int poolSize) {
  LeaguePageParts parts;
  PanelRootParts panel = PanelRoot(parent, "League", Names::LeagueTitle(), style);
  GameObject* root = panel.root;
  parts.closeButton = panel.close;
  auto* league = root->AddComponent<League>();
  parts.league = league;
  BuildTabs(*root, *league, parts, style);
  BuildPeriodButtons(*root, *league, style);
  BuildCountdown(*root, *league, style);
  BuildPrizes(*root, *league, style);

  ScrollParts list = ScrollList(*root, "Players", {0, -225}, {1020, 1580}, style, kRowSpacing);
  auto* pooler = list.view->AddComponent<ObjectPoolingForScroll>();
  pooler->content = RectTransform::Of(list.column->gameObject());
  pooler->displayArea = RectTransform::Of(*list.view);
  pooler->verticalLayoutGroup = list.column;
  for (int i = 0; i < poolSize; ++i) {
    auto* row =
        BuildListRow<RankDisplayer>(list.column->gameObject(), "Rank", kRowWidth, style, profile);
    AddScore(*row, style);
    pooler->objects.emplace_back(RectTransform::Of(row->gameObject()));
  }
  league->objectPooler = pooler;

  // The player's own row is outside the scrolling list, so it stays put: the list ends at y -1015
  // and this row spans -1040 to -1180.
  GameObject* own = Node(*root, "ThisUser", {0, -1110}, {1020, kRowHeight});
  auto* thisUser = own->AddComponent<RankDisplayer>();
  BuildRankRow(*own, *thisUser, style, profile);
  AddScore(*thisUser, style);
  league->thisUser = thisUser;
  return parts;
}

// Builds two lists under one panel, top users and nearby users, that differ in name, tab position
// and `nearbyOnly`. `lastAvailablePage` goes to both managers unchanged.
LeaderboardParts BuildLeaderboardPanel(GameObject& parent, const PopupStyle& style,
                                       const AvatarHolder::OpenProfileAction& profile, int poolSize,
                                       int lastAvailablePage) {
  LeaderboardParts parts;
  PanelRootParts panelRoot = PanelRoot(parent, "Leaderboard", Names::LeaderboardTitle(), style);
  GameObject* root = panelRoot.root;
  parts.closeButton = panelRoot.close;
  auto* panel = root->AddComponent<Leaderboard>();
  parts.leaderboard = panel;
  // The close button ends the panel's way, resetting both lists.
  parts.closeButton->onClick().RemoveAllListeners();
  parts.closeButton->onClick().AddListener(eng::BindAlive(panel, &Leaderboard::CloseLeaderBoard));

  const Vec2 topAt{250, kTabsY}, nearbyAt{-250, kTabsY}, tabSize{460, 110};
  auto list = [&](const char* name, Vec2 tabAt, bool nearby) {
    // The list's root also holds its tab's highlight, so the shown list marks its tab.
    GameObject* holder = Filler(*root, name);
    // The mark is 16 larger than the tab in width and height, so a rim of 8 shows around the
    // button, which is added later and drawn on top.
    GameObject* mark = Node(*holder, "Selected", tabAt, {tabSize.x + 16, tabSize.y + 16});
    Paint(*mark, style.neutral, style.button)->SetRaycastTarget(false);
    ScrollParts scroll = ScrollList(*holder, "View", {0, -120}, {1020, 2060}, style, kRowSpacing);
    auto* manager = holder->AddComponent<LeaderBoardObjectManager>();
    manager->layoutGroup = scroll.column;
    manager->scrollRect = scroll.scroll;
    manager->leaderboardManager = panel;
    manager->nearbyOnly = nearby;
    manager->lastAvailablePage = lastAvailablePage;
    manager->goToUser = {0.8f, eng::EaseType::OutCubic};
    for (int i = 0; i < poolSize; ++i) {
      auto* row = BuildListRow<TopUserDisplayer>(scroll.column->gameObject(), "Player", kRowWidth,
                                                 style, profile);
      row->gameObject().SetActive(false);
      manager->rankDisplayers.emplace_back(row);
    }
    return manager;
  };
  parts.top = list("TopUsers", topAt, false);
  parts.nearby = list("NearbyUsers", nearbyAt, true);
  // The panel opens on the top users; hiding this holder also hides its tab's mark.
  parts.nearby->gameObject().SetActive(false);
  panel->leaderboardObjectManager = parts.top;
  panel->nearbyLeaderboardObjectManager = parts.nearby;

  // The tabs belong to the root, not to a list's holder, so both stay tappable whichever list is
  // hidden.
  parts.topTab =
      Button(*root, "TopTab", Names::TopUsersTab(), topAt, tabSize, style.boxRaised, style);
  parts.nearbyTab = Button(*root, "NearbyTab", Names::NearbyUsersTab(), nearbyAt, tabSize,
                           style.boxRaised, style);
  parts.topTab->onClick().AddListener(eng::BindAlive(panel, &Leaderboard::SelectTopUsersPanel));
  parts.nearbyTab->onClick().AddListener(
      eng::BindAlive(panel, &Leaderboard::SelectNearbyUsersPanel));
  return parts;
}

RemainingTimeDisplayer* BuildRemainingTime(GameObject& parent, const PopupStyle& style,
                                           LeagueTab tab, float y, float width) {
  GameObject* node = Node(parent, "RemainingTime", {0, y}, {width, 110});
  auto* timer = node->AddComponent<RemainingTimeDisplayer>();
  timer->tab = tab;
  GameObject* fields = Filler(*node, "Fields");
  // The fields hang under a node of their own, so they can be hidden together while the timer
  // component stays active.
  timer->displayer = fields;
  // Four equal cells: with a width of 800 a cell is 200, and the centres fall at 300, 100, -100
  // and -300 for days, hours, minutes and seconds.
  const float cell = width / 4;
  const std::array<std::pair<eng::Handle<Text>*, std::string_view>, 4> order{
      std::pair{&timer->remainingTimeDays, Names::Day()},
      std::pair{&timer->remainingTimeHours, Names::Hour()},
      std::pair{&timer->remainingTimeMinutes, Names::Minute()},
      std::pair{&timer->remainingTimeSeconds, Names::Second()}};
  for (size_t i = 0; i < order.size(); ++i) {
    // Days on the right, where the line starts.
    const float x = width / 2 - cell * (static_cast<float>(i) + 0.5f);
    *order[i].first = Line(*fields, "Value", "", {x, 18}, {cell, 60}, 44, style.text);
    (*order[i].first)->SetBold(true);
    Line(*fields, "Unit", order[i].second, {x, -34}, {cell, 40}, 26, style.textMuted);
  }
  return timer;
}

}  // namespace brimble
