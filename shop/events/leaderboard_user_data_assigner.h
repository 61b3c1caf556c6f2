#pragma once
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/assets/crown_textures.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "shop/events/event_models.h"

namespace brimble {

// One row of an event leaderboard: rank, avatar, name, level and score of an entry, or the
// player's own defaults when there is none. A tap anywhere on the row opens that player's
// profile, as a tap on its avatar does.
class LeaderboardUserDataAssigner : public eng::Component {
 public:
  static constexpr int32_t kMaxShownRank = 9999;

  eng::Handle<eng::ui::Text> rank, displayName, score;
  eng::Handle<eng::ui::Text> level;  // some rows have none
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::ui::Image> medal;  // some rows have none
  eng::Handle<eng::ui::Image> image;  // the background
  std::shared_ptr<eng::render::Sprite> defaultSprite, thisUserSprite;
  std::shared_ptr<eng::render::Sprite> goldMedal, silverMedal, bronzeMedal;
  eng::Handle<GameDataManager> gameDataManager;
  std::shared_ptr<const brimble::CrownTextures> CrownTextures;

  void AssignData(const std::optional<LeaderboardUserData>& data);

  // How much the score box grows for a score of this many digits.
  static float ScoreBoxScale(int32_t score);

  void Start() override;

 private:
  void AssignDefaults();
};

}  // namespace brimble
