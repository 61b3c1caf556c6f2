// Layout and shaping of Persian labels: cold (new engine: empty caches and glyph atlas), with
// warm glyphs but texts never seen before, and cached (the per-frame cost of unchanged labels).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/text_engine.h"

namespace {

using eng::text::TextEngine;
using eng::text::TextStyle;

constexpr int kLabels = 1000;
constexpr float kBoxWidth = 600;
constexpr float kBoxHeight = 160;

// Distinct labels shaped like the UI's: Persian words, digits of both kinds, a Latin name, a
// ZWNJ, and now and then a size tag or an inline sprite.
std::vector<std::string> Labels(int count, int salt) {
  static const char* const kWords[] = {
      "بازی", "کارت",  "سکه",    "الماس",  "نوبتت", "می‌خوای",
      "گروه", "جایزه", "روزانه", "دوستان", "پیام",  "خنثی"};
  static const char* const kTails[] = {"", " <sprite name=Coin>", " Ali", " ۱۲۳",
                                       " <size=120%>ویژه</size>"};
  std::vector<std::string> labels;
  labels.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int n = i + salt * count;
    std::string label = kWords[n % 12];
    label += ' ';
    label += kWords[(n / 12) % 12];
    label += ' ';
    label += std::to_string(n);
    label += kTails[(n / 7) % 5];
    labels.push_back(std::move(label));
  }
  return labels;
}

void LayOutAll(TextEngine& engine, const std::vector<std::string>& labels) {
  TextStyle style;
  for (const std::string& label : labels) {
    benchmark::DoNotOptimize(engine.Layout(label, style, kBoxWidth, kBoxHeight).glyphs.data());
  }
}

void BM_LabelsCold(benchmark::State& state) {
  const std::vector<std::string> labels = Labels(kLabels, 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = TextEngine::CreateDefault();
    state.ResumeTiming();
    LayOutAll(*engine, labels);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsCold)->Unit(benchmark::kMillisecond);

void BM_LabelsNewTextWarmGlyphs(benchmark::State& state) {
  auto engine = TextEngine::CreateDefault();
  LayOutAll(*engine, Labels(kLabels, 0));
  int salt = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> labels = Labels(kLabels, salt++);
    state.ResumeTiming();
    LayOutAll(*engine, labels);
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsNewTextWarmGlyphs)->Unit(benchmark::kMillisecond);

void BM_LabelsCached(benchmark::State& state) {
  auto engine = TextEngine::CreateDefault();
  const std::vector<std::string> labels = Labels(kLabels, 0);
  LayOutAll(*engine, labels);
  for (auto _ : state) LayOutAll(*engine, labels);
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
