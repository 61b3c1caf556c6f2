/*
 * Fills one inbox row from its item and opens the item's link on a tap. GetNewsData writes the
 * texts and the age, sets up the button and hands the amounts to ShowAmount; OpenUrl later reads
 * the address kept in Url, so each fill replaces both the address and the listener.
 */
#include "account/prompts/news_tab.h"

#include "engine/core/bind_alive.h"

#include "foundation/model/records.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"

namespace brimble {
namespace {

// An amount with the number formatters, "free" for nothing; its group shows only with a value.
void ShowAmount(const std::optional<int32_t>& amount, Currency currency,
                const eng::Handle<eng::GameObject>& holder,
                const eng::Handle<eng::ui::Text>& text) {
  // Zero counts as a value: an amount of 0 shows its group, a missing one hides it and leaves the
  // text untouched.
  if (eng::GameObject* h = holder.get()) h->SetActive(amount.has_value());
  if (!amount) return;
  if (eng::ui::Text* t = text.get()) t->SetText(WealthManager::GetPriceText({*amount, currency}));
}

}  // namespace

void NewsTab::GetNewsData(const UserInboxMessageResponseModel::InboxModel& item) {
  if (eng::ui::Text* t = Title.get()) t->SetText(item.Title);
  if (eng::ui::Text* t = Description.get()) t->SetText(item.Description);
  if (eng::ui::Text* t = SentTime.get()) {
    const LocalTime* time = AppServices::Current().localTime;
    t->SetText(PersianDate::ToPersianElapsedTimeString(
        item.CreatedDate, time ? time->GetServerTime() : LocalTime::SystemLocalNow()));
  }
  CustomButton* b = button.get();
  const bool linked = !item.PageUrl.empty();
  if (eng::GameObject* marker = link.get()) marker->SetActive(linked);
  Url = linked ? item.PageUrl : std::string();
  if (b) {
    b->SetInteractable(linked);
    // Cleared first, so that filling a row twice does not leave two listeners, or an old one on an
    // item without a link.
    b->onClick().RemoveAllListeners();
    if (linked) {
      b->onClick().AddListener(eng::BindAlive(this, &NewsTab::OpenUrl));
    }
  }
  ShowAmount(item.Coins, Currency::Coin, coinHolder, coinAmount);
  ShowAmount(item.Gems, Currency::Gem, gemHolder, gemAmount);
}

void NewsTab::OpenUrl() {
  if (!Url.empty() && openLink) openLink(Url);
}

}  // namespace brimble
