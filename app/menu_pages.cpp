/*
 * Builds the menu's object tree in code and returns raw pointers to the parts that other builders
 * wire up. The page index ties everything together: the strip, the titles, the tones, the
 * pictograms and the bar's slots and icons all use the same left-to-right numbering. The strip of
 * pages has to exist before the bottom bar, which takes it as its menu, and the pager is wired
 * last because it refers to the strip, both bars and one of the pages. A tap on a bar icon goes
 * through the bar's ChangePage.
 */
#include "app/menu_pages.h"

#include <string>
#include <string_view>

#include "app/top_bar.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

constexpr float kBarHeight = 250;
constexpr float kBarMargin = 14;
// The start page's slot is at 0, so the five slots lie at -408, -204, 0, 204 and 408.
constexpr float kSlotSpacing = 204;  // between the bar's slots
constexpr float kIconShift = 22;     // how far icons step aside for the current one
constexpr float kIconSize = 116;
constexpr float kTitleY = 1260 - 400;  // below the top bar

// Gives both the heading of a page and the name under its bar icon, so the two can't differ. An
// index without a case of its own gets the event page's title.
std::string_view PageTitle(int page) {
  switch (page) {
    case kShopPage:
      return Names::ShopPageTitle();
    case kFriendsPage:
      return Names::FriendsPageTitle();
    case kTablesPage:
      return Names::TablesPageTitle();
    case kGroupsPage:
      return Names::GroupsPageTitle();
    default:
      return Names::EventPageTitle();
  }
}

// Holds the theme by reference, so a Drawer must not outlive the theme it was made with. Here it
// lives only as long as the call that builds the menu.
struct Drawer {
  const Theme& theme;

  // A simple drawing of what a page holds, `d` units across, in `ink` on `ground`.
  void Pictogram(GameObject& parent, int page, float d, Color ink, Color ground) {
    // Each offset and size below is a fraction of `d`, so one drawing serves the large mark on a
    // page (260) and the small one on a bar icon (about 67).
    GameObject* box = Node(parent, "Pictogram", {0, 0}, {d, d});
    const auto& round = theme.circle;
    const auto& card = theme.button;
    switch (page) {
      case kShopPage:  // a bag
        Shape(*box, {0, 0.16f * d}, {0.52f * d, 0.52f * d}, ink, round);
        // The smaller circle in the ground colour turns the first one into a ring 0.1 d thick, the
        // handle. The bag's body comes last to cover the ring's lower part: it reaches up to 0.14
        // d, while the ring spans -0.1 d to 0.42 d.
        Shape(*box, {0, 0.16f * d}, {0.32f * d, 0.32f * d}, ground, round);
        Shape(*box, {0, -0.16f * d}, {0.84f * d, 0.6f * d}, ink, card);
        break;
      case kFriendsPage:  // two people
        for (float side : {-1.0f, 1.0f}) {
          Shape(*box, {side * 0.24f * d, 0.18f * d}, {0.32f * d, 0.32f * d}, ink, round);
          Shape(*box, {side * 0.24f * d, -0.24f * d}, {0.4f * d, 0.34f * d}, ink, theme.pill);
        }
        break;
      case kTablesPage: {  // two cards fanned out
        // A copy of the ink at 60% of its alpha, so that the rear card looks fainter. It is drawn
        // first and the front card then overlaps it.
        Color back = ink;
        back.a *= 0.6f;
        Shape(*box, {-0.14f * d, 0}, {0.52f * d, 0.76f * d}, back, card, 14);
        Shape(*box, {0.12f * d, 0}, {0.52f * d, 0.76f * d}, ink, card, -10);
        Shape(*box, {0.12f * d, 0}, {0.2f * d, 0.2f * d}, ground, round);
        break;
      }
      case kGroupsPage:  // three people
        for (float side : {-1.0f, 1.0f}) {
          Shape(*box, {side * 0.36f * d, 0.1f * d}, {0.24f * d, 0.24f * d}, ink, round);
          Shape(*box, {side * 0.36f * d, -0.22f * d}, {0.26f * d, 0.26f * d}, ink, theme.pill);
        }
        Shape(*box, {0, 0.2f * d}, {0.32f * d, 0.32f * d}, ink, round);
        Shape(*box, {0, -0.2f * d}, {0.36f * d, 0.36f * d}, ink, theme.pill);
        break;
      default:  // a cup
        Shape(*box, {0, 0.14f * d}, {0.64f * d, 0.6f * d}, ink, round);
        // The stem spans -0.35 d to -0.05 d and so runs into both the bowl, which ends at -0.16 d,
        // and the foot, which starts at -0.29 d. A shorter stem could leave a gap.
        Shape(*box, {0, -0.2f * d}, {0.14f * d, 0.3f * d}, ink, nullptr);
        Shape(*box, {0, -0.36f * d}, {0.52f * d, 0.14f * d}, ink, theme.pill);
        break;
    }
  }
};

// The colour of a page's bar icon. The friends page takes its tone from the popup style, the
// others from the theme, and an index without a case gets the event page's.
Color Tone(const Theme& theme, const PopupStyle& style, int page) {
  switch (page) {
    case kShopPage:
      return theme.gold;
    case kFriendsPage:
      return style.neutral;
    case kTablesPage:
      return theme.primary;
    case kGroupsPage:
      return theme.warning;
    default:
      return theme.danger;
  }
}

void BuildPage(Drawer& draw, GameObject& page, int index, const PopupStyle& style) {
  const Theme& theme = draw.theme;
  GameObject* title = Node(page, "Title", {0, kTitleY}, {620, 120});
  // Decorations give up their raycast target so that a press on them reaches the page behind,
  // which the pager needs for its swipes.
  Paint(*title, theme.surface, theme.pill)->SetRaycastTarget(false);
  Label(*title, "Text", PageTitle(index), 56, style.text)->SetBold(true);
  // These three pages end here with their title, so the mark below is made for the friends and
  // groups pages only.
  if (index == kTablesPage || index == kShopPage || index == kEventPage) return;
  // Until its screen exists the page shows what it will hold, faintly.
  Color faint = theme.surfaceRaised;
  GameObject* mark = Node(page, "Placeholder", {0, 80}, {420, 420});
  Paint(*mark, theme.surface, theme.circle)->SetRaycastTarget(false);
  // The ground matches the disc painted just above, so the parts cut out of a drawing look like
  // holes in it.
  draw.Pictogram(*mark, index, 260, faint, theme.surface);
}

// Needs `parts.strip` to be set already, and fills in `parts.bar`, `parts.icons` and
// `parts.friendsBadge`.
void BuildBottomBar(Drawer& draw, GameObject& menu, MenuPages& parts, const PopupStyle& style) {
  const Theme& theme = draw.theme;
  GameObject* barNode = eng::ui::CreateUiObject(menu, "BottomBar");
  RectTransform* brt = RectTransform::Of(*barNode);
  // Anchored along the menu's whole bottom edge, so the width in the size delta is relative: -28
  // leaves 14 units free on each side. The height is absolute, and a centre at 14 + 125 = 139
  // leaves the same margin below.
  brt->SetAnchors({0, 0}, {1, 0});
  brt->SetAnchoredPosition({0, kBarMargin + kBarHeight / 2});
  brt->SetSizeDelta({-2 * kBarMargin, kBarHeight});
  Paint(*barNode, theme.surface, theme.panel);
  auto* bar = barNode->AddComponent<BottomBarBehaviour>();
  parts.bar = bar;
  bar->pageCount = kMenuPageCount;
  bar->menu = parts.strip;
  bar->selectedIconScale = 1.25f;
  bar->selectedIconPositionY = 36;

  auto slotX = [](int j) { return static_cast<float>(j - kTablesPage) * kSlotSpacing; };
  // The marker starts under the start page's icon and is made before the icons so that it lies
  // behind them.
  GameObject* marker = Node(*barNode, "SelectedBar", {slotX(kTablesPage), 0}, {200, 214});
  Paint(*marker, theme.surfaceRaised, theme.panel)->SetRaycastTarget(false);
  bar->selectedBar = RectTransform::Of(*marker);
  // Unpainted nodes that only record positions. Page order matters here and in the two lists
  // below, since an entry's place in the list is its page index.
  for (int j = 0; j < kMenuPageCount; ++j) {
    GameObject* slot = Node(*barNode, "Slot", {slotX(j), 0}, {10, 10});
    bar->selectedBarPositionsOrderLeftToRight.emplace_back(RectTransform::Of(*slot));
  }
  for (int j = 0; j + 1 < kMenuPageCount; ++j) {
    // A separator stands midway between two slots: the first is at (-408 - 204) / 2 = -306, with
    // its two resting places at -328 and -284.
    const float x = (slotX(j) + slotX(j + 1)) / 2;
    GameObject* sep = Node(*barNode, "Space", {x, 0}, {4, 120});
    Paint(*sep, theme.surfaceRaised, nullptr)->SetRaycastTarget(false);
    auto* space = sep->AddComponent<Spaces>();
    // The resting places are children of the bar, not of the separator, as they would otherwise
    // move along with it.
    space->leftPosition = RectTransform::Of(*Node(*barNode, "Left", {x - kIconShift, 0}, {1, 1}));
    space->rightPosition = RectTransform::Of(*Node(*barNode, "Right", {x + kIconShift, 0}, {1, 1}));
    bar->SpacesOrderLeftToRight.emplace_back(space);
  }
  for (int j = 0; j < kMenuPageCount; ++j) {
    // Icons start out as if the start page had just been chosen: those left of it stand at their
    // left place and those right of it at their right place. Icon 1 is at -204 - 22 = -226, icon 3
    // at 226 and icon 2 stays at 0.
    const float shift = j < kTablesPage ? -kIconShift : (j > kTablesPage ? kIconShift : 0);
    GameObject* iconNode = Node(*barNode, "Icon", {slotX(j) + shift, 8}, {kIconSize, kIconSize});
    Paint(*iconNode, Tone(theme, style, j), theme.circle);
    // The same tone paints the icon's disc and serves as the drawing's ground, so both calls must
    // use the same index.
    draw.Pictogram(*iconNode, j, kIconSize * 0.58f, theme.onPrimary, Tone(theme, style, j));
    auto* icon = iconNode->AddComponent<Icon>();
    icon->leftPosition =
        RectTransform::Of(*Node(*barNode, "Left", {slotX(j) - kIconShift, 8}, {1, 1}));
    icon->rightPosition =
        RectTransform::Of(*Node(*barNode, "Right", {slotX(j) + kIconShift, 8}, {1, 1}));
    bar->IconsOrderLeftToRight.emplace_back(icon);
    GameObject* name = Node(*iconNode, "Name", {0, -84}, {200, 46});
    Label(*name, "Text", PageTitle(j), 30, style.text)->SetBold(true);
    auto* button = iconNode->AddComponent<CustomButton>();
    // The listener holds a handle, not the pointer, so a tap that comes after the bar is gone does
    // nothing.
    eng::Handle<BottomBarBehaviour> barHandle(bar);
    button->onClick().AddListener([barHandle, j] {
      if (BottomBarBehaviour* b = barHandle.get()) b->ChangePage(j);
    });
    parts.icons[static_cast<size_t>(j)] = button;
    if (j == kFriendsPage) {
      // A child of the icon, so it moves and scales with it. Its centre is about 62 units from the
      // icon's, just past the disc's radius of 58, which puts the dot on the rim.
      GameObject* badge = Node(*iconNode, "Badge", {44, 44}, {34, 34});
      Paint(*badge, theme.danger, theme.circle)->SetRaycastTarget(false);
      badge->SetActive(false);
      parts.friendsBadge = badge;
    }
  }
}

}  // namespace

MenuPages BuildMenuPages(GameObject& menu, const Theme& theme, const PopupStyle& style) {
  Drawer draw{theme};
  MenuPages parts;
  // The pager sits on the menu itself, above the pages and both bars in the tree, and its
  // references stay unset until the end of this function.
  parts.pager = menu.AddComponent<TwoDirectionScroll>();

  GameObject* pagesNode = Filler(menu, "Pages");
  parts.pagesView = pagesNode->AddComponent<eng::ui::ScrollRect>();
  parts.pagesView->SetAxes(true, false);
  GameObject* stripNode = eng::ui::CreateUiObject(*pagesNode, "Menus");
  parts.strip = RectTransform::Of(*stripNode);
  // Stretched over the full height but anchored to the centre across, so the zero size delta means
  // full height and no width of its own yet.
  parts.strip->SetAnchors({0.5f, 0}, {0.5f, 1});
  parts.strip->SetSizeDelta({0, 0});
  auto* row = stripNode->AddComponent<eng::ui::HorizontalLayoutGroup>();
  // Half a gap at each end plus whole gaps between the pages makes exactly one gap per page. With
  // a gap of 40 that is 20 + 4 * 40 + 20 = 200, or 5 * 40, so moving by one page is always the
  // page's width plus one gap.
  const int gap = static_cast<int>(TwoDirectionScroll::kPageGap / 2);
  row->SetPadding({gap, gap, 0, 0});
  row->SetSpacing(TwoDirectionScroll::kPageGap);
  row->SetChildControlSize(true, true);
  row->SetChildForceExpand(true, true);
  parts.pagesView->SetContent(parts.strip);
  for (int j = 0; j < kMenuPageCount; ++j) {
    const std::string name = "Page " + std::to_string(j);
    GameObject* page = eng::ui::CreateUiObject(*stripNode, name.c_str());
    // Opaque and hit, so that a press anywhere on a page reaches the pager.
    Paint(*page, theme.background, nullptr);
    parts.pages[static_cast<size_t>(j)] = RectTransform::Of(*page);
    BuildPage(draw, *page, j, style);
  }

  // Both bars come after the pages so that they are drawn over them.
  parts.data = BuildTopBar(menu, theme, style);
  BuildBottomBar(draw, menu, parts, style);

  parts.pager->menus = parts.strip;
  parts.pager->horizontalScrollRect = parts.pagesView;
  parts.pager->bottomBar = parts.bar;
  parts.pager->groupPage = parts.pages[kGroupsPage];
  parts.pager->topBar = &parts.data->gameObject();
  parts.data->bottomBar = parts.bar;
  return parts;
}

}  // namespace brimble
