/*
 * Checks FindBestPlaces on a hand-built 19 x 37 grid: Fixture fills the axes and a flat layer, Set
 * raises single cells, and the tests check ordering by total, the separation rule, the default
 * arguments, an empty result and a refused size mismatch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "rate_layer.h"

namespace {

// A 19 x 37 grid of 10-degree steps with peaks placed by hand.
struct Fixture {
  GridAxes axes;
  NightTotalLayer layer;
  Fixture() {
    // Row 0 is 90 N and row 18 is 90 S; the columns run from -180 to +180 inclusive, so both ends
    // of the seam are present.
    for (int32_t r = 0; r < 19; ++r) axes.latDeg.push_back(90.0 - 10.0 * r);
    for (int32_t c = 0; c < 37; ++c) axes.lonEastDeg.push_back(-180.0 + 10.0 * c);
    layer.rows = 19;
    layer.cols = 37;
    layer.expectedTotal.assign(19 * 37, 1.0f);
    layer.bestHourLocal.assign(19 * 37, 23.0f);
  }
  void Set(double lat, double lon, float total, float hour) {
    // Inverts the axis formulas, e.g. 40 N 100 E gives r = lround(5.0) = 5, c = lround(28.0) = 28,
    // index 5 * 37 + 28 = 213.
    const size_t r = static_cast<size_t>(std::lround((90.0 - lat) / 10.0));
    const size_t c = static_cast<size_t>(std::lround((lon + 180.0) / 10.0));
    layer.expectedTotal[r * 37 + c] = total;
    layer.bestHourLocal[r * 37 + c] = hour;
  }
};

TEST(BestPlaces, HighestMaximaFarEnoughApartFirst) {
  Fixture f;
  f.Set(40.0, 100.0, 300.0f, 2.5f);
  f.Set(50.0, 100.0, 280.0f, 2.0f);   // beside the highest: not a maximum
  f.Set(20.0, 110.0, 250.0f, 1.0f);   // a maximum 21.8 deg away: too close at 25
  f.Set(-20.0, 30.0, 200.0f, 3.0f);
  f.Set(10.0, -60.0, 150.0f, 4.0f);
  f.Set(60.0, -120.0, 120.0f, 0.5f);
  const std::vector<BestPlace> best = FindBestPlaces(f.axes, f.layer, 3, 25.0);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].latDeg, 40.0);
  EXPECT_EQ(best[0].lonEastDeg, 100.0);
  EXPECT_EQ(best[0].expectedTotal, 300.0f);
  EXPECT_EQ(best[0].bestHourLocal, 2.5f);
  EXPECT_EQ(best[1].latDeg, -20.0);
  EXPECT_EQ(best[1].lonEastDeg, 30.0);
  EXPECT_EQ(best[2].lonEastDeg, -60.0);
  // With the default separation of 20 deg the maximum at 20 N 110 E counts.
  const std::vector<BestPlace> near = FindBestPlaces(f.axes, f.layer);
  ASSERT_EQ(near.size(), 5u);
  EXPECT_EQ(near[1].latDeg, 20.0);
  EXPECT_EQ(near[1].lonEastDeg, 110.0);
}

TEST(BestPlaces, NothingSeenGivesNoPlaceAndAMismatchIsRefused) {
  Fixture f;
  f.layer.expectedTotal.assign(19 * 37, 0.0f);
  EXPECT_TRUE(FindBestPlaces(f.axes, f.layer).empty());
  // 36 columns no longer match the 37 longitudes.
  f.layer.cols = 36;
  EXPECT_THROW(FindBestPlaces(f.axes, f.layer), std::invalid_argument);
}

}  // namespace
