// Speed of one "Calculate" press on the map picture: reading the four texts,
// the instant, the Sun from the ephemeris, the three curves and the two
// texts, drawn with QPainter into the 550 x 500 picture.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRectF>
#include <QSize>

#include "calculate.h"
#include "image_canvas.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "picture.h"

namespace {

const CalculateTexts kPerseids{"57", "3,0", "22,5", "2002-08-12"};

void BM_CalculatePress(benchmark::State& state) {
  QImage picture = CleanMapPicture();
  ImageCanvas canvas(&picture);
  for (auto _ : state) {
    Calculate(canvas, kPerseids, ',');
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_CalculatePress)->Unit(benchmark::kMicrosecond);

// The same press on a fresh copy of the clean map each time ("Clear" and
// "Calculate" in turn); the copy is made outside the timing.
void BM_CalculatePressOnCleanMap(benchmark::State& state) {
  const QImage clean = CleanMapPicture();
  for (auto _ : state) {
    state.PauseTiming();
    QImage picture = clean.copy();
    ImageCanvas canvas(&picture);
    state.ResumeTiming();
    Calculate(canvas, kPerseids, ',');
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_CalculatePressOnCleanMap)->Unit(benchmark::kMicrosecond);

// A whole press in the window's way with a shading: the hourly rate over the
// projected Earth (528 x 336 places, Moon included), its shading, the
// composition of the layers again (world, shading, every line replayed) and
// the lines, with the Moon's overlay.
void BM_PressWithRateShading(benchmark::State& state) {
  MapOverlayOptions options;
  options.Choose("moon");
  options.rateNow = true;
  const QImage clean = CleanMapPicture();
  for (auto _ : state) {
    // A fresh map each time, so that the lines replayed do not pile up.
    state.PauseTiming();
    LayeredPicture layers(clean);
    state.ResumeTiming();
    Calculate(layers, kPerseids, ',', options);
    benchmark::DoNotOptimize(layers.Composed().constBits());
  }
}
BENCHMARK(BM_PressWithRateShading)->Unit(benchmark::kMillisecond);

// The same with the night total of the date and its best places instead.
void BM_PressWithNightTotal(benchmark::State& state) {
  MapOverlayOptions options;
  options.nightTotal = true;
  const QImage clean = CleanMapPicture();
  for (auto _ : state) {
    state.PauseTiming();
    LayeredPicture layers(clean);
    state.ResumeTiming();
    Calculate(layers, kPerseids, ',', options);
    benchmark::DoNotOptimize(layers.Composed().constBits());
  }
}
BENCHMARK(BM_PressWithNightTotal)->Unit(benchmark::kMillisecond);

}  // namespace

// A redraw of the map drawn anew at 1600 x 1450 (the window maximised on a
// large screen): the world from the coastlines (1:50m at this size), the
// rate shading with its colour bar, and the lines of a press with the Moon's
// and the darkness overlays, all already computed, as the window redraws
// them after a resize. One frame at 60 Hz is 16.7 ms.
void BM_RedrawAt1600x1450(benchmark::State& state) {
  MapOverlayOptions options;
  options.Choose("moon");
  options.Choose("astronomical_darkness");
  options.rateNow = true;
  LayeredPicture layers(CleanMapPicture());
  Calculate(layers, kPerseids, ',', options);
  for (auto _ : state) {
    const QImage drawn = layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0), QSize(1600, 1450), 1.0);
    benchmark::DoNotOptimize(drawn.constBits());
  }
}
BENCHMARK(BM_RedrawAt1600x1450)->Unit(benchmark::kMillisecond);

// The same at the first program's scale on a screen of device pixel ratio 2
// (QT_SCALE_FACTOR=2): the window's 561 x 401 map control at 1122 x 802.
void BM_RedrawDefaultViewAtRatio2(benchmark::State& state) {
  MapOverlayOptions options;
  options.Choose("moon");
  options.rateNow = true;
  LayeredPicture layers(CleanMapPicture());
  Calculate(layers, kPerseids, ',', options);
  for (auto _ : state) {
    const QImage drawn = layers.RenderView(QRectF(0.0, 0.0, 561.0, 401.0), QSize(1122, 802), 2.0);
    benchmark::DoNotOptimize(drawn.constBits());
  }
}
BENCHMARK(BM_RedrawDefaultViewAtRatio2)->Unit(benchmark::kMillisecond);
