#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"

namespace brimble {

class ChatBox;
class ExpandableObjectPoolingForScroll;
class LottieAnimationController;
class ObjectPoolingForScroll;

// The developer screen of the pooled lists and the chat box (--scene kit-lists).
constexpr int kKitListsScene = 93;

struct KitListsParts {
  ObjectPoolingForScroll* players = nullptr;
  ExpandableObjectPoolingForScroll* feed = nullptr;
  ChatBox* chat = nullptr;
  LottieAnimationController* emote = nullptr;
};

// A pooled list of `count` players filling `parent` (a scroll view with a mask), shown with
// `poolSize` rows; it is initialised when it starts.
ObjectPoolingForScroll* BuildPlayerList(eng::GameObject& parent, const eng::ui::GalleryStyle& style,
                                        int count, int poolSize);

// Fills `canvas` with a pooled list of 10,000 players, a group feed whose new messages come from
// a chat box, the box itself above a phone-like keyboard that covers a fifth of the screen, and
// an emote in the header played from `lottieFolder` (its spin.json).
KitListsParts BuildKitListsScreen(eng::GameObject& canvas, const eng::ui::GalleryStyle& style,
                                  const std::string& lottieFolder);

}  // namespace brimble
