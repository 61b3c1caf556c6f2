/*
 * Builds a screen of sample widgets in one pass, from the top down, under a single root node. A
 * small builder makes the recurring pieces (nodes, fills, labels, sections, buttons) from the
 * caller's style; the build function places them, wires the click and slider listeners and returns
 * pointers to the parts a caller may drive. Those pointers own nothing: the objects hang in the
 * canvas's tree. After the build, a ticker on the root keeps the radial fill and the timer bar
 * moving, and the listeners keep two labels up to date.
 */
#include "engine/ui/widget_gallery.h"

#include <cmath>
#include <string>

#include "engine/core/frame_clock.h"
#include "engine/text/persian_digits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"

namespace eng::ui {
namespace {

using text::HAlign;

// Turns the radial fill and the timer bar round, so that the screen shows them moving.
class GalleryTicker : public Component {
 public:
  GalleryTicker(Image* radial, Image* bar) : radial_(radial), bar_(bar) {}
  void Update() override {
    // Runs t from 0 up to 1 every 4 units of clock time, wrapping before the cut to float so that
    // a long run loses no precision. At time 5, t is 0.25: the radial shows 0.4375 and the bar
    // 0.75. The radial starts again from a quarter, not from empty.
    float t = static_cast<float>(std::fmod(time().time() / 4.0, 1.0));
    if (Image* r = radial_.get()) r->SetFillAmount(0.25f + 0.75f * t);
    if (Image* b = bar_.get()) b->SetFillAmount(1 - t);
  }

 private:
  // Tested on every update, so a handle that gives null is passed over while the other image still
  // moves.
  Handle<Image> radial_, bar_;
};

// Keeps the style by reference, so a builder must not outlive the style it was made with.
struct Builder {
  const GalleryStyle& s;

  // Both anchors sit at one point of the parent, its centre by default, so `size` is the node's
  // whole size and `pos` its offset from that point. Negative y goes down.
  GameObject* Node(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                   Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = CreateUiObject(parent, name);
    RectTransform* rt = RectTransform::Of(*o);
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return o;
  }
  Image* Fill(GameObject& o, Color c, const std::shared_ptr<render::Sprite>& sprite) {
    auto* img = o.AddComponent<Image>();
    img->SetColor(c);
    // Without a sprite the image stays a plain coloured rectangle of the default type; slicing is
    // set only where there is a sprite to slice.
    if (sprite) {
      img->SetSprite(sprite);
      img->SetType(Image::Type::Sliced);
    }
    return img;
  }
  Text* Label(GameObject& parent, const char* name, const std::string& value, float size, Color c,
              HAlign align = HAlign::Center, bool bold = false) {
    GameObject* o = CreateUiObject(parent, name);
    RectTransform::Of(*o)->Stretch({16, 0, 16, 0});
    auto* t = o->AddComponent<Text>();
    t->SetText(value);
    t->SetFontSize(size);
    t->SetBold(bold);
    t->SetColor(c);
    t->SetAlignment(align);
    // Labels lie over buttons, toggles and the input field; as raycast targets they could take the
    // pointer from the control beneath.
    t->SetRaycastTarget(false);
    return t;
  }
  // A rounded section with a title on its right (the start of a Persian line).
  GameObject* Section(GameObject& root, const char* name, const std::string& title, float top,
                      float height) {
    // `top` is the distance from the root's top edge to the section's. Nodes are placed by their
    // centre, hence the half height: top 190 and height 300 give y = -340, covering 190 to 490.
    // The next section starts at 510, and the callers keep that gap of 20 throughout, so a change
    // of one height means moving every section below it.
    GameObject* o = Node(root, name, {0, -top - height / 2}, {1000, height}, {0.5f, 1});
    Fill(*o, s.surface, s.panel)->SetRaycastTarget(false);
    GameObject* head = Node(*o, "Title", {0, -40}, {960, 60}, {0.5f, 1});
    Label(*head, "Label", title, 34, s.textMuted, HAlign::Right, true);
    return o;
  }
  Button* MakeButton(GameObject& parent, const char* name, const std::string& label, Vec2 pos,
                     Vec2 size, Color c) {
    GameObject* o = Node(parent, name, pos, size);
    // Unlike the decorative fills, this one keeps its raycast setting, since the button needs
    // something the pointer can hit.
    Fill(*o, c, s.button);
    auto* b = o->AddComponent<Button>();
    Label(*o, "Label", label, 40, s.onPrimary, HAlign::Center, true);
    return b;
  }
};

}  // namespace

// The style is read only during the build; neither the listeners nor the ticker keep a reference
// to it.
GalleryParts BuildWidgetGallery(GameObject& canvas, const GalleryStyle& style) {
  Builder b{style};
  GalleryParts parts;
  GameObject* root = CreateUiObject(canvas, "Widgets");
  RectTransform::Of(*root)->Stretch();
  b.Fill(*root, style.background, nullptr)->SetRaycastTarget(false);

  // Header: the title and a counter with an inline coin.
  GameObject* header = b.Node(*root, "Header", {0, -90}, {1000, 140}, {0.5f, 1});
  b.Fill(*header, style.surfaceRaised, style.pill)->SetRaycastTarget(false);
  b.Label(*header, "Title", "صفحهٔ ابزارک‌ها", 52, style.text, HAlign::Right, true);
  GameObject* coins = b.Node(*header, "Coins", {40, 0}, {420, 90}, {0, 0.5f});
  // With anchor and pivot both on the left edge, the x of 40 is the gap between the header's edge
  // and the badge's, whatever the badge's width.
  RectTransform::Of(*coins)->SetPivot({0, 0.5f});
  b.Fill(*coins, style.background, style.pill)->SetRaycastTarget(false);
  b.Label(*coins, "Amount", "سکه 1,250 ABC <sprite name=Coin>", 36, style.gold);

  // Buttons: a working one with a click counter, a red one, and a greyed disabled one.
  GameObject* buttons = b.Section(*root, "Buttons", "دکمه‌ها", 190, 300);
  parts.button = b.MakeButton(*buttons, "Button", "دکمه", {300, -10}, {320, 120}, style.primary);
  b.MakeButton(*buttons, "Danger", "حذف", {0, -10}, {240, 120}, style.danger);
  Button* off =
      b.MakeButton(*buttons, "Disabled", "غیرفعال", {-300, -10}, {280, 120}, style.primary);
  // Two separate steps: the first stops the button from responding, the effect added next gives it
  // the grey look.
  off->SetInteractable(false);
  off->gameObject().AddComponent<GreyEffect>();
  GameObject* count = b.Node(*buttons, "Clicks", {0, 36}, {960, 50}, {0.5f, 0});
  parts.clickCount =
      b.Label(*count, "Label", "بازی کارت ۱۲۳ — کلیک: 0", 30, style.textMuted, HAlign::Right);
  Text* counter = parts.clickCount;
  // The count lives in a shared pointer so that copies of the listener go on with one number. The
  // label is captured as a plain pointer and has to live as long as the listener can be called.
  auto clicks = std::make_shared<int>(0);
  parts.button->onClick().AddListener([counter, clicks] {
    counter->SetText("بازی کارت ۱۲۳ — کلیک: " + std::to_string(++*clicks));
  });

  // Mixed text: digits and Latin keep their order inside Persian; rich-text tags.
  GameObject* texts = b.Section(*root, "Texts", "متن", 510, 330);
  GameObject* line1 = b.Node(*texts, "Mixed", {0, -120}, {960, 70}, {0.5f, 1});
  b.Label(*line1, "Label", "بازی کارت ۱۲۳ با Latin words و 456 امتیاز", 40, style.text,
          HAlign::Right);
  GameObject* line2 = b.Node(*texts, "Rich", {0, -200}, {960, 70}, {0.5f, 1});
  b.Label(*line2, "Label",
          "<color=#FFC83D>طلایی</color> <b>پررنگ</b> <size=70%>کوچک</size> "
          "<sprite name=Gem> ۲۵ الماس",
          40, style.text, HAlign::Right);
  GameObject* line3 = b.Node(*texts, "Escaped", {0, -275}, {960, 60}, {0.5f, 1});
  Text* raw =
      b.Label(*line3, "Label", "<b>نام بازیکن</b> بدون برچسب", 32, style.textMuted, HAlign::Right);
  raw->SetRichText(false);  // as text from other players is shown

  // Toggles in a group: exactly one on.
  GameObject* toggles = b.Section(*root, "Toggles", "انتخاب", 860, 220);
  parts.toggles = toggles->AddComponent<ToggleGroup>();
  const char* names[] = {"کلاسیک", "جدید", "تیمی"};
  for (int i = 0; i < 3; ++i) {
    // Steps leftwards from x = 300 to 0 and -300, so the first name stands rightmost, in Persian
    // reading order.
    GameObject* t = b.Node(*toggles, "Toggle", {300.0f - 300 * i, -30}, {280, 100});
    b.Fill(*t, style.surfaceRaised, style.pill);
    auto* toggle = t->AddComponent<Toggle>();
    // The mark leads on the right, where a Persian line starts.
    GameObject* check = b.Node(*t, "Check", {90, 0}, {60, 60});
    toggle->SetGraphic(b.Fill(*check, style.primary, style.circle));
    // The right margin clears the mark: in a toggle 280 wide, a 60 wide mark centred at 90 ends 80
    // from the right edge, so 90 leaves 10 between mark and text.
    b.Label(*t, "Label", names[i], 34, style.text)->rectTransform().Stretch({16, 0, 90, 0});
    // The state is set before the toggle joins the group, so the group receives one toggle that is
    // on and two that are off, and no listener hears of the setup.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(parts.toggles);
  }

  // A slider with its value.
  GameObject* sliderSection = b.Section(*root, "SliderSection", "صدا", 1100, 200);
  GameObject* sliderNode = b.Node(*sliderSection, "Slider", {-80, -30}, {700, 60});
  b.Fill(*sliderNode, style.background, style.pill);
  parts.slider = sliderNode->AddComponent<Slider>();
  GameObject* fillArea = CreateUiObject(*sliderNode, "Fill Area");
  RectTransform::Of(*fillArea)->Stretch();
  GameObject* fill = CreateUiObject(*fillArea, "Fill");
  RectTransform::Of(*fill)->Stretch();
  b.Fill(*fill, style.primary, style.pill)->SetRaycastTarget(false);
  GameObject* handleArea = CreateUiObject(*sliderNode, "Handle Area");
  RectTransform::Of(*handleArea)->Stretch({30, 0, 30, 0});
  GameObject* handle = CreateUiObject(*handleArea, "Handle");
  RectTransform::Of(*handle)->SetSizeDelta({76, 0});
  b.Fill(*handle, style.text, style.circle);
  parts.slider->SetFillRect(RectTransform::Of(*fill));
  parts.slider->SetHandleRect(RectTransform::Of(*handle));
  parts.slider->SetDirection(Slider::Direction::RightToLeft);
  // The range comes before the value, so that 60 is set against 0 to 100 and not against whatever
  // range the slider starts with.
  parts.slider->SetRange(0, 100);
  parts.slider->SetWholeNumbers(true);
  parts.slider->SetValue(60);
  GameObject* value = b.Node(*sliderSection, "Value", {400, -30}, {160, 70});
  // The listener below is added after the value is set, so it does not hear of the first 60; this
  // text has to match the SetValue call by hand.
  parts.sliderValue = b.Label(*value, "Label", eng::text::PersianDigits(60), 40, style.text);
  Text* valueLabel = parts.sliderValue;
  parts.slider->onValueChanged().AddListener([valueLabel](float v) {
    // The slider gives whole numbers only, so the cast to int drops nothing.
    valueLabel->SetText(eng::text::PersianDigits(static_cast<int>(v)));
  });

  // An input field.
  GameObject* inputSection = b.Section(*root, "InputSection", "پیام", 1320, 220);
  GameObject* field = b.Node(*inputSection, "Input", {0, -30}, {920, 110});
  b.Fill(*field, style.background, style.button);
  parts.input = field->AddComponent<InputField>();
  GameObject* frame = CreateUiObject(*field, "Outline");
  RectTransform::Of(*frame)->Stretch();
  b.Fill(*frame, style.textMuted, style.outline)->SetRaycastTarget(false);
  Text* typed = b.Label(*field, "Text", "", 38, style.text, HAlign::Natural);
  Text* hint =
      b.Label(*field, "Placeholder", "پیام خود را بنویسید…", 38, style.textMuted, HAlign::Right);
  // Replaces the margins of 16 that Label gave. Both texts get the same ones, so typed text
  // occupies the same area as the hint.
  typed->rectTransform().Stretch({30, 0, 30, 0});
  hint->rectTransform().Stretch({30, 0, 30, 0});
  parts.input->SetTextComponent(typed);
  parts.input->SetPlaceholder(hint);
  parts.input->SetCaretColor(style.text);
  parts.input->SetCharacterLimit(80);

  // A scrolling list of rows laid out by a vertical group.
  GameObject* listSection = b.Section(*root, "ListSection", "فهرست", 1560, 540);
  // Covers x from -480 to 140 in the section, which leaves the right side for the column of
  // samples centred at 330, whose widest parts start at 200.
  GameObject* view = b.Node(*listSection, "Scroll View", {-170, -30}, {620, 440});
  b.Fill(*view, style.background, style.button);
  view->AddComponent<RectMask>();
  parts.list = view->AddComponent<ScrollRect>();
  parts.list->SetAxes(false, true);
  GameObject* content = CreateUiObject(*view, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // Anchored along the top edge with the pivot there too, so the content takes the view's width
  // and grows downwards. Its height starts at 0 and is left to the size fitter.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetPadding({16, 16, 16, 16});
  column->SetSpacing(12);
  // Rows stretch across the width but keep their own height. Twenty rows of 90, 19 gaps of 12 and
  // padding of 32 make 2060, well over the view's 440, so there is something to scroll.
  column->SetChildForceExpand(true, false);
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 1; i <= 20; ++i) {
    GameObject* row = CreateUiObject(*content, "Row");
    row->AddComponent<LayoutElement>()->SetPreferredHeight(90);
    b.Fill(*row, i % 2 ? style.surfaceRaised : style.surface, style.button);
    b.Label(*row, "Label", "ردیف " + eng::text::PersianDigits(i) + " — Player" + std::to_string(i),
            34, style.text, HAlign::Right);
  }
  parts.list->SetContent(crt);

  // Beside the list: a radial fill, a timer bar and a grid of icons.
  GameObject* radial = b.Node(*listSection, "Radial", {330, 80}, {200, 200});
  b.Fill(*radial, style.background, style.circle)->SetRaycastTarget(false);
  GameObject* ring = b.Node(*radial, "Fill", {0, 0}, {200, 200});
  // Same size as the circle behind it, so the backdrop shows through wherever the ring is not
  // filled. The amount set below lasts only until the ticker's first update.
  parts.radial = ring->AddComponent<Image>();
  parts.radial->SetSprite(style.circle);
  parts.radial->SetColor(style.warning);
  parts.radial->SetType(Image::Type::Filled);
  parts.radial->SetFillMethod(Image::FillMethod::Radial360);
  parts.radial->SetFillOrigin(2);
  parts.radial->SetFillAmount(0.7f);
  parts.radial->SetRaycastTarget(false);
  GameObject* barBack = b.Node(*listSection, "Timer", {330, -60}, {260, 28});
  b.Fill(*barBack, style.background, nullptr)->SetRaycastTarget(false);
  GameObject* bar = CreateUiObject(*barBack, "Fill");
  RectTransform::Of(*bar)->Stretch();
  Image* barFill = b.Fill(*bar, style.danger, nullptr);
  barFill->SetType(Image::Type::Filled);
  barFill->SetFillMethod(Image::FillMethod::Horizontal);
  // Filled from the right, so as the ticker lowers the amount the bar shrinks towards its right
  // end.
  barFill->SetFillOrigin(Image::kRight);
  barFill->SetRaycastTarget(false);
  GameObject* grid = b.Node(*listSection, "Grid", {330, -180}, {260, 170});
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->SetCellSize({76, 76});
  cells->SetSpacing({16, 16});
  cells->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Three cells of 76 and two gaps of 16 make exactly the grid's width of 260. The six tones give
  // two rows, 168 high in a node of 170, starting at the upper right.
  cells->SetConstraintCount(3);
  cells->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  const Color tones[] = {style.primary, style.danger,    style.warning,
                         style.gold,    style.textMuted, style.surfaceRaised};
  for (const Color& c : tones) {
    GameObject* cell = CreateUiObject(*grid, "Cell");
    b.Fill(*cell, c, style.button)->SetRaycastTarget(false);
  }
  // Sits on the root, so it goes when the gallery goes. It sets the radial's amount on every
  // update, so a caller who sets parts.radial's amount will see it overwritten.
  root->AddComponent<GalleryTicker>(parts.radial, barFill);

  // A slot for a vector animation, on a round backdrop.
  GameObject* animSection = b.Section(*root, "AnimationSection", "پویانمایی", 2120, 380);
  GameObject* backdrop = b.Node(*animSection, "Backdrop", {0, -20}, {300, 300});
  b.Fill(*backdrop, style.background, style.circle)->SetRaycastTarget(false);
  parts.animationSlot = b.Node(*backdrop, "Animation", {0, 0}, {300, 300});
  return parts;
}

}  // namespace eng::ui
