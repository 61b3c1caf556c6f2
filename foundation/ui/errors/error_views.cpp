/*
 * Builds four pieces of interface in code: each builder creates a holder under `parent`, lays out
 * its children, then puts the controlling component on the holder and fills in its handles. In the
 * popups and the loading overlay that component sits on the holder and not on the panel being
 * switched, so hiding the panel leaves the component's own object active. The popups' buttons
 * start hidden, and their controllers reveal the ones they need. Click actions capture handles and
 * test them, because the objects they act on may be gone by then.
 */
#include "foundation/ui/errors/error_views.h"

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/errors/loading_icon.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::ui::RectTransform;

// The scene's own button labels.
constexpr std::string_view kTryAgainLabel = "تلاش مجدد";
constexpr std::string_view kReturnLabel = "بازگشت";
constexpr std::string_view kRestartLabel = "شروع مجدد";
constexpr std::string_view kUpdateLabel = "به‌روزرسانی";
constexpr std::string_view kPassLabel = "بعدا";
constexpr std::string_view kExitLabel = "خروج";

// Hides `target` when `button` is clicked.
void HidesOnClick(PopupButton& button, eng::GameObject& target) {
  eng::Handle<eng::GameObject> hidden(&target);
  ClickEvent(button).AddListener([hidden] {
    if (eng::GameObject* o = hidden.get()) o->SetActive(false);
  });
}

}  // namespace

ErrorHandler* BuildErrorPopup(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* holder = Filler(parent, "ErrorPopup");
  eng::GameObject* panel = ModalRoot(*holder, "ErrorPanel", style);
  eng::GameObject* box = Box(*panel, {900, 620}, style);
  eng::GameObject* message = Node(*box, "Message", {0, 100}, {800, 340});
  eng::ui::Text* text = Label(*message, "Text", "", 46, style.text);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  // All three buttons share one spot, since ErrorHandler shows exactly one of them at a time.
  const eng::ui::Vec2 at{0, -190}, size{440, 130};
  PopupButton* tryAgain = LabelledButton(*box, "TryAgain", kTryAgainLabel, at, size,
                                         style.ButtonIn(style.positive), style.positive, style);
  PopupButton* back = LabelledButton(*box, "Return", kReturnLabel, at, size,
                                     style.ButtonIn(style.negative), style.negative, style);
  PopupButton* restart = LabelledButton(*box, "Restart", kRestartLabel, at, size,
                                        style.ButtonIn(style.cautious), style.cautious, style);
  // These must be in place before the first error shows: ErrorHandler captures the buttons'
  // actions then and restores just those for each later error. Without them a dismissed error
  // would stay on screen.
  HidesOnClick(*tryAgain, *panel);
  HidesOnClick(*back, *panel);

  auto* handler = holder->AddComponent<ErrorHandler>();
  handler->textBox = text;
  handler->errorPanel = panel;
  handler->tryAgainButton = tryAgain;
  handler->returnButton = back;
  handler->restartButton = &restart->gameObject();
  eng::Handle<ErrorHandler> restarts(handler);
  // ErrorHandler leaves this button's click event alone, so the action needs no capturing and
  // holds for every error.
  ClickEvent(*restart).AddListener([restarts] {
    if (ErrorHandler* h = restarts.get()) h->Restart();
  });
  for (PopupButton* b : {tryAgain, back, restart}) b->gameObject().SetActive(false);
  return handler;
}

Notice* BuildNotice(eng::GameObject& parent, const PopupStyle& style,
                    platform::device::Device* device) {
  eng::GameObject* holder = Filler(parent, "Notice");
  eng::GameObject* popupObject = ModalRoot(*holder, "NoticePopup", style);
  popupObject->AddComponent<PopupBehaviour>();
  eng::GameObject* box = Box(*popupObject, {900, 500}, style);
  // Children keep their own sizes and the box's height follows them. At the start 60 + 200 + 50 +
  // 130 + 60 gives the 500 the box is built with, and 800 plus 50 on either side gives its width
  // of 900.
  auto* column = box->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetPadding({50, 50, 60, 60});
  column->SetSpacing(50);
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  // Notice::FixLayout switches this fitter and the text's on and off in turn, so both are handed
  // to the notice below.
  auto* boxFitter = box->AddComponent<eng::ui::ContentSizeFitter>();
  boxFitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);

  eng::GameObject* textNode = eng::ui::CreateUiObject(*box, "Announcement");
  RectTransform::Of(*textNode)->SetSizeDelta({800, 200});
  auto* text = textNode->AddComponent<eng::ui::Text>();
  text->SetFontSize(46);
  text->SetColor(style.text);
  text->SetWrap(true);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  text->SetRaycastTarget(false);
  auto* textFitter = textNode->AddComponent<eng::ui::ContentSizeFitter>();
  textFitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);

  eng::GameObject* row = eng::ui::CreateUiObject(*box, "Buttons");
  // Room for two buttons: 360 + 40 + 360 takes 760 of the 800. Notice shows two at most, the link
  // and the pass button.
  RectTransform::Of(*row)->SetSizeDelta({800, 130});
  auto* line = row->AddComponent<eng::ui::HorizontalLayoutGroup>();
  line->SetSpacing(40);
  line->SetChildControlSize(false, false);
  line->SetChildForceExpand(false, false);
  line->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
  line->SetReverseArrangement(true);  // the first button on the right
  const eng::ui::Vec2 size{360, 130};
  PopupButton* link = LabelledButton(*row, "Link", kUpdateLabel, {}, size,
                                     style.ButtonIn(style.positive), style.positive, style);
  PopupButton* pass = LabelledButton(*row, "Pass", kPassLabel, {}, size,
                                     style.ButtonIn(style.neutral), style.neutral, style);
  PopupButton* ok = LabelledButton(*row, "Ok", Names::Confirm(), {}, size,
                                   style.ButtonIn(style.positive), style.positive, style);
  PopupButton* exit = LabelledButton(*row, "Exit", kExitLabel, {}, size,
                                     style.ButtonIn(style.negative), style.negative, style);

  auto* notice = holder->AddComponent<Notice>();
  notice->notice = popupObject;
  notice->announcement = text;
  notice->linkButton = link;
  // Without a device linkOpener stays empty, which is what the notice's link action tests before
  // it opens anything.
  if (device) notice->linkOpener = link->gameObject().AddComponent<LinkButton>(*device);
  notice->passButton = pass;
  notice->okButton = ok;
  notice->exitButton = exit;
  notice->text = textFitter;
  notice->box = boxFitter;
  eng::Handle<Notice> quits(notice);
  ClickEvent(*exit).AddListener([quits] {
    if (Notice* n = quits.get()) n->QuitApplication();
  });
  for (PopupButton* b : {link, pass, ok, exit}) b->gameObject().SetActive(false);
  return notice;
}

Notification* BuildNotification(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* holder = eng::ui::CreateUiObject(parent, "Toast");
  RectTransform* strip = RectTransform::Of(*holder);
  // Anchored to both top corners and 60 narrower than the parent: a parent 1080 wide gives a strip
  // 1020 wide, 150 high and 40 below the top edge.
  strip->SetAnchors({0, 1}, {1, 1});
  strip->SetPivot({0.5f, 1});
  strip->SetAnchoredPosition({0, -40});
  strip->SetSizeDelta({-60, 150});
  eng::GameObject* bar = eng::ui::CreateUiObject(*holder, "Bar");
  RectTransform* rect = RectTransform::Of(*bar);
  // Full height, but both horizontal anchors sit at the middle, so the size delta alone is the
  // width. It starts at 0 for the opening tween to grow.
  rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  rect->SetSizeDelta({0, 0});
  eng::ui::Image* background = Paint(*bar, eng::ui::Color::White(), style.button);
  background->SetRaycastTarget(false);  // until a toast opens
  bar->AddComponent<eng::ui::RectMask>();
  PopupButton* button = AddPopupButton(*bar);
  eng::GameObject* textNode = Filler(*bar, "Message");
  RectTransform::Of(*textNode)->Stretch({40, 0, 40, 0});
  eng::ui::Text* message = textNode->AddComponent<eng::ui::Text>();
  message->SetFontSize(42);
  message->SetColor(style.onButton);
  message->SetBold(true);
  message->SetOverflow(eng::text::Overflow::Ellipsis);
  message->SetRaycastTarget(false);

  auto* toast = holder->AddComponent<Notification>();
  // Despite the field's name this is the strip, whose width the bar grows to.
  toast->canvas = strip;
  toast->rect = rect;
  toast->message = message;
  toast->button = button;
  toast->background = background;
  return toast;
}

LoadingScreen* BuildLoadingScreen(eng::GameObject& parent, const PopupStyle& style) {
  eng::GameObject* holder = Filler(parent, "Loading");
  eng::GameObject* panel = Filler(*holder, "Panel");
  Paint(*panel, style.dim, nullptr);  // takes the taps while the overlay shows
  eng::GameObject* spinner = Node(*holder, "Spinner", {0, 0}, {220, 220});
  spinner->AddComponent<LoadingIcon>();
  constexpr int kDots = 8;
  for (int i = 0; i < kDots; ++i) {
    // Dot 0 is at the top and dot 2, a quarter turn on, at (85, 0), so the index runs clockwise.
    // The radius of 85 plus half a dot, 22, makes 107 and stays inside the spinner's half width of
    // 110.
    float turn = 2 * 3.14159265f * static_cast<float>(i) / kDots;
    eng::GameObject* dot =
        Node(*spinner, "Dot", {85 * std::sin(turn), 85 * std::cos(turn)}, {44, 44});
    // Turning clockwise, the dot furthest round leads and the others trail it, fading.
    float alpha = 1.0f - 0.11f * static_cast<float>(kDots - 1 - i);
    // Alpha climbs in steps of 0.11, from 0.23 for dot 0 to 1 for dot 7.
    Paint(*dot, style.text.WithAlpha(alpha), style.circle)->SetRaycastTarget(false);
  }
  auto* screen = holder->AddComponent<LoadingScreen>();
  screen->loadingPanel = panel;
  screen->loadingImage = spinner;
  // The spinner is the panel's sibling and not its child, so each has to be hidden by itself.
  panel->SetActive(false);
  spinner->SetActive(false);
  return screen;
}

}  // namespace brimble
