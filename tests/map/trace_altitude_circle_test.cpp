#include "trace_altitude_circle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "map_geometry.h"
#include "projection.h"
#include "recording_canvas.h"

namespace {

using map_test::ArcDeg;
using map_test::CurvePoints;
using map_test::LatOfRow;
using map_test::LonWestOfColumn;
using map_test::PenPoint;

std::vector<PenPoint> Trace(float decDeg, float hourAngleRad, float altitudeDeg,
                            BreakRule rule = BreakRule::kMoreThan200) {
  RecordingCanvas canvas;
  TraceAltitudeCircle(canvas, decDeg, hourAngleRad, altitudeDeg, rule);
  EXPECT_EQ(canvas.Lines().size(), 36u);
  return CurvePoints(canvas.Lines(), 0);
}

TEST(TraceAltitudeCircle, EveryPointLiesAtTheZenithDistanceOfTheAltitude) {
  // Northern and southern zenith points, with and without the southern-cap
  // flag (declination + altitude below 0), circles around a pole or not.
  const struct {
    float decDeg;
    float hourAngleRad;
    float altitudeDeg;
  } cases[] = {
      {57.0f, -1.84f, 30.0f}, {57.0f, 2.0f, 0.0f},    {-39.3f, 1.0f, 30.0f},
      {-39.3f, -2.5f, 0.0f},  {23.4f, 0.5f, -12.0f},  {-23.4f, -3.0f, -12.0f},
      {0.5f, 3.1f, -12.0f},   {12.5f, -0.3f, -12.0f}, {0.0f, 1.0f, 0.0f},
      {80.0f, 0.2f, 30.0f},   {-80.0f, 0.2f, 0.0f},   {-10.0f, 1.5f, 30.0f},
  };
  for (const auto& c : cases) {
    const double zenithLonWest = static_cast<double>(c.hourAngleRad) * 180.0 / map_test::kPi;
    for (const PenPoint& p : Trace(c.decDeg, c.hourAngleRad, c.altitudeDeg)) {
      const double arc =
          ArcDeg(zenithLonWest, static_cast<double>(c.decDeg), LonWestOfColumn(p.x), LatOfRow(p.y));
      EXPECT_NEAR(arc, 90.0 - static_cast<double>(c.altitudeDeg), map_test::kPixelToleranceDeg)
          << c.decDeg << " " << c.hourAngleRad << " " << c.altitudeDeg << " at " << p.x << ","
          << p.y;
    }
  }
}

TEST(TraceAltitudeCircle, FromTheNorthPoleTheCirclesAreParallels) {
  // Declination 90: the 30-degree line is the parallel 30 N, the horizon the
  // equator; each is two halves that start and end 5 degrees of position
  // angle from the meridian of the (arbitrary) hour angle.
  const struct {
    float altitudeDeg;
    int row;
  } cases[] = {{30.0f, 200}, {0.0f, 256}};
  for (const auto& c : cases) {
    const std::vector<PenPoint> points = Trace(90.0f, 0.0f, c.altitudeDeg);
    for (const PenPoint& p : points) {
      EXPECT_NEAR(LatOfRow(p.y), static_cast<double>(c.altitudeDeg), 0.6) << p.x << "," << p.y;
      EXPECT_LE(std::abs(p.y - c.row), 1) << p.x << "," << p.y;
    }
    EXPECT_FALSE(points[0].line);
    EXPECT_FALSE(points[18].line);
  }
}

TEST(TraceAltitudeCircle, OnTheEquatorTheHorizonIsTwoMeridians) {
  // Zenith point at 0, 0: the horizon runs along 90 E (half 1, east of the
  // zenith meridian) and 90 W (half 2), each a vertical line from the north
  // to the south. With p = z = 90 degrees the formulas are ill-conditioned
  // (tan((p+z)/2) is huge, cos of the half-sum of the angles tiny), so the
  // latitudes along the lines come out unevenly spaced, as they are.
  const std::vector<PenPoint> points = Trace(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < 36; ++i) {
    const int column = i < 18 ? MapX(-90.0f) : MapX(90.0f);
    EXPECT_LE(std::abs(points[i].x - column), 1) << i;
    EXPECT_EQ(points[i].line, i % 18 != 0) << i;
    if (i % 18 != 0) {
      EXPECT_GE(points[i].y, points[i - 1].y) << i;
    }
  }
  for (const int first : {0, 18}) {
    EXPECT_GT(LatOfRow(points[static_cast<size_t>(first)].y), 60.0);
    EXPECT_LT(LatOfRow(points[static_cast<size_t>(first + 17)].y), -80.0);
  }
}

TEST(TraceAltitudeCircle, TheFirstHalfRunsEastOfTheZenithMeridianTheSecondWest) {
  const float hourAngleRad = 0.5f;  // zenith point at 28.6 W
  const int zenithColumn = MapX(28.6f);
  const std::vector<PenPoint> points = Trace(10.0f, hourAngleRad, 30.0f);
  for (int i = 0; i < 36; ++i) {
    if (i < 18) {
      EXPECT_GT(points[i].x, zenithColumn) << i;
    } else {
      EXPECT_LT(points[i].x, zenithColumn) << i;
    }
  }
}

TEST(TraceAltitudeCircle, ACurvePassingTheAntimeridianIsNotDrawnAcrossTheMap) {
  // The default radiant at 22:30 UT on 2002-08-12: zenith at 105.6 E, 57 N;
  // its 30-degree circle encloses the North Pole and passes 180 degrees.
  const std::vector<PenPoint> points = Trace(57.0f, -1.8432f, 30.0f);
  int breaks = 0;
  for (int i = 1; i < 36; ++i) {
    if (i == 18) continue;
    const int step = std::abs(points[i].x - points[i - 1].x);
    EXPECT_EQ(points[i].line, step <= 200) << i;
    if (!points[i].line) ++breaks;
  }
  EXPECT_EQ(breaks, 1);
}

TEST(JoinsPoints, TheTwoBreakRulesDifferAtExactly200Columns) {
  const struct {
    int32_t previousX;
    int32_t x;
    bool radiantJoins;
    bool twilightJoins;
  } cases[] = {
      {0, 199, true, true},
      {0, 200, true, false},
      {0, 201, false, false},
      {300, 100, true, false},
      {100, 300, true, false},
      {-100, 100, true, false},
      {5, 5, true, true},
      {520, 3, false, false},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinsPoints(c.previousX, c.x, BreakRule::kMoreThan200), c.radiantJoins)
        << c.previousX << " " << c.x;
    EXPECT_EQ(JoinsPoints(c.previousX, c.x, BreakRule::k200OrMore), c.twilightJoins)
        << c.previousX << " " << c.x;
  }
}

TEST(TraceAltitudeCircle, CircleStepsAreShortOrWrapAroundTheMap) {
  // Why a press never shows the two rules differing: on circles of 60, 90
  // and 102 degrees, successive points (10 degrees of position angle apart)
  // are less than 100 columns apart, or more than 400 where the curve
  // passes 180 degrees and reappears on the other edge of the map.
  for (const float altitudeDeg : {30.0f, 0.0f, -12.0f}) {
    for (int dec = -90; dec <= 90; dec += 3) {
      for (int k = -31; k <= 31; k += 2) {
        const float hourAngleRad = 0.1f * static_cast<float>(k);
        const std::vector<PenPoint> points =
            Trace(static_cast<float>(dec), hourAngleRad, altitudeDeg);
        for (int i = 1; i < 36; ++i) {
          if (i == 18) continue;
          const int step = std::abs(points[i].x - points[i - 1].x);
          EXPECT_TRUE(step < 100 || step > 400)
              << altitudeDeg << " " << dec << " " << hourAngleRad << " step " << step;
        }
      }
    }
  }
}

}  // namespace

namespace {

// Records the smooth curve handed to the canvas and where, among the exact
// operations, it begins and ends.
class FineRecordingCanvas : public RecordingCanvas {
 public:
  void BeginFineCurve(const std::vector<FinePoint>& points) override {
    fine = points;
    beganAt = Lines().size();
  }
  void EndFineCurve() override { endedAt = Lines().size(); }
  std::vector<FinePoint> fine;
  std::size_t beganAt = 99;
  std::size_t endedAt = 0;
};

double DistanceToSegment(double px, double py, const FinePoint& a, const FinePoint& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The exact curve's pixels lie on the smooth curve handed to the canvas
// before them (within a pixel and a half of their centres), and the smooth
// curve is the whole circle: it keeps within the map, closes, and is cut
// only where it meets the map's left or right edge.
TEST(FineAltitudeCircle, FollowsTheExactCurveAndIsCutOnlyAtTheMapsEdges) {
  const struct {
    float decDeg;
    float hourAngleRad;
    float altitudeDeg;
  } cases[] = {
      {57.0f, -1.84f, 30.0f}, {57.0f, 2.0f, 0.0f},     {-39.3f, 1.0f, 30.0f}, {-39.3f, -2.5f, 0.0f},
      {23.4f, 0.5f, -12.0f},  {-23.4f, -3.0f, -12.0f}, {0.0f, 1.0f, 0.0f},    {80.0f, 0.2f, 30.0f},
      {-80.0f, 0.2f, 0.0f},   {12.5f, 3.1f, -18.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "dec " << c.decDeg << " H " << c.hourAngleRad << " alt " << c.altitudeDeg);
    FineRecordingCanvas canvas;
    TraceAltitudeCircle(canvas, c.decDeg, c.hourAngleRad, c.altitudeDeg, BreakRule::kMoreThan200);
    EXPECT_EQ(canvas.beganAt, 0u);
    EXPECT_EQ(canvas.endedAt, 36u);
    const std::vector<FinePoint>& fine = canvas.fine;
    ASSERT_GE(fine.size(), static_cast<std::size_t>(kFineCirclePoints));
    EXPECT_TRUE(fine.front().move);
    for (std::size_t i = 0; i < fine.size(); ++i) {
      EXPECT_GE(fine[i].x, -1e-9);
      EXPECT_LE(fine[i].x, 528.0 + 1e-9);
      EXPECT_GE(fine[i].y, 88.0 - 1e-9);
      EXPECT_LE(fine[i].y, 424.0 + 1e-9);
      if (i > 0 && fine[i].move) {
        // A cut: from one edge to the other at the same row.
        EXPECT_NEAR(std::abs(fine[i].x - fine[i - 1].x), 528.0, 1e-6);
        EXPECT_NEAR(fine[i].y, fine[i - 1].y, 1e-9);
      } else if (i > 0) {
        // Never across the map without a cut (near a pole the longitude
        // may turn fast, so steps across half the map are allowed).
        EXPECT_LT(std::abs(fine[i].x - fine[i - 1].x), 264.0);
        EXPECT_LT(std::abs(fine[i].y - fine[i - 1].y), 3.0);
      }
    }
    for (const PenPoint& point : CurvePoints(canvas.Lines(), 0)) {
      double nearest = 1e9;
      for (std::size_t i = 1; i < fine.size(); ++i) {
        if (fine[i].move) continue;
        nearest = std::min(nearest,
                           DistanceToSegment(point.x + 0.5, point.y + 0.5, fine[i - 1], fine[i]));
      }
      EXPECT_LT(nearest, 1.5) << "pixel " << point.x << " " << point.y;
    }
  }
}

// The smooth curve leaves the floating-point flags as it found them: the
// exact curve's faults are reported where they were before, and no new one
// is raised by the smooth curve's own arithmetic (a pole's zenith point).
TEST(FineAltitudeCircle, LeavesTheFloatingPointFlagsAsTheyWere) {
  std::feclearexcept(FE_ALL_EXCEPT);
  static_cast<void>(FineAltitudeCircle(90.0, 0.0, 0.0, 64));
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
  std::feraiseexcept(FE_DIVBYZERO);
  static_cast<void>(FineAltitudeCircle(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 64));
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), FE_DIVBYZERO);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
