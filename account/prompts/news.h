#pragma once
#include <functional>
#include <optional>
#include <string>

#include "account/prompts/news_models.h"
#include "account/prompts/news_tab.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

// The news panel: the player's inbox, fetched afresh at every opening and listed one row per
// item in the server's order. It only shows; it grants nothing and sends nothing back.
class News : public eng::Component {
 public:
  std::string newsApi = "News/GetNews";
  // Makes one row under the given parent (the row template).
  std::function<NewsTab*(eng::GameObject& parent)> tab;
  eng::Handle<eng::ui::RectTransform> newsContent;  // sizes itself to its rows
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> error;
  // Given to every row: opens a page address under the app's link rule.
  NewsTab::OpenLink openLink;

  // Empties the list and loads the inbox; the panel must be showing.
  void RequestNews();
  // The reply: the model when the reply carried one.
  void GetNews(const std::optional<UserInboxMessageResponseModel>& reply, ResultCode code,
               const std::string& message);
  void SetNewsData(const UserInboxMessageResponseModel& reply);

 private:
  ErrorSink* Errors() const;
  void HidePanel();
  eng::Task FixLayout();
};

}  // namespace brimble
