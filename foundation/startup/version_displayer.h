#pragma once
#include <string>

#include "engine/core/component.h"

namespace brimble {

// The version label: when started, the first text label among its children shows "v " and the
// build's version; a second label, when there is one, the commit the build was made from.
class VersionDisplayer : public eng::Component {
 public:
  std::string version;
  std::string commit;

  void Start() override;
};

}  // namespace brimble
