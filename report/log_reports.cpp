// The results of "skyvane log zhr", "r", "profile" and "list" read from the
// observation store and written as a table or as JSON.
#include "log_reports.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_map>

#include "activity_profile_input.h"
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

nlohmann::ordered_json Optional(const std::optional<double>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

namespace {

// One period of `log zhr --periods`: its JSON object appended to rows and its
// line to text; the meter's two columns only when the log holds readings.
void AppendPeriod(const PeriodZhrResult& p, const std::vector<StoredSkyReading>& meter,
                  nlohmann::ordered_json& rows, std::string& text) {
  const VmdbRate& rate = *p.rate;
  nlohmann::ordered_json row;
  row["rateId"] = rate.id;
  row["sessionId"] = rate.sessionId;
  row["start"] = FormatUtIso(rate.startUt);
  row["end"] = FormatUtIso(rate.endUt);
  const bool hasSky = p.sky.jdUt != 0.0;
  row["solarLongitudeDeg"] = hasSky ? nlohmann::ordered_json(p.sky.solarLongitudeDeg) : nullptr;
  row["radiantAltitudeDeg"] = hasSky ? nlohmann::ordered_json(p.sky.radiantAltitudeDeg) : nullptr;
  row["teff"] = rate.teffHours;
  row["f"] = rate.f;
  row["lm"] = rate.lm;
  row["n"] = rate.number;
  row["zhr"] = Optional(p.zhr);
  std::optional<double> sqm, sqmLm;
  if (!meter.empty()) {
    sqm = MedianSkyReading(meter, rate.sessionId, rate.startUt, rate.endUt);
    if (sqm) sqmLm = DarkSkyFromZenith(*sqm, SkySource::kMeter).limitingMagnitude;
    row["sqm"] = Optional(sqm);
    row["sqmLm"] = Optional(sqmLm);
  }
  row["used"] = p.used;
  row["reason"] = p.used ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(p.reason);
  rows.push_back(std::move(row));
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
                   const std::vector<StoredSkyReading>& meter, nlohmann::ordered_json& json,
                   std::string& text) {
  json["periods"] = nlohmann::ordered_json::array();
  //: The columns' heads: each ends where its column of numbers ends.
  text += TranslatedUtf8("LogCommand",
                         "  rate  session  start (UT)           end (UT)             sol.long  "
                         "radiant   Teff     F    lm    n     ZHR") +
          //: The heads of two more columns: the median sky-quality meter reading
          //: (mag/arcsec²) of a period and the limiting magnitude it implies.
          (meter.empty() ? "" : TranslatedUtf8("LogCommand", "     SQM  lm(SQM)")) + "\n";
  for (const PeriodZhrResult& p : results) AppendPeriod(p, meter, json["periods"], text);
}

// The used periods combined in bins of binDeg degrees of solar longitude.
void AppendBins(const std::vector<PeriodZhrResult>& results, double r, double binDeg,
                nlohmann::ordered_json& json, std::string& text) {
  std::vector<RatePeriod> used;
  for (const PeriodZhrResult& p : results) {
    if (p.used) used.push_back(p.period);
  }
  json["binDeg"] = binDeg;
  json["bins"] = nlohmann::ordered_json::array();
  //: The columns' heads: each ends where its column of numbers ends.
  text += TranslatedUtf8("LogCommand", "  sol.long       ZHR   sigma  meteors  periods") + "\n";
  for (const CombinedZhr& b : BinnedZhr(used, r, binDeg)) {
    nlohmann::ordered_json row;
    row["solarLongitudeDeg"] = b.solarLongitudeDeg;
    row["zhr"] = b.zhr;
    row["sigma"] = b.sigma;
    row["meteors"] = b.meteors;
    row["periods"] = b.periods;
    json["bins"].push_back(std::move(row));
    text += Padded(Fixed(b.solarLongitudeDeg, 3), 10) + Padded(Fixed(b.zhr, 1), 10) +
            Padded(Fixed(b.sigma, 1), 8) + Padded(Fixed(b.meteors, 0), 9) +
            Padded(std::to_string(b.periods), 9) + "\n";
  }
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

  nlohmann::ordered_json json;
  json["shower"] = shower.code;
  json["r"] = r;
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
  return q.json ? json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n"
                : text;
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
    nlohmann::ordered_json json;
    json["r"] = fit->r;
    json["sigma"] = fit->sigma;
    json["meteors"] = fit->meteors;
    json["distributions"] = fit->distributions;
    out.text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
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

std::string Json(const nlohmann::ordered_json& json) {
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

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

  nlohmann::ordered_json json;
  json["shower"] = shower.code;
  json["year"] = q.year ? nlohmann::ordered_json(*q.year) : nlohmann::ordered_json(nullptr);
  json["r"] = q.rFit ? nlohmann::ordered_json("fit") : nlohmann::ordered_json(*r);
  json["bins"] = nlohmann::ordered_json::array();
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
  for (const ProfileBin& b : profile.bins) {
    nlohmann::ordered_json row;
    row["solarLongitudeDeg"] = b.solarLongitudeDeg;
    row["fromDeg"] = b.fromDeg;
    row["toDeg"] = b.toDeg;
    row["zhr"] = b.zhr;
    row["sigma"] = b.sigma;
    row["meteors"] = b.meteors;
    row["periods"] = b.periods;
    row["observers"] = b.observers;
    row["r"] = b.r;
    row["rSigma"] = Optional(b.rSigma);
    json["bins"].push_back(std::move(row));
    text += Padded(Fixed(b.solarLongitudeDeg, 3), 10) + Padded(Fixed(b.fromDeg, 3), 10) +
            Padded(Fixed(b.toDeg, 3), 10) + Padded(Fixed(b.zhr, 1), 10) +
            Padded(Fixed(b.sigma, 1), 8) + Padded(Fixed(b.meteors, 0), 9) +
            Padded(std::to_string(b.periods), 9) + Padded(std::to_string(b.observers), 11) +
            Padded(Fixed(b.r, 2), 7) + (b.rSigma ? " ± " + Fixed(*b.rSigma, 2) : std::string()) +
            "\n";
  }
  json["excluded"] = nlohmann::ordered_json::object();
  std::string excluded;
  for (const auto& [reason, count] : profile.excluded) {
    json["excluded"][reason] = count;
    excluded += (excluded.empty() ? "" : ", ") + reason + " " + std::to_string(count);
  }
  json["used"] = profile.used;
  text += Translated("LogCommand", "Excluded: %1")
              .arg(QString::fromStdString(excluded.empty() ? std::string("none") : excluded))
              .toStdString() +
          "\n";
  return q.json ? Json(json) : text;
}

// The evening date of the night that starts at firstStartUt at longitude
// lonEastDeg: the local mean solar date 12 hours earlier.
std::string NightOf(int64_t firstStartUt, double lonEastDeg, bool doubleDate) {
  const double local = static_cast<double>(firstStartUt) + lonEastDeg * 240.0 - 43200.0;
  const auto days = static_cast<int64_t>(std::floor(local / 86400.0));
  int64_t y, m, d, y2, m2, d2;
  CivilFromDays(days, &y, &m, &d);
  CivilFromDays(days + 1, &y2, &m2, &d2);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld", static_cast<long long>(y),
                static_cast<long long>(m), static_cast<long long>(d));
  std::string text = buffer;
  if (doubleDate) {
    std::snprintf(buffer, sizeof buffer, "/%02lld", static_cast<long long>(d2));
    text += buffer;
  }
  return text;
}

std::string LogList(const LogRequest& q) {
  ObservationStore store(LogDatabasePath(q, false), ObservationStore::Mode::kRead);
  const std::vector<SessionSummary> summaries = store.Summaries();
  nlohmann::ordered_json json;
  json["sessions"] = nlohmann::ordered_json::array();
  //: The columns' heads: each ends where its column of numbers ends.
  std::string text =
      TranslatedUtf8("LogCommand",
                     "     id  night          periods  meteors  latitude  longitude  site") +
      "\n";
  for (const SessionSummary& s : summaries) {
    std::string site = s.session.city;
    if (!s.session.country.empty()) site += (site.empty() ? "" : ", ") + s.session.country;
    nlohmann::ordered_json row;
    row["id"] = s.session.id;
    row["night"] =
        s.firstStartUt
            ? nlohmann::ordered_json(NightOf(*s.firstStartUt, s.session.longitudeDeg, false))
            : nlohmann::ordered_json(nullptr);
    row["site"] = site;
    row["latitude"] = s.session.latitudeDeg;
    row["longitude"] = s.session.longitudeDeg;
    row["periods"] = s.periods;
    row["meteors"] = s.meteors;
    json["sessions"].push_back(std::move(row));
    std::string night =
        s.firstStartUt ? NightOf(*s.firstStartUt, s.session.longitudeDeg, true) : "-";
    night.resize(std::max<std::size_t>(night.size(), 13), ' ');
    text += Padded(std::to_string(s.session.id), 7) + "  " + night +
            Padded(std::to_string(s.periods), 9) + Padded(std::to_string(s.meteors), 9) +
            Padded(Fixed(s.session.latitudeDeg, 4), 10) +
            Padded(Fixed(s.session.longitudeDeg, 4), 11) + "  " + site + "\n";
  }
  text += std::to_string(summaries.size()) + " sessions\n";
  return q.json ? json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n"
                : text;
}
