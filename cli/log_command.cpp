#include "log_command.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language.h"
#include "observation_database.h"
#include "observation_store.h"
#include "options.h"
#include "output.h"
#include "period_analysis.h"
#include "population_index.h"
#include "shower_model.h"
#include "shower_source.h"
#include "solar_longitude.h"
#include "ut_time.h"
#include "vmdb_csv.h"
#include "zhr.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: skyvane log COMMAND [OPTIONS]\n"
    "The observation log: counts and magnitudes of visual meteor watches in a\n"
    "database, in the IMO Visual Meteor Database's CSV layout.\n"
    "\n"
    "Commands:\n"
    "  import [--db FILE] FILE...\n"
    "      reads VMDB Session, Rate and Magnitude CSV files (the kind from the\n"
    "      header); each refused row is reported as FILE:LINE: reason, the rest\n"
    "      goes in, one file at a time, whole or not at all\n"
    "  export [--db FILE] [--session ID]... --out-dir DIR\n"
    "      writes Session-skyvane.csv, Rate-skyvane.csv and Magnitude-skyvane.csv\n"
    "      into DIR, in the layout import reads\n"
    "  zhr [--db FILE] --shower CODE [--session ID]... [--r R] (--periods | --bin DEG) [--json]\n"
    "      the ZHR of each period, or of bins of DEG degrees of solar longitude:\n"
    "      ZHR = N F r^(6.5 - lm) / (Teff sin hR); a period counts when the radiant\n"
    "      stands at least 20 degrees high at its middle and the Sun below -12\n"
    "  r [--db FILE] --shower CODE [--sl-from DEG --sl-to DEG] [--json]\n"
    "      the population index by maximum likelihood over the magnitude\n"
    "      distributions (whose middle lies) in that range of solar longitude\n"
    "  list [--db FILE] [--json]\n"
    "      the sessions with their night, site, periods and meteors\n"
    "\n"
    "Options:\n"
    "  --db FILE        the observation database (default: observations.sqlite in\n"
    "                   the data folder, ~/.local/share/skyvane/)\n"
    "  --session ID     only that session (may be given several times)\n"
    "  --r R            population index instead of the catalogue's (above 1, at most 10)\n"
    "  --help           show this help\n"
    "\n"
    "Times are UT; numbers are read and written with a decimal point whatever the\n"
    "locale. Exit status: 0 done, 1 a failure (a refused file or row included),\n"
    "2 bad usage.\n";

using options::Quoted;
using options::UsageError;

// A failure: the one line after "skyvane log: ", exit status 1.
struct Failure {
  std::string message;
};

std::string Fixed(double value, int decimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void Print(const std::string& text) {
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    throw Failure{"cannot write the output: " + error};
  }
}

void Warn(const std::string& line) {
  std::fputs(("skyvane log: " + line + "\n").c_str(), stderr);
}

std::string DefaultDatabasePath() { return DefaultObservationDatabasePath(); }

// What every sub-command reads from its command line.
struct Request {
  std::optional<std::string> db;
  std::vector<std::string> files;
  std::vector<int64_t> sessions;
  std::optional<std::string> outDir;
  std::optional<std::string> shower;
  std::optional<double> r;
  bool periods = false;
  std::optional<double> binDeg;
  std::optional<double> slFrom, slTo;
  bool json = false;
};

int64_t SessionId(const options::Option& option) {
  int64_t v = 0;
  const std::string& t = option.value;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || v <= 0) {
    throw UsageError{"invalid value for --session: " + Quoted(t) + " (expected a positive whole number)"};
  }
  return v;
}

Request ParseArguments(std::string_view command, int argc, char** argv) {
  std::vector<options::OptionSpec> specs = {{"--db", true}, {"--help", false}};
  if (command == "export") {
    specs.insert(specs.end(), {{"--session", true}, {"--out-dir", true}});
  } else if (command == "zhr") {
    specs.insert(specs.end(), {{"--shower", true}, {"--session", true}, {"--r", true},
                               {"--periods", false}, {"--bin", true}, {"--json", false}});
  } else if (command == "r") {
    specs.insert(specs.end(),
                 {{"--shower", true}, {"--sl-from", true}, {"--sl-to", true}, {"--json", false}});
  } else if (command == "list") {
    specs.insert(specs.end(), {{"--json", false}});
  }

  // import takes files besides its options: everything that is not an
  // option or the value of --db (and everything after "--").
  Request q;
  std::vector<const char*> optionArgs;
  bool filesOnly = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (command == "import") {
      if (filesOnly || a.empty() || a[0] != '-' || a == "-") {
        q.files.emplace_back(a);
        continue;
      }
      if (a == "--") {
        filesOnly = true;
        continue;
      }
      optionArgs.push_back(argv[i]);
      if (a == "--db" && i + 1 < argc) optionArgs.push_back(argv[++i]);
      continue;
    }
    optionArgs.push_back(argv[i]);
  }
  const std::string name = "log " + std::string(command);
  for (const options::Option& option :
       options::Parse(name, specs, static_cast<int>(optionArgs.size()), optionArgs.data())) {
    const std::string& o = option.name;
    if (o == "--db") {
      if (option.value.empty()) throw UsageError{"invalid value for --db: '' (expected a file)"};
      q.db = option.value;
    } else if (o == "--session") {
      q.sessions.push_back(SessionId(option));
    } else if (o == "--out-dir") {
      if (option.value.empty()) throw UsageError{"invalid value for --out-dir: '' (expected a folder)"};
      q.outDir = option.value;
    } else if (o == "--shower") {
      if (option.value.empty()) throw UsageError{"invalid value for --shower: '' (expected a code)"};
      q.shower = option.value;
    } else if (o == "--r") {
      q.r = options::DecimalInRange(option, 1.0, 10.0, "above 1, at most 10");
      if (!(*q.r > 1.0)) {
        throw UsageError{"invalid value for --r: " + Quoted(option.value) +
                         " (population index must lie above 1, at most 10)"};
      }
    } else if (o == "--periods") {
      q.periods = true;
    } else if (o == "--bin") {
      q.binDeg = options::DecimalInRange(option, 0.0, 360.0, "above 0, at most 360 degrees");
      if (!(*q.binDeg > 0.0)) {
        throw UsageError{"invalid value for --bin: " + Quoted(option.value) +
                         " (above 0, at most 360 degrees)"};
      }
    } else if (o == "--sl-from") {
      q.slFrom = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--sl-to") {
      q.slTo = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--json") {
      q.json = true;
    }
  }
  if (command == "import" && q.files.empty()) throw UsageError{"import needs at least one FILE"};
  if (command == "export" && !q.outDir) throw UsageError{"--out-dir is required"};
  if ((command == "zhr" || command == "r") && !q.shower) throw UsageError{"--shower is required"};
  if (command == "zhr" && q.periods == q.binDeg.has_value()) {
    throw UsageError{"give one of --periods and --bin DEG"};
  }
  if (q.slFrom.has_value() != q.slTo.has_value()) {
    throw UsageError{"--sl-from and --sl-to go together"};
  }
  return q;
}

ShowerCatalogue Catalogue() {
  std::string message;
  ShowerCatalogue catalogue = ProgramShowerCatalogue(std::nullopt, &message);
  if (!message.empty()) Warn(message);
  return catalogue;
}

const Shower& FindShower(const ShowerCatalogue& catalogue, const std::string& code) {
  if (code == "SPO") {
    throw UsageError{"invalid value for --shower: 'SPO' (sporadic meteors have no radiant)"};
  }
  const Shower* shower = catalogue.Find(code);
  if (shower == nullptr) {
    std::string hint;
    for (const std::string& near : catalogue.NearestCodes(code, 3)) hint += (hint.empty() ? "" : ", ") + near;
    throw UsageError{"invalid value for --shower: " + Quoted(code) + " (unknown shower; nearest: " +
                     hint + ")"};
  }
  return *shower;
}

std::string DatabasePath(const Request& q, bool create) {
  if (q.db) return *q.db;
  const std::string path = DefaultDatabasePath();
  if (create) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) throw Failure{"cannot create the folder of " + path + ": " + ec.message()};
  }
  return path;
}

bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *reason = "is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *reason = "cannot be read";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    *reason = "cannot be read";
    return false;
  }
  *text = std::move(bytes).str();
  return true;
}

// import: every file read first, then stored by kind (sessions before the
// rates and magnitudes that refer to them), each in one transaction.
int Import(const Request& q) {
  const ShowerCatalogue catalogue = Catalogue();
  const auto known = [&](std::string_view code) { return catalogue.Find(code) != nullptr; };
  bool faults = false;
  struct Parsed {
    std::string path;
    VmdbFile file;
  };
  std::vector<Parsed> parsed;
  for (const std::string& path : q.files) {
    std::string text, reason;
    if (!ReadWholeFile(path, &text, &reason)) {
      std::fputs((path + ": " + reason + "\n").c_str(), stderr);
      faults = true;
      continue;
    }
    try {
      parsed.push_back(Parsed{path, ReadVmdbCsv(text, known)});
    } catch (const VmdbFileError& e) {
      std::fputs((path + ":" + std::to_string(e.line()) + ": " + e.what() + "\n").c_str(), stderr);
      faults = true;
    }
  }
  std::stable_sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
    return static_cast<int>(a.file.kind) < static_cast<int>(b.file.kind);
  });

  ObservationStore store(DatabasePath(q, true), ObservationStore::Mode::kCreate);
  ImportCounts total;
  int64_t refusedRows = 0;
  for (Parsed& p : parsed) {
    std::vector<VmdbRefusal> refused = p.file.refused;
    const ImportCounts added = store.Import(p.file, &refused);
    std::stable_sort(refused.begin(), refused.end(),
                     [](const VmdbRefusal& a, const VmdbRefusal& b) { return a.line < b.line; });
    std::string lines;
    for (const VmdbRefusal& r : refused) {
      lines += p.path + ":" + std::to_string(r.line) + ": " + r.reason + "\n";
    }
    std::fputs(lines.c_str(), stderr);
    refusedRows += static_cast<int64_t>(refused.size());
    total.sessions += added.sessions;
    total.periods += added.periods;
    total.rates += added.rates;
    total.distributions += added.distributions;
    total.alreadyStored += added.alreadyStored;
  }
  if (refusedRows > 0) faults = true;
  Print(Translated("LogCommand", "Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; "
                                 "%5 rows were already stored, %6 rows refused.")
            .arg(total.sessions)
            .arg(total.periods)
            .arg(total.rates)
            .arg(total.distributions)
            .arg(total.alreadyStored)
            .arg(refusedRows)
            .toStdString() +
        "\n");
  return faults ? 1 : 0;
}

int Export(const Request& q) {
  ObservationStore store(DatabasePath(q, false), ObservationStore::Mode::kExisting);
  const std::vector<VmdbSession> sessions = store.Sessions(q.sessions);
  for (const int64_t id : q.sessions) {
    if (std::none_of(sessions.begin(), sessions.end(), [&](const VmdbSession& s) { return s.id == id; })) {
      throw Failure{"no session " + std::to_string(id) + " in the database"};
    }
  }
  const std::vector<VmdbRate> rates = store.Rates(q.sessions, std::nullopt);
  const std::vector<VmdbMagnitude> magnitudes = store.Magnitudes(q.sessions, std::nullopt);
  const bool withLm = std::any_of(magnitudes.begin(), magnitudes.end(),
                                  [](const VmdbMagnitude& m) { return m.lm.has_value(); });
  std::error_code ec;
  std::filesystem::create_directories(*q.outDir, ec);
  if (ec) throw Failure{"cannot create the folder " + *q.outDir + ": " + ec.message()};
  const std::array<std::pair<std::string, std::string>, 3> files = {{
      {*q.outDir + "/Session-skyvane.csv", WriteVmdbSessions(sessions)},
      {*q.outDir + "/Rate-skyvane.csv", WriteVmdbRates(rates)},
      {*q.outDir + "/Magnitude-skyvane.csv", WriteVmdbMagnitudes(magnitudes, withLm)},
  }};
  std::string written;
  for (const auto& [path, bytes] : files) {
    if (const std::string error = ReplaceFile(path, bytes); !error.empty()) {
      throw Failure{"cannot write " + path + ": " + error};
    }
    written += path + "\n";
  }
  Print(written);
  return 0;
}

nlohmann::ordered_json Optional(const std::optional<double>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

int Zhr(const Request& q) {
  const ShowerCatalogue catalogue = Catalogue();
  const Shower& shower = FindShower(catalogue, *q.shower);
  const double r = q.r.value_or(shower.r);
  ObservationStore store(DatabasePath(q, false), ObservationStore::Mode::kExisting);
  const std::vector<VmdbSession> sessions = store.Sessions(q.sessions);
  std::unordered_map<int64_t, const VmdbSession*> sites;
  for (const VmdbSession& s : sessions) sites.emplace(s.id, &s);
  const std::vector<VmdbRate> rates = store.Rates(q.sessions, shower.code);
  const std::vector<PeriodZhrResult> results = EvaluatePeriods(shower, r, rates, sites);

  nlohmann::ordered_json json;
  json["shower"] = shower.code;
  json["r"] = r;
  std::string text = Translated("LogCommand", "Shower %1 (%2), r %3")
                         .arg(QString::fromStdString(shower.code), QString::fromStdString(shower.name),
                              QString::fromStdString(Fixed(r, 2)))
                         .toStdString() +
                     "\n";
  if (q.periods) {
    json["periods"] = nlohmann::ordered_json::array();
    //: The columns' heads: each ends where its column of numbers ends.
    text += TranslatedUtf8("LogCommand", "  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR") + "\n";
    for (const PeriodZhrResult& p : results) {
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
      row["used"] = p.used;
      row["reason"] = p.used ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(p.reason);
      json["periods"].push_back(std::move(row));
      text += Padded(std::to_string(rate.id), 6) + Padded(std::to_string(rate.sessionId), 9) + "  " +
              FormatUtSeconds(rate.startUt) + "  " + FormatUtSeconds(rate.endUt) +
              Padded(hasSky ? Fixed(p.sky.solarLongitudeDeg, 3) : "-", 10) +
              Padded(hasSky ? Fixed(p.sky.radiantAltitudeDeg, 1) : "-", 9) +
              Padded(Fixed(rate.teffHours, 3), 7) + Padded(Fixed(rate.f, 2), 6) +
              Padded(Fixed(rate.lm, 2), 6) + Padded(std::to_string(rate.number), 5) +
              Padded(p.zhr ? Fixed(*p.zhr, 1) : "-", 8) + (p.used ? "" : "  " + TranslatedUtf8("LogCommand", "not used:") + " " + p.reason) +
              "\n";
    }
  } else {
    std::vector<RatePeriod> used;
    for (const PeriodZhrResult& p : results) {
      if (p.used) used.push_back(p.period);
    }
    json["binDeg"] = *q.binDeg;
    json["bins"] = nlohmann::ordered_json::array();
    //: The columns' heads: each ends where its column of numbers ends.
    text += TranslatedUtf8("LogCommand", "  sol.long       ZHR   sigma  meteors  periods") + "\n";
    for (const CombinedZhr& b : BinnedZhr(used, r, *q.binDeg)) {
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
    text += Translated("LogCommand", "%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside "
                                     "the activity period; see --periods)")
                .arg(used.size())
                .arg(notUsed)
                .toStdString() +
            "\n";
  }
  Print(q.json ? json.dump(2) + "\n" : text);
  return 0;
}

// True when sl lies in [from, to], the range running across 0 when from > to.
bool InRange(double sl, double from, double to) {
  return from <= to ? (sl >= from && sl <= to) : (sl >= from || sl <= to);
}

int PopulationIndex(const Request& q) {
  const ShowerCatalogue catalogue = Catalogue();
  std::string code = *q.shower;
  if (code != "SPO") code = FindShower(catalogue, code).code;
  ObservationStore store(DatabasePath(q, false), ObservationStore::Mode::kExisting);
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
    throw Failure{"no meteors of " + code + " in the magnitude distributions" +
                  (q.slFrom ? " of that range" : std::string()) +
                  (withoutLm > 0 ? " (" + std::to_string(withoutLm) +
                                       " distributions have no Lm and no rate periods to take it from)"
                                 : std::string())};
  }
  if (q.json) {
    nlohmann::ordered_json json;
    json["r"] = fit->r;
    json["sigma"] = fit->sigma;
    json["meteors"] = fit->meteors;
    json["distributions"] = fit->distributions;
    Print(json.dump(2) + "\n");
  } else {
    Print(Translated("LogCommand", "Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions")
              .arg(QString::fromStdString(code), QString::fromStdString(Fixed(fit->r, 3)),
                   QString::fromStdString(Fixed(fit->sigma, 3)), QString::fromStdString(Fixed(fit->meteors, 1)))
              .arg(fit->distributions)
              .toStdString() +
          (fit->atLimit ? " " + TranslatedUtf8("LogCommand", "(at the end of the range 1.2 to 4)") : "") + "\n");
  }
  if (withoutLm > 0) {
    Warn(std::to_string(withoutLm) +
         " distributions were left out: no Lm and no rate periods to take it from");
  }
  return 0;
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

int List(const Request& q) {
  ObservationStore store(DatabasePath(q, false), ObservationStore::Mode::kExisting);
  const std::vector<SessionSummary> summaries = store.Summaries();
  nlohmann::ordered_json json;
  json["sessions"] = nlohmann::ordered_json::array();
  //: The columns' heads: each ends where its column of numbers ends.
  std::string text = TranslatedUtf8("LogCommand", "     id  night          periods  meteors  latitude  longitude  site") + "\n";
  for (const SessionSummary& s : summaries) {
    std::string site = s.session.city;
    if (!s.session.country.empty()) site += (site.empty() ? "" : ", ") + s.session.country;
    nlohmann::ordered_json row;
    row["id"] = s.session.id;
    row["night"] = s.firstStartUt ? nlohmann::ordered_json(NightOf(*s.firstStartUt, s.session.longitudeDeg, false))
                                  : nlohmann::ordered_json(nullptr);
    row["site"] = site;
    row["latitude"] = s.session.latitudeDeg;
    row["longitude"] = s.session.longitudeDeg;
    row["periods"] = s.periods;
    row["meteors"] = s.meteors;
    json["sessions"].push_back(std::move(row));
    std::string night = s.firstStartUt ? NightOf(*s.firstStartUt, s.session.longitudeDeg, true) : "-";
    night.resize(std::max<std::size_t>(night.size(), 13), ' ');
    text += Padded(std::to_string(s.session.id), 7) + "  " + night + Padded(std::to_string(s.periods), 9) +
            Padded(std::to_string(s.meteors), 9) + Padded(Fixed(s.session.latitudeDeg, 4), 10) +
            Padded(Fixed(s.session.longitudeDeg, 4), 11) + "  " + site + "\n";
  }
  text += std::to_string(summaries.size()) + " sessions\n";
  Print(q.json ? json.dump(2) + "\n" : text);
  return 0;
}

}  // namespace

int RunLogCommand(int argc, char** argv) {
  if (argc == 0 || std::string_view(argv[0]) == "--help" || std::string_view(argv[0]) == "-h") {
    if (argc == 0) {
      std::fputs("skyvane log: give a command: import, export, zhr, r or list (see skyvane log --help)\n",
                 stderr);
      return 2;
    }
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      Warn("cannot write the help: " + error);
      return 1;
    }
    return 0;
  }
  const std::string_view command = argv[0];
  if (command != "import" && command != "export" && command != "zhr" && command != "r" &&
      command != "list") {
    std::fputs(("skyvane log: unknown command " + Quoted(command) +
                " (import, export, zhr, r or list; see skyvane log --help)\n")
                   .c_str(),
               stderr);
    return 2;
  }
  if (options::WantsHelp(argc - 1, argv + 1)) {
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      Warn("cannot write the help: " + error);
      return 1;
    }
    return 0;
  }
  try {
    const Request q = ParseArguments(command, argc - 1, argv + 1);
    if (command == "import") return Import(q);
    if (command == "export") return Export(q);
    if (command == "zhr") return Zhr(q);
    if (command == "r") return PopulationIndex(q);
    return List(q);
  } catch (const UsageError& e) {
    std::fputs(("skyvane log " + std::string(command) + ": " + e.message + "\n").c_str(), stderr);
    return 2;
  } catch (const Failure& e) {
    Warn(e.message);
    return 1;
  } catch (const StoreError& e) {
    Warn(e.what());
    return 1;
  } catch (const std::exception& e) {
    Warn(e.what());
    return 1;
  }
}
