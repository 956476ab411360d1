// The results of "skyvane log zhr", "r", "profile" and "list" read from the
// observation store and written as a table or as JSON.
#include "log_reports.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "activity_profile_input.h"
#include "iso_date.h"
#include "json_writer.h"
#include "language.h"
#include "number_text.h"
#include "observation_database.h"
#include "observation_store.h"
#include "offscreen.h"
#include "options.h"
#include "period_analysis.h"
#include "population_index.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "sky_quality.h"
#include "sky_reading_match.h"
#include "solar_longitude.h"
#include "ut_time.h"
#include "zhr.h"

namespace {
using options::UsageError;
using text::Fixed;

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The shower named by --shower, any case; sporadic meteors (SPO) have no
// radiant. Throws options::UsageError naming the code.
const Shower& RadiantShower(const ShowerCatalogue& catalogue, const std::string& code) {
  if (CanonicalShowerCode(code, {}) == std::optional<std::string>("SPO")) {
    throw UsageError{"invalid value for --shower: 'SPO' (sporadic meteors have no radiant)"};
  }
  return ChosenShower(catalogue, code);
}

}  // namespace

std::string LogDatabasePath(const LogRequest& q, bool create) {
  if (q.db) return *q.db;
  const std::string path = DefaultObservationDatabasePath();
  if (create) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) throw LogFailure{"cannot create the folder of " + path + ": " + ec.message()};
  }
  return path;
}

namespace {

// The log's numbers: whole numbers as integers, the others in the
// round-trip form (json::RoundTrip), an absent one as null.
json::Number Number(double v) { return json::RoundTrip(v); }
json::Number Number(int64_t v) { return json::Integer(v); }
std::optional<json::Number> Number(const std::optional<double>& v) {
  return v ? std::optional(json::RoundTrip(*v)) : std::nullopt;
}

// One period of `log zhr --periods`: its JSON object appended to rows and its
// line to text; the meter's two columns only when the log holds readings.
void AppendPeriod(const PeriodZhrResult& p, const std::vector<StoredSkyReading>& meter,
                  json::Writer& rows, std::string& text) {
  const VmdbRate& rate = *p.rate;
  const bool hasSky = p.sky.jdUt != 0.0;
  rows.BeginObject()
      .Field("rateId", Number(rate.id))
      .Field("sessionId", Number(rate.sessionId))
      .Field("start", FormatUtIso(rate.startUt))
      .Field("end", FormatUtIso(rate.endUt))
      .Field("solarLongitudeDeg",
             Number(hasSky ? std::optional(p.sky.solarLongitudeDeg) : std::nullopt))
      .Field("radiantAltitudeDeg",
             Number(hasSky ? std::optional(p.sky.radiantAltitudeDeg) : std::nullopt))
      .Field("teff", Number(rate.teffHours))
      .Field("f", Number(rate.f))
      .Field("lm", Number(rate.lm))
      .Field("n", Number(rate.number))
      .Field("zhr", Number(p.zhr));
  std::optional<double> sqm, sqmLm;
  if (!meter.empty()) {
    sqm = MedianSkyReading(meter, rate.sessionId, rate.startUt, rate.endUt);
    if (sqm) sqmLm = DarkSkyFromZenith(*sqm, SkySource::kMeter).limitingMagnitude;
    rows.Field("sqm", Number(sqm)).Field("sqmLm", Number(sqmLm));
  }
  rows.Field("used", p.used).Field("reason", p.used ? std::nullopt : std::optional(p.reason)).End();
  text += Padded(std::to_string(rate.id), 6) + Padded(std::to_string(rate.sessionId), 9) + "  " +
          FormatUtSeconds(rate.startUt) + "  " + FormatUtSeconds(rate.endUt) +
          Padded(hasSky ? Fixed(p.sky.solarLongitudeDeg, 3) : "-", 10) +
          Padded(hasSky ? Fixed(p.sky.radiantAltitudeDeg, 1) : "-", 9) +
          Padded(Fixed(rate.teffHours, 3), 7) + Padded(Fixed(rate.f, 2), 6) +
          Padded(Fixed(rate.lm, 2), 6) + Padded(std::to_string(rate.number), 5) +
          Padded(p.zhr ? Fixed(*p.zhr, 1) : "-", 8) +
          (meter.empty() ? ""
                         : Padded(sqm ? Fixed(*sqm, 2) : "-", 8) +
                               Padded(sqmLm ? Fixed(*sqmLm, 2) : "-", 9)) +
          (p.used ? "" : "  " + TranslatedUtf8("LogCommand", "not used:") + " " + p.reason) + "\n";
}

// Every period with its ZHR, used or not (and why not). The observer's own
// sky-quality meter readings, when the log holds any, add each period's
// median and the limit it implies (sky_quality.h) in two more columns.
void AppendPeriods(const std::vector<PeriodZhrResult>& results,
                   const std::vector<StoredSkyReading>& meter, json::Writer& json,
                   std::string& text) {
  json.Key("periods").BeginArray();
  //: The columns' heads: each ends where its column of numbers ends.
  text += TranslatedUtf8("LogCommand",
                         "  rate  session  start (UT)           end (UT)             sol.long  "
                         "radiant   Teff     F    lm    n     ZHR") +
          //: The heads of two more columns: the median sky-quality meter reading
          //: (mag/arcsec²) of a period and the limiting magnitude it implies.
          (meter.empty() ? "" : TranslatedUtf8("LogCommand", "     SQM  lm(SQM)")) + "\n";
  for (const PeriodZhrResult& p : results) AppendPeriod(p, meter, json, text);
  json.End();
}

// The used periods combined in bins of binDeg degrees of solar longitude.
void AppendBins(const std::vector<PeriodZhrResult>& results, double r, double binDeg,
                json::Writer& json, std::string& text) {
  std::vector<RatePeriod> used;
  for (const PeriodZhrResult& p : results) {
    if (p.used) used.push_back(p.period);
  }
  json.Field("binDeg", Number(binDeg)).Key("bins").BeginArray();
  //: The columns' heads: each ends where its column of numbers ends.
  text += TranslatedUtf8("LogCommand", "  sol.long       ZHR   sigma  meteors  periods") + "\n";
  for (const CombinedZhr& b : BinnedZhr(used, r, binDeg)) {
    json.BeginObject()
        .Field("solarLongitudeDeg", Number(b.solarLongitudeDeg))
        .Field("zhr", Number(b.zhr))
        .Field("sigma", Number(b.sigma))
        .Field("meteors", Number(b.meteors))
        .Field("periods", Number(b.periods))
        .End();
    text += Padded(Fixed(b.solarLongitudeDeg, 3), 10) + Padded(Fixed(b.zhr, 1), 10) +
            Padded(Fixed(b.sigma, 1), 8) + Padded(Fixed(b.meteors, 0), 9) +
            Padded(std::to_string(b.periods), 9) + "\n";
  }
  json.End();
  const std::size_t notUsed = results.size() - used.size();
  text += Translated("LogCommand",
                     "%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside "
                     "the activity period; see --periods)")
              .arg(used.size())
              .arg(notUsed)
              .toStdString() +
          "\n";
}

}  // namespace

std::string LogZhr(const LogRequest& q, const ShowerCatalogue& catalogue) {
  const Shower& shower = RadiantShower(catalogue, *q.shower);
  const double r = q.r.value_or(shower.r);
  ObservationStore store(LogDatabasePath(q, false), ObservationStore::Mode::kRead);
  const std::vector<VmdbSession> sessions = store.Sessions(q.sessions);
  std::unordered_map<int64_t, const VmdbSession*> sites;
  for (const VmdbSession& s : sessions) sites.emplace(s.id, &s);
  const std::vector<VmdbRate> rates = store.Rates(q.sessions, shower.code);
  const std::vector<PeriodZhrResult> results = EvaluatePeriods(shower, r, rates, sites);

  json::Writer json;
  json.BeginObject().Field("shower", shower.code).Field("r", Number(r));
  std::string text =
      Translated("LogCommand", "Shower %1 (%2), r %3")
          .arg(QString::fromStdString(shower.code), QString::fromStdString(shower.name),
               QString::fromStdString(Fixed(r, 2)))
          .toStdString() +
      "\n";
  if (q.periods) {
    AppendPeriods(results, store.SkyReadings(q.sessions), json, text);
  } else {
    AppendBins(results, r, *q.binDeg, json, text);
  }
  json.End();
  return q.json ? std::move(json).Text() : text;
}

// True when sl lies in [from, to], the range running across 0 when from > to.
bool InRange(double sl, double from, double to) {
  return from <= to ? (sl >= from && sl <= to) : (sl >= from || sl <= to);
}

LogOutput LogPopulationIndex(const LogRequest& q, const ShowerCatalogue& catalogue) {
  std::string code = *q.shower;
  if (CanonicalShowerCode(code, {}) == std::optional<std::string>("SPO")) {
    code = "SPO";
  } else {
    code = RadiantShower(catalogue, code).code;
  }
  ObservationStore store(LogDatabasePath(q, false), ObservationStore::Mode::kRead);
  const std::vector<VmdbMagnitude> magnitudes = store.Magnitudes({}, code);
  std::unordered_map<int64_t, std::vector<LmSpan>> spans;
  for (const StoredPeriod& p : store.Periods({})) {
    spans[p.sessionId].push_back(LmSpan{p.startUt, p.endUt, p.teffHours, p.lm});
  }
  std::vector<MagnitudeDistribution> distributions;
  int64_t withoutLm = 0;
  for (const VmdbMagnitude& m : magnitudes) {
    if (q.slFrom) {
      const double middle = 0.5 * (static_cast<double>(m.startUt) + static_cast<double>(m.endUt));
      if (!InRange(SolarLongitudeDeg(JulianDayOfUtSeconds(middle)), *q.slFrom, *q.slTo)) continue;
    }
    std::optional<double> lm = m.lm;
    if (!lm) lm = SpannedLm(m.startUt, m.endUt, spans[m.sessionId]);
    if (!lm) {
      ++withoutLm;
      continue;
    }
    MagnitudeDistribution d;
    d.lm = *lm;
    for (std::size_t k = 0; k < 14; ++k) d.counts[k] = static_cast<double>(m.halfCounts[k]) * 0.5;
    distributions.push_back(d);
  }
  const std::optional<PopulationIndexFit> fit = FitPopulationIndex(distributions);
  if (!fit) {
    throw LogFailure{"no meteors of " + code + " in the magnitude distributions" +
                     (q.slFrom ? " of that range" : std::string()) +
                     (withoutLm > 0
                          ? " (" + std::to_string(withoutLm) +
                                " distributions have no Lm and no rate periods to take it from)"
                          : std::string())};
  }
  LogOutput out;
  if (q.json) {
    json::Writer json;
    json.BeginObject()
        .Field("r", Number(fit->r))
        .Field("sigma", Number(fit->sigma))
        .Field("meteors", Number(fit->meteors))
        .Field("distributions", Number(fit->distributions))
        .End();
    out.text = std::move(json).Text();
  } else {
    out.text =
        (Translated("LogCommand", "Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions")
             .arg(QString::fromStdString(code), QString::fromStdString(Fixed(fit->r, 3)),
                  QString::fromStdString(Fixed(fit->sigma, 3)),
                  QString::fromStdString(Fixed(fit->meteors, 1)))
             .arg(fit->distributions)
             .toStdString() +
         (fit->atLimit ? " " + TranslatedUtf8("LogCommand", "(at the end of the range 1.2 to 4)")
                       : "") +
         "\n");
  }
  if (withoutLm > 0) {
    out.warning = std::to_string(withoutLm) +
                  " distributions were left out: no Lm and no rate periods to take it from";
  }
  return out;
}

namespace {

// The profile's bins: each bin's JSON object appended to the open array and
// its line to text.
void AppendProfileBins(const ActivityProfile& profile, json::Writer& json, std::string& text) {
  for (const ProfileBin& b : profile.bins) {
    json.BeginObject()
        .Field("solarLongitudeDeg", Number(b.solarLongitudeDeg))
        .Field("fromDeg", Number(b.fromDeg))
        .Field("toDeg", Number(b.toDeg))
        .Field("zhr", Number(b.zhr))
        .Field("sigma", Number(b.sigma))
        .Field("meteors", Number(b.meteors))
        .Field("periods", Number(b.periods))
        .Field("observers", Number(b.observers))
        .Field("r", Number(b.r))
        .Field("rSigma", Number(b.rSigma))
        .End();
    text += Padded(Fixed(b.solarLongitudeDeg, 3), 10) + Padded(Fixed(b.fromDeg, 3), 10) +
            Padded(Fixed(b.toDeg, 3), 10) + Padded(Fixed(b.zhr, 1), 10) +
            Padded(Fixed(b.sigma, 1), 8) + Padded(Fixed(b.meteors, 0), 9) +
            Padded(std::to_string(b.periods), 9) + Padded(std::to_string(b.observers), 11) +
            Padded(Fixed(b.r, 2), 7) + (b.rSigma ? " ± " + Fixed(*b.rSigma, 2) : std::string()) +
            "\n";
  }
}

}  // namespace

std::string LogProfile(const LogRequest& q, const ShowerCatalogue& catalogue) {
  const Shower& shower = RadiantShower(catalogue, *q.shower);
  ProfileBinning binning;
  if (q.binDeg) {
    binning.widthDeg = *q.binDeg;
    binning.shiftDeg = q.shiftDeg.value_or(0.0);
  } else {
    binning.meteors = *q.meteors;
    binning.minDeg = q.minBinDeg.value_or(0.01);
    binning.maxDeg = q.maxBinDeg.value_or(2.0);
  }
  const std::optional<double> r =
      q.rFit ? std::nullopt : std::optional<double>(q.r.value_or(shower.r));
  const ActivityProfile profile =
      LoadActivityProfile(LogDatabasePath(q, false), shower, r, q.rules, binning);

  const std::string binText =
      q.binDeg ? "bins of " + Fixed(binning.widthDeg, 3) + " deg from " + Fixed(binning.shiftDeg, 3)
               : "bins of at least " + Fixed(binning.meteors, 0) + " meteors, " +
                     Fixed(binning.minDeg, 2) + " to " + Fixed(binning.maxDeg, 2) + " deg";
  const std::string rText = q.rFit ? std::string("r fitted per bin") : "r " + Fixed(*r, 2);
  if (q.out) {
    const OffscreenApplication application;
    const QString subtitle = QString::fromStdString(binText + ", " + rText + "; " +
                                                    std::to_string(profile.used) + " periods used");
    const QString error =
        SaveProfileChart(QString::fromStdString(*q.out), ProfileChartOf(shower, profile, subtitle));
    if (!error.isEmpty()) throw LogFailure{error.toStdString()};
  }
  if (q.out && !q.json) return std::string();

  json::Writer json;
  json.BeginObject()
      .Field("shower", shower.code)
      .Field("year", q.year ? std::optional(json::Integer(*q.year)) : std::nullopt);
  if (q.rFit) {
    json.Field("r", "fit");
  } else {
    json.Field("r", Number(*r));
  }
  json.Key("bins").BeginArray();
  std::string text =
      Translated("LogCommand", "Shower %1 (%2): %3 periods used; %4, %5")
          .arg(QString::fromStdString(shower.code), QString::fromStdString(shower.name))
          .arg(profile.used)
          .arg(QString::fromStdString(binText), QString::fromStdString(rText))
          .toStdString() +
      "\n";
  //: The columns' heads: each ends where its column of numbers ends.
  text +=
      TranslatedUtf8(
          "LogCommand",
          "  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r") +
      "\n";
  AppendProfileBins(profile, json, text);
  json.End().Key("excluded").BeginObject();
  std::string excluded;
  for (const auto& [reason, count] : profile.excluded) {
    json.Field(reason, Number(count));
    excluded += (excluded.empty() ? "" : ", ") + reason + " " + std::to_string(count);
  }
  json.End().Field("used", Number(profile.used)).End();
  text += Translated("LogCommand", "Excluded: %1")
              .arg(QString::fromStdString(excluded.empty() ? std::string("none") : excluded))
              .toStdString() +
          "\n";
  return q.json ? std::move(json).Text() : text;
}

// The evening date of the night that starts at firstStartUt at longitude
// lonEastDeg: the local mean solar date 12 hours earlier.
std::string NightOf(int64_t firstStartUt, double lonEastDeg, bool doubleDate) {
  const double local = static_cast<double>(firstStartUt) + lonEastDeg * 240.0 - 43200.0;
  const auto days = static_cast<int64_t>(std::floor(local / 86400.0));
  int64_t y, m, d, y2, m2, d2;
  CivilFromDays(days, &y, &m, &d);
  CivilFromDays(days + 1, &y2, &m2, &d2);
  std::string text = calendar::IsoDateText(y, m, d);
  if (doubleDate) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "/%02lld", static_cast<long long>(d2));
    text += buffer;
  }
  return text;
}

std::string LogList(const LogRequest& q) {
  ObservationStore store(LogDatabasePath(q, false), ObservationStore::Mode::kRead);
  const std::vector<SessionSummary> summaries = store.Summaries();
  json::Writer json;
  json.BeginObject().Key("sessions").BeginArray();
  //: The columns' heads: each ends where its column of numbers ends.
  std::string text =
      TranslatedUtf8("LogCommand",
                     "     id  night          periods  meteors  latitude  longitude  site") +
      "\n";
  for (const SessionSummary& s : summaries) {
    std::string site = s.session.city;
    if (!s.session.country.empty()) site += (site.empty() ? "" : ", ") + s.session.country;
    json.BeginObject()
        .Field("id", Number(s.session.id))
        .Field("night", s.firstStartUt
                            ? std::optional(NightOf(*s.firstStartUt, s.session.longitudeDeg, false))
                            : std::nullopt)
        .Field("site", site)
        .Field("latitude", Number(s.session.latitudeDeg))
        .Field("longitude", Number(s.session.longitudeDeg))
        .Field("periods", Number(s.periods))
        .Field("meteors", Number(s.meteors))
        .End();
    std::string night =
        s.firstStartUt ? NightOf(*s.firstStartUt, s.session.longitudeDeg, true) : "-";
    night.resize(std::max<std::size_t>(night.size(), 13), ' ');
    text += Padded(std::to_string(s.session.id), 7) + "  " + night +
            Padded(std::to_string(s.periods), 9) + Padded(std::to_string(s.meteors), 9) +
            Padded(Fixed(s.session.latitudeDeg, 4), 10) +
            Padded(Fixed(s.session.longitudeDeg, 4), 11) + "  " + site + "\n";
  }
  text += std::to_string(summaries.size()) + " sessions\n";
  json.End().End();
  return q.json ? std::move(json).Text() : text;
}
