#pragma once
// A shower at an instant: its radiant, its rate, its distance from maximum and
// whether it is active. Instants are Julian Days in Universal Time; angles
// refer to the mean equinox of J2000.0.

#include <optional>
#include <vector>

#include "catalogue.h"

// The Sun's mean motion in solar longitude, degrees per day, by which the
// calendar's drifts per day become drifts per degree of solar longitude.
inline constexpr double kSolarLongitudeDegPerDay = 0.9856;

struct RadiantPlace {
  double raHours;  // [0, 24)
  double decDeg;   // [-90, 90]
};

// The radiant at jdUt:
// - the Antihelion Source: the point of the ecliptic 192 degrees from the Sun
//   (about 12 degrees east of the antisolar point), latitude 0;
// - a shower with calendar positions, jdUt's solar longitude inside their
//   range: linear interpolation in solar longitude between the two positions
//   around it (the calendar's Table 6, itself good to about 0.5 degrees);
// - otherwise the linear drift about the maximum, alpha = alpha_max +
//   dRa/0.9856 * (lambda - lambda_max) and the same for delta, with lambda -
//   lambda_max taken within -180 to 180 degrees; a shower without a known
//   drift keeps its radiant of maximum.
// Declinations carried past a pole by a drift are held at +-90.
RadiantPlace RadiantAt(const Shower& shower, double jdUt);

// ZHR at jdUt, or nullopt where it is not known:
// - variable showers (zhrMax empty): nullopt;
// - the Antihelion Source: its steady zhrMax over the whole year;
// - a shower with an activity profile: zhrMax * P(lambda) / P(lambda_max),
//   P the sum of the components share * 10^(-B * |lambda - peak|) (B = bRise
//   before a component's peak, bFall after; Jenniskens 1994, A&A 287, 990;
//   constants from the NASA MEO table), where the largest component's peak is
//   moved onto the catalogue's maximum and the others keep their offsets from
//   it; so the ZHR at maximum is the catalogue's (IMO) figure;
// - a shower without a profile: nullopt (no decay constant is invented).
// Outside the activity period the profile still gives its (small) value.
std::optional<double> ZhrAt(const Shower& shower, double jdUt);

// RadiantAt and ZhrAt at the instant whose solar longitude (SolarLongitudeDeg)
// is lambdaDeg, for a caller that needs both at one instant and computes the
// Sun's place once; the same results to the bit.
RadiantPlace RadiantAtSolarLongitude(const Shower& shower, double lambdaDeg);
std::optional<double> ZhrAtSolarLongitude(const Shower& shower, double lambdaDeg);

// Days from the maximum nearest to jdUt to jdUt: negative before it. From the
// instant at which the Sun reaches the maximum's solar longitude, within half
// a year either side. nullopt for the Antihelion Source (no maximum).
std::optional<double> DaysFromMaximum(const Shower& shower, double jdUt);

// The maximum of the shower in a calendar year: the instant (JD UT) the Sun
// reaches its solar longitude of maximum after 0h UT on 1 January. For a
// maximum near the turn of the year (about 280 degrees) this can fall early on
// 1 January of the next year. nullopt for the Antihelion Source.
std::optional<double> MaximumInYear(const Shower& shower, int32_t year);

// Whether jdUt's date (UT) lies within the shower's period, both ends
// included; a period whose end comes before its start runs across the new
// year (Quadrantids 12-28 to 01-12).
bool IsActive(const Shower& shower, double jdUt);

// The showers active at jdUt, in catalogue order.
std::vector<const Shower*> ActiveShowers(const ShowerCatalogue& catalogue, double jdUt);
