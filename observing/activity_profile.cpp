#include "activity_profile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "angles.h"
#include "period_analysis.h"
#include "ut_time.h"
#include "zhr.h"

namespace {

// A used period on the unwrapped axis of solar longitude.
struct Member {
  RatePeriod period;
  double u = 0.0;  // solar longitude, unwrapped about the reference
  double jdUt = 0.0;
  std::string observer;
};

bool InRange(double sl, double from, double to) {
  return from <= to ? (sl >= from && sl <= to) : (sl >= from || sl <= to);
}

int64_t YearOf(int64_t utSeconds) {
  const int64_t days = utSeconds >= 0 ? utSeconds / 86400 : (utSeconds - 86399) / 86400;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(days, &y, &m, &d);
  return y;
}

// Why a period is left out of the profile (a key of ActivityProfile::excluded),
// or nullptr when it counts.
const char* ExclusionReason(const PeriodZhrResult& e, bool hasSession, const ProfileRules& rules) {
  const VmdbRate& rate = *e.rate;
  if (!hasSession) return "noSession";
  if (rules.year && YearOf(rate.startUt) != *rules.year) return "otherYear";
  if (rules.fromDeg && rules.toDeg &&
      !InRange(e.sky.solarLongitudeDeg, *rules.fromDeg, *rules.toDeg)) {
    return "outsideRange";
  }
  if (!(e.sky.sunAltitudeDeg <= rules.maxSunAltitudeDeg)) return "sunAltitude";
  if (!(e.sky.moonAltitudeDeg <= rules.maxMoonAltitudeDeg)) return "moonAltitude";
  if (!(e.sky.radiantAltitudeDeg >= rules.minRadiantAltitudeDeg)) return "radiantAltitude";
  if (!(rate.lm >= rules.minLm)) return "limitingMagnitude";
  if (!(rate.f <= rules.maxF)) return "obstruction";
  return nullptr;
}

// A bin: its members and the extent it covers on the unwrapped axis.
struct Group {
  std::vector<const Member*> members;
  double from = 0.0, to = 0.0;
};

// Bins of about `binning.meteors` meteors each, between minDeg and maxDeg
// wide, tiling the axis: each edge halfway between neighbours.
std::vector<Group> GroupsByMeteors(const std::vector<Member>& members,
                                   const ProfileBinning& binning) {
  std::vector<Group> groups;
  Group current;
  double sum = 0.0;
  const auto close = [&] {
    if (current.members.empty()) return;
    groups.push_back(std::move(current));
    current = Group{};
    sum = 0.0;
  };
  for (const Member& m : members) {
    if (!current.members.empty() && m.u - current.members.front()->u > binning.maxDeg) close();
    current.members.push_back(&m);
    sum += m.period.meteors;
    if (sum >= binning.meteors &&
        current.members.back()->u - current.members.front()->u >= binning.minDeg)
      close();
  }
  close();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups[i].from = i == 0
                         ? groups[i].members.front()->u
                         : 0.5 * (groups[i - 1].members.back()->u + groups[i].members.front()->u);
    groups[i].to = i + 1 == groups.size()
                       ? groups[i].members.back()->u
                       : 0.5 * (groups[i].members.back()->u + groups[i + 1].members.front()->u);
  }
  return groups;
}

// Bins of a fixed width from the shift.
std::vector<Group> GroupsByWidth(const std::vector<Member>& members,
                                 const ProfileBinning& binning) {
  std::map<int64_t, Group> byIndex;
  for (const Member& m : members) {
    const auto k = static_cast<int64_t>(std::floor((m.u - binning.shiftDeg) / binning.widthDeg));
    Group& g = byIndex[k];
    g.from = binning.shiftDeg + static_cast<double>(k) * binning.widthDeg;
    g.to = g.from + binning.widthDeg;
    g.members.push_back(&m);
  }
  std::vector<Group> groups;
  for (auto& [k, g] : byIndex) groups.push_back(std::move(g));
  return groups;
}

// One bin's ZHR, σ and r (fitted to its distributions when r is not given).
ProfileBin BinOf(const Group& g, const std::vector<MagnitudeDistribution>& distributions,
                 std::optional<double> r, double showerR) {
  ProfileBin bin;
  bin.r = r.value_or(showerR);
  if (!r) {
    if (const std::optional<PopulationIndexFit> fit = FitPopulationIndex(distributions)) {
      bin.r = fit->r;
      bin.rSigma = fit->sigma;
      bin.rFitted = true;
    }
  }
  std::vector<RatePeriod> periods;
  std::set<std::string> observers;
  double weightSum = 0.0, jdSum = 0.0;
  const double jdOrigin = g.members.front()->jdUt;
  for (const Member* m : g.members) {
    RatePeriod p = m->period;
    p.solarLongitudeDeg = FoldDegrees(m->u);
    periods.push_back(p);
    observers.insert(m->observer);
    const double w = p.teffHours / CorrectionFactor(p, bin.r);
    weightSum += w;
    jdSum += w * (m->jdUt - jdOrigin);
  }
  const CombinedZhr combined = CombineZhr(periods, bin.r);
  bin.solarLongitudeDeg = combined.solarLongitudeDeg;
  bin.fromDeg = FoldDegrees(g.from);
  bin.toDeg = FoldDegrees(g.to);
  bin.jdUt = jdOrigin + jdSum / weightSum;
  bin.zhr = combined.zhr;
  bin.sigma = combined.sigma;
  bin.meteors = combined.meteors;
  bin.periods = combined.periods;
  bin.observers = static_cast<int64_t>(observers.size());
  return bin;
}

}  // namespace

ActivityProfile ComputeActivityProfile(
    const Shower& shower, const std::vector<VmdbRate>& rates,
    const std::unordered_map<int64_t, const VmdbSession*>& sessions,
    const std::vector<ProfileDistribution>& distributions, std::optional<double> r,
    const ProfileRules& rules, const ProfileBinning& binning) {
  ActivityProfile out;
  // Solar longitudes on one axis without a jump: from `from` upwards, or
  // within half a turn of the shower's maximum.
  const bool fromGiven = rules.fromDeg.has_value();
  const double reference = fromGiven ? *rules.fromDeg : shower.maxSolarLongitudeDeg.value_or(180.0);
  const auto unwrap = [&](double sl) {
    return fromGiven ? reference + FoldDegrees(sl - reference)
                     : reference + WrapDegrees(sl - reference);
  };

  std::vector<Member> members;
  for (const PeriodZhrResult& e : EvaluatePeriods(shower, r.value_or(shower.r), rates, sessions)) {
    const auto site = sessions.find(e.rate->sessionId);
    if (const char* reason = ExclusionReason(e, site != sessions.end(), rules)) {
      ++out.excluded[reason];
      continue;
    }
    const VmdbSession& session = *site->second;
    members.push_back(
        Member{e.period, unwrap(e.sky.solarLongitudeDeg), e.sky.jdUt,
               session.observerId.empty() ? "#" + std::to_string(session.id) : session.observerId});
  }
  out.used = static_cast<int64_t>(members.size());
  if (members.empty()) return out;
  std::stable_sort(members.begin(), members.end(),
                   [](const Member& a, const Member& b) { return a.u < b.u; });
  const std::vector<Group> groups =
      binning.meteors > 0.0 ? GroupsByMeteors(members, binning) : GroupsByWidth(members, binning);

  // The distributions of each bin, for r.
  std::vector<std::vector<MagnitudeDistribution>> binDistributions(groups.size());
  if (!r) {
    for (const ProfileDistribution& d : distributions) {
      const double u = unwrap(d.solarLongitudeDeg);
      for (std::size_t i = 0; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size();
        if (u >= groups[i].from && (u < groups[i].to || (last && u <= groups[i].to))) {
          binDistributions[i].push_back(d.distribution);
          break;
        }
      }
    }
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    out.bins.push_back(BinOf(groups[i], binDistributions[i], r, shower.r));
  }
  return out;
}
