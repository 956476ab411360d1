#include "shower_model.h"

#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>

#include "angles.h"
#include "solar_longitude.h"
#include "time_scales.h"

namespace {

// The Antihelion Source's centre: ecliptic longitude of the Sun + 192 degrees,
// latitude 0 (IMO Meteor Shower Calendar 2026).
constexpr double kAntihelionOffsetDeg = 192.0;

RadiantPlace Place(double raDeg, double decDeg) {
  return RadiantPlace{FoldDegrees(raDeg) / 15.0, std::fmin(90.0, std::fmax(-90.0, decDeg))};
}

// The equatorial place (J2000) of a point of the J2000 ecliptic.
RadiantPlace FromEcliptic(double longitudeDeg) {
  double toEcliptic[3][3];
  eraEcm06(ERFA_DJ00, 0.0, toEcliptic);
  double ecliptic[3];
  eraS2c(longitudeDeg * angles::kRadPerDeg, 0.0, ecliptic);
  double equatorial[3];
  eraTrxp(toEcliptic, ecliptic, equatorial);
  double ra = 0.0;
  double dec = 0.0;
  eraC2s(equatorial, &ra, &dec);
  return Place(ra * angles::kDegPerRad, dec * angles::kDegPerRad);
}

// Interpolates the calendar's positions at solar longitude lambda; false when
// lambda lies outside their range.
bool Interpolate(const std::vector<RadiantPosition>& positions, double lambdaDeg,
                 RadiantPlace* place) {
  if (positions.size() < 2) return false;
  const double first = positions.front().solarLongitudeDeg;
  const double along = FoldDegrees(lambdaDeg - first);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const RadiantPosition& a = positions[i];
    const RadiantPosition& b = positions[i + 1];
    const double from = FoldDegrees(a.solarLongitudeDeg - first);
    const double to = FoldDegrees(b.solarLongitudeDeg - first);
    if (along >= from && along <= to) {
      const double fraction = (along - from) / (to - from);
      const double ra = a.raDeg + fraction * WrapDegrees(b.raDeg - a.raDeg);
      const double dec = a.decDeg + fraction * (b.decDeg - a.decDeg);
      *place = Place(ra, dec);
      return true;
    }
  }
  return false;
}

std::chrono::year_month_day DateOf(double jdUt) {
  const auto days = static_cast<int64_t>(std::floor(jdUt - time_scales::kUnixEpochJd));
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

}  // namespace

RadiantPlace RadiantAt(const Shower& shower, double jdUt) {
  return RadiantAtSolarLongitude(shower, SolarLongitudeDeg(jdUt));
}

RadiantPlace RadiantAtSolarLongitude(const Shower& shower, double lambda) {
  if (shower.isAntihelion) return FromEcliptic(lambda + kAntihelionOffsetDeg);
  RadiantPlace place{};
  if (Interpolate(shower.positions, lambda, &place)) return place;
  const double raMax = shower.raDeg.value_or(0.0);
  const double decMax = shower.decDeg.value_or(0.0);
  if (!shower.maxSolarLongitudeDeg || !shower.dRaDegPerDay || !shower.dDecDegPerDay) {
    return Place(raMax, decMax);
  }
  const double fromMax = WrapDegrees(lambda - *shower.maxSolarLongitudeDeg);
  return Place(raMax + *shower.dRaDegPerDay / kSolarLongitudeDegPerDay * fromMax,
               decMax + *shower.dDecDegPerDay / kSolarLongitudeDegPerDay * fromMax);
}

std::optional<double> ZhrAt(const Shower& shower, double jdUt) {
  if (!shower.zhrMax || shower.isAntihelion || shower.profile.empty() ||
      !shower.maxSolarLongitudeDeg) {
    return ZhrAtSolarLongitude(shower, 0.0);
  }
  return ZhrAtSolarLongitude(shower, SolarLongitudeDeg(jdUt));
}

std::optional<double> ZhrAtSolarLongitude(const Shower& shower, double lambda) {
  if (!shower.zhrMax) return std::nullopt;
  if (shower.isAntihelion) return shower.zhrMax;
  if (shower.profile.empty() || !shower.maxSolarLongitudeDeg) return std::nullopt;

  // The largest component (the first of equals) carries the maximum.
  const ProfileComponent* main = &shower.profile.front();
  for (const ProfileComponent& c : shower.profile) {
    if (c.zhrShare > main->zhrShare) main = &c;
  }
  const auto sum = [&](double l) {
    double total = 0.0;
    for (const ProfileComponent& c : shower.profile) {
      const double peak = *shower.maxSolarLongitudeDeg +
                          WrapDegrees(c.peakSolarLongitudeDeg - main->peakSolarLongitudeDeg);
      const double from = WrapDegrees(l - peak);
      const double b = from < 0.0 ? c.bRise : c.bFall;
      total += c.zhrShare * std::pow(10.0, -b * std::fabs(from));
    }
    return total;
  };
  return *shower.zhrMax * sum(lambda) / sum(*shower.maxSolarLongitudeDeg);
}

std::optional<double> DaysFromMaximum(const Shower& shower, double jdUt) {
  if (!shower.maxSolarLongitudeDeg) return std::nullopt;
  const double ahead = WrapDegrees(*shower.maxSolarLongitudeDeg - SolarLongitudeDeg(jdUt));
  const double maximum = InstantNearSolarLongitude(*shower.maxSolarLongitudeDeg,
                                                   jdUt + ahead / kSolarLongitudeDegPerDay);
  return jdUt - maximum;
}

std::optional<double> MaximumInYear(const Shower& shower, int32_t year) {
  if (!shower.maxSolarLongitudeDeg) return std::nullopt;
  return InstantOfSolarLongitude(*shower.maxSolarLongitudeDeg, year);
}

bool IsActive(const Shower& shower, double jdUt) {
  const std::chrono::year_month_day date = DateOf(jdUt);
  const auto key = [](int32_t month, int32_t day) { return month * 100 + day; };
  const int32_t today =
      key(static_cast<int32_t>(unsigned{date.month()}), static_cast<int32_t>(unsigned{date.day()}));
  const int32_t start = key(shower.start.month, shower.start.day);
  const int32_t end = key(shower.end.month, shower.end.day);
  if (start <= end) return today >= start && today <= end;
  return today >= start || today <= end;
}

std::vector<const Shower*> ActiveShowers(const ShowerCatalogue& catalogue, double jdUt) {
  std::vector<const Shower*> active;
  for (const Shower& s : catalogue.All()) {
    if (IsActive(s, jdUt)) active.push_back(&s);
  }
  return active;
}
