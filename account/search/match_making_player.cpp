/*
 * Slides a strip of avatars sideways and keeps moving the first one to the end with a new picture,
 * so a few holders look like an endless reel. Update drives the spin until `Found` is set, then
 * starts a single tween to the final stop, whose end raises OnAnimationComplete. One UserFound
 * overload stops the strip on the spot, the other leaves the stop to Update.
 */
#include "account/search/match_making_player.h"

#include <algorithm>
#include <optional>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/assets/addressable_manager.h"

namespace brimble {

int32_t MatchMakingPlayer::LastAvatarId() {
  if (const AddressableManager* pictures = AddressableManager::InstanceOrNull()) {
    // Ids count from 0, so 40 pictures give 39; an empty set gives 0 rather than -1.
    return std::max(0, pictures->GetTotalAvatarCount() - 1);
  }
  return kFallbackLastAvatarId;
}

std::vector<int32_t> MatchMakingPlayer::ShownAvatars() const {
  std::vector<int32_t> ids;
  for (const auto& avatar : movingAvatars)
    if (avatar) ids.push_back(avatar->AvatarId);
  return ids;
}

float MatchMakingPlayer::StripX() const {
  return movingAvatarsHolder ? movingAvatarsHolder->anchoredPosition().x : 0;
}

void MatchMakingPlayer::SetStripX(float x) {
  if (!movingAvatarsHolder) return;
  eng::ui::Vec2 p = movingAvatarsHolder->anchoredPosition();
  p.x = x;
  movingAvatarsHolder->SetAnchoredPosition(p);
}

void MatchMakingPlayer::OnEnable() {
  // A reel that already has its player keeps its pictures when it is shown again.
  if (Found) return;
  const int32_t last = LastAvatarId();
  for (const auto& avatar : movingAvatars) {
    if (!avatar) continue;
    const int32_t id = last >= 1 ? engine().random().Range(1, last + 1) : 0;
    avatar->SetAvatar(id, std::nullopt);
  }
}

void MatchMakingPlayer::OnDisable() {
  hardStop = false;
}

void MatchMakingPlayer::Update() {
  if (hardStop || thisPlayer || !movingAvatarsHolder) return;
  if (!Found) {
    SetStripX(StripX() - static_cast<float>(time().deltaTime()) * AvatarMoveSpeed);
    const float width = movingAvatarsHolder->rect().width;
    // The quotient is one avatar width: 1760 / 8 = 220. At 220 the window shows the avatar before
    // the last.
    if (!movingAvatars.empty() && StripX() <= width / static_cast<float>(movingAvatars.size())) {
      MoveFirstAvatarToEnd(-1);
    }
    return;
  }
  if (Completed) return;
  // Marks that the stop has begun, not that it has ended, so later frames do not start a second
  // tween.
  Completed = true;
  float first = 0;
  if (!movingAvatars.empty() && movingAvatars.front()) {
    first = eng::ui::RectTransform::Of(movingAvatars.front()->gameObject())->rect().width;
  }
  stopTween_ = eng::ui::DoAnchorPosX(*movingAvatarsHolder, 3 * first, anim.Duration)
                   .SetEase(anim.Ease)
                   .OnComplete(eng::BindAlive(
                       this, [](MatchMakingPlayer* reel) { reel->OnAnimationComplete.Invoke(); }));
  if (movingAvatars.size() > 4 && movingAvatars[4])
    movingAvatars[4]->SetAvatar(avatarId, std::nullopt);
}

int32_t MatchMakingPlayer::DrawAvatar(int32_t excluded) const {
  const std::vector<int32_t> shown = ShownAvatars();
  // The avatar being moved still counts as shown, so its old id is not free either.
  auto free = [&](int32_t id) {
    return id != excluded && std::find(shown.begin(), shown.end(), id) == shown.end();
  };
  const int32_t last = LastAvatarId();
  if (last < 1) return 0;
  int32_t id = 1;
  // The cap keeps a strip that already shows nearly all ids from drawing forever.
  for (int draw = 0; draw < kMaxRandomDraws; ++draw) {
    id = engine().random().Range(1, last + 1);
    if (free(id)) return id;
  }
  // Few avatars: take the first free one, or repeat one when every id is on the strip.
  for (int32_t candidate = 1; candidate <= last; ++candidate)
    if (free(candidate)) return candidate;
  return id;
}

void MatchMakingPlayer::MoveFirstAvatarToEnd(int32_t excluded) {
  if (movingAvatars.empty() || !movingAvatars.front()) return;
  eng::Handle<AvatarHolder> moved = movingAvatars.front();
  movingAvatars.erase(movingAvatars.begin());
  movingAvatars.push_back(moved);
  // The layout places children by sibling order, so this order has to change together with the
  // vector's.
  moved->gameObject().SetAsLastSibling();
  moved->SetAvatar(DrawAvatar(excluded), std::nullopt);
  // The shown avatar is now one place further from the end; adding a width, 220 to 440, keeps it
  // in the window without a jump.
  if (AvatarHolder* first = movingAvatars.front().get()) {
    SetStripX(StripX() + eng::ui::RectTransform::Of(first->gameObject())->rect().width);
  }
}

void MatchMakingPlayer::ShowOnLast(int32_t avatar) {
  if (!movingAvatars.empty() && movingAvatars.back()) {
    movingAvatars.back()->SetAvatar(avatar, std::nullopt);
  }
}

void MatchMakingPlayer::UserFound(int32_t avatar) {
  avatarId = avatar;
  // Makes Update return early, so this stop starts no tween.
  hardStop = true;
  Found = true;
  stopTween_.Kill();
  SetStripX(0);
  ShowOnLast(avatar);
}

void MatchMakingPlayer::UserFound(const std::string& /*userName*/, int32_t userAvatar) {
  avatarId = userAvatar;
  Found = true;
  // Eight avatars give five moves, which take a strip at 300 to 1400 with widths of 220, so the
  // tween has a run down to 660. The excluded id keeps the found avatar from turning up early
  // while other ids are free.
  const int moves = static_cast<int>(movingAvatars.size()) - 3;
  for (int i = 0; i < moves; ++i) MoveFirstAvatarToEnd(userAvatar);
  ShowOnLast(userAvatar);
}

void MatchMakingPlayer::ReturnToOriginalState() {
  Completed = false;
  Found = false;
  // Whoever waited on the last stop belongs to the search that ended.
  OnAnimationComplete.RemoveAllListeners();
  stopTween_.Kill();
  if (movingAvatarsHolder) {
    // Half of eight widths is four, so the spin starts three widths above the point where avatars
    // are recycled.
    movingAvatarsHolder->SetAnchoredPosition({movingAvatarsHolder->rect().width * 0.5f, 0});
  }
}

}  // namespace brimble
