/*
 * Turns the program's arguments into AppOptions and writes the usage text. ParseCommandLine reads
 * the arguments once from left to right, checks each value as it meets it and stops at the first
 * mistake with a message in `error`. Rules that involve two options are tested after that pass.
 * Presses, entries, drags and waits go into one list, so their order on the command line is kept
 * for the run. Scene names come from the scene registry, for checking as well as for the texts
 * shown.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>

#include "app/scenes.h"

namespace brimble {
namespace {

std::string SceneList() {
  std::string out;
  for (const std::string& name : DeveloperSceneNames()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// "X1,Y1,X2,Y2" in whole or decimal pixels.
std::optional<ScriptedStep::Drag> ParseDrag(const std::string& text) {
  // Each number must be followed at once by its separator: a comma after the first three, the end
  // of the text after the fourth. "10,20,30,40" passes; "10,20,30" fails at the third number
  // because the text ends where a comma is due, and "10,20,30,40px" fails at the fourth.
  float v[4];
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    v[i] = std::strtof(p, &end);
    if (end == p || *end != (i < 3 ? ',' : '\0')) return std::nullopt;
    p = end + (i < 3 ? 1 : 0);
  }
  return ScriptedStep::Drag{v[0], v[1], v[2], v[3]};
}

}  // namespace

// On false, `o` keeps whatever was set before the mistake, so it is to be used only after true.
// When a single-valued option is repeated the last one wins, while --until and the scripted steps
// add up.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* o, std::string* error) {
  // The next argument as the value of `name`; another option in its place means the value is
  // missing (scripts/run adds its own options after the player's).
  auto value = [&](size_t& i, const std::string& name, std::string* out) {
    // `i` is taken by reference and moved onto the value, so the main loop does not read the value
    // as an option. Only a double dash counts as another option, which lets a drag start with a
    // negative number such as "-5,0,10,10".
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
      *error = name + " needs a value";
      return false;
    }
    *out = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      o->headless = true;
    } else if (a == "--real-time") {
      o->realTime = true;
    } else if (a == "--help" || a == "-h") {
      o->help = true;
    } else if (a == "--check") {
      // Just a flag, like --help: parsing goes on, so a mistake further along still makes the call
      // fail.
      o->check = true;
    } else if (a == "--frames" || a == "--screenshot-every") {
      if (!value(i, a, &v)) return false;
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Each test catches something different: `ec` text that is no number or is too large for an
      // int, `end` leftovers as in "12x", and the last one zero and negatives. Refusing 0 keeps it
      // free to mean that no count was asked for.
      if (ec != std::errc() || end != v.data() + v.size() || n < 1) {
        *error = a + " needs a whole number of at least 1, not \"" + v + "\"";
        return false;
      }
      (a == "--frames" ? o->frames : o->screenshotEvery) = n;
    } else if (a == "--screenshot") {
      if (!value(i, a, &o->screenshotDir)) return false;
    } else if (a == "--press") {
      if (!value(i, a, &v)) return false;
      // The optional fields tell the steps apart: a press has a label and leaves all three empty,
      // while an entry, a drag or a wait fills exactly one.
      o->presses.push_back({v, std::nullopt, std::nullopt, std::nullopt});
    } else if (a == "--type") {
      if (!value(i, a, &v)) return false;
      // Splits at the first '=', so "Name=a=b" types "a=b" into the entry with the hint "Name".
      // "Name=" is accepted with an empty text, but a hint is required.
      const size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        *error = "--type needs HINT=TEXT, not \"" + v + "\"";
        return false;
      }
      o->presses.push_back({v.substr(0, eq), v.substr(eq + 1), std::nullopt, std::nullopt});
    } else if (a == "--drag") {
      if (!value(i, a, &v)) return false;
      std::optional<ScriptedStep::Drag> drag = ParseDrag(v);
      if (!drag) {
        *error = "--drag needs X1,Y1,X2,Y2 in pixels, not \"" + v + "\"";
        return false;
      }
      o->presses.push_back({{}, std::nullopt, drag, std::nullopt});
    } else if (a == "--wait" || a == "--time-limit") {
      if (!value(i, a, &v)) return false;
      char* end = nullptr;
      const double seconds = std::strtod(v.c_str(), &end);
      const double most = a == "--wait" ? 600 : 3600;
      // Written as !(seconds > 0) so that "nan", which strtod accepts, is refused too; "inf" fails
      // the upper bound, which is 600 for a wait and 3600 for the time limit.
      if (end != v.c_str() + v.size() || !(seconds > 0) || seconds > most) {
        *error = a + " needs a number of seconds above 0, not \"" + v + "\"";
        return false;
      }
      if (a == "--wait")
        o->presses.push_back({"", std::nullopt, std::nullopt, seconds});
      else
        o->timeLimit = seconds;
    } else if (a == "--until") {
      if (!value(i, a, &v)) return false;
      o->until.push_back(v);
    } else if (a == "--scene") {
      if (!value(i, a, &o->scene)) return false;
      if (DeveloperScene(o->scene) < 0) {
        *error = "there is no scene called \"" + o->scene + "\"; the scenes are " + SceneList();
        return false;
      }
    } else if (a == "--server") {
      if (!value(i, a, &o->serverUrl)) return false;
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      if (o->serverUrl.rfind("http://", 0) != 0 && o->serverUrl.rfind("https://", 0) != 0) {
        *error = "--server needs an http:// or https:// address";
        return false;
      }
    } else {
      *error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  // Tested after the loop so that the two options of a pair may come in either order.
  if (o->realTime && !o->headless) {
    *error = "--real-time needs --headless";
    return false;
  }
  if (o->screenshotEvery > 0 && o->screenshotDir.empty()) {
    *error = "--screenshot-every needs --screenshot DIR";
    return false;
  }
  return true;
}

std::string UsageText() {
  // SceneList() yields a std::string, which is what makes `+` work between the literals around it.
  return "usage: brimble [--headless [--real-time]] [--frames N] [--screenshot DIR "
         "[--screenshot-every N]] "
         "[--until TEXT]... [--time-limit SECONDS] [--scene NAME] "
         "[--server URL] "
         "[--press LABEL | --type HINT=TEXT | --drag X1,Y1,X2,Y2 | --wait SECONDS]... [--check]\n"
         "  --headless        draw offscreen (no window, no display needed)\n"
         "  --real-time       with --headless, no frame faster than the app's frame rate\n"
         "  --frames N        stop after N frames\n"
         "  --until TEXT      end once a log line has shown TEXT (repeat for several) and every\n"
         "                    tap, entry and drag below is done\n"
         "  --time-limit SECONDS  fail a run that has not ended within SECONDS of real time;\n"
         "                    without --until it ends once its taps are done\n"
         "  --screenshot DIR  write the first and the last frame to DIR as PNG\n"
         "  --screenshot-every N  with --screenshot, also every Nth frame\n"
         "  --scene NAME      open a scene instead of the start: " +
         SceneList() +
         "\n"
         "  --server URL      use this game server\n"
         "  --press LABEL     tap the button showing LABEL once it is on screen; repeat the\n"
         "                    option to tap several in turn\n"
         "  --type HINT=TEXT  in turn with the taps, tap the entry showing the hint HINT and\n"
         "                    type TEXT into it\n"
         "  --drag X1,Y1,X2,Y2  in turn with the taps, drag from one point to another (pixels\n"
         "                    from the lower-left corner)\n"
         "  --wait SECONDS    in turn with the taps, wait SECONDS of real time\n"
         "  --check           check these arguments and stop\n";
}

}  // namespace brimble
