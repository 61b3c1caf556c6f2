/*
 * Builds the node trees of the result window and the report popup in code and hands their parts to
 * the components that run them. Small helpers make the dimmed backdrop, the columns, the result
 * rows and the reason toggles, and BuildMatchEnd puts them together. Components are added before
 * their children, because some sizes and spacings are read from their fields. Both roots are
 * switched off once built, and the returned pointers refer to nodes owned by the view tree.
 */
#include "match/engine/match_end_builder.h"

#include <string>

#include "engine/render/shapes.h"
#include "engine/ui/layout_group.h"
#include "foundation/ui/names.h"
#include "match/engine/card_art.h"
#include "match/engine/view_parts.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;
using namespace view_parts;

namespace {

// The heights of the holders are computed from these two, so a change here resizes the solo list
// and both team frames.
constexpr float kRowHeight = 210;
constexpr float kRowSpacing = 16;

GameObject* Dim(GameObject& canvas, const char* name) {
  GameObject* root = Node(canvas, name, {0, 0}, {0, 0});
  RectTransform::Of(*root)->Stretch();
  Fill(*root, Color{0, 0, 0, 0.65f}, nullptr, true);
  return root;
}

// The layout places the children but neither resizes nor stretches them, so each keeps the size it
// was built with. Callers may replace the spacing and padding afterwards, as the report popup
// does.
eng::ui::VerticalLayoutGroup* Column(GameObject& node) {
  auto* column = node.AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetSpacing(kRowSpacing);
  column->SetPadding({20, 20, 20, 20});
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  return column;
}

// Builds one result row, hidden, and stores its changing parts in the PlayerResultTab. Offsets
// count from the middle of the row, which reads from right to left: the place at 380, the avatar
// from 175 to 325, the name from -130 to 170, then the gains on the left.
PlayerResultTab* BuildRow(GameObject& parent, int place, const MatchTableStyle& style,
                          const std::shared_ptr<eng::render::Sprite>& trophy,
                          const std::shared_ptr<eng::render::Sprite>& eventIcon) {
  GameObject* node = Node(parent, "Row", {0, 0}, {880, kRowHeight});
  auto* row = node->AddComponent<PlayerResultTab>();
  row->background = Fill(*node, style.surfaceRaised, style.panel);
  row->thisPlayerTab = Tinted(*style.panel, style.primary.WithAlpha(0.55f));
  row->trophyIcon = trophy;
  row->eventIcon = eventIcon;
  row->placeText = Label(*node, "Place", {380, 0}, {90, 120}, 64, style.gold);

  GameObject* avatarNode = Node(*node, "Avatar", {250, 0}, {150, 150});
  Fill(*avatarNode, style.surface, style.circle);
  GameObject* picture = Node(*avatarNode, "Picture", {0, 0}, {140, 140});
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  image->SetRaycastTarget(false);
  // A painted picture stands in until a real one is set, so the circle is not blank.
  image->SetTexture(PaintDefaultAvatar(140, style.surface, style.textMuted));
  GameObject* crown = Node(*avatarNode, "Crown", {0, 80}, {80, 54});
  auto* crownImage = Fill(*crown, Color::White(), nullptr);
  crown->SetActive(false);
  auto* avatar = avatarNode->AddComponent<AvatarHolder>();
  avatar->avatar = image;
  avatar->crown = crownImage;
  avatar->crownTextures = std::make_shared<CrownTextures>();
  row->avatar = avatar;

  row->displayName = Label(*node, "Name", {20, 30}, {300, 70}, 40, style.text);
  row->displayName->SetOverflow(eng::text::Overflow::Ellipsis);
  row->level = Label(*node, "Level", {20, -45}, {300, 60}, 32, style.textMuted, false);

  GameObject* trophies = Node(*node, "Trophies", {-250, 40}, {64, 64});
  row->gainedTrophiesIcon = Fill(*trophies, Color::White(), trophy);
  row->gainedTrophies = Label(*trophies, "Amount", {-90, 0}, {130, 64}, 40, style.text);
  // A signed number reads left to right: "+5", "-3".
  row->gainedTrophies->SetDirection(eng::text::TextDirection::LeftToRight);
  GameObject* coins = Node(*node, "Coins", {-250, -45}, {60, 60});
  Fill(*coins, style.gold, style.circle);
  row->gainedCoins = Label(*coins, "Amount", {-90, 0}, {130, 60}, 40, style.text);
  // The amount label is a child of this node, so switching the icon off hides the number with it.
  row->gainedCoinIcon = coins;
  // Comes after the fields are filled, so that the row's parts are in place when the call runs.
  row->SetPlace(place);
  node->SetActive(false);
  return row;
}

// Builds one report reason and adds its toggle and caption as a pair to the popup, so the order of
// the calls is the order of the list. The caption spans -340 to 260 and the box starts at 288;
// right alignment puts the text next to the box.
GameObject* BuildToggle(GameObject& parent, int index, const MatchTableStyle& style,
                        Reporting& popup) {
  GameObject* node = Node(parent, "Reason", {0, 0}, {760, 96});
  Fill(*node, style.surfaceRaised, style.pill, true);
  auto* toggle = node->AddComponent<eng::ui::Toggle>();
  GameObject* box = Node(*node, "Box", {320, 0}, {64, 64});
  Fill(*box, style.surface, style.circle);
  GameObject* mark = Node(*box, "Check", {0, 0}, {40, 40});
  toggle->SetGraphic(Fill(*mark, style.primary, style.circle));
  // Sets the starting state without raising the change event.
  toggle->SetIsOnWithoutNotify(false);
  Text* caption = Label(*node, "Caption", {-40, 0}, {600, 80}, 36, style.text);
  caption->SetAlignment(eng::text::HAlign::Right);
  popup.toggles.emplace_back(toggle, caption);
  (void)index;
  return node;
}

}  // namespace

MatchEndParts BuildMatchEnd(GameObject& canvas, const MatchTableStyle& style) {
  MatchEndParts parts;
  // Both icons are painted once and shared by the four rows.
  auto trophy = eng::render::Sprite::Create(PaintGlyphIcon(CardType::Attack, 64, style.gold));
  auto eventIcon =
      eng::render::Sprite::Create(PaintGlyphIcon(CardType::SeeTheFuture, 64, style.primary));

  // The result window.
  GameObject* root = Dim(canvas, "GameResult");
  auto* result = root->AddComponent<GameResult>();
  // The size comes from the component's own field, so the component has to exist before its
  // window.
  GameObject* window = Node(*root, "Window", {0, 60}, result->soloResultSize);
  Fill(*window, style.surface, style.panel, true);
  result->window = RectTransform::Of(*window);
  Text* title = Words(*window, "Title", Names::ResultTitle(), {0, 0}, {800, 110}, 56, style.gold);
  // Anchored to the middle of the top edge, the title stays 80 below it when the window's height
  // changes. The position is set after the anchors because it is measured from them.
  RectTransform::Of(title->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Of(title->gameObject())->SetAnchoredPosition({0, -80});

  // Four rows of 210 and five spacings of 16 make a height of 920.
  GameObject* solo = Node(*window, "Solo", {0, -60}, {920, 4 * kRowHeight + 5 * kRowSpacing});
  Column(*solo);
  result->soloHolder = solo;
  auto blue = Tinted(*style.panel, Color::FromRgba(0x3A86E8ff).WithAlpha(0.6f));
  auto red = Tinted(*style.panel, style.danger.WithAlpha(0.6f));
  result->blueTeamSprite = blue;
  result->redTeamSprite = red;
  // Two rows, three spacings and 20 more make 488. The second frame sits 518 below the first,
  // which leaves a gap of 30 between them.
  float teamHeight = 2 * kRowHeight + 3 * kRowSpacing + 20;
  GameObject* first = Node(*window, "FirstTeam", {0, 200}, {920, teamHeight});
  result->firstTeamHolder = Fill(*first, Color::White(), red);
  Column(*first);
  GameObject* second = Node(*window, "SecondTeam", {0, 200 - teamHeight - 30}, {920, teamHeight});
  result->secondTeamHolder = Fill(*second, Color::White(), red);
  Column(*second);
  first->SetActive(false);
  second->SetActive(false);
  // The rows start in the solo holder, and the team frames are built empty and hidden.
  for (int place = 1; place <= 4; ++place)
    result->resultTabs.emplace_back(BuildRow(*solo, place, style, trophy, eventIcon));

  GameObject* win = Node(*root, "Win", {0, 880}, {700, 180});
  Words(*win, "Text", "🏆", {0, 0}, {700, 180}, 120, style.gold);
  win->SetActive(false);
  result->winAnimation = win;
  GameObject* win2 = Node(*root, "Win2", {0, -880}, {700, 120});
  Fill(*win2, style.gold.WithAlpha(0.85f), style.pill);
  Words(*win2, "Text", Names::ResultTitle(), {0, 0}, {680, 110}, 52, style.onPrimary);
  win2->SetActive(false);
  result->winAnimation2 = win2;

  parts.backToMenu = PillButton(*root, "BackToMenu", Names::BackToMenu(), {-220, -760}, {400, 120},
                                style.primary, style, 40);
  parts.watch = PillButton(*root, "Watch", Names::WatchMatch(), {220, -760}, {400, 120},
                           style.surfaceRaised, style, 40);
  result->watchButton = &parts.watch->gameObject();
  // The listener holds a handle and not a pointer, so a click after the window is destroyed finds
  // null and does nothing. Watching only hides the window; the way back to the menu gets no
  // listener here and is returned for the caller to wire.
  eng::Handle<GameObject> rootHandle(root);
  parts.watch->onClick().AddListener([rootHandle] {
    if (GameObject* r = rootHandle.get()) r->SetActive(false);
  });
  root->SetActive(false);
  parts.result = result;

  // The report popup.
  GameObject* reportRoot = Dim(canvas, "Reporting");
  auto* reporting = reportRoot->AddComponent<Reporting>();
  GameObject* box = Node(*reportRoot, "Window", {0, 0}, {860, 1120});
  Fill(*box, style.surface, style.panel, true);
  reporting->panelWindow = RectTransform::Of(*box);
  GameObject* content = Node(*box, "Content", {0, 0}, {0, 0});
  RectTransform::Of(*content)->Stretch();
  auto* column = Column(*content);
  // Replaces the spacing and padding that Column set, so the popup's sections are as far apart as
  // its reasons.
  column->SetSpacing(reporting->toggleGroupSpacing);
  column->SetPadding({40, 40, 40, 40});
  Words(*content, "Title", Names::ReportTitle(), {0, 0}, {760, 90}, 48, style.text);
  GameObject* who = Node(*content, "Who", {0, 0}, {760, 170});
  GameObject* avatarNode = Node(*who, "Avatar", {260, 0}, {150, 150});
  Fill(*avatarNode, style.surfaceRaised, style.circle);
  GameObject* picture = Node(*avatarNode, "Picture", {0, 0}, {140, 140});
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  image->SetRaycastTarget(false);
  image->SetTexture(PaintDefaultAvatar(140, style.surfaceRaised, style.textMuted));
  auto* avatar = avatarNode->AddComponent<AvatarHolder>();
  avatar->avatar = image;
  avatar->crownTextures = std::make_shared<CrownTextures>();
  reporting->reportingPlayerAvatar = avatar;
  reporting->reportingPlayerName = Label(*who, "Name", {-100, 0}, {500, 90}, 44, style.text);
  reporting->reportingPlayerName->SetOverflow(eng::text::Overflow::Ellipsis);

  // The height holds three toggles of 96 and two gaps of 20, 328 in all. Another reason needs this
  // sum and the loop count below changed together.
  GameObject* group = Node(*content, "Reasons", {0, 0}, {760, 3 * 96 + 2 * 20});
  reporting->toggleGroup = group->AddComponent<eng::ui::ToggleGroup>();
  reporting->toggleGroup->SetAllowSwitchOff(true);
  auto* reasons = Column(*group);
  // The group is already inside the padded content column, so padding of its own would push the
  // toggles out of line.
  reasons->SetPadding({0, 0, 0, 0});
  reasons->SetSpacing(reporting->toggleGroupSpacing);
  for (int i = 0; i < 3; ++i) BuildToggle(*group, i, style, *reporting);

  eng::ui::InputField* field = TextField(*content, "Description", {0, 0}, {760, 200},
                                         Names::ReportDescriptionHint(), 34, 300, true, style);
  reporting->description = field;
  reporting->submitButton = PillButton(*content, "Submit", Names::SendReport(), {0, 0}, {420, 110},
                                       style.danger, style, 40);
  reportRoot->SetActive(false);
  parts.reporting = reporting;
  return parts;
}

}  // namespace brimble
