/*
 * Fills a leaderboard row from an entry or, without one, from the player's locally held data.
 * AssignData is the way in and hands the empty case to AssignDefaults, which reads GameDataManager
 * and the stored player id. Widget handles are tested before use, so a row lacking some of them
 * still fills the rest. Start separately forwards the row's clicks to the avatar's button.
 */
#include "shop/events/leaderboard_user_data_assigner.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {
namespace {

int64_t StoredPlayerId() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  return prefs ? prefs->GetPlayerId() : 0;
}

void Write(const eng::Handle<eng::ui::Text>& field, const std::string& text) {
  if (eng::ui::Text* t = field.get()) t->SetText(text);
}

}  // namespace

void LeaderboardUserDataAssigner::Start() {
  eng::ui::Button* row = gameObject().GetComponent<eng::ui::Button>();
  if (!row) return;
  // The listener keeps a handle and looks up the holder and its button at each tap, so a tap does
  // nothing once they are gone.
  eng::Handle<AvatarHolder> avatar = avatarHolder;
  row->onClick().AddListener([avatar] {
    AvatarHolder* holder = avatar.get();
    if (!holder) return;
    if (eng::ui::Button* b = holder->button()) b->onClick().Invoke();
  });
}

// Counts the characters of the printed score: 12345 has five and gives 1.26. Lengths outside four
// to six, such as 1234567, keep scale 1.
float LeaderboardUserDataAssigner::ScoreBoxScale(int32_t score) {
  switch (std::to_string(score).size()) {
    case 4:
      return 1.13f;
    case 5:
      return 1.26f;
    case 6:
      return 1.4f;
    default:
      return 1;
  }
}

void LeaderboardUserDataAssigner::AssignDefaults() {
  Write(rank, "-");
  if (AvatarHolder* avatar = avatarHolder.get()) {
    int32_t mine = 0;
    if (gameDataManager && gameDataManager->avatarHolder)
      mine = gameDataManager->avatarHolder->AvatarId;
    avatar->SetAvatar(mine, std::nullopt, StoredPlayerId());
  }
  if (GameDataManager* data = gameDataManager.get()) {
    Write(displayName, data->DisplayName());
    Write(level, std::to_string(data->Level));
  }
  Write(score, "0");
}

void LeaderboardUserDataAssigner::AssignData(const std::optional<LeaderboardUserData>& data) {
  if (AvatarHolder* avatar = avatarHolder.get(); avatar && CrownTextures)
    avatar->crownTextures = CrownTextures;
  if (!data) {
    AssignDefaults();
    return;
  }
  if (eng::ui::Image* background = image.get())
    background->SetSprite(data->Id == StoredPlayerId() ? thisUserSprite : defaultSprite);
  // Rank 9999 prints as it is, 10000 as "+9999".
  Write(rank, data->Rank > kMaxShownRank ? "+" + std::to_string(kMaxShownRank)
                                         : std::to_string(data->Rank));
  if (AvatarHolder* avatar = avatarHolder.get())
    avatar->SetAvatar(data->Avatar, data->CrownId, data->Id);
  Write(displayName, data->DisplayName);
  Write(level, std::to_string(data->Level));
  Write(score, std::to_string(data->Score));
  eng::ui::Image* badge = medal.get();
  // A row without a medal ends here, so its score box is not rescaled.
  if (!badge) return;
  std::shared_ptr<eng::render::Sprite> sprite;
  if (data->Rank == 1) sprite = goldMedal;
  if (data->Rank == 2) sprite = silverMedal;
  if (data->Rank == 3) sprite = bronzeMedal;
  // From rank 4 on the sprite stays null, which clears and hides a medal left by an earlier entry.
  badge->SetSprite(sprite);
  badge->gameObject().SetActive(sprite != nullptr);
  if (eng::ui::Text* text = score.get()) {
    if (eng::GameObject* box = text->gameObject().parent()) {
      const float s = ScoreBoxScale(data->Score);
      eng::ui::RectTransform::Of(*box)->SetLocalScale({s, s, s});
    }
  }
}

}  // namespace brimble
