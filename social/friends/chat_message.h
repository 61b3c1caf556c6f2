#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/player_options_popup.h"
#include "social/friends/friend_models.h"

namespace brimble {

// One message bubble of the chat window: the local player's own on one side with its seen
// ticks, the partner's on the other, tappable for the report option. The box is as wide as its
// text within the side's limits, and the bubble as high as its box, so it can say its height
// as soon as it has its message.
class ChatMessage : public eng::Component {
 public:
  // Room beside the time of the player's own message for its ticks.
  static constexpr float kTicksWidth = 80;

  // The local player's side. Either tick may be missing.
  eng::Handle<eng::ui::RectTransform> myHolder;
  eng::Handle<eng::ui::Text> myCreatedTime;
  eng::Handle<eng::ui::Text> myMessage;
  float myMinSize = 120;
  float myMaxSize = 700;
  eng::Handle<eng::ui::VerticalLayoutGroup> myLayoutGroup;
  eng::Handle<eng::GameObject> myIsSeen;
  eng::Handle<eng::GameObject> myIsNotSeen;
  // The partner's side.
  eng::Handle<eng::ui::RectTransform> friendHolder;
  eng::Handle<CustomButton> friendButton;
  eng::Handle<eng::ui::Text> friendCreatedTime;
  eng::Handle<eng::ui::Text> friendMessage;
  float friendMinSize = 120;
  float friendMaxSize = 700;
  eng::Handle<eng::ui::VerticalLayoutGroup> friendLayoutGroup;

  // What a report of the partner's message does; set with the options popup.
  using ReportAction = std::function<void(const ChatMessageModel& message)>;

  // Shows `messageModel` on the side of its sender and returns the bubble's height. Texts from
  // players show as written.
  float SetData(const ChatMessageModel& messageModel, int64_t localPlayerId);
  // The height SetData would give, without showing anything (for the rows not on screen).
  float Measure(const ChatMessageModel& messageModel, int64_t localPlayerId);
  void SetAsSeen();
  void SetPlayerOptionsPopup(eng::Handle<PlayerOptionsPopup> popup, ReportAction report);

  const ChatMessageModel& Model() const { return model_; }

  void Start() override;

 private:
  struct Side;
  // Sizes the side's box around the message; the bubble's height.
  float Layout(const ChatMessageModel& messageModel, bool own);
  void OpenOptions();

  ChatMessageModel model_;
  eng::Handle<PlayerOptionsPopup> playerOptionsPopup_;
  ReportAction report_;
};

}  // namespace brimble
