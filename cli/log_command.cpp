#include "log_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "log_import.h"
#include "log_options.h"
#include "log_reports.h"
#include "observation_store.h"
#include "options.h"
#include "output.h"
#include "shower_source.h"
#include "vmdb_csv.h"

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
    "      goes in, one file at a time, whole or not at all; a sky-quality\n"
    "      meter's data file (the IDA text format, known by its '#' header) gives\n"
    "      its readings to the sessions within 10 km whose night holds them\n"
    "  export [--db FILE] [--session ID]... --out-dir DIR\n"
    "      writes Session-skyvane.csv, Rate-skyvane.csv and Magnitude-skyvane.csv\n"
    "      into DIR, in the layout import reads\n"
    "  zhr [--db FILE] --shower CODE [--session ID]... [--r R] (--periods | --bin DEG) [--json]\n"
    "      the ZHR of each period, or of bins of DEG degrees of solar longitude:\n"
    "      ZHR = N F r^(6.5 - lm) / (Teff sin hR); a period counts when the radiant\n"
    "      stands at least 20 degrees high at its middle and the Sun below -12\n"
    "      (with --periods, the meter's median reading of each period and the lm\n"
    "      it implies, where the session has readings)\n"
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
  if (total.skyReadings > 0) {
    summary += " " + Translated("LogCommand", "%1 sky-quality meter readings were stored.")
                         .arg(total.skyReadings)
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
  if (argc == 0) {
    std::fputs(
        "skyvane log: give a command: import, export, zhr, r, list or profile (see skyvane log "
        "--help)\n",
        stderr);
    return 2;
  }
  const std::string_view command = argv[0];
  const bool known = command == "import" || command == "export" || command == "zhr" ||
                     command == "r" || command == "list" || command == "profile";
  if (command == "--help" || command == "-h" || (known && options::WantsHelp(argc - 1, argv + 1))) {
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      Warn("cannot write the help: " + error);
      return 1;
    }
    return 0;
  }
  if (!known) {
    std::fputs(("skyvane log: unknown command " + Quoted(command) +
                " (import, export, zhr, r, list or profile; see skyvane log --help)\n")
                   .c_str(),
               stderr);
    return 2;
  }
  try {
    const LogRequest q = ReadLogRequest(command, argc - 1, argv + 1);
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
