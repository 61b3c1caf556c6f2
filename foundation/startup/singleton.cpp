/*
 * Handles a request for a manager that does not exist, by logging its readable type name and going
 * back to scene 0.
 */
#include "foundation/startup/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/startup/singleton_log_lines.h"

namespace brimble {

std::string ShortTypeName(const char* mangled) {
  int status = 0;
  // The demangled text is allocated with malloc, so it is released with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  size_t colon = name.rfind("::");
  // Only the part after the last "::" is kept: "brimble::SetFPS" gives "SetFPS".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void ReportMissingInstance(const std::string& typeName) {
  eng::Log::Error(MissingInstanceLine(typeName));
  ChangeScene(0);
}

}  // namespace brimble
