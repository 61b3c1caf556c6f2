#pragma once
#include "platform/json/fields.h"

namespace brimble {

// Which new-user events have been reported on this device. Flags only go from false to true.
struct GameAnalyticsOneTimeEvents {
  bool OnFirstGameStartedIsTriggered = false;
  bool OnFirstGameFinishedIsTriggered = false;
  bool OnSecondGameStartedIsTriggered = false;
  bool OnSecondGameFinishedIsTriggered = false;
};
BRIMBLE_JSON(GameAnalyticsOneTimeEvents, OnFirstGameStartedIsTriggered,
             OnFirstGameFinishedIsTriggered, OnSecondGameStartedIsTriggered,
             OnSecondGameFinishedIsTriggered)

}  // namespace brimble
