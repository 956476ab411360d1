// libFuzzer target: the import flow of the observation log (log_import.h)
// on arbitrary bytes, split at the first two NUL bytes into a Session file,
// a Rate or Magnitude file and a third file (a sky-quality meter's data file
// when it begins with '#', attached to the sessions of its site and night),
// stored into a new database: nothing throws but StoreError, and importing
// the same files again adds nothing (ids and readings already stored,
// duplicates skipped), and every stored text is UTF-8.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "log_import.h"
#include "log_rules.h"

namespace {

std::string Scratch() {
  static const std::string dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "skyvane_log_import_fuzz.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return dir;
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = text.find('\0');
  const std::string_view rest =
      cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  const std::size_t cut2 = rest.find('\0');
  const std::string dir = Scratch();
  const std::string first = dir + "/a.csv", second = dir + "/b.csv", third = dir + "/c.dat",
                    db = dir + "/o.sqlite";
  Write(first, text.substr(0, cut));
  Write(second, rest.substr(0, cut2));
  Write(third, cut2 == std::string_view::npos ? std::string_view() : rest.substr(cut2 + 1));
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
  const ShowerCodeLookup lookup = [](std::string_view code) {
    return code == "PER" || code == "per" ? std::string_view("PER") : std::string_view();
  };
  try {
    ImportLogFiles(db, {first, second, third}, lookup);
    const LogImportResult again = ImportLogFiles(db, {first, second, third}, lookup);
    const ImportCounts& c = again.counts;
    if (c.sessions != 0 || c.periods != 0 || c.rates != 0 || c.distributions != 0 ||
        c.skyReadings != 0) {
      std::abort();
    }
  } catch (const StoreError&) {
    return 0;
  }
  // Every text column holds UTF-8.
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    for (const char* sql :
         {"SELECT observer_id || observer_name || submitter_id || submitted_by || city || "
          "country FROM sessions",
          "SELECT user_id || shower || method FROM counts",
          "SELECT user_id || shower FROM distributions"}) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) continue;
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
        if (t != nullptr && !IsUtf8(std::string_view(t, n))) std::abort();
      }
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(handle);
  return 0;
}
