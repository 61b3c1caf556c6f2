/*
 * Shows an attempt against the one stored at the last showing. GetCurrentAttemptInfo clamps both,
 * draws the stored one, starts an animation for what has grown, and stores the new one as the next
 * baseline. HandleLossObjects makes, orders and switches the markers, and the animation tasks
 * apply the new values after a delay.
 */
#include "shop/events/current_attempt_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"

namespace brimble {
namespace {

std::optional<UserAttempt> StoredAttempt() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  return prefs ? prefs->GetEventAttempt<UserAttempt>() : std::nullopt;
}

std::string Describe(const UserAttempt& a) {
  return std::to_string(a.LoseCount) + " of " + std::to_string(a.MaxLossesAllowed) +
         " losses, score " + std::to_string(a.Score);
}

void StoreAttempt(const UserAttempt& attempt) {
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs) prefs->SaveEventAttempt(attempt);
}

}  // namespace

UserAttempt CurrentAttemptPanel::Clamped(UserAttempt attempt) {
  const UserAttempt given = attempt;
  // The allowed losses are bounded first because they are the upper limit for LoseCount on the
  // next line. For example, 12 losses of 15 with score -3 become 10 of 10 with score 0.
  attempt.MaxLossesAllowed = std::clamp(attempt.MaxLossesAllowed, 0, kMaxLossMarkers);
  attempt.LoseCount = std::clamp(attempt.LoseCount, 0, attempt.MaxLossesAllowed);
  attempt.Score = std::max(attempt.Score, 0);
  if (!(attempt == given)) {
    eng::Log::Warning(
        "event attempt of " + std::to_string(given.LoseCount) + " losses of " +
        std::to_string(given.MaxLossesAllowed) + " and score " + std::to_string(given.Score) +
        std::string(kAttemptShownAs) + std::to_string(attempt.LoseCount) + " of " +
        std::to_string(attempt.MaxLossesAllowed) + " and " + std::to_string(attempt.Score));
  }
  return attempt;
}

void CurrentAttemptPanel::GetCurrentAttemptInfo(UserAttempt attempt) {
  // Leaves before anything is stored, so a change that arrives while the panel is hidden still
  // counts as new at the next showing.
  if (!isActiveAndEnabled()) return;
  attempt = Clamped(attempt);
  std::optional<UserAttempt> stored = StoredAttempt();
  if (stored) stored = Clamped(*stored);
  eng::Log::Info("event attempt shown: " + Describe(attempt) +
                 " (last shown: " + (stored ? Describe(*stored) : std::string("none")) + ")");
  // With no baseline, or with fewer losses than before (3 stored, 0 now), there is no growth to
  // animate, so the attempt is drawn as it is.
  if (!stored || stored->LoseCount > attempt.LoseCount) {
    AssignData(attempt);
    StoreAttempt(attempt);
    return;
  }
  const UserAttempt shown = *stored;
  // The old state goes up first, so that the animations have something to change from.
  AssignData(shown);
  if (attempt.LoseCount > shown.LoseCount) {
    // The marker of the latest loss: 3 losses give index 2. LoseCount is at least 1 here, being
    // above a clamped count, so the subtraction cannot wrap. The size test covers a row with fewer
    // markers than allowed losses.
    const size_t marker = static_cast<size_t>(attempt.LoseCount - 1);
    if (marker < losses.size()) AddLoseAnimation(losses[marker]);
    if (attempt.Score > shown.Score) AddWinAnimation(attempt.Score);
  } else if (attempt.Score > shown.Score) {
    AddWinAnimation(attempt.Score);
  } else {
    // Losses are equal and the score is equal or lower; redrawing still picks up a lower score or
    // a changed number of allowed losses.
    AssignData(attempt);
  }
  // Stored while the animations are still waiting, so one that is cut short is not played again.
  StoreAttempt(attempt);
}

void CurrentAttemptPanel::AssignData(const std::optional<UserAttempt>& attempt) {
  if (!attempt) return;
  const UserAttempt shown = Clamped(*attempt);
  if (eng::ui::Text* text = score.get()) text->SetText(std::to_string(shown.Score));
  HandleLossObjects(shown);
}

void CurrentAttemptPanel::ResetLosses() {
  // The score text stays as it is, because HandleLossObjects does not touch it.
  HandleLossObjects({0, static_cast<int32_t>(losses.size()), 0});
}

void CurrentAttemptPanel::HandleLossObjects(const UserAttempt& attempt) {
  while (static_cast<int32_t>(losses.size()) < attempt.MaxLossesAllowed) {
    LossObject* made = lossObject && lossLayout ? lossObject(*lossLayout) : nullptr;
    // Without this exit an unset factory, or one that returns null, would keep the loop running
    // forever.
    if (!made) break;
    losses.emplace_back(made);
  }
  // Has to come before the sort and the loops below, which dereference the handles without a test.
  std::erase_if(losses, [](const eng::Handle<LossObject>& m) { return !m; });
  // Row order makes index i the i-th marker on screen, which the lost marks and the animated index
  // rely on.
  std::stable_sort(losses.begin(), losses.end(), [](const auto& a, const auto& b) {
    return a->gameObject().siblingIndex() < b->gameObject().siblingIndex();
  });
  // Surplus markers from a larger allowance are hidden, not destroyed, and can be used again.
  for (const auto& marker : losses) marker->gameObject().SetActive(false);
  for (int32_t i = 0; i < attempt.MaxLossesAllowed && i < static_cast<int32_t>(losses.size());
       ++i) {
    LossObject& marker = *losses[static_cast<size_t>(i)];
    marker.gameObject().SetActive(true);
    if (i < attempt.LoseCount) {
      marker.SetToLost();
    } else {
      marker.SetToNotLost();
    }
  }
}

eng::TaskHandle CurrentAttemptPanel::AddLoseAnimation(eng::Handle<LossObject> marker) {
  if (!isActiveAndEnabled()) return {};
  return StartTask(LoseAnimation(std::move(marker)));
}

eng::TaskHandle CurrentAttemptPanel::AddWinAnimation(int32_t finalCount) {
  if (!isActiveAndEnabled()) return {};
  return StartTask(WinAnimation(finalCount));
}

eng::Task CurrentAttemptPanel::LoseAnimation(eng::Handle<LossObject> marker) {
  co_await eng::Seconds{kAnimationDelay};
  // Looked up again after the wait, since the marker may have gone in the meantime.
  if (LossObject* m = marker.get()) m->SetToLostAnimation();
}

// From the start of the task, the puff appears at 0.4 s, the score changes at 0.5 s and the puff
// goes at 1.0 s.
eng::Task CurrentAttemptPanel::WinAnimation(int32_t finalCount) {
  co_await eng::Seconds{kAnimationDelay};
  if (puffAnimation) puffAnimation->SetActive(true);
  co_await eng::Seconds{kPuffLead};
  if (eng::ui::Text* text = score.get()) text->SetText(std::to_string(finalCount));
  co_await eng::Seconds{kPuffHold};
  if (puffAnimation) puffAnimation->SetActive(false);
}

void CurrentAttemptPanel::OnDisable() {
  // Hides a puff whose animation was cut short, so it is not still there when the panel is next
  // enabled.
  if (puffAnimation) puffAnimation->SetActive(false);
}

}  // namespace brimble
