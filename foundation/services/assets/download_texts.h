#pragma once
#include <cstdint>
#include <string>

namespace brimble {

// Bytes as megabytes (bytes / 1024 / 1024, single precision).
float ToMegabytes(int64_t bytes);
// A size in megabytes as the download texts show it: hundredths (two digits), ".", whole
// megabytes. The right-to-left label that shows it puts the whole megabytes on the left.
std::string MegabytesText(float megabytes);
// The download prompt: the size line and " مگابایت" after the prompt text.
std::string DownloadSizeText(float megabytes);
// The progress box's percentage: fraction × 100 rounded to the nearest integer (halves to the
// even neighbour), then "%".
std::string PercentText(float fraction);
// The progress box's amounts: total, " / ", downloaded, " مگابایت".
std::string AmountText(float downloadedMegabytes, float totalMegabytes);

}  // namespace brimble
