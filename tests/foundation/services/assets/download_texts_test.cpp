/*
 * Pins down the wording and rounding of the sizes, amounts and percentages shown for a download.
 */
#include "foundation/services/assets/download_texts.h"

#include <gtest/gtest.h>

#include "foundation/ui/names.h"

namespace brimble {
namespace {

TEST(DownloadTexts, SizesShowWholeMegabytesThenTwoDigitsOfHundredths) {
  struct Case {
    int64_t bytes;
    const char* text;
  };
  const Case cases[] = {
      {12'845'056, "12.25"},  // 12.25 MB
      {7'864'320, "7.50"},    // 7.5 MB
      {3'211'264, "3.06"},    // 3.0625 MB: hundredths truncated, a leading zero below 10
      {1'048'576, "1.00"},   {0, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // A megabyte is 1,048,576 bytes here: 12,845,056 divided by that is exactly 12.25.
    EXPECT_EQ(MegabytesText(ToMegabytes(c.bytes)), c.text);
  }
  EXPECT_EQ(ToMegabytes(0), 0.0f);
  EXPECT_EQ(DownloadSizeText(12.25f), std::string(Names::DownloadSizeInfo()) + "12.25 مگابایت");
  // The arguments are the amount received and then the total, but the text puts the total first.
  EXPECT_EQ(AmountText(3.0625f, 12.25f), "12.25 / 3.06 مگابایت");
}

TEST(DownloadTexts, PercentRoundsHalvesToEven) {
  struct Case {
    float fraction;
    const char* text;
  };
  // Eighths are exact in binary, so these are true ties: 12.5 goes down to 12, 37.5 up to 38 and
  // 62.5 down to 62.
  const Case cases[] = {{0, "0%"},       {0.125f, "12%"}, {0.375f, "38%"},
                        {0.625f, "62%"}, {0.994f, "99%"}, {1, "100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(PercentText(c.fraction), c.text);
  }
}

}  // namespace
}  // namespace brimble
