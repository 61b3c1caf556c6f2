// The event page's popups: the last event's history, the help, the top users, the loss reset
// and the deck grid.
#include <vector>

#include "account/tables/tables_view.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_parts.h"
#include "shop/events/event_layout_kit.h"
#include "shop/events/event_page_layout.h"

namespace brimble {

void BuildEventPopups(eng::GameObject& popups, const EventPageLook& look, EventPageParts& parts);

namespace {

using namespace popup_parts;
using namespace event_layout;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::Vec2;

// The history and the top users popups share this size, and both place their title at y 740 and
// their cross at {430, 750} for it. Changing it means moving those too.
constexpr Vec2 kListBox{980, 1620};

void Title(GameObject& box, float y, std::string_view text, const PopupStyle& s) {
  GameObject* node = Node(box, "Title", {0, y}, {760, 80});
  Label(*node, "Text", text, 50, s.text)->SetBold(true);
}

// Builds the history popup with its name text empty. The returned component holds the text, card
// and leaderboard fields that are filled each time there is a finished event to show.
LastEventDataAssigner* History(GameObject& popups, const EventPageLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = ModalRoot(popups, "EventHistory", s);
  GameObject* box = Box(*root, kListBox, s);
  auto* popup = root->AddComponent<PopupBehaviour>();
  auto* history = root->AddComponent<LastEventDataAssigner>();
  history->cardTextures = look.cardTextures;
  Title(*box, 740, Names::EventLastEventTitle(), s);
  GameObject* name = Node(*box, "Name", {0, 660}, {760, 70});
  history->eventName = Label(*name, "Text", "", 42, s.cautious);
  CardPair(*box, {0, 500}, 110, history->leftCard, history->rightCard);
  history->leaderboard = Leaderboard(*box, {0, -170}, {920, 1160}, look);
  CloseCross(*box, {430, 750}, *popup, s);
  return history;
}

// The four score texts start empty. They get their values when the controller passes a model's
// scores to GetScores, so this popup makes no request of its own.
EventHelpButton* Help(GameObject& popups, const PopupStyle& s) {
  GameObject* root = ModalRoot(popups, "EventHelp", s);
  GameObject* box = Box(*root, {900, 1040}, s);
  auto* popup = root->AddComponent<PopupBehaviour>();
  auto* help = root->AddComponent<EventHelpButton>();
  Title(*box, 430, Names::EventHelp(), s);
  GameObject* text = Node(*box, "Text", {0, 250}, {780, 220});
  Label(*text, "Text", Names::EventHelpText(), 38, s.textMuted)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  // The labels take the scores from the lowest up: the fourth place's comes first.
  std::vector<eng::ui::Text*> labels;
  for (int place = 1; place <= 4; ++place) {
    // Places 1 to 4 land at y 60, -60, -180 and -300. A row is 100 high, which leaves a gap of 20
    // between rows.
    const float y = 60 - static_cast<float>(place - 1) * 120;
    GameObject* row = Node(*box, "Place", {0, y}, {700, 100});
    Paint(*row, s.boxRaised, s.button)->SetRaycastTarget(false);
    GameObject* medal = Node(*row, "Medal", {290, 0}, {76, 76});
    // Only the first three places have a medal colour. The fourth takes the plain box colour, so
    // MedalColor is never asked for place 4.
    Paint(*medal, place <= 3 ? MedalColor(place) : s.box, s.circle)->SetRaycastTarget(false);
    GameObject* label = Node(*row, "Label", {100, 0}, {260, 70});
    Label(*label, "Text", Names::EventPlaceLabel(place), 38, s.text);
    GameObject* score = Node(*row, "Score", {-200, 0}, {240, 70});
    eng::ui::Text* value = Label(*score, "Text", "", 44, s.cautious);
    value->SetBold(true);
    value->SetDirection(eng::text::TextDirection::LeftToRight);  // "+60", sign first
    labels.push_back(value);
  }
  // The rows were pushed from place 1 to place 4, so walking backwards puts place 4 at index 0 and
  // place 1 at index 3.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it)
    help->firstFourRewards.emplace_back(*it);
  CloseCross(*box, {400, 470}, *popup, s);
  return help;
}

// Nothing has to start the fetch from outside: EventTopUsers requests its standings in OnEnable,
// so activating the root is enough to load the list.
EventTopUsers* TopUsers(GameObject& popups, const EventPageLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = ModalRoot(popups, "EventTopUsers", s);
  GameObject* box = Box(*root, kListBox, s);
  auto* popup = root->AddComponent<PopupBehaviour>();
  auto* top = root->AddComponent<EventTopUsers>();
  Title(*box, 740, Names::EventTopUsersButton(), s);
  // Taller than the history's list, 1440 against 1160, because no event name or card pair stands
  // above it.
  top->eventLeaderboard = Leaderboard(*box, {0, -40}, {920, 1440}, look);
  CloseCross(*box, {430, 750}, *popup, s);
  return top;
}

// The amount text and the currency icon are created blank and handed to the panel, together with
// the pay button, through its fields.
ConfirmLossResetPanel* Reset(GameObject& popups, const PopupStyle& s) {
  GameObject* root = ModalRoot(popups, "EventLossReset", s);
  GameObject* box = Box(*root, {860, 680}, s);
  GameObject* question = Node(*box, "Question", {0, 170}, {740, 160});
  Label(*question, "Text", Names::EventResetQuestion(), 44, s.text)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  GameObject* price = Node(*box, "Price", {0, 10}, {360, 100});
  Paint(*price, s.boxRaised, s.button)->SetRaycastTarget(false);
  GameObject* amount = Node(*price, "Amount", {40, 0}, {220, 80});
  eng::ui::Text* cost = Label(*amount, "Text", "", 52, s.text);
  cost->SetBold(true);
  GameObject* icon = Node(*price, "Icon", {-120, 0}, {64, 64});
  eng::ui::Image* currency = Paint(*icon, Color::White(), nullptr);
  currency->SetRaycastTarget(false);
  CustomButton* pay =
      Button(*box, "Pay", Names::EventResetPay(), {0, -190}, {460, 130}, s.positive, s, 50);
  // The button is bound when the popup wakes, so it must exist by then.
  auto* panel = root->AddComponent<ConfirmLossResetPanel>();
  panel->price = cost;
  panel->priceIcon = currency;
  panel->resetButton = pay;
  // This popup has no PopupBehaviour. The panel itself is what the cross closes, so it must stay a
  // type that CloseCross accepts.
  CloseCross(*box, {380, 290}, *panel, s);
  return panel;
}

// Opens the popup at `root` from `button`.
void Opens(CustomButton* button, eng::GameObject& root) {
  if (!button) return;
  // The listener keeps a handle, not the reference, so a click after the popup has been destroyed
  // does nothing instead of touching a dead object.
  eng::Handle<GameObject> handle(&root);
  button->onClick().AddListener([handle] {
    if (handle) handle->SetActive(true);
  });
}

}  // namespace

// Needs parts.page set beforehand, as it is dereferenced unchecked, and the page's buttons made,
// since a null button is skipped and its popup then has no opener. It fills the history, help,
// topUsers, resetPanel and deckGrid fields of parts.
void BuildEventPopups(GameObject& popups, const EventPageLook& look, EventPageParts& parts) {
  const PopupStyle& s = look.style;
  EventDataAssigner& page = *parts.page;
  parts.history = History(popups, look);
  page.lastEventDataAssigner = parts.history;
  // Both history buttons of the page open the same popup object, so there is one set of history
  // data to keep up to date.
  Opens(page.historyButton.get(), parts.history->gameObject());
  Opens(page.emptyPageHistoryButton.get(), parts.history->gameObject());
  parts.help = Help(popups, s);
  Opens(parts.helpButton, parts.help->gameObject());
  parts.topUsers = TopUsers(popups, look);
  Opens(parts.topUsersButton, parts.topUsers->gameObject());
  // No button is wired to the reset panel or the deck grid here. The page receives both and can
  // open them itself.
  parts.resetPanel = Reset(popups, s);
  page.confirmLossResetPanel = parts.resetPanel;
  parts.deckGrid = BuildDeckGrid(popups, s, look.cardTextures);
  page.CardsInfoDisplayer = parts.deckGrid;
}

}  // namespace brimble
