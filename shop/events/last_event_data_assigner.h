#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/engine/card_textures.h"
#include "shop/events/event_leaderboard.h"
#include "shop/events/event_models.h"

namespace brimble {

// The history panel: the last finished event's name, featured cards and final standings.
class LastEventDataAssigner : public eng::Component {
 public:
  eng::Handle<eng::ui::Text> eventName;
  eng::Handle<EventLeaderboard> leaderboard;
  eng::Handle<eng::ui::Image> leftCard, rightCard;
  std::shared_ptr<CardTextures> cardTextures;

  void GetLastEventData(const EventModel::LastFinishedEventData& data);

  void OnEnable() override;
};

}  // namespace brimble
