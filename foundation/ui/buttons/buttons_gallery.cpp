/*
 * Builds a sample screen under a given canvas: five pages side by side, a top bar and a bottom bar
 * that turns the pages. BuildButtonsGallery lays out the tree, with BuildHomePage filling page 2
 * and BuildBottomBar creating the bar, its slots and its icons. Builder's helpers make the
 * objects, and `parts` gathers those the caller gets back. Order matters: the strip exists before
 * the bar that moves it, and the pager is connected last, when the bar, group page and top bar are
 * there. Listeners copy pointers and values, since Builder and the local `parts` end with the
 * build.
 */
#include "foundation/ui/buttons/buttons_gallery.h"

#include <memory>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

// Indexed by page number from left to right, so it needs kPages entries; the names serve as object
// names, titles and icon labels.
constexpr const char* kPageNames[] = {"فروشگاه", "دوستان", "خانه", "گروه", "رویداد"};
constexpr int kPages = 5;
constexpr float kSlotSpacing = 204;  // between the bar's slots
constexpr float kIconShift = 26;     // how far icons step aside for the current one

// Digits are appended as strings because each takes more than one byte in UTF-8; 1250 becomes
// ۱۲۵۰, and a minus sign is kept.
std::string PersianNumber(int n) {
  static const char* kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string out;
  for (char c : std::to_string(n)) out += c == '-' ? std::string("-") : kDigits[c - '0'];
  return out;
}

// The shop's hint bubble as the bar sees it: always wanting to show here.
class GalleryHint : public eng::Component, public DailyRewardHintView {
 public:
  bool IsActive() const override { return true; }
};

// Holds the style by reference, so the style must outlive the builder.
struct Builder {
  const eng::ui::GalleryStyle& s;

  GameObject* Node(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                   Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = eng::ui::CreateUiObject(parent, name);
    RectTransform* rt = RectTransform::Of(*o);
    // Both anchors at one point make the size delta the real size and the position an offset from
    // that point: anchor {0.5, 1} with position {0, -420} puts the pivot 420 below the parent's
    // top centre.
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return o;
  }
  Image* Fill(GameObject& o, Color c, const std::shared_ptr<eng::render::Sprite>& sprite,
              bool hits = true) {
    auto* img = o.AddComponent<Image>();
    img->SetColor(c);
    img->SetRaycastTarget(hits);
    if (sprite) {
      img->SetSprite(sprite);
      img->SetType(Image::Type::Sliced);
    }
    return img;
  }
  Text* Label(GameObject& parent, const std::string& value, float size, Color c,
              HAlign align = HAlign::Center, bool bold = false) {
    GameObject* o = eng::ui::CreateUiObject(parent, "Label");
    RectTransform::Of(*o)->Stretch({12, 0, 12, 0});
    auto* t = o->AddComponent<Text>();
    t->SetText(value);
    t->SetFontSize(size);
    t->SetBold(bold);
    t->SetColor(c);
    t->SetAlignment(align);
    // The text lies over its parent, so it must let taps through to a button below it.
    t->SetRaycastTarget(false);
    return t;
  }
  CustomButton* Button(GameObject& parent, const char* name, const std::string& label, Vec2 pos,
                       Vec2 size, Color c, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = Node(parent, name, pos, size, anchor);
    Fill(*o, c, s.button);
    auto* b = o->AddComponent<CustomButton>();
    if (!label.empty()) Label(*o, label, 40, s.onPrimary, HAlign::Center, true);
    return b;
  }
};

void BuildHomePage(Builder& b, GameObject& page, ButtonsGalleryParts& parts) {
  const eng::ui::GalleryStyle& s = b.s;
  // The profile button does what a tap on the avatar does: open the tooltip.
  GameObject* profileRow = b.Node(page, "Profile", {0, -420}, {900, 150}, {0.5f, 1});
  parts.tooltip = profileRow->AddComponent<ToolTip>();
  CustomButton* avatar = b.Button(*profileRow, "Avatar", "", {330, 0}, {140, 140}, s.gold);
  avatar->gameObject().GetComponent<Image>()->SetSprite(s.circle);
  CustomButton* profile =
      b.Button(*profileRow, "ProfileButton", "پروفایل من", {20, 0}, {420, 120}, s.surfaceRaised);
  GameObject* bubble = b.Node(*profileRow, "Tooltip", {-300, 0}, {300, 110});
  b.Fill(*bubble, s.warning, s.pill, false);
  b.Label(*bubble, "سطح ۷ — ۳۲ برد", 30, s.background, HAlign::Center, true);
  // Hidden at first; the listener below reads this state to choose between opening and closing.
  bubble->SetActive(false);
  parts.tooltip->profile = profile;
  parts.tooltip->avatarHolder = avatar;
  parts.tooltip->tooltip = bubble;
  ToolTip* tip = parts.tooltip;
  avatar->onClick().AddListener(
      [tip, bubble] { bubble->activeSelf() ? tip->CloseToolTips() : tip->OpenTooltips(); });

  parts.play = b.Button(page, "Play", "بازی کن", {0, -640}, {620, 170}, s.primary, {0.5f, 1});

  // A stepper that repeats while held, slowly and then fast.
  GameObject* stepper = b.Node(page, "Stepper", {0, -860}, {700, 150}, {0.5f, 1});
  b.Fill(*stepper, s.surfaceRaised, s.pill, false);
  parts.plus = b.Button(*stepper, "Plus", "+", {250, 0}, {140, 120}, s.primary);
  parts.minus = b.Button(*stepper, "Minus", "-", {-250, 0}, {140, 120}, s.danger);
  GameObject* countNode = b.Node(*stepper, "Count", {0, 0}, {300, 120});
  parts.count = b.Label(*countNode, PersianNumber(4), 56, s.text, HAlign::Center, true);
  // Shared by both listeners, which keep the number alive after this function returns; the start
  // value must match the label's 4 above.
  auto value = std::make_shared<int>(4);
  Text* count = parts.count;
  parts.plus->SetOnHoldAndClick([value, count] { count->SetText(PersianNumber(++*value)); },
                                HoldTriggerType::SlowToFast);
  // Stops at 0: from 1 a step gives 0, and a further step gives 0 again. Plus has no upper bound.
  parts.minus->SetOnHoldAndClick(
      [value, count] { count->SetText(PersianNumber(*value > 0 ? --*value : 0)); },
      HoldTriggerType::SlowToFast);

  // A vertical list inside the page: steep drags scroll it, flat ones turn the page.
  GameObject* view = b.Node(page, "List", {0, -1420}, {900, 760}, {0.5f, 1});
  b.Fill(*view, s.surface, s.panel);
  view->AddComponent<eng::ui::RectMask>();
  parts.list = view->AddComponent<CustomScrollRect>();
  parts.list->SetAxes(false, true);
  GameObject* content = eng::ui::CreateUiObject(*view, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // Pinned to the view's top edge with the pivot there, so the content grows downwards as its
  // height is fitted.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({20, 20, 20, 20});
  column->SetSpacing(14);
  column->SetChildForceExpand(true, false);
  // Without this the height would stay 0. Twelve rows of 110, eleven gaps of 14 and two paddings
  // of 20 make 1514, about twice the view's 760, so there is something to scroll.
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  // Rows are labelled from 1 but stored from 0, so parts.rows[0] is the row labelled 1.
  for (int i = 1; i <= 12; ++i) {
    GameObject* row = eng::ui::CreateUiObject(*content, "Row");
    row->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(110);
    b.Fill(*row, i % 2 ? s.surfaceRaised : s.background, s.button);
    parts.rows.push_back(row->AddComponent<CustomButton>());
    b.Label(*row, "میز " + PersianNumber(i) + " — Player" + std::to_string(i), 36, s.text,
            HAlign::Right);
  }
  parts.list->SetContent(crt);
}

void BuildBottomBar(Builder& b, GameObject& menu, RectTransform& strip,
                    ButtonsGalleryParts& parts) {
  const eng::ui::GalleryStyle& s = b.s;
  GameObject* barNode = eng::ui::CreateUiObject(menu, "BottomBar");
  RectTransform* brt = RectTransform::Of(*barNode);
  brt->SetAnchors({0, 0}, {1, 0});
  // Half the height of 240: with a centred pivot the bar's lower edge meets the bottom of the
  // menu.
  brt->SetAnchoredPosition({0, 120});
  brt->SetSizeDelta({0, 240});
  b.Fill(*barNode, s.surfaceRaised, nullptr);
  auto* bar = barNode->AddComponent<BottomBarBehaviour>();
  parts.bar = bar;
  bar->pageCount = kPages;
  bar->menu = &strip;
  bar->selectedIconScale = 1.3f;
  bar->selectedIconPositionY = 30;

  // Centres the slots on page 2: pages 0 to 4 fall at -408, -204, 0, 204 and 408. The 2 goes with
  // kPages being 5.
  auto slotX = [](int j) { return (static_cast<float>(j) - 2) * kSlotSpacing; };
  GameObject* marker = b.Node(*barNode, "SelectedBar", {slotX(2), 0}, {196, 170});
  b.Fill(*marker, s.primary, s.panel, false);
  bar->selectedBar = RectTransform::Of(*marker);
  for (int j = 0; j < kPages; ++j) {
    GameObject* slot = b.Node(*barNode, "Slot", {slotX(j), 0}, {10, 10});
    bar->selectedBarPositionsOrderLeftToRight.emplace_back(RectTransform::Of(*slot));
  }
  // One separator fewer than pages, each halfway between two slots: the first is at -306, with
  // resting places at -332 and -280.
  for (int j = 0; j + 1 < kPages; ++j) {
    float x = (slotX(j) + slotX(j + 1)) / 2;
    GameObject* sep = b.Node(*barNode, "Space", {x, 0}, {4, 110});
    b.Fill(*sep, s.textMuted, nullptr, false);
    auto* space = sep->AddComponent<Spaces>();
    // The resting places are children of the bar, not of the separator, or they would move along
    // with it.
    space->leftPosition = RectTransform::Of(*b.Node(*barNode, "Left", {x - kIconShift, 0}, {1, 1}));
    space->rightPosition =
        RectTransform::Of(*b.Node(*barNode, "Right", {x + kIconShift, 0}, {1, 1}));
    bar->SpacesOrderLeftToRight.emplace_back(space);
  }
  // One colour per page, so its length must keep up with kPages.
  const Color tones[] = {s.gold, s.primary, s.warning, s.danger, s.textMuted};
  for (int j = 0; j < kPages; ++j) {
    // Icons start as they rest with page 2 current: page 0 at -434, page 2 at 0, page 4 at 434.
    // The bar's start step places the middle icon alone, so the others have to be right from here.
    float x = slotX(j) + (j < 2 ? -kIconShift : (j > 2 ? kIconShift : 0));
    GameObject* iconNode = b.Node(*barNode, "Icon", {x, 0}, {110, 110});
    b.Fill(*iconNode, tones[j], s.circle);
    auto* icon = iconNode->AddComponent<Icon>();
    icon->leftPosition =
        RectTransform::Of(*b.Node(*barNode, "Left", {slotX(j) - kIconShift, 0}, {1, 1}));
    icon->rightPosition =
        RectTransform::Of(*b.Node(*barNode, "Right", {slotX(j) + kIconShift, 0}, {1, 1}));
    bar->IconsOrderLeftToRight.emplace_back(icon);
    GameObject* name = b.Node(*iconNode, "Name", {0, -78}, {200, 44});
    b.Label(*name, kPageNames[j], 28, s.text, HAlign::Center, true);
    auto* button = iconNode->AddComponent<CustomButton>();
    button->onClick().AddListener([bar, j] { bar->ChangePage(j); });
    parts.icons.push_back(button);
  }
  // The shop's hint bubble, above the shop's icon.
  GameObject* hint = b.Node(*barNode, "DailyRewardHint", {slotX(0), 190}, {220, 80});
  b.Fill(*hint, s.warning, s.pill, false);
  b.Label(*hint, "جایزه!", 32, s.background, HAlign::Center, true);
  // The bar hides this on page 0 and, as IsActive is true here, shows it on the others once
  // ChangePage has run.
  bar->dailyRewardHint = hint->AddComponent<GalleryHint>();
}

}  // namespace

ButtonsGalleryParts BuildButtonsGallery(GameObject& canvas, const eng::ui::GalleryStyle& style) {
  Builder b{style};
  ButtonsGalleryParts parts;
  GameObject* root = eng::ui::CreateUiObject(canvas, "ButtonsGallery");
  RectTransform::Of(*root)->Stretch();
  b.Fill(*root, style.background, nullptr, false);

  GameObject* menu = eng::ui::CreateUiObject(*root, "Menu");
  RectTransform::Of(*menu)->Stretch();
  parts.pager = menu->AddComponent<TwoDirectionScroll>();

  GameObject* pagesNode = eng::ui::CreateUiObject(*menu, "Pages");
  RectTransform::Of(*pagesNode)->Stretch();
  parts.pagesView = pagesNode->AddComponent<eng::ui::ScrollRect>();
  parts.pagesView->SetAxes(true, false);
  GameObject* stripNode = eng::ui::CreateUiObject(*pagesNode, "Menus");
  parts.strip = RectTransform::Of(*stripNode);
  // Anchored at the horizontal centre, because the bar sets the strip's position as an offset that
  // is 0 for the middle page.
  parts.strip->SetAnchors({0.5f, 0}, {0.5f, 1});
  parts.strip->SetSizeDelta({0, 0});
  auto* row = stripNode->AddComponent<eng::ui::HorizontalLayoutGroup>();
  row->SetPadding({85, 85, 0, 0});
  row->SetSpacing(TwoDirectionScroll::kPageGap);
  row->SetChildControlSize(true, true);
  row->SetChildForceExpand(true, true);
  parts.pagesView->SetContent(parts.strip);
  for (int j = 0; j < kPages; ++j) {
    GameObject* page = eng::ui::CreateUiObject(*stripNode, kPageNames[j]);
    b.Fill(*page, style.background, nullptr);
    parts.pages.push_back(RectTransform::Of(*page));
    GameObject* title = b.Node(*page, "Title", {0, -250}, {900, 110}, {0.5f, 1});
    b.Fill(*title, style.surface, style.pill, false);
    b.Label(*title, kPageNames[j], 50, style.text, HAlign::Center, true);
  }
  // Needs the loop above to have filled parts.pages; 2 is the home page.
  BuildHomePage(b, parts.pages[2]->gameObject(), parts);

  // The top bar fades out over the group page.
  GameObject* top = eng::ui::CreateUiObject(*menu, "TopBar");
  RectTransform* trt = RectTransform::Of(*top);
  trt->SetAnchors({0, 1}, {1, 1});
  trt->SetPivot({0.5f, 1});
  trt->SetSizeDelta({0, 170});
  GameObject* panel = b.Node(*top, "Panel", {0, -20}, {1000, 130}, {0.5f, 1});
  // Node leaves the pivot alone; with it at the top edge, the panel spans from 20 to 150 below the
  // top, inside the bar's 170.
  RectTransform::Of(*panel)->SetPivot({0.5f, 1});
  b.Fill(*panel, style.surfaceRaised, style.pill, false);
  GameObject* coins = b.Node(*panel, "Coins", {-90, 0}, {330, 90});
  b.Fill(*coins, style.background, style.pill, false);
  b.Label(*coins, "سکه " + PersianNumber(1250) + " <sprite name=Coin>", 34, style.gold);
  GameObject* name = b.Node(*panel, "Name", {300, 0}, {360, 90});
  b.Label(*name, "بازیکن ۴۲", 40, style.text, HAlign::Right, true);
  parts.back = b.Button(*panel, "Back", "بازگشت", {-400, 0}, {180, 90}, style.danger);
  parts.back->backButtonTriggersOnClick = true;

  BuildBottomBar(b, *menu, *parts.strip, parts);
  BottomBarBehaviour* bar = parts.bar;
  parts.back->onClick().AddListener([bar] { bar->ChangePage(kPages / 2); });

  parts.pager->menus = parts.strip;
  parts.pager->horizontalScrollRect = parts.pagesView;
  parts.pager->bottomBar = parts.bar;
  parts.pager->groupPage = parts.pages[3];
  parts.pager->topBar = top;
  return parts;
}

}  // namespace brimble
