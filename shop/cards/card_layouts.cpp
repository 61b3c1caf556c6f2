/*
 * Builds the shop's cards as trees of UI nodes. Each public function makes a root under `parent`,
 * adds the card's component to it, stores the child nodes and widgets in that component's fields,
 * and returns the component. Most texts start empty and the state marks start hidden, for the
 * card's own logic to fill in and switch. Positions are offsets from the parent's middle with y
 * pointing up, and nodes made later are drawn over earlier siblings, so the order of creation
 * matters. Decorative images have raycasts turned off so that taps reach the button beneath them.
 */
#include "shop/cards/card_layouts.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "platform/lottie/lottie_image.h"

namespace brimble::card_layouts {
namespace {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace popup_parts;

// Translucent, so a card stays visible under a stamp or a claimed day's cover.
constexpr Color kShade{0, 0, 0, 0.35f};

// Makes a box node at the given place with the text in a child of it. The returned text is that
// child, so code that moves the caption later must move the text's parent instead. The text starts
// empty and accepts rich-text markup.
eng::ui::Text* Caption(GameObject& parent, const char* name, Vec2 at, Vec2 size, float font,
                       Color color, bool bold = false) {
  GameObject* node = Node(parent, name, at, size);
  eng::ui::Text* text = Label(*node, "Text", "", font, color);
  text->SetRichText(true);
  text->SetBold(bold);
  return text;
}

// A purely decorative image: with raycasts off it never takes a tap meant for a button behind it.
eng::ui::Image* Panel(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color,
                      const std::shared_ptr<eng::render::Sprite>& sprite) {
  GameObject* node = Node(parent, name, at, size);
  eng::ui::Image* image = Paint(*node, color, sprite);
  image->SetRaycastTarget(false);
  return image;
}

// A rounded button with a label; returns the button and the label.
CustomButton* Pill(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color,
                   const PopupStyle& style, eng::ui::Text** label, float font) {
  GameObject* node = Node(parent, name, at, size);
  // Raycasts are left alone here, unlike on the decorative images, because this image is the area
  // the button is tapped on.
  Paint(*node, color, style.button);
  auto* button = node->AddComponent<CustomButton>();
  eng::ui::Text* text = Label(*node, "Label", "", font, style.onButton);
  text->SetBold(true);
  text->SetRichText(true);
  // The label is optional; callers that fill in the text later pass a pointer to receive it.
  if (label) *label = text;
  return button;
}

// A mark over a card: a darkening with a stamp text; hidden.
GameObject* Stamp(GameObject& parent, const char* name, Vec2 size, std::string_view text,
                  Color color, const PopupStyle& style) {
  GameObject* mark = Node(parent, name, {0, 0}, size);
  Paint(*mark, kShade, style.panel)->SetRaycastTarget(false);
  // The band takes four fifths of the mark's width, so a 1032-wide card gets a band of 825.6,
  // tilted so it reads as a stamp. Being a child of the mark, it is shown and hidden with it.
  GameObject* band = Node(*mark, "Band", {0, 0}, {size.x * 0.8f, 110});
  Paint(*band, color, style.button)->SetRaycastTarget(false);
  RectTransform::Of(*band)->SetLocalRotationZ(-8);
  Label(*band, "Text", text, 44, style.onButton)->SetBold(true);
  mark->SetActive(false);
  return mark;
}

// Pins a rectangle to its parent's top or bottom edge, `offset` inward.
void PinTop(GameObject& node, float offset) {
  RectTransform* r = RectTransform::Of(node);
  // The anchors are set before the position because the position is measured from them. The offset
  // is negated since y points up, and x is kept as it was.
  r->SetAnchors({0.5f, 1}, {0.5f, 1});
  r->SetAnchoredPosition({r->anchoredPosition().x, -offset});
}

// The counterpart of PinTop: a positive offset moves the node up from the bottom edge, so it
// follows that edge when the parent's height changes.
void PinBottom(GameObject& node, float offset) {
  RectTransform* r = RectTransform::Of(node);
  r->SetAnchors({0.5f, 0}, {0.5f, 0});
  r->SetAnchoredPosition({r->anchoredPosition().x, offset});
}

GameObject* Row(GameObject& parent, const char* name, Vec2 size, float spacing) {
  GameObject* row = Node(parent, name, {0, 0}, size);
  auto* layout = row->AddComponent<eng::ui::HorizontalLayoutGroup>();
  layout->SetSpacing(spacing);
  // The group only places its children. Without control or forced expansion they keep the sizes
  // they were built with and stay together in the middle, however few there are.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
  // Right to left: the first item stands at the right.
  layout->SetReverseArrangement(true);
  return row;
}

// Puts the Lottie image and the controller that drives it on one node. The animation set is held
// through a shared pointer, so the cards made from one look share it instead of loading their own.
LottieAnimationController* Animation(GameObject& parent, Vec2 at, Vec2 size, const CardLook& look) {
  GameObject* node = Node(parent, "Animation", at, size);
  auto* image = node->AddComponent<platform::lottie::LottieImage>();
  image->SetRaycastTarget(false);
  image->SetLoop(true);
  auto* controller = node->AddComponent<LottieAnimationController>();
  controller->AnimatedImage = image;
  controller->lottieAnimations = look.animations;
  return controller;
}

GameObject* Plus(GameObject& parent, const PopupStyle& style, float size, float font) {
  GameObject* plus = Node(parent, "Plus", {0, 0}, {size, size});
  eng::ui::Text* text = Label(*plus, "Text", "+", font, style.text);
  text->SetBold(true);
  // The sign may be given a box narrower than its font size, as in the starter pack's 34-wide box
  // with font 40, so wrapping is turned off.
  text->SetWrap(false);
  return plus;
}

// A tick drawn from two bars: the text fonts have no check-mark glyph.
void CheckMark(GameObject& parent, float size, Color color) {
  // All measures scale with `size`. For 84 the bars are 11.76 thick; the short one is 33.6 long
  // and centred at (-16.8, -4.2), the long one is 58.8 long and centred at (8.4, 4.2). The
  // opposite rotations make them meet at the bottom of the tick.
  const float bar = size * 0.14f;
  GameObject* shortArm = Node(parent, "Short", {-size * 0.2f, -size * 0.05f}, {size * 0.4f, bar});
  RectTransform::Of(*shortArm)->SetLocalRotationZ(-45);
  Paint(*shortArm, color, nullptr)->SetRaycastTarget(false);
  GameObject* longArm = Node(parent, "Long", {size * 0.1f, size * 0.05f}, {size * 0.7f, bar});
  RectTransform::Of(*longArm)->SetLocalRotationZ(50);
  Paint(*longArm, color, nullptr)->SetRaycastTarget(false);
}

}  // namespace

PurchasableCurrency* CurrencyCard(GameObject& parent, const CardLook& look, Color accent) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Currency", {0, 0}, kTileCell);
  Paint(*root, s.boxRaised, s.panel);
  auto* card = root->AddComponent<PurchasableCurrency>();
  // The button sits on the painted root, so the whole card is tappable; the picture and the badge
  // let taps through to it.
  card->buttonOnWholeObject = root->AddComponent<CustomButton>();

  GameObject* picture = Node(*root, "Picture", {0, 70}, {210, 210});
  card->texture = picture->AddComponent<eng::ui::RawImage>();
  card->texture->SetRaycastTarget(false);

  card->amount = Caption(*root, "Amount", {0, -75}, {300, 70}, 54, s.text, true);
  // The bonus block takes the same place as the plain amount, with the earlier amount above and
  // the total below. Showing both would overlap, so the block starts hidden.
  GameObject* bonus = Node(*root, "Bonus", {0, -75}, {300, 100});
  card->originalAmount = Caption(*bonus, "Before", {0, 26}, {300, 46}, 34, s.textMuted);
  card->extraAmount = Caption(*bonus, "Total", {0, -20}, {300, 60}, 52, accent, true);
  bonus->SetActive(false);
  card->bonusAmountHolder = bonus;

  // The badge hangs over the upper left corner: its left edge is at -112 - 60 = -172 while the
  // cell ends at -160, and its top is at 228 while the cell ends at 215.
  GameObject* badge = Node(*root, "Discount", {-112, 168}, {120, 120});
  Paint(*badge, s.negative, s.circle)->SetRaycastTarget(false);
  card->discountPercent = Caption(*badge, "Percent", {0, 0}, {110, 80}, 40, s.onButton, true);
  badge->SetActive(false);
  card->discountHolder = badge;

  eng::ui::Text* price = nullptr;
  CustomButton* visual = Pill(*root, "Price", {0, -168}, {280, 92}, s.positive, s, &price, 34);
  card->VisualButton = visual;
  card->price = price;
  visual->gameObject().SetActive(false);  // a video's price area; packs show none
  return card;
}

// Serves two kinds of card that differ only in the root's name and the amount caption. Without an
// amount, this function leaves `card->amount` unset, so code using it must allow for that.
PurchasableItem* ItemCard(GameObject& parent, const CardLook& look, bool withAmount) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, withAmount ? "Emoji" : "Avatar", {0, 0}, kTileCell);
  Paint(*root, s.boxRaised, s.panel);
  auto* card = root->AddComponent<PurchasableItem>();
  card->wholeButton = root->AddComponent<CustomButton>();
  GameObject* frame = Node(*root, "Frame", {0, 70}, {236, 236});
  Paint(*frame, s.box, s.circle)->SetRaycastTarget(false);
  GameObject* icon = Node(*frame, "Icon", {0, 0}, {214, 214});
  card->icon = icon->AddComponent<eng::ui::Image>();
  // Pictures of other proportions are fitted into the square instead of being stretched.
  card->icon->SetPreserveAspect(true);
  card->icon->SetRaycastTarget(false);
  if (withAmount) card->amount = Caption(*root, "Amount", {0, -74}, {300, 60}, 46, s.text, true);
  eng::ui::Text* price = nullptr;
  // A second button on top of the whole-card one, so buying and tapping the rest of the card can
  // be handled apart.
  card->purchaseButton = Pill(*root, "Buy", {0, -162}, {280, 92}, s.positive, s, &price, 38);
  card->price = price;
  // The mark stays just inside the cell's upper right corner: its right edge is at 152 of 160 and
  // its top at 212 of 215. The tick is its child, so one SetActive switches both.
  GameObject* mark = Node(*root, "Purchased", {110, 170}, {84, 84});
  Paint(*mark, s.positive, s.circle)->SetRaycastTarget(false);
  CheckMark(*mark, 84, s.onButton);
  mark->SetActive(false);
  card->purchasedIcon = mark;
  return card;
}

// Laid out like ItemCard, with the same places for the buy button and the purchased mark, but with
// a looping animation in place of the framed icon.
PurchasableEmote* EmoteCard(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Emote", {0, 0}, kTileCell);
  Paint(*root, s.boxRaised, s.panel);
  auto* card = root->AddComponent<PurchasableEmote>();
  // Covers the whole card; the animation ignores raycasts, so tapping it also lands here.
  card->detailsButton = root->AddComponent<CustomButton>();
  card->lottieAnimationController = Animation(*root, {0, 60}, {240, 240}, look);
  eng::ui::Text* price = nullptr;
  card->purchaseButton = Pill(*root, "Buy", {0, -162}, {280, 92}, s.positive, s, &price, 38);
  card->priceDisplayer = price;
  GameObject* mark = Node(*root, "Purchased", {110, 170}, {84, 84});
  Paint(*mark, s.positive, s.circle)->SetRaycastTarget(false);
  CheckMark(*mark, 84, s.onButton);
  mark->SetActive(false);
  card->purchasedObject = mark;
  return card;
}

DailyReward* DailyRewardCell(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Day", {0, 0}, kDayCell);
  Paint(*root, {0, 0, 0, 0}, nullptr);  // takes the taps
  // The glow is made before the back panel, which therefore covers its middle. It is 16 larger
  // each way, 256 by 326 around a 240 by 310 cell, so only a rim of 8 shows when it is switched
  // on.
  GameObject* glow = Node(*root, "Claimable", {0, 0}, kDayCell + Vec2{16, 16});
  Paint(*glow, look.coinAccent, s.panel)->SetRaycastTarget(false);
  glow->SetActive(false);
  Panel(*root, "Back", {0, 0}, kDayCell, s.boxRaised, s.panel);
  auto* cell = root->AddComponent<DailyReward>();
  cell->claimable = glow;
  cell->button = root->AddComponent<CustomButton>();

  GameObject* top = Node(*root, "DayPill", {0, 118}, {200, 60});
  Paint(*top, s.box, s.button);
  // The day pill keeps its raycasts and has a button of its own, so a tap on it goes there and not
  // to the root's button.
  cell->secondaryButton = top->AddComponent<CustomButton>();
  cell->day = Label(*top, "Text", "", 34, s.text);
  cell->day->SetBold(true);

  GameObject* icon = Node(*root, "Icon", {0, 6}, {128, 128});
  cell->icon = icon->AddComponent<eng::ui::RawImage>();
  cell->icon->SetRaycastTarget(false);
  cell->title = Caption(*root, "Amount", {0, -110}, {220, 60}, 44, s.text, true);

  // Made last so that it shades the whole cell, icon and amount included. Its images ignore
  // raycasts, so the buttons below still receive taps after the day is claimed.
  GameObject* done = Node(*root, "Claimed", {0, 0}, kDayCell);
  Paint(*done, kShade, s.panel)->SetRaycastTarget(false);
  GameObject* check = Node(*done, "Check", {0, 6}, {96, 96});
  Paint(*check, s.positive, s.circle)->SetRaycastTarget(false);
  CheckMark(*check, 96, s.onButton);
  done->SetActive(false);
  cell->alreadyClaimed = done;
  return cell;
}

// Builds one item of an offer, used both in the single slot and in the rows. The icon and the
// animation share one place and only the icon starts active, so whoever shows an animated item has
// to swap them.
ItemDisplayer* OfferItem(GameObject& parent, const CardLook& look, bool avatar) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, avatar ? "Avatar item" : "Item", {0, 0}, {170, 210});
  auto* item = root->AddComponent<ItemDisplayer>();
  if (avatar) {
    eng::ui::Image* frame = Panel(*root, "Frame", {0, 20}, {150, 150}, s.cautious, s.circle);
    // The list gathers the graphics that make up the item's picture: the frame for avatars only,
    // then the icon and the animated image. A picture added to this layout has to be added to the
    // list as well if it should be treated like the rest.
    item->uIEffectReplicas.emplace_back(frame);
  }
  GameObject* icon =
      Node(*root, "Icon", {0, 20}, {avatar ? 134.0f : 140.0f, avatar ? 134.0f : 140.0f});
  item->icon = icon->AddComponent<eng::ui::Image>();
  item->icon->SetPreserveAspect(true);
  item->icon->SetRaycastTarget(false);
  item->animationController = Animation(*root, {0, 20}, {150, 150}, look);
  item->animationController->gameObject().SetActive(false);
  item->title = Caption(*root, "Title", {0, 96}, {170, 36}, 24, s.textMuted);
  item->amount = Caption(*root, "Amount", {0, -76}, {170, 50}, 38, s.text, true);
  item->uIEffectReplicas.emplace_back(item->icon.get());
  item->uIEffectReplicas.emplace_back(item->animationController->AnimatedImage.get());
  return item;
}

// Builds two complete layouts under one root, one for a single item and one for several. The
// single one starts active and the other hidden. Each has its own title, time, price, button and
// stamp, so a change to one usually needs its match in the other.
LimitedTimeOffer* LimitedOfferCard(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Limited offer", {0, 0}, {kWideCard, 380});
  auto* card = root->AddComponent<LimitedTimeOffer>();
  card->isPurchasedEffect = root->AddComponent<PurchasedEffect>();
  // The effect is attached but stays off until the card enables it.
  card->isPurchasedEffect->SetEnabled(false);

  // One item: the item on the right, title, time and price on the left.
  GameObject* single = Node(*root, "Single", {0, 0}, {kWideCard, 380});
  Paint(*single, s.boxRaised, s.panel);
  card->singleHolder = RectTransform::Of(*single);
  GameObject* slot = Node(*single, "Slot", {330, 0}, {300, 300});
  Paint(*slot, s.box, s.circle)->SetRaycastTarget(false);
  // Both displayers are made in the same slot and the avatar one is hidden, so the card can pick
  // either without building anything.
  card->singleItem = OfferItem(*slot, look, false);
  card->singleAvatarItem = OfferItem(*slot, look, true);
  card->singleAvatarItem->gameObject().SetActive(false);
  card->singleTitle = Caption(*single, "Title", {-150, 120}, {620, 80}, 52, s.text, true);
  card->singleRemainingTime = Caption(*single, "Time", {-150, 30}, {300, 64}, 40, s.cautious);
  eng::ui::Text* price = nullptr;
  card->purchaseButtonForSingle =
      Pill(*single, "Buy", {-150, -100}, {400, 110}, s.positive, s, &price, 44);
  card->singlePrice = price;
  card->isPurchasedSingle =
      Stamp(*single, "Purchased", {kWideCard, 380}, Names::IsPurchased(), s.negative, s);

  // More items: up to two rows between the title and the price.
  card->smallSize = 600;
  // The second row is pinned 240 below the first, which leaves 20 between rows 220 high. The extra
  // 250 of the big size makes room for it above the button.
  card->bigSize = 850;
  GameObject* multiple = Node(*root, "Multiple", {0, 0}, {kWideCard, card->smallSize});
  Paint(*multiple, s.boxRaised, s.panel);
  card->multipleHolder = RectTransform::Of(*multiple);
  eng::ui::Text* title = Caption(*multiple, "Title", {0, 0}, {900, 80}, 52, s.text, true);
  // `title` is the inner text, so its parent, the caption's box, is what gets pinned. Pinning the
  // text itself would only shift it within that box.
  PinTop(*title->gameObject().parent(), 60);
  card->multipleTitle = title;
  eng::ui::Text* time = Caption(*multiple, "Time", {0, 0}, {300, 60}, 40, s.cautious);
  PinTop(*time->gameObject().parent(), 130);
  card->multipleRemainingTime = time;
  // Three items of 170 with two pluses of 200 between them and four gaps of 10 take 950 of the
  // 980.
  GameObject* first = Row(*multiple, "First row", {980, 220}, 10);
  PinTop(*first, 290);
  GameObject* second = Row(*multiple, "Second row", {980, 220}, 10);
  PinTop(*second, 530);
  card->firstRow = RectTransform::Of(*first);
  card->secondRow = RectTransform::Of(*second);
  eng::ui::Text* multiplePrice = nullptr;
  CustomButton* buy = Pill(*multiple, "Buy", {0, 0}, {420, 110}, s.positive, s, &multiplePrice, 44);
  // Title, time and rows hang from the top while the button hangs from the bottom, so changing the
  // holder's height only opens or closes the space between them.
  PinBottom(buy->gameObject(), 80);
  card->purchaseButtonForMultiple = buy;
  card->multiplePrice = multiplePrice;
  GameObject* stamp = Stamp(*multiple, "Purchased", {kWideCard, card->smallSize},
                            Names::IsPurchased(), s.negative, s);
  // The stamp is built at the small height; stretching makes it follow the holder when that grows.
  RectTransform::Of(*stamp)->Stretch();
  card->isPurchasedMultiple = stamp;
  multiple->SetActive(false);

  // The factories are called after this function returns, so they capture a copy; `look` is a
  // reference that may be gone by then. The copy still shares the animation and picture sets
  // through their shared pointers.
  CardLook copy = look;
  card->itemDisplayer = [copy](GameObject& row) { return OfferItem(row, copy, false); };
  card->avatarDisplayer = [copy](GameObject& row) { return OfferItem(row, copy, true); };
  // `s` refers into `look`, so the style needs a copy of its own for the same reason.
  const PopupStyle style = s;
  card->plusItem = [style](GameObject& row) { return Plus(row, style, 200, 64); };
  return card;
}

// A narrow tile for the starter pack's contents row. The frame starts hidden, and the sizes given
// to the icon are only a start: AssetDisplayer resizes it for whatever it shows.
AssetDisplayer* PackTile(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Tile", {0, 0}, {128, 180});
  auto* tile = root->AddComponent<AssetDisplayer>();
  tile->holder = Paint(*root, s.box, s.panel);
  tile->holder->SetRaycastTarget(false);
  GameObject* frame = Node(*root, "Frame", {0, 20}, {108, 108});
  Paint(*frame, s.cautious, s.circle)->SetRaycastTarget(false);
  frame->SetActive(false);
  tile->avatarFrame = frame;
  GameObject* icon = Node(*root, "Icon", {0, 20}, {64, 64});
  tile->iconDisplayer = icon->AddComponent<eng::ui::RawImage>();
  tile->iconDisplayer->SetRaycastTarget(false);
  // Replaces the default of 160, which would not fit this tile; 98 inside the 108 frame leaves a
  // rim of 5.
  tile->avatarSize = {98, 98};
  tile->amountDisplayer = Caption(*root, "Amount", {0, -66}, {128, 44}, 30, s.text, true);
  return tile;
}

// The same component as PackTile in a wide layout, with the picture at the right and the amount at
// the left.
AssetDisplayer* PackRow(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Row", {0, 0}, {780, 190});
  auto* row = root->AddComponent<AssetDisplayer>();
  row->holder = Paint(*root, s.boxRaised, s.panel);
  row->holder->SetRaycastTarget(false);
  GameObject* frame = Node(*root, "Frame", {260, 0}, {170, 170});
  Paint(*frame, s.cautious, s.circle)->SetRaycastTarget(false);
  // The frame stays active here, unlike in PackTile, until ShowItem or ShowSticker turns it off.
  // The avatar size of 150 leaves a rim of 10 inside it.
  row->avatarFrame = frame;
  GameObject* icon = Node(*root, "Icon", {260, 0}, {100, 100});
  row->iconDisplayer = icon->AddComponent<eng::ui::RawImage>();
  row->iconDisplayer->SetRaycastTarget(false);
  row->avatarSize = {150, 150};
  row->amountDisplayer = Caption(*root, "Amount", {-120, 0}, {440, 90}, 64, s.text, true);
  return row;
}

StarterPack* StarterPackCard(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Starter pack", {0, 0}, {kWideCard, 600});
  Paint(*root, s.boxRaised, s.panel);
  auto* card = root->AddComponent<StarterPack>();
  card->spriteHolder = look.packPictures;
  card->stickers = look.emoteStills;
  card->stickerSize = {96, 96};

  GameObject* picture = Node(*root, "Picture", {330, 30}, {320, 320});
  card->icon = picture->AddComponent<eng::ui::Image>();
  card->icon->SetPreserveAspect(true);
  card->icon->SetRaycastTarget(false);

  // Both looks of the badge and the discount are prepared here, so changing state only means
  // swapping a sprite. The colour is in the sprite, which is why the images below are painted
  // white: another tint would alter it.
  card->activeBadge = s.ButtonIn(s.cautious);
  card->inactiveBadge = s.ButtonIn({0.5f, 0.5f, 0.55f, 1});
  card->activeDiscount = s.ButtonIn(s.negative);
  card->inactiveDiscount = s.ButtonIn({0.45f, 0.45f, 0.5f, 1});
  GameObject* badge = Node(*root, "Badge", {330, 240}, {300, 70});
  card->badgeHolder = Paint(*badge, Color::White(), card->activeBadge);
  card->badgeHolder->SetRaycastTarget(false);
  card->badge = Label(*badge, "Text", "", 34, {0.2f, 0.12f, 0.05f, 1});
  card->badge->SetBold(true);
  GameObject* discount = Node(*root, "Discount", {-430, 220}, {150, 110});
  card->discountHolder = Paint(*discount, Color::White(), card->activeDiscount);
  card->discountHolder->SetRaycastTarget(false);
  card->discount = Label(*discount, "Text", "", 46, s.onButton);
  card->discount->SetBold(true);

  card->title = Caption(*root, "Title", {-150, 210}, {480, 80}, 54, s.text, true);
  // Four tiles of 128, three pluses of 34 and six gaps of 4 come to 638, which just fits the 640.
  // Widening any of these means checking the sum again.
  GameObject* items = Row(*root, "Contents", {640, 190}, 4);
  // Row always places its node at the middle, so the position is set afterwards.
  RectTransform::Of(*items)->SetAnchoredPosition({-160, 40});
  card->itemHolder = items;
  CardLook copy = look;
  card->assetDisplayer = [copy](GameObject& row) { return PackTile(row, copy); };
  const PopupStyle style = s;
  card->plusItem = [style](GameObject& row) { return Plus(row, style, 34, 40); };

  // The time left: days, hours and minutes, read right to left.
  GameObject* clock = Node(*root, "Time", {-160, -120}, {480, 90});
  const char* names[3] = {"Days", "Hours", "Minutes"};
  // Points at the card's own handles so the loop can fill them in. The order must match `names`,
  // since one index picks both.
  eng::Handle<eng::ui::Text>* fields[3] = {&card->days, &card->hours, &card->minutes};
  // The boxes stand at x = 150, 0 and -150, so the days are at the right. The colons fall halfway
  // between them, at 75 and -75, and the last box has none after it.
  for (int i = 0; i < 3; ++i) {
    GameObject* box = Node(*clock, names[i], {150.0f - i * 150.0f, 0}, {120, 84});
    Paint(*box, s.box, s.button)->SetRaycastTarget(false);
    *fields[i] = Label(*box, "Text", "00", 48, s.cautious);
    (*fields[i])->SetBold(true);
    if (i < 2)
      Caption(*clock, "Colon", {75.0f - i * 150.0f, 0}, {30, 84}, 48, s.cautious, true)
          ->SetText(":");
  }
  eng::ui::Text* label = nullptr;
  card->detailsButton = Pill(*root, "Details", {-160, -230}, {360, 100}, s.neutral, s, &label, 40);
  // Pill creates its label empty, and this text is the same for every pack, so it is set here
  // once.
  label->SetText(std::string(Names::ShopDetails()));

  // Both stamps cover the whole card and are made last so that they lie over everything else. They
  // ignore raycasts, so the details button under them can still be tapped.
  card->purchasedObject =
      Stamp(*root, "Purchased", {kWideCard, 600}, Names::IsPurchased(), s.positive, s);
  card->timedOutObject =
      Stamp(*root, "Ended", {kWideCard, 600}, Names::ShopOfferEnded(), s.negative, s);
  return card;
}

SpecialOffer* SpecialOfferCard(GameObject& parent, const CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = Node(parent, "Special offer", {0, 0}, {kWideCard, 540});
  Paint(*root, s.boxRaised, s.panel);
  auto* card = root->AddComponent<SpecialOffer>();
  card->detailsButton = root->AddComponent<CustomButton>();
  // The picture is 1000 by 508 on a card of 1032 by 540, which leaves a border of 16 on every
  // side.
  GameObject* picture = Node(*root, "Picture", {0, 0}, {kWideCard - 32, 508});
  card->image = picture->AddComponent<eng::ui::RawImage>();
  card->image->SetRaycastTarget(false);
  // Made after the picture so that it is drawn over it; the dark translucent plate keeps the time
  // readable on any image.
  GameObject* time = Node(*root, "Time", {-330, -200}, {320, 80});
  Paint(*time, {0, 0, 0, 0.55f}, s.button)->SetRaycastTarget(false);
  card->remainingTimeDisplayer = Label(*time, "Text", "", 42, s.cautious);
  card->remainingTimeDisplayer->SetBold(true);
  return card;
}

}  // namespace brimble::card_layouts
