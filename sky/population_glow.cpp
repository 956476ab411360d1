// Walker's law summed over the places around each site of a grid.
#include "population_glow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "angles.h"
#include "light_atlas.h"

namespace {
// The IUGG mean radius of the Earth, km (as the gazetteer's distances).
constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kKmPerDegree = kEarthRadiusKm * angles::kPi / 180.0;

double Radians(double degrees) { return degrees * angles::kPi / 180.0; }

// Great-circle distance, km (haversine).
double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = Radians(lat2 - lat1);
  const double dLon = Radians(lon2 - lon1);
  const double a =
      std::sin(dLat / 2) * std::sin(dLat / 2) +
      std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}
}  // namespace

double TownRadiusKm(double population) {
  return population > 0.0 ? std::sqrt(population / (angles::kPi * kUrbanPeoplePerKm2)) : 0.0;
}

std::vector<GlowSource> TownsOnly(const std::vector<GlowSource>& sources) {
  // The places whose radius may hold another place (at least 1 km), most
  // populous first: a place is part of the first of them that holds it.
  std::vector<size_t> large;
  for (size_t i = 0; i < sources.size(); ++i) {
    if (TownRadiusKm(sources[i].population) >= 1.0) large.push_back(i);
  }
  std::stable_sort(large.begin(), large.end(), [&](size_t a, size_t b) {
    return sources[a].population > sources[b].population;
  });
  std::vector<GlowSource> towns;
  for (size_t i = 0; i < sources.size(); ++i) {
    const GlowSource& s = sources[i];
    bool part = false;
    for (const size_t j : large) {
      const GlowSource& t = sources[j];
      if (!(t.population > s.population)) break;
      const double radius = TownRadiusKm(t.population);
      if (std::fabs(t.latDeg - s.latDeg) * kKmPerDegree <= radius &&
          DistanceKm(t.latDeg, t.lonEastDeg, s.latDeg, s.lonEastDeg) <= radius) {
        part = true;
        break;
      }
    }
    if (!part) towns.push_back(s);
  }
  return towns;
}

double GlowReachKm(double population) {
  if (!(population > 0.0)) return 0.0;
  const double reach = std::pow(kWalkerConstant * population / kGlowCutFraction, 1.0 / 2.5);
  return std::min(reach, kGlowReachMaxKm);
}

double WalkerGlowFraction(double population, double distanceKm) {
  if (!(population > 0.0) || distanceKm > GlowReachKm(population)) return 0.0;
  const double d = std::max(distanceKm, TownRadiusKm(population));
  if (!(d > 0.0)) return 0.0;
  return kWalkerConstant * population * std::pow(d, -2.5);
}

double EstimatedZenithSky(double glow) {
  return NaturalZenithSky() - 2.5 * std::log10(1.0 + std::max(0.0, glow));
}

std::vector<double> PopulationGlowGrid(const GridAxes& axes,
                                       const std::vector<GlowSource>& sources) {
  const std::vector<double>& lons = axes.lonEastDeg;
  if (!std::is_sorted(lons.begin(), lons.end())) {
    throw std::invalid_argument("the grid's longitudes are not in ascending order");
  }
  const size_t cols = lons.size();
  std::vector<double> glow(axes.latDeg.size() * cols, 0.0);
  for (const GlowSource& s : sources) {
    if (!std::isfinite(s.latDeg) || !std::isfinite(s.lonEastDeg) || !std::isfinite(s.population)) {
      throw std::invalid_argument("a populated place's position or population is not a number");
    }
    const double reach = GlowReachKm(s.population);
    if (reach <= 0.0) continue;
    const double reachDeg = reach / kKmPerDegree;
    for (size_t r = 0; r < axes.latDeg.size(); ++r) {
      const double lat = axes.latDeg[r];
      if (!(std::fabs(lat - s.latDeg) <= reachDeg)) continue;
      // Every site within the reach lies within this many degrees of
      // longitude at the row's latitude (or the pole's nearer side).
      const double cosLat = std::cos(Radians(std::min(89.0, std::fabs(lat) + reachDeg)));
      const double lonSpan = std::min(180.0, reachDeg / std::max(cosLat, 1e-3));
      // The source as given and a turn east and west of it: a town near
      // 180 degrees shines on the columns across the date line, whichever
      // way the grid writes them. The turned windows leave out the columns
      // of the one as given (they meet it at its ends when lonSpan is 180).
      for (const double turn : {0.0, -360.0, 360.0}) {
        const double centre = s.lonEastDeg + turn;
        const auto first = std::lower_bound(lons.begin(), lons.end(), centre - lonSpan);
        const auto last = std::upper_bound(first, lons.end(), centre + lonSpan);
        for (auto c = first; c != last; ++c) {
          if (turn != 0.0 && std::fabs(*c - s.lonEastDeg) <= lonSpan) continue;
          const double d = DistanceKm(s.latDeg, s.lonEastDeg, lat, *c);
          glow[r * cols + static_cast<size_t>(c - lons.begin())] +=
              WalkerGlowFraction(s.population, d);
        }
      }
    }
  }
  return glow;
}
