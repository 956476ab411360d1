#include "observation_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "ut_time.h"

namespace {

// "SKYV": PRAGMA application_id of a Skyvane observation database, so that
// another program's SQLite file is recognised and left alone.
constexpr int32_t kApplicationId = 0x534B5956;

struct Migration {
  int64_t version;
  const char* description;
  const char* sql;
};

// Each migration runs once, in order, inside the opening transaction.
constexpr Migration kMigrations[] = {
    {1, "sessions, periods, counts per period and shower, magnitude distributions",
     R"sql(
CREATE TABLE sessions(
  id INTEGER PRIMARY KEY,           -- the VMDB Session ID
  observer_id TEXT NOT NULL,
  observer_name TEXT NOT NULL,
  submitter_id TEXT NOT NULL,
  submitted_by TEXT NOT NULL,
  latitude REAL NOT NULL,           -- degrees, north positive
  longitude REAL NOT NULL,          -- degrees, east positive
  elevation REAL,                   -- metres
  city TEXT NOT NULL,
  country TEXT NOT NULL);
CREATE TABLE periods(
  id INTEGER PRIMARY KEY,
  session_id INTEGER NOT NULL REFERENCES sessions(id),
  start_ut INTEGER NOT NULL,        -- seconds of UT since 1970
  end_ut INTEGER NOT NULL,
  teff REAL NOT NULL,               -- hours
  f REAL NOT NULL,                  -- obstruction factor, >= 1
  lm REAL NOT NULL,
  ra REAL,                          -- field centre, degrees (both or neither)
  dec REAL);
CREATE INDEX periods_by_session ON periods(session_id, start_ut);
CREATE TABLE counts(
  rate_id INTEGER PRIMARY KEY,      -- the VMDB Rate ID
  period_id INTEGER NOT NULL REFERENCES periods(id),
  user_id TEXT NOT NULL,
  shower TEXT NOT NULL,             -- catalogue code or SPO
  method TEXT NOT NULL,
  number INTEGER NOT NULL);
CREATE INDEX counts_by_shower ON counts(shower);
CREATE INDEX counts_by_period ON counts(period_id);
CREATE TABLE distributions(
  id INTEGER PRIMARY KEY,           -- the VMDB Magnitude ID
  session_id INTEGER NOT NULL REFERENCES sessions(id),
  user_id TEXT NOT NULL,
  shower TEXT NOT NULL,
  start_ut INTEGER NOT NULL,
  end_ut INTEGER NOT NULL,
  -- meteors per class in halves (a half meteor is 1), classes -6 ... +7
  h_n6 INTEGER NOT NULL, h_n5 INTEGER NOT NULL, h_n4 INTEGER NOT NULL, h_n3 INTEGER NOT NULL,
  h_n2 INTEGER NOT NULL, h_n1 INTEGER NOT NULL, h_0 INTEGER NOT NULL, h_1 INTEGER NOT NULL,
  h_2 INTEGER NOT NULL, h_3 INTEGER NOT NULL, h_4 INTEGER NOT NULL, h_5 INTEGER NOT NULL,
  h_6 INTEGER NOT NULL, h_7 INTEGER NOT NULL,
  lm REAL);                         -- as the file gave it; NULL: from the periods
CREATE INDEX distributions_by_shower ON distributions(shower);
)sql"},
    // One index serves what the two served: the counts of a shower (its first
    // column) and a period's count of a shower at import; building one index
    // after a bulk import instead of two saves a sort of every count.
    {2, "one index of the counts by shower and period",
     R"sql(
DROP INDEX counts_by_shower;
DROP INDEX counts_by_period;
CREATE INDEX counts_by_shower_period ON counts(shower, period_id);
)sql"},
    // The observer's own sky-quality meter readings of a session's night.
    {3, "sky-quality meter readings of the sessions",
     R"sql(
CREATE TABLE sky_readings(
  session_id INTEGER NOT NULL REFERENCES sessions(id),
  ut INTEGER NOT NULL,              -- seconds of UT since 1970
  mag REAL NOT NULL,                -- the zenith sky, mag/arcsec^2
  temperature REAL NOT NULL,        -- the meter's, Celsius
  PRIMARY KEY(session_id, ut)) WITHOUT ROWID;
)sql"},
};

// A file of at least this many rows is imported in bulk (indexes built after).
constexpr std::size_t kBulkRows = 10000;

constexpr const char* kHalfColumns =
    "h_n6, h_n5, h_n4, h_n3, h_n2, h_n1, h_0, h_1, h_2, h_3, h_4, h_5, h_6, h_7";

// A prepared statement, finalised on scope exit.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql, const ObservationStore* owner,
            void (ObservationStore::*fail)(const std::string&, int) const)
      : owner_(owner), fail_(fail) {
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) (owner_->*fail_)("cannot prepare a statement", rc);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, int64_t v) {
    Check(sqlite3_bind_int64(stmt_, i, v));
    return *this;
  }
  Statement& Bind(int i, double v) {
    Check(sqlite3_bind_double(stmt_, i, v));
    return *this;
  }
  // A named text outlives the step that reads it (the callers bind a row's
  // fields just before stepping): bound without a copy. A temporary is copied.
  Statement& Bind(int i, const std::string& v) {
    Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
    return *this;
  }
  Statement& Bind(int i, std::string&& v) {
    Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int i, const std::optional<double>& v) {
    Check(v ? sqlite3_bind_double(stmt_, i, *v) : sqlite3_bind_null(stmt_, i));
    return *this;
  }

  // True while a row is there.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) (owner_->*fail_)("cannot read or write", rc);
    return false;
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

  int64_t Int(int i) const { return sqlite3_column_int64(stmt_, i); }
  double Real(int i) const { return sqlite3_column_double(stmt_, i); }
  bool IsNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
  std::optional<double> OptionalReal(int i) const {
    if (IsNull(i)) return std::nullopt;
    return Real(i);
  }
  std::string Text(int i) const {
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    if (t == nullptr) return std::string();
    return std::string(reinterpret_cast<const char*>(t),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)));
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) (owner_->*fail_)("cannot bind a value", rc);
  }
  sqlite3_stmt* stmt_ = nullptr;
  const ObservationStore* owner_;
  void (ObservationStore::*fail_)(const std::string&, int) const;
};

bool Wanted(const std::vector<int64_t>& ids, int64_t id) {
  return ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end();
}

// True when this process may write the file at path and create files in its
// folder (the -wal and -shm files beside a database in WAL mode).
bool Writable(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// An SQLite URI for path (file:...): '%', '?' and '#' and every byte that is
// not printable ASCII written as %HH, so that no name changes what is opened.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || c == '%' || c == '?' || c == '#') {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

std::string Number(double v) {
  std::string t = std::to_string(v);
  while (t.size() > 1 && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}
std::string Number(const std::optional<double>& v) {
  return v ? Number(*v) : std::string("(empty)");
}
std::string Number(int64_t v) { return std::to_string(v); }
std::string Number(const std::string& v) { return "'" + v + "'"; }

// The first field in which a stored row differs from the file's: "Number
// 12, the file 13"; empty when none does.
class Differences {
 public:
  template <typename T>
  Differences& Field(const char* name, const T& stored, const T& file) {
    if (first_.empty() && !(stored == file)) {
      first_ = std::string(name) + " " + Number(stored) + ", the file " + Number(file);
    }
    return *this;
  }
  Differences& Time(const char* name, int64_t stored, int64_t file) {
    if (first_.empty() && stored != file) {
      first_ =
          std::string(name) + " " + FormatUtSeconds(stored) + ", the file " + FormatUtSeconds(file);
    }
    return *this;
  }
  const std::string& First() const { return first_; }

 private:
  std::string first_;
};

std::string StoredOtherwise(const char* what, int64_t id, const std::string& difference) {
  return std::string(what) + " " + std::to_string(id) + " is stored with other values (" +
         difference + "); the stored row was kept";
}

}  // namespace

#define STORE_STATEMENT(name, sql) Statement name(db_, sql, this, &ObservationStore::Fail)

void ObservationStore::Fail(const std::string& what, int code) const {
  const int primary = code & 0xFF;
  std::string reason;
  switch (primary) {
    case SQLITE_NOTADB:
      reason = "is not an SQLite database; it was left as it is";
      break;
    case SQLITE_CORRUPT:
      reason = "is damaged (" + std::string(sqlite3_errstr(code)) +
               "); it was left as it is: restore a copy";
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      reason = "is locked by another program (waited " +
               std::to_string(kObservationBusyTimeoutMs / 1000) + " s); nothing was changed";
      break;
    case SQLITE_FULL:
      reason = "cannot grow: the disk is full; nothing was changed";
      break;
    default:
      reason =
          what + ": " +
          (db_ != nullptr ? std::string(sqlite3_errmsg(db_)) : std::string(sqlite3_errstr(code)));
      break;
  }
  throw StoreError("the database " + path_ + " " + reason);
}

void ObservationStore::Exec(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (message != nullptr) sqlite3_free(message);
  if (rc != SQLITE_OK) Fail("cannot run a statement", rc);
}

ObservationStore::ObservationStore(const std::string& path, Mode mode) : path_(path) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw StoreError("the database " + path + " is a folder");
  if (!exists && mode != Mode::kCreate) {
    throw StoreError("the database " + path + " does not exist (import observations first)");
  }
  const bool writable = exists && Writable(path);
  if (exists && !writable && mode != Mode::kRead) {
    throw StoreError(
        "the database " + path +
        " is read-only (its file or its folder cannot be written); nothing was changed");
  }
  Connect(mode, writable);
  try {
    sqlite3_busy_timeout(db_, kObservationBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    const bool hasMigrations = InspectFile();
    if (mode == Mode::kRead) {
      if (!hasMigrations) {
        throw StoreError("the database " + path +
                         " holds no observations (import observations first)");
      }
      if (SchemaVersion() < kObservationOldestReadableVersion) {
        throw StoreError("the database " + path +
                         " has an older schema; open it once to write (import) "
                         "so that it is upgraded");
      }
    } else {
      PrepareToWrite(exists);
    }
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

void ObservationStore::OpenOrFail(const std::string& name, int flags) {
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open the database " + path_ + ": " + reason);
  }
}

void ObservationStore::Connect(Mode mode, bool writable) {
  // Reading a read-only archive: opened immutable, so that SQLite neither
  // locks it nor makes -wal and -shm files (which it could not write beside
  // it anyway). A database that can be written is opened as usual, so that
  // a writer at the same time is seen, and its -wal goes when it is closed.
  constexpr int kImmutable = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  if (mode == Mode::kRead && !writable) {
    OpenOrFail(FileUri(path_, "immutable=1"), kImmutable);
    return;
  }
  OpenOrFail(path_, SQLITE_OPEN_READWRITE | (mode == Mode::kCreate ? SQLITE_OPEN_CREATE : 0) |
                        SQLITE_OPEN_NOMUTEX);
  // A reader that SQLite cannot give its shared-memory file (-shm) beside the
  // database, under a limit on file sizes (ulimit -f) say, reads the file as
  // it is instead, as for a read-only archive.
  if (mode == Mode::kRead) {
    const int probe =
        sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    const int primary = probe & 0xFF;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) {
      sqlite3_close(db_);
      db_ = nullptr;
      OpenOrFail(FileUri(path_, "immutable=1"), kImmutable);
    }
  }
}

bool ObservationStore::InspectFile() {
  // Reading the schema is the first access to the file: a file that is not
  // a database stops here, before anything is written.
  int64_t tables = 0;
  bool hasMigrations = false;
  {
    STORE_STATEMENT(q, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (q.Step()) {
      ++tables;
      if (q.Text(0) == "schema_migrations") hasMigrations = true;
    }
  }
  int64_t applicationId = 0;
  {
    STORE_STATEMENT(q, "PRAGMA application_id");
    if (q.Step()) applicationId = q.Int(0);
  }
  // A damaged file can still list its tables and read garbage from them:
  // the structure of every page is checked before anything is read or written.
  {
    STORE_STATEMENT(q, "PRAGMA quick_check(1)");
    if (q.Step() && q.Text(0) != "ok") {
      // The report's last line names the first fault ("Page 5: ...").
      std::string problem = q.Text(0);
      while (!problem.empty() && problem.back() == '\n') problem.pop_back();
      problem = problem.substr(problem.find_last_of('\n') + 1);
      throw StoreError("the database " + path_ + " is damaged (" + problem +
                       "); it was left as it is: restore a copy");
    }
  }
  if ((tables > 0 && !hasMigrations) || (applicationId != 0 && applicationId != kApplicationId)) {
    throw StoreError("the database " + path_ +
                     " is an SQLite database of another program; it was left as it is");
  }
  if (hasMigrations) {
    const int64_t version = SchemaVersion();
    if (version > kObservationSchemaVersion) {
      throw StoreError("the database " + path_ + " has schema version " + std::to_string(version) +
                       ", newer than this program's " + std::to_string(kObservationSchemaVersion) +
                       "; it was left as it is (use a newer Skyvane)");
    }
  }
  return hasMigrations;
}

void ObservationStore::PrepareToWrite(bool exists) {
  // A database this store has just created is filled in rollback-journal
  // mode, every page written once (no copy through the WAL), and switched
  // to WAL when the store closes; no other program knows the file yet.
  if (exists) Exec("PRAGMA journal_mode = WAL");
  fresh_ = !exists;
  Exec("PRAGMA foreign_keys = ON");
  // 64 MiB of page cache for a database in WAL mode: a year of the IMO's
  // database (about 15 MB stored) goes in without spilling pages to the
  // WAL before its commit. A new database keeps SQLite's 2 MB: its
  // rollback journal holds nothing to copy, so a spilled page is written
  // once, where it belongs, and the cache's memory is used again.
  if (exists) Exec("PRAGMA cache_size = -65536");
  Migrate();
}

ObservationStore::~ObservationStore() {
  // A failure (another program opened the new file meanwhile) leaves the
  // rollback journal, and the next opening switches to WAL.
  if (fresh_ && db_ != nullptr)
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

int64_t ObservationStore::SchemaVersion() {
  STORE_STATEMENT(q, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
  return q.Step() ? q.Int(0) : 0;
}

void ObservationStore::Migrate() {
  Exec("BEGIN IMMEDIATE");
  try {
    Exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations("
        "version INTEGER PRIMARY KEY, description TEXT NOT NULL)");
    const int64_t version = SchemaVersion();
    if (version > kObservationSchemaVersion) {
      throw StoreError("the database " + path_ + " has schema version " + std::to_string(version) +
                       ", newer than this program's " + std::to_string(kObservationSchemaVersion) +
                       "; it was left as it is (use a newer Skyvane)");
    }
    for (const Migration& m : kMigrations) {
      if (m.version <= version) continue;
      Exec(m.sql);
      STORE_STATEMENT(add, "INSERT INTO schema_migrations(version, description) VALUES(?, ?)");
      add.Bind(1, m.version).Bind(2, std::string(m.description));
      add.Step();
    }
    // Written once: rewriting it on every opening would make each a write.
    int64_t applicationId = 0;
    {
      STORE_STATEMENT(q, "PRAGMA application_id");
      if (q.Step()) applicationId = q.Int(0);
    }
    if (applicationId != kApplicationId) {
      Exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    }
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

ImportCounts ObservationStore::Import(const VmdbFile& file, std::vector<VmdbRefusal>* refused,
                                      std::vector<VmdbRefusal>* warnings,
                                      const std::function<void(int64_t)>& afterRow) {
  ImportCounts counts;
  // ImportRows refuses a row whose session is not stored and adds each
  // period before its counts, so the references hold by construction; SQLite
  // checking each of them again costs a lookup a row. (The switch takes
  // effect outside a transaction only.)
  Exec("PRAGMA foreign_keys = OFF");
  Exec("BEGIN IMMEDIATE");
  try {
    ImportRows(file, refused, warnings, &counts, afterRow);
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    throw;
  }
  Exec("PRAGMA foreign_keys = ON");
  return counts;
}

int64_t ObservationStore::AddSession(VmdbSession session, std::vector<VmdbRate> rates,
                                     std::vector<VmdbMagnitude> magnitudes) {
  Exec("BEGIN IMMEDIATE");
  try {
    int64_t rateId = 0;
    int64_t magnitudeId = 0;
    {
      STORE_STATEMENT(q, "SELECT COALESCE(MAX(id), 0) FROM sessions");
      q.Step();
      session.id = q.Int(0) + 1;
    }
    {
      STORE_STATEMENT(q, "SELECT COALESCE(MAX(rate_id), 0) FROM counts");
      q.Step();
      rateId = q.Int(0);
    }
    {
      STORE_STATEMENT(q, "SELECT COALESCE(MAX(id), 0) FROM distributions");
      q.Step();
      magnitudeId = q.Int(0);
    }
    VmdbFile sessionFile;
    sessionFile.kind = VmdbKind::kSession;
    sessionFile.sessions.push_back(session);
    VmdbFile rateFile;
    rateFile.kind = VmdbKind::kRate;
    for (VmdbRate& r : rates) {
      r.id = ++rateId;
      r.sessionId = session.id;
      rateFile.rates.push_back(r);
    }
    VmdbFile magnitudeFile;
    magnitudeFile.kind = VmdbKind::kMagnitude;
    for (VmdbMagnitude& m : magnitudes) {
      m.id = ++magnitudeId;
      m.sessionId = session.id;
      magnitudeFile.magnitudes.push_back(m);
    }
    std::vector<VmdbRefusal> refused;
    ImportCounts counts;
    ImportRows(sessionFile, &refused, &refused, &counts, {});
    ImportRows(rateFile, &refused, &refused, &counts, {});
    if (!magnitudeFile.magnitudes.empty())
      ImportRows(magnitudeFile, &refused, &refused, &counts, {});
    if (!refused.empty()) throw StoreError("the database " + path_ + ": " + refused.front().reason);
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return session.id;
}

// What the import of one file's rows shares: the counts, the refusals, the
// sessions the database holds and the caller's hook after each row.
struct ObservationStore::RowImport {
  const VmdbFile& file;
  std::vector<VmdbRefusal>* refused;
  std::vector<VmdbRefusal>* warnings;
  ImportCounts& counts;
  const std::function<void(int64_t)>& afterRow;
  std::unordered_set<int64_t> sessions;
  int64_t handled = 0;

  void Done() {
    ++handled;
    if (afterRow) afterRow(handled);
  }
  // True (and the row refused) when the database holds no such session.
  bool RefuseSession(int64_t line, int64_t sessionId) {
    if (sessions.count(sessionId) != 0) return false;
    refused->push_back(
        VmdbRefusal{line, "Obs Session ID " + std::to_string(sessionId) +
                              " is not in the database (import its Session file first)"});
    return true;
  }
};

namespace {

// A period as a Rate row gives it: session, start, end, Teff, F, lm, Ra, Dec.
using PeriodKey = std::tuple<int64_t, int64_t, int64_t, double, double, double,
                             std::optional<double>, std::optional<double>>;
struct PendingPeriod {
  int64_t id = 0;
  bool stored = false;  // held before this file: its counts are asked of the database
  // shower -> Rate ID, N; the codes are views of the file's rows, which
  // outlive the import
  std::vector<std::pair<std::string_view, std::pair<int64_t, int64_t>>> counts;
};
using PeriodMap = std::map<PeriodKey, PendingPeriod>;

// A Rate row whose Rate ID is stored (known holds that row): the same values
// count as already stored, others are refused naming the first difference.
void CompareStoredRate(const Statement& known, const VmdbRate& r, ImportCounts* counts,
                       std::vector<VmdbRefusal>* refused) {
  Differences d;
  d.Field("Obs Session ID", known.Int(0), r.sessionId)
      .Time("Start Date", known.Int(1), r.startUt)
      .Time("End Date", known.Int(2), r.endUt)
      .Field("Teff", known.Real(3), r.teffHours)
      .Field("F", known.Real(4), r.f)
      .Field("Lm", known.Real(5), r.lm)
      .Field("Ra", known.OptionalReal(6), r.raDeg)
      .Field("Decl", known.OptionalReal(7), r.decDeg)
      .Field("User ID", known.Text(8), r.userId)
      .Field("Shower", known.Text(9), r.shower)
      .Field("Method", known.Text(10), r.method)
      .Field("Number", known.Int(11), r.number);
  if (d.First().empty()) {
    ++counts->alreadyStored;
  } else {
    refused->push_back(VmdbRefusal{r.line, StoredOtherwise("Rate ID", r.id, d.First())});
  }
}

// A Rate row whose period already holds a count of its shower under the
// Rate ID otherId: the same number is a duplicate (skipped with a warning),
// another refused.
void ReportRepeatedCount(const VmdbRate& r, int64_t otherId, int64_t otherNumber,
                         ImportCounts* counts, std::vector<VmdbRefusal>* refused,
                         std::vector<VmdbRefusal>* warnings) {
  if (otherNumber == r.number) {
    ++counts->duplicates;
    if (warnings != nullptr) {
      warnings->push_back(VmdbRefusal{r.line, "Rate ID " + std::to_string(r.id) +
                                                  " repeats Rate ID " + std::to_string(otherId) +
                                                  " (the same period and " + r.shower +
                                                  " count): skipped as a duplicate"});
    }
  } else {
    refused->push_back(VmdbRefusal{
        r.line, "Rate ID " + std::to_string(r.id) + ": its period already holds " +
                    std::to_string(otherNumber) + " " + r.shower + " meteors under Rate ID " +
                    std::to_string(otherId) + ", this row " + std::to_string(r.number)});
  }
}

constexpr const char* kMagnitudeNames[] = {"Mag N6", "Mag N5", "Mag N4", "Mag N3", "Mag N2",
                                           "Mag N1", "Mag 0",  "Mag 1",  "Mag 2",  "Mag 3",
                                           "Mag 4",  "Mag 5",  "Mag 6",  "Mag 7"};

}  // namespace

// What the database holds of a Rate file's ids and sessions.
struct ObservationStore::StoredRates {
  std::unordered_set<int64_t> ids;
  PeriodMap periods;
};

void ObservationStore::ImportRows(const VmdbFile& file, std::vector<VmdbRefusal>* refused,
                                  std::vector<VmdbRefusal>* warnings, ImportCounts* out,
                                  const std::function<void(int64_t)>& afterRow) {
  RowImport in{file, refused, warnings, *out, afterRow, {}, 0};
  {
    STORE_STATEMENT(q, "SELECT id FROM sessions");
    while (q.Step()) in.sessions.insert(q.Int(0));
  }
  if (file.kind == VmdbKind::kSession) {
    ImportSessionRows(in);
  } else if (file.kind == VmdbKind::kRate) {
    ImportRateRows(in);
  } else {
    ImportMagnitudeRows(in);
  }
}

void ObservationStore::ImportSessionRows(RowImport& in) {
  STORE_STATEMENT(add,
                  "INSERT OR IGNORE INTO sessions(id, observer_id, observer_name, submitter_id, "
                  "submitted_by, latitude, longitude, elevation, city, country) "
                  "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  STORE_STATEMENT(stored,
                  "SELECT observer_id, observer_name, submitter_id, submitted_by, latitude, "
                  "longitude, elevation, city, country FROM sessions WHERE id = ?");
  for (const VmdbSession& s : in.file.sessions) {
    add.Reset();
    add.Bind(1, s.id).Bind(2, s.observerId).Bind(3, s.observerName).Bind(4, s.submitterId);
    add.Bind(5, s.submittedBy).Bind(6, s.latitudeDeg).Bind(7, s.longitudeDeg);
    add.Bind(8, s.elevationM).Bind(9, s.city).Bind(10, s.country);
    add.Step();
    if (sqlite3_changes(db_) > 0) {
      ++in.counts.sessions;
    } else {
      stored.Reset();
      stored.Bind(1, s.id);
      stored.Step();
      Differences d;
      d.Field("Observer ID", stored.Text(0), s.observerId)
          .Field("Actual Observer Name", stored.Text(1), s.observerName)
          .Field("Submitter ID", stored.Text(2), s.submitterId)
          .Field("Submitted by", stored.Text(3), s.submittedBy)
          .Field("Latitude", stored.Real(4), s.latitudeDeg)
          .Field("Longitude", stored.Real(5), s.longitudeDeg)
          .Field("Elevation", stored.OptionalReal(6), s.elevationM)
          .Field("City", stored.Text(7), s.city)
          .Field("Country", stored.Text(8), s.country);
      if (d.First().empty()) {
        ++in.counts.alreadyStored;
      } else {
        in.refused->push_back(VmdbRefusal{s.line, StoredOtherwise("Session ID", s.id, d.First())});
      }
    }
    in.Done();
  }
}

// What the database holds already, read once instead of row by row: the Rate
// IDs in the file's range and the periods of its sessions.
void ObservationStore::LoadStoredRates(const VmdbFile& file, StoredRates* held) {
  if (file.rates.empty()) return;
  int64_t lowId = file.rates.front().id, highId = lowId;
  int64_t lowSession = file.rates.front().sessionId, highSession = lowSession;
  for (const VmdbRate& r : file.rates) {
    lowId = std::min(lowId, r.id);
    highId = std::max(highId, r.id);
    lowSession = std::min(lowSession, r.sessionId);
    highSession = std::max(highSession, r.sessionId);
  }
  STORE_STATEMENT(ids, "SELECT rate_id FROM counts WHERE rate_id BETWEEN ? AND ?");
  ids.Bind(1, lowId).Bind(2, highId);
  while (ids.Step()) held->ids.insert(ids.Int(0));
  STORE_STATEMENT(stored,
                  "SELECT id, session_id, start_ut, end_ut, teff, f, lm, ra, dec FROM periods "
                  "WHERE session_id BETWEEN ? AND ?");
  stored.Bind(1, lowSession).Bind(2, highSession);
  while (stored.Step()) {
    PendingPeriod& p = held->periods[PeriodKey{stored.Int(1), stored.Int(2), stored.Int(3),
                                               stored.Real(4), stored.Real(5), stored.Real(6),
                                               stored.OptionalReal(7), stored.OptionalReal(8)}];
    p.id = stored.Int(0);
    p.stored = true;
  }
}

void ObservationStore::ImportRateRows(RowImport& in) {
  STORE_STATEMENT(known,
                  "SELECT p.session_id, p.start_ut, p.end_ut, p.teff, p.f, p.lm, p.ra, p.dec, "
                  "c.user_id, c.shower, c.method, c.number FROM counts c "
                  "JOIN periods p ON p.id = c.period_id WHERE c.rate_id = ?");
  STORE_STATEMENT(findCount,
                  "SELECT rate_id, number FROM counts WHERE period_id = ? AND shower = ?");
  STORE_STATEMENT(addPeriod,
                  "INSERT INTO periods(session_id, start_ut, end_ut, teff, f, lm, ra, dec) "
                  "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
  STORE_STATEMENT(addCount,
                  "INSERT INTO counts(rate_id, period_id, user_id, shower, method, number) "
                  "VALUES(?, ?, ?, ?, ?, ?)");
  StoredRates held;
  LoadStoredRates(in.file, &held);
  PeriodMap& periods = held.periods;
  const std::unordered_set<int64_t>& storedIds = held.ids;
  // A bulk file (a year of the IMO's database) into sessions that hold no
  // periods yet: the counts' index is built once after the rows instead of
  // row by row (about a third of the import's time). Inside the transaction:
  // a rollback brings it back as it was.
  const bool bulk =
      in.file.rates.size() >= kBulkRows &&
      std::none_of(periods.begin(), periods.end(), [](const auto& p) { return p.second.stored; });
  if (bulk) Exec("DROP INDEX counts_by_shower_period;");
  ImportCounts& counts = in.counts;
  auto last = periods.end();
  for (const VmdbRate& r : in.file.rates) {
    if (in.RefuseSession(r.line, r.sessionId)) {
      in.Done();
      continue;
    }
    if (storedIds.count(r.id) != 0) {
      known.Reset();
      known.Bind(1, r.id);
      known.Step();
      CompareStoredRate(known, r, &counts, in.refused);
      in.Done();
      continue;
    }
    const PeriodKey key{r.sessionId, r.startUt, r.endUt, r.teffHours, r.f, r.lm, r.raDeg, r.decDeg};
    // A period's rows follow each other in a file (a count a shower), so the
    // previous row's period is tried before the map.
    auto it = last != periods.end() && last->first == key ? last : periods.find(key);
    if (it == periods.end()) {
      addPeriod.Reset();
      addPeriod.Bind(1, r.sessionId).Bind(2, r.startUt).Bind(3, r.endUt).Bind(4, r.teffHours);
      addPeriod.Bind(5, r.f).Bind(6, r.lm).Bind(7, r.raDeg).Bind(8, r.decDeg);
      addPeriod.Step();
      ++counts.periods;
      it = periods.emplace(key, PendingPeriod{sqlite3_last_insert_rowid(db_), false, {}}).first;
      it->second.counts.reserve(4);  // a count or a few a period: one allocation
    }
    last = it;
    // The same period counted for the same shower under another Rate ID (the
    // same watch submitted twice) would be counted twice.
    PendingPeriod& period = it->second;
    std::optional<std::pair<int64_t, int64_t>> other;
    for (const auto& [shower, idAndNumber] : period.counts) {
      if (shower == r.shower) other = idAndNumber;
    }
    if (!other && period.stored) {
      findCount.Reset();
      findCount.Bind(1, period.id).Bind(2, r.shower);
      if (findCount.Step()) other = std::make_pair(findCount.Int(0), findCount.Int(1));
    }
    if (other) {
      ReportRepeatedCount(r, other->first, other->second, &counts, in.refused, in.warnings);
      in.Done();
      continue;
    }
    period.counts.emplace_back(r.shower, std::make_pair(r.id, r.number));
    addCount.Reset();
    addCount.Bind(1, r.id).Bind(2, period.id).Bind(3, r.userId).Bind(4, r.shower);
    addCount.Bind(5, r.method).Bind(6, r.number);
    addCount.Step();
    ++counts.rates;
    in.Done();
  }
  if (bulk) Exec("CREATE INDEX counts_by_shower_period ON counts(shower, period_id);");
}

void ObservationStore::ImportMagnitudeRows(RowImport& in) {
  STORE_STATEMENT(add,
                  std::string("INSERT OR IGNORE INTO distributions(id, session_id, user_id, "
                              "shower, start_ut, end_ut, lm, ") +
                      kHalfColumns +
                      ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  STORE_STATEMENT(stored,
                  std::string("SELECT session_id, user_id, shower, start_ut, end_ut, lm, ") +
                      kHalfColumns + " FROM distributions WHERE id = ?");
  // A bulk file: the index built once after the rows, as for the counts.
  const bool bulk = in.file.magnitudes.size() >= kBulkRows;
  if (bulk) Exec("DROP INDEX distributions_by_shower;");
  for (const VmdbMagnitude& m : in.file.magnitudes) {
    if (in.RefuseSession(m.line, m.sessionId)) {
      in.Done();
      continue;
    }
    add.Reset();
    add.Bind(1, m.id).Bind(2, m.sessionId).Bind(3, m.userId).Bind(4, m.shower);
    add.Bind(5, m.startUt).Bind(6, m.endUt).Bind(7, m.lm);
    for (int k = 0; k < 14; ++k) add.Bind(8 + k, m.halfCounts[static_cast<std::size_t>(k)]);
    add.Step();
    if (sqlite3_changes(db_) > 0) {
      ++in.counts.distributions;
      in.Done();
      continue;
    }
    stored.Reset();
    stored.Bind(1, m.id);
    stored.Step();
    Differences d;
    d.Field("Obs Session ID", stored.Int(0), m.sessionId)
        .Field("User ID", stored.Text(1), m.userId)
        .Field("Shower", stored.Text(2), m.shower)
        .Time("Start Date", stored.Int(3), m.startUt)
        .Time("End Date", stored.Int(4), m.endUt)
        .Field("Lm", stored.OptionalReal(5), m.lm);
    for (int k = 0; k < 14; ++k) {
      d.Field(kMagnitudeNames[k], static_cast<double>(stored.Int(6 + k)) / 2.0,
              static_cast<double>(m.halfCounts[static_cast<std::size_t>(k)]) / 2.0);
    }
    if (d.First().empty()) {
      ++in.counts.alreadyStored;
    } else {
      in.refused->push_back(VmdbRefusal{m.line, StoredOtherwise("Magnitude ID", m.id, d.First())});
    }
    in.Done();
  }
  if (bulk) Exec("CREATE INDEX distributions_by_shower ON distributions(shower);");
}

ImportCounts ObservationStore::AddSkyReadings(const std::vector<StoredSkyReading>& readings,
                                              std::vector<VmdbRefusal>* refused) {
  ImportCounts counts;
  Exec("BEGIN IMMEDIATE");
  try {
    STORE_STATEMENT(add,
                    "INSERT OR IGNORE INTO sky_readings(session_id, ut, mag, temperature) "
                    "VALUES(?, ?, ?, ?)");
    STORE_STATEMENT(stored,
                    "SELECT mag, temperature FROM sky_readings WHERE session_id = ? AND ut = ?");
    for (const StoredSkyReading& r : readings) {
      add.Reset();
      add.Bind(1, r.sessionId).Bind(2, r.utSeconds).Bind(3, r.magArcsec2).Bind(4, r.temperatureC);
      add.Step();
      if (sqlite3_changes(db_) > 0) {
        ++counts.skyReadings;
        continue;
      }
      stored.Reset();
      stored.Bind(1, r.sessionId).Bind(2, r.utSeconds);
      stored.Step();
      Differences d;
      d.Field("MSAS", stored.Real(0), r.magArcsec2)
          .Field("Temperature", stored.Real(1), r.temperatureC);
      if (d.First().empty()) {
        ++counts.alreadyStored;
      } else {
        refused->push_back(VmdbRefusal{
            r.line, "the reading of " + FormatUtSeconds(r.utSeconds) +
                        " UT is stored for session " + std::to_string(r.sessionId) +
                        " with other values (" + d.First() + "); the stored reading was kept"});
      }
    }
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return counts;
}

std::vector<StoredSkyReading> ObservationStore::SkyReadings(
    const std::vector<int64_t>& sessionIds) {
  std::vector<StoredSkyReading> out;
  if (SchemaVersion() < 3) return out;
  STORE_STATEMENT(q,
                  "SELECT session_id, ut, mag, temperature FROM sky_readings "
                  "ORDER BY session_id, ut");
  while (q.Step()) {
    if (!Wanted(sessionIds, q.Int(0))) continue;
    out.push_back(StoredSkyReading{q.Int(0), q.Int(1), q.Real(2), q.Real(3), 0});
  }
  return out;
}

std::vector<VmdbSession> ObservationStore::Sessions(const std::vector<int64_t>& sessionIds) {
  std::vector<VmdbSession> out;
  STORE_STATEMENT(q,
                  "SELECT id, observer_id, observer_name, submitter_id, submitted_by, latitude, "
                  "longitude, elevation, city, country FROM sessions ORDER BY id");
  while (q.Step()) {
    if (!Wanted(sessionIds, q.Int(0))) continue;
    VmdbSession s;
    s.id = q.Int(0);
    s.observerId = q.Text(1);
    s.observerName = q.Text(2);
    s.submitterId = q.Text(3);
    s.submittedBy = q.Text(4);
    s.latitudeDeg = q.Real(5);
    s.longitudeDeg = q.Real(6);
    s.elevationM = q.OptionalReal(7);
    s.city = q.Text(8);
    s.country = q.Text(9);
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<VmdbRate> ObservationStore::Rates(const std::vector<int64_t>& sessionIds,
                                              const std::optional<std::string>& shower) {
  std::vector<VmdbRate> out;
  const std::string sql =
      "SELECT c.rate_id, c.user_id, p.session_id, p.start_ut, p.end_ut, p.ra, p.dec, p.teff, p.f, "
      "p.lm, c.shower, c.method, c.number FROM counts c JOIN periods p ON p.id = c.period_id" +
      std::string(shower ? " WHERE c.shower = ?" : "") + " ORDER BY c.rate_id";
  STORE_STATEMENT(q, sql);
  if (shower) q.Bind(1, *shower);
  while (q.Step()) {
    if (!Wanted(sessionIds, q.Int(2))) continue;
    VmdbRate r;
    r.id = q.Int(0);
    r.userId = q.Text(1);
    r.sessionId = q.Int(2);
    r.startUt = q.Int(3);
    r.endUt = q.Int(4);
    r.raDeg = q.OptionalReal(5);
    r.decDeg = q.OptionalReal(6);
    r.teffHours = q.Real(7);
    r.f = q.Real(8);
    r.lm = q.Real(9);
    r.shower = q.Text(10);
    r.method = q.Text(11);
    r.number = q.Int(12);
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<VmdbMagnitude> ObservationStore::Magnitudes(const std::vector<int64_t>& sessionIds,
                                                        const std::optional<std::string>& shower) {
  std::vector<VmdbMagnitude> out;
  const std::string sql =
      std::string("SELECT id, user_id, session_id, shower, start_ut, end_ut, lm, ") + kHalfColumns +
      " FROM distributions" + (shower ? " WHERE shower = ?" : "") + " ORDER BY id";
  STORE_STATEMENT(q, sql);
  if (shower) q.Bind(1, *shower);
  while (q.Step()) {
    if (!Wanted(sessionIds, q.Int(2))) continue;
    VmdbMagnitude m;
    m.id = q.Int(0);
    m.userId = q.Text(1);
    m.sessionId = q.Int(2);
    m.shower = q.Text(3);
    m.startUt = q.Int(4);
    m.endUt = q.Int(5);
    m.lm = q.OptionalReal(6);
    for (int k = 0; k < 14; ++k) m.halfCounts[static_cast<std::size_t>(k)] = q.Int(7 + k);
    out.push_back(std::move(m));
  }
  return out;
}

std::vector<StoredPeriod> ObservationStore::Periods(const std::vector<int64_t>& sessionIds) {
  std::vector<StoredPeriod> out;
  STORE_STATEMENT(q,
                  "SELECT id, session_id, start_ut, end_ut, teff, f, lm FROM periods "
                  "ORDER BY session_id, start_ut, id");
  while (q.Step()) {
    if (!Wanted(sessionIds, q.Int(1))) continue;
    out.push_back(
        StoredPeriod{q.Int(0), q.Int(1), q.Int(2), q.Int(3), q.Real(4), q.Real(5), q.Real(6)});
  }
  return out;
}

std::vector<SessionSummary> ObservationStore::Summaries() {
  std::vector<SessionSummary> out;
  for (VmdbSession& s : Sessions({})) {
    SessionSummary summary;
    summary.session = std::move(s);
    out.push_back(std::move(summary));
  }
  STORE_STATEMENT(periods,
                  "SELECT session_id, COUNT(*), MIN(start_ut) FROM periods GROUP BY session_id");
  STORE_STATEMENT(meteors,
                  "SELECT p.session_id, SUM(c.number) FROM counts c "
                  "JOIN periods p ON p.id = c.period_id GROUP BY p.session_id");
  std::map<int64_t, SessionSummary*> byId;
  for (SessionSummary& s : out) byId[s.session.id] = &s;
  while (periods.Step()) {
    const auto it = byId.find(periods.Int(0));
    if (it == byId.end()) continue;
    it->second->periods = periods.Int(1);
    it->second->firstStartUt = periods.Int(2);
  }
  while (meteors.Step()) {
    const auto it = byId.find(meteors.Int(0));
    if (it != byId.end()) it->second->meteors = meteors.Int(1);
  }
  return out;
}
