#pragma once
// The observation log on an SQLite database (libsqlite3): sessions, periods,
// counts per period and shower (zeros and SPO kept), and magnitude
// distributions with half meteors.
//
// - The schema is versioned: the table schema_migrations lists the
//   migrations applied; opening applies the missing ones in one transaction.
//   A database of a newer version than this program knows is refused.
// - Every statement takes its values as bound parameters.
// - One transaction per action: an imported file goes in whole or not at all.
// - WAL journal and a busy timeout, so that a window and a command can use one
//   database at once.
// - A file that is not an SQLite database, not a Skyvane one, of a newer
//   schema or damaged gives a StoreError and is left as it was.
// - Reading (Mode::kRead) writes nothing: a read-only archive (a file of
//   mode 444, or in a folder that cannot be written) is read as it is and
//   gets no -wal or -shm beside it; opening it to write says "read-only".
// No Qt.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vmdb_csv.h"

struct sqlite3;

// The schema version this program writes.
inline constexpr int64_t kObservationSchemaVersion = 3;
// The oldest version this program reads without upgrading it first: version
// 2 changed only an index, which no query names, and version 3 added the
// sky-quality meter's readings, which an older database holds none of; so a
// read-only archive of version 1 or 2 is read as it is.
inline constexpr int64_t kObservationOldestReadableVersion = 1;
// How long a statement waits for another connection's lock, milliseconds.
inline constexpr int32_t kObservationBusyTimeoutMs = 5000;

// A fault of the store: one line naming the database and the reason.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one import added.
struct ImportCounts {
  int64_t sessions = 0;
  int64_t periods = 0;  // new periods (one period holds the counts of several showers)
  int64_t rates = 0;    // new rows of counts
  int64_t distributions = 0;
  int64_t alreadyStored = 0;  // rows whose id the database already held with the same values
  int64_t duplicates = 0;     // Rate rows whose period and shower count were stored under
                              // another Rate ID: skipped (with a warning)
  int64_t skyReadings = 0;    // new sky-quality meter readings
};

// A sky-quality meter's reading attached to a session (the observer's own
// measurement of the sky that night).
struct StoredSkyReading {
  int64_t sessionId = 0;
  int64_t utSeconds = 0;      // UT, seconds since 1970
  double magArcsec2 = 0.0;    // the zenith sky, mag/arcsec^2
  double temperatureC = 0.0;  // the meter's temperature, Celsius
  int64_t line = 0;           // the line of the file it came from (not stored)
};

// A period as stored: the part of a Rate row shared by its showers.
struct StoredPeriod {
  int64_t id = 0;
  int64_t sessionId = 0;
  int64_t startUt = 0;
  int64_t endUt = 0;
  double teffHours = 0.0;
  double f = 1.0;
  double lm = 6.5;
};

// A session with its totals, for listings.
struct SessionSummary {
  VmdbSession session;
  std::optional<int64_t> firstStartUt;  // the earliest period's start; none without periods
  int64_t periods = 0;
  int64_t meteors = 0;  // every shower's counts, SPO included
};

class ObservationStore {
 public:
  enum class Mode {
    kCreate,    // create the file (not its folder) when missing
    kExisting,  // the file must exist
    kRead,      // the file must exist; nothing is written (no migration, no WAL switch)
  };

  // Opens (and when needed creates or upgrades) the database at path.
  // Throws StoreError: not a database, not a Skyvane observation database,
  // newer schema, damaged, locked beyond the busy timeout, cannot be opened.
  ObservationStore(const std::string& path, Mode mode);
  ~ObservationStore();
  ObservationStore(const ObservationStore&) = delete;
  ObservationStore& operator=(const ObservationStore&) = delete;

  // Adds the rows of one read file in one transaction. A row whose id is
  // already stored with the same values is left as it is (alreadyStored);
  // one whose stored row differs is refused, naming the first difference,
  // and the stored row is kept. A Rate row whose period (session, times,
  // Teff, F, lm, field) already holds a count of its shower under another
  // Rate ID is a duplicate: with the same number it is skipped with a
  // warning in *warnings (duplicates), with another number refused. Rows
  // that refer to a session the database does not hold (and that the file
  // does not add) are refused. Refusals go to *refused. afterRow, when
  // given, is called after each row with the rows handled so far. On any
  // database fault the transaction is rolled back (the database is as
  // before) and StoreError is thrown.
  ImportCounts Import(const VmdbFile& file, std::vector<VmdbRefusal>* refused,
                      std::vector<VmdbRefusal>* warnings = nullptr,
                      const std::function<void(int64_t)>& afterRow = {});

  // Adds one session (a night typed in the window) with its rate rows and
  // magnitude distributions in one transaction, under new ids: the session
  // one above the largest stored session id, the rate rows one above the
  // largest stored Rate ID and the distributions one above the largest
  // stored Magnitude ID, in order. The ids given are ignored. Returns the
  // session's id. On any fault the transaction is rolled back and StoreError
  // is thrown.
  int64_t AddSession(VmdbSession session, std::vector<VmdbRate> rates,
                     std::vector<VmdbMagnitude> magnitudes = {});

  // Adds sky-quality meter readings (of sessions the database holds) in one
  // transaction. A reading whose session and instant are stored already is
  // left as it is: with the same values it counts as alreadyStored, with
  // others it is refused into *refused (its line) and the stored one kept.
  // On any database fault the transaction is rolled back and StoreError is
  // thrown.
  ImportCounts AddSkyReadings(const std::vector<StoredSkyReading>& readings,
                              std::vector<VmdbRefusal>* refused);

  // The sky-quality meter readings of those sessions (all when empty), by
  // session and instant; none from a database older than schema version 3.
  std::vector<StoredSkyReading> SkyReadings(const std::vector<int64_t>& sessionIds);

  // The sessions, ordered by id; all when sessionIds is empty.
  std::vector<VmdbSession> Sessions(const std::vector<int64_t>& sessionIds);
  // Rate rows ordered by Rate ID, of those sessions (all when empty), of one
  // shower when shower is given.
  std::vector<VmdbRate> Rates(const std::vector<int64_t>& sessionIds,
                              const std::optional<std::string>& shower);
  // Magnitude distributions ordered by id, filtered the same way.
  std::vector<VmdbMagnitude> Magnitudes(const std::vector<int64_t>& sessionIds,
                                        const std::optional<std::string>& shower);
  // The periods of those sessions (all when empty), by session and start.
  std::vector<StoredPeriod> Periods(const std::vector<int64_t>& sessionIds);
  // Every session with its night's first start, its periods and meteors.
  std::vector<SessionSummary> Summaries();

  // The schema version of the open database.
  int64_t SchemaVersion();

 private:
  void Fail(const std::string& what, int code) const;
  void Exec(const char* sql);
  void Migrate();
  // sqlite3_open_v2 of name with flags into db_; StoreError when it fails.
  void OpenOrFail(const std::string& name, int flags);
  // Opens path_ for mode: immutable when it is read and cannot be written
  // (or when SQLite cannot make the -shm file a reader needs).
  void Connect(Mode mode, bool writable);
  // Checks that the open file is a sound Skyvane database of a schema this
  // program knows (or an empty one); true when it has its migrations table.
  bool InspectFile();
  // The journal, foreign keys, cache and migrations of a store that writes.
  void PrepareToWrite(bool exists);
  // The rows of file, added inside the caller's transaction, by kind.
  void ImportRows(const VmdbFile& file, std::vector<VmdbRefusal>* refused,
                  std::vector<VmdbRefusal>* warnings, ImportCounts* counts,
                  const std::function<void(int64_t)>& afterRow);
  struct RowImport;
  void ImportSessionRows(RowImport& in);
  void ImportRateRows(RowImport& in);
  void ImportMagnitudeRows(RowImport& in);
  struct StoredRates;
  // The stored Rate IDs in the range of file's and the stored periods of its
  // sessions.
  void LoadStoredRates(const VmdbFile& file, StoredRates* stored);

  std::string path_;
  bool fresh_ = false;  // created by this store: in rollback-journal mode until it closes
  sqlite3* db_ = nullptr;
};
