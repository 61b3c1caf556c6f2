/*
 * Writes one player's data into the widgets of a rank row. SetPlayer is the way in for derived
 * rows: it looks up the background image if needed, then runs the setters, ending with the check
 * that picks the row's background. Widget handles are tested before use, so a row built without
 * some part still fills the rest.
 */
#include "account/rankings/rank_row.h"

#include <charconv>
#include <string>

#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {

void RankRow::Initialize() {
  image = gameObject().GetComponent<eng::ui::Image>();
  Rect = eng::ui::RectTransform::Of(gameObject());
}

void RankRow::SetAvatar(std::string_view avatar, std::optional<int32_t> crownId) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), id);
  // Trailing characters count as failure: "12" gives 12, while "12a" stops early and gives 0, as
  // do an empty text and a number too big for 32 bits.
  if (error != std::errc() || end != avatar.data() + avatar.size()) id = 0;
  if (AvatarHolder* holder = avatarHolder.get()) {
    holder->UpdateAvatar(id);
    holder->SetCrown(crownId);
  }
}

void RankRow::SetUserId(int64_t id) {
  if (AvatarHolder* holder = avatarHolder.get()) holder->StoreUserId(id);
}

void RankRow::SetName(std::string_view name) {
  if (eng::ui::Text* t = playerName.get()) t->SetText(std::string(name));
}

void RankRow::SetRank(int32_t value) {
  eng::ui::Image* medalImage = medal.get();
  // A row may be refilled with another player, so the look of an earlier rank 1 to 3 is undone
  // before the new rank is applied.
  if (medalImage) medalImage->gameObject().SetActive(false);
  if (eng::GameObject* background = rankBackground.get()) background->SetActive(true);
  eng::ui::Text* number = rank.get();
  if (value == 0) {
    if (number) number->SetText(std::string(kUnranked));
    return;
  }
  if (value >= 1 && value <= 3) {
    if (medalImage) {
      medalImage->SetSprite(medalTextures[static_cast<size_t>(value - 1)]);
      medalImage->gameObject().SetActive(true);
    }
    if (eng::GameObject* background = rankBackground.get()) background->SetActive(false);
  }
  if (number) number->SetText(std::to_string(value));
}

void RankRow::SetLevel(int32_t value) {
  if (eng::ui::Text* t = level.get()) t->SetText(std::to_string(value));
}

void RankRow::CheckUserId(int64_t id) {
  eng::ui::Image* background = image.get();
  if (!background) return;
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  // Without stored preferences no row counts as the player's own.
  const bool mine = prefs && id == prefs->GetPlayerId();
  background->SetSprite(mine ? playerRankDisplayer : normalRankDisplayer);
}

void RankRow::SetPlayer(std::string_view avatar, std::optional<int32_t> crownId, int64_t id,
                        std::string_view name, int32_t rankValue, int32_t levelValue) {
  if (!image) Initialize();
  SetAvatar(avatar, crownId);
  SetUserId(id);
  SetName(name);
  SetRank(rankValue);
  SetLevel(levelValue);
  CheckUserId(id);
}

}  // namespace brimble
