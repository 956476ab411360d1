/*
 * Reads and writes the VMDB's semicolon-separated exports of sessions, rates and magnitudes.
 * Reading first checks that the text is UTF-8, and RecordReader then splits it into records.
 * ReadLayout takes the first non-blank record as the header, picks the kind by the one ID column
 * it names, and maps the header's names to canonical column indexes. Each later record is wrapped
 * in a Row and parsed by the reader for its kind. A RowFault refuses only that record and is
 * stored with its line, while a VmdbFileError ends the whole read. The writers emit the canonical
 * columns in order and quote only the fields that need it.
 */
#include "vmdb_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "large_buffer.h"
#include "ut_time.h"

namespace {

// Held as a double so that it can be passed as Number's bound and compared with parsed doubles.
constexpr double kMaxCount = kMaxMeteorCount;

// These lists are in the order the writers put the columns. The readers address columns by index
// into them, so reordering a list shifts every index in ReadLayout's required lists and in
// ReadSession, ReadRate and ReadMagnitude.
constexpr const char* kSessionColumns[] = {"Session ID",   "Observer ID",  "Actual Observer Name",
                                           "Submitter ID", "Submitted by", "Latitude",
                                           "Longitude",    "Elevation",    "City",
                                           "Country"};
constexpr const char* kRateColumns[] = {
    "Rate ID", "User ID", "Obs Session ID", "Start Date", "End Date", "Ra", "Decl", "Teff",
    "F",       "Lm",      "Shower",         "Method",     "Number"};
// Indexes 6 to 19 are the 14 magnitude classes, from Mag N6 to Mag 7. Index 20 is Lm.
constexpr const char* kMagnitudeColumns[] = {
    "Magnitude ID", "User ID", "Obs Session ID", "Shower", "Start Date", "End Date", "Mag N6",
    "Mag N5",       "Mag N4",  "Mag N3",         "Mag N2", "Mag N1",     "Mag 0",    "Mag 1",
    "Mag 2",        "Mag 3",   "Mag 4",          "Mag 5",  "Mag 6",      "Mag 7",    "Lm"};
// The columns every export has; "Lm" (the last of the list) is optional.
constexpr std::size_t kMagnitudeColumnsWithoutLm = 20;

// One record of the file: its fields and the line it starts on. A field is
// a view into the file's text, or, for a quoted field that holds a doubled
// quote, into the record's own copy of it without the doubling (quoted);
// the views live until the next record is read.
struct Record {
  std::vector<std::string_view> fields;
  std::deque<std::string> quoted;  // a deque: its strings never move as it grows
  int64_t line = 0;
  // Set when a quote opened in this record is never closed, so that its field ran to the end of
  // the text.
  bool unterminatedQuote = false;
};

// Splits text into records. Quoted fields may hold ';', '"' (doubled) and
// line breaks. Blank lines give records with one empty field. A field without
// quotes, nearly every one, is found with memchr-like scans and never copied.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text_(text) {
    // A byte-order mark is skipped only at the very start of the text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  bool Next(Record* record) {
    // A text ending in a line break gives no extra empty record after it. A trailing ';', by
    // contrast, gives a trailing empty field.
    if (pos_ >= text_.size()) return false;
    record->fields.clear();
    record->quoted.clear();
    // This is the line the record starts on. A quoted field holding line breaks moves line_ on
    // while the record is being read.
    record->line = line_;
    record->unterminatedQuote = false;
    for (;;) {
      std::string_view field;
      if (pos_ < text_.size() && text_[pos_] == '"') {
        field = QuotedField(record);
      } else {
        const std::size_t stop = FieldEnd(pos_);
        field = text_.substr(pos_, stop - pos_);
        pos_ = stop;
      }
      // After a quoted field, anything up to the separator belongs to it
      // (as written: 'a"b' stays 'a"b', '"a"b' reads as 'ab').
      if (pos_ < text_.size() && text_[pos_] != ';' && text_[pos_] != '\r' && text_[pos_] != '\n') {
        const std::size_t stop = FieldEnd(pos_);
        // The quoted part and its tail are joined in a copy kept in quoted, because the two no
        // longer lie next to each other in the text.
        record->quoted.emplace_back(field).append(text_.substr(pos_, stop - pos_));
        field = record->quoted.back();
        pos_ = stop;
      }
      record->fields.push_back(field);
      // The last record, without a final line break, ends here and line_ is not advanced.
      if (pos_ >= text_.size()) return true;
      const char c = text_[pos_];
      ++pos_;
      if (c == ';') continue;
      // CRLF counts as a single break, and a lone CR also ends a record.
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ++line_;
      return true;
    }
  }

 private:
  // The first ';', CR or LF at or after from, or the text's end. (A loop of
  // our own: string_view::find_first_of looks each character up in the set
  // with a call of its own.)
  std::size_t FieldEnd(std::size_t from) const {
    const char* p = text_.data() + from;
    const char* const end = text_.data() + text_.size();
    while (p != end && *p != ';' && *p != '\n' && *p != '\r') ++p;
    return static_cast<std::size_t>(p - text_.data());
  }

  // The quoted field starting at pos_: its text without the quotes, the
  // doubled quotes made single; pos_ is left after the closing quote.
  std::string_view QuotedField(Record* record) {
    ++pos_;
    const std::size_t begin = pos_;
    std::string* copy = nullptr;
    for (;;) {
      const std::size_t quote = text_.find('"', pos_);
      const std::size_t stop = quote == std::string_view::npos ? text_.size() : quote;
      // Line breaks inside the quotes are counted, so that the records after a multi-line field
      // report their true lines.
      line_ += std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                          text_.begin() + static_cast<std::ptrdiff_t>(stop), '\n');
      // Once a doubled quote has started a copy, every later run between quotes is appended to
      // that copy rather than viewed in place.
      if (copy != nullptr) copy->append(text_.substr(pos_, stop - pos_));
      if (quote == std::string_view::npos) {
        pos_ = text_.size();
        record->unterminatedQuote = true;
        // An unclosed quote takes the rest of the text as its field. The caller refuses the record
        // through unterminatedQuote.
        return copy != nullptr ? std::string_view(*copy) : text_.substr(begin);
      }
      // For a doubled quote, the copy is started lazily with the text so far and one quote is
      // kept. The text "a""b" gives a"b.
      if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
        if (copy == nullptr)
          copy = &record->quoted.emplace_back(text_.substr(begin, quote - begin));
        copy->push_back('"');
        pos_ = quote + 2;
        continue;
      }
      pos_ = quote + 1;
      return copy != nullptr ? std::string_view(*copy) : text_.substr(begin, quote - begin);
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  // Lines are counted from 1, the numbering that messages and the rows' line fields use.
  int64_t line_ = 1;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The text for a message: at most 40 characters, control characters escaped.
std::string Shown(std::string_view s) {
  // Wraps the text in single quotes and writes each control byte as \xHH; "a<TAB>b" becomes
  // 'a\x09b'. The 40 counts bytes.
  std::string out = "'";
  std::size_t n = 0;
  for (const char c : s) {
    if (++n > 40) {
      out += "...";
      break;
    }
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 15]);
    } else {
      out.push_back(c);
    }
  }
  return out + "'";
}

// A row refused: the reason travels up as an exception within one row.
struct RowFault {
  std::string reason;
};

std::optional<double> ParseDouble(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty()) return std::nullopt;
  double v = 0.0;
  const auto [ptr, ec] =
      std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  // from_chars accepts "inf" and "nan", and isfinite refuses them.
  if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty()) return std::nullopt;
  int64_t v = 0;
  // A value outside int64_t gives result_out_of_range and is refused.
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// The columns of the header that the kind knows: index in the canonical list
// -> position in the row (-1: absent).
struct Columns {
  // Indexed by a column's position in the kind's canonical list.
  std::vector<int32_t> at;
  std::size_t width = 0;  // fields in the header
};

class Row {
 public:
  Row(const Record& record, const Columns& columns, const char* const* names)
      : record_(record), columns_(columns), names_(names) {}

  std::string_view Text(std::size_t column) const {
    const int32_t at = columns_.at[column];
    // A column the header lacks reads as empty text, which the optional readers treat as "not
    // given".
    return at < 0 ? std::string_view() : record_.fields[static_cast<std::size_t>(at)];
  }

  int64_t Id(std::size_t column) const {
    const std::optional<int64_t> v = ParseInteger(Text(column));
    // Fault never returns, so *v is reached only when v holds a value.
    if (!v || *v <= 0) Fault(column, "a positive whole number");
    return *v;
  }

  double Number(std::size_t column, double low, double high, const char* expected) const {
    const std::optional<double> v = ParseDouble(Text(column));
    // The negated comparison also refuses NaN, besides values outside low to high.
    if (!v || !(*v >= low && *v <= high)) Fault(column, expected);
    return *v;
  }

  std::optional<double> OptionalNumber(std::size_t column, double low, double high,
                                       const char* expected) const {
    // A field that is blank or only spaces, or a column that is absent, counts as not given. Any
    // other text must then be a number in range.
    if (Trim(Text(column)).empty()) return std::nullopt;
    return Number(column, low, high, expected);
  }

  int64_t Time(std::size_t column) const {
    const std::optional<int64_t> v = ParseUtSeconds(Trim(Text(column)));
    if (!v) Fault(column, "a UT time YYYY-MM-DD HH:MM:SS");
    return *v;
  }

  [[noreturn]] void Fault(std::size_t column, const char* expected) const {
    // This gives messages such as "Latitude '95' is not a latitude from -90 to 90".
    throw RowFault{std::string(names_[column]) + " " + Shown(Text(column)) + " is not " + expected};
  }

 private:
  const Record& record_;
  const Columns& columns_;
  const char* const* names_;
};

void CheckPeriod(int64_t start, int64_t end) {
  // Each fault that CheckPeriodTimes reports becomes its own row refusal. Any fault not named here
  // gets the plain "before Start Date" message.
  switch (CheckPeriodTimes(start, end)) {
    case PeriodFault::kNone:
      return;
    case PeriodFault::kTooLong:
      throw RowFault{"the period from " + FormatUtSeconds(start) + " to " + FormatUtSeconds(end) +
                     " is longer than 0.49 days"};
    case PeriodFault::kEndIsStart:
      throw RowFault{"End Date " + FormatUtSeconds(end) + " is the Start Date"};
    case PeriodFault::kEndBeforeStartPastMidnight:
      throw RowFault{
          "End Date " + FormatUtSeconds(end) + " is before Start Date " + FormatUtSeconds(start) +
          " (a period running past 0 h UT needs the next day's date on its end; not repaired)"};
    default:
      throw RowFault{"End Date " + FormatUtSeconds(end) + " is before Start Date " +
                     FormatUtSeconds(start)};
  }
}

// The shower codes of a file as the catalogue writes them. A file names a
// few dozen codes in its thousands of rows, so each code as written is
// looked up once.
class ShowerCodes {
 public:
  explicit ShowerCodes(const ShowerCodeLookup& lookup) : lookup_(lookup) {}

  // known_ is compared with the code as written and not trimmed, so " PER" and "PER" are
  // remembered separately. After 64 codes, any new code is looked up on every row.
  std::string Canonical(std::string_view code) {
    if (Trim(code).empty()) throw RowFault{"Shower is empty"};
    for (const auto& [written, canonical] : known_) {
      if (written == code) return canonical;
    }
    std::optional<std::string> canonical = CanonicalShowerCode(code, lookup_);
    if (!canonical) throw RowFault{"unknown shower code " + Shown(Trim(code))};
    if (known_.size() < kRemembered) known_.emplace_back(std::string(code), *canonical);
    return std::move(*canonical);
  }

 private:
  static constexpr std::size_t kRemembered = 64;
  const ShowerCodeLookup& lookup_;
  std::vector<std::pair<std::string, std::string>> known_;  // as written -> canonical
};

template <std::size_t N>
Columns MapColumns(const Record& header, const char* const (&names)[N],
                   const std::vector<std::size_t>& required) {
  Columns columns;
  columns.width = header.fields.size();
  columns.at.assign(N, -1);
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    // Names match when trimmed and lowercased, so " rate id " finds "Rate ID". A header column
    // matching no name is left without a mapping.
    const std::string name = Lower(Trim(header.fields[i]));
    for (std::size_t k = 0; k < N; ++k) {
      const char* canonical = names[k];
      if (name == Lower(canonical)) {
        // The same canonical column named twice refuses the whole file, not just a row.
        if (columns.at[k] >= 0) {
          throw VmdbFileError(header.line, "the column " + Shown(canonical) + " is named twice");
        }
        columns.at[k] = static_cast<int32_t>(i);
      }
    }
  }
  for (const std::size_t k : required) {
    if (columns.at[k] < 0) {
      throw VmdbFileError(header.line, "the column " + Shown(names[k]) + " is missing");
    }
  }
  return columns;
}

// The IDs a file has given so far, with the line of each. Files list their
// IDs in rising order, so an ID above every earlier one is new and goes to
// the end of a sorted list; only an ID out of order is looked up (a binary
// search, and a hash of the IDs out of order), which keeps a year's file of
// 100 000 rows free of a hash node a row.
class SeenIds {
 public:
  explicit SeenIds(std::size_t expected) { rising_.reserve(expected); }

  // The line that gave id before, or 0 (and id is remembered at line).
  int64_t FirstLine(int64_t id, int64_t line) {
    // This is the usual case: an ID above the last is appended, and the list stays sorted without
    // searching it.
    if (rising_.empty() || id > rising_.back().first) {
      rising_.emplace_back(id, line);
      return 0;
    }
    // Pairs compare by ID first. Lines start at 1, so (id, 0) sorts before any stored entry with
    // the same ID.
    const auto it =
        std::lower_bound(rising_.begin(), rising_.end(), std::make_pair(id, int64_t{0}));
    if (it != rising_.end() && it->first == id) return it->second;
    // For the IDs 5, 7, 6 and 6, the first 6 goes into the hash and returns 0. The second 6 finds
    // the first one's line.
    const auto [other, added] = outOfOrder_.emplace(id, line);
    return added ? 0 : other->second;
  }

 private:
  std::vector<std::pair<int64_t, int64_t>> rising_;  // (ID, line), IDs rising
  std::unordered_map<int64_t, int64_t> outOfOrder_;  // ID -> line
};

template <typename Item>
void CheckUnique(SeenIds& seen, const Item& item, const char* what) {
  // This runs only after a row has parsed, so a refused row's ID is never remembered. A duplicate
  // is not remembered either, and a third copy still names the first line.
  if (const int64_t first = seen.FirstLine(item.id, item.line); first != 0) {
    throw RowFault{std::string(what) + " " + std::to_string(item.id) + " was given on line " +
                   std::to_string(first)};
  }
}

}  // namespace

const char* VmdbKindName(VmdbKind kind) {
  switch (kind) {
    case VmdbKind::kSession:
      return "Session";
    case VmdbKind::kRate:
      return "Rate";
    case VmdbKind::kMagnitude:
      return "Magnitude";
  }
  // Reached only for a value outside the enum's three members.
  return "?";
}

namespace {

// Throws VmdbFileError naming the line of the first byte that is not UTF-8.
void RequireUtf8(std::string_view text) {
  std::size_t bad = 0;
  if (IsUtf8(text, &bad)) return;
  // The line of the bad byte is one more than the number of LFs before it.
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
  constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(text[bad]);
  throw VmdbFileError(line, std::string("the file is not UTF-8 text (byte 0x") + kHex[byte >> 4] +
                                kHex[byte & 15] +
                                "; Latin-1 or another code page?): save it as UTF-8 and import "
                                "it again");
}

// The file's kind and where its columns are, from the header row (the first
// that is not blank).
struct Layout {
  VmdbKind kind = VmdbKind::kSession;
  Columns columns;
  const char* const* names = nullptr;
};

Layout ReadLayout(RecordReader& reader) {
  Record header;
  // Records that are blank are skipped, but a lone unclosed quote is not blank. A text holding
  // only blank records is reported as empty.
  do {
    if (!reader.Next(&header)) throw VmdbFileError(1, "the file is empty (no header row)");
  } while (header.fields.size() == 1 && Trim(header.fields[0]).empty() &&
           !header.unterminatedQuote);
  bool hasRate = false, hasMagnitude = false, hasSession = false;
  for (const std::string_view f : header.fields) {
    const std::string name = Lower(Trim(f));
    hasRate = hasRate || name == "rate id";
    hasMagnitude = hasMagnitude || name == "magnitude id";
    hasSession = hasSession || name == "session id";
  }
  // The three flags add up as 0 or 1 each, so this requires exactly one ID column to be named.
  if (hasRate + hasMagnitude + hasSession != 1) {
    throw VmdbFileError(header.line,
                        "the header names none or several of the columns 'Session ID', 'Rate ID' "
                        "and 'Magnitude ID': not a VMDB Session, Rate or Magnitude file");
  }
  Layout layout;
  if (hasSession) {
    layout.kind = VmdbKind::kSession;
    // Of the session's columns, only Session ID, Latitude and Longitude are required.
    layout.columns = MapColumns(header, kSessionColumns, {0, 5, 6});
    layout.names = kSessionColumns;
  } else if (hasRate) {
    layout.kind = VmdbKind::kRate;
    // Every rate column is required except User ID, Ra, Decl and Method.
    layout.columns = MapColumns(header, kRateColumns, {0, 2, 3, 4, 7, 8, 9, 10, 12});
    layout.names = kRateColumns;
  } else {
    layout.kind = VmdbKind::kMagnitude;
    // The required columns are the ID, Obs Session ID, Shower, both dates and the 14 counts. User
    // ID and Lm may be missing.
    std::vector<std::size_t> required = {0, 2, 3, 4, 5};
    for (std::size_t k = 6; k < 20; ++k) required.push_back(k);
    layout.columns = MapColumns(header, kMagnitudeColumns, required);
    layout.names = kMagnitudeColumns;
  }
  return layout;
}

VmdbSession ReadSession(const Row& row, int64_t line) {
  VmdbSession s;
  s.line = line;
  s.id = row.Id(0);
  s.observerId = row.Text(1);
  s.observerName = row.Text(2);
  s.submitterId = row.Text(3);
  s.submittedBy = row.Text(4);
  s.latitudeDeg = row.Number(5, -90.0, 90.0, "a latitude from -90 to 90");
  s.longitudeDeg = row.Number(6, -180.0, 180.0, "a longitude from -180 to 180");
  s.elevationM = row.OptionalNumber(7, kMinElevationM, kMaxElevationM, "an elevation in metres");
  s.city = row.Text(8);
  s.country = row.Text(9);
  return s;
}

VmdbRate ReadRate(const Row& row, int64_t line, ShowerCodes& showerCodes) {
  VmdbRate r;
  r.line = line;
  r.id = row.Id(0);
  r.userId = row.Text(1);
  r.sessionId = row.Id(2);
  r.startUt = row.Time(3);
  r.endUt = row.Time(4);
  r.raDeg = row.OptionalNumber(5, 0.0, 360.0, "a right ascension from 0 to 360");
  r.decDeg = row.OptionalNumber(6, -90.0, 90.0, "a declination from -90 to 90");
  // A position given by only one of its coordinates is refused.
  if (r.raDeg.has_value() != r.decDeg.has_value()) {
    throw RowFault{"Ra and Decl must be given both or neither"};
  }
  r.teffHours = row.Number(7, 0.0, 24.0, "an effective time in hours above 0");
  // Number accepts 0, and this line refuses exactly 0.
  if (!(r.teffHours > 0.0)) row.Fault(7, "an effective time in hours above 0");
  r.f = row.Number(8, 1.0, kMaxObstructionFactor, "a correction factor F of at least 1");
  r.lm = row.Number(9, kMinLimitingMagnitude, kMaxLimitingMagnitude,
                    "a limiting magnitude from 0 to 8");
  r.shower = showerCodes.Canonical(row.Text(10));
  r.method = row.Text(11);
  const std::optional<int64_t> n = ParseInteger(row.Text(12));
  // A count is an integer that must not be negative and must not exceed kMaxCount.
  if (!n || *n < 0 || static_cast<double>(*n) > kMaxCount) {
    row.Fault(12, "a whole number of meteors (0 or more)");
  }
  r.number = *n;
  CheckPeriod(r.startUt, r.endUt);
  if (CheckTeff(r.teffHours, r.startUt, r.endUt) == PeriodFault::kTeffLongerThanPeriod) {
    throw RowFault{"Teff " + FormatVmdbNumber(r.teffHours) + " h is longer than the period from " +
                   FormatUtSeconds(r.startUt) + " to " + FormatUtSeconds(r.endUt)};
  }
  return r;
}

VmdbMagnitude ReadMagnitude(const Row& row, int64_t line, ShowerCodes& showerCodes, bool withLm) {
  VmdbMagnitude m;
  m.line = line;
  m.id = row.Id(0);
  m.userId = row.Text(1);
  m.sessionId = row.Id(2);
  m.shower = showerCodes.Canonical(row.Text(3));
  m.startUt = row.Time(4);
  m.endUt = row.Time(5);
  int64_t total = 0;
  // Counts are kept as halves, so 2.5 is stored as 5. A value such as 2.25, whose double is 4.5,
  // is refused.
  for (std::size_t k = 0; k < 14; ++k) {
    const double v = row.Number(6 + k, 0.0, kMaxCount, "a count of 0 or more in halves");
    const double twice = v * 2.0;
    if (twice != std::floor(twice)) row.Fault(6 + k, "a count of 0 or more in halves");
    m.halfCounts[k] = static_cast<int64_t>(twice);
    total += m.halfCounts[k];
  }
  // Counts of 0.5 and 1 total 3 halves, which is 1.5 meteors, and the row is refused.
  if (total % 2 != 0) {
    throw RowFault{"the magnitude counts total " + std::to_string(total / 2) +
                   ".5, not a whole number of meteors"};
  }
  if (withLm) m.lm = row.OptionalNumber(20, 0.0, 8.0, "a limiting magnitude from 0 to 8");
  CheckPeriod(m.startUt, m.endUt);
  return m;
}

}  // namespace

VmdbFile ReadVmdbCsv(std::string_view text, const ShowerCodeLookup& lookup) {
  RequireUtf8(text);
  RecordReader reader(text);
  const Layout layout = ReadLayout(reader);
  VmdbFile file;
  file.kind = layout.kind;
  // Index 20 is Lm. Its presence decides whether each magnitude row reads an Lm at all.
  if (file.kind == VmdbKind::kMagnitude) file.hasLmColumn = layout.columns.at[20] >= 0;

  // One row a line at most: the rows' vector never grows by copying.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (file.kind == VmdbKind::kSession) file.sessions.reserve(lines);
  if (file.kind == VmdbKind::kRate) file.rates.reserve(lines);
  if (file.kind == VmdbKind::kMagnitude) file.magnitudes.reserve(lines);
  AdviseHugePages(file.rates.data(), file.rates.capacity() * sizeof(VmdbRate));
  AdviseHugePages(file.magnitudes.data(), file.magnitudes.capacity() * sizeof(VmdbMagnitude));
  SeenIds seen(lines);
  ShowerCodes showerCodes(lookup);
  Record record;
  while (reader.Next(&record)) {
    // Blank lines between rows are skipped, just as before the header.
    if (record.fields.size() == 1 && record.fields[0].empty() && !record.unterminatedQuote)
      continue;
    try {
      if (record.unterminatedQuote) throw RowFault{"a quoted field is not closed"};
      // Every row must have exactly the header's number of fields, even when its extra fields
      // would fall in unmapped columns.
      if (record.fields.size() != layout.columns.width) {
        throw RowFault{std::to_string(record.fields.size()) + " fields where the header has " +
                       std::to_string(layout.columns.width)};
      }
      const Row row(record, layout.columns, layout.names);
      if (file.kind == VmdbKind::kSession) {
        VmdbSession s = ReadSession(row, record.line);
        CheckUnique(seen, s, "Session ID");
        file.sessions.push_back(std::move(s));
      } else if (file.kind == VmdbKind::kRate) {
        VmdbRate r = ReadRate(row, record.line, showerCodes);
        CheckUnique(seen, r, "Rate ID");
        file.rates.push_back(std::move(r));
      } else {
        VmdbMagnitude m = ReadMagnitude(row, record.line, showerCodes, file.hasLmColumn);
        CheckUnique(seen, m, "Magnitude ID");
        file.magnitudes.push_back(std::move(m));
      }
    } catch (const RowFault& fault) {
      file.refused.push_back(VmdbRefusal{record.line, fault.reason});
    }
  }
  return file;
}

std::string FormatVmdbNumber(double value) {
  // This also turns -0 into "0", where to_chars would write "-0".
  if (value == 0.0) return "0";  // also -0
  char buffer[400];
  // The fixed form writes the shortest digits that read back to the same double, such as 0.1 as
  // "0.1" and 1e20 as 21 digits. 400 bytes hold the largest double written this way.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

namespace {

void Field(std::string& out, std::string_view text) {
  // A field with ';', '"', CR or LF is quoted and its quotes are doubled. a;b becomes "a;b", and
  // say "x" becomes "say ""x""".
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

template <std::size_t N>
void Header(std::string& out, const char* const (&names)[N], std::size_t count = N) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out.push_back(';');
    out += names[i];
  }
}

// 5 halves give "2.5", and 4 halves give "2".
std::string HalfCount(int64_t halves) {
  std::string s = std::to_string(halves / 2);
  if (halves % 2 != 0) s += ".5";
  return s;
}

}  // namespace

std::string WriteVmdbSessions(const std::vector<VmdbSession>& sessions) {
  std::string out;
  Header(out, kSessionColumns);
  out.push_back('\n');
  for (const VmdbSession& s : sessions) {
    out += std::to_string(s.id);
    out.push_back(';');
    Field(out, s.observerId);
    out.push_back(';');
    Field(out, s.observerName);
    out.push_back(';');
    Field(out, s.submitterId);
    out.push_back(';');
    Field(out, s.submittedBy);
    out.push_back(';');
    out += FormatVmdbNumber(s.latitudeDeg);
    out.push_back(';');
    out += FormatVmdbNumber(s.longitudeDeg);
    out.push_back(';');
    // A session without an elevation writes an empty field, which OptionalNumber reads back as not
    // given.
    if (s.elevationM) out += FormatVmdbNumber(*s.elevationM);
    out.push_back(';');
    Field(out, s.city);
    out.push_back(';');
    Field(out, s.country);
    out.push_back('\n');
  }
  return out;
}

std::string WriteVmdbRates(const std::vector<VmdbRate>& rates) {
  std::string out;
  // This reserve is an estimate of about 96 bytes a row plus the header. It only saves regrowth of
  // the string.
  out.reserve(rates.size() * 96 + 128);
  Header(out, kRateColumns);
  out.push_back('\n');
  for (const VmdbRate& r : rates) {
    out += std::to_string(r.id);
    out.push_back(';');
    Field(out, r.userId);
    out.push_back(';');
    out += std::to_string(r.sessionId);
    out.push_back(';');
    out += FormatUtSeconds(r.startUt);
    out.push_back(';');
    out += FormatUtSeconds(r.endUt);
    out.push_back(';');
    if (r.raDeg) out += FormatVmdbNumber(*r.raDeg);
    out.push_back(';');
    if (r.decDeg) out += FormatVmdbNumber(*r.decDeg);
    out.push_back(';');
    out += FormatVmdbNumber(r.teffHours);
    out.push_back(';');
    out += FormatVmdbNumber(r.f);
    out.push_back(';');
    out += FormatVmdbNumber(r.lm);
    out.push_back(';');
    Field(out, r.shower);
    out.push_back(';');
    Field(out, r.method);
    out.push_back(';');
    out += std::to_string(r.number);
    out.push_back('\n');
  }
  return out;
}

std::string WriteVmdbMagnitudes(const std::vector<VmdbMagnitude>& magnitudes, bool withLm) {
  std::string out;
  out.reserve(magnitudes.size() * 96 + 256);
  // Without Lm, the header stops after the 20 columns every export has, and each row then stops
  // after its 14 counts.
  Header(out, kMagnitudeColumns,
         withLm ? kMagnitudeColumnsWithoutLm + 1 : kMagnitudeColumnsWithoutLm);
  out.push_back('\n');
  for (const VmdbMagnitude& m : magnitudes) {
    out += std::to_string(m.id);
    out.push_back(';');
    Field(out, m.userId);
    out.push_back(';');
    out += std::to_string(m.sessionId);
    out.push_back(';');
    Field(out, m.shower);
    out.push_back(';');
    out += FormatUtSeconds(m.startUt);
    out.push_back(';');
    out += FormatUtSeconds(m.endUt);
    for (const int64_t h : m.halfCounts) {
      out.push_back(';');
      out += HalfCount(h);
    }
    // When withLm is set, the Lm field is written on every row, left empty when the magnitude has
    // no lm.
    if (withLm) {
      out.push_back(';');
      if (m.lm) out += FormatVmdbNumber(*m.lm);
    }
    out.push_back('\n');
  }
  return out;
}
