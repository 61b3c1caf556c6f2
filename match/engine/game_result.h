#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/services/audio/audio_name.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "match/engine/match_models.h"

namespace brimble {

// One row of the result window: a place with its rewards and the player who took it.
class PlayerResultTab : public eng::Component {
 public:
  // Scene data.
  int place = 1;
  eng::Handle<eng::ui::Text> placeText;
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::GameObject> gainedCoinIcon;
  eng::Handle<eng::ui::Text> gainedCoins;
  eng::Handle<eng::ui::Image> gainedTrophiesIcon;
  eng::Handle<eng::ui::Text> gainedTrophies;
  eng::Handle<eng::ui::Text> level;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Image> background;
  std::shared_ptr<eng::render::Sprite> thisPlayerTab, trophyIcon, eventIcon;

  int Place() const { return place; }
  void SetPlace(int value);
  // The stored table type picks the event or the trophy icon.
  void GetPlaceData(const GameResultModel::PlaceModel& data, TableType tableType);
  void GetPlayerResult(const GameResultModel::PlayerModel& player, int64_t localPlayerId);
  // A row filled with a player for this result.
  bool HasPlayer() const { return hasPlayer_; }
  void Clear();

 private:
  bool hasPlayer_ = false;
};

// What the window does outside itself: the sounds and the analytics of the end. Each empty one
// goes to the app's own audio and analytics.
struct GameResultLinks {
  std::function<void(AudioName)> playAudio;
  // MatchResulted with the stored table and the local player's place.
  std::function<void(const TableInfo& table, int place)> matchResulted;
  // The coins a place won, as a resource event.
  std::function<void(int coins)> coinsWon;
  std::function<void(const std::string& message)> bugEvent;
};

// The end-of-match window: one row per player with place, avatar, level, name, trophies and
// coins; in a team match the rows stand in two team frames, the local player's in blue.
class GameResult : public eng::Component {
 public:
  static constexpr float kSecondWinAnimationDelay = 0.2f;

  // Scene data.
  std::vector<eng::Handle<PlayerResultTab>> resultTabs;
  eng::Handle<eng::GameObject> watchButton;
  eng::Handle<eng::GameObject> winAnimation, winAnimation2;
  eng::ui::Vec2 teamResultSize{960, 1500}, soloResultSize{960, 1300};
  eng::Handle<eng::ui::Image> firstTeamHolder, secondTeamHolder;
  std::shared_ptr<eng::render::Sprite> blueTeamSprite, redTeamSprite;
  eng::Handle<eng::GameObject> soloHolder;
  eng::Handle<eng::ui::RectTransform> window;
  GameResultLinks links;
  // The analytics of this match's result were sent.
  bool logged = false;

  void GetGameResult(GameResultModel gameResult, bool isTeam);

 private:
  eng::Task ShowSecondWinAnimation();
};

}  // namespace brimble
