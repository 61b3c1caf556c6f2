/*
 * Builds the weekly quest page, its rows, the menu button and that button's hint in code, from
 * styled nodes at fixed positions. BuildWeeklyQuestPage makes the standing parts and gives the
 * manager a factory that calls BuildWeeklyQuestRow whenever a row is wanted. The helpers before
 * them make the repeated pieces: texts, bars, reward icons, buttons and chest pictures. The
 * builders store the widgets in the components' handles and leave quest-dependent texts empty and
 * state-dependent parts hidden. BuildWeeklyTaskHint reuses BuildWeeklyQuestButton, so its copy has
 * the same look as the menu's button.
 */
#include "shop/weekly/weekly_page_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "shop/weekly/weekly_quest_hint_panel.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace popup_parts;

// Also the size of the claimed shade and the width of the list's column, so the three change
// together.
constexpr Vec2 kRowSize{1000, 250};
constexpr float kTopBarRoom = 300;
constexpr Color kShade{0, 0, 0, 0.35f};
constexpr Color kTrack{0, 0, 0, 0.3f};

// Returns the inner text, not the node placed at `at`. It starts empty and right to left; the
// callers that show progress or time switch it to left to right afterwards.
eng::ui::Text* Words(GameObject& parent, const char* name, Vec2 at, Vec2 size, float font,
                     Color color, eng::text::HAlign align = eng::text::HAlign::Center) {
  GameObject* node = Node(parent, name, at, size);
  eng::ui::Text* text = Label(*node, "Text", "", font, color, align);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  return text;
}

// Nests track, fill area and fill, the inner two stretched over their parents, and gives the
// slider the fill's rect to drive. Interaction and raycasts are off, so the bar only displays a
// value and a finger on it neither moves it nor is caught by it.
eng::ui::Slider* Bar(GameObject& parent, Vec2 at, Vec2 size, Color fillColor, const PopupStyle& s) {
  GameObject* track = Node(parent, "Bar", at, size);
  Paint(*track, kTrack, s.button)->SetRaycastTarget(false);
  auto* slider = track->AddComponent<eng::ui::Slider>();
  GameObject* area = eng::ui::CreateUiObject(*track, "Fill Area");
  RectTransform::Of(*area)->Stretch();
  GameObject* fill = eng::ui::CreateUiObject(*area, "Fill");
  RectTransform::Of(*fill)->Stretch();
  Paint(*fill, fillColor, s.button)->SetRaycastTarget(false);
  slider->SetFillRect(RectTransform::Of(*fill));
  // Right to left: the bar fills from the right.
  slider->SetDirection(eng::ui::Slider::Direction::RightToLeft);
  slider->SetWholeNumbers(true);
  slider->SetInteractable(false);
  return slider;
}

// The root is 50 taller than wide to leave room for the amount. At size 100 the picture is 80
// square and raised by 25, and the amount is centred 50 below the middle, 140 wide.
Reward* RewardIcon(GameObject& parent, const char* name, Vec2 at, float size) {
  GameObject* root = Node(parent, name, at, {size, size + 50});
  auto* reward = root->AddComponent<Reward>();
  GameObject* picture = Node(*root, "Picture", {0, 25}, {size * 0.8f, size * 0.8f});
  reward->image = Paint(*picture, Color::White(), nullptr);
  reward->image->SetPreserveAspect(true);
  reward->image->SetRaycastTarget(false);
  GameObject* amount = Node(*root, "Amount", {0, -size / 2}, {size + 40, 54});
  reward->amount = Label(*amount, "Text", "", 40, Color::White());
  reward->amount->SetBold(true);
  return reward;
}

CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                     Vec2 size, Color color, const PopupStyle& s) {
  GameObject* node = Node(parent, name, at, size);
  Paint(*node, color, s.button);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Label", label, 40, s.onButton)->SetBold(true);
  return button;
}

// A chest drawn in code, one picture so that it fades whole: full and shut, or open and empty.
std::shared_ptr<eng::render::Sprite> ChestPicture(bool open) {
  constexpr int kW = 150, kH = 130;
  // Four bytes a pixel, all starting at 0, so whatever no rectangle covers stays transparent.
  std::vector<uint8_t> rgba(static_cast<size_t>(kW * kH * 4), 0);
  // x1 and y1 are exclusive, and the clamps keep each write inside the buffer. A later rectangle
  // replaces an earlier one without blending, so the order of the calls is the order of the
  // layers.
  auto fill = [&](int x0, int y0, int x1, int y1, Color c) {
    for (int y = std::max(0, y0); y < std::min(kH, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) {
        // Pixel (8, 60) starts at byte (60 * 150 + 8) * 4 = 36032. The channels are cut down to
        // whole bytes: 0.62 * 255 = 158.1 is stored as 158.
        uint8_t* p = &rgba[static_cast<size_t>((y * kW + x) * 4)];
        p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
        p[2] = static_cast<uint8_t>(c.b * 255), p[3] = static_cast<uint8_t>(c.a * 255);
      }
  };
  const Color wood{0.62f, 0.38f, 0.16f, 1}, dark{0.4f, 0.24f, 0.1f, 1};
  const Color band{0.98f, 0.78f, 0.2f, 1}, inside{0.2f, 0.12f, 0.06f, 1};
  fill(8, 60, 142, 128, wood);  // the box (rows run top down)
  fill(8, 84, 142, 92, dark);
  if (open) {
    fill(12, 50, 138, 64, inside);  // the empty inside
    fill(14, 8, 136, 34, dark);     // the lid, thrown back
    fill(66, 8, 84, 34, band);
  } else {
    fill(4, 30, 146, 66, wood);  // the shut lid
    fill(4, 30, 146, 38, dark);
    fill(64, 48, 86, 84, band);  // the lock
  }
  auto texture = std::make_shared<eng::render::Texture>(kW, kH, std::move(rgba));
  return eng::render::Sprite::Create(std::move(texture));
}

// The position and size are the same for both pictures, so MainWeeklyQuest can cross-fade one into
// the other without a shift.
eng::ui::Image* Chest(GameObject& parent, const char* name, bool open) {
  GameObject* root = Node(parent, name, {-250, 0}, {300, 260});
  eng::ui::Image* picture = Paint(*root, Color::White(), ChestPicture(open));
  picture->SetType(eng::ui::Image::Type::Simple);
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  return picture;
}

}  // namespace

// Makes three state objects, progress, claimable and claimed, and hides them all at the end, so a
// new row shows none of them until its state is applied.
WeeklyQuest* BuildWeeklyQuestRow(GameObject& parent, const PopupStyle& s) {
  GameObject* root = Node(parent, "Quest", {0, 0}, kRowSize);
  Paint(*root, s.boxRaised, s.panel)->SetRaycastTarget(false);
  // The page's column controls the heights of its children but not their widths, so the row passes
  // its height on as a preferred one.
  root->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(kRowSize.y);
  auto* row = root->AddComponent<WeeklyQuest>();
  row->title = Words(*root, "Title", {170, 60}, {620, 80}, 42, s.text, eng::text::HAlign::Right);
  row->title->SetBold(true);
  row->Slider = Bar(*root, {170, -30}, {620, 44}, s.positive, s);
  row->progressDisplayer = Words(*root, "Progress", {170, -82}, {300, 50}, 34, s.textMuted);
  row->progressDisplayer->SetDirection(eng::text::TextDirection::LeftToRight);
  // The icons run leftwards: the first is at -200, the second at -310, with a gap of 10 between
  // roots 100 wide.
  for (int i = 0; i < 2; ++i)
    row->rewards.emplace_back(
        RewardIcon(*root, "Reward", {-200.0f - 110.0f * static_cast<float>(i), 10}, 100));

  GameObject* progress = Node(*root, "InProgress", {-420, 0}, {130, 130});
  Paint(*progress, kShade, s.circle)->SetRaycastTarget(false);
  Label(*progress, "Text", "…", 60, s.textMuted)->SetBold(true);
  row->progressStateObject = progress;
  GameObject* claimable = Node(*root, "Claimable", {-420, 0}, {150, 110});
  row->button = Button(*claimable, "Claim", Names::Receive(), {0, 0}, {150, 110}, s.positive, s);
  row->claimableStateObject = claimable;
  // As large as the row and added after its other parts, so that the shade covers them.
  GameObject* claimed = Node(*root, "Claimed", {0, 0}, kRowSize);
  Paint(*claimed, kShade, s.panel)->SetRaycastTarget(false);
  GameObject* stamp = Node(*claimed, "Stamp", {-420, 0}, {170, 90});
  Paint(*stamp, s.cautious, s.button)->SetRaycastTarget(false);
  Label(*stamp, "Text", Names::WeeklyQuestClaimed(), 38, s.onButton)->SetBold(true);
  row->claimedStateObject = claimed;
  progress->SetActive(false);
  claimable->SetActive(false);
  claimed->SetActive(false);
  return row;
}

WeeklyPageParts BuildWeeklyQuestPage(GameObject& parent, const PopupStyle& s,
                                     std::shared_ptr<eng::render::Sprite> coin,
                                     std::shared_ptr<eng::render::Sprite> gem) {
  WeeklyPageParts parts;
  GameObject* page = Filler(parent, "WeeklyQuests");
  page->SetActive(false);
  auto* manager = page->AddComponent<WeeklyQuestManager>();
  // Below the menu's top bar, which shows the rewards arriving.
  GameObject* root = Filler(*page, "Body");
  RectTransform::Of(*root)->Stretch({0, 0, 0, kTopBarRoom});
  Paint(*root, {0.1f, 0.08f, 0.22f, 1}, nullptr);  // opaque: takes every tap under it
  parts.manager = manager;
  // Each picture is stored with its id, since Reward asks the page for a sprite by picture id.
  // coin and gem are moved from here and must not be used further down.
  manager->rewardPictures = {{std::move(coin), kCoinRewardPicture},
                             {std::move(gem), kGemRewardPicture}};

  GameObject* header = Node(*root, "Header", {0, 1020}, {1040, 160});
  Paint(*header, s.box, s.panel)->SetRaycastTarget(false);
  Words(*header, "Title", {60, 0}, {700, 120}, 60, s.text)
      ->SetText(std::string(Names::WeeklyQuestsTitle()));
  parts.closeButton = Button(*header, "Close", "×", {-440, 0}, {120, 120}, s.negative, s);
  parts.closeButton->backButtonTriggersOnClick = true;
  // Closing only deactivates the page; its objects stay and the next opening can use them again.
  parts.closeButton->onClick().AddListener(eng::BindAlive(page, &GameObject::SetActive, false));

  GameObject* timer = Node(*root, "Timer", {0, 870}, {640, 100});
  Paint(*timer, s.boxRaised, s.button)->SetRaycastTarget(false);
  Words(*timer, "Label", {140, 0}, {320, 90}, 38, s.textMuted)
      ->SetText(std::string(Names::WeeklyQuestsTimeLeft()));
  manager->remainingTimeDisplayer = Words(*timer, "Time", {-150, 0}, {300, 90}, 44, s.cautious);
  manager->remainingTimeDisplayer->SetBold(true);
  manager->remainingTimeDisplayer->SetDirection(eng::text::TextDirection::LeftToRight);

  // The chest.
  GameObject* chestNode = Node(*root, "Chest", {0, 550}, {1000, 500});
  Paint(*chestNode, s.box, s.panel)->SetRaycastTarget(false);
  auto* chest = chestNode->AddComponent<MainWeeklyQuest>();
  parts.chest = chest;
  manager->mainQuest = chest;
  GameObject* glow = Node(*chestNode, "Glow", {-250, 0}, {420, 420});
  chest->claimableGlow = Paint(*glow, {1, 0.85f, 0.3f, 0.55f}, s.circle);
  chest->claimableGlow->SetRaycastTarget(false);
  glow->SetActive(false);
  // openedChest gets the shut picture and closedChest the open, empty one. MainWeeklyQuest shows
  // openedChest until the claim and closedChest after it, so swapping the two flags would show an
  // empty chest too early.
  chest->openedChest = Chest(*chestNode, "Chest", false);
  chest->closedChest = Chest(*chestNode, "OpenedChest", true);
  chest->closedChest->gameObject().SetActive(false);
  GameObject* open = Node(*chestNode, "OpenButton", {-250, 0}, {320, 300});
  // Fully transparent: it is painted to give the button an area that takes taps, since the chest
  // pictures under it ignore them.
  Paint(*open, {0, 0, 0, 0}, nullptr);
  chest->openChestButton = open->AddComponent<CustomButton>();
  chest->title = Words(*chestNode, "Title", {200, 170}, {520, 90}, 48, s.text);
  chest->title->SetBold(true);
  chest->progressBar = Bar(*chestNode, {200, 60}, {520, 50}, s.cautious, s);
  chest->progressText = Words(*chestNode, "Progress", {200, 0}, {300, 50}, 36, s.textMuted);
  chest->progressText->SetDirection(eng::text::TextDirection::LeftToRight);
  GameObject* rewards = Node(*chestNode, "Rewards", {200, -140}, {520, 180});
  chest->rewardsParent = rewards;
  // The two icons sit at 70 and -70, even about the middle of their parent, the first on the
  // right.
  for (int i = 0; i < 2; ++i)
    chest->rewards.emplace_back(
        RewardIcon(*rewards, "Reward", {70.0f - 140.0f * static_cast<float>(i), 0}, 120));
  chest->fadedButton =
      Button(*chestNode, "Claim", Names::Receive(), {-250, -200}, {240, 90}, s.positive, s);
  // Stays hidden until ShowClaimButton activates it and fades it in.
  chest->fadedButton->gameObject().SetActive(false);

  // The rows, in a list under the chest.
  GameObject* listNode = Node(*root, "List", {0, -420}, {1040, 1360});
  Paint(*listNode, {0, 0, 0, 0}, nullptr);  // takes the drags between the rows
  listNode->AddComponent<eng::ui::RectMask>();
  auto* list = listNode->AddComponent<eng::ui::ScrollRect>();
  list->SetAxes(false, true);
  GameObject* content = eng::ui::CreateUiObject(*listNode, "Rows");
  RectTransform* rows = RectTransform::Of(*content);
  // Top anchors and a top pivot hold the column to the list's upper edge, so it grows downwards as
  // rows are added. Its height can start at 0 because the size fitter sets it from the content.
  rows->SetAnchors({0.5f, 1}, {0.5f, 1});
  rows->SetPivot({0.5f, 1});
  rows->SetSizeDelta({kRowSize.x, 0});
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetSpacing(20);
  column->SetPadding({0, 0, 10, 40});
  column->SetChildControlSize(false, true);
  column->SetChildForceExpand(false, false);
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  // Four rows need 4 * 250 + 3 * 20 + 10 + 40 = 1110 and fit in the list's 1360; five need 1380,
  // so scrolling starts there.
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  list->SetContent(rows);
  manager->weeklyQuestHolder = rows;
  // The manager keeps the factory after this call returns, so it captures a copy of the style;
  // capturing s would leave it with a reference that may no longer be valid.
  const PopupStyle style = s;
  manager->weeklyQuest = [style](GameObject& p) { return BuildWeeklyQuestRow(p, style); };

  // The first-time hint: the countdown, then the chest, lifted above a dimming.
  GameObject* hintNode = Filler(*root, "Hint");
  auto* hint = hintNode->AddComponent<WeeklyQuestHintPanel>();
  parts.hint = hint;
  // The panel is the return value, so its button comes back through `out`. Capturing by reference
  // is fine here because step is called only within this function.
  auto step = [&](const char* name, std::string_view text, std::string_view button, float y,
                  CustomButton** out) {
    GameObject* panel = Filler(*hintNode, name);
    Paint(*panel, s.dim, nullptr);
    GameObject* box = Node(*panel, "Box", {0, y}, {900, 300});
    Paint(*box, s.box, s.panel)->SetRaycastTarget(false);
    Words(*box, "Text", {0, 40}, {820, 180}, 40, s.text)->SetText(std::string(text));
    *out = Button(*box, "Next", button, {0, -95}, {300, 100}, s.neutral, s);
    panel->SetActive(false);
    return panel;
  };
  CustomButton* next = nullptr;
  CustomButton* done = nullptr;
  // Each box lies below what it explains. The timer's lower edge is 870 - 50 = 820 and the first
  // box ends at 640 + 150 = 790; the chest's is 550 - 250 = 300 and the second box ends at 250.
  // Moving the timer or the chest means moving these too.
  hint->firstPanel = step("First", Names::WeeklyHintTimer(), Names::WeeklyHintNext(), 640, &next);
  hint->secondPanel = step("Second", Names::WeeklyHintChest(), Names::WeeklyHintDone(), 100, &done);
  hint->firstPanelButton = next;
  hint->secondPanelButton = done;
  hint->timer = timer;
  hint->mainQuest = chestNode;
  hintNode->SetActive(false);
  manager->weeklyTaskHint = hintNode;
  return parts;
}

// No click action is attached, since that differs by use: BuildWeeklyTaskHint adds its own to the
// copy it makes. The badge comes back hidden and its count empty, both handed to the caller to
// fill and show.
WeeklyButtonParts BuildWeeklyQuestButton(GameObject& parent, Vec2 at, const PopupStyle& s) {
  WeeklyButtonParts parts;
  GameObject* root = Node(parent, "WeeklyQuestsButton", at, {170, 170});
  Paint(*root, s.cautious, s.circle);
  parts.button = root->AddComponent<CustomButton>();
  GameObject* label = Node(*root, "Label", {0, 0}, {150, 110});
  eng::ui::Text* text =
      Label(*label, "Text", Names::WeeklyQuestsButton(), 30, {0.2f, 0.12f, 0.05f, 1});
  text->SetBold(true);
  GameObject* badge = Node(*root, "Badge", {62, 62}, {64, 64});
  Paint(*badge, s.negative, s.circle)->SetRaycastTarget(false);
  parts.badgeCount = Label(*badge, "Count", "", 36, s.onButton);
  parts.badgeCount->SetBold(true);
  badge->SetActive(false);
  parts.badge = badge;
  return parts;
}

WeeklyTaskHint* BuildWeeklyTaskHint(GameObject& parent, GameObject& originalButton,
                                    const PopupStyle& s, std::function<void()> open) {
  GameObject* root = ModalRoot(parent, "WeeklyTaskHint", s);
  auto* hint = root->AddComponent<WeeklyTaskHint>();
  hint->originalButton = &originalButton;
  GameObject* box = Node(*root, "Box", {0, -300}, {860, 260});
  Paint(*box, s.box, s.panel)->SetRaycastTarget(false);
  Words(*box, "Text", {0, 0}, {800, 220}, 42, s.text)
      ->SetText(std::string(Names::WeeklyTaskHintText()));
  const PopupStyle style = s;
  // The click handler can run long after this function, so it holds a handle and checks it instead
  // of keeping the raw hint pointer.
  eng::Handle<WeeklyTaskHint> self(hint);
  hint->makeCopy = [style, open, self](GameObject& p) {
    WeeklyButtonParts copy = BuildWeeklyQuestButton(p, {0, 0}, style);
    // The hint is told to close before `open` runs, and with an empty `open` the tap does no more
    // than that.
    copy.button->onClick().AddListener([open, self] {
      if (WeeklyTaskHint* h = self.get()) h->ClosePopup();
      if (open) open();
    });
    return &copy.button->gameObject();
  };
  return hint;
}

}  // namespace brimble
