// Speed of one frame of the main window's time slider: the latest press
// drawn again at another instant (the rate layer over the projected Earth
// with the Moon, its shading, the layers composed again with the lines of
// the presses before it replayed, then the press's lines), on the 550 x 500
// map picture.
#include <benchmark/benchmark.h>

#include <QImage>

#include "calculate.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_inputs.h"
#include "picture.h"
#include "time_slider.h"

namespace {

// The latest press (Perseids at 20:00 UT) at 01:30 of the next night, over
// state.range(0) presses before it.
void BM_SliderFrame(benchmark::State& state) {
  MapOverlayOptions options;
  options.Choose("moon");
  options.rateNow = true;
  LayeredPicture layers(CleanMapPicture());
  for (int64_t i = 0; i < state.range(0); ++i) {
    Calculate(layers, CalculateTexts{"57", "3,0", "22,5", "2026-08-12"}, ',', options);
  }
  const size_t mark = layers.LinesMark();
  Calculate(layers, CalculateTexts{"57", "3,0", "20,0", "2026-08-12"}, ',', options);
  MapInputs inputs = MapInputsAt(3.0, 57.0, 2026, 8, 13, 1, 30);
  inputs.overlays = options;
  int32_t minute = 0;
  for (auto _ : state) {
    // A drag: a new minute each frame.
    inputs.minute = minute;
    minute = (minute + 10) % 60;
    DrawPressFrame(layers, mark, inputs, false);
    benchmark::DoNotOptimize(layers.Composed().constBits());
  }
}
BENCHMARK(BM_SliderFrame)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
