#pragma once
// The ranked sites of "where to go" as people read them (a table in the
// language chosen at start-up) and as JSON (English keys and names, numbers
// with a decimal point, times ISO-8601 UTC).

#include <string>

#include "where.h"

// The heading (shower, night, radius, home and its night), the sources of the
// places and the sky, then one row per site: rank, place, distance and
// compass point from home, the sky and its source, the expected total, the
// best hour on the night's clock.
std::string WhereTable(const WhereResult& result, double radiusKm);

// {"shower", "date", "timeZone", "radiusKm", "sitesRanked", "home": {...},
//  "sites": [{"name", "latitude", "longitude", "distanceKm", "bearingDeg",
//  "skyBrightness", "skySource", "expectedTotal", "bestHour", "cloudCover"}],
//  "sources": {...}}; cloudCover is null without a cloud forecast.
std::string WhereJson(const WhereResult& result, double radiusKm);
