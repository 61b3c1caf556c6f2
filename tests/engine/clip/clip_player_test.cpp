/*
 * Plays a small hand-built controller on a three-level object tree and compares the events fired,
 * the curve values shown and the clip time with worked figures. The fixture's Step advances the
 * engine in quarter seconds. The ClipPlayer then writes scale, alpha and sprite to the children
 * named by the curve paths, and sends event names to the Journal beside it on the root. That
 * journal appends to the fixture's list, which grows until a test clears it. Most tests start in
 * the looping fuse clip, the controller's default.
 */
#include "engine/clip/clip_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::clip {
namespace {

// The target list must be set before the first event, since it is used without a null check; the
// extra callback may stay empty.
class Journal : public Component, public ClipEventReceiver {
 public:
  std::vector<std::string>* lines = nullptr;
  std::function<void(std::string_view)> also;
  void OnClipEvent(std::string_view function) override {
    lines->emplace_back(function);
    // Called after the name is stored, so an event whose callback hides the object is still
    // recorded.
    if (also) also(function);
  }
};

// A bomb-like controller: a looping fuse, an explosion after a trigger while "bomb" is off,
// and a one-shot "pop" that hands over to "rest" at its end. Lengths of 1 s and quarter-second
// frames keep every time exact.
std::shared_ptr<Controller> Bomb() {
  auto c = std::make_shared<Controller>();
  c->name = "bomb";
  c->defaultClip = "fuse";
  Clip fuse{"fuse", 1, true, {}, {{0, "Spark"}, {0.5f, "Flicker"}}};
  // Values between keys are interpolated: at 0.25 s, halfway from 1 to 1.2, the scale is 1.1.
  fuse.curves.push_back({"Body", "scale", {{0, 1}, {0.5f, 1.2f}, {1, 1}}, false, {}});
  // This curve holds its value until the next key. Its values index the sprite names, so flame0
  // shows up to 0.5 s and flame1 from there to the wrap.
  fuse.curves.push_back({"Body/Flame", "frame", {{0, 0}, {0.5f, 1}}, true, {"flame0", "flame1"}});
  Clip explode{"explode", 1, false, {}, {{0.25f, "Explode"}, {1, "Exploded"}}};
  explode.curves.push_back({"Body", "alpha", {{0, 1}, {1, 0}}, false, {}});
  // The event sits exactly on the clip's end, where the clip is also left, so it checks that the
  // handover does not swallow it.
  Clip pop{"pop", 0.5f, false, {}, {{0.5f, "PopEnded"}}};
  Clip rest{"rest", 1, false, {}, {}};
  c->clips = {fuse, explode, pop, rest};
  c->parameters = {{"bomb", true}};
  c->triggers = {"explode"};
  c->transitions = {{"fuse", "explode", "explode", "bomb", false, false},
                    {"pop", "rest", "", "", true, true}};
  return c;
}

class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() {
    root = engine.CreateObject("Bomb");
    ui::RectTransform::Of(*root);
    body = root->CreateChild("Body");
    ui::RectTransform::Of(*body);
    body->AddComponent<ui::Image>();
    flame = body->CreateChild("Flame");
    ui::RectTransform::Of(*flame);
    flameImage = flame->AddComponent<ui::Image>();
    journal = root->AddComponent<Journal>();
    journal->lines = &lines;
    player = root->AddComponent<ClipPlayer>();
    // Each request makes a new sprite and notes its address, which lets FlameSprite turn the
    // pointer on the image back into a name.
    player->sprites = [this](std::string_view name) {
      auto s = std::make_shared<render::Sprite>();
      named[s.get()] = std::string(name);
      return s;
    };
    // Comes after the sprite lookup is set, because the first frame is shown at once: the table's
    // zero-frame row already expects flame0.
    player->SetController(Bomb());
  }
  void Step(int frames = 1) { engine.StepFrames(frames, 0.25); }
  float BodyScale() const { return ui::RectTransform::Of(*body)->localScale().x; }
  std::string FlameSprite() const { return named.at(flameImage->sprite().get()); }

  // The list and the map stand before the engine and so are destroyed after it; the journal's
  // pointer and the lookup's captures stay valid while the engine's objects go.
  std::vector<std::string> lines;
  std::map<const render::Sprite*, std::string> named;
  Engine engine;
  GameObject* root = nullptr;
  GameObject* body = nullptr;
  GameObject* flame = nullptr;
  ui::Image* flameImage = nullptr;
  Journal* journal = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, EventsFireOncePerLoopAtTheirTimesAndCurvesFollowTheClock) {
  struct Row {
    int frames;  // quarter seconds stepped since the last row
    std::vector<std::string> lines;
    float scale;
    const char* sprite;
  };
  // Rows build on each other: neither the clock nor the list is reset. Four frames bring the fuse
  // to 1 s, which is time 0 of the next loop, so the second Spark comes on that very frame; two
  // more reach 0.5 s and the second Flicker.
  const std::vector<Row> rows = {
      {0, {}, 1.0f, "flame0"},
      {1, {"Spark"}, 1.1f, "flame0"},  // the start's event fires on the first frame
      {1, {"Spark", "Flicker"}, 1.2f, "flame1"},
      {1, {"Spark", "Flicker"}, 1.1f, "flame1"},
      {1, {"Spark", "Flicker", "Spark"}, 1.0f, "flame0"},  // the loop wraps to 0
      {2, {"Spark", "Flicker", "Spark", "Flicker"}, 1.2f, "flame1"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    Step(rows[i].frames);
    EXPECT_EQ(lines, rows[i].lines) << "row " << i;
    EXPECT_NEAR(BodyScale(), rows[i].scale, 1e-4) << "row " << i;
    EXPECT_EQ(FlameSprite(), rows[i].sprite) << "row " << i;
  }
  EXPECT_EQ(player->CurrentClipName(), "fuse");
  EXPECT_FLOAT_EQ(player->CurrentClipLength(), 1);
}

TEST_F(ClipPlayerTest, ParametersAndTriggersChooseTheNextClip) {
  struct Row {
    const char* name;
    bool bomb;
    bool trigger;
    const char* clipAfter;
    // Whether the trigger is still pending after the first step, to be used up by the second.
    bool triggerLeft;
  };
  const std::vector<Row> rows = {
      {"trigger while the bomb is still on waits", true, true, "fuse", true},
      {"trigger with the bomb off explodes", false, true, "explode", false},
      {"bomb off without a trigger keeps burning", false, false, "fuse", false},
  };
  for (const Row& row : rows) {
    // Setting a fresh controller returns to the fuse; without it the third row would start in the
    // explosion left by the second.
    player->SetController(Bomb());
    player->SetBool("bomb", row.bomb);
    if (row.trigger) player->SetTrigger("explode");
    Step();
    EXPECT_EQ(player->CurrentClipName(), row.clipAfter) << row.name;
    // A trigger left set still fires once the condition holds.
    player->SetBool("bomb", false);
    Step();
    EXPECT_EQ(player->CurrentClipName(), row.triggerLeft ? "explode" : row.clipAfter) << row.name;
  }
}

TEST_F(ClipPlayerTest, ClipEndHandsOverAndExplosionEventsFireOnce) {
  player->Play("pop");
  // Two frames are the whole 0.5 s of pop: its last event and the change to rest happen in the
  // same step.
  Step(2);
  EXPECT_EQ(lines, (std::vector<std::string>{"PopEnded"}));
  EXPECT_EQ(player->CurrentClipName(), "rest");
  lines.clear();
  player->Play("explode");
  // Eight frames are 2 s, twice the clip's length. A clip that does not loop stays on its end, so
  // the time holds at 1, alpha at 0, and neither event repeats.
  Step(8);
  EXPECT_EQ(lines, (std::vector<std::string>{"Explode", "Exploded"}));
  EXPECT_NEAR(body->GetComponent<ui::Image>()->color().a, 0, 1e-5);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 1);
}

TEST_F(ClipPlayerTest, NormalisedStartSkipsAheadAndANegativeOneWaitsOnTheFirstFrame) {
  struct Row {
    // A fraction of the clip's length; explode lasts 1 s, so here it equals seconds.
    float start;
    int frames;
    std::vector<std::string> lines;
    float clipTime;
  };
  // An event exactly at the start time still fires, while earlier ones are skipped: starting at
  // 1.0 gives Exploded without Explode. From -0.5, three frames reach 0.25 s, just where Explode
  // lies.
  const std::vector<Row> rows = {
      {0.5f, 1, {}, 0.75f},  // from 0.5 s: the 0.25 s event already passed
      {0.2f, 1, {"Explode"}, 0.45f},
      {-0.5f, 1, {}, -0.25f},  // waits half the length
      {-0.5f, 3, {"Explode"}, 0.25f},
      {1.0f, 1, {"Exploded"}, 1.0f},  // a deadline already passed: at the end at once
  };
  for (const Row& row : rows) {
    lines.clear();
    // Playing the clip that is already current restarts it at the given point, which keeps the
    // rows independent.
    ASSERT_TRUE(player->Play("explode", row.start));
    if (row.start < 0) {
      // Checked before any step: the row before left alpha near 0.55, so Play itself must have
      // applied the first frame.
      EXPECT_NEAR(body->GetComponent<ui::Image>()->color().a, 1, 1e-5);
    }
    Step(row.frames);
    EXPECT_EQ(lines, row.lines) << "start " << row.start << " frames " << row.frames;
    EXPECT_FLOAT_EQ(player->ClipTime(), row.clipTime) << "start " << row.start;
  }
}

TEST_F(ClipPlayerTest, DisablingFreezesTheFrameAndShowingAgainStartsOver) {
  Step(1);
  float frozen = BodyScale();
  // Disabling only the component keeps clip and time. Hiding the whole object, further down, loses
  // both and returns to the default clip at 0.
  player->SetEnabled(false);
  Step(3);
  EXPECT_FLOAT_EQ(BodyScale(), frozen);
  EXPECT_FLOAT_EQ(player->ClipTime(), 0.25f);
  player->SetEnabled(true);
  Step(1);
  EXPECT_FLOAT_EQ(player->ClipTime(), 0.5f);  // goes on from where it froze

  player->Play("explode", 0.5f);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(player->CurrentClipName(), "fuse");
  EXPECT_FLOAT_EQ(player->ClipTime(), 0);
}

TEST_F(ClipPlayerTest, AnEventThatHidesTheObjectStopsTheRestOfTheFrame) {
  journal->also = [this](std::string_view f) {
    if (f == "Spark") root->SetActive(false);
  };
  // Spark fires on the first of the three frames; had the player gone on, Flicker would follow on
  // the second.
  Step(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"Spark"}));
}

TEST_F(ClipPlayerTest, MissingClipsAndNamesAreReportedOnceAndChangeNothing) {
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&errors](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  EXPECT_FALSE(player->Play("nope"));
  EXPECT_FALSE(player->Play("nope"));
  player->SetTrigger("nope");
  player->SetBool("nope", true);
  // Restored before the assertions, as a failed ASSERT leaves the test at once and the sink refers
  // to the local list.
  Log::SetSink(previous);
  EXPECT_EQ(player->CurrentClipName(), "fuse");
  // Four calls give three errors: the repeated Play adds none, while the unknown trigger and the
  // unknown parameter add one each.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("missing clip nope"), std::string::npos);
}

}  // namespace
}  // namespace eng::clip
