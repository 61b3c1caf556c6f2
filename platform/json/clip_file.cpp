/*
 * Turns clip controller JSON into a shared, immutable controller, or into null and a reason.
 * Reading a path loads the whole file and hands its text to the parser, which decodes it and then
 * checks rules that the field declarations can't express, such as time order and clip names that
 * must resolve.
 */
#include "platform/json/clip_file.h"

#include <fstream>
#include <sstream>

#include "platform/json/json.h"

namespace platform::json {
namespace {

// Returns the first problem found, or an empty string when every check passes.
std::string Check(const eng::clip::Controller& c) {
  for (const eng::clip::Clip& clip : c.clips) {
    if (clip.length <= 0) return "clip " + clip.name + ": length must be above 0";
    for (const eng::clip::Curve& curve : clip.curves) {
      eng::clip::Property p;
      if (!eng::clip::PropertyFromName(curve.property, p))
        return "clip " + clip.name + ": unknown property " + curve.property;
      // Compares neighbours, so equal times pass, as do curves with one key or none.
      for (size_t i = 1; i < curve.keys.size(); ++i)
        if (curve.keys[i].t < curve.keys[i - 1].t)
          return "clip " + clip.name + ": keys of " + curve.path + "." + curve.property +
                 " out of time order";
    }
    for (size_t i = 1; i < clip.events.size(); ++i)
      if (clip.events[i].time < clip.events[i - 1].time)
        return "clip " + clip.name + ": events out of time order";
  }
  for (const eng::clip::Transition& t : c.transitions)
    if (!c.Find(t.to)) return "transition to a missing clip " + t.to;
  // A controller with no clips needs no default.
  if (!c.clips.empty() && !c.Default()) return "missing default clip " + c.defaultClip;
  return {};
}

}  // namespace

std::shared_ptr<const eng::clip::Controller> ParseClipController(std::string_view text,
                                                                 std::string* error) {
  std::optional<eng::clip::Controller> read = FromJson<eng::clip::Controller>(text, error);
  if (!read) return nullptr;
  if (std::string problem = Check(*read); !problem.empty()) {
    if (error) *error = problem;
    return nullptr;
  }
  return std::make_shared<const eng::clip::Controller>(std::move(*read));
}

std::shared_ptr<const eng::clip::Controller> ReadClipController(const std::string& path,
                                                                std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto controller = ParseClipController(text.str(), error);
  // Puts the path before the parser's reason, whether the JSON could not be read or a check turned
  // it down.
  if (!controller && error) *error = path + ": " + *error;
  return controller;
}

}  // namespace platform::json
