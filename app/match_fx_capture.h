#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "match/fx/match_fx_builder.h"

namespace brimble {

// For unattended runs: takes one picture of each presentation in the middle of its play, the
// first time it shows (the auto-player's captures, named "fx-...").
class MatchFxCapture : public eng::Component {
 public:
  std::function<void(const std::string& name)> capture;

  void Watch(const MatchFxParts& fx);
  void Update() override;

 private:
  struct Watched {
    std::string name;
    eng::Handle<eng::GameObject> object;
    double into = 0;  // seconds after it shows: where its play is busiest
    double since = -1;
    bool shot = false;
  };
  void Add(const std::string& name, eng::Component* effect, double into);
  std::vector<Watched> watched_;
};

}  // namespace brimble
