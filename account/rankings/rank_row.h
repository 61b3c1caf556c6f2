#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// What the league rows and the leaderboard rows share: a player's avatar and crown (a tap
// opens the profile), name, rank with the medals of ranks 1 to 3, level, and the background
// that marks the local player's own row.
class RankRow : public eng::Component {
 public:
  static constexpr std::string_view kUnranked = "-";

  eng::Handle<eng::ui::Text> playerName, rank, level;
  eng::Handle<eng::GameObject> rankBackground;
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::ui::Image> medal;
  std::array<std::shared_ptr<eng::render::Sprite>, 3> medalTextures;  // gold, silver, bronze
  std::shared_ptr<eng::render::Sprite> playerRankDisplayer;           // the local player's row
  std::shared_ptr<eng::render::Sprite> normalRankDisplayer;
  eng::Handle<eng::ui::Image> image;  // the row's background, taken from the row
  eng::Handle<eng::ui::RectTransform> Rect;

  // Takes the row's own background image and rectangle.
  void Initialize();
  // The avatar id as written on the wire (decimal digits; anything else shows avatar 0).
  void SetAvatar(std::string_view avatar, std::optional<int32_t> crownId);
  void SetUserId(int64_t id);
  void SetName(std::string_view name);
  // 0 shows "-"; 1 to 3 show their medal over the number and hide the rank background.
  void SetRank(int32_t value);
  void SetLevel(int32_t value);
  // The local player's background when `id` is the stored player id.
  void CheckUserId(int64_t id);

 protected:
  // The shared fields of a row's data, in the order both rows fill them.
  void SetPlayer(std::string_view avatar, std::optional<int32_t> crownId, int64_t id,
                 std::string_view name, int32_t rankValue, int32_t levelValue);
};

}  // namespace brimble
