#include "foundation/services/assets/download_texts.h"

#include <cmath>

#include "foundation/ui/names.h"

namespace brimble {

float ToMegabytes(int64_t bytes) {
  return static_cast<float>(bytes) / 1024.0f / 1024.0f;
}

// Whole megabytes, then two digits of hundredths (truncated). The text widget lays numbers out
// left to right inside right-to-left text itself, so the digits go in their natural order.
std::string MegabytesText(float megabytes) {
  const auto h = static_cast<int64_t>(megabytes * 100.0f);
  const int64_t hundredths = h % 100;
  return std::to_string(h / 100) + "." + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

std::string DownloadSizeText(float megabytes) {
  return std::string(Names::DownloadSizeInfo()) + MegabytesText(megabytes) + " مگابایت";
}

std::string PercentText(float fraction) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const auto percent = static_cast<int64_t>(std::nearbyint(static_cast<double>(fraction) * 100.0));
  return std::to_string(percent) + "%";
}

std::string AmountText(float downloadedMegabytes, float totalMegabytes) {
  return MegabytesText(totalMegabytes) + " / " + MegabytesText(downloadedMegabytes) + " " +
         "مگابایت";
}

}  // namespace brimble
