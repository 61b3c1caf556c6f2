#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/clip/clip.h"
#include "platform/json/fields.h"

// The clip files under assets/clips/: one controller each, its member names as declared.
namespace eng::clip {
BRIMBLE_JSON(Key, t, v)
BRIMBLE_JSON(Curve, path, property, keys, step, frames)
BRIMBLE_JSON(ClipEvent, time, function)
BRIMBLE_JSON(Clip, name, length, loop, curves, events)
BRIMBLE_JSON(Transition, from, to, trigger, parameter, value, atEnd)
BRIMBLE_JSON(BoolParameter, name, value)
BRIMBLE_JSON(Controller, name, defaultClip, clips, transitions, parameters, triggers)
}  // namespace eng::clip

namespace platform::json {

// A controller from JSON text; null with the reason in *error for bad JSON, an unknown
// property, keys or events out of time order or a transition to a clip it lacks.
std::shared_ptr<const eng::clip::Controller> ParseClipController(std::string_view text,
                                                                 std::string* error = nullptr);
std::shared_ptr<const eng::clip::Controller> ReadClipController(const std::string& path,
                                                                std::string* error = nullptr);

}  // namespace platform::json
