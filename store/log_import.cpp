#include "log_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>

#include "large_buffer.h"
#include "parallel_work.h"
#include "sky_reading_match.h"
#include "sqm_data.h"
#include "ut_time.h"

bool ReadLogFile(const std::string& path, LogFileText* text, std::string* reason) {
  text->bytes_.reset();
  text->size_ = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    *reason = error == ENOENT   ? "does not exist"
              : error == EISDIR ? "is a folder"
                                : std::strerror(error);
    return false;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(status.st_mode)) {
    *reason = "is a folder";
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    *reason = "is not a regular file (a device, pipe or socket is never read)";
    return false;
  }
  const std::string tooLarge = "is larger than " + std::to_string(kMaxLogFileBytes >> 20) + " MB";
  constexpr auto kLimit = static_cast<std::size_t>(kMaxLogFileBytes);
  if (status.st_size > kMaxLogFileBytes) {
    *reason = tooLarge;
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // Room for the whole file and one byte more, so that a file that grew
  // since fstat is seen as such and read on (into a larger buffer).
  std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[capacity]);
  if (!bytes) {
    *reason = "cannot be read: not enough memory";
    return false;
  }
  AdviseHugePages(bytes.get(), capacity);
  std::size_t used = 0;
  for (;;) {
    if (used == capacity) {
      if (used > kLimit) {
        *reason = tooLarge;
        return false;
      }
      const std::size_t larger = std::min(capacity * 2, kLimit + 1);
      std::unique_ptr<char[]> grown(new (std::nothrow) char[larger]);
      if (!grown) {
        *reason = "cannot be read: not enough memory";
        return false;
      }
      std::memcpy(grown.get(), bytes.get(), used);
      bytes = std::move(grown);
      capacity = larger;
    }
    const ssize_t got = ::read(fd, bytes.get() + used, capacity - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      *reason = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > kLimit) {
    *reason = tooLarge;
    return false;
  }
  text->bytes_ = std::move(bytes);
  text->size_ = used;
  return true;
}

std::string LogImportLine(const LogImportNote& note) {
  return note.path + (note.line > 0 ? ":" + std::to_string(note.line) : std::string()) + ": " +
         note.text;
}

namespace {
// Files read at once: the three files of a VMDB year on the cores there are.
constexpr int32_t kReadingWorkers = 3;

// A sky-quality meter's data file begins with its '#' header (after a
// byte-order mark and blank lines); a VMDB file with its row of column names.
bool IsSqmDataFile(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '#';
}

std::string Degrees(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  return buffer;
}

// Attaches the readings of a meter's file to the sessions of its site and
// nights, in one transaction; a file that matches no session is refused
// whole, in one line.
void StoreSqmFile(ObservationStore& store, const std::string& path, const SqmDataFile& file,
                  LogImportResult* result) {
  const SqmMatch match = MatchSqmReadings(file, store.Sessions({}), store.Periods({}));
  if (match.readings.empty()) {
    const auto [first, last] = std::minmax_element(
        file.readings.begin(), file.readings.end(),
        [](const SqmReading& a, const SqmReading& b) { return a.utSeconds < b.utSeconds; });
    result->refused.push_back(LogImportNote{
        path, 0,
        "no session in the database lies within " + std::to_string(static_cast<int>(kSqmSiteKm)) +
            " km of the meter's position " + Degrees(file.latitudeDeg) + ", " +
            Degrees(file.longitudeDeg) + " with a night holding its readings (" +
            FormatUtSeconds(first->utSeconds) + " to " + FormatUtSeconds(last->utSeconds) +
            " UT); nothing was stored"});
    return;
  }
  std::vector<VmdbRefusal> refused;
  const ImportCounts added = store.AddSkyReadings(match.readings, &refused);
  std::stable_sort(refused.begin(), refused.end(),
                   [](const VmdbRefusal& a, const VmdbRefusal& b) { return a.line < b.line; });
  for (const VmdbRefusal& r : refused)
    result->refused.push_back(LogImportNote{path, r.line, r.reason});
  result->refusedRows += static_cast<int64_t>(refused.size());
  if (match.outside > 0) {
    result->warnings.push_back(LogImportNote{
        path, 0,
        std::to_string(match.outside) +
            " readings lie in no night of a session at this site and were not stored"});
  }
  result->counts.skyReadings += added.skyReadings;
  result->counts.alreadyStored += added.alreadyStored;
}

}  // namespace

LogImportResult ImportLogFiles(const std::string& databasePath,
                               const std::vector<std::string>& paths,
                               const ShowerCodeLookup& lookup) {
  LogImportResult result;
  struct Parsed {
    std::string path;
    VmdbFile file;
  };
  // The files are read and checked side by side, one a core (a year's Rate
  // file takes most of the time, its Session and Magnitude files go beside
  // it), and stored one after the other below; what each gives is kept in
  // the order of paths, so the report does not depend on the cores.
  struct ParsedSqm {
    std::string path;
    SqmDataFile file;
  };
  struct Outcome {
    std::optional<Parsed> parsed;
    std::optional<ParsedSqm> sqm;
    std::optional<LogImportNote> refused;
  };
  std::vector<Outcome> outcomes(paths.size());
  parallel::ForEachInTurn(kReadingWorkers, paths.size(), [&](std::size_t i) {
    const std::string& path = paths[i];
    LogFileText text;
    std::string reason;
    if (!ReadLogFile(path, &text, &reason)) {
      outcomes[i].refused = LogImportNote{path, 0, reason};
      return;
    }
    try {
      if (IsSqmDataFile(text.View())) {
        outcomes[i].sqm = ParsedSqm{path, ReadSqmDataFile(text.View())};
      } else {
        outcomes[i].parsed = Parsed{path, ReadVmdbCsv(text.View(), lookup)};
      }
    } catch (const VmdbFileError& e) {
      outcomes[i].refused = LogImportNote{path, e.line(), e.what()};
    } catch (const SqmDataError& e) {
      outcomes[i].refused = LogImportNote{path, e.line(), e.what()};
    }
  });
  std::vector<Parsed> parsed;
  std::vector<ParsedSqm> meterFiles;
  for (Outcome& o : outcomes) {
    if (o.refused) result.refused.push_back(std::move(*o.refused));
    if (o.parsed) parsed.push_back(std::move(*o.parsed));
    if (o.sqm) meterFiles.push_back(std::move(*o.sqm));
  }
  std::stable_sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
    return static_cast<int>(a.file.kind) < static_cast<int>(b.file.kind);
  });

  int64_t killAt = 0;
  if (const char* at = std::getenv("SKYVANE_LOG_IMPORT_KILL_AT_ROW"); at != nullptr)
    killAt = std::atoll(at);
  bool firstRateFile = true;

  try {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(databasePath).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    ObservationStore store(databasePath, ObservationStore::Mode::kCreate);
    for (const Parsed& p : parsed) {
      std::vector<VmdbRefusal> refused = p.file.refused;
      std::vector<VmdbRefusal> warnings;
      std::function<void(int64_t)> afterRow;
      if (killAt > 0 && p.file.kind == VmdbKind::kRate && firstRateFile) {
        afterRow = [killAt](int64_t row) {
          if (row == killAt) std::raise(SIGKILL);
        };
      }
      if (p.file.kind == VmdbKind::kRate) firstRateFile = false;
      const ImportCounts added = store.Import(p.file, &refused, &warnings, afterRow);
      const auto byLine = [](const VmdbRefusal& a, const VmdbRefusal& b) {
        return a.line < b.line;
      };
      std::stable_sort(refused.begin(), refused.end(), byLine);
      std::stable_sort(warnings.begin(), warnings.end(), byLine);
      for (const VmdbRefusal& r : refused)
        result.refused.push_back(LogImportNote{p.path, r.line, r.reason});
      for (const VmdbRefusal& w : warnings)
        result.warnings.push_back(LogImportNote{p.path, w.line, w.reason});
      result.refusedRows += static_cast<int64_t>(refused.size());
      result.counts.sessions += added.sessions;
      result.counts.periods += added.periods;
      result.counts.rates += added.rates;
      result.counts.distributions += added.distributions;
      result.counts.alreadyStored += added.alreadyStored;
      result.counts.duplicates += added.duplicates;
    }
    // The meters' readings last: they attach to the sessions and periods
    // stored above.
    for (const ParsedSqm& m : meterFiles) StoreSqmFile(store, m.path, m.file, &result);
  } catch (const StoreError& e) {
    result.storeFault = e.what();
  }
  return result;
}

namespace {

bool WriteAll(int fd, const std::string& bytes, int* error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string WriteLogFiles(const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* reason) {
  std::vector<mode_t> modes(files.size(), 0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    struct stat status {};
    const std::string& path = files[i].first;
    if (::stat(path.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) {
        *reason = "is a folder";
        return path;
      }
      if (!S_ISREG(status.st_mode)) {
        *reason = "is not a regular file";
        return path;
      }
      modes[i] = status.st_mode & 07777;
    } else if (errno != ENOENT) {
      *reason = std::strerror(errno);
      return path;
    }
  }
  std::vector<std::string> temporaries;
  const auto removeTemporaries = [&] {
    for (const std::string& t : temporaries) ::unlink(t.c_str());
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& path = files[i].first;
    std::string pattern = path + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      *reason = std::strerror(errno);
      removeTemporaries();
      return path;
    }
    temporaries.push_back(pattern);
    mode_t mode = modes[i];
    if (mode == 0) {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    int error = 0;
    bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
    ok = ok && WriteAll(fd, files[i].second, &error);
    ok = ok && (::fsync(fd) == 0 || (error = errno, false));
    if (::close(fd) != 0 && ok) {
      error = errno;
      ok = false;
    }
    if (!ok) {
      *reason = std::strerror(error);
      removeTemporaries();
      return path;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].first.c_str()) != 0) {
      *reason = std::strerror(errno);
      for (std::size_t k = i; k < temporaries.size(); ++k) ::unlink(temporaries[k].c_str());
      return files[i].first;
    }
  }
  return std::string();
}
