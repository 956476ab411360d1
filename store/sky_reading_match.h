#pragma once
// The readings of a sky-quality meter's data file (observing/sqm_data.h)
// matched to the log's sessions: a reading belongs to a session when the
// meter stood at the session's site and the reading falls in the session's
// night. No Qt, no database: the caller hands over what the store holds.

#include <cstdint>
#include <optional>
#include <vector>

#include "observation_store.h"
#include "sqm_data.h"

// How far the meter's position (the file's header) may lie from a session's
// site, km. The VMDB's sites are often given to 0.01-0.05 degrees (1-5 km)
// and an observer's field may lie a walk from the site named; a meter 10 km
// away is at another site.
inline constexpr double kSqmSiteKm = 10.0;

// A session's night in UT seconds, both ends included: from the local mean
// solar noon (at the session's longitude) before its first period's start to
// the one after its last period's end. A session without periods has none.
struct SessionNight {
  int64_t sessionId = 0;
  int64_t fromUt = 0;
  int64_t toUt = 0;
};

// The great-circle distance between two places, km (a sphere of the Earth's
// mean radius, 6371.0 km).
double SiteDistanceKm(double latDeg1, double lonDeg1, double latDeg2, double lonDeg2);

// The nights of the sessions within kSqmSiteKm of (latDeg, lonDeg), in the
// order of sessions.
std::vector<SessionNight> NightsNear(double latDeg, double lonDeg,
                                     const std::vector<VmdbSession>& sessions,
                                     const std::vector<StoredPeriod>& periods);

struct SqmMatch {
  std::vector<StoredSkyReading> readings;  // by session, then in the file's order
  int64_t outside = 0;                     // readings in no matching session's night
};

// Every reading of file attached to each session near the file's position
// whose night holds it (a reading in two sessions' nights, of two
// observers at one site, goes to both).
SqmMatch MatchSqmReadings(const SqmDataFile& file, const std::vector<VmdbSession>& sessions,
                          const std::vector<StoredPeriod>& periods);

// The median of a session's readings from fromUt to toUt (both included;
// readings as SkyReadings gives them, by session and instant), through
// MedianSqmReading; nullopt when there is none.
std::optional<double> MedianSkyReading(const std::vector<StoredSkyReading>& readings,
                                       int64_t sessionId, int64_t fromUt, int64_t toUt);
