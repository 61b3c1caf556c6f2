/*
 * Runs the level-up panel from opening to payout. ShowLevelUpAnimation fills in the texts and
 * keeps the amount and callback; RotateGlow and MakeButtonAppear then reveal the reward and the
 * button. Claimed posts the claim, and only an Ok reply leads through onClaimed to ClosePanel,
 * which adds the coins. A failed request leads to HidePanel instead, which adds none.
 */
#include "foundation/player/levelup_animation.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {
namespace {

// The claim carries no data: an empty JSON object.
struct EmptyBody {};
constexpr auto JsonFields(const EmptyBody*) {
  return std::tuple{};
}

}  // namespace

void LevelupAnimation::ShowLevelUpAnimation(int32_t rewardCoins, int32_t newLevel,
                                            std::function<void()> onClaim) {
  onClaimed = std::move(onClaim);
  // If the panel is already open, only the claim callback is replaced; the reward and level on
  // display stay.
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  // Kept hidden until RotateGlow shows it and moves it into place.
  if (reward) reward->SetActive(false);
  if (rewardAmount) rewardAmount->SetText(std::to_string(rewardCoins));
  rewardAmountInt = rewardCoins;
  if (level) level->SetText(std::to_string(newLevel));
  PlayRewardSound(playSound, RewardSound::LevelUp, true);
}

void LevelupAnimation::RotateGlow() {
  if (!glow) return;
  // Running tweens are stopped first, since they would go on writing the same scale and rotation
  // as the new ones.
  eng::ui::KillTweens(*glow);
  const eng::ui::Vec3 full = glow->localScale();
  // Starts at a tenth of full size and grows back: a scale of 1 drops to 0.1, then returns to 1.
  glow->SetLocalScale(full * 0.1f);
  glow->SetLocalEulerAngles({0, 0, 0});
  if (reward) {
    reward->SetActive(true);
    auto* rect = eng::ui::RectTransform::Of(reward.get());
    if (rect && startPosition && finalPosition) {
      rect->SetPosition(startPosition->position());
      eng::ui::DoMove(*rect, finalPosition->position(), 0.5f);
    }
  }
  eng::ui::DoScale(*glow, full, 1.0f);
  // A turn of 360 degrees ends where it began, so the mode must permit the whole circle rather
  // than the shortest way. Linear easing avoids a change of speed between loops, and -1 repeats
  // until HidePanel kills the tween.
  eng::ui::DoLocalRotate(*glow, {0, 0, 360}, 30.0f, eng::RotateMode::FastBeyond360)
      .SetEase(eng::EaseType::Linear)
      .SetLoops(-1, eng::LoopType::Restart);
}

void LevelupAnimation::MakeButtonAppear() {
  if (button) button->SetActive(true);
}

void LevelupAnimation::Claimed() {
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->Source(AssetType::Coin, rewardAmountInt, GameAnalyticsManager::SourceType::Levelup,
                      "Levelup");
  }
  auto* handler = RequestHandler::Instance();
  // The request is started on a separate object, so it is not tied to this panel staying active.
  // The reply may therefore find the panel gone, which is why its handlers are bound with
  // BindAlive.
  auto* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!handler || !starter) return;
  // Looked up when an error arrives, not when the claim is sent; yields null once the panel no
  // longer exists.
  auto sink = eng::BindAliveOr<ErrorSink*>(nullptr, this, [](LevelupAnimation* self) {
    return self->errorHandler ? self->errorHandler() : ErrorDisplayer::CurrentErrorSink();
  });
  starter->StartTask(handler->PostHttpRequest(
      onClaimApi, EmptyBody{},
      eng::BindAlive(this,
                     [sink](LevelupAnimation* self, const std::string& text, HttpErrorCode code) {
                       ErrorSink* errors = sink();
                       if (!errors) {
                         eng::Log::Error("Level-up claim: " + text);
                         return;
                       }
                       errors->ShowErrorMessage(text, code, {},
                                                eng::BindAlive(self, &LevelupAnimation::HidePanel));
                     }),
      {},
      eng::BindAlive(this,
                     [sink](LevelupAnimation* self, ResultCode code, const std::string& message) {
                       if (code != ResultCode::Ok) {
                         RaiseError(sink(), message, ErrorType::Restart);
                         return;
                       }
                       // The claim's listener may close the scene that holds this animation.
                       eng::Handle<LevelupAnimation> again(self);
                       // The listener runs before the coins are added, so GameDataManager has
                       // cleared its reported flag by the time its balance changes.
                       if (self->onClaimed) self->onClaimed();
                       if (again) again->ClosePanel();
                     })));
}

// The glow's rotation loops without end, so it has to be killed here and not merely hidden.
void LevelupAnimation::HidePanel() {
  gameObject().SetActive(false);
  if (glow) {
    eng::ui::KillTweens(*glow);
    glow->gameObject().SetActive(false);
  }
}

void LevelupAnimation::ClosePanel() {
  if (gameDataManager) {
    // The fly-in starts from the reward label, so it is launched before HidePanel deactivates the
    // panel. The amount comes from the stored integer, not from the label's text.
    gameDataManager->AddAssets(
        eng::ui::RectTransform::Of(rewardAmount ? &rewardAmount->gameObject() : nullptr),
        AssetType::Coin, rewardAmountInt);
  }
  HidePanel();
}

}  // namespace brimble
