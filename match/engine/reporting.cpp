/*
 * Offers the reasons for reporting a player, posts the chosen one and handles the answer. Awake
 * pairs the scene's toggles with the reasons, and Submit later reads the choice back through those
 * pairs. OpenReportPanel must store the player before it activates the node, since OnShown closes
 * the popup when it finds none. While a post is out, sending_ blocks another until one of the two
 * callbacks clears it.
 */
#include "match/engine/reporting.h"

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"

namespace brimble {

void Reporting::Awake() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  std::optional<TableInfo> table = prefs ? prefs->GetTableInfo() : std::nullopt;
  bool beginner = table && table->Type == TableType::Beginner;
  struct Offer {
    UserReportType type;
    std::string_view text;
  };
  // Toggle i shows offer i, so the order here decides which caption and type each toggle gets.
  // Disrespect comes last so that leaving it out shifts no other reason.
  std::vector<Offer> offers = {
      {UserReportType::InappropriateUsername, Names::InappropriateUsername()},
      {UserReportType::Cheating, Names::Cheating()}};
  // Players of a beginner table cannot talk, so disrespect is not a reason there.
  if (!beginner) offers.push_back({UserReportType::Disrespect, Names::Disrespect()});
  // With one reason fewer, the window gives up one toggle's height and one gap: 600 high with an
  // 80 high toggle and a spacing of 20 becomes 500.
  if (beginner && !toggles.empty())
    if (eng::ui::RectTransform* w = panelWindow.get()) {
      float height = 0;
      if (eng::ui::Toggle* first = toggles[0].first.get())
        height = eng::ui::RectTransform::Of(first->gameObject())->sizeDelta().y;
      w->SetSizeDelta({w->sizeDelta().x, w->sizeDelta().y - height - toggleGroupSpacing});
    }
  for (size_t i = 0; i < toggles.size(); ++i) {
    eng::ui::Toggle* toggle = toggles[i].first.get();
    if (!toggle) continue;
    bool offered = i < offers.size();
    toggle->gameObject().SetActive(offered);
    if (!offered) continue;
    // The toggle's index is stored with the type because unset toggles are skipped, so a position
    // in reportOptions_ need not match one in toggles.
    reportOptions_.emplace_back(static_cast<int>(i), offers[i].type);
    toggle->SetGroup(toggleGroup.get());
    if (eng::ui::Text* caption = toggles[i].second.get())
      caption->SetText(std::string(offers[i].text));
    toggle->onValueChanged().AddListener(eng::BindAlive(this, [](Reporting* r, bool) {
      eng::ui::ToggleGroup* group = r->toggleGroup.get();
      if (eng::ui::Button* b = r->submitButton.get())
        b->SetInteractable(group ? group->AnyTogglesOn() : r->ChosenReason().has_value());
    }));
  }
  if (eng::ui::Button* b = submitButton.get())
    b->onClick().AddListener(eng::BindAlive(this, &Reporting::Submit));
}

void Reporting::OpenReportPanel(Player& player, std::function<void()> onComplete) {
  reportingPlayer_ = eng::Handle<Player>(&player);
  onComplete_ = std::move(onComplete);
  // Reopening for the player of the last report popup keeps the reason and text entered then; any
  // other player starts with a blank form.
  if (lastReportingPlayer_.get() != &player) ResetChoice();
  gameObject().SetActive(true);
}

void Reporting::OnShown() {
  PopupBehaviour::OnShown();
  Player* player = reportingPlayer_.get();
  if (!player) {
    eng::Log::Error("Reporting: open the report popup only through OpenReportPanel");
    gameObject().SetActive(false);
    return;
  }
  if (eng::ui::Button* b = submitButton.get()) b->SetInteractable(false);
  if (AvatarHolder* a = reportingPlayerAvatar.get())
    a->SetAvatar(player->Avatar(), player->Crown());
  if (eng::ui::Text* name = reportingPlayerName.get())
    name->SetText(eng::text::EscapeRichText(player->DisplayName()));
}

void Reporting::OnHidden() {
  PopupBehaviour::OnHidden();
  // An empty handle must not overwrite the last player, which the next OpenReportPanel compares
  // against.
  if (reportingPlayer_) lastReportingPlayer_ = reportingPlayer_;
  reportingPlayer_ = {};
}

// Reads the toggles live and returns the first offered one that is on. The indexes were taken in
// Awake, so toggles must not shrink afterwards.
std::optional<UserReportType> Reporting::ChosenReason() const {
  for (const auto& [index, type] : reportOptions_)
    if (eng::ui::Toggle* t = toggles[static_cast<size_t>(index)].first.get(); t && t->isOn())
      return type;
  return std::nullopt;
}

void Reporting::ResetChoice() {
  // Cleared without notifying, so the listener from Awake does not touch the submit button
  // meanwhile.
  for (auto& [toggle, caption] : toggles)
    if (eng::ui::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(false);
  if (eng::ui::InputField* d = description.get()) d->SetTextWithoutNotify("");
}

ErrorSink* Reporting::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void Reporting::Submit() {
  Player* player = reportingPlayer_.get();
  std::optional<UserReportType> reason = ChosenReason();
  // Without a player, a reason or a post function, or with a report still waiting, the tap ends
  // here and nothing changes.
  if (!player || !reason || !post || sending_) return;
  sending_ = true;
  ReportUserRequestModel body;
  if (eng::ui::InputField* d = description.get()) body.Description = d->text();
  body.Type = *reason;
  body.UserId = player->Id;
  // One report per tap: the button waits for the answer.
  if (eng::ui::Button* b = submitButton.get()) b->SetInteractable(false);
  auto hide = eng::BindAlive(this, [](Reporting* r) { r->gameObject().SetActive(false); });
  post(body,
       eng::BindAlive(this,
                      [hide](Reporting* r, const std::string& text, HttpErrorCode code) {
                        // Cleared before the error is raised, because Submit is handed over with
                        // it and would return at once while sending_ is set.
                        r->sending_ = false;
                        if (eng::ui::Button* b = r->submitButton.get()) b->SetInteractable(true);
                        RaiseError(r->Errors(), text, code, eng::BindAlive(r, &Reporting::Submit),
                                   hide);
                      }),
       eng::BindAlive(this, [hide](Reporting* r, ResultCode code, const std::string& message) {
         r->sending_ = false;
         if (code != ResultCode::Ok) {
           RaiseError(r->Errors(), message, ErrorType::Close, {}, hide);
           return;
         }
         // Moved into a local first and run last: the popup is already closed by then, and a
         // callback that opens it again can store a new onComplete_ without replacing the one
         // running.
         std::function<void()> done = std::move(r->onComplete_);
         r->ResetChoice();
         r->gameObject().SetActive(false);
         Notice* n = r->notice.get();
         if (!n)
           if (ErrorDisplayer* errors = ErrorDisplayer::InstanceOrNull()) n = errors->Notice();
         if (n) {
           n->Announcement(Names::SuccessfullyReported(), {});
         } else {
           eng::Log::Info(std::string(Names::SuccessfullyReported()));
         }
         if (done) done();
       }));
}

}  // namespace brimble
