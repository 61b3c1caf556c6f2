#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "foundation/startup/singleton.h"

namespace brimble {

// A component of a scene that owns hub clients and closes them before the scene is left. The
// scene loader finds every one in the scene being left, inactive ones too, and changes scene
// once each has called back.
class SceneHubOwner {
 public:
  virtual ~SceneHubOwner() = default;
  // Closes this owner's hub client and runs `callback` when that is done (at once without one).
  virtual void DisposeSignalR(std::function<void()> callback) = 0;
};

// The only way features change scenes. It closes the hubs of the scene being left, draws the
// two curtains over the screen while the new scene loads, and stops the shared starter's tasks
// after every load. Scenes: 0 start-up and menu, 1 the match, 2 the tutorial (added on top of 0).
class SceneLoader : public Singleton<SceneLoader> {
 public:
  // A disposal that has not called back after this long no longer holds the change up.
  static constexpr double kDisposalWaitSeconds = 5;
  static constexpr std::string_view kDisposalsUnanswered =
      " hub disposal(s) did not call back within ";
  static constexpr float kCurtainSeconds = 0.8f;

  eng::Handle<eng::GameObject> rayCastBlocker;      // shown during a change: no touch gets through
  eng::Handle<eng::ui::Image> leftSideTransition;   // its right edge is its maximum anchor
  eng::Handle<eng::ui::Image> rightSideTransition;  // its left edge is its minimum anchor
  int32_t pendingDisconnections = 0;  // disposals still to call back before the change

  // Changes to scene `index`; returns at once and completes over the following frames. Asked for
  // while a change is loading, it is carried out once that change has ended.
  void LoadScene(int index);

  // Unloading the tutorial, waiting for disposals or loading.
  bool busy() const { return unloading_ || waiting_ || changing_; }

 protected:
  void Awoken() override;

 private:
  void DisposeHubsThenChange(int index);
  void Continue(uint64_t request);
  void StartChange(int index);
  eng::Task WatchDisposals(uint64_t request);
  eng::Task UnloadTutorialThenLoad(int index);
  eng::Task LoadSceneAsync(int index);
  bool HasCurtains() const;
  void MoveCurtains(float leftMaxX, float rightMinX, bool atOnce);
  void StopSharedTasks();

  uint64_t request_ = 0;  // the disposal round whose callbacks count
  int target_ = 0;        // the scene that round leads to
  bool unloading_ = false;
  bool waiting_ = false;
  bool changing_ = false;
  std::optional<int> queued_;  // asked for while a change was loading
  eng::TaskHandle watchdog_;
};

// Changes scene through the scene loader when there is one, else through the engine at once.
void ChangeScene(int index);

}  // namespace brimble
