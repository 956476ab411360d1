#pragma once
// The import of VMDB files into the observation log, one flow for every
// front end (`skyvane log import` and the Observations window's "Import…"):
// each file read whole (a regular file only, at most kMaxLogFileBytes), read
// by the VMDB reader, then stored by kind (sessions before the rates and
// magnitudes that refer to them), each file in one transaction. A file that
// begins with a '#' header is a sky-quality meter's data file
// (observing/sqm_data.h): its readings are attached, after the VMDB files,
// to the sessions of its site and nights (store/sky_reading_match.h), in one
// transaction; one that matches no session is refused whole in one line.
// No Qt.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log_rules.h"
#include "observation_store.h"
#include "vmdb_csv.h"

// The largest log file read: 1 GiB, about ten times the IMO's yearly Rate
// file of every shower.
inline constexpr int64_t kMaxLogFileBytes = int64_t{1} << 30;

// A file's bytes as read, in a buffer that is never filled with zeros first
// (a year's Rate file is 8 MB: the zeros would cost as much as the read).
class LogFileText {
 public:
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  friend bool ReadLogFile(const std::string& path, LogFileText* text, std::string* reason);
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
};

// Reads the whole file at path into *text. Opens without blocking (a FIFO
// without a writer never holds the caller) and reads nothing but a regular
// file, at most kMaxLogFileBytes (a growing file is stopped there too).
// False with *reason ("is a folder", "is not a regular file ...", "is larger
// than 1024 MB", "does not exist", the system's reason).
bool ReadLogFile(const std::string& path, LogFileText* text, std::string* reason);

// One line of an import's report: a file, the line in it (0: the whole
// file) and what happened.
struct LogImportNote {
  std::string path;
  int64_t line = 0;
  std::string text;
};

struct LogImportResult {
  ImportCounts counts;
  std::vector<LogImportNote> refused;   // files and rows not taken, by file then line
  std::vector<LogImportNote> warnings;  // taken or skipped, but worth a word
  int64_t refusedRows = 0;              // rows among `refused` (files not counted)
  std::string storeFault;               // the database's StoreError, when it stopped the import
};

// Reads every file of paths and stores what may be stored in the database
// at databasePath (created when missing, its folder too). Rows are checked
// by the VMDB reader's rules with shower codes from lookup, which is called
// from several threads at once (the files are read side by side). When the
// database cannot be opened or written, storeFault holds why (the files
// stored before it stay, nothing of the file being stored is kept) and the
// files' own faults are reported all the same.
//
// For tests of an interrupted import: when the environment variable
// SKYVANE_LOG_IMPORT_KILL_AT_ROW holds a number N, the process kills itself
// (SIGKILL) right after storing row N of the first Rate file, inside that
// file's transaction: a crash at a known point.
LogImportResult ImportLogFiles(const std::string& databasePath,
                               const std::vector<std::string>& paths,
                               const ShowerCodeLookup& lookup);

// "FILE:LINE: text" (or "FILE: text" for a whole file).
std::string LogImportLine(const LogImportNote& note);

// Writes several files as one: every target is checked first (one that
// exists and is not a regular file, a folder say, stops everything before a
// byte is written), each file is written in full to a new file beside its
// target, and only when all are written are they renamed over the targets.
// A fault leaves every target as it was and no new file behind. A replaced
// file keeps its permission bits; a new one gets 0666 less the umask.
// Returns an empty path on success, else the file that failed and why
// (*reason: "is a folder", the system's reason such as "File too large").
std::string WriteLogFiles(const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* reason);
