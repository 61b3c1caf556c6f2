#pragma once
#include "engine/core/game_object.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/player_options_popup.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/friends/chat_view.h"

namespace brimble {

// Bubbles in the chat window's pool: enough to cover its height twice with the smallest ones.
inline constexpr int kChatBubblePool = 18;

// The chat window, hidden, stretched over `parent` less `insets`, with its pool of bubbles and
// the template that measures the others; its chat box waits hidden under `overlay` (above the
// menu and its bars). The popups are the page's.
ChatView* BuildChatWindow(eng::GameObject& parent, eng::ui::Insets insets, eng::GameObject& overlay,
                          ConfirmationPopup& confirmation, PlayerOptionsPopup& options,
                          const PopupStyle& style);

// One bubble under `parent` (the list's content, or the window for the template).
ChatMessage* BuildChatBubble(eng::GameObject& parent, const char* name, const PopupStyle& style);

// The chat box under `overlay`, hidden: a dimmed screen that closes it when tapped, and the
// input window with the send button.
ChatBox* BuildChatInput(eng::GameObject& overlay, const PopupStyle& style);

}  // namespace brimble
