#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace eng {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  void Awake() override { j_.push_back(tag_ + ":awake"); }
  void OnEnable() override { j_.push_back(tag_ + ":enable"); }
  void Start() override { j_.push_back(tag_ + ":start"); }
  void Update() override { j_.push_back(tag_ + ":update"); }
  void OnDisable() override { j_.push_back(tag_ + ":disable"); }
  void OnDestroy() override { j_.push_back(tag_ + ":destroy"); }

 private:
  Journal& j_;
  std::string tag_;
};

TEST(Lifecycle, CreatedThenEnabledThenStartedBeforeFirstUpdate) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* go = engine.CreateObject("a");
  go->AddComponent<Recorder>(j, "a");
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
  engine.Step(0.016);
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update"}));
  engine.Step(0.016);
  EXPECT_EQ(j.back(), "a:update");
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:start"), 1);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* parent = engine.CreateObject("p");
  parent->SetActive(false);
  GameObject* child = parent->CreateChild("c");
  child->AddComponent<Recorder>(j, "c");
  engine.Step(0.016);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c:awake", "c:enable"}));
  parent->SetActive(false);
  EXPECT_EQ(j.back(), "c:disable");
}

TEST(Lifecycle, DestroyRunsAtEndOfFrameChildrenFirstDisabledBeforeDestroyed) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* parent = engine.CreateObject("p");
  parent->AddComponent<Recorder>(j, "p");
  parent->CreateChild("c")->AddComponent<Recorder>(j, "c");
  engine.Step(0.016);
  j.clear();
  Handle<GameObject> handle(parent);
  parent->Destroy();
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Step(0.016);
  EXPECT_FALSE(handle);
  EXPECT_EQ(j,
            (Journal{"p:update", "c:update", "c:disable", "c:destroy", "p:disable", "p:destroy"}));
}

TEST(Lifecycle, ConstructionScopeDefersAwakeUntilWired) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* target = nullptr;
  struct Wired : Component {
    GameObject** seen = nullptr;
    GameObject* ref = nullptr;
    void Awake() override { *seen = ref; }
  };
  Wired* w = nullptr;
  {
    Engine::ConstructionScope scope(engine);
    w = engine.CreateObject("w")->AddComponent<Wired>();
    w->seen = &target;
    w->ref = engine.CreateObject("ref");
  }
  EXPECT_EQ(target, w->ref);
}

TEST(Lifecycle, ARootThatGoesPersistentInAwakeDoesNotHideTheNextRoot) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  struct Persistent : Component {
    void Awake() override { engine().DontDestroyOnLoad(&gameObject()); }
  };
  engine.scenes().Register(0, [&](Scene& s) {
    s.CreateObject("managers")->AddComponent<Persistent>();
    s.CreateObject("canvas")->AddComponent<Recorder>(j, "canvas");
    s.CreateObject("popup")->AddComponent<Recorder>(j, "popup");
  });
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  EXPECT_NE(std::find(j.begin(), j.end(), "canvas:awake"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "popup:awake"), j.end());
}

TEST(Lifecycle, ScenesLoadOnALaterFrameAndSingleLoadReplacesOthers) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  engine.scenes().Register(
      0, [&](Scene& s) { s.CreateObject("zero")->AddComponent<Recorder>(j, "0"); });
  engine.scenes().Register(
      2, [&](Scene& s) { s.CreateObject("two")->AddComponent<Recorder>(j, "2"); });
  std::vector<std::pair<int, int>> changes;
  engine.scenes().OnActiveSceneChanged([&](Scene* a, Scene* b) {
    changes.push_back({a ? a->index() : -9, b ? b->index() : -9});
  });

  SceneOperation op = engine.scenes().LoadScene(0);
  EXPECT_FALSE(op.IsDone());
  EXPECT_TRUE(j.empty());
  engine.Step(0.016);
  EXPECT_TRUE(op.IsDone());
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);

  engine.scenes().LoadScene(2, LoadSceneMode::Additive);
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);  // additive keeps the active scene
  EXPECT_NE(engine.scenes().GetLoadedScene(2), nullptr);

  j.clear();
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().GetLoadedScene(2), nullptr);
  EXPECT_NE(std::find(j.begin(), j.end(), "2:destroy"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "0:awake"), j.end());
  EXPECT_EQ(changes.front(), (std::pair<int, int>{-9, 0}));
}

TEST(Lifecycle, PersistentObjectsSurviveSceneLoads) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* keeper = nullptr;
  engine.scenes().Register(0, [&](Scene& s) {
    if (!keeper) {
      keeper = s.CreateObject("keeper");
      keeper->AddComponent<Recorder>(j, "k");
      s.engine().DontDestroyOnLoad(keeper);
    }
  });
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  Handle<GameObject> h(keeper);
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  EXPECT_TRUE(h);
  EXPECT_EQ(std::count(j.begin(), j.end(), "k:destroy"), 0);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), keeper->GetComponent<Recorder>());
}

TEST(Lifecycle, FindByTypeHonoursInactiveFlagAndTreeQueries) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* root = engine.CreateObject("root");
  GameObject* hidden = root->CreateChild("hidden");
  hidden->SetActive(false);
  Recorder* r = hidden->AddComponent<Recorder>(j, "h");
  GameObject* leaf = hidden->CreateChild("leaf");
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(true), r);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true), r);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(false), nullptr);
}

TEST(Lifecycle, FindSystemPrefersARootAndFallsBackToTheWholeTree) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* menu = engine.CreateObject("menu");
  Recorder* nested = menu->CreateChild("page")->AddComponent<Recorder>(j, "n");
  // Only a nested one: found the way FindObjectOfType finds it.
  EXPECT_EQ(engine.FindSystemOfType<Recorder>(), nested);
  GameObject* ui = engine.CreateObject("ui");
  Recorder* system = ui->AddComponent<Recorder>(j, "s");
  EXPECT_EQ(engine.FindSystemOfType<Recorder>(), system);
  // An inactive root is passed over unless inactive objects are asked for.
  ui->SetActive(false);
  EXPECT_EQ(engine.FindSystemOfType<Recorder>(), nested);
  EXPECT_EQ(engine.FindSystemOfType<Recorder>(true), system);
}

TEST(Lifecycle, ReparentingKeepsOrderAndFollowsActiveState) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  b->SetActive(false);
  GameObject* x = a->CreateChild("x");
  a->CreateChild("y");
  x->AddComponent<Recorder>(j, "x");
  x->SetParent(b);
  EXPECT_EQ(j.back(), "x:disable");
  EXPECT_EQ(a->childCount(), 1);
  x->SetParent(a, 0);
  EXPECT_EQ(j.back(), "x:enable");
  EXPECT_EQ(x->siblingIndex(), 0);
  x->SetAsLastSibling();
  EXPECT_EQ(a->GetChild(1), x);
}

TEST(Lifecycle, ActiveInHierarchyFollowsEveryChangeDeepInTheTree) {
  Engine engine;
  GameObject* root = engine.CreateObject("root");
  GameObject* mid = root->CreateChild("mid");
  GameObject* leaf = mid->CreateChild("leaf");
  GameObject* off = engine.CreateObject("off");
  off->SetActive(false);
  // Each step, then whether mid and leaf are active in the hierarchy.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool mid, leaf;
  };
  const Step steps[] = {
      {"root off", [&] { root->SetActive(false); }, false, false},
      {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
      {"root on, leaf still off", [&] { root->SetActive(true); }, true, false},
      {"leaf on", [&] { leaf->SetActive(true); }, true, true},
      {"mid moved under an inactive root", [&] { mid->SetParent(off); }, false, false},
      {"that root on", [&] { off->SetActive(true); }, true, true},
      {"that root off again", [&] { off->SetActive(false); }, false, false},
      {"mid made a root of its own", [&] { mid->SetParent(nullptr); }, true, true},
      {"mid persistent", [&] { engine.DontDestroyOnLoad(mid); }, true, true},
      {"back under root", [&] { mid->SetParent(root); }, true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(mid->activeInHierarchy(), s.mid);
    EXPECT_EQ(leaf->activeInHierarchy(), s.leaf);
    // A child made now starts as its new parent is.
    EXPECT_EQ(leaf->CreateChild("fresh")->activeInHierarchy(), s.leaf);
  }
}

TEST(Lifecycle, PauseFocusAndQuitReachAwokenComponents) {
  Engine engine;
  struct App : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  App* app = engine.CreateObject("app")->AddComponent<App>();
  engine.Pause(true);
  engine.Focus(false);
  engine.Quit();
  EXPECT_EQ(app->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace eng
