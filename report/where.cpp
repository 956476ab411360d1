// Where to go tonight: the grid of sites around home, ranked on the night's
// total layer, the best ones computed exactly.
#include "where.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "julian_day.h"
#include "place_query.h"
#include "population_glow.h"
#include "rate_layer.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "solar_longitude.h"

namespace {
constexpr double kKmPerDegree = places::kEarthRadiusKm * 3.141592653589793 / 180.0;
// The ranking layer's step, minutes (the layer takes 1 to 10).
constexpr double kLayerStepMinutes = 10.0;
// The ranking layers' limits lie this far apart, magnitudes: the night's
// total grows as r^lm over the dark hours, so its logarithm is close to
// linear in lm and 0.5 magnitudes keep the interpolation well inside the
// differences the shortlist then settles exactly.
constexpr double kLayerLmSpacing = 0.5;
// The shortlist computed one by one: this many times the sites listed.
constexpr int kShortlistFactor = 3;

// A longitude moved by whole turns to lie within 180 degrees of `near`.
double LonNear(double lon, double near) {
  while (lon - near > 180.0) lon -= 360.0;
  while (lon - near < -180.0) lon += 360.0;
  return lon;
}

// The shower at each instant for the ranking layer, from the catalogue (a
// typed radiant: ZHR 100, r 2.5, as ComputeNight takes it).
std::function<ShowerRateInputs(double)> ShowerAtFor(const NightRequest& q,
                                                    const ShowerCatalogue& catalogue) {
  if (!q.showerCode) {
    const ShowerRateInputs typed{q.raHours, q.decDeg, 100.0, 2.5};
    return [typed](double) { return typed; };
  }
  const Shower s = ChosenShower(catalogue, *q.showerCode);
  return [s](double jd) {
    const double lambda = SolarLongitudeDeg(jd);
    const RadiantPlace p = RadiantAtSolarLongitude(s, lambda);
    return ShowerRateInputs{p.raHours, p.decDeg, ZhrAtSolarLongitude(s, lambda).value_or(100.0),
                            s.r};
  };
}

// The populated places whose glow may reach a site within radiusKm of home.
std::vector<GlowSource> GlowSourcesAround(const places::Gazetteer& gazetteer, double latDeg,
                                          double lonEastDeg, double radiusKm) {
  std::vector<GlowSource> sources;
  gazetteer.ForEachWithin(
      latDeg, lonEastDeg, radiusKm + kGlowReachMaxKm, [&](uint32_t index, double distanceKm) {
        const places::Place p = gazetteer.At(index);
        if (distanceKm - radiusKm <= GlowReachKm(p.population)) {
          sources.push_back(
              {p.latDeg, LonNear(p.lonEastDeg, lonEastDeg), static_cast<double>(p.population)});
        }
      });
  return TownsOnly(sources);
}

DarkSky RoundedEstimate(double glow) {
  const double zenith = std::round(EstimatedZenithSky(glow) * 100.0) / 100.0;
  return DarkSkyFromZenith(zenith, SkySource::kEstimate);
}

// The night at one site with its sky.
WhereSite SiteNight(const WhereRequest& request, const ShowerCatalogue& catalogue,
                    const places::Gazetteer& gazetteer, double latDeg, double lonEastDeg,
                    const DarkSky& sky, NightSetup* setup = nullptr) {
  NightRequest q = request.home;
  q.latDeg = latDeg;
  q.lonEastDeg = lonEastDeg;
  q.darkSkyLm = sky.limitingMagnitude;
  q.skySource = sky.source;
  q.skyZenithMagArcsec2 = sky.zenithMagArcsec2;
  NightSetup night = ComputeNight(q, catalogue);
  WhereSite site;
  site.latDeg = latDeg;
  site.lonEastDeg = lonEastDeg;
  const places::NearestPlace nearest = gazetteer.Nearest(latDeg, lonEastDeg);
  if (nearest.index < gazetteer.size()) {
    site.name = places::PlaceLabel(gazetteer.At(nearest.index));
    site.placeDistanceKm = nearest.distanceKm;
  }
  const NightRequest& home = request.home;
  site.distanceKm = places::DistanceKm(home.latDeg, home.lonEastDeg, latDeg, lonEastDeg);
  site.bearingDeg = site.distanceKm > 0.0
                        ? places::BearingDeg(home.latDeg, home.lonEastDeg, latDeg, lonEastDeg)
                        : 0.0;
  site.sky = night.sky;
  site.expectedTotal = night.chart.plan.expectedTotal;
  site.bestHourJdUt = night.chart.plan.bestHourJdUt;
  site.bestHourRate = night.chart.plan.bestHourlyRate;
  if (!night.cloudCover.empty() && site.bestHourJdUt) {
    site.cloudCover = q.clouds->CoverAt(latDeg, lonEastDeg, *site.bestHourJdUt).value_or(0.0);
  }
  if (setup != nullptr) *setup = std::move(night);
  return site;
}
}  // namespace

DarkSky EstimatedDarkSky(const places::Gazetteer& gazetteer, double latDeg, double lonEastDeg) {
  const GridAxes one{{latDeg}, {lonEastDeg}};
  return RoundedEstimate(
      PopulationGlowGrid(one, GlowSourcesAround(gazetteer, latDeg, lonEastDeg, 0.0))[0]);
}

namespace {
// Throws std::invalid_argument for a radius, spacing or count out of range.
void CheckWhereRequest(const WhereRequest& request) {
  if (!(request.radiusKm >= 1.0 && request.radiusKm <= 500.0)) {
    throw std::invalid_argument("the radius must be 1 to 500 km");
  }
  if (!(request.spacingKm >= 0.5 && request.spacingKm <= 20.0)) {
    throw std::invalid_argument("the sites' spacing must be 0.5 to 20 km");
  }
  if (request.count < 1 || request.count > 50) {
    throw std::invalid_argument("the number of sites must be 1 to 50");
  }
}

// The sites' grid around home: rows of latitude from north to south,
// columns of longitude from west to east, at most spacingKm apart
// everywhere in the box of the radius.
GridAxes SiteGrid(const WhereRequest& request) {
  const NightRequest& home = request.home;
  const double latSpan = request.radiusKm / kKmPerDegree;
  const double north = std::min(90.0, home.latDeg + latSpan);
  const double south = std::max(-90.0, home.latDeg - latSpan);
  const auto rows =
      static_cast<size_t>(std::ceil((north - south) * kKmPerDegree / request.spacingKm)) + 1;
  GridAxes axes;
  for (size_t r = 0; r < rows; ++r) {
    axes.latDeg.push_back(north -
                          (north - south) * static_cast<double>(r) / static_cast<double>(rows - 1));
  }
  const double widest = std::max(std::fabs(north), std::fabs(south));
  const double cosWidest = std::cos(std::min(89.9, widest) * 3.141592653589793 / 180.0);
  const double lonSpan = std::min(180.0, latSpan / cosWidest);
  const auto cols =
      static_cast<size_t>(std::ceil(2.0 * lonSpan * kKmPerDegree * cosWidest / request.spacingKm)) +
      1;
  for (size_t c = 0; c < cols; ++c) {
    axes.lonEastDeg.push_back(home.lonEastDeg - lonSpan +
                              2.0 * lonSpan * static_cast<double>(c) /
                                  static_cast<double>(cols - 1));
  }

  return axes;
}

// A grid site within the radius, its sky and its rank on the layers.
struct Candidate {
  size_t cell;
  DarkSky sky;
  double rank = 0.0;
};

// Each site within the radius and its sky: the one given, else the user's
// atlas there, else the estimate from the population around.
std::vector<Candidate> Candidates(const WhereRequest& request, const GridAxes& axes,
                                  const places::Gazetteer& gazetteer, bool skyGiven,
                                  const DarkSky& givenSky) {
  const NightRequest& home = request.home;
  const size_t rows = axes.latDeg.size(), cols = axes.lonEastDeg.size();
  std::vector<Candidate> candidates;
  std::vector<double> glow;
  if (!skyGiven) {
    glow = PopulationGlowGrid(
        axes, GlowSourcesAround(gazetteer, home.latDeg, home.lonEastDeg, request.radiusKm));
  }
  for (size_t r = 0; r < rows; ++r) {
    for (size_t c = 0; c < cols; ++c) {
      const double lat = axes.latDeg[r], lon = axes.lonEastDeg[c];
      if (places::DistanceKm(home.latDeg, home.lonEastDeg, lat, lon) > request.radiusKm) continue;
      Candidate k{r * cols + c, givenSky};
      if (!skyGiven) {
        std::optional<DarkSky> own = request.siteSky ? request.siteSky(lat, lon) : std::nullopt;
        k.sky = own ? *own : RoundedEstimate(glow[k.cell]);
      }
      candidates.push_back(k);
    }
  }
  return candidates;
}

// Each candidate's rank: the night's total from the ranking layers, one per
// limit from the faintest to the brightest sky of the sites, interpolated
// in log between the two limits around the site's own.
void RankOnLayers(std::vector<Candidate>& candidates, const GridAxes& axes,
                  const NightRequest& home, const ShowerCatalogue& catalogue) {
  double lmLow = std::numeric_limits<double>::infinity(), lmHigh = -lmLow;
  for (const Candidate& k : candidates) {
    lmLow = std::min(lmLow, k.sky.limitingMagnitude);
    lmHigh = std::max(lmHigh, k.sky.limitingMagnitude);
  }
  const int nodes = 1 + static_cast<int>(std::ceil((lmHigh - lmLow) / kLayerLmSpacing - 1e-9));
  const double lmStep = nodes > 1 ? (lmHigh - lmLow) / (nodes - 1) : 0.0;
  const auto showerAt = ShowerAtFor(home, catalogue);
  std::vector<std::vector<float>> totals;
  try {
    for (int n = 0; n < nodes; ++n) {
      totals.push_back(ComputeNightTotalLayer(axes, home.date.year, home.date.month, home.date.day,
                                              kLayerStepMinutes, lmLow + n * lmStep, showerAt)
                           .expectedTotal);
    }
  } catch (const std::invalid_argument& e) {
    throw NightInputError(NightInputError::Kind::kFailure, e.what());
  }
  for (Candidate& k : candidates) {
    const double x = lmStep > 0.0 ? (k.sky.limitingMagnitude - lmLow) / lmStep : 0.0;
    const int n = std::min(std::max(0, static_cast<int>(std::floor(x))), nodes - 1);
    const double a = totals[static_cast<size_t>(n)][k.cell];
    const double b = totals[static_cast<size_t>(std::min(n + 1, nodes - 1))][k.cell];
    const double t = x - n;
    k.rank = a > 0.0 && b > 0.0 ? std::exp((1.0 - t) * std::log(a) + t * std::log(b))
                                : (1.0 - t) * a + t * b;
  }
}

// The ranks weighed by the forecast's clear fraction over home's night,
// hour by hour, at each site.
void WeighByClouds(std::vector<Candidate>& candidates, const GridAxes& axes,
                   const NightRequest& home, const WhereResult& result) {
  const size_t cols = axes.lonEastDeg.size();
  if (home.clouds && result.homeNight.cloudNote.empty()) {
    // The clear fraction over home's night, hour by hour, at each site.
    const NightEvents& e = result.homeNight.chart.plan.events;
    const double begin = e.sunset.value_or(e.window.startJdUt);
    const double end = e.sunrise.value_or(e.window.endJdUt);
    const int hours = std::max(1, static_cast<int>(std::ceil((end - begin) * 24.0)));
    for (Candidate& k : candidates) {
      const double lat = axes.latDeg[k.cell / cols], lon = axes.lonEastDeg[k.cell % cols];
      double clear = 0.0;
      for (int h = 0; h < hours; ++h) {
        const double jd = begin + (h + 0.5) * (end - begin) / hours;
        clear += 1.0 - home.clouds->CoverAt(lat, lon, jd).value_or(0.0);
      }
      k.rank *= clear / hours;
    }
  }
}

// The shortlist: the best site nearest to each place, computed exactly,
// best first, cut to request.count.
void Shortlist(const std::vector<Candidate>& candidates, const GridAxes& axes,
               const WhereRequest& request, const ShowerCatalogue& catalogue,
               const places::Gazetteer& gazetteer, WhereResult& result) {
  const size_t cols = axes.lonEastDeg.size();
  std::vector<uint32_t> placesTaken;
  const size_t shortlist = static_cast<size_t>(kShortlistFactor * request.count);
  for (const Candidate& k : candidates) {
    if (result.sites.size() >= shortlist) break;
    const double lat = axes.latDeg[k.cell / cols], lon = axes.lonEastDeg[k.cell % cols];
    const uint32_t place = gazetteer.Nearest(lat, lon).index;
    if (std::find(placesTaken.begin(), placesTaken.end(), place) != placesTaken.end()) continue;
    placesTaken.push_back(place);
    result.sites.push_back(SiteNight(request, catalogue, gazetteer, lat, lon, k.sky));
  }
  std::stable_sort(result.sites.begin(), result.sites.end(),
                   [](const WhereSite& a, const WhereSite& b) {
                     if (a.expectedTotal != b.expectedTotal)
                       return a.expectedTotal > b.expectedTotal;
                     return a.distanceKm < b.distanceKm;
                   });
  if (result.sites.size() > static_cast<size_t>(request.count)) {
    result.sites.resize(static_cast<size_t>(request.count));
  }
}
}  // namespace

WhereResult FindWhereToGo(const WhereRequest& request, const ShowerCatalogue& catalogue,
                          const places::Gazetteer& gazetteer) {
  CheckWhereRequest(request);
  const NightRequest& home = request.home;
  const bool skyGiven = home.skySource != SkySource::kDefault;
  const DarkSky givenSky = std::isfinite(home.skyZenithMagArcsec2)
                               ? DarkSkyFromZenith(home.skyZenithMagArcsec2, home.skySource)
                               : DarkSkyFromLimit(home.darkSkyLm, home.skySource);
  const GridAxes axes = SiteGrid(request);
  std::vector<Candidate> candidates = Candidates(request, axes, gazetteer, skyGiven, givenSky);

  WhereResult result;
  result.sitesRanked = candidates.size();
  // Home's own night first: it checks the shower and the season.
  {
    DarkSky homeSky = givenSky;
    if (!skyGiven) {
      std::optional<DarkSky> own =
          request.siteSky ? request.siteSky(home.latDeg, home.lonEastDeg) : std::nullopt;
      homeSky = own ? *own : EstimatedDarkSky(gazetteer, home.latDeg, home.lonEastDeg);
    }
    result.home = SiteNight(request, catalogue, gazetteer, home.latDeg, home.lonEastDeg, homeSky,
                            &result.homeNight);
  }
  if (candidates.empty()) return result;

  RankOnLayers(candidates, axes, home, catalogue);
  WeighByClouds(candidates, axes, home, result);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
  Shortlist(candidates, axes, request, catalogue, gazetteer, result);
  return result;
}
