/*
 * Changes scenes one at a time, closing the hubs of the scene being left before the new one loads.
 * A normal request goes from LoadScene through DisposeHubsThenChange to StartChange, whose task
 * does the loading. The tutorial goes straight to StartChange; leaving it unloads it first and
 * then asks again. The flags unloading_, waiting_ and changing_ mark the phase, and request_
 * numbers the disposal round so that late callbacks can be told apart.
 */
#include "foundation/startup/scene_loader.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble {
namespace {

constexpr int kMatchScene = 1;
constexpr int kTutorialScene = 2;

std::vector<SceneHubOwner*> HubOwnersOf(const eng::Scene* scene) {
  std::vector<SceneHubOwner*> owners;
  if (!scene) return owners;
  for (const auto& root : scene->roots()) {
    auto found = root->GetComponentsInChildren<SceneHubOwner>(true);
    owners.insert(owners.end(), found.begin(), found.end());
  }
  return owners;
}

// Moves one anchor of `rect` to `end`, at once or over the curtain time.
void MoveAnchor(eng::Engine& engine, eng::ui::RectTransform& rect, bool maximum, eng::ui::Vec2 end,
                bool atOnce) {
  // An earlier movement of this curtain would go on pulling at the anchor, so it is ended first,
  // also for an immediate move.
  engine.tweens().Kill(&rect);
  if (atOnce) {
    maximum ? rect.SetAnchorMax(end) : rect.SetAnchorMin(end);
    return;
  }
  eng::Handle<eng::ui::RectTransform> r(&rect);
  engine.tweens()
      .To<eng::Vec2>(
          [r, maximum]() -> eng::Vec2 {
            eng::ui::Vec2 v = maximum ? r->anchorMax() : r->anchorMin();
            return {v.x, v.y};
          },
          [r, maximum](eng::Vec2 v) {
            maximum ? r->SetAnchorMax({v.x, v.y}) : r->SetAnchorMin({v.x, v.y});
          },
          eng::Vec2{end.x, end.y}, SceneLoader::kCurtainSeconds)
      .SetTarget(&rect)
      .SetLink(rect.AliveToken());
}

}  // namespace

void ChangeScene(int index) {
  // Instance would report a missing loader through ReportMissingInstance, which calls ChangeScene
  // again, without end; InstanceOrNull lets the engine take over instead.
  if (SceneLoader* loader = SceneLoader::InstanceOrNull()) {
    loader->LoadScene(index);
  } else if (eng::Engine* engine = AppServices::Current().engine) {
    engine->scenes().LoadScene(index);
  }
}

void SceneLoader::Awoken() {
  if (eng::GameObject* blocker = rayCastBlocker.get()) blocker->SetActive(false);
  if (HasCurtains()) MoveCurtains(0, 1, true);
  if (!IsInstance()) return;
  // Restarts for a refused token go through here, so the scene's hubs are closed first.
  if (HttpPump* pump = HttpPump::InstanceOrNull(); pump && !pump->settings.loadScene)
    pump->settings.loadScene = ChangeScene;
}

void SceneLoader::LoadScene(int index) {
  // The queue has one place: a later request replaces the one waiting there.
  if (changing_) {
    queued_ = index;
    return;
  }
  // The tutorial is added on top, so the scene below stays and its hubs are left open.
  if (index == kTutorialScene) {
    StartChange(index);
    return;
  }
  if (engine().scenes().ActiveSceneIndex() == kTutorialScene) {
    StartTask(UnloadTutorialThenLoad(index));
    return;
  }
  DisposeHubsThenChange(index);
}

eng::Task SceneLoader::UnloadTutorialThenLoad(int index) {
  unloading_ = true;
  co_await engine().scenes().UnloadScene(kTutorialScene);
  unloading_ = false;
  // Asking again with the tutorial still active would start the same unload over and over.
  if (engine().scenes().ActiveSceneIndex() == kTutorialScene) {
    eng::Log::Error("SceneLoader: the tutorial scene is still active; scene " +
                    std::to_string(index) + " is not loaded");
    co_return;
  }
  LoadScene(index);
}

void SceneLoader::DisposeHubsThenChange(int index) {
  const eng::Scene* scene = engine().scenes().ActiveScene();
  std::vector<SceneHubOwner*> owners = HubOwnersOf(scene);
  if (scene && scene->index() == kMatchScene) {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->SkipSecondGameFinished();
  }

  // A request made while disposals are pending starts a new round: count and target are replaced,
  // and callbacks carrying the old number are ignored.
  const uint64_t request = ++request_;
  StopTask(watchdog_);
  // The full count is set before the first owner is asked, because an owner may call back at once.
  // With three owners and two immediate answers it falls from 3 to 1, and the change still waits.
  pendingDisconnections = static_cast<int32_t>(owners.size());
  if (owners.empty()) {
    StartChange(index);
    return;
  }
  waiting_ = true;
  target_ = index;
  watchdog_ = StartTask(WatchDisposals(request));
  for (SceneHubOwner* owner : owners) {
    // Each owner counts once, however often it calls back.
    auto called = std::make_shared<bool>(false);
    owner->DisposeSignalR(eng::BindAlive(this, [request, called](SceneLoader* loader) {
      if (*called) return;
      *called = true;
      loader->Continue(request);
    }));
    // The last callback may have run inside the call above and started the change already, or a
    // newer round may have begun; this round is then over.
    if (request_ != request || !waiting_) return;
  }
}

void SceneLoader::Continue(uint64_t request) {
  if (request != request_ || !waiting_) return;
  if (pendingDisconnections > 0) --pendingDisconnections;
  if (pendingDisconnections == 0) StartChange(target_);
}

eng::Task SceneLoader::WatchDisposals(uint64_t request) {
  co_await eng::SecondsRealtime{kDisposalWaitSeconds};
  if (request != request_ || !waiting_) co_return;
  eng::Log::Warning(
      "SceneLoader: " + std::to_string(pendingDisconnections) + std::string(kDisposalsUnanswered) +
      std::to_string(static_cast<int>(kDisposalWaitSeconds)) + " s; changing scene anyway");
  pendingDisconnections = 0;
  // Cleared first, so that StartChange does not stop the very task that is calling it.
  watchdog_ = {};
  StartChange(target_);
}

void SceneLoader::StartChange(int index) {
  ++request_;  // late disposal callbacks of an earlier round count for nothing
  waiting_ = false;
  StopTask(watchdog_);
  watchdog_ = {};
  changing_ = true;
  StartTask(LoadSceneAsync(index));
}

eng::Task SceneLoader::LoadSceneAsync(int index) {
  eng::SceneManager& scenes = engine().scenes();
  const bool sameScene = scenes.ActiveSceneIndex() == index;
  const bool curtains = !sameScene && HasCurtains();
  if (curtains) {
    if (eng::GameObject* blocker = rayCastBlocker.get()) blocker->SetActive(true);
    // Both inner edges meet in the middle at 0.5; at 0 and 1 they lie at the outer sides. The wait
    // lasts as long as the movement, so loading starts behind closed curtains.
    MoveCurtains(0.5f, 0.5f, false);
    co_await eng::Seconds{kCurtainSeconds};
  }
  if (index == kTutorialScene) {
    co_await scenes.LoadScene(index, eng::LoadSceneMode::Additive);
  } else {
    // Requests are stopped only when the scene is replaced; under the tutorial the scene below
    // keeps its own.
    if (RequestHandler* rest = RequestHandler::InstanceOrNull()) rest->StopAllRequests();
    co_await scenes.LoadScene(index);
  }
  if (curtains) {
    for (int i = 0; i < 3; ++i) co_await eng::NextFrame{};
    MoveCurtains(0, 1, false);
  }
  if (eng::GameObject* blocker = rayCastBlocker.get()) blocker->SetActive(false);
  StopSharedTasks();
  // This has to be cleared before LoadScene runs, or the queued request would only be queued
  // again. The slot is emptied so that the request is carried out once.
  changing_ = false;
  if (queued_) {
    const int next = *queued_;
    queued_.reset();
    LoadScene(next);
  }
}

bool SceneLoader::HasCurtains() const {
  return leftSideTransition && rightSideTransition;
}

void SceneLoader::MoveCurtains(float leftMaxX, float rightMinX, bool atOnce) {
  if (!HasCurtains()) return;
  MoveAnchor(engine(), *eng::ui::RectTransform::Of(leftSideTransition->gameObject()), true,
             {leftMaxX, 1}, atOnce);
  MoveAnchor(engine(), *eng::ui::RectTransform::Of(rightSideTransition->gameObject()), false,
             {rightMinX, 0}, atOnce);
}

void SceneLoader::StopSharedTasks() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    starter->StopAllTasks();
}

}  // namespace brimble
