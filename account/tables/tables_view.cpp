#include "account/tables/tables_view.h"

#include <string>

#include "engine/core/bind_alive.h"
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

// A text node of `size` at `position`, on one line.
eng::ui::Text* Caption(eng::GameObject& parent, const char* name, Vec2 position, Vec2 size,
                       float fontSize, Color color,
                       eng::text::HAlign align = eng::text::HAlign::Center) {
  eng::GameObject* node = Node(parent, name, position, size);
  eng::ui::Text* label = Label(*node, "Text", "", fontSize, color, align);
  label->SetRichText(true);
  label->SetWrap(false);
  return label;
}

eng::ui::Text* CoinIcon(eng::GameObject& parent, const char* name, Vec2 position, float size,
                        Color color) {
  eng::ui::Text* coin = Caption(parent, name, position, {size * 1.4f, size * 1.4f}, size, color);
  coin->SetText(std::string(Names::CoinIcon()));
  return coin;
}

// Controls of a card: a locked card is shown by its darkening, so their disabled state keeps
// them opaque instead of letting the screen behind show through.
void KeepOpaqueWhenDisabled(eng::ui::Selectable& control) {
  eng::ui::Selectable::ColorBlock colors = control.colors();
  colors.disabled = Color::White();
  control.SetColors(colors);
}

CustomButton* IconButton(eng::GameObject& parent, const char* name, const char* glyph,
                         Vec2 position, float diameter, Color color, const PopupStyle& style) {
  eng::GameObject* node = Node(parent, name, position, {diameter, diameter});
  Paint(*node, color, style.circle);
  auto* button = node->AddComponent<CustomButton>();
  eng::ui::Text* label = Label(*node, "Glyph", glyph, diameter * 0.5f, style.onButton);
  label->SetBold(true);
  // A symbol, not a word: drawn as written, so that arrows are not mirrored.
  label->SetDirection(eng::text::TextDirection::LeftToRight);
  return button;
}

// One line of the fee panel: its caption at the right, the amount with a coin at the left. The
// caption and the coin hang under the amount's label, so that hiding the label hides the line.
eng::ui::Text* AmountRow(eng::GameObject& panel, const char* name, std::string_view caption,
                         float y, float amountSize, const PopupStyle& style) {
  const float height = amountSize * 1.4f;
  eng::ui::Text* amount = Caption(panel, name, {-150, y}, {280, height}, amountSize, style.text,
                                  eng::text::HAlign::Right);
  eng::GameObject& line = amount->gameObject();
  CoinIcon(line, "Coin", {205, 0}, amountSize * 0.75f, style.text);
  Caption(line, "Caption", {300, 0}, {280, height}, 44, style.text, eng::text::HAlign::Right)
      ->SetText(std::string(caption));
  return amount;
}

Table* BuildCard(eng::GameObject& row, const Stake& stake, const PopupStyle& style,
                 CardsInfoDisplayer* deckGrid, GameDataManager* dataManager) {
  const std::string name = "Table " + std::to_string(static_cast<int>(stake.type));
  eng::GameObject* card = Node(row, name.c_str(), {0, 0}, kCardSize);
  Paint(*card, Color::White(), style.ButtonIn(style.box));
  auto* select = card->AddComponent<eng::ui::Button>();
  KeepOpaqueWhenDisabled(*select);
  auto* table = card->AddComponent<Table>();
  table->tableType = stake.type;
  table->maskablesParent = card;
  table->dataManager = dataManager;
  table->displayer = deckGrid;
  table->textDarkenedColor = {0.16f, 0.12f, 0.3f, 1};

  // The stake's band: the score and experience multiplier at the right (read first), the
  // players online at the left, each under its caption.
  eng::GameObject* band = Node(*card, "Band", {0, 470}, {700, 220});
  Paint(*band, Color::White(), style.ButtonIn(stake.band));
  Caption(*band, "Multiplier caption", {175, 50}, {330, 70}, 38, style.text)
      ->SetText(std::string(Names::TableMultiplierCaption()));
  table->multiplierDisplayers.emplace_back(
      Caption(*band, "Multiplier", {175, -30}, {330, 100}, 72, style.text));
  eng::GameObject* online = Node(*band, "Online", {-175, 0}, {330, 220});
  table->onlineUsers = online;
  Caption(*online, "Caption", {0, 50}, {330, 70}, 38, style.text)
      ->SetText(std::string(Names::TableOnlineCaption()));
  Paint(*Node(*online, "Dot", {-95, -30}, {32, 32}), Color::White(),
        style.ButtonIn(style.positive));
  table->onlineUserCount = Caption(*online, "Count", {25, -30}, {200, 90}, 56, style.text);

  // Fee and prizes on a light panel: their texts take the darkened colour.
  eng::GameObject* panel = Node(*card, "Entry and prizes", {0, 70}, {660, 520});
  Paint(*panel, Color::White(), style.ButtonIn({0.95f, 0.93f, 1, 1}));
  table->entryAndPrizes = panel;
  table->entry = AmountRow(*panel, "Entry", Names::TableEntryCaption(), 170, 72, style);
  table->prize = AmountRow(*panel, "Prize", Names::TablePrizeCaption(), -80, 88, style);
  eng::GameObject* prizes = Node(*panel, "Two prizes", {0, -80}, {640, 320});
  table->multiplePrizes = prizes;
  table->firstPrize = AmountRow(*prizes, "First", Names::TableFirstPrizeCaption(), 60, 72, style);
  table->secondPrize =
      AmountRow(*prizes, "Second", Names::TableSecondPrizeCaption(), -90, 60, style);

  // The level badge between the panel and the buttons, so that it covers no amount.
  eng::GameObject* badge = Node(*card, "Required level", {0, -255}, {520, 100});
  Paint(*badge, Color::White(), style.ButtonIn(style.negative));
  table->requiredLevel = badge;
  table->requiredLevelText = Label(*badge, "Level", "", 56, style.onButton);
  badge->SetActive(false);

  // The select button and the deck button.
  eng::GameObject* go = Node(*card, "Select", {60, -420}, {460, 170});
  Paint(*go, Color::White(), style.ButtonIn(style.positive));
  auto* goButton = go->AddComponent<CustomButton>();
  KeepOpaqueWhenDisabled(*goButton);
  table->button = Label(*go, "Label", Names::Select(), 64, style.onButton);
  table->button->SetBold(true);
  table->buttons = {select, goButton};
  // Under the card every graphic is tinted by the darkening, so colours live in the shapes.
  eng::GameObject* deck = Node(*card, "Deck", {-280, -420}, {120, 120});
  Paint(*deck, Color::White(), style.ButtonIn(style.neutral));
  table->infoButton = deck->AddComponent<CustomButton>();
  Label(*deck, "Glyph", "i", 60, style.onButton)->SetBold(true);
  return table;
}

}  // namespace

CardsInfoDisplayer* BuildDeckGrid(eng::GameObject& parent, const PopupStyle& style,
                                  std::shared_ptr<CardTextures> cardTextures, int cells) {
  eng::GameObject* root = ModalRoot(parent, "Deck grid", style);
  auto* displayer = root->AddComponent<CardsInfoDisplayer>();
  displayer->cardTextures = std::move(cardTextures);
  eng::GameObject* box = Box(*root, {980, 2040}, style);

  eng::GameObject* grid = Node(*box, "Grid", {0, 0}, {900, 1700});
  auto* layout = grid->AddComponent<eng::ui::GridLayoutGroup>();
  layout->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(3);
  layout->SetCellSize({260, 364});
  // Room under each row for its counts, also at four columns, where the spacing shrinks.
  layout->SetSpacing({30, 80});
  layout->SetPadding({20, 20, 20, 20});
  layout->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  layout->SetStartCorner(eng::ui::GridLayoutGroup::Corner::UpperRight);  // read from the right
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
    eng::GameObject* count = Node(*cell, "Count", {0, -1}, {200, 56});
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

  CustomButton* exit = CloseCross(*box, {420, 960}, 110, style);
  displayer->exitButton = eng::ui::RectTransform::Of(exit->gameObject());
  exit->onClick().AddListener(eng::BindAlive(root, &eng::GameObject::SetActive, false));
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

  parts.previousButton =
      IconButton(*root, "Previous", "‹", {-460, 40}, 110, style.boxRaised, style);
  parts.previousButton->onClick().AddListener(
      eng::BindAlive(page, &ChooseTablePage::GoToPreviousTable));
  parts.nextButton = IconButton(*root, "Next", "›", {460, 40}, 110, style.boxRaised, style);
  parts.nextButton->onClick().AddListener(eng::BindAlive(page, &ChooseTablePage::GoToNextTable));
  parts.closeButton = CloseCross(*root, {430, 880}, 120, style);
  parts.closeButton->onClick().AddListener(eng::BindAlive(page, &ChooseTablePage::ClosePanel));

  parts.deckGrid = BuildDeckGrid(parent, style, std::move(cardTextures));
  for (Table* card : parts.cards) card->displayer = parts.deckGrid;
  return parts;
}

}  // namespace brimble
