/*
 * Builds the news panel, the rating and terms popups and the settings additions as trees of UI
 * objects. Each builder makes the boxes, texts and buttons, wires them to the component that runs
 * them, and returns plain pointers that do not own the objects. Positions given to Node, Line and
 * Button are offsets from the parent's centre, with x growing to the right and y upwards. News
 * rows are not built with their panel: it only keeps a function that News calls for each item.
 */
#include "account/prompts/prompts_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/panel_parts.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using namespace panel_parts;
using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

constexpr Color kStar{1.0f, 0.78f, 0.24f, 1};
constexpr Color kEmptyStar{0.45f, 0.4f, 0.6f, 1};
constexpr std::string_view kClose = "×";

// A white five-pointed star, smoothed by sampling each pixel four times: painted once, tinted
// for each use.
std::shared_ptr<eng::render::Texture> WhiteStar() {
  constexpr int kSize = 128;
  constexpr double kPi = 3.14159265358979323846;
  std::array<Vec2, 10> corners;
  for (int i = 0; i < 10; ++i) {
    // Even corners are tips at radius 62, odd ones notches at 0.42 of that, about 26; the margin
    // of 2 keeps the tips inside the texture. Corner 0 points at 90 degrees and the sine is
    // subtracted, which puts it at (64, 2).
    const double radius = (i % 2 ? 0.42 : 1.0) * (kSize / 2.0 - 2);
    const double angle = kPi / 2 + i * kPi / 5;
    corners[static_cast<size_t>(i)] = {static_cast<float>(kSize / 2.0 + radius * std::cos(angle)),
                                       static_cast<float>(kSize / 2.0 - radius * std::sin(angle))};
  }
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Vec2 a = corners[i], b = corners[j];
      // Even-odd rule: each edge crossed to the right of the point flips the answer. The first
      // test holds only for edges whose ends lie on different sides of y, so the division never
      // sees equal heights.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  auto texture = std::make_shared<eng::render::Texture>(kSize, kSize);
  auto& px = texture->mutablePixels();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f}) hits += inside(static_cast<float>(x) + sx, y + sy);
      uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      // Only alpha varies: 4 hits give 255, 2 give 127 and none 0, which softens the edge while
      // the colour stays white for tinting.
      p[3] = static_cast<uint8_t>(hits * 255 / 4);
    }
  }
  texture->MarkChanged();
  return texture;
}

// A one-line row of fixed height inside a row's layout.
GameObject* FixedLine(GameObject& parent, const char* name, float height) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform::Of(*o)->SetSizeDelta({0, height});
  // The row's column sets its children's heights from what they prefer, so the size alone would
  // not hold.
  o->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(height);
  return o;
}

// A text stretched over the right or left part of `parent`.
Text* Side(GameObject& parent, const char* name, float fontSize, Color color, HAlign align,
           eng::ui::Insets insets) {
  Text* text = Label(parent, name, "", fontSize, color, align);
  text->rectTransform().Stretch(insets);
  text->SetWrap(false);
  text->SetRichText(true);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  return text;
}

// Gives back two objects: the box to fill as the result and, through `root`, which must not be
// null, the modal root that carries the popup's component.
GameObject* ModalBox(GameObject& parent, const char* name, Vec2 size, const PopupStyle& style,
                     GameObject** root) {
  *root = ModalRoot(parent, name, style);
  return Box(**root, size, style);
}

}  // namespace

NewsTab* BuildNewsTab(GameObject& parent, const PopupStyle& style) {
  GameObject* node = eng::ui::CreateUiObject(parent, "News");
  RectTransform::Of(*node)->SetSizeDelta({980, 0});
  const auto sprite = style.ButtonIn(style.boxRaised);
  // With a sprite the tint is white, so the sprite keeps its own colours; without one the plain
  // colour is used.
  Paint(*node, sprite ? Color::White() : style.boxRaised, sprite);
  auto* column = node->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({32, 32, 22, 22});
  column->SetSpacing(8);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  // The height of 0 set above is replaced by what the children need: padding of 44, two lines of
  // 64 and two gaps of 8 make 188, plus the height of the description.
  node->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* row = node->AddComponent<NewsTab>();
  auto* button = node->AddComponent<CustomButton>();
  // A row without a link is shown as it is, not dimmed.
  eng::ui::Selectable::ColorBlock colors = button->colors();
  colors.disabled = Color::White();
  button->SetColors(colors);
  row->button = button;

  GameObject* head = FixedLine(*node, "Head", 64);
  // At a row width of 980 the padding leaves 916: the title starts 260 from the left and the time
  // stops 660 short of the right, at 256, so the two do not meet.
  row->Title = Side(*head, "Title", 42, style.text, HAlign::Right, {260, 0, 0, 0});
  row->Title->SetBold(true);
  row->SentTime = Side(*head, "SentTime", 30, style.textMuted, HAlign::Left, {0, 0, 660, 0});

  // The text sits on the row's child itself, so that the row's layout asks it for its height.
  GameObject* body = eng::ui::CreateUiObject(*node, "Description");
  auto* description = body->AddComponent<Text>();
  description->SetFontSize(36);
  description->SetColor(style.text);
  description->SetAlignment(HAlign::Right, eng::text::VAlign::Top);
  description->SetWrap(true);
  description->SetRaycastTarget(false);
  description->SetDirection(eng::text::TextDirection::RightToLeft);
  row->Description = description;

  GameObject* foot = FixedLine(*node, "Footer", 64);
  // Coins span 250 to 470 and gems 10 to 230 from the centre. Both have fixed places, so hiding
  // one does not move the other. Neither background takes taps itself, which leaves them to the
  // row's button.
  GameObject* coins = Node(*foot, "Coins", {360, 0}, {220, 60});
  Paint(*coins, style.box, style.button)->SetRaycastTarget(false);
  row->coinAmount = Side(*coins, "Amount", 34, style.text, HAlign::Center, {10, 0, 10, 0});
  row->coinHolder = coins;
  GameObject* gems = Node(*foot, "Gems", {120, 0}, {220, 60});
  Paint(*gems, style.box, style.button)->SetRaycastTarget(false);
  row->gemAmount = Side(*gems, "Amount", 34, style.text, HAlign::Center, {10, 0, 10, 0});
  row->gemHolder = gems;
  GameObject* link = Node(*foot, "Link", {-360, 0}, {200, 60});
  Paint(*link, style.neutral, style.button)->SetRaycastTarget(false);
  Label(*link, "Text", Names::NewsLink(), 32, style.onButton)->SetBold(true);
  row->link = link;
  return row;
}

NewsParts BuildNewsPanel(GameObject& parent, const PopupStyle& style) {
  NewsParts parts;
  PanelRootParts panel = PanelRoot(parent, "NewsPanel", Names::NewsTitle(), style);
  parts.closeButton = panel.close;
  ScrollParts list = ScrollList(*panel.root, "Inbox", {0, -60}, {1020, 2240}, style, 20);
  auto* news = panel.root->AddComponent<News>();
  news->newsContent = RectTransform::Of(list.column->gameObject());
  // The style is copied into the function, since News calls it later, when the reference passed
  // here may be gone.
  news->tab = [style](GameObject& content) { return BuildNewsTab(content, style); };
  parts.news = news;
  return parts;
}

RateParts BuildRatePopup(GameObject& parent, const PopupStyle& style) {
  RateParts parts;
  GameObject* root = nullptr;
  GameObject* box = ModalBox(parent, "Rate", {920, 860}, style, &root);
  auto* rate = root->AddComponent<Rate>();
  parts.rate = rate;
  const std::shared_ptr<eng::render::Texture> star = WhiteStar();
  // The icons are made before the stars, which are painted with the unrated one from the start.
  rate->ratedIcon = eng::render::Sprite::Create(star->Tinted(kStar.To32()));
  rate->unratedIcon = eng::render::Sprite::Create(star->Tinted(kEmptyStar.To32()));

  GameObject* stars = Filler(*box, "RatingBox");
  rate->ratingBox = stars;
  Line(*stars, "Title", Names::RateTitle(), {0, 300}, {800, 100}, 50, style.text)->SetBold(true);
  // x runs 320, 160, 0, -160, -320; stars 140 wide leave gaps of 20. The button at index i rates i
  // + 1, so the rightmost gives 1 and the leftmost 5.
  for (int i = 0; i < 5; ++i) {
    // The first star on the right, where a line starts.
    GameObject* star =
        Node(*stars, "Star", {320.0f - 160.0f * static_cast<float>(i), 80}, {140, 140});
    eng::ui::Image* image = Paint(*star, Color::White(), rate->unratedIcon);
    image->SetType(eng::ui::Image::Type::Simple);
    auto* button = star->AddComponent<CustomButton>();
    rate->rateButtons[static_cast<size_t>(i)] = image;
    parts.stars[static_cast<size_t>(i)] = button;
    button->onClick().AddListener(eng::BindAlive(rate, &Rate::ChangeRating, i + 1));
  }
  parts.submit = Button(*stars, "Submit", Names::RateSubmit(), {0, -200}, {520, 130},
                        style.positive, style, 44);

  // Shares the box with the rating part; Rate shows one and hides the other, so this one starts
  // hidden.
  GameObject* reason = Filler(*box, "BadRatingReasonBox");
  reason->SetActive(false);
  rate->badRatingReasonBox = reason;
  Line(*reason, "Title", Names::RateLowReasonTitle(), {0, 300}, {800, 100}, 46, style.text)
      ->SetBold(true);
  GameObject* entry = Node(*reason, "Reason", {0, 40}, {780, 320});
  Paint(*entry, style.boxRaised, style.button);
  auto* field = entry->AddComponent<eng::ui::InputField>();
  Text* typed = Label(*entry, "Text", "", 38, style.text, HAlign::Right);
  typed->rectTransform().Stretch({30, 20, 30, 20});
  Text* hint =
      Label(*entry, "Placeholder", Names::RateLowReasonHint(), 38, style.textMuted, HAlign::Right);
  hint->rectTransform().Stretch({30, 20, 30, 20});
  field->SetTextComponent(typed);
  field->SetPlaceholder(hint);
  field->SetCaretColor(style.text);
  field->SetLineType(eng::ui::InputField::LineType::MultiLineNewline);
  field->SetCharacterLimit(500);
  rate->badRatingReason = field;
  parts.sendReason = Button(*reason, "Send", Names::RateSendReason(), {0, -250}, {520, 130},
                            style.positive, style, 44);

  // Placed on the box and not in either part, so it can be tapped in both steps. The back button
  // does the same as a tap.
  parts.close = Button(*box, "Close", kClose, {-380, 350}, {100, 100}, style.negative, style, 56);
  parts.close->backButtonTriggersOnClick = true;
  parts.submit->onClick().AddListener(eng::BindAlive(rate, &Rate::SendRating));
  parts.sendReason->onClick().AddListener(eng::BindAlive(rate, &Rate::SendRatingToServer));
  parts.close->onClick().AddListener(eng::BindAlive(rate, &Rate::CloseWithoutRating));
  return parts;
}

TermsParts BuildTermsPopup(GameObject& parent, const PopupStyle& style) {
  TermsParts parts;
  GameObject* root = nullptr;
  GameObject* box = ModalBox(parent, "AcceptRules", {940, 1080}, style, &root);
  auto* rules = root->AddComponent<AcceptRules>();
  rules->SetNeedsAction(true);  // the terms are answered, not dismissed
  parts.rules = rules;
  Line(*box, "Title", Names::TermsTitle(), {0, 420}, {800, 110}, 54, style.text)->SetBold(true);
  // The text area covers y from -260 to 340, between the title, whose lower edge is at 365, and
  // the button, whose top is at -330.
  GameObject* body = Node(*box, "Text", {0, 40}, {800, 600});
  Text* text = Label(*body, "Text", Names::TermsText(), 38, style.text, HAlign::Right);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  text->SetLineSpacing(1.2f);
  parts.accept = Button(*box, "Accept", Names::AcceptTerms(), {0, -400}, {600, 140}, style.positive,
                        style, 44);
  parts.accept->onClick().AddListener(eng::BindAlive(rules, &AcceptRules::RulesAccepted));
  return parts;
}

PromptSettingsParts AddPromptSettings(GameObject& box, const PopupStyle& style,
                                      NotificationRequestHandler& notifications) {
  // The box grows at its bottom; what it held keeps its place against the box's top.
  constexpr float kAdded = 330;
  RectTransform* frame = RectTransform::Of(box);
  const float height = frame->sizeDelta().y + kAdded;
  frame->SetSizeDelta({frame->sizeDelta().x, height});
  // With the height up by 330 the top edge rises 165 from the centre, so moving each child up 165
  // keeps its distance to the top. This has to come before the new parts are made, or they would
  // be moved as well.
  for (const auto& child : box.children()) {
    RectTransform* rect = RectTransform::Of(*child);
    const Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y + kAdded / 2});
  }
  // Measured with the new height. The voice row covers 170 to 310 above the bottom and the
  // reminder 30 to 150, which fits the 330 added.
  const float bottom = -height / 2;

  PromptSettingsParts parts;
  GameObject* voiceRow = Node(box, "Voice", {0, bottom + 240}, {780, 140});
  // The row runs from -390 to 390: the label takes 190 to 390, the microphone 116 to 164 and the
  // switch -190 to 30. The state word is placed from the switch's centre, so it takes -355 to -205
  // of the row.
  Line(*voiceRow, "Label", Names::VoiceChatSetting(), {290, 0}, {200, 80}, 44, style.text,
       HAlign::Right)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  GameObject* mic = Node(*voiceRow, "Microphone", {140, 0}, {48, 80});
  eng::ui::Image* micIcon = Paint(*mic, Color::White(), style.button);
  micIcon->SetRaycastTarget(false);
  GameObject* track = Node(*voiceRow, "Switch", {-80, 0}, {220, 100});
  Paint(*track, style.boxRaised, style.button);
  auto* toggle = track->AddComponent<CustomButton>();
  GameObject* knob = Node(*track, "Knob", {0, 0}, {80, 80});
  Paint(*knob, Color::White(), style.circle)->SetRaycastTarget(false);
  // On the switch, so that a tap on the word switches too.
  Text* state = Line(*track, "State", "", {-200, 0}, {150, 70}, 34, style.text);
  // On the row, so that it rereads the stored setting each time the settings open.
  auto* voice = voiceRow->AddComponent<ToggleVoice>();
  voice->toggleButton = toggle;
  voice->stateText = state;
  voice->slider = RectTransform::Of(*knob);
  voice->greyMicEffect = micIcon;
  parts.voice = voice;

  parts.reminder = Button(box, "Reminder", Names::DailyRewardReminder(), {0, bottom + 90},
                          {700, 120}, style.neutral, style, 42);
  parts.reminder->onClick().AddListener(
      eng::BindAlive(&notifications, &NotificationRequestHandler::PromptNotificationRequest));
  return parts;
}

}  // namespace brimble
