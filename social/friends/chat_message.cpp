#include "social/friends/chat_message.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"
#include "foundation/ui/names.h"

namespace brimble {

// The references of one side of the bubble.
struct ChatMessage::Side {
  eng::ui::RectTransform* holder;
  eng::ui::Text* time;
  eng::ui::Text* message;
  float minSize, maxSize;
  eng::ui::VerticalLayoutGroup* layout;
};

float ChatMessage::Layout(const ChatMessageModel& messageModel, bool own) {
  const Side s = own ? Side{myHolder.get(), myCreatedTime.get(), myMessage.get(),
                            myMinSize,      myMaxSize,           myLayoutGroup.get()}
                     : Side{friendHolder.get(), friendCreatedTime.get(), friendMessage.get(),
                            friendMinSize,      friendMaxSize,           friendLayoutGroup.get()};
  if (!s.holder || !s.message) return 0;
  s.message->SetText(eng::text::EscapeRichText(messageModel.Message));
  if (s.time)
    s.time->SetText(
        PersianDate::ToPersianElapsedTimeString(messageModel.CreatedDate, ServerClock()));
  // As wide as the message or its time (and the ticks beside it), whichever is wider, within
  // the side's limits, in whole units so that the box's slices meet without a seam.
  const float ticks = own ? kTicksWidth : 0;
  const float wanted =
      std::max(s.message->preferredWidth(), (s.time ? s.time->preferredWidth() : 0) + ticks);
  const float width = std::ceil(std::clamp(wanted, s.minSize, s.maxSize));
  // The texts wrap at the box's inner width, so their heights are read at that width.
  for (eng::ui::Text* t : {s.message, s.time}) {
    if (!t) continue;
    eng::ui::RectTransform& r = t->rectTransform();
    r.SetSizeDelta({width, r.sizeDelta().y});
  }
  const eng::ui::RectOffset padding = s.layout ? s.layout->padding() : eng::ui::RectOffset{};
  const float spacing = s.layout ? s.layout->spacing() : 0;
  const float timeHeight = s.time ? s.time->preferredHeight() : 0;
  const float height =
      std::ceil(static_cast<float>(padding.vertical()) + s.message->preferredHeight() +
                (s.time ? spacing + timeHeight : 0));
  s.holder->SetSizeDelta({width + static_cast<float>(padding.horizontal()), height});
  return height;
}

float ChatMessage::Measure(const ChatMessageModel& messageModel, int64_t localPlayerId) {
  return Layout(messageModel, messageModel.SenderUserId == localPlayerId);
}

float ChatMessage::SetData(const ChatMessageModel& messageModel, int64_t localPlayerId) {
  model_ = messageModel;
  const bool own = messageModel.SenderUserId == localPlayerId;
  const float height = Layout(messageModel, own);
  if (own) {
    if (eng::GameObject* tick = myIsNotSeen.get()) tick->SetActive(!messageModel.Seen);
    if (eng::GameObject* tick = myIsSeen.get()) tick->SetActive(messageModel.Seen);
  }
  if (eng::ui::RectTransform* box = myHolder.get()) box->gameObject().SetActive(own);
  if (eng::ui::RectTransform* box = friendHolder.get()) box->gameObject().SetActive(!own);
  eng::ui::RectTransform& row = *eng::ui::RectTransform::Of(gameObject());
  row.SetSizeDelta({row.sizeDelta().x, height});
  gameObject().SetActive(true);
  return height;
}

void ChatMessage::SetAsSeen() {
  model_.Seen = true;
  if (eng::GameObject* tick = myIsSeen.get()) tick->SetActive(true);
  if (eng::GameObject* tick = myIsNotSeen.get()) tick->SetActive(false);
}

void ChatMessage::SetPlayerOptionsPopup(eng::Handle<PlayerOptionsPopup> popup,
                                        ReportAction report) {
  playerOptionsPopup_ = std::move(popup);
  report_ = std::move(report);
}

void ChatMessage::Start() {
  if (CustomButton* button = friendButton.get())
    button->onClick().AddListener(eng::BindAlive(this, &ChatMessage::OpenOptions));
}

void ChatMessage::OpenOptions() {
  PlayerOptionsPopup* popup = playerOptionsPopup_.get();
  if (!popup) return;
  Option report;
  report.OptionName = std::string(Names::Report());
  report.FeedbackType = FeedbackType::Neutral;
  // The message shown when the option was offered, whatever the row shows later.
  report.OnTrigger = [report = report_, message = model_] {
    if (report) report(message);
  };
  // Under the message, across from the bubble's row middle: a box as wide as the option would
  // run off the screen's edge at the partner's side.
  eng::ui::Vec3 at = eng::ui::RectTransform::Of(gameObject())->position();
  if (eng::ui::Text* text = friendMessage.get()) at.y = text->rectTransform().position().y;
  popup->OpenUserOptions({report}, at.x, at.y - 100, "");
}

}  // namespace brimble
