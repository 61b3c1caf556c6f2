/*
 * Builds the views for talk and gifts at the match table in code, and paints the gift icons and
 * felt backgrounds they use. The work runs in three steps: BuildStickerDisplayer gives a seat its
 * bubble, BuildTableTalk looks for those bubbles under the seats and builds the rest, and
 * WireTableTalk hands the result to the GameplayManager. The steps share one list of animation
 * players, filled in the second and given its animations in the third. A bubble added after the
 * second step is therefore missing from that list.
 */
#include "match/interaction/talk_views.h"

#include <string>

#include "engine/render/shapes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "foundation/ui/names.h"
#include "match/engine/card_art_canvas.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/view_parts.h"
#include "platform/lottie/lottie_image.h"

namespace brimble {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;
using namespace view_parts;

namespace {

constexpr GiftType kGiftKinds[] = {GiftType::Soda,  GiftType::Egg,    GiftType::Flower,
                                   GiftType::Heart, GiftType::Tomato, GiftType::Punch};
// The panels' stickers: text stickers by page, then emoji and emotes.
constexpr int kChatStickers[] = {1, 2, 3, 4, 5, 6};
constexpr int kTauntStickers[] = {7, 8, 9, 10, 11, 12};
// Ids must stay in the ranges described at StickerCount. Six buttons fill two rows of three; a
// seventh would need a third row, and 3 * 170 + 2 * 20 = 550 is more than the page's height of
// 420.
constexpr int kEmoji[] = {41, 42, 43, 44, 45, 46};
constexpr int kEmotes[] = {86, 87, 88, 89, 90, 91};

// Fixed rather than taken from the style, because the bubble panels are white in every style.
const Color kBubbleInk = Color::FromRgba(0x1B1B24ff);

CustomButton* Clickable(GameObject& node) {
  return node.AddComponent<CustomButton>();
}

LottieAnimationController* AnimationPlayer(GameObject& parent, const char* name, Vec2 size) {
  GameObject* node = Node(parent, name, {0, 0}, size);
  auto* player = node->AddComponent<LottieAnimationController>();
  player->AnimatedImage = node->AddComponent<platform::lottie::LottieImage>();
  // The picture takes no taps itself, so they reach the button it lies on.
  player->AnimatedImage->SetRaycastTarget(false);
  return player;
}

CustomButton* Pill(GameObject& parent, const char* name, std::string_view label, Vec2 pos,
                   Vec2 size, Color c, const MatchTableStyle& style, float fontSize) {
  GameObject* o = Node(parent, name, pos, size);
  Fill(*o, c, style.pill, true);
  auto* button = Clickable(*o);
  // The words are inset from the pill's edge: a 300 by 80 pill leaves them 280 by 72.
  Words(*o, "Label", label, {0, 2}, {size.x - 20, size.y - 8}, fontSize, style.text);
  return button;
}

// Makes either an animated button (emoji or emote) or one with words. Only the animated kind gets
// a lock badge and a grey effect, and only it adds to `players`; for a text sticker SetOwnedStatus
// changes nothing but whether it can be tapped. `closes` is the node that a tap hides.
Sticker* BuildSticker(GameObject& page, int id, Vec2 pos, const MatchTableStyle& style,
                      GameObject& closes, bool animated,
                      std::vector<LottieAnimationController*>& players) {
  GameObject* node = Node(page, "Sticker", pos, animated ? Vec2{170, 170} : Vec2{300, 96});
  Fill(*node, style.surfaceRaised, animated ? style.panel : style.pill, true);
  // Sticker looks for its button on its own node, so the two must sit together.
  Clickable(*node);
  auto* sticker = node->AddComponent<Sticker>();
  sticker->id = id;
  sticker->panel = &closes;
  if (animated) {
    LottieAnimationController* player = AnimationPlayer(*node, "Animation", {140, 140});
    sticker->lottieController = player;
    players.push_back(player);
    sticker->isLockedEffect = node->AddComponent<eng::ui::GreyEffect>();
    sticker->isLockedEffect->SetEnabled(false);
    GameObject* lock = Badge(*node, "Lock", {55, -55}, 52, style.danger, style, "×");
    lock->SetActive(false);
    sticker->isLocked = lock;
  } else {
    sticker->text = std::string(Names::TextSticker(id));
    // Left empty here; Sticker::Start fills it from `text`.
    sticker->textDuringSelection = Words(*node, "Text", "", {0, 0}, {280, 86}, 32, style.text);
  }
  return sticker;
}

// Places buttons by index, in three columns when animated and in two otherwise. Text stickers run
// from right to left: index 3 has column 1 and row 1, so it stands at (-160, 0). Animated ones run
// from left to right: index 4 has column 1 and row 1, which gives (0, -100).
void StickerGrid(GameObject& page, const int* ids, size_t count, bool animated,
                 const MatchTableStyle& style, GameObject& closes, StickerPanel* panel,
                 std::vector<Sticker*>& made, std::vector<LottieAnimationController*>& players) {
  for (size_t i = 0; i < count; ++i) {
    float x, y;
    if (animated) {
      x = -200.0f + 200.0f * static_cast<float>(i % 3);
      y = 90.0f - 190.0f * static_cast<float>(i / 3);
    } else {
      x = 160.0f - 320.0f * static_cast<float>(i % 2);
      y = 110.0f - 110.0f * static_cast<float>(i / 2);
    }
    Sticker* s = BuildSticker(page, ids[i], {x, y}, style, closes, animated, players);
    // FindStickerView searches this list, so a sticker left out of it can't be found by id.
    if (panel) panel->stickers.emplace_back(s);
    made.push_back(s);
  }
}

void PaintRoundIcon(CardArtCanvas& c, float s, Color body, Color mark) {
  c.FillCircle(s / 2, s / 2, s * 0.42f, body);
  c.FillCircle(s * 0.38f, s * 0.36f, s * 0.1f, mark);
}

}  // namespace

// Draws a new sprite on each call. Measures are fractions of `size`, so the 90 pixel icon of the
// chooser and the 120 pixel flying gift have the same shape.
std::shared_ptr<eng::render::Sprite> PaintGiftSprite(GiftType type, int size) {
  CardArtCanvas c(size, size);
  float s = static_cast<float>(size);
  switch (type) {
    case GiftType::Soda:
      c.FillRoundedRect(s * 0.3f, s * 0.12f, s * 0.4f, s * 0.76f, s * 0.08f,
                        Color::FromRgba(0xD7263Dff));
      c.FillRoundedRect(s * 0.3f, s * 0.42f, s * 0.4f, s * 0.14f, 0, Color::White());
      break;
    case GiftType::Egg:
      c.FillEllipse(s / 2, s * 0.52f, s * 0.3f, s * 0.4f, Color::FromRgba(0xFFF4D6ff));
      break;
    case GiftType::Flower:
      for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, which spreads the five petals evenly. At size 100
        // they are circles of radius 16 whose centres lie 20 from the middle; the disc of radius
        // 12 comes after them to cover the place where they meet.
        float a = static_cast<float>(i) * 1.2566f;
        c.FillCircle(s / 2 + std::cos(a) * s * 0.2f, s / 2 + std::sin(a) * s * 0.2f, s * 0.16f,
                     Color::FromRgba(0xFF7EB6ff));
      }
      c.FillCircle(s / 2, s / 2, s * 0.12f, Color::FromRgba(0xFFD45Aff));
      break;
    case GiftType::Heart:
      c.FillCircle(s * 0.36f, s * 0.4f, s * 0.18f, Color::FromRgba(0xE63946ff));
      c.FillCircle(s * 0.64f, s * 0.4f, s * 0.18f, Color::FromRgba(0xE63946ff));
      // Joins the two circles into a heart. At size 100 the circles reach from 18 to 82 across,
      // and the triangle narrows from 19 to 81 down to a tip at (50, 85).
      c.FillPolygon({{s * 0.19f, s * 0.46f}, {s * 0.81f, s * 0.46f}, {s * 0.5f, s * 0.85f}},
                    Color::FromRgba(0xE63946ff));
      break;
    case GiftType::Tomato:
      PaintRoundIcon(c, s, Color::FromRgba(0xE8412Cff), Color::FromRgba(0xFF9A85ff));
      c.FillEllipse(s / 2, s * 0.14f, s * 0.16f, s * 0.06f, Color::FromRgba(0x3E9B4Fff));
      break;
    case GiftType::Punch:
      PaintRoundIcon(c, s, Color::FromRgba(0xF08C2Eff), Color::FromRgba(0xFFD0A1ff));
      break;
  }
  return eng::render::Sprite::Create(c.ToTexture());
}

StickerDisplayer* BuildStickerDisplayer(GameObject& seat, Vec2 at, const MatchTableStyle& style) {
  GameObject* root = Node(seat, "Bubble", at, {440, 200});
  auto* bubble = root->AddComponent<StickerDisplayer>();
  // The bubble is the component's own node, so hiding the bubble deactivates the component with
  // it.
  bubble->bubble = root;
  auto panel = [&](const char* name, Vec2 size) {
    GameObject* p = Node(*root, name, {0, 0}, size);
    eng::ui::Image* image = Fill(*p, Color::White(), style.panel);
    p->SetActive(false);
    return std::pair{p, image};
  };
  auto [text, textImage] = panel("Text", {360, 110});
  bubble->textPanel = text;
  bubble->textImageHolder = textImage;
  bubble->textDisplayer = Words(*text, "Words", "", {0, 0}, {330, 96}, 32, kBubbleInk);
  auto [chat, chatImage] = panel("Chat", {420, 150});
  bubble->freeChatPanel = chat;
  bubble->freeChatHolder = chatImage;
  bubble->freeChatTextDisplayer = Words(*chat, "Words", "", {0, 0}, {390, 136}, 28, kBubbleInk);
  // Cut to the bubble: what does not fit ends in an ellipsis.
  bubble->freeChatTextDisplayer->SetOverflow(eng::text::Overflow::Ellipsis);
  bubble->textDisplayer->SetOverflow(eng::text::Overflow::Ellipsis);
  auto [emoji, emojiImage] = panel("Emoji", {150, 150});
  bubble->emojiPanel = emoji;
  bubble->emojiImageHolder = emojiImage;
  bubble->lottieAnimationController = AnimationPlayer(*emoji, "Animation", {130, 130});
  auto [emote, emoteImage] = panel("Emote", {220, 220});
  bubble->stickerPanel = emote;
  bubble->stickerImageHolder = emoteImage;
  bubble->stickerLottieController = AnimationPlayer(*emote, "Animation", {200, 200});
  // Hidden until something is shown, which is why BuildTableTalk has to include inactive objects
  // when it searches for bubbles.
  root->SetActive(false);
  return bubble;
}

// Expects each entry of table.seats to be non-null and to have its bubble already; a seat without
// one is passed over. The bubbles' players go into the list first, before those of the emoji
// popup.
TableTalkParts BuildTableTalk(GameObject& layer, const MatchTableStyle& style,
                              const MatchTableParts& table) {
  TableTalkParts parts;
  for (Player* seat : table.seats)
    if (auto* bubble = seat->gameObject().GetComponentInChildren<StickerDisplayer>(true)) {
      parts.animationPlayers.push_back(bubble->lottieAnimationController.get());
      parts.animationPlayers.push_back(bubble->stickerLottieController.get());
    }

  // The table's backgrounds, under everything on the felt.
  GameObject* felt = table.table ? table.table->GetChild(0) : nullptr;
  // The felt is the first child of the table's first child. Without it no background is made and
  // the rest is still built.
  felt = felt ? felt->GetChild(0) : nullptr;
  if (felt) {
    auto paint = [&](const char* name, Color from, Color to) {
      GameObject* node = Node(*felt, name, {0, 0}, {0, 0});
      RectTransform::Of(*node)->Stretch();
      CardArtCanvas c(256, 512);
      c.FillRoundedRectGradient(0, 0, 256, 512, 18, from, to);
      auto* image = node->AddComponent<eng::ui::Image>();
      image->SetSprite(eng::render::Sprite::Create(c.ToTexture()));
      image->SetRaycastTarget(false);
      // The first sibling is drawn beneath the others. Each new background takes index 0 and
      // pushes the earlier ones up, so the pro background, made last, ends up lowest.
      node->SetSiblingIndex(0);
      node->SetActive(false);
      return image;
    };
    parts.basicBackground =
        paint("BasicBackground", Color::FromRgba(0x1F7A5Cff), Color::FromRgba(0x134A38ff));
    parts.royalBackground =
        paint("RoyalBackground", Color::FromRgba(0x5B2A86ff), Color::FromRgba(0x2E1147ff));
    parts.eventBackground =
        paint("EventBackground", Color::FromRgba(0xB5541Cff), Color::FromRgba(0x5E2A0Cff));
    // The pro table's is composed of a cloth and a gold band.
    GameObject* pro = Node(*felt, "ProBackground", {0, 0}, {0, 0});
    RectTransform::Of(*pro)->Stretch();
    CardArtCanvas cloth(256, 512);
    cloth.FillRoundedRectGradient(0, 0, 256, 512, 18, Color::FromRgba(0x1C4E80ff),
                                  Color::FromRgba(0x0E2744ff));
    auto* clothImage = pro->AddComponent<eng::ui::Image>();
    clothImage->SetSprite(eng::render::Sprite::Create(cloth.ToTexture()));
    clothImage->SetRaycastTarget(false);
    GameObject* band = Node(*pro, "Band", {0, 0}, {0, 26});
    // The anchors span the full width at half height, so the band's own width of 0 adds nothing
    // and only its height of 26 counts.
    RectTransform::Of(*band)->SetAnchors({0, 0.5f}, {1, 0.5f});
    Fill(*band, style.gold.WithAlpha(0.5f), nullptr);
    pro->SetSiblingIndex(0);
    pro->SetActive(false);
    parts.proBackground = pro;
  }

  // The three opening buttons, on the right above the local hand.
  auto opener = [&](const char* name, std::string_view label, float y) {
    CustomButton* b = Pill(layer, name, label, {0, 0}, {170, 92}, style.surfaceRaised, style, 30);
    RectTransform* r = RectTransform::Of(b->gameObject());
    r->SetAnchors({1, 0}, {1, 0});
    // Counted from the layer's lower right corner, so a negative x moves inwards. The buttons are
    // 92 high and stand 110 apart, which leaves gaps of 18.
    r->SetAnchoredPosition({-110, y});
    return b;
  };
  parts.stickerButton = opener("StickerButton", Names::ChatTab(), 980);
  parts.emojiButton = opener("EmojiButton", Names::EmojiTab(), 870);
  parts.chatButton = opener("FreeChatButton", Names::SendMessage(), 760);

  // The chat-and-taunt panel.
  GameObject* stickerRoot = Node(layer, "StickerPanel", {0, 0}, {700, 520});
  RectTransform::Of(*stickerRoot)->SetAnchors({1, 0}, {1, 0});
  RectTransform::Of(*stickerRoot)->SetAnchoredPosition({-460, 1000});
  Fill(*stickerRoot, style.surface, style.panel, true);
  stickerRoot->AddComponent<PopupWithInteractableBackground>();
  auto* stickers = stickerRoot->AddComponent<StickerPanel>();
  stickers->chatTab = Pill(*stickerRoot, "ChatTab", Names::ChatTab(), {170, 200}, {300, 80},
                           style.primary, style, 30);
  stickers->tauntTab = Pill(*stickerRoot, "TauntTab", Names::TauntTab(), {-170, 200}, {300, 80},
                            style.surfaceRaised, style, 30);
  GameObject* chatPage = Node(*stickerRoot, "ChatPage", {0, -60}, {680, 360});
  GameObject* tauntPage = Node(*stickerRoot, "TauntPage", {0, -60}, {680, 360});
  std::vector<Sticker*> made;
  // The text pages pass stickerRoot as the node to close, while the emoji pages below pass
  // emojiRoot, so that a tap closes the popup it was made in.
  StickerGrid(*chatPage, kChatStickers, std::size(kChatStickers), false, style, *stickerRoot,
              stickers, made, parts.animationPlayers);
  StickerGrid(*tauntPage, kTauntStickers, std::size(kTauntStickers), false, style, *stickerRoot,
              stickers, made, parts.animationPlayers);
  stickers->chatPanel = chatPage;
  stickers->tauntPanel = tauntPage;
  // The casts rely on `opener` having made these three as CustomButton. StickerPanel needs them to
  // lock them together after a send.
  stickers->chooseStickerButton = static_cast<CustomButton*>(parts.stickerButton);
  stickers->chooseEmojiButton = static_cast<CustomButton*>(parts.emojiButton);
  stickers->freeChatButton = static_cast<CustomButton*>(parts.chatButton);
  parts.stickerPanel = stickers;

  // The emoji popup; it starts shown to warm up and hides itself.
  GameObject* emojiRoot = Node(layer, "EmojiPanel", {0, 0}, {0, 0});
  RectTransform::Of(*emojiRoot)->Stretch();
  Fill(*emojiRoot, Color{0, 0, 0, 0.35f}, nullptr, true);
  auto* emoji = emojiRoot->AddComponent<EmojiPanel>();
  emoji->mask = emojiRoot->AddComponent<eng::ui::CanvasGroup>();
  GameObject* window = Node(*emojiRoot, "Window", {0, -300}, {760, 640});
  Fill(*window, style.surface, style.panel, true);
  emoji->selectedSprite = style.pill;
  emoji->deselectedSprite = style.outline ? style.outline : style.pill;
  emoji->emojiTabTitle =
      Pill(*window, "EmojiTab", Names::EmojiTab(), {190, 250}, {300, 84}, style.primary, style, 32);
  emoji->stickerTabTitle = Pill(*window, "EmoteTab", Names::EmoteTab(), {-190, 250}, {300, 84},
                                style.primary, style, 32);
  parts.emojiCount = Label(*window, "Count", {0, -280}, {600, 60}, 32, style.text);
  parts.emojiCount->SetRichText(true);
  GameObject* emojiPage = Node(*window, "EmojiPage", {0, -20}, {720, 420});
  GameObject* emotePage = Node(*window, "EmotePage", {0, -20}, {720, 420});
  // The emotes stand in their list's order, owned ones first.
  for (GameObject* page : {emojiPage, emotePage}) {
    auto* grid = page->AddComponent<eng::ui::GridLayoutGroup>();
    // The cells match the size of an animated button. Three columns take 3 * 170 + 2 * 30 = 570 of
    // the page's 720, and two rows take 2 * 170 + 20 = 360 of its 420.
    grid->SetCellSize({170, 170});
    grid->SetSpacing({30, 20});
    grid->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(eng::ui::GridLayoutGroup::Corner::UpperRight);
    grid->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
  }
  // Marks where the popup's own players begin. With four seats that have bubbles the list holds 8
  // here, as text stickers add none; the two grids add 12, and entries 8 to 19 go to the popup.
  // Filling a grid before this line would leave its players out.
  size_t before = parts.animationPlayers.size();
  // Emoji and emotes are also listed in the sticker panel, though they stand in another popup, so
  // FindSticker covers them as well.
  StickerGrid(*emojiPage, kEmoji, std::size(kEmoji), true, style, *emojiRoot, stickers, made,
              parts.animationPlayers);
  StickerGrid(*emotePage, kEmotes, std::size(kEmotes), true, style, *emojiRoot, stickers, made,
              parts.animationPlayers);
  for (size_t i = before; i < parts.animationPlayers.size(); ++i)
    emoji->emojiControllers.emplace_back(parts.animationPlayers[i]);
  emoji->emojiTab = emojiPage;
  emoji->stickerTab = emotePage;
  parts.emojiPanel = emoji;

  // The free chat.
  GameObject* chatRoot = Node(layer, "FreeChat", {0, 0}, {0, 0});
  RectTransform::Of(*chatRoot)->Stretch();
  Fill(*chatRoot, Color{0, 0, 0, 0.35f}, nullptr, true);
  auto* box = chatRoot->AddComponent<ChatBox>();
  GameObject* chatWindow = Node(*chatRoot, "Window", {0, 0}, {1080, 200}, {0.5f, 0}, {0.5f, 0});
  RectTransform::Of(*chatWindow)->SetAnchoredPosition({0, 700});
  Fill(*chatWindow, style.surface, nullptr, true);
  eng::ui::InputField* field = TextField(*chatWindow, "Input", {110, 0}, {800, 120},
                                         Names::FreeChatHint(), 36, 120, false, style);
  box->SubmitButton = Pill(*chatWindow, "Send", Names::SendChatMessage(), {-400, 0}, {200, 120},
                           style.primary, style, 34);
  box->InputField = field;
  box->panel = chatRoot;
  box->window = RectTransform::Of(*chatWindow);
  chatRoot->SetActive(false);
  parts.freeChat = box;

  // The listeners keep handles and check them at each tap, since a node may be gone by then.
  eng::Handle<GameObject> stickerHandle(stickerRoot), emojiHandle(emojiRoot), chatHandle(chatRoot);
  parts.stickerButton->onClick().AddListener([stickerHandle] {
    // This opener also closes its panel on a second tap; the other two only open theirs.
    if (GameObject* p = stickerHandle.get()) p->SetActive(!p->activeSelf());
  });
  eng::Handle<EmojiPanel> emojiPanel(emoji);
  parts.emojiButton->onClick().AddListener([emojiHandle, emojiPanel] {
    EmojiPanel* p = emojiPanel.get();
    // Taps are ignored until the popup reports that it is ready. That is also why emojiRoot,
    // unlike the other popups, is not hidden in this function.
    if (!p || !p->Ready()) return;
    if (GameObject* o = emojiHandle.get()) o->SetActive(true);
  });
  parts.chatButton->onClick().AddListener([chatHandle] {
    if (GameObject* p = chatHandle.get()) p->SetActive(true);
  });
  stickerRoot->SetActive(false);

  // The gift chooser and the flying gifts.
  GameObject* chooserNode = Node(layer, "ChooseGift", {0, 0}, {560, 420});
  Fill(*chooserNode, style.surface, style.panel, true);
  auto* chooser = chooserNode->AddComponent<ChooseGiftView>();
  chooser->ownedCoins = Label(*chooserNode, "Coins", {140, 160}, {240, 60}, 30, style.text);
  chooser->ownedGems = Label(*chooserNode, "Gems", {-140, 160}, {240, 60}, 30, style.text);
  chooser->ownedCoins->SetRichText(true);
  chooser->ownedGems->SetRichText(true);
  for (size_t i = 0; i < std::size(kGiftKinds); ++i) {
    // Gifts fill the grid from right to left in the order of kGiftKinds. The first stands at (170,
    // 40); the last, index 5, has column 2 and row 1 and stands at (-170, -130).
    float x = 170.0f - 170.0f * static_cast<float>(i % 3);
    float y = 40.0f - 170.0f * static_cast<float>(i / 3);
    GameObject* node = Node(*chooserNode, "Gift", {x, y}, {150, 150});
    Fill(*node, style.surfaceRaised, style.panel, true);
    auto* view = node->AddComponent<GiftView>();
    view->button = Clickable(*node);
    view->type = kGiftKinds[i];
    GameObject* icon = Node(*node, "Icon", {0, 16}, {90, 90});
    view->icon = Fill(*icon, Color::White(), PaintGiftSprite(kGiftKinds[i], 90));
    view->costDisplayer = Label(*node, "Cost", {0, -52}, {140, 44}, 26, style.text);
    view->costDisplayer->SetRichText(true);
    GameObject* badge = Badge(*node, "Coupons", {55, 55}, 46, style.primary, style, "");
    view->countHolder = badge;
    // Badge returns only its node, so the text for the number is looked up beneath it.
    view->count = badge->GetComponentInChildren<Text>(true);
    badge->SetActive(false);
    chooser->Gifts.emplace_back(view);
  }
  chooserNode->SetActive(false);
  parts.chooser = chooser;

  // One burned picture per seat that can die, each its own.
  const Color embers[] = {Color::FromRgba(0x3B2620ff), Color::FromRgba(0x2A2A2Aff),
                          Color::FromRgba(0x452018ff), Color::FromRgba(0x33261Cff)};
  for (Color ember : embers)
    parts.burnedAvatars.push_back(PaintDefaultAvatar(150, ember, Color::FromRgba(0x120C0Aff)));

  GameObject* flights = Node(layer, "GiftFlights", {0, 0}, {0, 0});
  RectTransform::Of(*flights)->Stretch();
  auto* animations = flights->AddComponent<GiftAnimationController>();
  // Captures nothing, so it can be called long after this function has returned. The gift comes
  // back hidden, and its sprite, first frame and image share one picture.
  animations->makeGift = [](GiftType type, GameObject& parent) -> AnimatedGift* {
    GameObject* node = Node(parent, "FlyingGift", {0, 0}, {120, 120});
    auto* gift = node->AddComponent<AnimatedGift>();
    gift->sprite = PaintGiftSprite(type, 120);
    gift->firstFrame = gift->sprite;
    gift->image = Fill(*node, Color::White(), gift->sprite);
    gift->type = type;
    node->SetActive(false);
    return gift;
  };
  auto* gifting = flights->AddComponent<GiftingController>();
  gifting->chooseGiftView = chooser;
  gifting->giftAnimationController = animations;
  parts.gifting = gifting;
  return parts;
}

// Call it after BuildTableTalk and once driver.players is filled, because the seats receive the
// sticker panel here. `own` is moved into the driver, while `emoteAnimations` is one set shared by
// the driver and all the listed players.
void WireTableTalk(GameplayManager& driver, const TableTalkParts& talk,
                   std::shared_ptr<const LottieAnimations> emoteAnimations,
                   std::vector<AnimationData> own) {
  driver.basicBackground = talk.basicBackground;
  driver.royalBackground = talk.royalBackground;
  driver.eventBackground = talk.eventBackground;
  driver.proBackground = talk.proBackground;
  driver.stickerPanel = talk.stickerPanel;
  // The driver keeps the button's node, not the button; a missing button becomes null.
  driver.stickerButton = talk.stickerButton ? &talk.stickerButton->gameObject() : nullptr;
  driver.openEmojiPanelButton = talk.emojiButton ? &talk.emojiButton->gameObject() : nullptr;
  driver.openFreeChatButton = talk.chatButton ? &talk.chatButton->gameObject() : nullptr;
  driver.freeChat = talk.freeChat;
  driver.emojiPanel = talk.emojiPanel;
  driver.emojiCount = talk.emojiCount;
  driver.giftingController = talk.gifting;
  driver.lottieAnimations = std::move(own);
  driver.lottieAnimations2 = emoteAnimations;
  for (LottieAnimationController* player : talk.animationPlayers) {
    // A bubble whose player handle was empty leaves a null entry in the list.
    if (!player) continue;
    player->lottieAnimations = emoteAnimations;
    // Appended, not replaced: a second call for the same driver would list the players twice.
    driver.lottieAnimationControllers.emplace_back(player);
  }
  // Empty seats are skipped, and without a panel the seats keep the one they had.
  for (const auto& seat : driver.players)
    if (Player* p = seat.get(); p && talk.stickerPanel) p->stickerPanel = talk.stickerPanel;
  driver.burnedAvatars = talk.burnedAvatars;
}

}  // namespace brimble
