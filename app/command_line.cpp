#include "app/command_line.h"

#include <charconv>

namespace brimble {

bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* o, std::string* error) {
  auto value = [&](size_t& i, const std::string& name, std::string* out) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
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
    } else if (a == "--help" || a == "-h") {
      o->help = true;
    } else if (a == "--frames" || a == "--screenshot-every") {
      if (!value(i, a, &v)) return false;
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || end != v.data() + v.size() || n < 1) {
        *error = a + " needs a whole number of at least 1, not \"" + v + "\"";
        return false;
      }
      (a == "--frames" ? o->frames : o->screenshotEvery) = n;
    } else if (a == "--screenshot") {
      if (!value(i, a, &o->screenshotDir)) return false;
    } else if (a == "--press") {
      if (!value(i, a, &v)) return false;
      o->presses.push_back({v, std::nullopt});
    } else if (a == "--type") {
      if (!value(i, a, &v)) return false;
      const size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        *error = "--type needs HINT=TEXT, not \"" + v + "\"";
        return false;
      }
      o->presses.push_back({v.substr(0, eq), v.substr(eq + 1)});
    } else if (a == "--scene") {
      if (!value(i, a, &o->scene)) return false;
    } else if (a == "--server") {
      if (!value(i, a, &o->serverUrl)) return false;
      if (o->serverUrl.rfind("http://", 0) != 0 && o->serverUrl.rfind("https://", 0) != 0) {
        *error = "--server needs an http:// or https:// address";
        return false;
      }
    } else {
      *error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}

std::string UsageText() {
  return "usage: brimble [--headless] [--frames N] [--screenshot DIR [--screenshot-every N]] "
         "[--scene NAME] "
         "[--server URL] [--press LABEL | --type HINT=TEXT]...\n"
         "  --headless        draw offscreen (no window, no display needed)\n"
         "  --frames N        stop after N frames\n"
         "  --screenshot DIR  write the first and the last frame to DIR as PNG\n"
         "  --screenshot-every N  with --screenshot, also every Nth frame\n"
         "  --scene NAME      open a developer scene (widgets, kit-buttons, kit-popups,\n"
         "                    kit-lists, match-views, login, tables)\n"
         "  --server URL      use this game server\n"
         "  --press LABEL     tap the button showing LABEL once it is on screen; repeat the\n"
         "                    option to tap several in turn\n"
         "  --type HINT=TEXT  in turn with the taps, tap the entry showing the hint HINT and\n"
         "                    type TEXT into it\n";
}

}  // namespace brimble
