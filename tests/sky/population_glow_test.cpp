// The population estimate of the sky: Walker's law at its calibration point,
// the town's radius and reach, the grid's sum against the law summed site by
// site, and a city's districts taken as part of it.
#include "population_glow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "light_atlas.h"

namespace {
constexpr double kKmPerDegree = 6371.0088 * 3.141592653589793 / 180.0;

// Haversine, km, written out here independently of the routine's own.
double Haversine(double lat1, double lon1, double lat2, double lon2) {
  const double k = 3.141592653589793 / 180.0;
  const double a =
      std::pow(std::sin((lat2 - lat1) * k / 2), 2) +
      std::cos(lat1 * k) * std::cos(lat2 * k) * std::pow(std::sin((lon2 - lon1) * k / 2), 2);
  return 2 * 6371.0088 * std::asin(std::sqrt(a));
}
}  // namespace

// The calibration: a town of one million people brightens the sky by 0.2
// magnitudes at 100 km (Cinzano's figure for Walker's law).
TEST(PopulationGlow, MillionPeopleBrightenTheSkyByTwoTenthsOfAMagnitudeAt100Km) {
  const double glow = WalkerGlowFraction(1e6, 100.0);
  EXPECT_NEAR(NaturalZenithSky() - EstimatedZenithSky(glow), 0.20, 0.002);
}

// The law's shape: d^-2.5 and P^1 between two distances outside the town,
// the town's radius as the nearest distance, nothing beyond the reach.
TEST(PopulationGlow, FallsAsTheDistanceToTheMinusTwoAndAHalfAndStopsAtTheReach) {
  struct Case {
    double population, nearKm, farKm, ratio;
  };
  const Case cases[] = {
      {1e6, 20.0, 40.0, std::pow(2.0, 2.5)},
      {1e5, 10.0, 30.0, std::pow(3.0, 2.5)},
      {5e4, 5.0, 50.0, std::pow(10.0, 2.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.population);
    EXPECT_NEAR(
        WalkerGlowFraction(c.population, c.nearKm) / WalkerGlowFraction(c.population, c.farKm),
        c.ratio, 1e-9 * c.ratio);
    EXPECT_NEAR(
        WalkerGlowFraction(2 * c.population, c.farKm) / WalkerGlowFraction(c.population, c.farKm),
        2.0, 1e-12);
  }
  // Inside a town of a million (radius 10.3 km) the glow is the edge's.
  const double radius = TownRadiusKm(1e6);
  EXPECT_NEAR(radius, std::sqrt(1e6 / (3.141592653589793 * 3000.0)), 1e-12);
  EXPECT_EQ(WalkerGlowFraction(1e6, 0.0), WalkerGlowFraction(1e6, radius));
  EXPECT_EQ(WalkerGlowFraction(1e6, radius / 2), WalkerGlowFraction(1e6, radius));
  EXPECT_LT(WalkerGlowFraction(1e6, radius * 1.5), WalkerGlowFraction(1e6, radius));
  // The reach: the glow there is the cut's 1 %, beyond it none.
  const double reach = GlowReachKm(1000.0);
  EXPECT_NEAR(WalkerGlowFraction(1000.0, reach), kGlowCutFraction, 1e-9);
  EXPECT_EQ(WalkerGlowFraction(1000.0, reach * 1.01), 0.0);
  EXPECT_EQ(GlowReachKm(5e7), kGlowReachMaxKm);
  EXPECT_EQ(WalkerGlowFraction(0.0, 1.0), 0.0);
}

TEST(PopulationGlow, EstimatedSkyIsTheNaturalSkyBrightenedAsLight) {
  EXPECT_DOUBLE_EQ(EstimatedZenithSky(0.0), NaturalZenithSky());
  EXPECT_NEAR(EstimatedZenithSky(1.0), NaturalZenithSky() - 2.5 * std::log10(2.0), 1e-12);
  EXPECT_NEAR(EstimatedZenithSky(99.0), NaturalZenithSky() - 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(EstimatedZenithSky(-1.0), NaturalZenithSky());
}

// The grid against the law summed site by site over every source: the
// scatter by rows and columns neither misses a site within a source's reach
// nor counts one twice.
TEST(PopulationGlow, GridEqualsTheLawSummedAtEverySite) {
  const std::vector<GlowSource> sources = {
      {52.52, 13.40, 3.4e6}, {52.40, 13.07, 1.8e5}, {52.9, 12.8, 3000.0},
      {51.9, 14.6, 800.0},   {53.3, 13.9, 20000.0},
  };
  GridAxes axes;
  for (double lat = 53.5; lat >= 51.5; lat -= 0.05) axes.latDeg.push_back(lat);
  for (double lon = 12.0; lon <= 15.0; lon += 0.07) axes.lonEastDeg.push_back(lon);
  const std::vector<double> grid = PopulationGlowGrid(axes, sources);
  ASSERT_EQ(grid.size(), axes.latDeg.size() * axes.lonEastDeg.size());
  for (size_t r = 0; r < axes.latDeg.size(); ++r) {
    for (size_t c = 0; c < axes.lonEastDeg.size(); ++c) {
      double sum = 0.0;
      for (const GlowSource& s : sources) {
        sum += WalkerGlowFraction(
            s.population, Haversine(s.latDeg, s.lonEastDeg, axes.latDeg[r], axes.lonEastDeg[c]));
      }
      ASSERT_NEAR(grid[r * axes.lonEastDeg.size() + c], sum, 1e-9 * (1.0 + sum)) << r << " " << c;
    }
  }
}

// Towns near the date line (Fiji's Labasa and Savusavu at 179.4 E and
// 179.3 E, Taveuni's Somosomo at 179.97 W, made larger here so their glow
// reaches far) light the columns on the other side of it: on a world grid
// written from -180 to 180, and on a region's grid running past 180.
TEST(PopulationGlow, TownsShineAcrossTheDateLine) {
  const std::vector<GlowSource> sources = {
      {-16.43, 179.38, 3e5}, {-16.78, 179.33, 1e5}, {-16.83, -179.97, 2e5}};
  const auto lawAt = [&](double lat, double lon) {
    double sum = 0.0;
    for (const GlowSource& s : sources) {
      sum += WalkerGlowFraction(s.population, Haversine(s.latDeg, s.lonEastDeg, lat, lon));
    }
    return sum;
  };
  GridAxes world;
  for (double lat = -15.0; lat >= -18.5; lat -= 0.25) world.latDeg.push_back(lat);
  for (double lon = -180.0; lon <= 180.0 + 1e-9; lon += 0.25) world.lonEastDeg.push_back(lon);
  GridAxes region{world.latDeg, {}};
  for (double lon = 177.0; lon <= 183.0 + 1e-9; lon += 0.1) region.lonEastDeg.push_back(lon);
  for (const GridAxes* axes : {&world, &region}) {
    const std::vector<double> grid = PopulationGlowGrid(*axes, sources);
    size_t lit = 0;
    for (size_t r = 0; r < axes->latDeg.size(); ++r) {
      for (size_t c = 0; c < axes->lonEastDeg.size(); ++c) {
        const double expected = lawAt(axes->latDeg[r], axes->lonEastDeg[c]);
        ASSERT_NEAR(grid[r * axes->lonEastDeg.size() + c], expected, 1e-9 * (1.0 + expected))
            << axes->latDeg[r] << " " << axes->lonEastDeg[c];
        if (expected > 0.0) ++lit;
      }
    }
    EXPECT_GT(lit, 20u);
  }
  // Each side of the line sees the towns of the other: 179.9 W lies 4 km
  // from Somosomo and about 60 km from Labasa.
  const GridAxes edge{{-16.5}, {-179.9, 179.9}};
  const std::vector<double> glow = PopulationGlowGrid(edge, sources);
  EXPECT_NEAR(glow[0], lawAt(-16.5, -179.9), 1e-12);
  EXPECT_GT(glow[0], WalkerGlowFraction(2e5, Haversine(-16.83, -179.97, -16.5, -179.9)));
  EXPECT_GT(glow[1], WalkerGlowFraction(3e5, Haversine(-16.43, 179.38, -16.5, 179.9)));
}

TEST(PopulationGlow, GridRefusesUnorderedColumnsAndBadSources) {
  const GridAxes unordered{{52.0}, {14.0, 13.0}};
  EXPECT_THROW(PopulationGlowGrid(unordered, {}), std::invalid_argument);
  const GridAxes one{{52.0}, {13.0}};
  EXPECT_THROW(PopulationGlowGrid(one, {{std::nan(""), 13.0, 1000.0}}), std::invalid_argument);
}

// A city's districts (GeoNames lists them beside the city) are part of it;
// a town beyond the city's radius shines on its own, and so does a place
// more populous than the one whose radius it lies in.
TEST(PopulationGlow, DistrictsWithinACitysRadiusArePartOfIt) {
  const double radiusDeg = TownRadiusKm(3.4e6) / kKmPerDegree;  // about 0.17 degrees
  const std::vector<GlowSource> sources = {
      {52.52 + 0.5 * radiusDeg, 13.40, 3.0e5},  // a district: inside the city
      {52.52, 13.40, 3.4e6},                    // the city
      {52.52 + 1.5 * radiusDeg, 13.40, 2.0e4},  // a town beyond the city's edge
      {52.52 - 0.2 * radiusDeg, 13.40, 900.0},  // a village inside
  };
  const std::vector<GlowSource> towns = TownsOnly(sources);
  ASSERT_EQ(towns.size(), 2u);
  EXPECT_EQ(towns[0].population, 3.4e6);
  EXPECT_EQ(towns[1].population, 2.0e4);
}
