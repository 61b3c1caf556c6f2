#include "foundation/startup/scene_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/set_fps.h"
#include "foundation/startup/singleton_log_lines.h"
#include "platform/analytics/recording_sink.h"
#include "tests/foundation/net/net_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// How a scene's hub owner answers a disposal.
enum class Answer { AtOnce, Later };

class SceneLoaderTest;

// Stands in for the menu, group and match managers that own hub clients.
struct FakeHubOwner : eng::Component, SceneHubOwner {
  FakeHubOwner(SceneLoaderTest& test, std::string name) : test(test), name(std::move(name)) {}
  void DisposeSignalR(std::function<void()> callback) override;
  SceneLoaderTest& test;
  std::string name;
};

// Keeps a transfer in flight on an object that outlives scene loads.
struct Caller : eng::Component {};

class SceneLoaderTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    server.Route("GET", "api/v1/Slow", Reply::Dropped());
    engine.scenes().Register(0, [this](eng::Scene& s) {
      ++builds[0];
      s.CreateObject("menu")->AddComponent<FakeHubOwner>(*this, "main");
      eng::GameObject* groups = s.CreateObject("groups");
      groups->SetActive(false);  // found although inactive
      groups->CreateChild("manager")->AddComponent<FakeHubOwner>(*this, "group");
    });
    engine.scenes().Register(1, [this](eng::Scene& s) {
      ++builds[1];
      s.CreateObject("match")->AddComponent<FakeHubOwner>(*this, "game");
    });
    engine.scenes().Register(2, [this](eng::Scene& s) {
      ++builds[2];
      s.CreateObject("tutorial");
    });
    engine.scenes().Register(3, [this](eng::Scene& s) {
      ++builds[3];
      s.CreateObject("no hubs here");
    });
    {
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* root = engine.CreateObject("scene loader");
      loader = root->AddComponent<SceneLoader>();
      blocker = root->CreateChild("blocker");
      left = root->CreateChild("left")->AddComponent<eng::ui::Image>();
      right = root->CreateChild("right")->AddComponent<eng::ui::Image>();
      LeftRect()->SetAnchorMax({0.5f, 1});  // closed, as drawn in the scene
      RightRect()->SetAnchorMin({0.5f, 0});
      loader->rayCastBlocker = blocker;
      loader->leftSideTransition = left;
      loader->rightSideTransition = right;
      analytics = root->AddComponent<GameAnalyticsManager>(sink, "");
      caller = root->AddComponent<Caller>();
    }
    analytics->events.OnSecondGameStartedIsTriggered = true;
  }
  void TearDown() override { engine.scenes().DestroyAll(); }  // before the sink goes

  eng::ui::RectTransform* LeftRect() { return eng::ui::RectTransform::Of(left->gameObject()); }
  eng::ui::RectTransform* RightRect() { return eng::ui::RectTransform::Of(right->gameObject()); }
  float LeftEdge() { return LeftRect()->anchorMax().x; }    // 0 open, 0.5 closed
  float RightEdge() { return RightRect()->anchorMin().x; }  // 1 open, 0.5 closed
  bool CurtainsOpen() {
    return LeftRect()->anchorMax() == eng::ui::Vec2(0, 1) &&
           RightRect()->anchorMin() == eng::ui::Vec2(1, 0);
  }
  std::vector<int> Loaded() {
    std::vector<int> out;
    for (eng::Scene* s : engine.scenes().LoadedScenes())
      if (s->index() != eng::Scene::kPersistentScene) out.push_back(s->index());
    return out;
  }
  int Active() { return engine.scenes().ActiveSceneIndex(); }

  // Puts the app in `scene` without the loader; 2 is the tutorial made active over scene 0.
  void Enter(int scene) {
    engine.scenes().LoadScene(scene == 2 ? 0 : scene);
    Frame();
    if (scene == 2) {
      engine.scenes().LoadScene(2, eng::LoadSceneMode::Additive);
      Frame();
      engine.scenes().SetActiveScene(engine.scenes().GetLoadedScene(2));
    }
    journal.clear();
    held.clear();
  }
  // Releases the disposal callbacks held so far, first asked first.
  void ReleaseOne() {
    auto callback = std::move(held.front());
    held.erase(held.begin());
    callback();
  }

  void OnDispose(const std::string& name, std::function<void()> callback) {
    journal.push_back(name);
    skippedBeforeDisposal[name] = analytics->events.OnSecondGameFinishedIsTriggered;
    if (answer == Answer::AtOnce)
      callback();
    else
      held.push_back(std::move(callback));
  }
  friend struct FakeHubOwner;

  platform::analytics::RecordingAnalyticsSink sink;
  SceneLoader* loader = nullptr;
  eng::GameObject* blocker = nullptr;
  eng::ui::Image* left = nullptr;
  eng::ui::Image* right = nullptr;
  GameAnalyticsManager* analytics = nullptr;
  Caller* caller = nullptr;
  std::map<int, int> builds;
  Answer answer = Answer::AtOnce;
  std::vector<std::string> journal;  // owners asked to dispose, in order
  std::map<std::string, bool> skippedBeforeDisposal;
  std::vector<std::function<void()>> held;
};

void FakeHubOwner::DisposeSignalR(std::function<void()> callback) {
  test.OnDispose(name, std::move(callback));
}

TEST_F(SceneLoaderTest, CreatedWithTheBlockerHiddenAndTheCurtainsOpen) {
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_TRUE(CurtainsOpen());
  EXPECT_EQ(SceneLoader::Instance(), loader);
}

TEST_F(SceneLoaderTest, EachRouteDisposesItsScenesHubsThenChanges) {
  struct Route {
    const char* name;
    int from;
    Answer answer;
    int to;
    std::vector<std::string> disposed;
    bool curtains;
    bool restStopped;
    std::vector<int> loadedAfter;
    int activeAfter;
  };
  const Route routes[] = {
      {"restart in scene 0 with no clients",
       0,
       Answer::AtOnce,
       0,
       {"main", "group"},
       false,
       true,
       {0},
       0},
      {"menu to match", 0, Answer::Later, 1, {"main", "group"}, true, true, {1}, 1},
      {"match to menu", 1, Answer::Later, 0, {"game"}, true, true, {0}, 0},
      {"menu to tutorial", 0, Answer::Later, 2, {}, true, false, {0, 2}, 0},
      {"tutorial active, back to the menu",
       2,
       Answer::Later,
       0,
       {"main", "group"},
       false,
       true,
       {0},
       0},
      {"a scene without hub owners", 3, Answer::Later, 0, {}, true, true, {0}, 0},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    Enter(r.from);
    answer = r.answer;
    skippedBeforeDisposal.clear();
    runner->StartTask([]() -> eng::Task { co_await eng::WaitUntil{[] { return false; }}; }());
    caller->StartTask(handler->GetHttpRequest<Payload>(
        "Slow", {}, [](const ApiResultModel<Payload>&) { ADD_FAILURE() << "stopped calls end"; },
        {}, nullptr));
    ASSERT_EQ(handler->ActiveRequestCount(), 1);
    const int leaving = r.from == 2 ? 0 : r.from;
    const int buildsBefore = builds[r.to];

    loader->LoadScene(r.to);
    bool blockerShown = false;
    float leftMost = 0, rightLeast = 1;
    for (int frame = 0; loader->busy() && frame < 600; ++frame) {
      if (!held.empty() && frame % 3 == 2) {
        // Nothing moves while a disposal is still out.
        EXPECT_FALSE(blocker->activeSelf());
        EXPECT_TRUE(CurtainsOpen());
        EXPECT_EQ(Active(), leaving);
        EXPECT_EQ(builds[r.to], buildsBefore);
        ReleaseOne();
      }
      Frame();
      blockerShown = blockerShown || blocker->activeSelf();
      leftMost = std::max(leftMost, LeftEdge());
      rightLeast = std::min(rightLeast, RightEdge());
    }
    EXPECT_FALSE(loader->busy());
    engine.Step(SceneLoader::kCurtainSeconds);  // the curtains finish opening
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(journal, r.disposed);
    EXPECT_EQ(blockerShown, r.curtains);
    EXPECT_EQ(leftMost == 0.5f && rightLeast == 0.5f, r.curtains);
    EXPECT_TRUE(CurtainsOpen());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(Loaded(), r.loadedAfter);
    EXPECT_EQ(Active(), r.activeAfter);
    EXPECT_EQ(builds[r.to], buildsBefore + 1);
    EXPECT_EQ(handler->ActiveRequestCount(), r.restStopped ? 0 : 1);
    EXPECT_EQ(runner->RunningTaskCount(), 0);  // the shared starter's tasks end after every load
    EXPECT_EQ(loader->pendingDisconnections, 0);
    for (const auto& [owner, skipped] : skippedBeforeDisposal)
      EXPECT_EQ(skipped, owner == "game") << owner;  // leaving the match: analytics first
    handler->StopAllRequests();
    caller->StopAllTasks();
    analytics->events.OnSecondGameFinishedIsTriggered = false;
  }
}

TEST_F(SceneLoaderTest, CurtainsCloseAfterTheLastDisposalAndOpenThreeFramesAfterTheLoad) {
  Enter(0);
  answer = Answer::Later;
  loader->LoadScene(1);
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(held.size(), 2u);
  ReleaseOne();
  Frame();
  EXPECT_FALSE(blocker->activeSelf());
  ReleaseOne();
  EXPECT_TRUE(blocker->activeSelf());  // the last disposal starts the change at once
  const double closing = engine.clock().time();
  Frame();
  EXPECT_GT(LeftEdge(), 0);
  EXPECT_LT(RightEdge(), 1);
  while (Active() != 1 && engine.clock().time() - closing < 2) {
    EXPECT_EQ(Active(), 0);
    Frame();
  }
  ASSERT_EQ(Active(), 1);
  EXPECT_GE(engine.clock().time() - closing, SceneLoader::kCurtainSeconds);
  EXPECT_EQ(LeftEdge(), 0.5f);
  EXPECT_EQ(RightEdge(), 0.5f);
  for (int i = 0; i < 2; ++i) {
    Frame();
    EXPECT_EQ(LeftEdge(), 0.5f);
    EXPECT_TRUE(blocker->activeSelf());
  }
  Frame();  // the third frame after the load
  EXPECT_LT(LeftEdge(), 0.5f);
  EXPECT_GT(RightEdge(), 0.5f);
  EXPECT_FALSE(blocker->activeSelf());
  engine.Step(SceneLoader::kCurtainSeconds);
  Frame();
  EXPECT_TRUE(CurtainsOpen());
}

TEST_F(SceneLoaderTest, ADisposalThatNeverCallsBackIsGivenUpAfterTheBound) {
  Enter(1);
  answer = Answer::Later;
  eng::LogCapture logs;
  loader->LoadScene(0);
  ASSERT_EQ(held.size(), 1u);
  const int menuBuilds = builds[0];
  for (double waited = 0; waited < SceneLoader::kDisposalWaitSeconds - 0.5; waited += 0.5) {
    engine.Step(0.5);
    EXPECT_EQ(Active(), 1);
    EXPECT_FALSE(blocker->activeSelf());
  }
  EXPECT_FALSE(logs.Contains(SceneLoader::kDisposalsUnanswered));
  engine.Step(0.5);
  EXPECT_TRUE(
      logs.Contains("SceneLoader: 1" + std::string(SceneLoader::kDisposalsUnanswered) + "5 s"));
  EXPECT_TRUE(blocker->activeSelf());
  for (int i = 0; i < 200 && loader->busy(); ++i) Frame();
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(builds[0], menuBuilds + 1);
  // The late answer changes nothing.
  ReleaseOne();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(loader->busy());
  EXPECT_EQ(builds[0], menuBuilds + 1);
}

TEST_F(SceneLoaderTest, RestartsAndMissingInstancesGoThroughTheLoader) {
  const std::pair<const char*, std::function<void()>> triggers[] = {
      {"missing instance", [] { EXPECT_EQ(SetFPS::Instance(), nullptr); }},
      {"refused token", [this] { pump->settings.loadScene(0); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    Enter(1);
    eng::LogCapture logs;
    const int menuBuilds = builds[0];
    trigger();
    EXPECT_EQ(journal, std::vector<std::string>{"game"});
    for (int i = 0; i < 300 && loader->busy(); ++i) Frame();
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(builds[0], menuBuilds + 1);
    if (std::string(name) == "missing instance") {
      EXPECT_TRUE(logs.Contains(MissingInstanceLine("SetFPS")));
    }
  }
}

TEST_F(SceneLoaderTest, ALoadAskedForDuringAChangeFollowsIt) {
  Enter(0);
  loader->LoadScene(1);
  Frame();
  ASSERT_TRUE(loader->busy());
  loader->LoadScene(0);
  for (int i = 0; i < 600 && loader->busy(); ++i) Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"main", "group", "game"}));
  EXPECT_EQ(builds[1], 1);
  EXPECT_EQ(Active(), 0);
  engine.Step(SceneLoader::kCurtainSeconds);
  EXPECT_TRUE(CurtainsOpen());
}

}  // namespace
}  // namespace brimble::testing
