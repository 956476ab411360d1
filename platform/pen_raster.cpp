#include "pen_raster.h"

#include <algorithm>
#include <cmath>

namespace {

__extension__ using Int128 = __int128;

// floor(n / d) for d > 0.
Int128 FloorDiv(Int128 n, Int128 d) {
  Int128 q = n / d;
  if ((n % d != 0) && (n < 0)) --q;
  return q;
}

// Thin line: one pixel per major-axis step, the minor coordinate the exact
// line's value rounded half up, the last point left out.
void ThinLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height,
              const SpanSink& sink) {
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Work along the major axis with a positive step: u is the major
  // coordinate, v the minor one.
  const int64_t du = xMajor ? dx : dy;
  const int64_t dv = xMajor ? dy : dx;
  const int64_t u0 = xMajor ? x0 : y0;
  const int64_t v0 = xMajor ? y0 : x0;
  const int64_t step = du > 0 ? 1 : -1;
  const int64_t uLimit = xMajor ? width : height;
  const int64_t vLimit = xMajor ? height : width;
  // Steps k = 0 .. |du| - 1, u = u0 + step * k; keep those with u inside.
  const int64_t steps = std::llabs(du);
  int64_t kFirst = 0;
  int64_t kLast = steps - 1;
  if (step > 0) {
    kFirst = std::max(kFirst, -u0);
    kLast = std::min(kLast, uLimit - 1 - u0);
  } else {
    kFirst = std::max(kFirst, u0 - (uLimit - 1));
    kLast = std::min(kLast, u0);
  }
  for (int64_t k = kFirst; k <= kLast; ++k) {
    const int64_t u = u0 + step * k;
    // v = v0 + k * dv / |du|, rounded half up.
    const int64_t v = v0 + static_cast<int64_t>(FloorDiv(Int128{2} * k * dv + steps,
                                                         Int128{2} * steps));
    if (v < 0 || v >= vLimit) continue;
    const int32_t px = static_cast<int32_t>(xMajor ? u : v);
    const int32_t py = static_cast<int32_t>(xMajor ? v : u);
    sink(py, px, px);
  }
}

struct Interval {
  double lo;
  double hi;
  bool empty() const { return !(lo < hi); }
};

constexpr Interval kNoInterval{1.0, 0.0};

// The open interval of X where a linear form a * X + b lies strictly between
// lo and hi; a == 0: everything or nothing.
Interval LinearBetween(double a, double b, double lo, double hi) {
  if (a == 0.0) {
    return (b > lo && b < hi) ? Interval{-HUGE_VAL, HUGE_VAL} : kNoInterval;
  }
  double l = (lo - b) / a;
  double h = (hi - b) / a;
  if (a < 0.0) std::swap(l, h);
  return Interval{l, h};
}

// Wide pen: a disc of radius r swept from A to B; pixel centres strictly
// inside are set.
void WideLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t penWidth, int64_t width,
              int64_t height, const SpanSink& sink) {
  const double offset = (penWidth % 2 != 0) ? 0.5 : 0.0;
  const double ax = static_cast<double>(x0) + offset;
  const double ay = static_cast<double>(y0) + offset;
  const double bx = static_cast<double>(x1) + offset;
  const double by = static_cast<double>(y1) + offset;
  const double r = 0.5 * penWidth;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length = std::sqrt(dx * dx + dy * dy);

  const double top = std::min(ay, by) - r;
  const double bottom = std::max(ay, by) + r;
  // Rows whose centre j + 0.5 may lie inside.
  const int64_t firstRow = std::max<int64_t>(0, static_cast<int64_t>(std::floor(top - 0.5)));
  const int64_t lastRow =
      std::min<int64_t>(height - 1, static_cast<int64_t>(std::ceil(bottom - 0.5)));
  for (int64_t j = firstRow; j <= lastRow; ++j) {
    const double yc = static_cast<double>(j) + 0.5;
    double lo = HUGE_VAL;
    double hi = -HUGE_VAL;
    const auto unite = [&](const Interval& interval) {
      if (interval.empty()) return;
      lo = std::min(lo, interval.lo);
      hi = std::max(hi, interval.hi);
    };
    const auto disc = [&](double cx, double cy) {
      const double h = yc - cy;
      if (h * h < r * r) {
        const double half = std::sqrt(r * r - h * h);
        unite(Interval{cx - half, cx + half});
      }
    };
    disc(ax, ay);
    disc(bx, by);
    if (length > 0.0) {
      // Across the segment: |(-dy, dx) . (P - A)| < r * length.
      const Interval band = LinearBetween(-dy, dx * (yc - ay) + dy * ax, -r * length, r * length);
      // Along the segment: 0 < (dx, dy) . (P - A) < length^2.
      const Interval slab =
          LinearBetween(dx, dy * (yc - ay) - dx * ax, 0.0, length * length);
      unite(Interval{std::max(band.lo, slab.lo), std::min(band.hi, slab.hi)});
    }
    if (!(lo < hi)) continue;
    // Columns whose centre i + 0.5 lies strictly inside (lo, hi).
    const double first = std::floor(lo - 0.5) + 1.0;
    const double last = std::ceil(hi - 0.5) - 1.0;
    const double clippedFirst = std::max(first, 0.0);
    const double clippedLast = std::min(last, static_cast<double>(width - 1));
    if (clippedFirst > clippedLast) continue;
    sink(static_cast<int32_t>(j), static_cast<int32_t>(clippedFirst),
         static_cast<int32_t>(clippedLast));
  }
}

}  // namespace

void RasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth,
                   int32_t width, int32_t height, const SpanSink& sink) {
  if (width <= 0 || height <= 0) return;
  if (penWidth < 2) {
    ThinLine(x0, y0, x1, y1, width, height, sink);
  } else {
    WideLine(x0, y0, x1, y1, penWidth, width, height, sink);
  }
}
