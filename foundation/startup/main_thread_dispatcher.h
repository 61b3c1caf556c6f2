#pragma once
#include "engine/core/component.h"

namespace brimble {

// Marks the object of scene 0 that stands for the main thread's dispatcher; posted work runs
// through the engine's main-thread queue, so it has nothing of its own to do.
class MainThreadDispatcher : public eng::Component {};

}  // namespace brimble
