#pragma once
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brimble {

// The avatar widget (AvatarHolder) as a seat uses it: a picture by avatar id with a crown.
class AvatarLink {
 public:
  virtual ~AvatarLink() = default;
  virtual void SetAvatar(int avatarId, std::optional<int> crownId) = 0;
  virtual void SetCrown(std::optional<int> crownId) = 0;
  // The widget's node, for hit tests and for hiding it.
  virtual eng::GameObject& AvatarNode() = 0;
};

// Stands in for the avatar widget until the avatar pictures arrive: a disc in a colour picked
// by the avatar id with the id on it, and a small gold crown when a crown is set.
class PlaceholderAvatar : public eng::Component, public AvatarLink {
 public:
  // Scene wiring.
  eng::Handle<eng::ui::Image> disc;
  eng::Handle<eng::ui::Text> label;
  eng::Handle<eng::GameObject> crown;

  void SetAvatar(int avatarId, std::optional<int> crownId) override;
  void SetCrown(std::optional<int> crownId) override;
  eng::GameObject& AvatarNode() override { return gameObject(); }

  int avatarId() const { return avatarId_; }
  std::optional<int> crownId() const { return crownId_; }

 private:
  int avatarId_ = 0;
  std::optional<int> crownId_;
};

}  // namespace brimble
