/*
 * Matches a sky-quality meter file's readings to logged sessions. NightsNear takes each session's
 * earliest period start and latest period end, keeps sessions within kSqmSiteKm of the meter by
 * great-circle distance, and widens that span to local mean noons. MatchSqmReadings then gives
 * every reading inside a night to that night's session. MedianSkyReading needs readings sorted by
 * session; it finds the session's run and takes the median of the instants in the window.
 */
#include "sky_reading_match.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr double kEarthRadiusKm = 6371.0;

// The instant of local mean solar noon at lonDeg (east positive) at or
// before ut (UT seconds since 1970); 240 s of time a degree of longitude.
int64_t NoonBefore(int64_t ut, double lonDeg) {
  // Seconds of local mean time ahead of UT, rounded to whole seconds: 13.4 degrees east gives 3216
  // s.
  const auto offset = static_cast<int64_t>(std::llround(lonDeg * 240.0));
  const int64_t local = ut + offset - kSecondsPerDay / 2;
  // Floor division, so instants before 1970 still fall to the earlier day. For ut 0 at longitude
  // 0, local is -43200, day is -1 and the result is -43200, the previous noon.
  const int64_t day = local >= 0 ? local / kSecondsPerDay : -((-local - 1) / kSecondsPerDay) - 1;
  return day * kSecondsPerDay + kSecondsPerDay / 2 - offset;
}

}  // namespace

double SiteDistanceKm(double latDeg1, double lonDeg1, double latDeg2, double lonDeg2) {
  constexpr double kRad = std::numbers::pi / 180.0;
  const double dLat = (latDeg2 - latDeg1) * kRad;
  const double dLon = (lonDeg2 - lonDeg1) * kRad;
  const double a =
      std::sin(dLat / 2) * std::sin(dLat / 2) +
      std::cos(latDeg1 * kRad) * std::cos(latDeg2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
  // Rounding can push sqrt(a) just above 1; clamping keeps asin in its domain.
  return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::vector<SessionNight> NightsNear(double latDeg, double lonDeg,
                                     const std::vector<VmdbSession>& sessions,
                                     const std::vector<StoredPeriod>& periods) {
  struct Span {
    int64_t first = std::numeric_limits<int64_t>::max();
    int64_t last = std::numeric_limits<int64_t>::min();
  };
  std::unordered_map<int64_t, Span> spans;
  for (const StoredPeriod& p : periods) {
    Span& s = spans[p.sessionId];
    s.first = std::min(s.first, p.startUt);
    s.last = std::max(s.last, p.endUt);
  }
  std::vector<SessionNight> nights;
  for (const VmdbSession& s : sessions) {
    const auto span = spans.find(s.id);
    // A session without periods has no night and gets no readings.
    if (span == spans.end()) continue;
    if (SiteDistanceKm(latDeg, lonDeg, s.latitudeDeg, s.longitudeDeg) > kSqmSiteKm) continue;
    const int64_t from = NoonBefore(span->second.first, s.longitudeDeg);
    // The first noon strictly after the last period's end.
    const int64_t to = NoonBefore(span->second.last, s.longitudeDeg) + kSecondsPerDay;
    nights.push_back(SessionNight{s.id, from, to});
  }
  return nights;
}

SqmMatch MatchSqmReadings(const SqmDataFile& file, const std::vector<VmdbSession>& sessions,
                          const std::vector<StoredPeriod>& periods) {
  const std::vector<SessionNight> nights =
      NightsNear(file.latitudeDeg, file.longitudeDeg, sessions, periods);
  SqmMatch match;
  // Marks each reading matched by any night, so a reading shared by two sessions is still not
  // counted as outside.
  std::vector<bool> taken(file.readings.size(), false);
  for (const SessionNight& night : nights) {
    for (std::size_t i = 0; i < file.readings.size(); ++i) {
      const SqmReading& r = file.readings[i];
      if (r.utSeconds < night.fromUt || r.utSeconds > night.toUt) continue;
      taken[i] = true;
      match.readings.push_back(
          StoredSkyReading{night.sessionId, r.utSeconds, r.magArcsec2, r.temperatureC, r.line});
    }
  }
  match.outside = static_cast<int64_t>(std::count(taken.begin(), taken.end(), false));
  return match;
}

std::optional<double> MedianSkyReading(const std::vector<StoredSkyReading>& readings,
                                       int64_t sessionId, int64_t fromUt, int64_t toUt) {
  const auto bySession = [](const StoredSkyReading& r, int64_t id) { return r.sessionId < id; };
  // Binary search, valid only while readings are sorted by sessionId.
  auto it = std::lower_bound(readings.begin(), readings.end(), sessionId, bySession);
  std::vector<SqmReading> within;
  for (; it != readings.end() && it->sessionId == sessionId; ++it) {
    if (it->utSeconds >= fromUt && it->utSeconds <= toUt) {
      within.push_back(SqmReading{it->utSeconds, it->temperatureC, it->magArcsec2, it->line});
    }
  }
  return MedianSqmReading(within, fromUt, toUt);
}
