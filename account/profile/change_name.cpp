/*
 * Runs the rename popup from opening to closing: it checks the typed name, compares the price with
 * the player's coins, sends the name and, on success, books the change locally. A submit passes
 * the name rules and the coin check before Request; the reply then leads to Renamed or to an
 * error. firstTime_ decides the price, the title and whether the popup may be closed, and sending_
 * holds back a second submit while a request is pending.
 */
#include "account/profile/change_name.h"

#include <utility>

#include "account/profile/name_rules.h"
#include "account/profile/profile.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

ErrorSink* ChangeName::Errors() const {
  return error ? error() : ErrorDisplayer::CurrentErrorSink();
}

void ChangeName::Awake() {
  if (eng::ui::InputField* field = displayName.get()) {
    field->SetCharacterValidation(name_rules::Accepts);
    field->SetCharacterLimit(name_rules::kMaximumCharacters);
  }
  if (CustomButton* submit = submitButton.get())
    submit->onClick().AddListener(eng::BindAlive(this, &ChangeName::NameChangeSubmitClicked));
  if (CustomButton* exit = exitButton.get())
    exit->onClick().AddListener(eng::BindAlive(this, &ChangeName::OnClose));
}

// Reads firstTime_, so that flag must be set before the price is asked for. With no game data the
// price is 0, the same as for a first name.
int32_t ChangeName::Price() const {
  if (firstTime_) return 0;
  GameDataManager* data = gameDataManager.get();
  return data ? data->GameData.Settings.BuyingRenameCoin : 0;
}

void ChangeName::OpenNameChangePanel(bool firstTime) {
  firstTime_ = firstTime;
  SetNeedsAction(firstTime);
  gameObject().SetActive(true);
  if (CustomButton* exit = exitButton.get()) exit->gameObject().SetActive(!firstTime);
  if (eng::ui::Text* t = title.get())
    t->SetText(std::string(firstTime ? Names::ChooseNameTitle() : Names::ChangeNameTitle()));
  SayWhatWentWrong("");
  Show(priceHolder, true);
  const int32_t cost = Price();
  // A settings price of 0 also counts as free here, not just the first naming: the free mark
  // shows, and the coin and the number are hidden.
  Show(free, cost == 0);
  Show(coinImage, cost != 0);
  if (eng::ui::Text* t = price.get()) {
    t->gameObject().SetActive(cost != 0);
    t->SetText(std::to_string(cost));
  }
}

void ChangeName::OnClose() {
  // The first name is not optional.
  if (firstTime_) return;
  gameObject().SetActive(false);
}

// Stops the delayed close from Renamed. Left running, it could hide a popup that was closed and
// opened again within that one frame.
void ChangeName::OnHidden() {
  PopupBehaviour::OnHidden();
  if (closing_.IsRunning()) StopTask(closing_);
}

void ChangeName::SayWhatWentWrong(std::string_view text) {
  eng::ui::Text* t = whatWentWrong.get();
  if (!t) return;
  t->SetText(std::string(text));
  t->SetColor({1, 0, 0, 1});
}

void ChangeName::NameChangeSubmitClicked() {
  // The flag outlasts a closing of the popup, so a reopened one takes no submit until the pending
  // request has ended.
  if (sending_) return;
  // Blanks at either end are never part of a name.
  const std::string name = name_rules::Trim(displayName ? displayName->text() : std::string());
  if (std::optional<std::string_view> problem = name_rules::Problem(name)) {
    SayWhatWentWrong(*problem);
    return;
  }
  SayWhatWentWrong("");
  const int32_t cost = Price();
  GameDataManager* data = gameDataManager.get();
  const int32_t coins = data ? data->Coins() : 0;
  // With cost 0 a balance of 0 is enough (0 >= 0), so a first naming passes without coins. With a
  // price of 100 and 99 coins the code goes on to the shortage popup.
  if (coins >= cost) {
    Request(name, cost);
    return;
  }
  gameObject().SetActive(false);
  NotEnoughCurrencyPopup* popup = notEnoughResources.get();
  if (!popup)
    if (ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull())
      popup = access->NotEnoughCurrency();
  if (!popup) {
    RaiseError(Errors(), Names::NotEnoughCoins(), ErrorType::Close);
    return;
  }
  popup->ShowNotEnoughCurrency(ShopType::Coin, eng::BindAlive(profile.get(), [](Profile* p) {
                                 if (p->gameObject().activeSelf()) p->CloseProfile();
                               }));
}

// Takes the cost as it was at submit time; a retry sends and later books that same amount, even if
// the settings price has changed since.
void ChangeName::Request(const std::string& name, int32_t cost) {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  if (!rest) {
    eng::Log::Error("rename: no REST client to send the name with");
    return;
  }
  sending_ = true;
  auto fail = eng::BindAlive(
      this, [name, cost](ChangeName* p, const std::string& text, HttpErrorCode code) {
        // Cleared before the error is raised, so the player can submit again whether or not the
        // retry is taken.
        p->sending_ = false;
        RaiseError(p->Errors(), text, code, eng::BindAlive(p, &ChangeName::Request, name, cost),
                   eng::BindAlive(p, &ChangeName::CloseUnlessFirstName));
      });
  auto result = eng::BindAlive(
      this, [name, cost](ChangeName* p, ResultCode code, const std::string& message) {
        p->sending_ = false;
        if (code != ResultCode::Ok) {
          RaiseError(p->Errors(), message, ErrorType::Close, {},
                     eng::BindAlive(p, &ChangeName::CloseUnlessFirstName));
          return;
        }
        p->Renamed(name, cost);
      });
  // The request outlives a closing of the popup.
  eng::Component* runner = ExternalCoroutineStarter::InstanceOrNull();
  if (!runner) runner = this;
  runner->StartTask(rest->PostHttpRequest(changeNameApi, ChangeNamePostModel{name}, std::move(fail),
                                          loadingScreen, std::move(result)));
}

void ChangeName::CloseUnlessFirstName() {
  if (!firstTime_) gameObject().SetActive(false);
}

void ChangeName::Renamed(const std::string& name, int32_t cost) {
  if (cost > 0)
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->Sink(AssetType::Coin, cost, GameAnalyticsManager::SinkType::NameChange,
                      "Name Changed");
  if (GameDataManager* data = gameDataManager.get()) {
    data->RemoveAssets(AssetType::Coin, cost);
    data->GameData.AccountDetails.DisplayName = name;
    data->SetDisplayName(name);
  }
  if (Profile* p = profile.get()) p->UpdateName(name);
  // From here on OnClose works and Price() gives the settings price.
  firstTime_ = false;
  if (!gameObject().activeSelf()) return;
  eng::Handle<ChangeName> self(this);
  // The handle is passed as a parameter because a coroutine keeps its parameters in its own frame,
  // while lambda captures would die with the temporary lambda.
  closing_ = StartTask([](eng::Handle<ChangeName> popup) -> eng::Task {
    eng::NextFrame end;
    co_await end;
    ChangeName* p = popup.get();
    if (!p) co_return;
    const bool profileShown = p->profile && p->profile->gameObject().activeInHierarchy();
    // Copied before hiding, so nothing after SetActive(false) reads from p.
    eng::Handle<eng::GameObject> hint = p->tutorialHint;
    p->gameObject().SetActive(false);
    if (!profileShown) Show(hint, true);
  }(self));
}

}  // namespace brimble
