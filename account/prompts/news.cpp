/*
 * Loads the inbox from the server and fills the panel with one row per item. RequestNews empties
 * the list and starts the call; GetNews takes the reply and passes a model with items on to
 * SetNewsData, which builds the rows and starts FixLayout to settle their heights. Transport
 * failures and replies without a model both end in an error that can hide the panel; only the
 * transport failure offers a retry.
 */
#include "account/prompts/news.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {

ErrorSink* News::Errors() const {
  return error ? error() : ErrorDisplayer::CurrentErrorSink();
}

void News::HidePanel() {
  gameObject().SetActive(false);
}

void News::RequestNews() {
  if (eng::ui::RectTransform* content = newsContent.get()) {
    eng::GameObject& list = content->gameObject();
    // Backwards, so that the indexes still to visit stay valid if a child leaves the list. This
    // runs before the checks below, so the list is emptied even when no request goes out.
    for (int i = list.childCount() - 1; i >= 0; --i) {
      eng::GameObject* row = list.GetChild(i);
      row->SetActive(false);  // out of the layout now, gone at the end of the frame
      row->Destroy();
    }
  }
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests || !isActiveAndEnabled()) {
    eng::Log::Error("No REST client for the news");
    return;
  }
  // Shared on the heap because both callbacks can run after this method has returned: the last one
  // writes the result code and message, the reply reads them. Until written they are Ok and empty.
  auto code = std::make_shared<std::pair<ResultCode, std::string>>(ResultCode::Ok, "");
  using Reply = std::optional<UserInboxMessageResponseModel>;
  RequestHandler::ModelCallback<Reply> reply = eng::BindAlive(
      this,
      [code](News* news, const Reply& model) { news->GetNews(model, code->first, code->second); });
  RequestHandler::FailCallback fail =
      eng::BindAlive(this, [](News* news, const std::string& text, HttpErrorCode failure) {
        RaiseError(news->Errors(), text, failure,
                   eng::BindAlive(news,
                                  [](News* n) {
                                    // The panel may have been hidden while the error was up; the
                                    // retry then does nothing.
                                    if (n->isActiveAndEnabled()) n->RequestNews();
                                  }),
                   eng::BindAlive(news, &News::HidePanel));
      });
  StartTask(requests->GetHttpRequest<Reply>(newsApi, {}, std::move(reply), std::move(fail), {},
                                            [code](ResultCode c, const std::string& m) {
                                              *code = {c, m};
                                            }));
}

void News::GetNews(const std::optional<UserInboxMessageResponseModel>& reply, ResultCode code,
                   const std::string& message) {
  // Counted for each reply, with or without a model.
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->NewsRead();
  if (!reply) {
    // A refusal the transport let through: said so, with the way back to the menu.
    RaiseError(Errors(), MissingModelText(code, message), ErrorType::Close, {},
               eng::BindAlive(this, &News::HidePanel));
    return;
  }
  if (!reply->Items.empty()) SetNewsData(*reply);
}

void News::SetNewsData(const UserInboxMessageResponseModel& reply) {
  eng::ui::RectTransform* content = newsContent.get();
  if (!content || !tab) return;
  for (const UserInboxMessageResponseModel::InboxModel& item : reply.Items) {
    NewsTab* row = tab(content->gameObject());
    if (!row) continue;
    row->openLink = openLink;
    row->gameObject().SetActive(true);
    row->GetNewsData(item);
  }
  StartTask(FixLayout());
}

eng::Task News::FixLayout() {
  eng::ui::RectTransform* content = newsContent.get();
  if (!content) co_return;
  eng::Handle<eng::ui::ContentSizeFitter> own =
      content->gameObject().GetComponent<eng::ui::ContentSizeFitter>();
  if (own) own->SetEnabled(false);
  co_await eng::EndOfFrame{};  // the rows size themselves in this frame
  // The content may be gone after the wait, so it is looked up again.
  if (!newsContent) co_return;
  for (eng::ui::ContentSizeFitter* fitter :
       newsContent->gameObject().GetComponentsInChildren<eng::ui::ContentSizeFitter>(true))
    fitter->SetEnabled(false);
  // Switched on last, so that it ends enabled even if the sweep above reached it.
  if (own) own->SetEnabled(true);
}

}  // namespace brimble
