#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Clips as data: keyframed curves on the properties of a scene object and its children, events
// at times inside a clip, and the transitions between the clips of one controller. The files
// under assets/clips/ hold one controller each.
namespace eng::clip {

// What a curve drives. Positions are anchored positions, rotation is the local z angle in
// degrees, colour and alpha belong to the node's graphic, frame picks a sprite of the curve's
// frame list and active shows or hides the node (at or above 0.5).
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, R, G, B, Alpha, Frame, Active };

// The property named in a clip file ("x", "scaleY", "alpha", ...); false for an unknown name.
bool PropertyFromName(std::string_view name, Property& out);

struct Key {
  float t = 0;
  float v = 0;
};

struct Curve {
  std::string path;  // child names from the player's object, '/' between; empty for itself
  std::string property;
  std::vector<Key> keys;            // in time order
  bool step = false;                // holds each key's value until the next (frames, active)
  std::vector<std::string> frames;  // sprite names for a frame curve
};

// An event at `time` seconds into its clip calls the operation `function` of the components on
// the player's object.
struct ClipEvent {
  float time = 0;
  std::string function;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;  // in time order
};

// From clip `from` ("*" or empty: any) to `to` when every condition holds: the trigger is set
// (then consumed), the bool parameter has the value, and with `atEnd` the clip has reached its
// end (a looping clip: the end of a loop).
struct Transition {
  std::string from;
  std::string to;
  std::string trigger;
  std::string parameter;
  bool value = true;
  bool atEnd = false;
};

struct BoolParameter {
  std::string name;
  bool value = false;
};

struct Controller {
  std::string name;
  std::string defaultClip;  // empty: the first clip
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::vector<BoolParameter> parameters;
  std::vector<std::string> triggers;

  const Clip* Find(std::string_view clipName) const;
  const Clip* Default() const;
};

// The curve's value at `t` seconds: the first key's before it, the last key's after it, linear
// (or held, for a step curve) in between; 0 for a curve without keys.
float Sample(const Curve& curve, float t);

}  // namespace eng::clip
