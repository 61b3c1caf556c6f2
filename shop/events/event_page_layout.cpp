/*
 * Lays out the event page in code and wires its components together. BuildEventPage creates the
 * EventDataAssigner first, because the section builders store their texts, images and buttons in
 * it through parts.page, and they leave in parts what the later steps or the caller need. The
 * popups come before the request handler, which takes its help and progress references from parts.
 * The event body, the no-event panel and the gate all start inactive, so this code alone shows
 * none of them.
 */
#include "shop/events/event_page_layout.h"

#include "account/tables/tables_view.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "shop/events/event_layout_kit.h"

namespace brimble {

// The popups of the page, laid out in event_popups_layout.cpp.
void BuildEventPopups(eng::GameObject& popups, const EventPageLook& look, EventPageParts& parts);

namespace {

using namespace popup_parts;
using namespace event_layout;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

// The four sections of the event body share this width, so their edges line up.
constexpr float kWidth = 1000;
constexpr float kMarkerSize = 72;

GameObject* Section(GameObject& parent, const char* name, Vec2 at, Vec2 size, const PopupStyle& s) {
  GameObject* box = Node(parent, name, at, size);
  // The background takes no touches, so a section does not block what lies behind it.
  Paint(*box, s.box, s.panel)->SetRaycastTarget(false);
  return box;
}

// The event's name, the time left with the bar of its running time, help and history.
void Header(GameObject& body, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  EventDataAssigner& page = *parts.page;
  // Sections are placed by centre and height. This one spans 525 to 775 and Featured, 310 high at
  // 355, ends at 510, leaving 15 between them. Nothing moves by itself, so a changed height means
  // shifting the neighbours by hand.
  GameObject* header = Section(body, "Header", {0, 650}, {kWidth, 250}, s);
  GameObject* name = Node(*header, "Name", {0, 62}, {560, 84});
  page.eventName = Label(*name, "Text", "", 54, s.text);
  page.eventName->SetBold(true);
  GameObject* label = Node(*header, "TimeLabel", {190, -20}, {330, 56});
  Label(*label, "Text", Names::EventTimeLeftLabel(), 34, s.textMuted, eng::text::HAlign::Right);
  GameObject* time = Node(*header, "Time", {-150, -20}, {360, 60});
  page.remainingTimeDisplayer = Label(*time, "Text", "", 44, s.cautious);
  page.remainingTimeDisplayer->SetBold(true);

  GameObject* bar = Node(*header, "Progress", {0, -86}, {880, 26});
  Paint(*bar, s.boxRaised, s.button)->SetRaycastTarget(false);
  auto* slider = bar->AddComponent<eng::ui::Slider>();
  GameObject* fill = eng::ui::CreateUiObject(*bar, "Fill");
  RectTransform::Of(*fill)->Stretch();
  Paint(*fill, s.positive, s.button)->SetRaycastTarget(false);
  slider->SetFillRect(RectTransform::Of(*fill));
  // The bar fills from the right, the side on which the label above it is aligned. It is only a
  // display, so it is made non-interactive and the player cannot drag it.
  slider->SetDirection(eng::ui::Slider::Direction::RightToLeft);
  slider->SetInteractable(false);
  parts.progress = bar->AddComponent<EventRemainingTime>();
  parts.progress->slider = slider;
  bar->SetActive(false);  // until the account data gives the event's start

  page.historyButton =
      Button(*header, "History", Names::EventHistory(), {360, 80}, {240, 70}, s.neutral, s, 32);
  parts.helpButton =
      Button(*header, "Help", Names::EventHelp(), {-380, 80}, {200, 70}, s.neutral, s, 32);
}

// The featured cards with the deck button, and the prizes of ranks 1 to 3.
void Featured(GameObject& body, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  EventDataAssigner& page = *parts.page;
  GameObject* box = Section(body, "Featured", {0, 355}, {kWidth, 310}, s);
  // The two handles are passed by reference, so the card images land directly in the assigner's
  // fields.
  CardPair(*box, {-250, 22}, 140, page.leftCard, page.rightCard);
  page.cardsInfoButton =
      Button(*box, "Deck", Names::EventDeck(), {-250, -118}, {220, 56}, s.boxRaised, s, 30);

  GameObject* title = Node(*box, "PrizesTitle", {250, 115}, {420, 56});
  Label(*title, "Text", Names::EventPrizesLabel(), 36, s.textMuted, eng::text::HAlign::Right);
  // Pointers to the separately named fields let one loop build the three prize rows; index 0
  // belongs to rank 1.
  eng::Handle<eng::ui::Text>* amounts[] = {&page.firstUserReward, &page.secondUserReward,
                                           &page.thirdUserReward};
  eng::Handle<eng::ui::Image>* icons[] = {&page.firstUserRewardIcon, &page.secondUserRewardIcon,
                                          &page.thirdUserRewardIcon};
  for (int rank = 1; rank <= 3; ++rank) {
    // The rows land at 45, -27 and -99. A step of 72 with rows 64 high leaves 8 between them.
    const float y = 45 - static_cast<float>(rank - 1) * 72;
    GameObject* row = Node(*box, "Prize", {250, y}, {440, 64});
    Paint(*row, s.boxRaised, s.button)->SetRaycastTarget(false);
    GameObject* medal = Node(*row, "Medal", {180, 0}, {54, 54});
    Paint(*medal, MedalColor(rank), s.circle)->SetRaycastTarget(false);
    Label(*medal, "Rank", std::to_string(rank), 30, {0.15f, 0.1f, 0.05f, 1})->SetBold(true);
    GameObject* amount = Node(*row, "Amount", {10, 0}, {240, 56});
    *amounts[rank - 1] = Label(*amount, "Text", "", 38, s.text);
    (*amounts[rank - 1])->SetBold(true);
    GameObject* icon = Node(*row, "Icon", {-160, 0}, {46, 46});
    *icons[rank - 1] = Paint(*icon, Color::White(), nullptr);
    (*icons[rank - 1])->SetRaycastTarget(false);
    // The icon has no sprite yet, so it stays inactive, while the row and its medal are laid out
    // as active from the start.
    icon->SetActive(false);
  }
}

// The score with its puff and one marker per allowed loss.
void Attempt(GameObject& body, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  GameObject* box = Section(body, "Attempt", {0, 110}, {kWidth, 160}, s);
  auto* panel = box->AddComponent<CurrentAttemptPanel>();
  parts.attempt = panel;
  GameObject* scoreLabel = Node(*box, "ScoreLabel", {360, 44}, {220, 50});
  Label(*scoreLabel, "Text", Names::EventScoreLabel(), 32, s.textMuted);
  GameObject* puff = Node(*box, "Puff", {360, -22}, {190, 110});
  Paint(*puff, s.cautious.WithAlpha(0.45f), s.circle)->SetRaycastTarget(false);
  // Inactive at first; the panel gets the whole object, so it can switch the puff on and off.
  puff->SetActive(false);
  panel->puffAnimation = puff;
  GameObject* score = Node(*box, "Score", {360, -22}, {220, 80});
  panel->score = Label(*score, "Text", "0", 62, s.cautious);
  panel->score->SetBold(true);

  GameObject* lossLabel = Node(*box, "LossLabel", {-110, 44}, {600, 50});
  Label(*lossLabel, "Text", Names::EventLossesLabel(), 32, s.textMuted);
  GameObject* row = Node(*box, "Losses", {-110, -22}, {640, kMarkerSize + 8});
  auto* layout = row->AddComponent<eng::ui::HorizontalLayoutGroup>();
  layout->SetSpacing(18);
  layout->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The layout only places the markers and leaves their size alone, so the size set in the factory
  // below is the one that counts.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetReverseArrangement(true);  // the first loss on the right, where the row starts
  panel->lossLayout = row;
  auto frame = s.circle;
  auto lost = PopupStyle::Tinted(s.circle, s.negative);
  const Color ring = s.boxRaised;
  // The panel keeps this factory and can call it after this function has returned. It therefore
  // holds its own copies of the sprites and the colour, and a reference to the style or to a local
  // could be dangling by then.
  panel->lossObject = [frame, lost, ring](GameObject& parent) {
    GameObject* marker = eng::ui::CreateUiObject(parent, "Loss");
    RectTransform::Of(*marker)->SetSizeDelta({kMarkerSize, kMarkerSize});
    GameObject* box = Filler(*marker, "Box");
    Paint(*box, ring, frame)->SetRaycastTarget(false);
    // The mark is 72 - 18 = 54 across, so a ring 9 wide of the box stays visible around it.
    GameObject* mark = Node(*marker, "Lost", {0, 0}, {kMarkerSize - 18, kMarkerSize - 18});
    eng::ui::Image* icon = Paint(*mark, Color::White(), lost);
    icon->SetRaycastTarget(false);
    // A new marker stands for a loss not yet suffered; its box is visible and the mark inside is
    // off.
    mark->SetActive(false);
    auto* loss = marker->AddComponent<LossObject>();
    loss->box = box;
    loss->isLostIcon = icon;
    return loss;
  };
}

// The start button, and the continue button with its price in the same place.
void Buttons(GameObject& body, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  EventDataAssigner& page = *parts.page;
  // Kept in two places: the assigner gets it with the page's other buttons, and BuildEventPage
  // reads it from parts to attach the click.
  page.startButton = parts.startButton =
      Button(body, "Start", Names::EventStart(), {0, -60}, {620, 130}, s.positive, s, 54);
  // It has the same position and size as the start button, so the two are meant to be active one
  // at a time. This one is switched off below, which leaves start as the initial choice.
  CustomButton* resume =
      Button(body, "Continue", Names::EventContinue(), {0, -60}, {620, 130}, s.cautious, s, 54);
  page.continueButton = resume;
  // The lookup relies on Button naming its text node "Label", so the two have to be renamed
  // together. Moving the text 110 to the right makes room for the price on the left.
  RectTransform::Of(*resume->gameObject().FindChild("Label"))->SetAnchoredPosition({110, 0});
  GameObject* amount = Node(resume->gameObject(), "Cost", {-110, 0}, {160, 70});
  page.continueCostAmount = Label(*amount, "Text", "", 46, s.onButton);
  page.continueCostAmount->SetBold(true);
  page.continueCostAmount->SetRaycastTarget(false);
  // The icon ends at -192 and the amount begins at -190, so a wider icon would run into the
  // number.
  GameObject* icon = Node(resume->gameObject(), "CostIcon", {-220, 0}, {56, 56});
  page.continueCostIcon = Paint(*icon, Color::White(), nullptr);
  page.continueCostIcon->SetRaycastTarget(false);
  resume->gameObject().SetActive(false);
}

// The standings with the button to the top users' panel.
void Standings(GameObject& body, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  GameObject* box = Section(body, "Standings", {0, -560}, {kWidth, 790}, s);
  GameObject* title = Node(*box, "Title", {200, 345}, {520, 66});
  Label(*title, "Text", Names::EventLeaderboardTitle(), 40, s.text, eng::text::HAlign::Right)
      ->SetBold(true);
  parts.topUsersButton = Button(*box, "TopUsers", Names::EventTopUsersButton(), {-330, 345},
                                {260, 64}, s.neutral, s, 32);
  // At 690 high and centred at -35 the board spans 310 down to -380. That keeps it 2 below the
  // title, whose lower edge is at 312, and 15 above the bottom of the section.
  parts.leaderboard = Leaderboard(*box, {0, -35}, {960, 690}, look);
  // The assigner and parts refer to the same board, so data given through either one shows in the
  // same rows.
  parts.page->leaderboard = parts.leaderboard;
}

GameObject* NoEvent(GameObject& page, EventPageParts& parts, const PopupStyle& s) {
  // Its parent is the page and not the event body, so it can be shown while the body is inactive.
  GameObject* box = Section(page, "NoEvent", {0, 200}, {900, 620}, s);
  GameObject* mark = Node(*box, "Mark", {0, 150}, {200, 200});
  Paint(*mark, s.boxRaised, s.circle)->SetRaycastTarget(false);
  GameObject* text = Node(*box, "Text", {0, -40}, {780, 160});
  Label(*text, "Text", Names::NoEventRunning(), 42, s.text)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  parts.page->emptyPageHistoryButton =
      Button(*box, "History", Names::EventHistory(), {0, -210}, {420, 110}, s.neutral, s);
  box->SetActive(false);
  return box;
}

// Over everything while the player's level is below the event's.
void Gate(GameObject& page, EventPageParts& parts, const PopupStyle& s) {
  GameObject* gate = Filler(page, "EventGate");
  // Unlike the section backgrounds this one takes touches, which keeps the page beneath from being
  // used while the gate is up.
  Paint(*gate, s.box.WithAlpha(0.96f), nullptr)->SetRaycastTarget(true);
  GameObject* lock = Node(*gate, "Lock", {0, 260}, {220, 220});
  Paint(*lock, s.boxRaised, s.circle)->SetRaycastTarget(false);
  // The lock is made of two shapes. The circle spans -5 to 85 and the body's top is at 20, so
  // their lower 25 overlap and read as one.
  GameObject* shackle = Node(*lock, "Shackle", {0, 40}, {90, 90});
  Paint(*shackle, s.textMuted, s.circle)->SetRaycastTarget(false);
  GameObject* body = Node(*lock, "Body", {0, -30}, {130, 100});
  Paint(*body, s.textMuted, s.button)->SetRaycastTarget(false);
  GameObject* text = Node(*gate, "Text", {0, 0}, {860, 200});
  parts.gateText = Label(*text, "Text", "", 46, s.text);
  parts.gateText->SetRichText(true);
  parts.gateText->SetDirection(eng::text::TextDirection::RightToLeft);
  gate->SetActive(false);
  parts.gatePanel = gate;
}

}  // namespace

EventPageParts BuildEventPage(GameObject& page, GameObject& popups, const EventPageLook& look) {
  const PopupStyle& s = look.style;
  EventPageParts parts;
  GameObject* body = Filler(page, "EventBody");
  // Switched off before any section is built, so the body is not active while its parts are still
  // being wired.
  body->SetActive(false);
  parts.page = page.AddComponent<EventDataAssigner>();
  EventDataAssigner& assigner = *parts.page;
  assigner.eventBody = body;
  assigner.cardTextures = look.cardTextures;
  assigner.dataManager = look.dataManager;
  // The look's accents replace the assigner's default colours and also tint the two sprites, so a
  // currency's colour and its icon match.
  assigner.coinColor = look.coinAccent;
  assigner.gemColor = look.gemAccent;
  assigner.coinSprite = PopupStyle::Tinted(s.circle, look.coinAccent);
  assigner.gemSprite = PopupStyle::Tinted(s.circle, look.gemAccent);

  // These calls need parts.page to be set, since most of them write through it without a test.
  Header(*body, look, parts);
  Featured(*body, look, parts);
  Attempt(*body, look, parts);
  Buttons(*body, look, parts);
  Standings(*body, look, parts);
  // Attempt leaves its panel only in parts, so the assigner is given it here, after that builder
  // has run.
  assigner.currentAttemptPanel = parts.attempt;
  assigner.noEventExists = NoEvent(page, parts, s);

  // Has to run before the controller is wired: parts.help is read below and none of the section
  // builders here sets it.
  BuildEventPopups(popups, look, parts);

  parts.controller = page.AddComponent<EventRequestHandler>();
  EventRequestHandler& controller = *parts.controller;
  controller.dataAssigner = parts.page;
  controller.eventHelp = parts.help;
  controller.eventProgress = parts.progress;
  eng::Handle<EventRequestHandler> handle(&controller);
  // The listener holds a handle and tests it on each click, so a click after the controller is
  // gone does nothing.
  parts.startButton->onClick().AddListener([handle] {
    if (handle) handle->StartSearchingForMatch();
  });
  // Added after the body and the no-event panel, so that the gate lies over both.
  Gate(page, parts, s);
  return parts;
}

}  // namespace brimble
