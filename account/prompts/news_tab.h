#pragma once
#include <functional>
#include <string>

#include "account/prompts/news_models.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// One item of the news inbox: its title, text and age, a link the row's button opens when it
// has one, and the coins and gems it mentions.
class NewsTab : public eng::Component {
 public:
  using OpenLink = std::function<void(const std::string& url)>;

  eng::Handle<eng::ui::Text> Title, Description, SentTime;
  eng::Handle<eng::GameObject> link;
  eng::Handle<eng::GameObject> coinHolder, gemHolder;
  eng::Handle<eng::ui::Text> coinAmount, gemAmount;
  eng::Handle<CustomButton> button;  // the row's own
  // Opens a page address outside the app, under the app's link rule.
  OpenLink openLink;
  std::string Url;

  void GetNewsData(const UserInboxMessageResponseModel::InboxModel& item);

 private:
  void OpenUrl();
};

}  // namespace brimble
