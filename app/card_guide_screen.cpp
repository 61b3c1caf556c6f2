/*
 * Builds the card guide's nodes and wires them together: a grid screen, a page of explanations and
 * the menu button that opens the screen. One list of explained card types feeds both the grid and
 * the page, so each cell has a matching explanation. The grid's manager receives the cells, the
 * buttons, the bot game callback and the page through its fields, and the same card textures are
 * shared by cells and page. Both the screen and the page are left hidden at the end of the build.
 */
#include "app/card_guide_screen.h"

#include <string>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "match/engine/card_art.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Vec2;

constexpr std::string_view kTitle = "راهنمای کارت‌ها";
constexpr std::string_view kOpen = "راهنما";
constexpr std::string_view kTutorial = "آموزش بازی";
constexpr std::string_view kBotGame = "بازی با ربات";
constexpr std::string_view kClose = "×";
constexpr std::string_view kPageClose = "متوجه شدم";
constexpr int kColumns = 4;
constexpr Vec2 kCell{210, 294};
constexpr Vec2 kGap{30, 36};

// Every card the guide explains, in the order of the grid.
std::vector<CardType> ExplainedCards() {
  // Walks the enum by number, so it relies on the values from Bomb to Swap being contiguous; a
  // type placed outside that range is not considered. A type whose info equals UnexpectedError()
  // has no explanation and gets neither a cell nor a page entry.
  std::vector<CardType> out;
  for (int t = static_cast<int>(CardType::Bomb); t <= static_cast<int>(CardType::Swap); ++t) {
    const auto type = static_cast<CardType>(t);
    if (Names::GetCardInfo(type) != Names::UnexpectedError()) out.push_back(type);
  }
  return out;
}

// The label's size follows the button's height alone: a height of 160 gives 57.6, a height of 110
// gives 39.6. A long label therefore needs a wider `size`, as the width is not taken into account.
CustomButton* TextButton(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                         Vec2 size, eng::ui::Color color, const Theme& theme) {
  GameObject* node = Node(parent, name, at, size);
  Paint(*node, color, theme.pill);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Label", label, size.y * 0.36f, theme.onPrimary)->SetBold(true);
  return button;
}

// A close control that hides `target`; the back key presses it too.
void CloseButton(GameObject& parent, Vec2 at, std::string_view label, Vec2 size,
                 eng::ui::Color color, const Theme& theme, GameObject& target) {
  CustomButton* close = TextButton(parent, "Close", label, at, size, color, theme);
  close->backButtonTriggersOnClick = true;
  close->onClick().AddListener(eng::BindAlive(&target, &GameObject::SetActive, false));
}

// The guide page: one explanation per card (its art, name and what it does), one shown at a time.
CardGuidePanel* BuildGuidePage(GameObject& screens, const Theme& theme, const PopupStyle& style,
                               const std::shared_ptr<CardTextures>& textures,
                               const std::vector<CardType>& types) {
  GameObject* root = Filler(screens, "CardGuidePage");
  Paint(*root, {0, 0, 0, 0.75f}, nullptr);
  GameObject* box = Node(*root, "Box", {0, 0}, {940, 1400});
  Paint(*box, theme.surface, theme.panel);
  auto* page = root->AddComponent<CardGuidePanel>();
  for (CardType type : types) {
    // All explanations lie on the same spot with the same size, so they would cover one another if
    // more than one were active.
    GameObject* card = Node(*box, "Card", {0, 0}, {940, 1400});
    GameObject* art = Node(*card, "Art", {0, 260}, {430, 602});
    Paint(*art, eng::ui::Color::White(), nullptr)->SetRaycastTarget(false);
    // Painted when the explanation is first shown, not while the menu is built.
    auto* picture = art->AddComponent<CardGuide>();
    picture->type = type;
    picture->cardTextures = textures;
    Label(*Node(*card, "Name", {0, -120}, {860, 90}), "Text", CardArtName(type), 54, style.text)
        ->SetBold(true);
    eng::ui::Text* info = Label(*Node(*card, "Info", {0, -300}, {820, 260}), "Text",
                                Names::GetCardInfo(type), 42, style.text);
    info->SetDirection(eng::text::TextDirection::RightToLeft);
    // Each explanation starts hidden; the page finds it again by the node and type stored in
    // allCardsInfo.
    card->SetActive(false);
    page->allCardsInfo.push_back({card, type});
  }
  // Sits on the box rather than on a card, so one button serves every explanation, and it hides
  // the whole page, not the card shown.
  CloseButton(*box, {0, -580}, kPageClose, {520, 150}, theme.primary, theme, *root);
  root->SetActive(false);
  return page;
}

}  // namespace

CardGuideScreen BuildCardGuideScreen(GameObject& page, GameObject& screens, GameObject& canvas,
                                     const Theme& theme, const PopupStyle& style,
                                     std::shared_ptr<CardTextures> cardTextures,
                                     std::function<void()> startBotGame) {
  const std::vector<CardType> types = ExplainedCards();
  CardGuideScreen out;
  GameObject* root = Filler(screens, "CardGuide");
  Paint(*root, theme.background, nullptr);
  Label(*Node(*root, "Title", {0, 1080}, {900, 110}), "Text", kTitle, 60, style.text)
      ->SetBold(true);
  CloseButton(*root, {440, 1080}, kClose, {130, 130}, theme.danger, theme, *root);

  // Rounds up so that a last row that is only partly filled still counts: 10 cards give (10 + 3) /
  // 4 = 3 rows.
  const int rows = (static_cast<int>(types.size()) + kColumns - 1) / kColumns;
  // Gaps lie only between cells, hence one fewer than the cells: the width is 4 * 210 + 3 * 30 =
  // 930, and three rows are 3 * 294 + 2 * 36 = 954 high.
  const Vec2 gridSize{kColumns * kCell.x + (kColumns - 1) * kGap.x,
                      rows * kCell.y + (rows - 1) * kGap.y};
  GameObject* content = Node(*root, "Content", {0, 60}, gridSize);
  auto* manager = root->AddComponent<GuidePanelManager>();
  for (size_t i = 0; i < types.size(); ++i) {
    // Read from the right, as the menu's grids are.
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    // Positions are cell centres measured from the grid's centre, with y up. Column 0 is at 465 -
    // 105 = 360 and each further column is 240 to the left, ending at -360. With three rows, card
    // 5 falls in column 1, row 1, at (120, 0).
    const Vec2 at{gridSize.x / 2 - kCell.x / 2 - column * (kCell.x + kGap.x),
                  gridSize.y / 2 - kCell.y / 2 - row * (kCell.y + kGap.y)};
    GameObject* cell = Node(*content, "Card", at, kCell);
    Paint(*cell, eng::ui::Color::White(), nullptr);
    auto* guide = cell->AddComponent<CardGuide>();
    guide->type = types[i];
    guide->button = cell->AddComponent<CustomButton>();
    guide->cardTextures = cardTextures;
    manager->cards.push_back(guide);
  }
  manager->content = eng::ui::RectTransform::Of(*content);
  manager->canvas = eng::ui::RectTransform::Of(canvas);
  manager->tutorial =
      TextButton(*root, "Tutorial", kTutorial, {250, -1000}, {440, 160}, theme.success, theme);
  manager->startBotGameButton =
      TextButton(*root, "BotGame", kBotGame, {-250, -1000}, {440, 160}, theme.primary, theme);
  manager->startBotGame = std::move(startBotGame);
  // Made after the grid's root under the same parent, which leaves the page the later sibling of
  // the two.
  out.page = BuildGuidePage(screens, theme, style, cardTextures, types);
  manager->cardGuidePanel = out.page;
  out.screen = manager;
  root->SetActive(false);

  out.open = TextButton(page, "CardGuide", kOpen, {-400, 760}, {220, 110}, theme.gold, theme);
  // The open button lives under `page` and the screen under `screens`, so either may go first; the
  // handle is checked at each click instead of keeping a bare pointer.
  eng::Handle<GameObject> opens(root);
  out.open->onClick().AddListener([opens] {
    if (GameObject* o = opens.get()) o->SetActive(true);
  });
  return out;
}

}  // namespace brimble
