/*
 * Builds the shared pieces of the event screens in code and hands back the components that later
 * receive data. Leaderboard is the largest: it calls Row for each pooled line and once more for
 * the player's own line, so both are wired alike, then stores the pool and the own row on the
 * EventLeaderboard that fills them. Row texts start empty because the standings arrive after the
 * layout is built.
 */
#include "shop/events/event_layout_kit.h"

#include <cmath>

#include "engine/core/bind_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble::event_layout {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

// Height and spacing also decide how many rows the pool gets, so changing them alters that count
// as well as the look.
constexpr float kRowHeight = 104;
constexpr float kRowSpacing = 10;
constexpr float kOwnRowGap = 16;

// One leaderboard row, `width` wide: rank (and medal) on the right where a Persian line starts,
// then the avatar, the name over the level, and the score box on the left.
LeaderboardUserDataAssigner* Row(GameObject& parent, float width, const EventPageLook& look,
                                 const PopupStyle& s) {
  GameObject* row = eng::ui::CreateUiObject(parent, "Row");
  RectTransform::Of(*row)->SetSizeDelta({width, kRowHeight});
  eng::ui::Image* background = Paint(*row, Color::White(), nullptr);
  row->AddComponent<CustomButton>();
  auto* assigner = row->AddComponent<LeaderboardUserDataAssigner>();
  assigner->image = background;
  // Both backgrounds are kept on the assigner. A row starts with the ordinary one, and Leaderboard
  // switches the player's own row to the other.
  assigner->defaultSprite = PopupStyle::Tinted(s.button, s.boxRaised);
  assigner->thisUserSprite = PopupStyle::Tinted(s.button, s.neutral);
  background->SetSprite(assigner->defaultSprite);
  background->SetType(eng::ui::Image::Type::Sliced);
  // Offsets count from the row's centre, so `half - 60` lies 60 in from the right edge: a 960 wide
  // row has a half of 480 and puts the medal at 420.
  const float half = width / 2;

  // The medal shares its place with the rank number and starts hidden, so a fresh row has only the
  // number's label active there.
  GameObject* medal = Node(*row, "Medal", {half - 60, 0}, {76, 76});
  assigner->medal = Paint(*medal, Color::White(), nullptr);
  assigner->medal->SetRaycastTarget(false);
  medal->SetActive(false);
  assigner->goldMedal = PopupStyle::Tinted(s.circle, MedalColor(1));
  assigner->silverMedal = PopupStyle::Tinted(s.circle, MedalColor(2));
  assigner->bronzeMedal = PopupStyle::Tinted(s.circle, MedalColor(3));
  GameObject* rank = Node(*row, "Rank", {half - 60, 0}, {110, 70});
  assigner->rank = Label(*rank, "Text", "", 38, s.text);
  assigner->rank->SetBold(true);

  GameObject* frame = Node(*row, "Avatar", {half - 175, 0}, {86, 86});
  Paint(*frame, s.cautious, s.circle)->SetRaycastTarget(true);
  frame->AddComponent<eng::ui::Button>();
  assigner->avatarHolder = AvatarParts(*frame, 78, {0, 48}, {50, 34});
  // Read once, while the row is built; if there is no manager at that moment, the row gets no
  // crown textures here.
  if (AddressableManager* assets = AddressableManager::InstanceOrNull())
    assigner->CrownTextures = assets->crownTextures;
  assigner->gameDataManager = look.dataManager;

  GameObject* name = Node(*row, "Name", {half - 440, 16}, {400, 50});
  assigner->displayName = Label(*name, "Text", "", 36, s.text, eng::text::HAlign::Right);
  GameObject* level = Node(*row, "Level", {half - 440, -28}, {400, 40});
  assigner->level = Label(*level, "Text", "", 28, s.textMuted, eng::text::HAlign::Right);

  GameObject* box = Node(*row, "ScoreBox", {-half + 100, 0}, {150, 66});
  Paint(*box, s.box, s.button)->SetRaycastTarget(false);
  assigner->score = Label(*box, "Text", "", 36, s.cautious);
  assigner->score->SetBold(true);
  // The texts lie over the row's and the avatar's buttons, so they must not take the touches meant
  // for those.
  for (eng::ui::Graphic* g : row->GetComponentsInChildren<eng::ui::Text>(true))
    g->SetRaycastTarget(false);
  return assigner;
}

}  // namespace

// Any rank other than 1 or 2 gets the third colour, 0 and 4 included, so callers have to keep to
// ranks 1 to 3 themselves.
Color MedalColor(int rank) {
  switch (rank) {
    case 1:
      return {0.98f, 0.78f, 0.2f, 1};
    case 2:
      return {0.78f, 0.8f, 0.86f, 1};
    default:
      return {0.8f, 0.5f, 0.25f, 1};
  }
}

CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                     Vec2 size, Color color, const PopupStyle& style, float textSize) {
  GameObject* node = Node(parent, name, at, size);
  Paint(*node, color, style.button);
  auto* button = node->AddComponent<CustomButton>();
  eng::ui::Text* text = Label(*node, "Label", label, textSize, style.onButton);
  text->SetBold(true);
  text->SetRaycastTarget(false);
  return button;
}

void CardPair(GameObject& parent, Vec2 at, float cardWidth, eng::Handle<eng::ui::Image>& left,
              eng::Handle<eng::ui::Image>& right) {
  // A card 140 wide becomes 203 high, with its centre 77 from the middle. The two centres are then
  // 154 apart, which leaves 14 between the cards before they are tilted.
  const Vec2 size{cardWidth, cardWidth * 1.45f};
  const float gap = cardWidth * 0.55f;
  GameObject* l = Node(parent, "LeftCard", {at.x - gap, at.y}, size);
  RectTransform::Of(*l)->SetLocalRotationZ(8);
  left = Paint(*l, Color::White(), nullptr);
  left->SetRaycastTarget(false);
  GameObject* r = Node(parent, "RightCard", {at.x + gap, at.y}, size);
  RectTransform::Of(*r)->SetLocalRotationZ(-8);
  right = Paint(*r, Color::White(), nullptr);
  right->SetRaycastTarget(false);
}

EventLeaderboard* Leaderboard(GameObject& parent, Vec2 at, Vec2 size, const EventPageLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Leaderboard", at, size);
  auto* board = root->AddComponent<EventLeaderboard>();
  // The own row and its gap come off the total first: a board 690 high leaves 690 - 104 - 16 = 570
  // for the list. The list is centred at 60, so its top meets the board's top and its bottom ends
  // 16 above the own row.
  const float listHeight = size.y - kRowHeight - kOwnRowGap;

  GameObject* view = Node(*root, "List", {0, (size.y - listHeight) / 2}, {size.x, listHeight});
  // Invisible, yet it takes touches, so a drag that begins in the spacing between two rows still
  // hits the view.
  Paint(*view, Color{0, 0, 0, 0}, nullptr)->SetRaycastTarget(true);
  view->AddComponent<eng::ui::RectMask>();
  auto* scroll = view->AddComponent<eng::ui::ScrollRect>();
  scroll->SetAxes(false, true);
  GameObject* content = eng::ui::CreateUiObject(*view, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // Anchored and pivoted at the view's top edge, the content follows the view's width and grows
  // downwards as its height changes.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  scroll->SetContent(crt);
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({0, 0, 0, 0});
  column->SetSpacing(kRowSpacing);
  // The column sets the width of its rows but not their height, so they keep the kRowHeight given
  // in Row.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* pool = view->AddComponent<ObjectPoolingForScroll>();
  pool->content = crt;
  pool->displayArea = RectTransform::Of(*view);
  pool->verticalLayoutGroup = column;
  // Enough rows to fill the view, and two to move while it scrolls.
  const int rows = static_cast<int>(std::ceil(listHeight / (kRowHeight + kRowSpacing))) + 2;
  // A list 570 high gets ceil(570 / 114) + 2 = 7 rows, however many users the standings hold.
  for (int i = 0; i < rows; ++i)
    pool->objects.emplace_back(RectTransform::Of(Row(*content, size.x, look, s)->gameObject()));
  view->SetActive(false);  // until a data set is given
  board->objectPooler = pool;

  // The own row is a child of the root and not of the masked view, so it stays in place while the
  // list scrolls.
  GameObject* own = Node(*root, "Own", {0, -size.y / 2 + kRowHeight / 2}, {size.x, kRowHeight});
  board->assigner = Row(*own, size.x, look, s);
  board->assigner->image->SetSprite(board->assigner->thisUserSprite);
  return board;
}

void CloseCross(GameObject& box, Vec2 at, PopupBehaviour& popup, const PopupStyle& style) {
  // The qualified call goes to the popup_parts function that makes the button; only the closing is
  // added here.
  popup_parts::CloseCross(box, at, 100, style)
      ->onClick()
      .AddListener(eng::BindAlive(&popup, &PopupBehaviour::ClosePopup));
}

}  // namespace brimble::event_layout
