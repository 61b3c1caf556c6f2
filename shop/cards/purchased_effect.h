#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace brimble {

// The greying that the purchased items of a card share: while it is enabled, every graphic that
// follows it is drawn grey.
class PurchasedEffect : public eng::Component {
 public:
  // `graphic` takes this effect as its target.
  void Follow(eng::ui::Graphic& graphic);
  bool follows(const eng::ui::Graphic& graphic) const;

  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }

 private:
  void Apply(bool grey);

  std::vector<eng::Handle<eng::ui::Graphic>> followers_;
};

}  // namespace brimble
