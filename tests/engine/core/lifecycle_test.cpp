/*
 * Runs a real Engine frame by frame and checks which component callbacks ran, and in what order.
 * Two probe components, Recorder and Actor, append strings such as a:awake to a Journal held by
 * the test, which is then compared with the expected sequence. Objects come either from
 * CreateObject or from scene builders registered with scenes(), which run during a Step that
 * follows LoadScene. Some effects must be visible as soon as a call returns and others only after
 * the next Step, so the place of each check between the calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace eng {
namespace {

using Journal = std::vector<std::string>;

// Writes tag:event for six callbacks. Several recorders can share one journal, so a single vector
// shows how the callbacks of different objects interleave.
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
  // Held by reference, so the journal must outlive the recorder. Locals are destroyed in reverse
  // order of declaration, which is why tests declare the journal before the engine.
  Journal& j_;
  std::string tag_;
};

TEST(Lifecycle, CreatedThenEnabledThenStartedBeforeFirstUpdate) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* go = engine.CreateObject("a");
  go->AddComponent<Recorder>(j, "a");
  // Awake and OnEnable have already run inside AddComponent, with no frame stepped. Start waits
  // for the first Step, where it comes just before the first Update.
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
  engine.Step(0.016);
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update"}));
  // A second frame tells a once-only Start from one that runs each frame: the journal grows by
  // another update while the count of a:start stays at 1.
  engine.Step(0.016);
  EXPECT_EQ(j.back(), "a:update");
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:start"), 1);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* parent = engine.CreateObject("p");
  // Switched off before the child exists, so the child is inactive through its parent although its
  // own flag was not touched.
  parent->SetActive(false);
  GameObject* child = parent->CreateChild("c");
  child->AddComponent<Recorder>(j, "c");
  engine.Step(0.016);
  EXPECT_TRUE(j.empty());
  // Waking happens inside SetActive: both entries are there without another Step. Start is missing
  // from the list because no frame has run since.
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
  // Drops the entries from waking and from the first frame, so the final comparison covers just
  // the frame in which the objects go.
  j.clear();
  Handle<GameObject> handle(parent);
  // Only requests the destruction. The next Step still updates parent and child, then tears them
  // down, so the handle reads true here and false after that Step.
  parent->Destroy();
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Step(0.016);
  EXPECT_FALSE(handle);
  // Updates go parent first, in the order the components were added, while teardown goes child
  // first. Each object finishes its disable and destroy pair before the next one begins.
  EXPECT_EQ(j,
            (Journal{"p:update", "c:update", "c:disable", "c:destroy", "p:disable", "p:destroy"}));
}

TEST(Lifecycle, ConstructionScopeDefersAwakeUntilWired) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  GameObject* target = nullptr;
  // Awake copies ref through seen into the test's local, which records what the fields held at the
  // moment Awake ran.
  struct Wired : Component {
    GameObject** seen = nullptr;
    GameObject* ref = nullptr;
    void Awake() override { *seen = ref; }
  };
  Wired* w = nullptr;
  {
    // Without the scope Awake would run inside AddComponent, while seen is still null, and would
    // write through a null pointer. The scope holds it back until the closing brace, after both
    // fields are set.
    Engine::ConstructionScope scope(engine);
    w = engine.CreateObject("w")->AddComponent<Wired>();
    w->seen = &target;
    w->ref = engine.CreateObject("ref");
  }
  EXPECT_EQ(target, w->ref);
}

TEST(Lifecycle, AFrameInsideAConstructionScopeStartsNothingNotYetAwake) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  {
    Engine::ConstructionScope scope(engine);
    engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    // The component exists but its Awake is still pending, so this frame must pass it over
    // altogether: no start and no update ahead of awake.
    engine.Step(0.016);
    EXPECT_TRUE(j.empty());
  }
  // Leaving the scope delivers awake and enable at once. Start and update follow in the next Step,
  // as for an object made outside a scope.
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
  engine.Step(0.016);
  EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update"}));
}

TEST(Lifecycle, ARootThatGoesPersistentInAwakeDoesNotHideTheNextRoot) {
  Journal j;  // outlives the engine, whose shut-down still reports
  Engine engine;
  // Makes its own root persistent while the loaded roots are being woken. A loop that lost its
  // place at that moment would skip canvas, the root right after it; popup, one further on, shows
  // that waking carries on to the end.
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
  // Pairs of the scene before and the scene after each change, with -9 written where the pointer
  // is null. The first load has no scene before it, so it gives {-9, 0}.
  std::vector<std::pair<int, int>> changes;
  engine.scenes().OnActiveSceneChanged([&](Scene* a, Scene* b) {
    changes.push_back({a ? a->index() : -9, b ? b->index() : -9});
  });

  // LoadScene only queues the work. Until the next Step the operation is not done and the builder
  // has not run, so the journal is still empty.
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

  // Empties the journal so that the 0:awake found below can come only from the second build of
  // scene 0, not from the first.
  j.clear();
  // With no mode given the load replaces what is loaded: scene 2 is destroyed and scene 0 is built
  // afresh, even though scene 0 was already the active one.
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
    // The builder runs again on the second load. The guard keeps it from making another keeper, so
    // the one from the first load is the only Recorder left for FindObjectOfType to find.
    if (!keeper) {
      keeper = s.CreateObject("keeper");
      keeper->AddComponent<Recorder>(j, "k");
      s.engine().DontDestroyOnLoad(keeper);
    }
  });
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  // Watches the object without owning it. It would read false after the second load if that load
  // had destroyed the keeper.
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
  // The leaf carries no Recorder itself, so GetComponentInParent has to climb to hidden. With the
  // flag true it returns r; with false it passes r over, because hidden is inactive.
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
  // Sits on page, a child of menu, so it is not on a root. FindSystemOfType returns it only while
  // no eligible root has a Recorder.
  Recorder* nested = menu->CreateChild("page")->AddComponent<Recorder>(j, "n");
  // Only a nested one: found the way FindObjectOfType finds it.
  EXPECT_EQ(engine.FindSystemOfType<Recorder>(), nested);
  GameObject* ui = engine.CreateObject("ui");
  Recorder* system = ui->AddComponent<Recorder>(j, "s");
  // The recorder on a root wins although the nested one was added earlier, so the answer does not
  // depend on the order of creation.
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
  // Inactive, so moving x under it and back also switches x off and on. That lets the test watch
  // the active state and the sibling order together.
  b->SetActive(false);
  GameObject* x = a->CreateChild("x");
  a->CreateChild("y");
  x->AddComponent<Recorder>(j, "x");
  // The disable is reported within SetParent, with no Step needed. Only y is left under a, hence a
  // child count of 1.
  x->SetParent(b);
  EXPECT_EQ(j.back(), "x:disable");
  EXPECT_EQ(a->childCount(), 1);
  // The second argument is the place among the siblings. Index 0 puts x ahead of y, and
  // SetAsLastSibling below then leaves y at 0 and x at 1.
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
  // The steps build on one another: each starts from the tree the one before it left, so they
  // can't be reordered or removed singly. For example, leaf stays off after root comes back on,
  // because its own flag was cleared one step earlier.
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

// A component whose Start, Update and LateUpdate are written down and may act on others.
class Actor : public Component {
 public:
  Actor(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  // A one-shot action that runs inside this component's next Update, which lets a test change
  // other components in the middle of a pass.
  std::function<void()> onUpdate;
  void Start() override { j_.push_back(tag_ + ":start"); }
  void Update() override {
    j_.push_back(tag_ + ":update");
    // The member is emptied before the call, so the action runs in a single frame. The function
    // being run lives in the local act, so an action may also set a new onUpdate for the next
    // frame.
    if (auto act = std::exchange(onUpdate, nullptr)) act();
  }
  void LateUpdate() override { j_.push_back(tag_ + ":late"); }
  // Takes the component out of both Update and LateUpdate without disabling it. Wake puts it back.
  void Rest() { SetNeedsUpdate(false); }
  void Wake() { SetNeedsUpdate(true); }

 private:
  Journal& j_;
  std::string tag_;
};

TEST(Lifecycle, PassesKeepTheOrderComponentsWereAddedInAsTheyJoinAndLeaveMidFrame) {
  // a, b and c are on three objects made in that order; one change happens during a's or c's
  // Update of the second frame, and the journal of that frame is checked.
  struct Case {
    const char* what;
    // Called between the first and the second frame. It may change things at once or leave an
    // action in onUpdate. Lambdas that capture these reference parameters by reference refer to
    // the components and the journal themselves, so they stay valid after arrange returns.
    std::function<void(Actor& a, Actor& b, Actor& c, Journal& j)> arrange;
    Journal frame;
  };
  // One rule lies behind most rows: a pass visits components in the order they were added, and a
  // component that joins mid-pass is visited only if its place is still ahead. LateUpdate is a
  // pass of its own and picks up those that came too late for Update.
  const Case cases[] = {
      {"all three",
       [](Actor&, Actor&, Actor&, Journal&) {},
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"a disables b: b misses the rest of the frame",
       [](Actor& a, Actor& b, Actor&, Journal&) { a.onUpdate = [&] { b.SetEnabled(false); }; },
       {"a:update", "c:update", "a:late", "c:late"}},
      {"a enables b, which is ahead of the pass: b updates in it",
       [](Actor& a, Actor& b, Actor&, Journal&) {
         b.SetEnabled(false);
         // a runs first, so b's place has not been reached. b rejoins there, between a and c, and
         // not at the end.
         a.onUpdate = [&] { b.SetEnabled(true); };
       },
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"c enables a, which the pass has left behind: a waits for LateUpdate",
       [](Actor& a, Actor&, Actor& c, Journal&) {
         a.SetEnabled(false);
         // c runs last, when a's place is already behind, so a gets no update in this frame. It is
         // back at the front of the LateUpdate pass.
         c.onUpdate = [&] { a.SetEnabled(true); };
       },
       {"b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"c disables then enables a: nothing twice",
       [](Actor& a, Actor&, Actor& c, Journal&) {
         // a has already updated by now. Leaving and joining again must give neither a second
         // a:update nor a doubled a:late.
         c.onUpdate = [&] {
           a.SetEnabled(false);
           a.SetEnabled(true);
         };
       },
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"a rests: its LateUpdate goes too",
       [](Actor& a, Actor&, Actor&, Journal&) { a.onUpdate = [&] { a.Rest(); }; },
       {"a:update", "b:update", "c:update", "b:late", "c:late"}},
      {"c wakes a resting a: back from LateUpdate on",
       [](Actor& a, Actor&, Actor& c, Journal&) {
         a.Rest();
         c.onUpdate = [&] { a.Wake(); };
       },
       {"b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"a destroys b: b still has this frame",
       [](Actor& a, Actor& b, Actor&, Journal&) { a.onUpdate = [&] { b.Destroy(); }; },
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"a adds a component: it starts on the next frame, not this one",
       [](Actor& a, Actor&, Actor&, Journal& j) {
         // The new component logs under d, and no d entry is expected in this frame, not even from
         // LateUpdate.
         a.onUpdate = [&] { a.gameObject().AddComponent<Actor>(j, "d"); };
       },
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
      {"a deactivates c's object and activates it again",
       [](Actor& a, Actor&, Actor& c, Journal&) {
         a.onUpdate = [&] {
           // c is still ahead of the pass when it leaves and returns, so it updates once, in its
           // usual place.
           c.gameObject().SetActive(false);
           c.gameObject().SetActive(true);
         };
       },
       {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Journal j;
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Actor>(j, "a");
    auto* b = engine.CreateObject("b")->AddComponent<Actor>(j, "b");
    auto* c = engine.CreateObject("c")->AddComponent<Actor>(j, "c");
    // Uses up the starts, so the frame under test holds only updates and late updates. It also
    // shows that the passes do not interleave: every start comes before the first update, and
    // every update before the first late.
    engine.Step(0.016);
    EXPECT_EQ(j, (Journal{"a:start", "b:start", "c:start", "a:update", "b:update", "c:update",
                          "a:late", "b:late", "c:late"}));
    k.arrange(*a, *b, *c, j);
    j.clear();
    engine.Step(0.016);
    EXPECT_EQ(j, k.frame);
  }
}

TEST(Lifecycle, StartRunsInTheOrderComponentsWereAddedWhateverOrderTheyWokeIn) {
  Journal j;
  Engine engine;
  GameObject* first = engine.CreateObject("first");
  first->SetActive(false);
  // Its object is inactive, so it is added first but wakes only after second has woken. The
  // journal must follow the order of adding.
  first->AddComponent<Actor>(j, "first");
  engine.CreateObject("second")->AddComponent<Actor>(j, "second");
  first->SetActive(true);  // woken after second, added before it
  engine.Step(0.016);
  EXPECT_EQ(j, (Journal{"first:start", "second:start", "first:update", "second:update",
                        "first:late", "second:late"}));
  // A component that is disabled before its first frame starts once it is enabled again.
  j.clear();
  auto* late = engine.CreateObject("late")->AddComponent<Actor>(j, "late");
  // Disabled before any frame reaches it. The pending start must be neither run nor lost, and is
  // delivered in the first frame after the component is enabled again.
  late->SetEnabled(false);
  engine.Step(0.016);
  EXPECT_EQ(std::count(j.begin(), j.end(), "late:start"), 0);
  late->SetEnabled(true);
  engine.Step(0.016);
  EXPECT_EQ(std::count(j.begin(), j.end(), "late:start"), 1);
}

TEST(Lifecycle, OnlyComponentsWithPerFrameWorkStayInTheFramesPasses) {
  Journal j;
  Engine engine;
  // Overrides no per-frame callback, so a hundred of them must leave the pass sizes as they would
  // be with none.
  struct Still : Component {};
  struct LateOnly : Component {
    int lates = 0;
    void LateUpdate() override { ++lates; }
  };
  GameObject* go = engine.CreateObject("go");
  for (int i = 0; i < 100; ++i) go->CreateChild("still")->AddComponent<Still>();
  auto* late = go->AddComponent<LateOnly>();
  auto* actor = go->AddComponent<Actor>(j, "actor");
  // Two frames: the first uses up the starts, leaving that count at 0, and LateOnly runs in both,
  // so lates is 2.
  engine.StepFrames(2);
  Engine::PassSizes sizes = engine.passSizes();
  EXPECT_EQ(sizes.starts, 0u);
  EXPECT_EQ(sizes.updates, 1u);      // the actor
  EXPECT_EQ(sizes.lateUpdates, 2u);  // the actor and LateOnly
  EXPECT_EQ(late->lates, 2);
  // Resting takes the actor out of both passes. updates falls from 1 to 0 and lateUpdates from 2
  // to 1, with LateOnly the one that remains.
  actor->Rest();
  engine.Step(0.016);
  EXPECT_EQ(engine.passSizes().updates, 0u);
  EXPECT_EQ(engine.passSizes().lateUpdates, 1u);
  // Disabled and destroyed components leave; a resting one stays out when enabled again.
  late->SetEnabled(false);
  actor->SetEnabled(false);
  // Enabling does not cancel Rest. With LateOnly disabled as well, the LateUpdate pass is empty,
  // and that shows without a Step.
  actor->SetEnabled(true);
  EXPECT_EQ(engine.passSizes().lateUpdates, 0u);
  late->SetEnabled(true);
  EXPECT_EQ(engine.passSizes().lateUpdates, 1u);
  go->Destroy();
  engine.Step(0.016);
  EXPECT_EQ(engine.passSizes().lateUpdates, 0u);
  EXPECT_EQ(engine.passSizes().starts, 0u);
}

TEST(Lifecycle, PauseFocusAndQuitReachAwokenComponents) {
  Engine engine;
  struct App : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  // Already awake when AddComponent returns, so it receives the three notices below with no frame
  // stepped.
  App* app = engine.CreateObject("app")->AddComponent<App>();
  engine.Pause(true);
  engine.Focus(false);
  engine.Quit();
  EXPECT_EQ(app->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace eng
