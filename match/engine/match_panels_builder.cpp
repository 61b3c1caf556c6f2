/*
 * Builds the widgets that lie over a finished match table and connects them, with the table, to
 * the match driver. BuildMatchPanels runs first: it makes the on-table widgets, one countdown
 * ring, the card, favor and bomb panels that share it, and the leave dialog, then hands the favor
 * and bomb panels to the hands. WireMatchDriver then takes both sets of parts, gives the driver
 * its pointers, gives the views the driver and one audio component, and adds the clicks that need
 * the driver. The panels, ring, dialog, banner and special draw button start inactive. The scene
 * objects own everything; the parts structs only carry pointers.
 */
#include "match/engine/match_panels_builder.h"
#include "foundation/ui/names.h"

#include <cmath>
#include <string>

#include "engine/render/shapes.h"
#include "engine/ui/ui_tree.h"
#include "foundation/services/assets/addressable_manager.h"
#include "match/engine/card_art.h"
#include "match/engine/card_art_canvas.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_audio.h"
#include "match/engine/player_hand_adapter.h"
#include "match/engine/view_parts.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;
using namespace view_parts;

namespace {

const Color kCardBackRed = Color::FromRgba(0x8E2434ff);
// The accent shared by the turn arrow, the chevrons, the place number, the card slots and the
// favor hands, so a change here shows in all of them.
const Color kGlow = Color::FromRgba(0xFFD45Aff);

// Paints a card back seen edge-on as a 220 by 44 strip. The deck's card and bomb nodes have the
// same size, so the picture is shown unscaled; change them together.
std::shared_ptr<eng::render::Sprite> SideView(bool shadow) {
  constexpr int w = 220, h = 44;
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, w, h, 8, kCardBackRed);
  c.StrokeRoundedRect(0, 0, w, h, 8, 3, Color::FromRgba(0xF2C46Bff));
  // The shade starts at 45% of the height and covers the remaining 55%: from 19.8, it is 24.2 tall
  // and ends exactly at the strip's edge of 44.
  if (shadow)
    c.FillRoundedRectGradient(0, h * 0.45f, w, h * 0.55f, 8, {0, 0, 0, 0}, {0, 0, 0, 0.55f});
  return eng::render::Sprite::Create(c.ToTexture());
}

// Has the size and corner radius of SideView, so the bomb fits among the stacked cards and differs
// only in its colours and the dot.
std::shared_ptr<eng::render::Sprite> SideBomb() {
  constexpr int w = 220, h = 44;
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, w, h, 8, Color::FromRgba(0x1E1E24ff));
  c.StrokeRoundedRect(0, 0, w, h, 8, 3, Color::FromRgba(0xFF5A3Cff));
  c.FillCircle(w / 2.0f, h / 2.0f, 14, Color::FromRgba(0xFF5A3Cff));
  return eng::render::Sprite::Create(c.ToTexture());
}

// A round arrow turning clockwise on screen (the seats' order for clockwise turns); mirrored,
// it turns the other way.
std::shared_ptr<eng::render::Texture> PaintTurnArrow(int size, Color ink) {
  CardArtCanvas c(size, size);
  // Everything scales with the size: at 110 the circle's radius is 37.4 and the stroke 9.9, which
  // leaves room for the arrow head inside the picture.
  float cx = size / 2.0f, cy = size / 2.0f, r = size * 0.34f, w = size * 0.09f;
  constexpr float kPi = 3.14159265f;
  // Picture y runs down: a growing angle turns clockwise on screen.
  auto at = [&](float degrees) {
    float a = degrees * kPi / 180;
    return CardArtCanvas::Point{cx + r * std::cos(a), cy + r * std::sin(a)};
  };
  // The arc is drawn as 35 short chords of 8 degrees, the last from 312 to 320. The rest of the
  // circle stays open for the head and a gap after it.
  for (int d = 40; d < 320; d += 8)
    c.StrokeLine(at(static_cast<float>(d)), at(static_cast<float>(d + 8)), w, ink);
  // The head's base lies at 318 degrees, 2 degrees before the arc ends, so no slit shows between
  // them. The tip at 336 leaves 64 degrees open before the arc's start at 40.
  CardArtCanvas::Point tip = at(336), base = at(318);
  // The unit vector from the centre towards the tip. Going along it both ways from the base point
  // widens the head across the stroke: at size 110 that is 15.4 each way, about three times the
  // stroke's width in all.
  float nx = (tip.x - cx) / r, ny = (tip.y - cy) / r;
  float head = size * 0.14f;
  c.FillPolygon(
      {tip, {base.x + nx * head, base.y + ny * head}, {base.x - nx * head, base.y - ny * head}},
      ink);
  return c.ToTexture();
}

// A triangle pointing up or down.
std::shared_ptr<eng::render::Texture> PaintChevron(int size, bool up, Color ink) {
  CardArtCanvas c(size, size);
  // Picture y runs down, so the upward triangle has the smaller y at its point. At size 40 its
  // point is at (20, 8) and its base runs from (4, 32) to (36, 32); the downward one swaps 8 and
  // 32.
  float s = static_cast<float>(size), top = up ? s * 0.2f : s * 0.8f,
        base = up ? s * 0.8f : s * 0.2f;
  c.FillPolygon({{s / 2, top}, {s * 0.1f, base}, {s * 0.9f, base}}, ink);
  return c.ToTexture();
}

// A player's avatar and crown as the panels show them.
AvatarHolder* AvatarWidget(GameObject& parent, const char* name, Vec2 pos, float size,
                           const MatchTableStyle& style) {
  GameObject* node = Node(parent, name, pos, {size, size});
  Fill(*node, style.gold, style.circle);
  // The picture is 14 smaller than the gold disc, which leaves a rim 7 wide all round. The default
  // avatar is painted at that same reduced size, so it is not rescaled.
  GameObject* picture = Node(*node, "Picture", {0, 0}, {size - 14, size - 14});
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  image->SetRaycastTarget(false);
  image->SetTexture(
      PaintDefaultAvatar(static_cast<int>(size) - 14, style.surfaceRaised, style.textMuted));
  GameObject* crown = Node(*node, "Crown", {0, size * 0.55f}, {size * 0.55f, size * 0.36f});
  auto* crownImage = Fill(*crown, Color::White(), nullptr);
  // Hidden from the start, so a player without a crown shows no blank white box.
  crown->SetActive(false);
  auto* avatar = node->AddComponent<AvatarHolder>();
  avatar->avatar = image;
  avatar->crown = crownImage;
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  // Without an asset manager, or before it has a crown table, the holder gets an empty table of
  // its own. The pointer is therefore set in either case.
  avatar->crownTextures =
      assets && assets->crownTextures ? assets->crownTextures : std::make_shared<CrownTextures>();
  return avatar;
}

// An empty node that draws nothing and only marks a place. The panels use these to say where the
// shared time ring belongs in their layout.
RectTransform* Marker(GameObject& parent, const char* name, Vec2 pos) {
  return RectTransform::Of(*Node(parent, name, pos, {10, 10}));
}

CircularTimeDisplayer* BuildRing(GameObject& parent, const MatchTableStyle& style) {
  constexpr float size = 190;
  GameObject* node = Node(parent, "TimeRing", {0, 0}, {size, size});
  Fill(*node, Color{0, 0, 0, 0.65f}, style.circle);
  auto* ring = node->AddComponent<CircularTimeDisplayer>();
  GameObject* fill = Node(*node, "Fill", {0, 0}, {size - 12, size - 12});
  Image* radial = Fill(*fill, Color{0, 1, 0, 1}, nullptr);
  // The corner radius is half of the fill's side: 190 / 2 - 6 = 89, and the fill is 190 - 12 = 178
  // across. The rounded outline thus closes into a circle; change the two together.
  radial->SetSprite(eng::render::RoundedOutlineSprite(static_cast<int>(size / 2 - 6), 16));
  radial->SetType(Image::Type::Filled);
  radial->SetFillMethod(Image::FillMethod::Radial360);
  radial->SetFillOrigin(2);
  radial->SetFillClockwise(false);
  ring->CircularDisplayer = radial;
  // The ticks get a parent of their own, made before the seconds label, so marks added later still
  // lie under the number.
  GameObject* ticks = Node(*node, "Ticks", {0, 0}, {size, size});
  ring->separatorParent = RectTransform::Of(*ticks);
  ring->timeSeparatorOneSecond = [size](GameObject& p) {
    // A spoke as tall as the ring with its mark at the top, turned about the ring's centre.
    GameObject* spoke = Node(p, "Tick", {0, 0}, {6, size - 12});
    GameObject* mark = Node(*spoke, "Mark", {0, 0}, {4, 18}, {0.5f, 1}, {0.5f, 1});
    Fill(*mark, Color{0, 0, 0, 0.7f}, nullptr);
    return spoke;
  };
  // The label is the ring's last child and so is drawn over the fill and the ticks.
  ring->remainingSeconds = Label(*node, "Seconds", {0, 2}, {140, 100}, 64, style.text);
  node->SetActive(false);
  return ring;
}

PlaceBombPanel* BuildPlaceBombPanel(GameObject& canvas, const MatchTableStyle& style,
                                    const MatchTableParts& table, CardTextures& textures) {
  GameObject* node = Node(canvas, "PlaceBombPanel", {0, 0}, {0, 0});
  RectTransform::Of(*node)->Stretch();
  Fill(*node, Color{0, 0, 0, 0.6f}, nullptr, true);
  auto* panel = node->AddComponent<PlaceBombPanel>();
  Words(*node, "Title", Names::PlaceBombTitle(), {0, 820}, {900, 100}, 48, style.text);
  Words(*node, "Hint", Names::PlaceBombHint(), {0, 730}, {900, 70}, 34, style.textMuted);
  // The deck stands 120 left of the centre and the bomb 120 right of the deck's own centre, so the
  // bomb starts at the panel's middle column, between the cards and the place number.
  GameObject* deck = Node(*node, "Deck", {-120, 60}, {400, 900});
  panel->deckOfCards = RectTransform::Of(*deck);
  panel->cardBack = eng::render::Sprite::Create(textures.FindTextureForCardType(CardType::None));
  panel->sideViewCardBack = SideView(true);
  panel->sideViewCardBackWithoutShadow = SideView(false);
  // The template keeps its own copy of the sprite pointer, taken at this moment. The plain side
  // view must therefore be set before this line, and replacing the panel's field later does not
  // change the cards made here.
  panel->cardTemplate = [sprite = panel->sideViewCardBackWithoutShadow](GameObject& parent) {
    GameObject* card = Node(parent, "Card", {0, 0}, {220, 44});
    Image* image = Fill(*card, Color::White(), nullptr);
    image->SetSprite(sprite);
    return image;
  };
  GameObject* bombNode = Node(*deck, "Bomb", {120, 0}, {220, 44});
  Image* bomb = bombNode->AddComponent<Image>();
  // The strip must receive touches itself, as it is what the player moves through the deck.
  bomb->SetRaycastTarget(true);
  panel->bomb = bomb;
  panel->originalBomb =
      eng::render::Sprite::Create(textures.FindTextureForCardType(CardType::Bomb));
  panel->scrollingBomb = SideBomb();
  // The chevrons are children of the bomb and move with it. At x 150 they span 130 to 170, just
  // outside the strip's edge at 110.
  Picture(*bombNode, "Up", {150, 24}, {40, 40}, PaintChevron(40, true, kGlow));
  Picture(*bombNode, "Down", {150, -24}, {40, 40}, PaintChevron(40, false, kGlow));
  GameObject* place = Node(*node, "Place", {330, 60}, {220, 220});
  Fill(*place, style.surfaceRaised, style.circle);
  panel->placeNumber = Label(*place, "Number", {0, 4}, {200, 160}, 110, kGlow);
  panel->submitButton = PillButton(*node, "Submit", Names::Confirm(), {0, -720}, {420, 120},
                                   style.primary, style, 44);
  panel->timeDisplayerPosition = Marker(*node, "RingAt", {330, 420});
  panel->drawPile = table.drawPile;
  panel->canvas = RectTransform::Of(canvas);
  node->SetActive(false);
  return panel;
}

FavorManager* BuildFavorPanel(GameObject& canvas, const MatchTableStyle& style,
                              const MatchTableParts& table) {
  GameObject* node = Node(canvas, "FavorPanel", {0, 0}, {0, 0});
  RectTransform::Of(*node)->Stretch();
  auto* favor = node->AddComponent<FavorManager>();
  GameObject* shade = Node(*node, "Shade", {0, 0}, {0, 0});
  RectTransform::Of(*shade)->Stretch();
  favor->background = Fill(*shade, Color{1, 1, 1, 0}, nullptr, true);
  auto favorIcon = [](float size, Color c) {
    return PaintGlyphIcon(CardType::Favor, static_cast<int>(size), c);
  };

  // The giving box: the local player drops a card here. The asker's hand comes in from the
  // side to the middle of the box. It sits above the discard pile, which shows over the shade.
  GameObject* giving = Node(*node, "GivingBox", {0, 480}, {780, 460});
  Fill(*giving, style.surface, style.panel, true);
  favor->givingBox = RectTransform::Of(*giving);
  favor->playerAskedAvatarHolder = AvatarWidget(*giving, "Asker", {220, 110}, 150, style);
  favor->playerAskedName = Label(*giving, "AskerName", {220, 5}, {300, 56}, 32, style.text);
  // The hand and its glow share this spot as their origin. The hand starts at -180, which is 310
  // left of the box's centre, and local zero puts it on the glow.
  GameObject* spot = Node(*giving, "HandSpot", {-130, 60}, {10, 10});
  GameObject* glow = Node(*spot, "Glow", {0, 0}, {260, 260});
  Fill(*glow, kGlow.WithAlpha(0.55f), style.circle);
  glow->SetActive(false);
  favor->playerAskerHandGlow = RectTransform::Of(*glow);
  RectTransform* hand =
      &Picture(*spot, "AskerHand", {-180, 0}, {200, 200}, favorIcon(200, kGlow))->rectTransform();
  // Both fields refer to the same transform, so a move made through one is seen through the other.
  favor->playerAskerHand = eng::Handle<RectTransform>(hand);
  favor->playerAskedHandMotion = eng::Handle<RectTransform>(hand);
  // Left of the ring, which stands at the lower right.
  Words(*giving, "Hint", Names::FavorGiveHint(), {-90, -170}, {540, 80}, 34, style.textMuted);
  // The ring is 190 across, so here it spans 205 to 395. The hint ends at -90 + 270 = 180 and
  // stays clear of it.
  favor->remainingTimeGivingBoxPosition = Marker(*giving, "RingAt", {300, -110});
  GameObject* request = Node(*node, "Request", {0, 790}, {620, 110});
  Fill(*request, style.primary, style.pill);
  Words(*request, "Text", Names::FavorGiveRequest(), {0, 2}, {600, 100}, 44, style.text);
  // The whole pill is handed over, not just its words, so background and text move as one. It is a
  // child of the panel, so switching the giving box does not touch it.
  favor->playerAskedText = RectTransform::Of(*request);

  // The asking box: another seat is asked; both hands meet in the middle.
  GameObject* asking = Node(*node, "AskingBox", {0, 420}, {780, 500});
  Fill(*asking, style.surface, style.panel, true);
  favor->askingBox = RectTransform::Of(*asking);
  Words(*asking, "Title", Names::FavorAskingTitle(), {0, 190}, {500, 70}, 38, style.text);
  favor->askerAvatarHolder = AvatarWidget(*asking, "Asker", {250, 50}, 150, style);
  favor->askerName = Label(*asking, "AskerName", {250, -55}, {280, 56}, 32, style.text);
  favor->giverAvatarHolder = AvatarWidget(*asking, "Giver", {-250, 50}, 150, style);
  favor->giverName = Label(*asking, "GiverName", {-250, -55}, {280, 56}, 32, style.text);
  // Both hands hang from this point at equal distances, -250 and 250, so bringing each to local
  // zero makes them meet.
  GameObject* meet = Node(*asking, "Meet", {0, -150}, {10, 10});
  favor->askerHand =
      &Picture(*meet, "AskerHand", {250, 0}, {110, 110}, favorIcon(110, kGlow))->rectTransform();
  favor->giverHand = &Picture(*meet, "GiverHand", {-250, 0}, {110, 110},
                              PaintGlyphIcon(CardType::Favor, 110, style.primary))
                          ->rectTransform();
  // Between the two avatars: the ring reaches 95 to each side, and the avatars begin at 250 - 75 =
  // 175.
  favor->remainingTimeAskingBoxPosition = Marker(*asking, "RingAt", {0, 50});

  // May be null when the table has no local hand; it is only stored here.
  favor->playerCardsManager = table.localHand;
  favor->discardPile = table.discardPile;
  favor->canvas = RectTransform::Of(canvas);
  // The boxes are switched off separately from the panel, so that activating the panel alone opens
  // neither; the one that fits must be switched on as well.
  giving->SetActive(false);
  asking->SetActive(false);
  node->SetActive(false);
  return favor;
}

CardBehaviour* BuildCardBehaviour(GameObject& canvas, const MatchTableStyle& style,
                                  const MatchTableParts& table,
                                  std::shared_ptr<CardTextures> textures) {
  GameObject* node = Node(canvas, "SeeTheFuture", {0, 0}, {0, 0});
  RectTransform::Of(*node)->Stretch();
  auto* view = node->AddComponent<CardBehaviour>();
  GameObject* shade = Node(*node, "Shade", {0, 0}, {0, 0});
  RectTransform::Of(*shade)->Stretch();
  view->darkenedBackground = Fill(*shade, Color{0, 0, 0, 0}, nullptr, true);
  shade->SetActive(false);
  GameObject* pivot = Node(*node, "Row", {0, 90}, {10, 10});
  view->rotationPoint = RectTransform::Of(*pivot);
  for (int i = 0; i < 3; ++i) {
    // Gives -270, 0 and 270. The slots are 232 wide, which leaves 38 between neighbours.
    float x = 270.0f * static_cast<float>(i - 1);
    // Each column gets two slots in the same place, one per list, so either set of outlines can be
    // lit without the other. The same index in both lists means the same column.
    for (auto* slots : {&view->seeTheFuturePositions, &view->observeAndPickPositions}) {
      GameObject* slot = Node(*pivot, "Slot", {x, 0}, {232, 322});
      Fill(*slot, kGlow.WithAlpha(0.9f), style.outline);
      slot->SetActive(false);
      slots->push_back(RectTransform::Of(*slot));
    }
  }
  // The cards are made after all the slots, so they are drawn over the outlines. A slot is 12
  // wider and 14 taller than a card, so a border of 6 or 7 shows around it.
  for (int i = 0; i < 3; ++i) {
    CardHolder* holder = BuildCardHolder(*pivot, {220, 308}, 0.5f);
    view->cardHolders.push_back(holder);
  }
  GameObject* hint = Node(*node, "PickHint", {0, -220}, {760, 90});
  Fill(*hint, Color{0, 0, 0, 0.6f}, style.pill);
  Words(*hint, "Text", Names::ObservePickHint(), {0, 2}, {720, 80}, 36, style.text);
  hint->SetActive(false);
  view->observeAndDrawHint = hint;
  view->timeDisplayPosition = Marker(*node, "RingAt", {0, 400});
  view->drawPile = table.drawPile;
  // The last use of this function's own copy; the caller's pointer stays valid.
  view->textures = std::move(textures);
  node->SetActive(false);
  return view;
}

}  // namespace

// Needs a table already built and non-null textures; the targeting panel and the local hand may be
// missing. The loop that puts the direction arrow, special draw button and banner under the
// targeting panel reads its index again for each one, because every insertion pushes that panel
// up: from 5 it goes to 6, 7 and 8, and the three end at 5, 6 and 7 in their order.
MatchPanelsParts BuildMatchPanels(GameObject& canvas, const MatchTableStyle& style,
                                  const MatchTableParts& table,
                                  std::shared_ptr<CardTextures> textures) {
  MatchPanelsParts parts;
  GameObject& onTable = *table.table;

  // Over the felt: the turn direction, the special draw, the banner and the exit.
  GameObject* direction = Node(onTable, "TurnDirection", {0, 330}, {110, 110});
  auto* indicator = direction->AddComponent<TurnDirectionIndicator>();
  indicator->arrows = &Picture(*direction, "Arrows", {0, 0}, {110, 110},
                               PaintTurnArrow(110, kGlow.WithAlpha(0.85f)))
                           ->rectTransform();
  for (Player* seat : table.seats) indicator->players.emplace_back(seat);
  parts.turnDirection = indicator;

  parts.specialDrawButton = PillButton(onTable, "SpecialDraw", Names::SpecialDrawButton(),
                                       {-190, -200}, {250, 84}, style.gold, style, 32);
  parts.specialDrawButton->gameObject().SetActive(false);

  GameObject* banner = Node(onTable, "YourTurn", {0, 460}, {620, 130});
  Fill(*banner, style.primary, style.pill);
  Words(*banner, "Text", Names::YourTurnText(), {0, 2}, {600, 120}, 56, style.text);
  banner->AddComponent<YourTurnBanner>();
  banner->SetActive(false);
  parts.yourTurn = banner;
  // Under the targeting panel's shade, like the rest of the table.
  if (table.targettingPanel)
    for (GameObject* o : {direction, &parts.specialDrawButton->gameObject(), banner})
      o->SetSiblingIndex(table.targettingPanel->gameObject().siblingIndex());

  parts.exitButton =
      PillButton(canvas, "Exit", Names::MatchExit(), {0, 0}, {190, 92}, style.danger, style, 36);
  RectTransform* exit = RectTransform::Of(parts.exitButton->gameObject());
  // Anchored to the top left corner, so the offset below is counted from there, 120 to the right
  // and 80 down, whatever the canvas size.
  exit->SetAnchors({0, 1}, {0, 1});
  exit->SetAnchoredPosition({120, -80});

  // The panels, each above the table and the ones before it.
  parts.ring = BuildRing(canvas, style);
  // The textures are passed as a copy, not moved, since the bomb panel below still reads through
  // the same pointer.
  parts.cardBehaviour = BuildCardBehaviour(canvas, style, table, textures);
  parts.cardBehaviour->timeDisplayer = parts.ring;
  parts.favorManager = BuildFavorPanel(canvas, style, table);
  parts.favorManager->timeDisplayer = parts.ring;
  parts.placeBombPanel = BuildPlaceBombPanel(canvas, style, table, *textures);
  parts.placeBombPanel->timeDisplayer = parts.ring;

  // The leave confirmation, with the trophies the player would lose.
  GameObject* leave = Node(canvas, "ConfirmLeave", {0, 0}, {0, 0});
  RectTransform::Of(*leave)->Stretch();
  Fill(*leave, Color{0, 0, 0, 0.6f}, nullptr, true);
  GameObject* box = Node(*leave, "Box", {0, 0}, {800, 560});
  Fill(*box, style.surface, style.panel, true);
  Words(*box, "Question", Names::LeaveMatchQuestion(), {0, 170}, {740, 100}, 46, style.text);
  GameObject* penalty = Node(*box, "Penalty", {0, 30}, {740, 90});
  Words(*penalty, "Label", Names::LeavePenaltyCaption(), {90, 0}, {520, 80}, 36, style.textMuted);
  parts.leavePenaltyAmount = Label(*penalty, "Amount", {-250, 0}, {180, 80}, 44, style.danger);
  // The penalty row stays hidden until the driver, which receives both the row and its amount
  // label, has a number to show.
  penalty->SetActive(false);
  parts.leavePenalty = penalty;
  parts.confirmLeave = PillButton(*box, "Leave", Names::MatchExit(), {180, -170}, {300, 110},
                                  style.danger, style, 40);
  parts.cancelLeave = PillButton(*box, "Stay", Names::StayInMatch(), {-180, -170}, {300, 110},
                                 style.primary, style, 40);
  // The click holds a handle instead of a raw pointer, so a press after the dialog is destroyed
  // does nothing. Staying needs no driver, which is why this listener is added here and the leave
  // button's in WireMatchDriver.
  eng::Handle<GameObject> panel(leave);
  parts.cancelLeave->onClick().AddListener([panel] {
    if (GameObject* p = panel.get()) p->SetActive(false);
  });
  leave->SetActive(false);
  parts.confirmLeavePanel = leave;

  if (PlayerCardsManager* hand = table.localHand) {
    hand->favorGiving = parts.favorManager;
    hand->bombPanel = parts.placeBombPanel;
  }
  // Every hand gets the favor panel, the opponents' too, while the two links above are for the
  // local hand alone.
  for (CardsManager* hand : table.hands) hand->favorManager = parts.favorManager;
  return parts;
}

// Call it once for a driver and its table: seats are appended to the driver's list and listeners
// are added, so a second call would list each seat twice and run each click twice.
void WireMatchDriver(GameplayManager& driver, const MatchTableParts& table,
                     const MatchPanelsParts& panels) {
  // One audio component on the driver's object serves the seats, hands, draw pile, ring and card
  // view, so a sound started by one can be queried or stopped by another.
  auto* audio = driver.gameObject().AddComponent<MatchAudio>();
  for (Player* seat : table.seats) {
    driver.players.emplace_back(seat);
    seat->gameplayManager = &driver;
    seat->audio = audio;
  }
  for (CardsManager* hand : table.hands) hand->audio = audio;
  driver.playerCardsManager = table.hands[0];
  if (PlayerCardsManager* hand = table.localHand) {
    // An adapter already on the hand is reused, so the hand does not end up with two. The driver
    // speaks to the local hand through it, while the hand's moves go straight back to the driver.
    auto* adapter = hand->gameObject().GetComponent<PlayerHandAdapter>();
    if (!adapter) adapter = hand->gameObject().AddComponent<PlayerHandAdapter>();
    adapter->hand = hand;
    driver.localHand = adapter;
    hand->playLink = &driver;
    hand->gamePlayManager = &driver;
  }
  driver.drawPile = table.drawPile;
  driver.discardPile = table.discardPile;
  driver.remainingCards = table.remainingCards;
  table.drawPile->gameplayManager = &driver;
  table.drawPile->audio = audio;

  driver.timeDisplayer = panels.ring;
  driver.cardBehaviour = panels.cardBehaviour;
  driver.favorManager = panels.favorManager;
  driver.placeBombPanel = panels.placeBombPanel;
  driver.reverseAnimation = panels.turnDirection;
  driver.yourTurn = panels.yourTurn;
  driver.confirmLeavePanel = panels.confirmLeavePanel;
  driver.leavePenalty = panels.leavePenalty;
  driver.leavePenaltyAmount = panels.leavePenaltyAmount;
  // The driver gets the button's object, to show or hide it; the click itself is connected below.
  driver.specialDrawButton = &panels.specialDrawButton->gameObject();
  panels.ring->audio = audio;
  panels.cardBehaviour->audio = audio;
  panels.placeBombPanel->gameplayManager = &driver;

  // The listeners belong to the buttons and may outlive the driver or the dialog, so they hold
  // handles and test them on each click.
  eng::Handle<GameplayManager> self(&driver);
  eng::Handle<GameObject> leave(panels.confirmLeavePanel);
  // Exit does not open the dialog itself. It asks the driver, which holds the dialog and its
  // penalty row.
  panels.exitButton->onClick().AddListener([self] {
    if (self) self->ExitButtonClicked();
  });
  panels.confirmLeave->onClick().AddListener([self, leave] {
    // The dialog closes before the driver is told to leave, and closes even if the driver is gone,
    // as each handle is tested by itself.
    if (GameObject* p = leave.get()) p->SetActive(false);
    if (self) self->GoToMainMenu();
  });
  panels.specialDrawButton->onClick().AddListener([self] {
    if (self) self->DrawSpecialCard();
  });
}

}  // namespace brimble
