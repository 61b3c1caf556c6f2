#include <string>

#include "engine/render/shapes.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "match/engine/card_art.h"
#include "match/engine/match_table_builder.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RawImage;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

namespace {

GameObject* Node(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                 Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform* r = RectTransform::Of(*o);
  r->SetAnchors(anchor, anchor);
  r->SetPivot(pivot);
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(size);
  return o;
}

Image* Fill(GameObject& o, Color c, const std::shared_ptr<eng::render::Sprite>& sprite,
            bool raycast = false) {
  auto* image = o.AddComponent<Image>();
  image->SetColor(c);
  if (sprite) {
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
  }
  image->SetRaycastTarget(raycast);
  return image;
}

Text* Label(GameObject& parent, const char* name, Vec2 pos, Vec2 size, float fontSize, Color c,
            bool bold = true) {
  GameObject* o = Node(parent, name, pos, size);
  auto* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetBold(bold);
  t->SetColor(c);
  t->SetAlignment(eng::text::HAlign::Center);
  t->SetWrap(false);
  t->SetRaycastTarget(false);
  return t;
}

// A round badge with a mark on it.
GameObject* Badge(GameObject& parent, const char* name, Vec2 pos, float size, Color c,
                  const MatchTableStyle& style, const char* mark) {
  GameObject* o = Node(parent, name, pos, {size, size});
  Fill(*o, c, style.circle);
  Label(*o, "Mark", {0, 2}, {size, size}, size * 0.62f, style.text);
  o->GetComponentInChildren<Text>(true)->SetText(mark);
  return o;
}

// A copy of a white shape in a colour, for pictures that are swapped rather than tinted.
std::shared_ptr<eng::render::Sprite> Tinted(const eng::render::Sprite& white, Color c) {
  auto texture = std::make_shared<eng::render::Texture>(
      white.texture->width(), white.texture->height(), white.texture->pixels());
  auto& px = texture->mutablePixels();
  eng::ui::Color32 c32 = c.To32();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = c32.r;
    px[i + 1] = c32.g;
    px[i + 2] = c32.b;
  }
  return eng::render::Sprite::Create(texture, white.rect, white.border);
}

RawImage* Picture(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                  std::shared_ptr<eng::render::Texture> texture) {
  GameObject* o = Node(parent, name, pos, size);
  auto* image = o->AddComponent<RawImage>();
  image->SetTexture(std::move(texture));
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

CardHolder* BuildCardHolder(GameObject& hand, Vec2 cardSize, float pivotY,
                            const std::function<CardHolder*(GameObject&)>& make) {
  GameObject* holderNode = Node(hand, "CardHolder", {0, 0}, cardSize, {0.5f, 0.5f}, {0.5f, pivotY});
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
  const Spot spots[] = {{{-6, 4}, -8}, {{5, -3}, 5}, {{2, 6}, 13}};
  for (const Spot& s : spots) {
    RawImage* image = Picture(*node, "Card", s.offset, {200, 280}, nullptr);
    image->rectTransform().SetLocalRotationZ(s.angle);
    RawImage* copied = Picture(image->gameObject(), "Copied", {0, 280 * 0.08f},
                               {200 * 0.34f, 280 * 0.34f}, nullptr);
    copied->gameObject().SetActive(false);
    image->gameObject().SetActive(false);
    pile->inactiveCardImageHolders.push_back(image);
  }
  pile->copyState2Texture = textures->FindTextureForCardType(CardType::Copied);
  pile->cardTextures = std::move(textures);
  return pile;
}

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

  GameObject* glow = Node(*node, "Glow", avatarAt, {230, 230});
  seat->greenGlow = Fill(*glow, style.primary.WithAlpha(0.55f), style.circle);
  glow->SetActive(false);

  GameObject* voice = Node(*node, "Voice", avatarAt, {196, 196});
  Fill(*voice, style.text.WithAlpha(0.35f), eng::render::RoundedOutlineSprite(98, 6));
  seat->voiceAmplitudeVisualizer = RectTransform::Of(*voice);
  seat->micGreyEffect = voice->AddComponent<eng::ui::GreyEffect>();

  GameObject* frame = Node(*node, "Frame", avatarAt, {176, 176});
  seat->avatarFrame = Fill(*frame, Color::White(), nullptr);
  auto disc = eng::render::CircleSprite(176);
  seat->normalFrame = Tinted(*disc, style.gold);
  seat->blueFrame = Tinted(*disc, Color::FromRgba(0x3A86E8ff));
  seat->redFrame = Tinted(*disc, style.danger);

  GameObject* avatarNode = Node(*node, "Avatar", avatarAt, {160, 160});
  auto* avatar = avatarNode->AddComponent<PlaceholderAvatar>();
  avatar->disc = Fill(*avatarNode, style.surfaceRaised, style.circle, true);
  avatar->label = Label(*avatarNode, "Id", {0, 4}, {150, 100}, 52, style.text.WithAlpha(0.85f));
  GameObject* crown = Node(*avatarNode, "Crown", {0, 88}, {76, 34});
  Fill(*crown, style.gold, style.pill);
  crown->SetActive(false);
  avatar->crown = crown;
  seat->avatarHolder = avatar;

  GameObject* burned = Node(*node, "Burned", avatarAt, {164, 164});
  Fill(*burned, Color{0.08f, 0.05f, 0.05f, 0.82f}, style.circle);
  seat->burnedAvatar = Picture(*burned, "BurnedAvatar", {0, 0}, {150, 150}, nullptr);
  seat->burnedAvatar->SetColor(Color::White().WithAlpha(0));
  Picture(*burned, "Flame", {0, 0}, {110, 110},
          PaintGlyphIcon(CardType::BurnSame, 110, Color::FromRgba(0xFF7A1Aff)));
  burned->SetActive(false);
  seat->Burned = burned;

  GameObject* plate = Node(*node, "NamePlate", {0, -88}, {236, 56});
  Fill(*plate, style.surface.WithAlpha(0.92f), style.pill);
  Text* name = Label(*plate, "Name", {0, 2}, {216, 50}, 30, style.text);
  name->SetOverflow(eng::text::Overflow::Ellipsis);
  seat->displayNameHolder = name;

  GameObject* timer = Node(*node, "Timer", {0, -132}, {200, 20});
  Fill(*timer, Color{0, 0, 0, 0.45f}, style.pill);
  GameObject* filler = Node(*timer, "Filler", {0, 0}, {0, 0});
  RectTransform::Of(*filler)->Stretch({4, 4, 4, 4});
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

  if (visualSeat != 0) {
    GameObject* menu = Node(*node, "Options", {0, 200}, {300, 110});
    Fill(*menu, style.surfaceRaised, style.panel, true);
    GameObject* mute = Node(*menu, "Mute", {0, 0}, {260, 80});
    Fill(*mute, style.surface, style.pill, true);
    seat->muteButton = mute->AddComponent<eng::ui::Button>();
    seat->muteButtonText = Label(*mute, "Label", {0, 2}, {240, 70}, 30, style.text);
    seat->muteButtonText->SetText(std::string(Names::Mute()));
    seat->isMutedIcon = Badge(*menu, "Muted", {-150, 40}, 44, style.danger, style, "×");
    seat->isMutedIcon->SetActive(false);
    menu->SetActive(false);
    seat->toggleOptionsObject = menu;
  }
  return seat;
}

}  // namespace brimble
