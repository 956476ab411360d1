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
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "activity_profile_input.h"
#include "input_limits.h"
#include "language.h"
#include "log_import.h"
#include "log_reports.h"
#include "observation_database.h"
#include "observation_store.h"
#include "offscreen.h"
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

// Writes a sub-command's output; returns the exit status 0. Throws
// LogFailure when stdout cannot be written.
int Print(const std::string& text) {
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    throw LogFailure{"cannot write the output: " + error};
  }
  return 0;
}

void Warn(const std::string& line) { std::fputs(("skyvane log: " + line + "\n").c_str(), stderr); }

int64_t SessionId(const options::Option& option) {
  int64_t v = 0;
  const std::string& t = option.value;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || v <= 0) {
    throw UsageError{"invalid value for --session: " + Quoted(t) +
                     " (expected a positive whole number)"};
  }
  return v;
}

LogRequest ParseArguments(std::string_view command, int argc, char** argv) {
  std::vector<options::OptionSpec> specs = {{"--db", true}, {"--help", false}};
  if (command == "export") {
    specs.insert(specs.end(), {{"--session", true}, {"--out-dir", true}});
  } else if (command == "zhr") {
    specs.insert(specs.end(), {{"--shower", true},
                               {"--session", true},
                               {"--r", true},
                               {"--periods", false},
                               {"--bin", true},
                               {"--json", false}});
  } else if (command == "r") {
    specs.insert(specs.end(),
                 {{"--shower", true}, {"--sl-from", true}, {"--sl-to", true}, {"--json", false}});
  } else if (command == "list") {
    specs.insert(specs.end(), {{"--json", false}});
  } else if (command == "profile") {
    specs.insert(specs.end(), {{"--shower", true},
                               {"--year", true},
                               {"--from", true},
                               {"--to", true},
                               {"--bin", true},
                               {"--shift", true},
                               {"--meteors", true},
                               {"--min-bin", true},
                               {"--max-bin", true},
                               {"--r", true},
                               {"--min-radiant-alt", true},
                               {"--min-lm", true},
                               {"--max-f", true},
                               {"--max-sun-alt", true},
                               {"--max-moon-alt", true},
                               {"--json", false},
                               {"--out", true}});
  }

  // import takes files besides its options: everything that is not an
  // option or the value of --db (and everything after "--").
  LogRequest q;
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
      if (option.value.empty())
        throw UsageError{"invalid value for --out-dir: '' (expected a folder)"};
      q.outDir = option.value;
    } else if (o == "--shower") {
      if (option.value.empty())
        throw UsageError{"invalid value for --shower: '' (expected a code)"};
      q.shower = option.value;
    } else if (o == "--r" && command == "profile" && option.value == "fit") {
      q.rFit = true;
    } else if (o == "--r") {
      q.r = limits::Value(option, limits::kPopulationIndex);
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
    } else if (o == "--year") {
      const double year = options::DecimalInRange(option, 1900.0, 2100.0, "1900 to 2100");
      if (year != std::floor(year)) {
        throw UsageError{"invalid value for --year: " + Quoted(option.value) +
                         " (a year, 1900 to 2100)"};
      }
      q.year = static_cast<int32_t>(year);
    } else if (o == "--from") {
      q.rules.fromDeg = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--to") {
      q.rules.toDeg = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--shift") {
      q.shiftDeg = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--meteors") {
      q.meteors = options::DecimalInRange(option, 1.0, 1e9, "1 or more");
    } else if (o == "--min-bin") {
      q.minBinDeg = options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
    } else if (o == "--max-bin") {
      q.maxBinDeg = options::DecimalInRange(option, 0.0, 360.0, "above 0, at most 360 degrees");
      if (!(*q.maxBinDeg > 0.0)) {
        throw UsageError{"invalid value for --max-bin: " + Quoted(option.value) +
                         " (above 0, at most 360 degrees)"};
      }
    } else if (o == "--min-radiant-alt") {
      q.rules.minRadiantAltitudeDeg = options::DecimalInRange(option, 0.0, 90.0, "0 to 90 degrees");
    } else if (o == "--min-lm") {
      q.rules.minLm = options::DecimalInRange(option, 0.0, 8.0, "0 to 8");
    } else if (o == "--max-f") {
      q.rules.maxF = options::DecimalInRange(option, 1.0, kMaxObstructionFactor, "1 or more");
    } else if (o == "--max-sun-alt") {
      q.rules.maxSunAltitudeDeg = options::DecimalInRange(option, -90.0, 90.0, "-90 to 90 degrees");
    } else if (o == "--max-moon-alt") {
      q.rules.maxMoonAltitudeDeg =
          options::DecimalInRange(option, -90.0, 90.0, "-90 to 90 degrees");
    } else if (o == "--out") {
      if (option.value.empty()) throw UsageError{"invalid value for --out: '' (expected a file)"};
      q.out = option.value;
    }
  }
  q.rules.year = q.year;
  if (command == "import" && q.files.empty()) throw UsageError{"import needs at least one FILE"};
  if (command == "export" && !q.outDir) throw UsageError{"--out-dir is required"};
  if ((command == "zhr" || command == "r" || command == "profile") && !q.shower) {
    throw UsageError{"--shower is required"};
  }
  if (command == "profile") {
    if (q.binDeg.has_value() == q.meteors.has_value())
      throw UsageError{"give one of --bin DEG and --meteors N"};
    if (q.shiftDeg && !q.binDeg) throw UsageError{"--shift goes with --bin"};
    if ((q.minBinDeg || q.maxBinDeg) && !q.meteors)
      throw UsageError{"--min-bin and --max-bin go with --meteors"};
    if (q.rules.fromDeg.has_value() != q.rules.toDeg.has_value())
      throw UsageError{"--from and --to go together"};
    if (q.minBinDeg.value_or(0.01) > q.maxBinDeg.value_or(2.0)) {
      throw UsageError{"--min-bin must not exceed --max-bin"};
    }
    if (q.binDeg && q.shiftDeg && !(*q.shiftDeg < *q.binDeg))
      throw UsageError{"--shift must be below --bin"};
  }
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

// The catalogue's code of a shower written in any case; empty when unknown.
ShowerCodeLookup CodeLookup(const ShowerCatalogue& catalogue) {
  return [&catalogue](std::string_view code) {
    const Shower* shower = catalogue.Find(code);
    return shower == nullptr ? std::string_view() : std::string_view(shower->code);
  };
}

// import: every file read first, then stored by kind (sessions before the
// rates and magnitudes that refer to them), each in one transaction.
int Import(const LogRequest& q) {
  const ShowerCatalogue catalogue = Catalogue();
  const LogImportResult result =
      ImportLogFiles(LogDatabasePath(q, true), q.files, CodeLookup(catalogue));
  std::string lines;
  for (const LogImportNote& note : result.refused)
    lines += OneLineMessage(LogImportLine(note)) + "\n";
  for (const LogImportNote& note : result.warnings) {
    lines += OneLineMessage(note.path +
                            (note.line > 0 ? ":" + std::to_string(note.line) : std::string()) +
                            ": warning: " + note.text) +
             "\n";
  }
  std::fputs(lines.c_str(), stderr);
  if (!result.storeFault.empty()) throw LogFailure{result.storeFault};
  const ImportCounts& total = result.counts;
  std::string summary =
      Translated("LogCommand",
                 "Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; "
                 "%5 rows were already stored, %6 rows refused.")
          .arg(total.sessions)
          .arg(total.periods)
          .arg(total.rates)
          .arg(total.distributions)
          .arg(total.alreadyStored)
          .arg(result.refusedRows)
          .toStdString();
  if (total.duplicates > 0) {
    summary += " " + Translated("LogCommand", "%1 duplicate rate rows were skipped.")
                         .arg(total.duplicates)
                         .toStdString();
  }
  Print(summary + "\n");
  return result.refused.empty() ? 0 : 1;
}

int Export(const LogRequest& q) {
  ObservationStore store(LogDatabasePath(q, false), ObservationStore::Mode::kRead);
  const std::vector<VmdbSession> sessions = store.Sessions(q.sessions);
  for (const int64_t id : q.sessions) {
    if (std::none_of(sessions.begin(), sessions.end(),
                     [&](const VmdbSession& s) { return s.id == id; })) {
      throw LogFailure{"no session " + std::to_string(id) + " in the database"};
    }
  }
  const std::vector<VmdbRate> rates = store.Rates(q.sessions, std::nullopt);
  const std::vector<VmdbMagnitude> magnitudes = store.Magnitudes(q.sessions, std::nullopt);
  const bool withLm = std::any_of(magnitudes.begin(), magnitudes.end(),
                                  [](const VmdbMagnitude& m) { return m.lm.has_value(); });
  std::error_code ec;
  std::filesystem::create_directories(*q.outDir, ec);
  if (ec)
    throw LogFailure{"cannot create the folder " + QuotedValue(*q.outDir) + ": " + ec.message()};
  const std::vector<std::pair<std::string, std::string>> files = {
      {*q.outDir + "/Session-skyvane.csv", WriteVmdbSessions(sessions)},
      {*q.outDir + "/Rate-skyvane.csv", WriteVmdbRates(rates)},
      {*q.outDir + "/Magnitude-skyvane.csv", WriteVmdbMagnitudes(magnitudes, withLm)},
  };
  // The three files go out together or not at all.
  std::string reason;
  if (const std::string failed = WriteLogFiles(files, &reason); !failed.empty()) {
    throw LogFailure{"cannot write " + QuotedValue(failed) + ": " + reason +
                     " (no file was written)"};
  }
  std::string written;
  for (const auto& file : files) written += file.first + "\n";
  Print(written);
  return 0;
}

}  // namespace

int RunLogCommand(int argc, char** argv) {
  if (argc == 0 || std::string_view(argv[0]) == "--help" || std::string_view(argv[0]) == "-h") {
    if (argc == 0) {
      std::fputs(
          "skyvane log: give a command: import, export, zhr, r, list or profile (see skyvane log "
          "--help)\n",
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
      command != "list" && command != "profile") {
    std::fputs(("skyvane log: unknown command " + Quoted(command) +
                " (import, export, zhr, r, list or profile; see skyvane log --help)\n")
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
    const LogRequest q = ParseArguments(command, argc - 1, argv + 1);
    if (command == "import") return Import(q);
    if (command == "export") return Export(q);
    if (command == "zhr") return Print(LogZhr(q, Catalogue()));
    if (command == "r") {
      const LogOutput out = LogPopulationIndex(q, Catalogue());
      Print(out.text);
      if (!out.warning.empty()) Warn(out.warning);
      return 0;
    }
    if (command == "profile") return Print(LogProfile(q, Catalogue()));
    return Print(LogList(q));
  } catch (const UsageError& e) {
    std::fputs(("skyvane log " + std::string(command) + ": " + e.message + "\n").c_str(), stderr);
    return 2;
  } catch (const LogFailure& e) {
    Warn(OneLineMessage(e.message));
    return 1;
  } catch (const StoreError& e) {
    Warn(OneLineMessage(e.what()));
    return 1;
  } catch (const std::exception& e) {
    Warn(OneLineMessage(e.what()));
    return 1;
  }
}
