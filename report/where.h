#pragma once
// Where to go tonight: the sites within a distance of home ranked by the
// meteors expected over the night (twilight, the Moon, the sky's brightness
// at each site), each named by its nearest place. Shared by "skyvane where".

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gazetteer.h"
#include "night_setup.h"
#include "sky_quality.h"

// The dark sky at a site from a source the user has (the imported atlas);
// nullopt where it has nothing there.
using SiteSkyLookup = std::function<std::optional<DarkSky>(double latDeg, double lonEastDeg)>;

struct WhereRequest {
  // Home (latDeg, lonEastDeg), the night's date and clock, the shower and
  // the step. A dark sky given by the user (skySource lm, sqm or bortle)
  // holds at every site; otherwise each site's sky is siteSky's, else the
  // population estimate (population_glow.h).
  NightRequest home;
  SiteSkyLookup siteSky;
  double radiusKm = 150.0;  // 1..500 (limits::kWhereRadiusKm)
  double spacingKm = 2.0;   // the sites' grid, at most this far apart, km (0.5..20)
  int count = 10;           // sites listed, 1..50
};

// One site: where, how far from home, its sky and its night.
struct WhereSite {
  double latDeg = 0.0;
  double lonEastDeg = 0.0;
  std::string name;              // the nearest place: "Neuruppin, Brandenburg, DE"
  double placeDistanceKm = 0.0;  // from that place to the site
  double distanceKm = 0.0;       // from home, great circle
  double bearingDeg = 0.0;       // from home, 0..360 clockwise from north
  DarkSky sky;                   // the dark sky there and where it came from
  double expectedTotal = 0.0;    // as ComputeNight gives it there
  std::optional<double> bestHourJdUt;
  double bestHourRate = 0.0;
  // The forecast's cloud cover (0..1) at the best hour; NaN without a
  // forecast used there or without a best hour.
  double cloudCover = std::numeric_limits<double>::quiet_NaN();
};

struct WhereResult {
  WhereSite home;                // home's own night (distance 0)
  std::vector<WhereSite> sites;  // best first, at most request.count, one per nearest place
  NightSetup homeNight;          // home's night: the clock, shower and zone labels
  size_t sitesRanked = 0;        // grid sites within the radius
};

// Ranks every site of a grid at most spacingKm apart within radiusKm of home
// and returns the best `count`, one per nearest place (the best site nearest
// to each place), by the expected total of the night. The grid is first
// ranked on the night-total layer (rate_layer.h) at a few dark-sky limits,
// each site's total interpolated in log between the two limits around its
// own (with a cloud forecast, times the mean clear fraction over home's
// night, sunset to sunrise, hour by hour); a shortlist of three times `count` sites is then
// computed one by one with ComputeNight, which gives each listed site's total, best hour and rate:
// exactly what "skyvane night" gives there with the same inputs. The estimated sky is rounded to
// 0.01 mag/arcsec^2, so that "skyvane night
// --sqm" with the listed value gives the listed total.
// Throws NightInputError as ComputeNight does (the shower, out of season),
// std::invalid_argument for a radius, spacing or count out of range, and
// places::GazetteerError for a damaged gazetteer.
WhereResult FindWhereToGo(const WhereRequest& request, const ShowerCatalogue& catalogue,
                          const places::Gazetteer& gazetteer);

// The estimated dark sky at a site from the gazetteer's places (Walker's law,
// population_glow.h), zenith rounded to 0.01 mag/arcsec^2, source kEstimate.
DarkSky EstimatedDarkSky(const places::Gazetteer& gazetteer, double latDeg, double lonEastDeg);
