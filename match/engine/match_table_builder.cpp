/*
 * Builds the match table in code as a tree of UI nodes and returns pointers to its main pieces.
 * Felt, piles, seats and hands are laid down in that order, because a later sibling draws over an
 * earlier one and later steps read pointers that earlier ones stored. A seat's entry in the
 * placement table becomes a turned, scaled hand with a pool of hidden card views. The targeting
 * panel and the local hand's notices come last, since they link to seats, piles and the info box.
 */
#include "match/engine/match_table_builder.h"
#include "foundation/ui/names.h"

#include <cmath>

#include "engine/render/shapes.h"
#include "engine/ui/ui_tree.h"
#include "match/engine/card_art_canvas.h"
#include "match/engine/fan_layout.h"
#include "match/engine/view_parts.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

using view_parts::Node;

namespace {

// The felt: darker towards the rim, with rounded corners.
std::shared_ptr<eng::render::Texture> PaintFelt(Color felt) {
  constexpr int w = 216, h = 440;
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, w, h, 26, Color{felt.r * 0.62f, felt.g * 0.62f, felt.b * 0.62f, 1});
  // Translucent ellipses shrink towards the centre and pile up there, which gives a gradient. The
  // width factor falls from 0.78 at i = 0 to about 0.30 at i = 23. A layer lets 0.82 of what lies
  // below show through, so 24 of them leave under one percent of the dark base in the middle.
  for (int i = 0; i < 24; ++i) {
    float t = static_cast<float>(i) / 24;
    c.FillEllipse(w / 2.0f, h / 2.0f, w * (0.78f - 0.5f * t), h * (0.6f - 0.4f * t),
                  felt.WithAlpha(0.18f));
  }
  return c.ToTexture();
}

// One seat's place: where the seat sits, where its hand's cards sit and which way they point.
struct Place {
  Vec2 seatAnchor, seatPos;
  Vec2 handAnchor, cardsAt;  // the middle of the fanned cards
  float handAngle;
};

// Indexed by visual seat: 0 is the local player at the bottom, then left, top and right. Positions
// are offsets from the anchor, so the side seats keep their distance from the edges on other
// canvas sizes.
constexpr Place kPlaces[4] = {
    {{0, 0}, {150, 660}, {0.5f, 0}, {0, 390}, 0},
    {{0, 0.5f}, {150, 360}, {0, 0.5f}, {340, 360}, -90},
    {{0.5f, 1}, {0, -300}, {0.5f, 1}, {0, -580}, 180},
    {{1, 0.5f}, {-150, 360}, {1, 0.5f}, {-340, 360}, 90},
};

constexpr float kOpponentScale = 0.42f;

// Sets geometry, textures and pool; BuildMatchTable adds the player and the piles afterwards. The
// result of options.makeLocalHand is dereferenced below, so it must not be null.
CardsManager* BuildHand(GameObject& table, int visualSeat, const MatchTableOptions& options) {
  const Place& p = kPlaces[visualSeat];
  bool local = visualSeat == 0;
  const FanGeometry& fan = local ? kLocalFan : kOpponentFan;
  float radius = fan.radius;
  Vec2 card = fan.card;
  float scale = local ? 1 : kOpponentScale;
  // The hand node sits at the fan's centre of turning, `radius` behind the cards.
  float theta = p.handAngle * 3.14159265f / 180;
  // The unit vector from the fan's centre to its middle card: {0, 1} at 0 degrees, {1, 0} at -90,
  // {0, -1} at 180.
  Vec2 up{-std::sin(theta), std::cos(theta)};
  // The radius is measured inside the scaled node, so it shrinks by the same factor here. With a
  // radius of 1000, for example, the left hand's node would go to x = 340 - 420 = -80 and its
  // cards would still land at 340.
  Vec2 at = p.cardsAt - up * (radius * scale);
  GameObject* node = Node(table, "Hand", at, {local ? 2000.0f : 560.0f, 10}, p.handAnchor);
  RectTransform* rect = RectTransform::Of(*node);
  rect->SetLocalScale(scale);
  rect->SetLocalRotationZ(p.handAngle);
  CardsManager* hand = nullptr;
  GameObject* cardsNode = node;
  if (!local) {
    hand = node->AddComponent<CardsManager>();
  } else if (options.makeLocalHand) {
    hand = options.makeLocalHand(*node);
  } else {
    // The local cards sit in a node of their own that a swipe turns as a whole.
    cardsNode = Node(*node, "HandOfCards", {0, 0}, {2000, 10}, {0.5f, 0.5f});
    auto* own = node->AddComponent<PlayerCardsManager>();
    own->handOfCards = RectTransform::Of(*cardsNode);
    hand = own;
  }
  auto makeHolder = options.makeLocalCardHolder;
  // A custom local hand without a custom card maker leaves makeHolder empty, and BuildCardHolder
  // then adds a plain CardHolder instead of the face-up one.
  if (local && !makeHolder && !options.makeLocalHand)
    makeHolder = [](GameObject& o) -> CardHolder* { return o.AddComponent<PlayerCardHolder>(); };
  hand->maximumCardRotationDifference = fan.maximumStep;
  hand->minimumCardRotationDifference = fan.minimumStep;
  int pool = local ? options.localPoolSize : options.opponentPoolSize;
  // The pivot is a fraction of the card's height, so this puts it `radius` below the card's
  // middle, on the hand node's centre. Rotating a holder then swings its card along the arc
  // without moving the holder. A card 280 high with a radius of 1400 would get 0.5 - 5 = -4.5.
  float pivotY = 0.5f - radius / card.y;
  for (int i = 0; i < pool; ++i) {
    CardHolder* holder = BuildCardHolder(*cardsNode, card, pivotY, local ? makeHolder : nullptr);
    if (auto* own = dynamic_cast<PlayerCardHolder*>(holder))
      own->cardTextures = options.cardTextures;
    hand->inactiveCardHolders.push_back(holder);
  }
  hand->cardTextures = options.cardTextures;
  hand->originalParent = &table;
  return hand;
}

// Must run after the seats are built, or it would copy null pointers out of parts. Seat 0, the
// local player, is not among the panel's players.
TargettingPanel* BuildTargettingPanel(GameObject& table, const MatchTableStyle& style,
                                      const MatchTableParts& parts) {
  (void)style;
  GameObject* node = eng::ui::CreateUiObject(table, "TargettingPanel");
  RectTransform::Of(*node)->Stretch();
  auto* shade = node->AddComponent<eng::ui::Image>();
  shade->SetColor(Color{0, 0, 0, 0.55f});
  auto* panel = node->AddComponent<TargettingPanel>();
  for (int k = 1; k < 4; ++k) panel->players.emplace_back(parts.seats[static_cast<size_t>(k)]);
  panel->NpcPlayers = parts.npcPlayers;
  node->SetActive(false);
  return panel;
}

// The local hand's notice line, drop-here panel, defuse hint and can't-defuse button.
void WireLocalHand(PlayerCardsManager& hand, GameObject& canvas, GameObject& table,
                   const MatchTableStyle& style, const MatchTableParts& parts) {
  hand.canvas = RectTransform::Of(canvas);
  hand.table = &table;
  hand.discardArea = parts.discardArea;
  hand.cardInfoBox = parts.cardInfoBox;
  hand.targettingPanel = parts.targettingPanel;
  parts.drawPile->playerCardsManager = &hand;

  // Shares its centre with the discard pile, so the two must move together. The 260 by 340 outline
  // clears the pile's 200 by 280 cards by 30 on each side.
  GameObject* drop = Node(table, "CardDragPanel", {190, 90}, {300, 380}, {0.5f, 0.5f});
  GameObject* dropImage = Node(*drop, "Pulse", {0, 0}, {260, 340}, {0.5f, 0.5f});
  auto* pulse = dropImage->AddComponent<eng::ui::Image>();
  pulse->SetSprite(style.outline);
  pulse->SetType(eng::ui::Image::Type::Sliced);
  pulse->SetColor(style.gold.WithAlpha(0.8f));
  pulse->SetRaycastTarget(false);
  hand.cardDragPanel = drop;
  hand.cardDragPanelImage = RectTransform::Of(*dropImage);
  drop->SetActive(false);

  GameObject* notice = Node(table, "InvalidActionNotice", {0, 820}, {760, 84}, {0.5f, 0});
  auto* bg = notice->AddComponent<eng::ui::Image>();
  bg->SetSprite(style.pill);
  bg->SetType(eng::ui::Image::Type::Sliced);
  // The notice is hidden by zero alpha on its background and text, while its node stays active.
  // Whatever shows it has to raise both, so the hand receives both components.
  bg->SetColor(Color{0, 0, 0, 0});
  bg->SetRaycastTarget(false);
  GameObject* line = Node(*notice, "Text", {0, 2}, {720, 76}, {0.5f, 0.5f});
  auto* text = line->AddComponent<eng::ui::Text>();
  text->SetFontSize(36);
  text->SetBold(true);
  text->SetColor(style.text.WithAlpha(0));
  text->SetAlignment(eng::text::HAlign::Center);
  text->SetRaycastTarget(false);
  hand.invalidActionNotice = text;
  hand.invalidActionNoticeHolder = bg;

  GameObject* hint = Node(table, "DefuseHint", {0, 720}, {560, 96}, {0.5f, 0});
  auto* hintImage = hint->AddComponent<eng::ui::Image>();
  hintImage->SetSprite(style.pill);
  hintImage->SetType(eng::ui::Image::Type::Sliced);
  hintImage->SetColor(style.primary);
  hintImage->SetRaycastTarget(false);
  view_parts::Words(*hint, "Label", Names::DefuseHint(), {0, 2}, {540, 86}, 34, style.text);
  hint->SetActive(false);
  hand.defuseHint = hint;

  GameObject* cant = Node(table, "CantDefuse", {0, 720}, {360, 96}, {0.5f, 0});
  auto* cantImage = cant->AddComponent<eng::ui::Image>();
  cantImage->SetSprite(style.pill);
  cantImage->SetType(eng::ui::Image::Type::Sliced);
  cantImage->SetColor(style.danger);
  hand.CantDefuseButton = cant->AddComponent<eng::ui::Button>();
  view_parts::Words(*cant, "Label", Names::CantDefuseButton(), {0, 2}, {340, 86}, 34, style.text);
  cant->SetActive(false);
}

}  // namespace

// Needs options.cardTextures to be set: the draw pile's builder takes it by reference and the
// discard pile's builder calls through it.
MatchTableParts BuildMatchTable(GameObject& canvas, const MatchTableStyle& style,
                                const MatchTableOptions& options) {
  MatchTableParts parts;
  GameObject* table = eng::ui::CreateUiObject(canvas, "Table");
  RectTransform::Of(*table)->Stretch();
  parts.table = table;

  const Color felt = Color::FromRgba(0x1F7A5Cff);
  GameObject* rim = eng::ui::CreateUiObject(*table, "Rim");
  RectTransform::Of(*rim)->Stretch({24, 150, 24, 120});
  auto* rimImage = rim->AddComponent<eng::ui::Image>();
  rimImage->SetSprite(eng::render::RoundedRectSprite(120));
  rimImage->SetType(eng::ui::Image::Type::Sliced);
  rimImage->SetColor(Color::FromRgba(0x5A3A22ff));
  rimImage->SetRaycastTarget(false);
  GameObject* cloth = eng::ui::CreateUiObject(*rim, "Felt");
  RectTransform::Of(*cloth)->Stretch({22, 22, 22, 22});
  auto* clothImage = cloth->AddComponent<eng::ui::RawImage>();
  clothImage->SetTexture(PaintFelt(felt));
  clothImage->SetRaycastTarget(false);
  GameObject* line = eng::ui::CreateUiObject(*cloth, "Line");
  RectTransform::Of(*line)->Stretch({40, 40, 40, 40});
  auto* lineImage = line->AddComponent<eng::ui::Image>();
  lineImage->SetSprite(eng::render::RoundedOutlineSprite(80, 4));
  lineImage->SetType(eng::ui::Image::Type::Sliced);
  lineImage->SetColor(style.gold.WithAlpha(0.35f));
  lineImage->SetRaycastTarget(false);

  GameObject* dead = eng::ui::CreateUiObject(*table, "DeadSeats");
  RectTransform::Of(*dead)->Stretch();

  // Piles in the middle of the felt.
  parts.drawPile = BuildDrawPile(*table, {-190, 90}, style, *options.cardTextures);
  parts.discardPile = BuildDiscardPile(*table, {190, 90}, style, options.cardTextures);
  parts.drawPile->tableType = options.tableType;
  parts.discardPile->tableType = options.tableType;
  auto eventPile = eng::render::RoundedRectSprite(28);
  parts.drawPile->royalTableImageForDrawPile = eventPile;
  parts.discardPile->royalTableImageForDiscardPile = eng::render::RoundedOutlineSprite(28, 8);

  // Placed to clear the draw pile, whose base reaches down to 90 - 8 - 147 = -65; this pill is 62
  // high around -110, so its top is at -79.
  GameObject* count = Node(*table, "RemainingCards", {-190, -110}, {130, 62}, {0.5f, 0.5f});
  auto* countBg = count->AddComponent<eng::ui::Image>();
  countBg->SetSprite(style.pill);
  countBg->SetType(eng::ui::Image::Type::Sliced);
  countBg->SetColor(Color{0, 0, 0, 0.45f});
  countBg->SetRaycastTarget(false);
  GameObject* countText = Node(*count, "Count", {0, 2}, {120, 56}, {0.5f, 0.5f});
  parts.remainingCards = countText->AddComponent<eng::ui::Text>();
  parts.remainingCards->SetFontSize(36);
  parts.remainingCards->SetBold(true);
  parts.remainingCards->SetColor(style.text);
  parts.remainingCards->SetAlignment(eng::text::HAlign::Center);
  parts.remainingCards->SetRaycastTarget(false);

  // With anchors spread from 0 to 1 across, a width delta of 0 means the full table width. The
  // result is a strip 900 high along the bottom edge.
  GameObject* drawArea = Node(*table, "DrawArea", {0, 0}, {0, 0}, {0, 0});
  RectTransform::Of(*drawArea)->SetAnchors({0, 0}, {1, 0});
  RectTransform::Of(*drawArea)->SetPivot({0.5f, 0});
  RectTransform::Of(*drawArea)->SetSizeDelta({0, 900});
  parts.drawTriggerArea = RectTransform::Of(*drawArea);
  parts.drawPile->drawTriggerArea = parts.drawTriggerArea;
  GameObject* discardArea = Node(*table, "DiscardArea", {0, 120}, {820, 760}, {0.5f, 0.5f});
  parts.discardArea = RectTransform::Of(*discardArea);

  // Seats, then their hands over the felt, then the local hand on top of everything. The other
  // seats share one parent that the targeting panel lifts above its shade.
  GameObject* npcPlayers = eng::ui::CreateUiObject(*table, "NpcPlayers");
  RectTransform::Of(*npcPlayers)->Stretch();
  parts.npcPlayers = npcPlayers;
  for (int k = 0; k < 4; ++k) {
    const Place& p = kPlaces[k];
    Player* seat = BuildSeat(k == 0 ? *table : *npcPlayers, k, style);
    RectTransform* r = RectTransform::Of(seat->gameObject());
    r->SetAnchors(p.seatAnchor, p.seatAnchor);
    r->SetAnchoredPosition(p.seatPos);
    seat->deadNpcs = dead;
    seat->tableType = options.tableType;
    seat->startGameType = options.gameType;
    parts.seats[static_cast<size_t>(k)] = seat;
  }
  // The local hand is built last so that its cards draw over the other hands. The seats exist by
  // now, which lets a seat and its hand point at each other.
  for (int k : {1, 2, 3, 0}) {
    CardsManager* hand = BuildHand(*table, k, options);
    Player* seat = parts.seats[static_cast<size_t>(k)];
    hand->player = seat;
    hand->drawPile = parts.drawPile;
    hand->discardPile = parts.discardPile;
    seat->cardsManager = hand;
    parts.hands[static_cast<size_t>(k)] = hand;
  }

  parts.cardInfoBox = BuildCardInfoBox(*table, style);
  parts.cardInfoBox->CardColors = options.cardColors;
  parts.cardInfoBox->readArtGroup = options.readArtGroup;
  parts.targettingPanel = BuildTargettingPanel(*table, style, parts);
  // A custom hand of another type fails this cast: localHand stays null, and the drop panel,
  // notice, defuse hint and can't-defuse button are not created. A type derived from
  // PlayerCardsManager is wired like the default.
  if (auto* local = dynamic_cast<PlayerCardsManager*>(parts.hands[0])) {
    parts.localHand = local;
    WireLocalHand(*local, canvas, *table, style, parts);
  }
  return parts;
}

}  // namespace brimble
