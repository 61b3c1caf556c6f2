/*
 * Assembles the practice screen: a match table reduced to one player, with instruction pages,
 * ticks and a hint hand laid over it. The manager component is created first on the root node,
 * because the page buttons call back into it and each later part is stored in one of its fields.
 * After the build this code holds no state; taps on the buttons reach the manager through handles,
 * and the manager drives the parts it was given.
 */
#include "app/tutorial_scene.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/player/game_data_models.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_art.h"
#include "match/engine/card_art_cache.h"
#include "match/engine/match_table_builder.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Vec2;

// The pages' texts: what each step asks, and its buttons.
constexpr std::array<std::string_view, 5> kPageTitles = {
    "به بازی خوش اومدی!", "روی یک کارت بزن", "یک کارت بازی کن", "یک کارت بکش", "آفرین!"};
// clang-format off
constexpr std::array<std::string_view, 5> kPageHints = {
    "توی هر نوبت می‌تونی کارت بازی کنی و بعد باید یک کارت از مخزن بکشی. بیا یک نوبت با هم بازی کنیم.",
    "با زدن روی هر کارت، توضیحش رو می‌بینی.",
    "کارت رو بکش و روی وسط میز رها کن.",
    "کارت روی مخزن رو بکش و پایین بیار تا نوبتت تموم بشه.",
    "یاد گرفتی چطور بازی کنی. اگر کارت بمب بکشی و کارت خنثی نداشته باشی منفجر میشی!"};
// clang-format on
constexpr std::string_view kStart = "شروع";
constexpr eng::ui::Color kTickGreen{0.18f, 0.62f, 0.36f, 1};
constexpr std::string_view kSkip = "رد کردن آموزش";
constexpr std::string_view kFinish = "پایان آموزش";

CustomButton* PageButton(GameObject& page, const char* name, std::string_view label, Vec2 at,
                         Vec2 size, eng::ui::Color color, const eng::ui::GalleryStyle& style) {
  GameObject* node = Node(page, name, at, size);
  Paint(*node, color, style.pill);
  auto* button = node->AddComponent<CustomButton>();
  // The label's size follows the button's height: a height of 170 gives 61.2, and the skip
  // button's 110 gives 39.6. The click is left for the caller to connect.
  Label(*node, "Label", label, size.y * 0.36f, style.onPrimary)->SetBold(true);
  return button;
}

// One step page: its title and hint at the top, the skip button on every page but the last.
GameObject* BuildPage(GameObject& pages, size_t index, const eng::ui::GalleryStyle& style,
                      TutorialManager& tutorial) {
  GameObject* page = Filler(pages, "Step");
  GameObject* card = Node(*page, "Instruction", {0, 940}, {960, 360});
  Paint(*card, style.surface.WithAlpha(0.92f), style.panel)->SetRaycastTarget(false);
  // The same index reads both text arrays, so a new step needs an entry in each, at the same
  // place.
  Label(*Node(*card, "Title", {0, 110}, {900, 90}), "Text", kPageTitles[index], 56, style.text)
      ->SetBold(true);
  eng::ui::Text* hint =
      Label(*Node(*card, "Hint", {0, -50}, {900, 200}), "Text", kPageHints[index], 40, style.text);
  hint->SetDirection(eng::text::TextDirection::RightToLeft);
  // The listeners hold a handle and check it on each tap, so a tap that comes after the manager is
  // destroyed does nothing.
  eng::Handle<TutorialManager> t(&tutorial);
  // With five pages, indices 0 to 3 get the skip button. Index 4 is the last and gets the finish
  // button instead.
  if (index + 1 < kPageTitles.size()) {
    PageButton(*page, "Skip", kSkip, {330, 680}, {340, 110}, style.danger, style)
        ->onClick()
        .AddListener([t] {
          if (TutorialManager* m = t.get()) m->TutorialSkipped();
        });
  }
  // Only the first and the last page carry a main button. Pages 1 to 3 ask for an action on the
  // cards and offer nothing to press but skip.
  if (index == 0) {
    PageButton(*page, "Start", kStart, {0, -200}, {520, 170}, style.primary, style)
        ->onClick()
        .AddListener([t] {
          if (TutorialManager* m = t.get()) m->StepEnded(0);
        });
  } else if (index + 1 == kPageTitles.size()) {
    PageButton(*page, "Finish", kFinish, {0, -200}, {560, 170}, style.primary, style)
        ->onClick()
        .AddListener([t] {
          if (TutorialManager* m = t.get()) m->TutorialEnded();
        });
  }
  return page;
}

// The three earned ticks: their slots in a row under the instruction, the ticks themselves
// waiting hidden in the middle of the screen, and the puff behind them.
void BuildTicks(GameObject& root, const eng::ui::GalleryStyle& style, TutorialManager& tutorial) {
  GameObject* row = Node(root, "TickSlots", {-260, 690}, {420, 110});
  GameObject* layer = Filler(root, "Ticks");
  // Made before the ticks, so it comes ahead of them among the layer's children.
  GameObject* puff = Node(*layer, "Puff", {0, 0}, {420, 420});
  Paint(*puff, style.gold.WithAlpha(0.35f), style.circle)->SetRaycastTarget(false);
  puff->SetActive(false);
  tutorial.puffAnimation = puff;
  // The defuse card's check mark stands for a task done.
  const auto mark =
      UiExtensions::ConvertToSprite(PaintGlyphIcon(CardType::Defuse, 200, eng::ui::Color::White()));
  for (int i = 0; i < 3; ++i) {
    // The slots run from right to left: x is 110, 0 and -110 for i = 0, 1 and 2.
    GameObject* slot = Node(*row, "Slot", {110.0f - i * 110.0f, 0}, {90, 90});
    Paint(*slot, style.surfaceRaised, style.circle)->SetRaycastTarget(false);
    tutorial.taskTickPositions.push_back(eng::ui::RectTransform::Of(*slot));
    GameObject* tick = Node(*layer, "Tick", {0, 0}, {300, 300});
    Paint(*tick, kTickGreen, style.circle)->SetRaycastTarget(false);
    Paint(*Node(*tick, "Mark", {0, 0}, {200, 200}), eng::ui::Color::White(), mark)
        ->SetRaycastTarget(false);
    tick->SetActive(false);
    // Slots and ticks are pushed in the same pass, so entry i of taskTicks belongs to entry i of
    // taskTickPositions. Keep the two lists equally long and in the same order.
    tutorial.taskTicks.push_back(eng::ui::RectTransform::Of(*tick));
  }
}

}  // namespace

TutorialManager* BuildTutorialScene(GameObject& canvas, const eng::ui::GalleryStyle& style,
                                    std::shared_ptr<CardArtCache> cardArt) {
  // The order is set on the canvas that the given node belongs to, so it applies to everything
  // drawn on it, not just to the tutorial.
  if (auto* c = eng::ui::Canvas::Of(canvas)) c->SetSortingOrder(kTutorialCanvasOrder);
  GameObject* root = Filler(canvas, "Tutorial");
  // No touch reaches the menu underneath.
  Paint(*root, eng::ui::Color::Clear(), nullptr);
  auto* tutorial = root->AddComponent<TutorialManager>();

  MatchTableOptions options;
  eng::ui::Canvas* c = eng::ui::Canvas::Of(canvas);
  // Reads the stored game data afresh on each call and answers nullopt when nothing is stored. The
  // textures and the table options both get this function, so they agree on the art group.
  auto readArt = []() -> std::optional<AbTestGroup> {
    auto data = Prefs().GetStoredGameData<GameDataResponseModel>();
    if (!data) return std::nullopt;
    return data->AbTestGroup.Art;
  };
  // The cache is moved into the painter, so `cardArt` is empty from here on. A missing canvas
  // gives the painter a null text engine.
  options.cardTextures = std::make_shared<CardTextures>(
      CardArtTypes(), CachedCardArtPainter(std::move(cardArt), c ? c->textEngine() : nullptr),
      readArt);
  options.cardColors = MakeCardArtColors();
  options.readArtGroup = readArt;
  MatchTableParts table = BuildMatchTable(*root, style, options);
  // A table of one: the other seats stay empty.
  if (table.npcPlayers) table.npcPlayers->SetActive(false);
  // The parts checked here are optional. The hand and the draw pile are passed on as the builder
  // returned them.
  if (table.remainingCards) table.remainingCards->gameObject().SetActive(false);
  tutorial->playerCardsManager = table.localHand;
  tutorial->drawPile = table.drawPile;
  if (table.discardPile)
    tutorial->discardPile = eng::ui::RectTransform::Of(table.discardPile->gameObject());

  GameObject* highlight = Node(*root, "PlayHighlight", {0, 120}, {820, 760});
  // The highlight takes no touches, so a card can be dropped through it onto the table. It stays
  // hidden until it is needed.
  Paint(*highlight, style.gold.WithAlpha(0.25f), style.panel)->SetRaycastTarget(false);
  highlight->SetActive(false);
  tutorial->playCardHighlightPanel = highlight;
  GameObject* blocker = Filler(*root, "RaycastBlocker");
  // Just as invisible as the root's own layer, but this one is left as a touch target, so while it
  // is active it stops taps from reaching what lies below. It starts inactive, or the table could
  // not be used.
  Paint(*blocker, {0, 0, 0, 0}, nullptr);
  blocker->SetActive(false);
  tutorial->raycastBlocker = blocker;

  GameObject* pages = Filler(*root, "Steps");
  // Pages are added in index order, so steps[i] is page i, and the 0 that the start button passes
  // to StepEnded means the first entry.
  for (size_t i = 0; i < kPageTitles.size(); ++i)
    tutorial->steps.push_back(BuildPage(*pages, i, style, *tutorial));
  tutorial->text =
      Label(*Node(*root, "Line", {0, -1150}, {1000, 80}), "Text", "", 36, style.textMuted);
  BuildTicks(*root, style, *tutorial);

  GameObject* hand = Node(*root, "HintHand", {0, 0}, {150, 150});
  tutorial->hand = Paint(*hand, style.warning, style.circle);
  tutorial->hand->SetRaycastTarget(false);
  // Two shapes tell the hand's states apart: the circle while it points, the pill when it clicks.
  tutorial->handPointer = style.circle;
  tutorial->handClicked = style.pill;
  GameObject* transition = Filler(*root, "Transition");
  tutorial->transition = Paint(*transition, {0, 0, 0, 0}, nullptr);
  // The image covers the whole screen, so it must not take touches: unlike the blocker it stays
  // active, even while fully transparent.
  tutorial->transition->SetRaycastTarget(false);
  return tutorial;
}

}  // namespace brimble
