#pragma once
// The artificial sky brightness estimated from the population of the places
// around a site, for a site whose sky the observer neither measured nor has
// from an atlas: an estimate, and labelled so wherever it is shown.
//
// Walker's law (Walker, M. F. 1977, "The effects of urban lighting on the
// brightness of the night sky", PASP 89, 405): a town of P people raises the
// sky by the fraction I = k P d^-2.5 of the natural sky, d its distance in
// km; the towns' fractions add as light. The constant k is taken from the
// measured rule Cinzano gives for it (a town of one million people brightens
// the sky by 0.2 magnitudes at 100 km: 10^0.08 - 1 = 0.2023 = k 1e6 100^-2.5),
// about twice the often-quoted 0.01, which the facts gathered for this
// program mark as unverified. The law holds outside a town; within it the
// distance is taken as no less than the town's radius (kUrbanPeoplePerKm2),
// so that a site in a town sees the town's glow at its edge, not without
// bound. Population misses industry and lit roads (Cinzano et al. 2000,
// MNRAS 318, 641): a measurement or the atlas, where the observer has one,
// takes precedence.

#include <cstdint>
#include <vector>

#include "rate_layer.h"

// k of Walker's law, fraction of the natural sky per person at 1 km (see above).
inline constexpr double kWalkerConstant = 0.02023;
// People per km^2 of a town's built-up area, for its radius sqrt(P / (pi
// density)): 3000, the order of Central European towns (Berlin 3.7 million
// on 891 km^2: 4100; small towns less); a town of 1 million then has a radius
// of 10 km.
inline constexpr double kUrbanPeoplePerKm2 = 3000.0;
// The radius of a town's built-up area, km: sqrt(P / (pi kUrbanPeoplePerKm2)).
double TownRadiusKm(double population);

// A town's glow counts out to where it falls under this fraction of the
// natural sky, and never beyond kGlowReachMaxKm: the estimate's cost stays in
// proportion to the sites near each town.
inline constexpr double kGlowCutFraction = 0.01;
inline constexpr double kGlowReachMaxKm = 300.0;

// A populated place: where and how many people.
struct GlowSource {
  double latDeg = 0.0;
  double lonEastDeg = 0.0;
  double population = 0.0;  // people, >= 0
};

// The fraction of the natural sky that a town of `population` people adds at
// distanceKm from it (>= 0): k P max(d, radius)^-2.5; 0 beyond the town's
// reach (GlowReachKm).
double WalkerGlowFraction(double population, double distanceKm);

// How far a town's glow counts, km: where k P d^-2.5 falls to
// kGlowCutFraction, at most kGlowReachMaxKm.
double GlowReachKm(double population);

// The zenith sky, mag/arcsec^2, of the natural sky (NaturalZenithSky, 22.0)
// brightened by the summed fraction glow (>= 0): 22.0 - 2.5 log10(1 + glow).
double EstimatedZenithSky(double glow);

// The places that shine on their own: a place that lies within the radius of
// a more populous one is taken as part of it (GeoNames lists a city's
// districts as places of their own, Berlin's boroughs beside Berlin, whose
// people the city's count already holds). The result keeps the sources'
// order.
std::vector<GlowSource> TownsOnly(const std::vector<GlowSource>& sources);

// The summed glow fraction at every site of a grid (axes as GridAxes: rows
// of latitudes, columns of longitudes), row-major, from every source whose
// reach covers the site. Distances on a sphere of the Earth's mean radius.
// The columns' longitudes ascend (a region's, or the world's from -180 to
// 180) and may run past 180 degrees; a source counts at every column within
// its reach, across the date line too, whichever side of it either lies.
// Throws std::invalid_argument for columns out of order or a source that is
// not finite.
std::vector<double> PopulationGlowGrid(const GridAxes& axes,
                                       const std::vector<GlowSource>& sources);
