/*
 * Moves a slider towards a percentage and writes its whole-number value into a label, either
 * stepwise over several frames or at once. A stepwise move only raises the bar, and it reads the
 * shared target anew at each step.
 */
#include "foundation/startup/load_bar.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"

namespace brimble {

// One step in five waits for the end of the frame: five steps a frame on average.
constexpr int kWaitChancePercent = 20;

eng::Task LoadBar::MoveTheBarAsync(int32_t percent) {
  eng::Log::Info(std::string(kMovingBarTo) + std::to_string(percent));
  LoadedPercent = percent;
  // The handle is tested again after each wait, as the slider may be gone by then.
  while (slider && slider->value() < static_cast<float>(LoadedPercent)) {
    slider->SetValue(slider->value() + 1);
    WriteLabel();
    if (engine().random().Range(0, 100) < kWaitChancePercent) co_await eng::EndOfFrame{};
  }
  // Overlapping moves that both end at 100 each raise Loaded, so its receiver must bear a second
  // call.
  if (LoadedPercent == 100 && Loaded) Loaded();
}

void LoadBar::MoveTheBar(int32_t percent) {
  LoadedPercent = percent;
  if (slider) slider->SetValue(static_cast<float>(percent));
  WriteLabel();
}

void LoadBar::BecomeInvisible() {
  for (eng::ui::Graphic* g : gameObject().GetComponentsInChildren<eng::ui::Graphic>(true))
    g->SetAlpha(0);
}

void LoadBar::WriteLabel() {
  if (!text || !slider) return;
  text->SetText(std::to_string(static_cast<int>(slider->value())) + "%");
}

}  // namespace brimble
