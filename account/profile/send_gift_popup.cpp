/*
 * Checks a gift before it is sent. Setup stores the receiver, the balances and the callbacks and
 * shows the popup; edits then pass through ValidateInput, which only switches the submit button.
 * SubmitClicked does the full check and either refuses, offers the currency popup, or hides this
 * popup and calls the submit callback. The balances are those given to Setup and are not refreshed
 * while it is open.
 */
#include "account/profile/send_gift_popup.h"

#include <utility>

#include "account/profile/gift_amount.h"
#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/text/text_engine.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

// A missing field reads the same as one left empty.
std::string FieldText(const eng::Handle<eng::ui::InputField>& field) {
  return field ? field->text() : std::string();
}

}  // namespace

ErrorSink* SendGiftPopup::Errors() const {
  // A set function has the last word: if it returns null, the access point is not tried.
  return errors ? errors() : ErrorDisplayer::CurrentErrorSink();
}

// May return null; SubmitClicked then shows a plain refusal instead.
NotEnoughCurrencyPopup* SendGiftPopup::ShortPopup() const {
  if (NotEnoughCurrencyPopup* popup = notEnoughCurrencyPopup.get()) return popup;
  ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull();
  return access ? access->NotEnoughCurrency() : nullptr;
}

// The button and fields must be assigned before this runs: a null one is skipped and gets no
// listener later.
void SendGiftPopup::Awake() {
  if (CustomButton* submit = submitButton.get())
    submit->onClick().AddListener(eng::BindAlive(this, &SendGiftPopup::SubmitClicked));
  for (eng::ui::InputField* field : {coinAmount.get(), gemAmount.get()}) {
    if (!field) continue;
    field->onValueChanged().AddListener(
        eng::BindAlive(this, [](SendGiftPopup* p, const std::string&) { p->ValidateInput(); }));
  }
  ValidateInput();
}

void SendGiftPopup::Setup(const std::string& playerName, int32_t avatarId,
                          std::optional<int32_t> crownId, int64_t userId, int32_t ownedGiftCoins,
                          int32_t ownedGiftGems, Submit onSubmit, std::function<void()> onCancel) {
  // The callback is handed to another popup and may outlive this one, so it holds a handle,
  // checked after the opener's own cancel has run.
  eng::Handle<SendGiftPopup> self(this);
  onCancel_ = [self, onCancel = std::move(onCancel)] {
    if (onCancel) onCancel();
    if (SendGiftPopup* p = self.get()) p->gameObject().SetActive(false);
  };
  ownedCoins_ = ownedGiftCoins;
  ownedGems_ = ownedGiftGems;
  onSubmit_ = std::move(onSubmit);
  userId_ = userId;
  const std::string inventory(Names::Inventory());
  if (eng::ui::Text* t = ownedCoinsDisplayer.get())
    t->SetText(inventory + " " + std::to_string(ownedGiftCoins));
  if (eng::ui::Text* t = ownedGemsDisplayer.get())
    t->SetText(inventory + " " + std::to_string(ownedGiftGems));
  // Names are typed by players: tags in them show as typed.
  if (eng::ui::Text* t = playerNameHolder.get()) t->SetText(eng::text::EscapeRichText(playerName));
  if (AvatarHolder* a = playerAvatar.get()) a->SetAvatar(avatarId, crownId);
  gameObject().SetActive(true);
  ValidateInput();
}

// Looser than the check on submit: one number is enough, so 5 coins beside an unreadable gem
// amount enables the button and is refused on the click.
void SendGiftPopup::ValidateInput() {
  const bool some = GiftAmount::Parse(FieldText(coinAmount)).IsNumber() ||
                    GiftAmount::Parse(FieldText(gemAmount)).IsNumber();
  if (CustomButton* submit = submitButton.get()) submit->SetInteractable(some);
}

void SendGiftPopup::Refuse(std::string_view message) {
  RaiseError(Errors(), message, ErrorType::Close);
}

void SendGiftPopup::SubmitClicked() {
  const GiftAmount coinsField = GiftAmount::Parse(FieldText(coinAmount));
  const GiftAmount gemsField = GiftAmount::Parse(FieldText(gemAmount));
  // A field with something that is not a whole number, or a negative one, would send an amount
  // the player did not mean (or take from the receiver): refused, not read as nothing.
  for (const GiftAmount& field : {coinsField, gemsField}) {
    if (field.kind == GiftAmount::Kind::Invalid || (field.IsNumber() && field.value < 0))
      return Refuse(Names::GiftAmountInvalid());
  }
  const int32_t coins = coinsField.value, gems = gemsField.value;
  if (coins == 0 && gems == 0) return Refuse(Names::NoValueIsGiven());
  if (gems > ownedGems_ || coins > ownedCoins_) {
    // Gems go first when both fall short: asking 20 coins and 5 gems with 10 and 2 owned reports
    // gems.
    const ShopType shortOf = gems > ownedGems_ ? ShopType::GiftGem : ShopType::GiftCoin;
    if (NotEnoughCurrencyPopup* popup = ShortPopup()) {
      popup->ShowNotEnoughCurrency(shortOf, onCancel_);
    } else {
      Refuse(shortOf == ShopType::GiftGem ? Names::NotEnoughGiftGems()
                                          : Names::NotEnoughGiftCoins());
    }
    return;
  }
  // Copied before hiding, since the callback may call Setup again and replace the stored one while
  // it runs.
  Submit submit = onSubmit_;
  const int64_t to = userId_;
  gameObject().SetActive(false);
  if (submit)
    submit(coins > 0 ? std::optional<int32_t>(coins) : std::nullopt,
           gems > 0 ? std::optional<int32_t>(gems) : std::nullopt, to);
}

// Clears the amounts so that they do not carry over to the next receiver.
void SendGiftPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  if (eng::ui::InputField* f = coinAmount.get()) f->SetText("");
  if (eng::ui::InputField* f = gemAmount.get()) f->SetText("");
}

}  // namespace brimble
