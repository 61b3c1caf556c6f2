#include "app/command_line.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

TEST(CommandLine, ReadsRepeatedPressesAndScreenshotSpacing) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(
      ParseCommandLine({"--headless", "--frames", "900", "--screenshot", "/tmp/s",
                        "--screenshot-every", "300", "--press", "تایید", "--type", "سلام", "--wait",
                        "1.5", "--press", "دریافت", "--server", "http://127.0.0.1:5000"},
                       &o, &error))
      << error;
  EXPECT_EQ(o.frames, 900);
  EXPECT_EQ(o.screenshotEvery, 300);
  using K = ScriptStep::Kind;
  EXPECT_EQ(o.presses,
            (std::vector<ScriptStep>{
                {K::Press, "تایید"}, {K::Type, "سلام"}, {K::Wait, "", 1.5}, {K::Press, "دریافت"}}));
  EXPECT_EQ(o.serverUrl, "http://127.0.0.1:5000");
}

TEST(CommandLine, RefusesBadValuesWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "0"}, {"--screenshot-every", "x"}, {"--press"}, {"--type"}, {"--wait", "0"},
      {"--wait", "x"},   {"--server", "ftp://a/"},    {"--what"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front());
    AppOptions o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, &o, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace brimble
