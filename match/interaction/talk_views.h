#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "foundation/model/game_enums.h"
#include "foundation/ui/chat/chat_box.h"
#include "match/engine/match_table_builder.h"
#include "match/interaction/emoji_panel.h"
#include "match/interaction/gifting_controller.h"
#include "match/interaction/sticker_displayer.h"
#include "match/interaction/sticker_panel.h"

// Builds the table's talk in code: the seats' speech bubbles, the sticker and emoji panels with
// their opening buttons, the free chat, the gift chooser with its flying gifts, and the table
// backgrounds; WireTableTalk hands them to the match driver.
namespace brimble {

class GameplayManager;

// A seat's speech bubble, centred at `at` on the seat.
StickerDisplayer* BuildStickerDisplayer(eng::GameObject& seat, eng::ui::Vec2 at,
                                        const MatchTableStyle& style);

// A gift's picture.
std::shared_ptr<eng::render::Sprite> PaintGiftSprite(GiftType type, int size);

struct TableTalkParts {
  StickerPanel* stickerPanel = nullptr;
  EmojiPanel* emojiPanel = nullptr;
  ChatBox* freeChat = nullptr;
  eng::ui::Button* stickerButton = nullptr;
  eng::ui::Button* emojiButton = nullptr;
  eng::ui::Button* chatButton = nullptr;
  eng::ui::Text* emojiCount = nullptr;
  GiftingController* gifting = nullptr;
  ChooseGiftView* chooser = nullptr;
  eng::ui::Image* basicBackground = nullptr;
  eng::ui::Image* royalBackground = nullptr;
  eng::ui::Image* eventBackground = nullptr;
  eng::GameObject* proBackground = nullptr;
  std::vector<LottieAnimationController*> animationPlayers;
  std::vector<std::shared_ptr<eng::render::Texture>> burnedAvatars;
};

// The panels under `layer` (above the table); the backgrounds under the table's felt.
TableTalkParts BuildTableTalk(eng::GameObject& layer, const MatchTableStyle& style,
                              const MatchTableParts& table);

// Gives the driver the talk's views; `emoteAnimations` is the shared list of animations, and
// `own` the animations of the emoji and emotes the panels offer beyond it.
void WireTableTalk(GameplayManager& driver, const TableTalkParts& talk,
                   std::shared_ptr<const LottieAnimations> emoteAnimations,
                   std::vector<AnimationData> own);

}  // namespace brimble
