/*
 * Parses clip controllers from JSON text and checks what comes out: a complete one field by field,
 * then broken ones by the reason given for refusing them. The same reader is then run over the
 * clip files in the source tree, so a stricter rule in the parser also shows up as a failure on
 * real assets.
 */
#include "platform/json/clip_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/source_tree.h"

namespace platform::json {
namespace {

TEST(ClipFile, ReadsAControllerWithItsClipsEventsAndTransitions) {
  std::string error;
  auto c = ParseClipController(R"({
    "name": "bomb", "defaultClip": "fuse",
    "parameters": [{"name": "bomb", "value": true}], "triggers": ["explode"],
    "clips": [
      {"name": "fuse", "length": 1.5, "loop": true,
       "curves": [{"path": "Body/Flame", "property": "frame", "step": true,
                   "frames": ["flame0", "flame1"], "keys": [{"t": 0, "v": 0}, {"t": 0.2, "v": 1}]}],
       "events": [{"time": 0, "function": "PlaySparkSound"}]},
      {"name": "explode", "length": 1, "events": [{"time": 0.1, "function": "Explode"}]}],
    "transitions": [{"from": "fuse", "to": "explode", "trigger": "explode",
                     "parameter": "bomb", "value": false}]})",
                               &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->Default()->name, "fuse");
  EXPECT_TRUE(c->Default()->loop);
  EXPECT_FLOAT_EQ(c->Default()->length, 1.5f);
  ASSERT_EQ(c->Default()->curves.size(), 1u);
  EXPECT_EQ(c->Default()->curves[0].frames[1], "flame1");
  EXPECT_EQ(c->Find("explode")->events[0].function, "Explode");
  // The file gives false for the transition and true for the parameter, so a reader that ignored
  // either value and used one constant for both would fail here.
  EXPECT_FALSE(c->transitions[0].value);
  EXPECT_TRUE(c->parameters[0].value);
}

TEST(ClipFile, RefusesFilesThatWouldPlayWrong) {
  struct Row {
    const char* name;
    const char* json;
    const char* reason;
  };
  // Apart from the first, the rows are well-formed JSON, so they are refused for their meaning:
  // the second key's time of 0.5 comes after 1, for example, or a transition leads to a clip b
  // when only a exists.
  const Row rows[] = {
      {"bad json", "{", ""},
      {"unknown property",
       R"({"clips": [{"name": "a", "curves": [{"property": "wobble", "keys": []}]}]})",
       "unknown property wobble"},
      {"keys out of order",
       R"({"clips": [{"name": "a", "curves": [{"property": "x",
           "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]}]})",
       "out of time order"},
      {"transition to nowhere", R"({"clips": [{"name": "a"}], "transitions": [{"to": "b"}]})",
       "missing clip b"},
      {"zero length", R"({"clips": [{"name": "a", "length": 0}]})", "length"},
      {"missing default", R"({"defaultClip": "z", "clips": [{"name": "a"}]})", "default"},
  };
  for (const Row& row : rows) {
    std::string error;
    EXPECT_FALSE(ParseClipController(row.json, &error)) << row.name;
    // The reason only has to appear somewhere in the message, so the wording around it can change
    // freely.
    EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
  }
}

TEST(ClipFile, EveryShippedClipFileReads) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(eng::testing::SourcePath("assets/clips"))) {
    std::string error;
    EXPECT_TRUE(ReadClipController(entry.path().string(), &error)) << error;
    ++files;
  }
  // Without this count an empty directory would let the test pass with nothing read.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace platform::json
