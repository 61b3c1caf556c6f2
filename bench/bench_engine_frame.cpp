// The cost of one engine frame with a scene of 2,000 objects (a tree, each with a component
// that does a little work every frame), 200 running tweens and 100 waiting tasks; and of the
// same tree when most of it has no per-frame work.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using namespace eng;

constexpr int kRoots = 20;
constexpr int kChildren = 9;
constexpr int kGrandchildren = 10;  // 20 x (1 + 9 + 9 x 10) = 2,000 objects
constexpr int kTweens = 200;
constexpr int kTasks = 100;
constexpr double kFrame = 1.0 / 60.0;

struct Spinner : Component {
  float speed = 90;
  float angle = 0;
  float scale = 1;
  void Update() override {
    angle += speed * time().deltaTime();
    if (angle >= 360) angle -= 360;
  }
};

// Waits a frame, then a twentieth of a second, over and over.
struct Waiter : Component {
  int rounds = 0;
  void Start() override { StartTask(Loop()); }
  Task Loop() {
    for (;;) {
      co_await NextFrame{};
      co_await Seconds{0.05};
      ++rounds;
    }
  }
};

void BuildScene(Engine& engine, std::vector<Spinner*>& spinners) {
  Engine::ConstructionScope scope(engine);
  auto add = [&](GameObject* go) { spinners.push_back(go->AddComponent<Spinner>()); };
  for (int r = 0; r < kRoots; ++r) {
    GameObject* root = engine.CreateObject("root" + std::to_string(r));
    add(root);
    for (int c = 0; c < kChildren; ++c) {
      GameObject* child = root->CreateChild("child" + std::to_string(c));
      add(child);
      for (int g = 0; g < kGrandchildren; ++g) add(child->CreateChild("leaf" + std::to_string(g)));
    }
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Engine engine;
  std::vector<Spinner*> spinners;
  BuildScene(engine, spinners);
  for (int i = 0; i < kTasks; ++i)
    spinners[static_cast<size_t>(i) * 7]->gameObject().AddComponent<Waiter>();
  for (int i = 0; i < kTweens; ++i) {
    Spinner* s = spinners[static_cast<size_t>(i) * 10];
    engine.tweens()
        .To([s] { return s->scale; }, [s](float v) { s->scale = v; }, 2.0f,
            0.5f + 0.01f * static_cast<float>(i))
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(s->AliveToken());
  }
  engine.Step(kFrame);  // Start runs and the tasks reach their first waits

  for (auto _ : state) engine.Frame(kFrame);

  if (engine.tweens().ActiveCount() != kTweens || engine.tasks().RunningCount() != kTasks)
    state.SkipWithError("the workload shrank while measuring");
  state.counters["objects"] = static_cast<double>(spinners.size());
  state.counters["tweens"] = engine.tweens().ActiveCount();
  state.counters["tasks"] = engine.tasks().RunningCount();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame);

// Most of a built screen has nothing to do in a frame: the same 2,000 objects, each with a
// component without per-frame work, and one in ten also spinning.
struct Still : Component {
  int value = 0;
};

void BM_EngineFrameMostlyAtRest(benchmark::State& state) {
  Engine engine;
  int spinning = 0;
  {
    Engine::ConstructionScope scope(engine);
    int n = 0;
    for (int r = 0; r < kRoots; ++r) {
      GameObject* root = engine.CreateObject("root" + std::to_string(r));
      std::vector<GameObject*> objects{root};
      for (int c = 0; c < kChildren; ++c) {
        GameObject* child = root->CreateChild("child" + std::to_string(c));
        objects.push_back(child);
        for (int g = 0; g < kGrandchildren; ++g)
          objects.push_back(child->CreateChild("leaf" + std::to_string(g)));
      }
      for (GameObject* o : objects) {
        o->AddComponent<Still>();
        if (n++ % 10 == 0) {
          o->AddComponent<Spinner>();
          ++spinning;
        }
      }
    }
  }
  engine.Step(kFrame);

  for (auto _ : state) engine.Frame(kFrame);

  state.counters["spinning"] = spinning;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrameMostlyAtRest);

}  // namespace

BENCHMARK_MAIN();
