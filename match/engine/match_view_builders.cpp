/*
 * Makes the separate views of the match table: a card view, the two piles, the info box and a
 * seat. The builders share one pattern: create a node under the given parent, add the component,
 * build its child pictures and store pointers to them in the component's fields. Children are
 * created back to front, because their order decides what covers what. Parts that appear during
 * play are built up front and switched off, so showing them later takes no construction. Placing
 * seats and linking them to hands is left to the caller.
 */
#include <string>

#include "engine/render/shapes.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "match/engine/card_art.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/view_parts.h"
#include "match/interaction/talk_views.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RawImage;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

using namespace view_parts;

namespace {}  // namespace

namespace {}  // namespace

// The pivot may lie far outside the card: a fanned hand passes a negative pivotY so that the
// holder turns about the hand's centre. The holder is returned inactive, ready for a pool.
CardHolder* BuildCardHolder(GameObject& hand, Vec2 cardSize, float pivotY,
                            const std::function<CardHolder*(GameObject&)>& make) {
  GameObject* holderNode = Node(hand, "CardHolder", {0, 0}, cardSize, {0.5f, 0.5f}, {0.5f, pivotY});
  // The component is made before its pictures exist, so a custom maker cannot use cardIcon or
  // copiedIcon yet, and it must not return null.
  CardHolder* holder = make ? make(*holderNode) : holderNode->AddComponent<CardHolder>();
  // Sized, not stretched over the holder: the picture is lifted out under other parents (a tap,
  // a play) and must keep its size there.
  GameObject* icon = Node(*holderNode, "Card", {0, 0}, cardSize);
  auto* cardIcon = icon->AddComponent<RawImage>();
  // The copied card's picture sits in the copy face's window, a little above the centre.
  GameObject* copied =
      Node(*icon, "Copied", {0, cardSize.y * 0.08f}, {cardSize.x * 0.34f, cardSize.y * 0.34f});
  auto* copiedIcon = copied->AddComponent<RawImage>();
  copiedIcon->SetRaycastTarget(false);
  copied->SetActive(false);
  holder->cardIcon = cardIcon;
  holder->copiedIcon = copiedIcon;
  holderNode->SetActive(false);
  return holder;
}

DrawPile* BuildDrawPile(GameObject& parent, Vec2 position, const MatchTableStyle& style,
                        CardTextures& textures, int images) {
  GameObject* node = Node(parent, "DrawPile", position, {200, 280});
  auto* pile = node->AddComponent<DrawPile>();
  GameObject* base = Node(*node, "Base", {6, -8}, {214, 294});
  Image* baseImage = Fill(*base, Color{0, 0, 0, 0.35f}, style.button);
  pile->drawPileImage = baseImage;
  auto back = textures.FindTextureForCardType(CardType::None);
  // The list runs from the top card down; drawn bottom first, each card a little higher.
  pile->cards.resize(static_cast<size_t>(images));
  // Counting down creates the bottom card first, so the top one draws last. With 5 images, depth 4
  // has lift 0 and sits at {0, 0}, while depth 0 has lift 4, sits at {-8, 16} and becomes
  // cards[0].
  for (int depth = images - 1; depth >= 0; --depth) {
    float lift = static_cast<float>(images - 1 - depth);
    RawImage* card = Picture(*node, "Card", {-2.0f * lift, 4.0f * lift}, {200, 280}, back);
    card->SetRaycastTarget(true);
    pile->cards[static_cast<size_t>(depth)] = &card->rectTransform();
  }
  return pile;
}

DiscardPile* BuildDiscardPile(GameObject& parent, Vec2 position, const MatchTableStyle& style,
                              std::shared_ptr<CardTextures> textures) {
  GameObject* node = Node(parent, "DiscardPile", position, {200, 280});
  auto* pile = node->AddComponent<DiscardPile>();
  GameObject* slot = Node(*node, "Slot", {0, 0}, {214, 294});
  Image* slotImage = Fill(*slot, Color::White().WithAlpha(0.28f), style.outline);
  pile->discardPileImages.push_back(slotImage);
  struct Spot {
    Vec2 offset;
    float angle;
  };
  // Fixed offsets and angles that make the cards look casually thrown down. The number of entries
  // is also the number of card pictures the pile has to work with.
  const Spot spots[] = {{{-6, 4}, -8}, {{5, -3}, 5}, {{2, 6}, 13}};
  for (const Spot& s : spots) {
    RawImage* image = Picture(*node, "Card", s.offset, {200, 280}, nullptr);
    image->rectTransform().SetLocalRotationZ(s.angle);
    // Uses the same 0.08 and 0.34 proportions as BuildCardHolder, so the copied picture, here 68
    // by 95.2 and raised by 22.4, keeps its place when a card goes from hand to pile.
    RawImage* copied = Picture(image->gameObject(), "Copied", {0, 280 * 0.08f},
                               {200 * 0.34f, 280 * 0.34f}, nullptr);
    copied->gameObject().SetActive(false);
    image->gameObject().SetActive(false);
    pile->inactiveCardImageHolders.push_back(image);
  }
  // Has to come before the move on the next line, which leaves `textures` empty.
  pile->copyState2Texture = textures->FindTextureForCardType(CardType::Copied);
  pile->cardTextures = std::move(textures);
  return pile;
}

// The pivot is at the bottom centre, so the box extends upwards from wherever it is placed. Its
// two texts share one rectangle and one style, so they lay out alike.
CardInfoBox* BuildCardInfoBox(GameObject& parent, const MatchTableStyle& style) {
  GameObject* node = Node(parent, "CardInfoBox", {0, 0}, {640, 150}, {0.5f, 0.5f}, {0.5f, 0});
  auto* box = node->AddComponent<CardInfoBox>();
  Fill(*node, Color::White(), style.panel);
  Text* info = Label(*node, "Info", {0, 0}, {590, 130}, 34, style.text);
  CardInfoBox::StyleDescription(*info);
  Text* mirror = Label(*node, "Mirror", {0, 0}, {590, 130}, 34, style.text);
  CardInfoBox::StyleDescription(*mirror);
  box->CardInfo = info;
  box->CardInfoMirror = mirror;
  node->SetActive(false);
  return box;
}

Player* BuildSeat(GameObject& parent, int visualSeat, const MatchTableStyle& style) {
  GameObject* node = Node(parent, "Seat", {0, 0}, {240, 300});
  auto* seat = node->AddComponent<Player>();
  seat->VisualSeat = visualSeat;
  const Vec2 avatarAt{0, 40};

  // Glow, voice ring, frame and avatar share one centre and are created from the largest to the
  // smallest: 230, 196, 176 and 160. Each therefore shows as a ring around the next; the frame,
  // for example, is visible for 8 units around the avatar.
  GameObject* glow = Node(*node, "Glow", avatarAt, {230, 230});
  seat->greenGlow = Fill(*glow, style.primary.WithAlpha(0.55f), style.circle);
  glow->SetActive(false);

  GameObject* voice = Node(*node, "Voice", avatarAt, {196, 196});
  // A corner radius of 98 is half of the 196 node, which turns the rounded outline into a full
  // circle.
  Fill(*voice, style.text.WithAlpha(0.35f), eng::render::RoundedOutlineSprite(98, 6));
  seat->voiceAmplitudeVisualizer = RectTransform::Of(*voice);
  seat->micGreyEffect = voice->AddComponent<eng::ui::GreyEffect>();

  GameObject* frame = Node(*node, "Frame", avatarAt, {176, 176});
  seat->avatarFrame = Fill(*frame, Color::White(), nullptr);
  auto disc = eng::render::CircleSprite(176);
  seat->normalFrame = Tinted(*disc, style.gold);
  seat->blueFrame = Tinted(*disc, Color::FromRgba(0x3A86E8ff));
  seat->redFrame = Tinted(*disc, style.danger);

  // The avatar widget: its picture comes from the remote pictures; a tap opens the profile.
  GameObject* avatarNode = Node(*node, "Avatar", avatarAt, {160, 160});
  Fill(*avatarNode, style.surfaceRaised, style.circle, true);
  avatarNode->AddComponent<eng::ui::Button>();
  GameObject* picture = Node(*avatarNode, "Picture", {0, 0}, {150, 150});
  auto* pictureImage = picture->AddComponent<RawImage>();
  pictureImage->SetRaycastTarget(false);
  pictureImage->SetTexture(PaintDefaultAvatar(150, style.surfaceRaised, style.textMuted));
  GameObject* crown = Node(*avatarNode, "Crown", {0, 88}, {90, 60});
  auto* crownImage = Fill(*crown, Color::White(), nullptr);
  crown->SetActive(false);
  auto* avatar = avatarNode->AddComponent<AvatarHolder>();
  avatar->avatar = pictureImage;
  avatar->crown = crownImage;
  // Until the app hands over the crowns of the remote pictures, none shows.
  avatar->crownTextures = std::make_shared<CrownTextures>();
  seat->avatarHolder = avatar;

  GameObject* burned = Node(*node, "Burned", avatarAt, {164, 164});
  Fill(*burned, Color{0.08f, 0.05f, 0.05f, 0.82f}, style.circle);
  seat->burnedAvatar = Picture(*burned, "BurnedAvatar", {0, 0}, {150, 150}, nullptr);
  // Starts fully transparent, so until its alpha is raised the overlay shows just the dark disc
  // and the flame.
  seat->burnedAvatar->SetColor(Color::White().WithAlpha(0));
  Picture(*burned, "Flame", {0, 0}, {110, 110},
          PaintGlyphIcon(CardType::BurnSame, 110, Color::FromRgba(0xFF7A1Aff)));
  burned->SetActive(false);
  seat->Burned = burned;

  GameObject* plate = Node(*node, "NamePlate", {0, -88}, {236, 56});
  Fill(*plate, style.surface.WithAlpha(0.92f), style.pill);
  Text* name = Label(*plate, "Name", {0, 2}, {216, 50}, 30, style.text);
  name->SetWrap(false);
  name->SetOverflow(eng::text::Overflow::Ellipsis);
  seat->displayNameHolder = name;

  GameObject* timer = Node(*node, "Timer", {0, -132}, {200, 20});
  Fill(*timer, Color{0, 0, 0, 0.45f}, style.pill);
  GameObject* filler = Node(*timer, "Filler", {0, 0}, {0, 0});
  RectTransform::Of(*filler)->Stretch({4, 4, 4, 4});
  // Anchored and pivoted at the left edge, so a change of width moves just the right end. The full
  // width of 192 is the 200 of the holder less 4 on either side. The anchors set next stretch the
  // bar vertically, where a height of 0 means the filler's full 12.
  GameObject* bar = Node(*filler, "Bar", {0, 0}, {192, 0}, {0, 0.5f}, {0, 0.5f});
  RectTransform::Of(*bar)->SetAnchors({0, 0}, {0, 1});
  seat->timeBar = Fill(*bar, style.primary, style.pill);
  seat->remainingTimeBar = RectTransform::Of(*bar);
  seat->remainingTimeFiller = RectTransform::Of(*filler);
  seat->remainingTimeHolder = timer;
  timer->SetActive(false);

  GameObject* turns = Badge(*node, "TurnCount", {70, 100}, 60, style.danger, style, "");
  seat->RemainingTurnIcon = turns;
  seat->remainingTurnDisplayer = turns->GetComponentInChildren<Text>(true);
  turns->SetActive(false);

  // This badge and the Left one below use the same spot and size, so if both were active the later
  // one would cover this one.
  seat->disconnectedIcon = Badge(*node, "Disconnected", {-70, 100}, 56, style.warning, style, "!");
  seat->disconnectedIcon->SetActive(false);
  seat->leftIcon = Badge(*node, "Left", {-70, 100}, 56, style.danger, style, "×");
  seat->leftIcon->SetActive(false);

  GameObject* target = Node(*node, "Target", avatarAt, {150, 150});
  auto* targetImage = target->AddComponent<Image>();
  targetImage->SetSprite(eng::render::Sprite::Create(
      PaintGlyphIcon(CardType::TargetedAttack, 150, Color::FromRgba(0xFF3F6Cff))));
  seat->targetIcon = target->AddComponent<eng::ui::Button>();
  target->SetActive(false);

  GameObject* gift = Node(*node, "Gift", {86, -24}, {66, 66});
  Fill(*gift, style.surfaceRaised, style.circle, true);
  Picture(*gift, "Heart", {0, 0}, {44, 44}, PaintGlyphIcon(CardType::Favor, 44, style.gold));
  seat->giftButton = gift->AddComponent<eng::ui::Button>();

  // Speech bubbles come out above the avatar (below it on the seat at the top).
  float bubbleY = visualSeat == 2 ? -230 : 230;
  GameObject* bubbleAt = Node(*node, "StickerStart", {0, bubbleY}, {10, 10});
  seat->stickerStartPos = RectTransform::Of(*bubbleAt);
  // Towards the middle of the screen from the seats at its sides.
  float bubbleX = visualSeat == 3 ? -120.0f : (visualSeat == 2 ? 0.0f : 120.0f);
  // The bubble leans away from the nearer screen edge: 120 to the right for the local and left
  // seats, 120 to the left for the right seat, and centred for the top one.
  seat->stickerDisplayer = BuildStickerDisplayer(*node, {bubbleX, bubbleY}, style);

  // The local seat has no menu, so for visual seat 0 this function leaves the mute, friend and
  // report fields and toggleOptionsObject unset.
  if (visualSeat != 0) {
    // The options menu: above the seat, or below it for the seat at the top.
    GameObject* menu = Node(*node, "Options", {0, visualSeat == 2 ? -330.0f : 330.0f}, {320, 390});
    Fill(*menu, style.surfaceRaised, style.panel, true);
    // The four buttons are 76 high and 90 apart, which leaves gaps of 14 and 22 spare at the top
    // and bottom of the 390 high menu. Another button needs a taller menu and new offsets.
    seat->muteButton =
        PillButton(*menu, "Mute", Names::Mute(), {0, 135}, {280, 76}, style.surface, style, 30);
    seat->muteButtonText = seat->muteButton->gameObject().GetComponentInChildren<Text>(true);
    seat->isMutedIcon = Badge(*menu, "Muted", {-150, 150}, 44, style.danger, style, "×");
    seat->isMutedIcon->SetActive(false);
    seat->muteVoiceButton = PillButton(*menu, "MuteVoice", Names::MuteVoiceOption(), {0, 45},
                                       {280, 76}, style.surface, style, 30);
    seat->voiceIsMuted = Badge(*menu, "VoiceMuted", {-150, 60}, 44, style.danger, style, "×");
    seat->voiceIsMuted->SetActive(false);
    seat->addFriendButton = PillButton(*menu, "AddFriend", Names::AddFriendOption(), {0, -45},
                                       {280, 76}, style.primary, style, 30);
    seat->reportButton =
        PillButton(*menu, "Report", Names::Report(), {0, -135}, {280, 76}, style.danger, style, 30);
    menu->SetActive(false);
    seat->toggleOptionsObject = menu;
  }
  return seat;
}

}  // namespace brimble
