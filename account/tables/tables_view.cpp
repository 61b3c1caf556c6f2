#include "account/tables/tables_view.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using eng::ui::Color;
using eng::ui::Vec2;
using namespace popup_parts;

constexpr Vec2 kCardSize{760, 1240};

struct Stake {
  GameTableType type;
  Color band;
};

// A text node of `size` at `position`.
eng::ui::Text* Caption(eng::GameObject& parent, const char* name, Vec2 position, Vec2 size,
                       float fontSize, Color color) {
  eng::GameObject* node = Node(parent, name, position, size);
  eng::ui::Text* label = Label(*node, "Text", "", fontSize, color);
  label->SetRichText(true);
  return label;
}

CustomButton* IconButton(eng::GameObject& parent, const char* name, const char* glyph,
                         Vec2 position, float diameter, Color color, const PopupStyle& style) {
  eng::GameObject* node = Node(parent, name, position, {diameter, diameter});
  Paint(*node, color, style.circle);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Glyph", glyph, diameter * 0.5f, style.onButton)->SetBold(true);
  return button;
}

Table* BuildCard(eng::GameObject& row, const Stake& stake, const PopupStyle& style,
                 CardsInfoDisplayer* deckGrid, GameDataManager* dataManager) {
  const std::string name = "Table " + std::to_string(static_cast<int>(stake.type));
  eng::GameObject* card = Node(row, name.c_str(), {0, 0}, kCardSize);
  Paint(*card, Color::White(), style.ButtonIn(style.box));
  auto* select = card->AddComponent<eng::ui::Button>();
  auto* table = card->AddComponent<Table>();
  table->tableType = stake.type;
  table->maskablesParent = card;
  table->dataManager = dataManager;
  table->displayer = deckGrid;
  table->textDarkenedColor = {0.16f, 0.12f, 0.3f, 1};

  // The stake's band with the multiplier and the players online.
  eng::GameObject* band = Node(*card, "Band", {0, 480}, {700, 200});
  Paint(*band, Color::White(), style.ButtonIn(stake.band));
  table->multiplierDisplayers.emplace_back(
      Caption(*band, "Multiplier", {-230, 0}, {200, 120}, 72, style.text));
  eng::GameObject* online = Node(*band, "Online", {200, 0}, {280, 120});
  table->onlineUsers = online;
  Paint(*Node(*online, "Dot", {-100, 0}, {36, 36}), Color::White(), style.ButtonIn(style.positive));
  table->onlineUserCount = Caption(*online, "Count", {40, 0}, {200, 100}, 48, style.text);

  // Fee and prizes on a light panel: their texts take the darkened colour.
  eng::GameObject* panel = Node(*card, "Entry and prizes", {0, 20}, {640, 560});
  Paint(*panel, Color::White(), style.ButtonIn({0.95f, 0.93f, 1, 1}));
  table->entryAndPrizes = panel;
  table->entry = Caption(*panel, "Entry", {0, 170}, {560, 140}, 84, style.text);
  Caption(*panel, "Entry coin", {230, 170}, {100, 100}, 64, style.text)
      ->SetText(std::string(Names::CoinIcon()));
  table->prize = Caption(*panel, "Prize", {0, -90}, {560, 160}, 96, style.text);
  Caption(table->prize->gameObject(), "Prize coin", {230, 0}, {100, 100}, 64, style.text)
      ->SetText(std::string(Names::CoinIcon()));
  eng::GameObject* prizes = Node(*panel, "Two prizes", {0, -90}, {600, 260});
  table->multiplePrizes = prizes;
  table->firstPrize = Caption(*prizes, "First", {0, 60}, {560, 120}, 80, style.text);
  table->secondPrize = Caption(*prizes, "Second", {0, -70}, {560, 100}, 60, style.text);
  Caption(*prizes, "First coin", {230, 60}, {100, 100}, 60, style.text)
      ->SetText(std::string(Names::CoinIcon()));
  Caption(*prizes, "Second coin", {230, -70}, {100, 100}, 48, style.text)
      ->SetText(std::string(Names::CoinIcon()));

  // The select button, the deck button and the level badge.
  eng::GameObject* go = Node(*card, "Select", {60, -420}, {460, 170});
  Paint(*go, Color::White(), style.ButtonIn(style.positive));
  auto* goButton = go->AddComponent<CustomButton>();
  table->button = Label(*go, "Label", Names::Select(), 64, style.onButton);
  table->button->SetBold(true);
  table->buttons = {select, goButton};
  // Under the card every graphic is tinted by the darkening, so colours live in the shapes.
  eng::GameObject* deck = Node(*card, "Deck", {-280, -420}, {120, 120});
  Paint(*deck, Color::White(), style.ButtonIn(style.neutral));
  table->infoButton = deck->AddComponent<CustomButton>();
  Label(*deck, "Glyph", "i", 60, style.onButton)->SetBold(true);

  eng::GameObject* badge = Node(*card, "Required level", {0, -200}, {520, 130});
  Paint(*badge, Color::White(), style.ButtonIn(style.negative));
  table->requiredLevel = badge;
  table->requiredLevelText = Label(*badge, "Level", "", 60, style.onButton);
  badge->SetActive(false);
  return table;
}

}  // namespace

CardsInfoDisplayer* BuildDeckGrid(eng::GameObject& parent, const PopupStyle& style,
                                  std::shared_ptr<CardTextures> cardTextures, int cells) {
  eng::GameObject* root = ModalRoot(parent, "Deck grid", style);
  auto* displayer = root->AddComponent<CardsInfoDisplayer>();
  displayer->cardTextures = std::move(cardTextures);
  eng::GameObject* box = Box(*root, {980, 1900}, style);

  eng::GameObject* grid = Node(*box, "Grid", {0, 0}, {900, 1700});
  auto* layout = grid->AddComponent<eng::ui::GridLayoutGroup>();
  layout->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(3);
  layout->SetCellSize({260, 364});
  layout->SetSpacing({30, 64});
  layout->SetPadding({20, 20, 20, 20});
  layout->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  auto* fitter = grid->AddComponent<eng::ui::ContentSizeFitter>();
  fitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  displayer->cardGridLayoutGroup = layout;
  displayer->contentSizeFitter = fitter;

  for (int i = 0; i < cells; ++i) {
    const std::string name = "Cell " + std::to_string(i);
    eng::GameObject* cell = Node(*grid, name.c_str(), {0, 0}, {260, 364});
    auto* picture = cell->AddComponent<eng::ui::Image>();
    picture->SetPreserveAspect(true);
    cell->AddComponent<CustomButton>();
    // First child: the count; second child: the info icon.
    // The count sits under the card's picture.
    eng::GameObject* count = Node(*cell, "Count", {0, -2}, {200, 56});
    auto* countRect = eng::ui::RectTransform::Of(*count);
    countRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    countRect->SetPivot({0.5f, 1});
    count->AddComponent<eng::ui::Text>()->SetText("");
    auto* countText = count->GetComponent<eng::ui::Text>();
    countText->SetFontSize(44);
    countText->SetColor(style.text);
    countText->SetBold(true);
    countText->SetAlignment(eng::text::HAlign::Center);
    countText->SetRaycastTarget(false);
    eng::GameObject* icon = Node(*cell, "Info", {-8, -8}, {60, 60});
    auto* iconRect = eng::ui::RectTransform::Of(*icon);
    iconRect->SetAnchors({1, 1}, {1, 1});
    iconRect->SetPivot({1, 1});
    Paint(*icon, Color::White(), style.circle)->SetColor(style.neutral);
    Label(*icon, "Glyph", "i", 36, style.onButton)->SetBold(true);
    displayer->cardHolders.emplace_back(picture);
  }

  CustomButton* exit = IconButton(*box, "Exit", "×", {430, 890}, 110, style.negative, style);
  displayer->exitButton = eng::ui::RectTransform::Of(exit->gameObject());
  eng::Handle<eng::GameObject> rootHandle(root);
  exit->onClick().AddListener([rootHandle] {
    if (eng::GameObject* o = rootHandle.get()) o->SetActive(false);
  });
  return displayer;
}

TablesViewParts BuildTablesView(eng::GameObject& parent, eng::ui::RectTransform* canvas,
                                const PopupStyle& style, std::shared_ptr<CardTextures> cardTextures,
                                GameDataManager* dataManager) {
  TablesViewParts parts;
  eng::GameObject* root = Filler(parent, "Choose table");
  root->SetActive(false);
  Paint(*root, style.dim, nullptr);  // takes the drags
  auto* page = root->AddComponent<ChooseTablePage>();
  parts.page = page;
  page->canvas = canvas;
  page->swipeSpeed = 1.2f;
  page->minScale = 0.8f;
  page->tableSwitchThreshold = 80;

  eng::GameObject* row = Node(*root, "Row", {0, 40}, kCardSize);
  auto* layout = row->AddComponent<eng::ui::HorizontalLayoutGroup>();
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(eng::ui::TextAnchor::MiddleLeft);
  page->tableRow = eng::ui::RectTransform::Of(*row);
  page->tableRowLayout = layout;

  // The grid sits above the cards, so it is built after them in the tree.
  const Stake stakes[3] = {{GameTableType::beginner, {0.2f, 0.62f, 0.4f, 1}},
                           {GameTableType::professional, {0.22f, 0.45f, 0.9f, 1}},
                           {GameTableType::royal, {0.85f, 0.6f, 0.15f, 1}}};
  for (size_t i = 0; i < 3; ++i)
    parts.cards[i] = BuildCard(*row, stakes[i], style, nullptr, dataManager);

  eng::Handle<ChooseTablePage> pageHandle(page);
  parts.previousButton =
      IconButton(*root, "Previous", "‹", {-460, 40}, 110, style.boxRaised, style);
  parts.previousButton->onClick().AddListener([pageHandle] {
    if (ChooseTablePage* p = pageHandle.get()) p->GoToPreviousTable();
  });
  parts.nextButton = IconButton(*root, "Next", "›", {460, 40}, 110, style.boxRaised, style);
  parts.nextButton->onClick().AddListener([pageHandle] {
    if (ChooseTablePage* p = pageHandle.get()) p->GoToNextTable();
  });
  parts.closeButton = IconButton(*root, "Close", "×", {430, 880}, 120, style.negative, style);
  parts.closeButton->onClick().AddListener([pageHandle] {
    if (ChooseTablePage* p = pageHandle.get()) p->ClosePanel();
  });

  parts.deckGrid = BuildDeckGrid(parent, style, std::move(cardTextures));
  for (Table* card : parts.cards) card->displayer = parts.deckGrid;
  return parts;
}

}  // namespace brimble
