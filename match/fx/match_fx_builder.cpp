/*
 * Builds the object tree of the match's effects and connects it to the game. BuildMatchFx makes
 * two stretched layers, one on the table and one over the whole canvas, fills them through the
 * helpers here and returns the components in MatchFxParts. WireMatchFx then hands those parts to
 * the driver, the seats and the hands, so it has to run second. Positions are offsets from an
 * anchor with y growing upwards, and the piles' centre at {0, 90} is shared by the arrows, the
 * tornado and the spinner.
 */
#include "match/fx/match_fx_builder.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "engine/clip/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/draw_pile.h"
#include "match/engine/fan_layout.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/view_parts.h"
#include "match/fx/attack_animation.h"
#include "match/fx/bomb_burn_animation.h"
#include "match/fx/card_burn_animation.h"
#include "match/fx/clip_effects.h"
#include "match/fx/fx_art.h"
#include "match/fx/game_start_animation.h"
#include "match/fx/npc_place_bomb_animation_handler.h"
#include "match/fx/reverse_animation.h"
#include "match/fx/special_draw_animation.h"
#include "match/fx/spinner_animation.h"
#include "match/fx/spy_animation.h"
#include "match/fx/swap_animation.h"
#include "match/fx/tornado_animation.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace view_parts;

namespace {

const Color kGold = Color::FromRgba(0xFFD45Aff);

// The player is added in any case; without a loader, or when the loader gives null, it merely has
// no controller. ClipEffect::Show then reports the effect and leaves it unshown.
eng::clip::ClipPlayer* Clips(GameObject& o, const MatchFxOptions& options, const char* name) {
  auto* player = o.AddComponent<eng::clip::ClipPlayer>();
  if (options.clips)
    if (auto controller = options.clips(name)) player->SetController(std::move(controller));
  return player;
}

// A full-screen dimming layer; the effects above it catch no touches.
eng::ui::Image* Shade(GameObject& o, float alpha) {
  RectTransform::Of(o)->Stretch();
  auto* image = o.AddComponent<eng::ui::Image>();
  image->SetColor(Color{0, 0, 0, alpha});
  image->SetRaycastTarget(false);
  return image;
}

// The layer is stretched over its parent, so a child's anchor and offset mean the same here as
// they would directly under the parent.
GameObject* Layer(GameObject& parent, const char* name) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform::Of(*o)->Stretch();
  return o;
}

// Where each seat's bomb burns, on the table (anchor, anchored position).
struct BombPlace {
  // The anchor is a fraction of the parent, from its lower left corner; pos is added to it. Seat 1
  // with {0, 0.5} and {360, 360} lies 360 in from the left edge and 360 above the middle.
  Vec2 anchor, pos;
};
// The order is the seat order: bottom, left, top, right. BuildSpecialDraw places its clips by this
// table too, so moving a bomb also moves that seat's special draw.
constexpr BombPlace kBombPlaces[4] = {{{0.5f, 0}, {0, 1080}},
                                      {{0, 0.5f}, {360, 360}},
                                      {{0.5f, 1}, {0, -560}},
                                      {{1, 0.5f}, {-360, 360}}};

void BuildActionCards(GameObject& layer, const MatchTableParts& table,
                      const MatchFxOptions& options, MatchFxParts& parts) {
  // The sword.
  GameObject* attack = Layer(layer, "Attack");
  parts.attack = attack->AddComponent<AttackAnimation>();
  eng::ui::RawImage* sword = Picture(*attack, "Sword", {0, 0}, {90, 300}, fx_art::Sword(90, 300));
  // The picture is painted at 90 by 300 and shown at half that, 45 by 150.
  sword->rectTransform().SetLocalScale(0.5f);
  parts.attack->sword = &sword->rectTransform();

  // Skip and super skip: one clip, two colours.
  auto skip = [&](const char* name, bool super) {
    GameObject* o = Node(layer, name, {0, 200}, {520, 520});
    auto* effect = o->AddComponent<SkipAnimation>();
    effect->isSuperSkip = super;
    // PlaySkipAnimation overwrites the scale of `scaler` with baseScale times the square of the
    // factor it works out from `canvas`, so a scale set on this object here would be lost.
    effect->scaler = RectTransform::Of(*o);
    effect->canvas = RectTransform::Of(layer);
    Color c = super ? Color::FromRgba(0x8E24AAff) : Color::FromRgba(0x1E88E5ff);
    Picture(*o, "Ring", {0, 0}, {520, 520}, fx_art::Ring(256, c.WithAlpha(0.9f)));
    Picture(*o, "Icon", {0, 0}, {300, 300}, fx_art::SkipIcon(300, c));
    effect->clip = Clips(*o, options, "skip");
    // Show switches the object off and on again to start the clip, so it rests hidden until then.
    o->SetActive(false);
    return effect;
  };
  parts.skip = skip("Skip", false);
  parts.superSkip = skip("SuperSkip", true);

  GameObject* shuffle = Node(layer, "Shuffle", {0, 200}, {600, 420});
  auto* shuffler = shuffle->AddComponent<ShuffleAnimationManager>();
  // The three backs share one spot and one look, so until they are moved only their order as
  // children tells them apart.
  for (const char* card : {"CardC", "CardA", "CardB"})
    Picture(*shuffle, card, {0, 0}, {200, 290},
            fx_art::CardBack(200, 290, Color::FromRgba(0x6D4C41ff)));
  shuffler->clip = Clips(*shuffle, options, "shuffle");
  shuffle->SetActive(false);
  parts.shuffle = shuffler;

  // The direction arrows: one between each pair of neighbouring seats, on a ring round the
  // piles; clockwise runs seat 0 -> 1 -> 2 -> 3 on screen (bottom, left, top, right).
  GameObject* ring = Layer(layer, "TurnArrows");
  auto* reverse = ring->AddComponent<ReverseAnimation>();
  // The image starts fully transparent and ignores touches, so covering the screen with it neither
  // shows nor blocks anything.
  auto* dim = ring->AddComponent<eng::ui::Image>();
  dim->SetColor(Color{0, 0, 0, 0});
  dim->SetRaycastTarget(false);
  // The chasing light below uses this radius as well, so the small arrows follow the ring when it
  // is resized.
  const float radius = 420;
  for (int k = 0; k < 4; ++k) {
    // Between seat k and seat k + 1, at the corner of the table they share.
    float angle = -135.0f - 90.0f * static_cast<float>(k);
    // For k = 0 the angle is -135 degrees, the lower left: x is about -297 and y about 90 - 297 =
    // -207. Each further k goes 90 degrees clockwise, so k = 1 is the upper left.
    float rad = angle * 3.14159265f / 180;
    Vec2 at{radius * std::cos(rad), 90 + radius * std::sin(rad)};
    eng::ui::RawImage* a =
        Picture(*ring, "Arrow", at, {84, 84}, fx_art::Chevron(84, kGold.WithAlpha(0.9f)));
    auto* arrow = a->gameObject().AddComponent<ReverseArrow>();
    // The chevron points up at 0 degrees; along the ring it points at the next seat.
    arrow->clockwiseRotation = {0, 0, angle + 180};
    // The two rotations are half a turn apart. For k = 0 clockwise is 45 degrees, pointing up and
    // left towards seat 1, and counter-clockwise is -135 degrees, pointing down and right towards
    // seat 0.
    arrow->counterClockwiseRotation = {0, 0, angle};
    arrow->clockwisePlayer = table.seats[static_cast<size_t>((k + 1) % 4)];
    // The arrow stands between seats k and k + 1, so play running counter-clockwise through it
    // reaches seat k. In the line above, the remainder wraps the last arrow from seat 3 to seat 0.
    arrow->counterClockwisePlayer = table.seats[static_cast<size_t>(k)];
    // The ring starts out showing clockwise play.
    a->rectTransform().SetLocalEulerAngles(arrow->clockwiseRotation);
    reverse->arrows.emplace_back(arrow);
  }
  parts.reverse = reverse;

  // The chasing light: three small arrows beside each big one.
  GameObject* chase = Layer(layer, "ChasingLight");
  auto* light = chase->AddComponent<TurnDirectionAnimation>();
  for (int k = 0; k < 4; ++k) {
    std::vector<eng::Handle<GameObject>> group;
    // The same base angle as the big arrow k, so group k belongs beside arrow k.
    float base = -135.0f - 90.0f * static_cast<float>(k);
    for (int i = 0; i < 3; ++i) {
      // The angle falls, so the lights lead away from the big arrow clockwise: 14, 23 and 32
      // degrees past it. For k = 0 that is -149, -158 and -167. The order within a group is from
      // nearest to farthest.
      float angle = base - 14.0f - 9.0f * static_cast<float>(i);
      float rad = angle * 3.14159265f / 180;
      Vec2 at{(radius + 4) * std::cos(rad), 90 + (radius + 4) * std::sin(rad)};
      eng::ui::RawImage* a = Picture(*chase, "Light", at, {34, 34},
                                     fx_art::Chevron(34, Color::White().WithAlpha(0.8f)));
      // Same rule as for the big arrows: angle + 180 points clockwise along the ring.
      a->rectTransform().SetLocalEulerAngles({0, 0, angle + 180});
      group.emplace_back(&a->gameObject());
    }
    light->groups.push_back(std::move(group));
  }
  parts.chasingLight = light;
}

// The seat must be 0 to 3: it indexes the places and the hands without a check. The children are
// added from back to front, background first and explosion last.
BombBurnAnimation* BuildBomb(GameObject& layer, int seat, const MatchTableParts& table,
                             const MatchFxOptions& options) {
  const BombPlace& place = kBombPlaces[seat];
  GameObject* o = Node(layer, "Bomb", place.pos, {420, 420}, place.anchor);
  // The local player's bomb is shown in full size, the others at 0.6, which turns the 420 square
  // into 252. The scale sits on the root, so the parts below can use one set of positions.
  if (seat != 0) RectTransform::Of(*o)->SetLocalScale(0.6f);
  auto* bomb = o->AddComponent<BombBurnAnimation>();
  // The glow is painted at 128 pixels and stretched to 900, more than twice the root's width, so
  // the darkening reaches well past the bomb.
  bomb->background =
      Picture(*o, "Background", {0, 0}, {900, 900}, fx_art::Glow(128, Color{0, 0, 0, 1}));
  for (Vec2 at : {Vec2{-120, -60}, Vec2{120, -60}}) {
    eng::ui::RawImage* flame = Picture(*o, "Flame", at, {110, 110}, fx_art::Flame(110));
    bomb->flames.emplace_back(flame);
  }
  eng::ui::RawImage* body = Picture(*o, "Body", {0, 0}, {300, 300}, fx_art::BombBody(300));
  bomb->bombBodyRed = &body->rectTransform();
  eng::ui::RawImage* fuse = Picture(*o, "Fuse", {84, 105}, {130, 16}, fx_art::Fuse(130, 16));
  // With the pivot on its left end the fuse turns about the point {84, 105}. On the 300 wide body
  // that is the right edge of the painted neck, near its middle height, so the fuse grows out of
  // the neck to the upper right.
  fuse->rectTransform().SetPivot({0, 0.5f});
  fuse->rectTransform().SetLocalEulerAngles({0, 0, 45});
  eng::ui::RawImage* spark = Picture(*o, "Spark", {150, 150}, {70, 70}, fx_art::Spark(70));
  // The spark and the explosion have clip players on their own objects, apart from the one on the
  // root that becomes `animator`.
  Clips(spark->gameObject(), options, "spark");
  bomb->spark = &spark->gameObject();
  // The smoke takes the spark's position, and starts hidden while the spark starts shown.
  eng::ui::RawImage* smoke = Picture(*o, "Smoke", {150, 150}, {150, 150}, fx_art::Puff(150));
  bomb->smoke = &smoke->gameObject();
  smoke->gameObject().SetActive(false);
  eng::ui::RawImage* landing = Picture(*o, "BombPosition", {0, 0}, {150, 215},
                                       fx_art::CardBack(150, 215, Color::FromRgba(0xB3261Eff)));
  bomb->bombPosition = landing;
  landing->gameObject().SetActive(false);

  eng::ui::RawImage* boom =
      Picture(*o, "Explosion", {0, 0}, {360, 360},
              fx_art::Burst(360, Color::FromRgba(0xFF7A1Aff), Color::FromRgba(0xFFF176ff)));
  // The core is a child of the explosion, so it is hidden, shown and scaled with it.
  Picture(boom->gameObject(), "Core", {0, 0}, {200, 200},
          fx_art::Burst(200, Color::FromRgba(0xFFF176ff), Color::White()));
  auto* explosion = boom->gameObject().AddComponent<Explosion>();
  explosion->cardsManager = table.hands[static_cast<size_t>(seat)];
  Clips(boom->gameObject(), options, "explosion");
  boom->gameObject().SetActive(false);
  bomb->explosion = &boom->gameObject();

  bomb->animator = Clips(*o, options, "bomb");
  // Only seat 0 is played by the local hand; for the other seats the field keeps its default.
  if (seat == 0) bomb->playerCardsManager = table.localHand;
  o->SetActive(false);
  return bomb;
}

// The panel is both the handler's own object and the panel it is given to show and hide, so the
// handler sits on an inactive object between uses.
NPCPlaceBombAnimationHandler* BuildNpcPlaceBomb(GameObject& layer, const MatchTableStyle& style,
                                                const MatchPanelsParts& panels,
                                                const MatchFxOptions& options) {
  GameObject* panel = Layer(layer, "NpcPlaceBomb");
  Shade(*panel, 0.55f);
  auto* handler = panel->AddComponent<NPCPlaceBombAnimationHandler>();
  handler->npcBombAnimationPanel = panel;
  GameObject* box = Node(*panel, "BoxClip", {0, 150}, {420, 420});
  GameObject* inner = Node(*box, "Box", {0, 0}, {420, 420});
  Picture(*inner, "Bomb", {0, 190}, {170, 170}, fx_art::BombBody(170));
  Picture(*inner, "Body", {0, -60}, {380, 240}, fx_art::Box(380, 240, Color::FromRgba(0x8D6E63ff)));
  eng::ui::RawImage* lid = Picture(*inner, "Lid", {-190, 70}, {390, 60},
                                   fx_art::Box(390, 60, Color::FromRgba(0x6D4C41ff)));
  // The lid's position {-190, 70} is the left edge of the 380 wide crate, and the pivot puts the
  // lid's left end there, so a rotation opens it like a hinge.
  lid->rectTransform().SetPivot({0, 0.5f});
  handler->bombAnimation = Clips(*box, options, "place_bomb");
  // An empty 10 by 10 node that serves only as a place marker. The ring itself belongs to the
  // panels and is borrowed in the next line, not built here.
  handler->timeDisplayerPosition = RectTransform::Of(*Node(*panel, "RingAt", {0, 520}, {10, 10}));
  handler->timeDisplayer = panels.ring;
  GameObject* who = Node(*panel, "Placer", {0, -230}, {600, 160});
  auto* avatar = Node(*who, "Avatar", {200, 0}, {140, 140})->AddComponent<AvatarHolder>();
  handler->avatarHolder = avatar;
  handler->displayName = Label(*who, "Name", {-70, 0}, {380, 80}, 42, style.text);
  handler->hint = Words(*panel, "Hint", "", {0, -380}, {800, 90}, 44, style.text);
  panel->SetActive(false);
  return handler;
}

// The parts nest: a round plate, the picture on it, and the AvatarHolder on the plate's object, so
// moving or hiding the holder's object takes both along.
AvatarHolder* Avatar(GameObject& parent, const char* name, Vec2 at, float size,
                     const MatchTableStyle& style) {
  GameObject* node = Node(parent, name, at, {size, size});
  Fill(*node, style.surfaceRaised, style.circle);
  // The picture is 10 smaller than the plate, which leaves a border of 5 all round. The size must
  // therefore be well above 10; the default portrait is painted at the same reduced size, 160
  // pixels for an avatar of 170.
  GameObject* picture = Node(*node, "Picture", {0, 0}, {size - 10, size - 10});
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  image->SetRaycastTarget(false);
  int px = static_cast<int>(size - 10);
  image->SetTexture(PaintDefaultAvatar(px, style.surfaceRaised, style.textMuted));
  auto* avatar = node->AddComponent<AvatarHolder>();
  avatar->avatar = image;
  avatar->crownTextures = std::make_shared<CrownTextures>();
  return avatar;
}

// A player's avatar with the name under it.
std::pair<AvatarHolder*, eng::ui::Text*> Person(GameObject& parent, const char* name, Vec2 at,
                                                const MatchTableStyle& style) {
  AvatarHolder* avatar = Avatar(parent, name, at, 170, style);
  // The label is a child of the parent, not of the avatar, so it does not follow the avatar's
  // scale. An avatar of 170 ends 85 below its centre and the label begins 95 below it, leaving a
  // gap of 10.
  eng::ui::Text* text = Label(parent, "Name", at + Vec2{0, -130}, {360, 70}, 38, style.text);
  return {avatar, text};
}

// A panel of the overlays: a raised plate.
GameObject* Plate(GameObject& parent, const char* name, Vec2 at, Vec2 size,
                  const MatchTableStyle& style) {
  GameObject* o = Node(parent, name, at, size);
  Fill(*o, style.surface.WithAlpha(0.92f), style.panel);
  return o;
}

// A hand of its own for a panel, with a pool of face views.
CardsManager* ViewHand(GameObject& parent, const char* name, Vec2 at, float scale, int pool,
                       const MatchFxOptions& options) {
  GameObject* node = Node(parent, name, at, {900, 10});
  // The scale is on the hand's own node, so the card views below it can be built in one fixed
  // size.
  RectTransform::Of(*node)->SetLocalScale(scale);
  auto* hand = node->AddComponent<CardsManager>();
  // The views are made in advance and handed to the hand as its inactive holders, so `pool` is the
  // number of views ready before the hand is first used.
  for (int i = 0; i < pool; ++i)
    hand->inactiveCardHolders.push_back(BuildCardHolder(*node, {230, 322}, 0.5f - 1400.0f / 322));
  hand->cardTextures = options.cardTextures;
  hand->originalParent = &parent;
  // Both limits are set together and must stay in this order of size, the largest turn between
  // cards above the smallest.
  hand->maximumCardRotationDifference = 4;
  hand->minimumCardRotationDifference = 1.5f;
  return hand;
}

GameStartAnimation* BuildDeal(GameObject& layer, const MatchTableParts& table,
                              const MatchFxOptions& options) {
  // Unlike the clip effects this object is not switched off here: the component on it runs the
  // deal as a task.
  GameObject* o = Layer(layer, "GameStart");
  auto* deal = o->AddComponent<GameStartAnimation>();
  deal->drawPile = RectTransform::Of(table.drawPile->gameObject());
  deal->cardTextures = options.cardTextures;
  // The hands are added in seat order and a null one is kept, so that the index remains the seat
  // number; GameStartAnimation::Takes passes over the empty entries.
  for (CardsManager* hand : table.hands) deal->cardsManagers.emplace_back(hand);
  // Makes a card view and a separate marker. The view's picture is moved to the pile and flown
  // back, so the target has to be an object that stays where it is.
  auto place = [&](const char* name, Vec2 at) {
    CardHolder* view = BuildCardHolder(*o, {150, 210}, 0.5f);
    view->cardIcon->SetRaycastTarget(false);
    GameObject* mark = Node(*o, name, at, {150, 210});
    return CardsWithPositions{eng::Handle<CardHolder>(view), RectTransform::Of(*mark)};
  };
  // One place per seat, in seat order, at x = -330, -220, -110 and 0. The cards are 150 wide and
  // so overlap by 40.
  for (int i = 0; i < 4; ++i)
    deal->defusePositions.push_back(
        place("DefuseAt", {-330 + 110.0f * static_cast<float>(i), -330}));
  // The bombs stand at 160, 270 and 380. The first begins at 85, just clear of the last defuse,
  // which ends at 75.
  for (int i = 0; i < 3; ++i)
    deal->bombPositions.push_back(place("BombAt", {160 + 110.0f * static_cast<float>(i), -330}));
  return deal;
}

// Three panels for the three views of one spying: the local player looks, two others are involved,
// or the local player is looked at. The panels start hidden and so does their common parent, so
// showing one takes both steps.
SpyAnimation* BuildSpy(GameObject& layer, const MatchTableStyle& style,
                       const MatchTableParts& table, const MatchFxOptions& options) {
  GameObject* o = Layer(layer, "Spy");
  Shade(*o, 0);
  auto* spy = o->AddComponent<SpyAnimation>();
  spy->cardTextures = options.cardTextures;
  spy->playerCardsManager = table.localHand;

  GameObject* spying = Plate(*o, "PlayerSpying", {0, 200}, {1000, 900}, style);
  spy->playerSpyingPanel = spying->GetComponent<eng::ui::Image>();
  // Sixteen face views are ready here, and sixteen more in the smaller hand of the second panel;
  // the two hands share no views.
  spy->cardsManager = ViewHand(*spying, "SpiedCards", {0, -180}, 0.9f, 16, options);
  spying->SetActive(false);

  GameObject* others = Plate(*o, "OthersSpying", {0, 200}, {1000, 900}, style);
  spy->othersSpyingThemselvesPanel = others;
  std::tie(spy->spierAvatar, spy->spierName) = Person(*others, "Spier", {300, 300}, style);
  // Turned 90 degrees the chevron points left, from the spier at x = 300 to the spied at -300.
  Picture(*others, "Eye", {0, 300}, {120, 120}, fx_art::Chevron(120, kGold))
      ->rectTransform()
      .SetLocalEulerAngles({0, 0, 90});
  std::tie(spy->spiedAvatar, spy->spiedName) = Person(*others, "Spied", {-300, 300}, style);
  spy->spiedManager = ViewHand(*others, "SpiedBacks", {0, -200}, 0.7f, 16, options);
  others->SetActive(false);

  GameObject* spied = Plate(*o, "PlayerGettingSpied", {0, 500}, {800, 360}, style);
  spy->playerGettingSpiedPanel = spied;
  spy->playerSpierAvatar = Avatar(*spied, "Spier", {220, 0}, 200, style);
  spy->playerSpierName = Label(*spied, "SpierName", {-120, 0}, {420, 80}, 44, style.text);
  spied->SetActive(false);
  o->SetActive(false);
  return spy;
}

SwapAnimation* BuildSwap(GameObject& layer, const MatchTableStyle& style,
                         const MatchTableParts& table, const MatchFxOptions& options) {
  GameObject* o = Layer(layer, "Swap");
  auto* swap = o->AddComponent<SwapAnimation>();
  swap->playerCardsManager = table.localHand;
  swap->canvas = RectTransform::Of(layer);
  // The box holds the avatars, the cards and the hands, so moving or scaling `animationBox`
  // carries the whole scene.
  GameObject* box = Plate(*o, "Box", {0, 250}, {960, 820}, style);
  swap->animationBox = RectTransform::Of(*box);
  std::tie(swap->askerAvatar, swap->askerName) = Person(*box, "Asker", {300, 250}, style);
  std::tie(swap->giverAvatar, swap->giverName) = Person(*box, "Giver", {-300, 250}, style);
  // Without card textures the small cards are still made, with a null picture, so both lists have
  // their five entries either way.
  auto back =
      options.cardTextures ? options.cardTextures->FindTextureForCardType(CardType::None) : nullptr;
  for (int i = 0; i < 5; ++i) {
    // A step of 26 fans the 90 wide cards out: the asker's run from x = 220 to 324, the giver's
    // from -380 to -276, each group under its own avatar.
    float dx = 26.0f * static_cast<float>(i);
    swap->askerCards.emplace_back(
        &Picture(*box, "AskerCard", {220 + dx, -60}, {90, 126}, back)->gameObject());
    swap->giverCards.emplace_back(
        &Picture(*box, "GiverCard", {-380 + dx, -60}, {90, 126}, back)->gameObject());
  }
  GameObject* hands = Node(*box, "Hands", {0, -260}, {900, 200});
  Picture(*hands, "Left", {-340, 0}, {170, 170}, fx_art::Hand(170, Color::FromRgba(0xF2C7A5ff)));
  // A negative x scale mirrors the painted hand, so its thumb, painted on the left, comes out on
  // the right.
  Picture(*hands, "Right", {340, 0}, {170, 170}, fx_art::Hand(170, Color::FromRgba(0xE0A884ff)))
      ->rectTransform()
      .SetLocalScale(eng::ui::Vec3{-1, 1, 1});
  GameObject* slap =
      &Picture(*hands, "Slap", {0, 0}, {220, 220}, fx_art::Burst(220, kGold, Color::White()))
           ->gameObject();
  // The slap starts hidden in the middle, between the two hands.
  slap->SetActive(false);
  swap->swapAnimation = Clips(*o, options, "swap");
  o->SetActive(false);
  return swap;
}

TornadoAnimation* BuildTornado(GameObject& layer, const MatchFxOptions& options) {
  GameObject* o = Node(layer, "Tornado", {0, 90}, {760, 760});
  auto* tornado = o->AddComponent<TornadoAnimation>();
  GameObject* swirl = Node(*o, "Swirl", {0, 0}, {760, 760});
  // The swirl is painted at 380 and shown at 760, half the resolution in each direction.
  swirl->AddComponent<eng::ui::RawImage>()->SetTexture(
      fx_art::Swirl(380, Color::FromRgba(0xB0BEC5ff).WithAlpha(0.9f)));
  // The inner swirl is a child of the outer one, so turning the outer turns both.
  Picture(*swirl, "Inner", {0, 0}, {400, 400}, fx_art::Swirl(200, Color::White().WithAlpha(0.9f)));
  Clips(*o, options, "vortex");
  // The marker lies at the middle of the tornado's node and follows that node when it moves.
  tornado->center = RectTransform::Of(*Node(*o, "Center", {0, 0}, {10, 10}));
  tornado->cardTextures = options.cardTextures;
  o->SetActive(false);
  return tornado;
}

SpinnerAnimation* BuildSpinner(GameObject& tableLayer, GameObject& layer,
                               const MatchFxOptions& options) {
  // The centre the hands turn around and the point the local row shrinks at live on the table,
  // outside the component's own object, so that hiding it never hides a hand with it.
  GameObject* centre = Node(tableLayer, "SpinCenter", {0, 90}, {10, 10});
  // This marker lies on the same spot as the centre but is a separate object, so either can be
  // moved without the other.
  GameObject* point = Node(tableLayer, "SpinScalePoint", {0, 90}, {10, 10});
  GameObject* o = Layer(layer, "Spinner");
  auto* spinner = o->AddComponent<SpinnerAnimation>();
  GameObject* visual = Node(*o, "WheelClip", {0, 90}, {520, 520});
  Picture(*visual, "Wheel", {0, 0}, {520, 520}, fx_art::Wheel(260));
  // Turned half round, the chevron points down at the wheel. Its tip comes to y = 258 above the
  // wheel's centre, just inside the rim at 260. The pointer is a sibling of the wheel, so it stays
  // still when only the wheel turns.
  Picture(*visual, "Pointer", {0, 290}, {80, 80}, fx_art::Chevron(80, kGold))
      ->rectTransform()
      .SetLocalEulerAngles({0, 0, 180});
  Clips(*visual, options, "wheel");
  // The visual is hidden separately from the component's object, so switching on that object alone
  // does not show the wheel.
  visual->SetActive(false);
  spinner->VisualAnimation = visual;
  spinner->rotateCenter = RectTransform::Of(*centre);
  spinner->scalePoint = RectTransform::Of(*point);
  spinner->cardTextures = options.cardTextures;
  o->SetActive(false);
  return spinner;
}

CardBurnAnimation* BuildBurn(GameObject& layer, const MatchFxOptions& options) {
  GameObject* o = Layer(layer, "CardBurn");
  auto* burn = o->AddComponent<CardBurnAnimation>();
  // The duration is copied once, here. A later change of animationDuration does not reach
  // burnAnimation by itself.
  burn->burnAnimation.duration = burn->animationDuration;
  burn->burnAnimation.edgeColor = Color::FromRgba(0xFF8A1Aff);
  GameObject* parent = Node(*o, "MatchBoxClip", {0, 250}, {460, 300});
  GameObject* box = Node(*parent, "Box", {0, 0}, {460, 300});
  Picture(*box, "Tray", {0, 0}, {460, 300}, fx_art::Box(460, 300, Color::FromRgba(0x1565C0ff)));
  // The match is a sibling of the box, not its child, so the two can move against each other under
  // the one clip player on their parent.
  GameObject* match = Node(*parent, "Match", {-170, 40}, {240, 40});
  match->AddComponent<eng::ui::RawImage>()->SetTexture(fx_art::Match(240, 40));
  // The flame is a child of the match and travels with it. The match is 240 wide, so x = 120 is
  // its right end, where the head is painted.
  GameObject* flame =
      &Picture(*match, "Flame", {120, 40}, {90, 110}, fx_art::Flame(90))->gameObject();
  flame->SetActive(false);
  Clips(*parent, options, "match_box");
  parent->SetActive(false);
  burn->animationParent = parent;
  burn->animationBox = RectTransform::Of(*box);
  // The puff hangs under the outer layer, not under the matchbox, so it can be shown while the
  // matchbox is hidden.
  eng::ui::RawImage* puff = Picture(*o, "Puff", {0, 0}, {300, 300}, fx_art::Puff(300));
  puff->gameObject().SetActive(false);
  burn->puffAnimation = &puff->rectTransform();
  o->SetActive(false);
  return burn;
}

// One special-draw clip per seat, each over its seat.
Gameplay::CardAnimation::SpecialDraw::SpecialDrawAnimationController* BuildSpecialDraw(
    GameObject& layer, const MatchFxOptions& options) {
  using namespace Gameplay::CardAnimation::SpecialDraw;
  GameObject* o = Layer(layer, "SpecialDraw");
  // The controller's object stays active; only the four clip nodes are switched off, so the
  // controller can start one seat's clip and leave the rest hidden.
  auto* controller = o->AddComponent<SpecialDrawAnimationController>();
  controller->cardTextures = options.cardTextures;
  for (int seat = 0; seat < 4; ++seat) {
    const BombPlace& at = kBombPlaces[seat];
    GameObject* clipNode = Node(*o, "Draw", at.pos, {400, 560}, at.anchor);
    Picture(*clipNode, "Glow", {0, 160}, {560, 560}, fx_art::Glow(280, kGold));
    // The card begins without a picture; `animatedCard` gives the component the image to fill.
    eng::ui::RawImage* card = Picture(*clipNode, "Card", {0, 0}, {230, 322}, nullptr);
    auto* anim = clipNode->AddComponent<SpecialDrawAnimation>();
    anim->playerSeat = seat;
    anim->animatedCard = card;
    anim->animator = Clips(*clipNode, options, "special_draw");
    clipNode->SetActive(false);
    // Added in seat order, so the index in the list equals playerSeat.
    controller->animations.emplace_back(anim);
  }
  return controller;
}

}  // namespace

// The table object, the draw pile and the four entries for hands and seats must exist before this
// call, as the helpers read them directly. The order of the calls is also the order of the
// children in each layer, so a later effect lies over an earlier one.
MatchFxParts BuildMatchFx(GameObject& canvas, const MatchTableStyle& style,
                          const MatchTableParts& table, const MatchPanelsParts& panels,
                          const MatchFxOptions& options) {
  MatchFxParts parts;
  GameObject& onTable = *table.table;
  // The arrows and the bombs belong to the table (under its panels); the action cards' clips
  // play over everything.
  GameObject* tableLayer = Layer(onTable, "TableFx");
  // Taking the targetting panel's place among the children puts the layer just before that panel,
  // and so beneath it. Without the panel the layer stays where it was added, at the end.
  if (table.targettingPanel)
    tableLayer->SetSiblingIndex(table.targettingPanel->gameObject().siblingIndex());
  GameObject* overLayer = Layer(canvas, "Fx");
  // The action cards are built in the upper layer, and the two arrow rings are moved down to the
  // table just after. Their positions count from the middle of a stretched layer.
  BuildActionCards(*overLayer, table, options, parts);
  // The ring goes under the seats' hands, on the felt.
  parts.reverse->gameObject().SetParent(tableLayer);
  parts.chasingLight->gameObject().SetParent(tableLayer);
  for (int k = 0; k < 4; ++k)
    parts.bombs[static_cast<size_t>(k)] = BuildBomb(*tableLayer, k, table, options);
  // The point the local card row shrinks about: where the cards lie, a fan radius above the
  // hand's centre of turning.
  if (PlayerCardsManager* local = table.localHand; local && !local->scalePoint)
    local->scalePoint = RectTransform::Of(
        *Node(local->gameObject(), "ScalePoint", {0, kLocalFan.radius}, {10, 10}));
  parts.deal = BuildDeal(*tableLayer, table, options);
  parts.tornado = BuildTornado(*tableLayer, options);
  // The spinner needs both layers: its markers go on the table, its wheel above everything.
  parts.spinner = BuildSpinner(*tableLayer, *overLayer, options);
  parts.spy = BuildSpy(*overLayer, style, table, options);
  parts.swap = BuildSwap(*overLayer, style, table, options);
  parts.burn = BuildBurn(*overLayer, options);
  parts.specialDraw = BuildSpecialDraw(*overLayer, options);
  // Built last in the upper layer, so its dimming shade covers the other effects there.
  parts.npcPlaceBomb = BuildNpcPlaceBomb(*overLayer, style, panels, options);
  return parts;
}

// Expects the parts as BuildMatchFx returns them: tornado, spinner, burn and npcPlaceBomb are used
// without a null check. The links run both ways, since these four also get a pointer back to the
// driver.
void WireMatchFx(GameplayManager& driver, const MatchTableParts& table,
                 const MatchPanelsParts& panels, const MatchFxParts& fx) {
  driver.attackAnimation = fx.attack;
  driver.skipAnimation = fx.skip;
  driver.superSkipAnimation = fx.superSkip;
  driver.shuffleAnimationManager = fx.shuffle;
  // The ring of arrows takes over from the panels' single direction mark.
  driver.reverseAnimation = fx.reverse;
  if (panels.turnDirection) panels.turnDirection->gameObject().SetActive(false);
  driver.gameStartAnimation = fx.deal;
  driver.spyAnimation = fx.spy;
  driver.swapAnimation = fx.swap;
  driver.tornadoAnimation = fx.tornado;
  driver.spinnerAnimation = fx.spinner;
  driver.cardBurnAnimation = fx.burn;
  driver.specialDrawAnimationController = fx.specialDraw;
  fx.tornado->gameplayManager = &driver;
  fx.spinner->gameplayManager = &driver;
  fx.burn->gameplayManager = &driver;
  driver.npcPlaceBombPanel = fx.npcPlaceBomb;
  fx.npcPlaceBomb->gamePlayManager = &driver;
  // A seat or a hand may be null and is then passed over, while its bomb still exists. The player
  // and the hand of one seat get the same bomb; the burn and the placing panel are single objects
  // shared by the four hands.
  for (size_t k = 0; k < 4; ++k) {
    Player* seat = table.seats[k];
    CardsManager* hand = table.hands[k];
    BombBurnAnimation* bomb = fx.bombs[k];
    if (seat) seat->bombBurnAnimation = bomb;
    if (hand) {
      hand->bombBurnAnimation = bomb;
      hand->npcBombAnimationHandler = fx.npcPlaceBomb;
      hand->cardBurnAnimation = fx.burn;
    }
  }
}

}  // namespace brimble
