#include "app/command_line.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

TEST(CommandLine, ReadsRepeatedPressesTypingAndScreenshotSpacing) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(
      {"--headless", "--frames", "900", "--screenshot", "/tmp/s", "--screenshot-every", "300",
       "--press", "تایید", "--type", "شماره موبایل=0912=1", "--press", "دریافت", "--server",
       "http://127.0.0.1:5000"},
      &o, &error))
      << error;
  EXPECT_EQ(o.frames, 900);
  EXPECT_EQ(o.screenshotEvery, 300);
  // Taps and typing keep their order; the hint ends at the first "=".
  EXPECT_EQ(o.presses,
            (std::vector<ScriptedStep>{
                {"تایید", std::nullopt}, {"شماره موبایل", "0912=1"}, {"دریافت", std::nullopt}}));
  EXPECT_EQ(o.serverUrl, "http://127.0.0.1:5000");
}

TEST(CommandLine, RefusesBadValuesWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "0"}, {"--screenshot-every", "x"}, {"--press"},         {"--server", "ftp://a/"},
      {"--what"},        {"--type", "no hint"},       {"--type", "=text"},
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
