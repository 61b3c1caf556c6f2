/*
 * Feeds hand-written argument lists to ParseCommandLine and checks either the AppOptions it fills
 * or the reason it gives for refusing. A list that parses must return true and leave every value
 * readable in the options; a refused one must return false and put a text naming the fault in the
 * error string. Taps, typing, pauses and drags are separate flags but land in one list, so their
 * order on the command line is the order kept. Scene names come from the same table the app looks
 * scenes up in.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/scenes.h"

namespace brimble {
namespace {

TEST(CommandLine, ReadsRepeatedPressesTypingAndScreenshotSpacing) {
  AppOptions o;
  std::string error;
  // Some flags here hold each other up: --real-time is refused without --headless, and
  // --screenshot-every without --screenshot, so dropping either partner makes the whole parse
  // fail.
  const std::vector<std::string> args = {"--headless",
                                         "--real-time",
                                         "--frames",
                                         "900",
                                         "--screenshot",
                                         "/tmp/s",
                                         "--screenshot-every",
                                         "300",
                                         "--press",
                                         "تایید",
                                         "--type",
                                         "شماره موبایل=0912=1",
                                         "--wait",
                                         "1.5",
                                         "--press",
                                         "دریافت",
                                         "--server",
                                         "http://127.0.0.1:5000",
                                         "--until",
                                         "start-up finished",
                                         "--until",
                                         "pressing \"دریافت\"",
                                         "--time-limit",
                                         "90"};
  // Fatal on failure, since the checks below would otherwise read options from a parse that
  // stopped partway.
  ASSERT_TRUE(ParseCommandLine(args, &o, &error)) << error;
  EXPECT_EQ(o.frames, 900);
  // A repeated --until adds to the list instead of replacing the earlier value, and quotes inside
  // a value are kept as plain characters.
  EXPECT_EQ(o.until, (std::vector<std::string>{"start-up finished", "pressing \"دریافت\""}));
  EXPECT_EQ(o.timeLimit, 90);
  EXPECT_TRUE(o.realTime);
  EXPECT_EQ(o.screenshotEvery, 300);
  // Taps, typing and pauses keep their order; the hint ends at the first "=".
  EXPECT_EQ(o.presses,
            (std::vector<ScriptedStep>{{"تایید", std::nullopt, std::nullopt, std::nullopt},
                                       {"شماره موبایل", "0912=1", std::nullopt, std::nullopt},
                                       {"", std::nullopt, std::nullopt, 1.5},
                                       {"دریافت", std::nullopt, std::nullopt, std::nullopt}}));
  EXPECT_EQ(o.serverUrl, "http://127.0.0.1:5000");
}

TEST(CommandLine, ReadsDragsInTurnWithThePresses) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"--press", "فروشگاه", "--drag", "540,700,540.5,1400"}, &o, &error))
      << error;
  // The size is asserted before the list is indexed; one flag of each kind must give exactly one
  // step.
  ASSERT_EQ(o.presses.size(), 2u);
  EXPECT_FALSE(o.presses[0].drag);
  ASSERT_TRUE(o.presses[1].drag);
  // 540.5 has an exact binary form, so the drag can be compared with plain equality and no
  // tolerance.
  EXPECT_EQ(*o.presses[1].drag, (ScriptedStep::Drag{540, 700, 540.5f, 1400}));
}

TEST(CommandLine, RefusesBadValuesWithAReasonThatNamesTheFault) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // the reason given, or a part of it
  };
  // A row may hold only the start of the reason. The --frames row pins the quoted value as well,
  // while the --screenshot-every row leaves the rest of the wording free.
  const Case cases[] = {
      {{"--frames", "0"}, "--frames needs a whole number of at least 1, not \"0\""},
      {{"--screenshot-every", "x"}, "--screenshot-every needs a whole number"},
      {{"--press"}, "--press needs a value"},
      // A flag without its value, followed by another option (as scripts/run adds --server).
      {{"--frames", "--server", "http://127.0.0.1:5000"}, "--frames needs a value"},
      {{"--scene", "--headless"}, "--scene needs a value"},
      {{"--server", "ftp://a/"}, "--server needs an http:// or https:// address"},
      {{"--scene", "tabels"},
       "there is no scene called \"tabels\"; the scenes are match, widgets, kit-buttons, "
       "kit-popups, kit-lists, match-views, login, tables"},
      {{"--screenshot-every", "5"}, "--screenshot-every needs --screenshot DIR"},
      {{"--real-time"}, "--real-time needs --headless"},
      {{"--what"}, "unknown option \"--what\""},
      {{"--type", "no hint"}, "--type needs HINT=TEXT"},
      {{"--type", "=text"}, "--type needs HINT=TEXT"},
      {{"--drag", "1,2,3"}, "--drag needs X1,Y1,X2,Y2"},
      {{"--drag", "1,2,3,x"}, "--drag needs X1,Y1,X2,Y2"},
      {{"--drag", "1,2,3,4,5"}, "--drag needs X1,Y1,X2,Y2"},
      {{"--wait", "0"}, "--wait needs a number of seconds above 0"},
      {{"--wait", "x"}, "--wait needs a number of seconds above 0, not \"x\""},
      {{"--time-limit", "0"}, "--time-limit needs a number of seconds above 0"},
      {{"--time-limit", "7200"}, "--time-limit needs a number of seconds above 0"},
      {{"--until"}, "--until needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    // Options and error are new for each case, so a reason left by one row cannot satisfy the
    // next.
    AppOptions o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, &o, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(CommandLine, KnownScenesAndTheCheckOnlyFlagAreAccepted) {
  // Walking the app's own list means a newly added scene is covered here without an edit, though
  // the refusal text for an unknown scene spells the names out and must be updated by hand.
  for (const std::string& scene : DeveloperSceneNames()) {
    AppOptions o;
    std::string error;
    EXPECT_TRUE(ParseCommandLine({"--scene", scene, "--check"}, &o, &error)) << error;
    EXPECT_TRUE(o.check);
    EXPECT_GE(DeveloperScene(scene), 0);
  }
  EXPECT_NE(UsageText().find("match-views"), std::string::npos);
}

}  // namespace
}  // namespace brimble
