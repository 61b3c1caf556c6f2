/*
 * Builds a demo screen in code: a header with an animated emote, a long player list, a message
 * feed, a chat box and a mock keyboard. Two builder functions create the nodes and wire handles
 * between components, and the two starter components hand data to the lists later, in their Start.
 * Text submitted in the chat box is appended to FeedDemo's messages first, and then the feed is
 * asked for a new row, which it fills by reading that same vector. Keyboard height changes come
 * from the chat box and move the bottom edge of the feed and resize the mock keyboard.
 */
#include "foundation/ui/lists/kit_lists_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/text/persian_digits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "platform/device/device.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

constexpr float kPlayerRow = 130;
// Used both when a row is built and when it is filled, so the two heights agree.
constexpr float kMessageRow = 150;
// Height of the chat box window; KeepAbove adds the same value to the feed's bottom inset, so the
// feed ends above the window.
constexpr float kChatWindow = 170;
// Distance of the feed from the top of the screen. The players panel starts 200 below the top and
// is 800 high, so it ends at 1000 and leaves a gap of 20.
constexpr float kFeedTop = 1020;
constexpr int kPlayers = 10000;
// The six starting messages leave 18 rows of the pool without data for submitted ones.
constexpr int kFeedPool = 24;
// Key shared by the model stored in BuildKitListsScreen and the StickerPlayed call in
// FeedDemo::Start; both must use the same id.
constexpr int kEmote = 86;

// A phone-like on-screen keyboard for the preview: it covers a fifth of the screen while a field
// takes text, so the screen shows the chat box keeping above it.
class PreviewKeyboard final : public eng::Component, public platform::device::Device {
 public:
  static constexpr float kRatio = 0.2f;
  // The other device services have nothing behind them here: no SDK level, no vibration, links
  // refused and clipboard writes reported as failed.
  std::optional<int> SdkLevel() const override { return std::nullopt; }
  // Gives the same ratio on every call, whether or not a field has focus, so a caller can't learn
  // from it that the keyboard is closed.
  platform::device::KeyboardHeight KeyboardHeightRatio() const override { return {kRatio, {}}; }
  void Vibrate() override {}
  platform::device::OpenUrlResult OpenUrl(std::string_view) override {
    return platform::device::OpenUrlResult::Refused;
  }
  bool SetClipboardText(std::string_view) override { return false; }
};

// One player of the pooled list.
class PlayerRow : public eng::Component {
 public:
  eng::Handle<Text> name, rank;
};

// One message of the group feed.
class FeedMessageRow : public eng::Component, public GroupEventRow {
 public:
  eng::Handle<Text> sender, body;
  std::optional<int64_t> eventId;
  // The feed looks rows up by this id when one is to be removed, so it has to follow the message
  // the row currently shows.
  std::optional<int64_t> Id() const override { return eventId; }
};

struct Message {
  int64_t id;
  std::string sender, text;
};

// Gives the player list its data once the screen runs.
class PlayerListStarter : public eng::Component {
 public:
  // Both fields are set after AddComponent, so they must be in place before Start runs.
  eng::Handle<ObjectPoolingForScroll> list;
  int count = 0;
  void Start() override {
    if (auto* l = list.get()) {
      l->Initialize<PlayerRow>(
          [](int index, PlayerRow& row) {
            // The index counts from 1 and goes straight into the text: item 12 gets Persian digits
            // in its name and "#12" as its rank.
            if (auto* t = row.name.get()) t->SetText("بازیکن " + eng::text::PersianDigits(index));
            if (auto* t = row.rank.get()) t->SetText("#" + std::to_string(index));
            // The same height the row was built with in BuildPlayerList.
            return kPlayerRow;
          },
          count);
    }
  }
};

// The group feed's data, fed by the chat box; the feed keeps above the keyboard.
class FeedDemo : public eng::Component {
 public:
  eng::Handle<ExpandableObjectPoolingForScroll> feed;
  eng::Handle<ChatBox> chat;
  eng::Handle<RectTransform> feedView, keyboard;
  eng::Handle<LottieAnimationController> emote;
  // Row index n shows messages[n - 1], so the order here is the order in the feed. Only append at
  // the end, since inserting would shift the index of messages already shown.
  std::vector<Message> messages;

  void Start() override {
    // Comes before the feed check, so the emote is played even when there is no feed. Without a
    // feed the chat box is not connected either.
    if (auto* e = emote.get()) e->StickerPlayed(kEmote);
    auto* f = feed.get();
    if (!f) return;
    // The feed keeps this callback and calls it again for rows added later. It holds a plain
    // `this`, so FeedDemo has to live as long as the feed may fill rows.
    f->Initialize<FeedMessageRow>(
        [this](int index, FeedMessageRow& row) {
          // Index 1 maps to messages[0] and, with six messages, index 6 to messages[5]. Anything
          // outside that range leaves the row as it was.
          if (index < 1 || index > static_cast<int>(messages.size())) return;
          const Message& m = messages[static_cast<size_t>(index - 1)];
          row.eventId = m.id;
          if (auto* t = row.sender.get()) t->SetText(m.sender);
          if (auto* t = row.body.get()) t->SetText(m.text);
          RectTransform* r = RectTransform::Of(row.gameObject());
          // Sets only the height and keeps the width, which the column controls.
          r->SetSizeDelta({r->sizeDelta().x, kMessageRow});
        },
        static_cast<int>(messages.size()));
    if (auto* c = chat.get()) {
      c->OnSubmitMessage = eng::BindAlive(this, [](FeedDemo* self, const std::string& text) {
        if (!self->feed) return;
        // The message must be stored before AddNewObject, because the new row reads it from the
        // vector. The id is the size before the push plus one, so after six messages the next gets
        // 7. Ids stay unique only while they run from 1 without gaps and nothing is removed from
        // the vector.
        self->messages.push_back({static_cast<int64_t>(self->messages.size()) + 1, "من", text});
        self->feed->AddNewObject();
      });
      // The listener is bound to the lifetime of this component, like the submit handler above.
      c->OnKeyboardSizeChanged().AddListener(eng::BindAlive(this, &FeedDemo::KeepAbove));
    }
    // Puts the feed in its resting place and hides the mock keyboard without waiting for a first
    // size change; it replaces the bottom inset given when the feed was built.
    KeepAbove(0);
  }

  // The bottom inset stacks the keyboard, the chat box's gap, its window and a margin of 20. With
  // the keyboard closed the first term is 0, which leaves the gap plus 170 + 20 = 190.
  void KeepAbove(float keyboardHeight) {
    float bottom = keyboardHeight + ChatBox::kWindowGap * 2520 + kChatWindow + 20;
    if (auto* v = feedView.get()) v->Stretch({30, bottom, 30, kFeedTop});
    if (auto* k = keyboard.get()) {
      k->gameObject().SetActive(keyboardHeight > 0);
      // A width delta of 0 means full width, because the keyboard's anchors span the screen.
      k->SetSizeDelta({0, keyboardHeight});
    }
  }
};

struct Builder {
  const eng::ui::GalleryStyle& s;

  // Both anchors are the same point, so `size` is the real size and `pos` is the offset of the
  // pivot from that point. The header, anchored at the top with a centred pivot, has y -100 and
  // height 140, so it covers 30 to 170 below the top edge.
  GameObject* Node(GameObject& parent, const char* name, Vec2 pos, Vec2 size, Vec2 anchor,
                   Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = eng::ui::CreateUiObject(parent, name);
    RectTransform* rt = RectTransform::Of(*o);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return o;
  }
  // A null sprite gives a plain coloured rectangle. Touches pass through by default; the scroll
  // view, the input field and the send button switch them back on through the returned image.
  Image* Fill(GameObject& o, Color c, const std::shared_ptr<eng::render::Sprite>& sprite) {
    auto* img = o.AddComponent<Image>();
    img->SetColor(c);
    img->SetRaycastTarget(false);
    if (sprite) {
      img->SetSprite(sprite);
      img->SetType(Image::Type::Sliced);
    }
    return img;
  }
  // Insets go left, bottom, right, top. Labels ignore touches, so a tap on the word on a button
  // reaches the button below it.
  Text* Label(GameObject& parent, const char* name, const std::string& value, float size, Color c,
              HAlign align, eng::ui::Insets insets = {16, 0, 16, 0}) {
    GameObject* o = eng::ui::CreateUiObject(parent, name);
    RectTransform::Of(*o)->Stretch(insets);
    auto* t = o->AddComponent<Text>();
    t->SetText(value);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
  }
  // A masked vertical scroll view stretched over `parent` with the given insets, and its content.
  eng::ui::ScrollRect* ScrollView(GameObject& parent, eng::ui::Insets insets, GameObject** view,
                                  GameObject** content) {
    *view = eng::ui::CreateUiObject(parent, "Scroll View");
    RectTransform::Of(**view)->Stretch(insets);
    // The background takes touches so that a drag starting between two rows still reaches the
    // scroll view.
    Fill(**view, s.background, s.button)->SetRaycastTarget(true);
    (*view)->AddComponent<eng::ui::RectMask>();
    auto* scroll = (*view)->AddComponent<eng::ui::ScrollRect>();
    scroll->SetAxes(false, true);
    *content = eng::ui::CreateUiObject(**view, "Content");
    scroll->SetContent(RectTransform::Of(**content));
    return scroll;
  }
};

}  // namespace

// The pool must cover the view. A row with its spacing takes 130 + 12 = 142, so the 800 high panel
// touches at most seven rows at once, and the ten used by this screen leave some spare.
ObjectPoolingForScroll* BuildPlayerList(GameObject& parent, const eng::ui::GalleryStyle& style,
                                        int count, int poolSize) {
  Builder b{style};
  GameObject *view, *content;
  b.ScrollView(parent, {}, &view, &content);
  RectTransform* crt = RectTransform::Of(*content);
  // Spans the full width and hangs from the top edge, so the content grows downwards as the fitter
  // sets its height.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({16, 16, 16, 16});
  column->SetSpacing(12);
  // The column sets widths but leaves heights alone, so each row needs its own height in its size
  // delta.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);

  auto* list = view->AddComponent<ObjectPoolingForScroll>();
  list->content = crt;
  list->displayArea = RectTransform::Of(*view);
  list->verticalLayoutGroup = column;
  for (int i = 0; i < poolSize; ++i) {
    GameObject* row = eng::ui::CreateUiObject(*content, "Player");
    RectTransform::Of(*row)->SetSizeDelta({0, kPlayerRow});
    b.Fill(*row, i % 2 ? style.surfaceRaised : style.surface, style.button);
    // The avatar leads on the right, where a Persian line starts.
    GameObject* avatar = b.Node(*row, "Avatar", {-70, 0}, {96, 96}, {1, 0.5f});
    b.Fill(*avatar, style.primary, style.circle);
    auto* item = row->AddComponent<PlayerRow>();
    // The avatar covers 22 to 118 from the right edge, so an inset of 140 keeps the name clear of
    // it.
    item->name = b.Label(*row, "Name", "", 40, style.text, HAlign::Right, {200, 0, 140, 0});
    item->rank = b.Label(*row, "Rank", "", 34, style.gold, HAlign::Left, {30, 0, 700, 0});
    list->objects.push_back(RectTransform::Of(*row));
  }
  // Start does the filling, after the list has received its content, column and rows here.
  auto* starter = view->AddComponent<PlayerListStarter>();
  starter->list = list;
  starter->count = count;
  return list;
}

KitListsParts BuildKitListsScreen(GameObject& canvas, const eng::ui::GalleryStyle& style,
                                  const std::string& lottieFolder) {
  Builder b{style};
  KitListsParts parts;
  GameObject* root = eng::ui::CreateUiObject(canvas, "Kit Lists");
  RectTransform::Of(*root)->Stretch();
  auto* keyboardDevice = root->AddComponent<PreviewKeyboard>();

  // Header: the title and an emote played by id.
  GameObject* header = b.Node(*root, "Header", {0, -100}, {1020, 140}, {0.5f, 1});
  b.Fill(*header, style.surfaceRaised, style.pill);
  b.Label(*header, "Title", "فهرست‌ها و گفتگو", 50, style.text, HAlign::Right,
          {40, 0, 40, 0});
  GameObject* emote = b.Node(*header, "Emote", {90, 0}, {130, 130}, {0, 0.5f});
  parts.emote = root->AddComponent<LottieAnimationController>();
  parts.emote->AnimatedImage = emote->AddComponent<platform::lottie::LottieImage>();
  parts.emote->AnimatedImage->SetRaycastTarget(false);
  // If the file can't be read, the error is logged and the rest of the screen is still built, with
  // no animations given to the controller.
  if (auto json = platform::lottie::ReadAnimationFile(lottieFolder + "/spin.json")) {
    auto shared = std::make_shared<LottieAnimations>();
    shared->models.push_back({std::move(*json), kEmote});
    parts.emote->lottieAnimations = shared;
  } else {
    eng::Log::Error("cannot read " + lottieFolder + "/spin.json");
  }

  // Players: 10,000 of them through a pool of ten rows.
  GameObject* players = b.Node(*root, "Players", {0, -200}, {1020, 800}, {0.5f, 1}, {0.5f, 1});
  parts.players = BuildPlayerList(*players, style, kPlayers, 10);

  // The group feed.
  GameObject *feedView, *feedContent;
  b.ScrollView(*root, {30, 600, 30, kFeedTop}, &feedView, &feedContent);
  feedView->SetName("Feed");
  auto* scroll = feedView->GetComponent<eng::ui::ScrollRect>();
  scroll->SetMovementType(eng::ui::ScrollRect::MovementType::Clamped);
  RectTransform* fcrt = RectTransform::Of(*feedContent);
  fcrt->SetAnchors({0, 0}, {1, 0});  // stands on the bottom and grows upwards
  fcrt->SetPivot({0.5f, 0});
  fcrt->SetSizeDelta({0, 0});
  auto* column = feedContent->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({16, 16, 16, 16});
  column->SetSpacing(12);
  // Heights stay with the rows here too, so the one set when a message is filled in is not
  // overwritten.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  auto* fitter = feedContent->AddComponent<eng::ui::ContentSizeFitter>();
  fitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  GameObject* holder = eng::ui::CreateUiObject(*feedContent, "Rows");
  RectTransform::Of(*holder)->Stretch();
  // Without this the column would treat the holder as one more row and count it in the content
  // height.
  holder->AddComponent<eng::ui::LayoutElement>()->SetIgnoreLayout(true);
  parts.feed = feedView->AddComponent<ExpandableObjectPoolingForScroll>();
  parts.feed->content = fcrt;
  parts.feed->displayArea = RectTransform::Of(*feedView);
  parts.feed->objectHolder = RectTransform::Of(*holder);
  parts.feed->verticalLayoutGroup = column;
  parts.feed->contentSizeFitter = fitter;
  for (int i = 0; i < kFeedPool; ++i) {
    GameObject* row = eng::ui::CreateUiObject(*feedContent, "Message");
    RectTransform::Of(*row)->SetSizeDelta({0, kMessageRow});
    b.Fill(*row, style.surface, style.button);
    auto* item = row->AddComponent<FeedMessageRow>();
    // Within the 150 high row the sender takes the band from 80 to 140 above the bottom edge and
    // the body the one from 10 to 90.
    item->sender = b.Label(*row, "Sender", "", 30, style.primary, HAlign::Right, {30, 80, 30, 10});
    item->body = b.Label(*row, "Body", "", 38, style.text, HAlign::Right, {30, 10, 30, 60});
    parts.feed->objects.push_back(RectTransform::Of(*row));
  }

  // The chat box: its window floats above the keyboard.
  GameObject* box = eng::ui::CreateUiObject(*root, "Chat Box");
  RectTransform::Of(*box)->Stretch();
  GameObject* window = b.Node(*box, "Window", {0, 0}, {1080, kChatWindow}, {0.5f, 0}, {0.5f, 0});
  b.Fill(*window, style.surfaceRaised, nullptr);
  // The field covers -510 to 290 from the window's centre and the send button 310 to 510, which
  // leaves 20 between them and 30 at each side of the 1080 wide window.
  GameObject* fieldNode = b.Node(*window, "Input", {-110, 0}, {800, 120}, {0.5f, 0.5f});
  b.Fill(*fieldNode, style.background, style.button)->SetRaycastTarget(true);
  auto* field = fieldNode->AddComponent<eng::ui::InputField>();
  Text* typed = b.Label(*fieldNode, "Text", "", 38, style.text, HAlign::Natural, {30, 0, 30, 0});
  Text* hint = b.Label(*fieldNode, "Placeholder", "پیام خود را بنویسید…", 38, style.textMuted,
                       HAlign::Right, {30, 0, 30, 0});
  field->SetTextComponent(typed);
  field->SetPlaceholder(hint);
  field->SetCaretColor(style.text);
  field->SetCharacterLimit(120);
  GameObject* sendNode = b.Node(*window, "Send", {410, 0}, {200, 120}, {0.5f, 0.5f});
  b.Fill(*sendNode, style.primary, style.button)->SetRaycastTarget(true);
  b.Label(*sendNode, "Label", "ارسال", 40, style.onPrimary, HAlign::Center);
  parts.chat = box->AddComponent<ChatBox>();
  auto* sendButton = sendNode->AddComponent<CustomButton>();
  sendButton->PlaySound = false;  // this screen runs without the app's audio
  parts.chat->SubmitButton = sendButton;
  parts.chat->InputField = field;
  parts.chat->window = RectTransform::Of(*window);
  // The chat box asks the mock device for the keyboard height, so the layout can be seen without a
  // real on-screen keyboard.
  parts.chat->device = keyboardDevice;

  // The previewed keyboard, standing on the bottom of the screen.
  GameObject* keys = b.Node(*root, "Keyboard", {0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0});
  // Node sets a single anchor point, so the anchors are widened afterwards to span the screen. The
  // height stays 0 until KeepAbove sets it.
  RectTransform::Of(*keys)->SetAnchors({0, 0}, {1, 0});
  b.Fill(*keys, style.surface, nullptr);
  b.Label(*keys, "Label", "صفحه‌کلید", 44, style.textMuted, HAlign::Center);

  // FeedDemo's Start uses these handles and the message count, so all of them are set here, before
  // it runs.
  auto* demo = root->AddComponent<FeedDemo>();
  demo->feed = parts.feed;
  demo->chat = parts.chat;
  demo->feedView = RectTransform::Of(*feedView);
  demo->keyboard = RectTransform::Of(*keys);
  // Ids run from 1 without gaps, which the numbering of submitted messages builds on.
  demo->messages = {
      {1, "سارا", "سلام به همه! کی بازی می‌کنه؟"},
      {2, "امید", "من آماده‌ام، یه دست دیگه؟"},
      {3, "نگار", "بمب رو خوب جا دادی"},
      {4, "کاوه", "۳ تا کارت دفاع دارم"},
      {5, "مینا", "گروه ما امروز ۵ برد داشت"},
      {6, "رضا", "ساعت ۹ شب همه باشید"},
  };
  demo->emote = parts.emote;
  return parts;
}

}  // namespace brimble
