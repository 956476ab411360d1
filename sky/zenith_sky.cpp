#include "zenith_sky.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "angles.h"
#include "apparent_sun_moon.h"
#include "grid_factors.h"
#include "instant_sky.h"
#include "light_atlas.h"
#include "moon.h"
#include "parallel_rows.h"
#include "sky_brightness.h"

namespace {
// Schaefer's twilight at the zenith, 90 - h degrees from the Sun.
double SchaeferAtZenith(double sunAltitudeDeg) {
  const double h = std::fmin(0.0, sunAltitudeDeg);
  return TwilightNanolamberts(h, 0.0, 90.0 - h, kExtinctionMagPerAirmass);
}
}  // namespace

double ZenithTwilightNanolamberts(double sunAltitudeDeg) {
  if (!(sunAltitudeDeg > kTwilightEndSunAltitudeDeg)) return 0.0;
  static const double atEnd = SchaeferAtZenith(kTwilightEndSunAltitudeDeg);
  return std::fmax(0.0, SchaeferAtZenith(sunAltitudeDeg) - atEnd);
}

double ZenithMoonlightNanolamberts(double moonAltitudeDeg, double phaseAngleDeg) {
  const double zenithDistance = 90.0 - std::fmax(0.0, std::fmin(90.0, moonAltitudeDeg));
  return MoonlightNanolamberts(phaseAngleDeg, zenithDistance, 0.0, zenithDistance,
                               kExtinctionMagPerAirmass);
}

double ZenithSkyMagArcsec2(const ZenithSkyInputs& inputs) {
  if (!(inputs.sunAltitudeDeg <= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  static const double natural = NanolambertsFromMagArcsec2(NaturalZenithSky());
  double light = natural + std::fmax(0.0, inputs.artificialNanolamberts) +
                 ZenithTwilightNanolamberts(inputs.sunAltitudeDeg);
  if (inputs.moonUp) {
    light += ZenithMoonlightNanolamberts(inputs.moonAltitudeDeg, inputs.moonPhaseAngleDeg);
  }
  return MagArcsec2FromNanolamberts(light);
}

ZenithSkyLayer ComputeZenithSkyLayer(const GridAxes& axes, double jdUt,
                                     const std::vector<float>& artificialCandelas) {
  sky_detail::CheckGridAxes(axes);
  sky_detail::CheckInstant(jdUt);
  ZenithSkyLayer layer;
  layer.rows = static_cast<int32_t>(axes.latDeg.size());
  layer.cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cols = axes.lonEastDeg.size();
  const size_t cells = axes.latDeg.size() * cols;
  if (!artificialCandelas.empty() && artificialCandelas.size() != cells) {
    throw std::invalid_argument("the artificial light does not match the grid");
  }
  layer.magArcsec2.assign(cells, std::numeric_limits<float>::quiet_NaN());
  if (cells == 0) return layer;

  const ApparentSunMoon sunMoon = ApparentSunMoonAt(jdUt);
  double sun[3], moon[3];
  EarthFixedUnit(sunMoon, sunMoon.sunAu, sun);
  EarthFixedUnit(sunMoon, sunMoon.moonAu, moon);
  const MoonState moonState = MoonAt(sunMoon);
  const double moonDistance = moonState.distanceEarthRadii;
  const double moonUpSine = std::sin(MoonRiseSetAltitudeDeg(moonState) * angles::kRadPerDeg);
  const std::shared_ptr<const sky_detail::GridFactors> sharedGrid =
      sky_detail::SharedGridFactors(axes);
  const sky_detail::GridFactors& grid = *sharedGrid;

  sky_detail::ForRowBlocks(
      layer.rows, static_cast<double>(cells) * 200.0, [&](int32_t rowBegin, int32_t rowEnd) {
        for (int32_t row = rowBegin; row < rowEnd; ++row) {
          const auto r = static_cast<size_t>(row);
          if (grid.rowIsPlace[r] == 0) continue;
          // The observer on the ellipsoid, as the rate layer has the Moon up.
          const double moonShift = (1.0 - grid.zenithHeight[r]) / moonDistance;
          for (size_t c = 0; c < cols; ++c) {
            const double x = grid.cosLat[r] * static_cast<double>(grid.cosLon[c]);
            const double y = grid.cosLat[r] * static_cast<double>(grid.sinLon[c]);
            const double z = grid.sinLat[r];
            const double sunSine = x * sun[0] + y * sun[1] + z * sun[2];
            if (!(sunSine <= 0.0)) continue;  // daylight
            ZenithSkyInputs in;
            in.sunAltitudeDeg = std::asin(std::fmax(-1.0, sunSine)) * angles::kDegPerRad;
            const double moonSine = x * moon[0] + y * moon[1] + z * moon[2];
            in.moonUp = moonSine + moonShift >= moonUpSine;
            if (in.moonUp) {
              const double topocentric = sky_detail::TopocentricSine(moonSine, moonDistance);
              in.moonAltitudeDeg =
                  std::asin(std::fmax(-1.0, std::fmin(1.0, topocentric))) * angles::kDegPerRad;
              in.moonPhaseAngleDeg = moonState.phaseAngleDeg;
            }
            const size_t k = r * cols + c;
            if (!artificialCandelas.empty()) {
              const double candelas = static_cast<double>(artificialCandelas[k]);
              if (std::isfinite(candelas) && candelas > 0.0) {
                in.artificialNanolamberts =
                    NanolambertsFromMagArcsec2(MagArcsec2FromCandelas(candelas));
              }
            }
            layer.magArcsec2[k] = static_cast<float>(ZenithSkyMagArcsec2(in));
          }
        }
      });
  return layer;
}
