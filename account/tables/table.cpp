/*
 * Fills one table card from its model and keeps its look in step with the player's level. AddData
 * is the centre: it writes the labels, picks the one-prize or two-prize layout, locks or unlocks
 * the card and stores the deck that the info button shows. Locking sets both the tint and the
 * state of the buttons. Click listeners are added once in Awake and read OnClick at click time, so
 * the page may set it later.
 */
#include "account/tables/table.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.get()) o->SetActive(active);
}

void SetText(const eng::Handle<eng::ui::Text>& label, std::string text) {
  if (eng::ui::Text* t = label.get()) t->SetText(std::move(text));
}

}  // namespace

void Table::Awake() {
  for (const auto& control : buttons) {
    if (!control) continue;
    control->onClick().AddListener(eng::BindAlive(this, [](Table* card) {
      if (card->OnClick) card->OnClick();
    }));
  }
}

void Table::OnDisable() {
  // Only the flag is dropped; the labels, Entry and the deck keep their last values until the next
  // AddData.
  ContainsData = false;
}

void Table::AddData(const TableModel& model) {
  SetText(onlineUserCount, std::to_string(model.OnlineUserCount));
  SetActive(onlineUsers, true);

  Entry = model.Entry;
  SetText(entry, std::to_string(Entry));
  for (const auto& label : multiplierDisplayers) {
    SetText(label, std::to_string(model.ScoreAndExperienceMultiplier) + "x");
  }

  // A second prize of 0 still counts as present and selects the two-prize layout; only an absent
  // value selects the single label.
  const bool twoPrizes = model.SecondPlacePrize.has_value();
  if (prize) prize->gameObject().SetActive(!twoPrizes);
  SetActive(multiplePrizes, twoPrizes);
  if (twoPrizes) {
    SetText(firstPrize, std::to_string(model.FirstPlacePrize));
    SetText(secondPrize, std::to_string(*model.SecondPlacePrize));
  } else {
    SetText(prize, std::to_string(model.FirstPlacePrize));
  }

  // Without player data the level counts as 0, so a table that requires level 1 or more is locked.
  // Reaching the level exactly is enough: level 5 opens a table that requires 5, level 4 does not.
  const int32_t level = dataManager ? dataManager->GameData.AccountDetails.Level : 0;
  const bool locked = level < model.RequiredLevel;
  SetActive(requiredLevel, locked);
  if (eng::ui::Text* label = requiredLevelText.get()) {
    label->SetText(Names::RequiredLevelText(model.RequiredLevel));
    label->SetDirection(eng::text::TextDirection::RightToLeft);
  }
  if (locked) {
    BecomeUnselectable();
  } else {
    BecomeSelectable();
  }

  ContainsData = true;

  deck_ = MakeDeckMap(model.Cards);
  if (eng::ui::Button* info = infoButton.get()) {
    // AddData can run again on the same card; without this, each run would add one more listener
    // to the deck button.
    info->onClick().RemoveAllListeners();
    info->onClick().AddListener(eng::BindAlive(this, [](Table* card) {
      if (card->displayer) card->displayer->GetCards(card->deck_);
    }));
  }
}

void Table::BecomeSelectable() {
  ChangeTableColor(1);
  SetButtonsInteractable(true);
}

void Table::BecomeUnselectable() {
  ChangeTableColor(kLockedDarkening);
  SetButtonsInteractable(false);
}

void Table::SetButtonsInteractable(bool interactable) {
  for (const auto& control : buttons)
    if (control) control->SetInteractable(interactable);
}

void Table::ChangeTableColor(float amount) {
  float alpha = 1;
  if (auto* own = gameObject().GetComponent<eng::ui::Image>()) {
    // The card image's own alpha is kept and passed on to the graphics below that are not dark
    // text.
    alpha = own->color().a;
    own->SetColor({amount, amount, amount, alpha});
  }
  eng::GameObject* root = maskablesParent.get();
  if (!root) return;
  const eng::GameObject* texts = entryAndPrizes.get();
  for (eng::ui::Graphic* graphic : eng::ui::GraphicsUnder(*root)) {
    const eng::GameObject& object = graphic->gameObject();
    // Texts at or under entryAndPrizes keep their dark base colour, scaled by the amount: 0.2
    // becomes 0.08 on a locked card. Colours are set from fixed bases, not from the current ones,
    // so repeated calls do not darken further.
    const bool darkText = texts && dynamic_cast<eng::ui::Text*>(graphic) &&
                          (&object == texts || object.IsChildOf(texts));
    if (darkText) {
      graphic->SetColor({textDarkenedColor.r * amount, textDarkenedColor.g * amount,
                         textDarkenedColor.b * amount, 1});
    } else {
      graphic->SetColor({amount, amount, amount, alpha});
    }
  }
}

void Table::ChangeTextColor(float alpha) {
  // The fee label supplies the colour for the others, so without it nothing changes.
  if (!entry) return;
  const eng::ui::Color color = entry->color().WithAlpha(alpha);
  for (const auto* label : {&entry, &prize, &button, &firstPrize, &secondPrize})
    if (eng::ui::Text* t = label->get()) t->SetColor(color);
}

void Table::Disappear() {
  gameObject().Destroy();
}

}  // namespace brimble
