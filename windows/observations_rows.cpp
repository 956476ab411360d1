/*
 * Turns the text of the Observations window's two tables into checked values. Each periods row
 * becomes a RowRead: start, end, Teff, obstruction factor F, limiting magnitude, field centre and
 * shower counts. Each magnitude row becomes a MagnitudeRead of half counts tied to the period rows
 * it names. A reader does not stop at a bad cell: it records the fault's message together with its
 * column, so a row shows all its faults at once, and a value that fails is left empty. Magnitude
 * rows are read against periods already read, so ReadRow runs over the periods table first.
 * AppendRates then turns a faultless period into Rate rows.
 */
#include "observations_rows.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "language.h"
#include "log_rules.h"
#include "options.h"
#include "ut_time.h"
#include "zhr.h"

namespace observations {

// A number typed with a decimal point or comma; nullopt for anything else
// (empty, NaN, infinity included).
std::optional<double> ReadNumber(const QString& typed) {
  // The text is trimmed before TypedDecimal sees it, so spaces around a typed number do not refuse
  // it.
  return options::TypedDecimal(typed.trimmed().toStdString());
}

// A UT instant typed as "YYYY-MM-DD HH:MM[:SS]" or as "HH:MM[:SS]" alone:
// then on the night's date from 12 h on, on the next day before 12 h.
std::optional<int64_t> ReadInstant(const QString& typed, const QDate& night) {
  // An empty cell gives nullopt, which ReadTimes reports as a fault, since start and end are both
  // required.
  QString text = typed.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // Text without a dash is taken as a time alone and needs a valid night date. Text with a date is
  // read as typed, even when the night is unknown.
  if (!text.contains(QChar('-'))) {
    if (!night.isValid()) return std::nullopt;
    // Only the part before the first colon picks the day. With night D, "22:15" falls on D and
    // "01:30" on D+1, so a night's period can run past 0 h UT. A part that is not a number reads
    // as 0 and so takes D+1; ParseUtSeconds then judges the whole text.
    const int hour = text.section(QChar(':'), 0, 0).toInt();
    const QDate day = hour >= 12 ? night : night.addDays(1);
    text = day.toString(Qt::ISODate) + QChar(' ') + text;
  }
  // One colon means no seconds were typed. ":00" is added, so "HH:MM" and "YYYY-MM-DD HH:MM" both
  // reach ParseUtSeconds with seconds.
  if (text.count(QChar(':')) == 1) text += QStringLiteral(":00");
  return ParseUtSeconds(text.toStdString());
}

// A whole number of meteors >= 0; nullopt otherwise.
std::optional<int64_t> ReadCount(const QString& typed) {
  // toLongLong refuses "2.5" and "2,5", so only whole numbers pass; a negative number is refused
  // below.
  bool ok = false;
  const qlonglong v = typed.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return std::nullopt;
  return static_cast<int64_t>(v);
}

// Every reader goes through this, so a cell without an item and a cell of spaces both count as
// empty.
QString CellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? QString() : item->text().trimmed();
}

// The most meteors one magnitude class takes: far above any night's count,
// and small enough that the halves of 14 classes add up exactly.
constexpr double kMostMeteorsPerClass = 1.0e6;

// A number of meteors in halves typed into a magnitude class ("2", "2.5",
// "2,5"; empty is 0): the count of halves, or nullopt for anything but a
// multiple of 0.5 from 0 to kMostMeteorsPerClass.
std::optional<int64_t> ReadHalves(const QString& typed) {
  // An empty class is 0 halves, so classes no meteor fell in may be left blank.
  if (typed.trimmed().isEmpty()) return int64_t{0};
  const std::optional<double> v = ReadNumber(typed);
  // The bound is checked before doubling, so twice stays at most 2e6 and fits int64_t exactly.
  if (!v || *v < 0.0 || *v > kMostMeteorsPerClass) return std::nullopt;
  const double twice = 2.0 * *v;
  // "2,5" gives twice = 5, so 5 halves. "2.3" gives 4.6, which is not whole, so it is refused.
  if (twice != std::floor(twice)) return std::nullopt;
  return static_cast<int64_t>(twice);
}

// A count of halves as the table shows it: "12" or "12.5".
QString HalvesText(int64_t halves) {
  // An even count is a whole number of meteors: 24 halves show as "12", and 25 halves as "12.5".
  if (halves % 2 == 0) return QString::number(halves / 2);
  return QString::number(static_cast<double>(halves) / 2.0, 'f', 1);
}

// "period 2" or "periods 2-3" (numbers of the periods table, from 1).
QString PeriodsText(int first, int last) {
  // first and last are zero-based row indices; the text adds 1 to match the numbers the table's
  // rows show.
  if (first == last)
    return QCoreApplication::translate("ObservationsWindow", "period %1").arg(first + 1);
  return QCoreApplication::translate("ObservationsWindow", "periods %1-%2")
      .arg(first + 1)
      .arg(last + 1);
}

// The message and its column go to two lists at the same index. Recompute colours each listed
// column, and a column can appear more than once.
void Fault(RowRead* out, int column, const QString& text) {
  out->faults << text;
  out->faultColumns.push_back(column);
}

// The period's start and end; true when they make a period (log_rules.h).
bool ReadTimes(const QString& start, const QString& end, const QDate& night, RowRead* out) {
  // Start and end are each read even when the other fails, so both cells can be marked at once.
  out->start = ReadInstant(start, night);
  if (!out->start)
    Fault(out, ObservationsWindow::kStartColumn,
          Translated("ObservationsWindow", "start: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  out->end = ReadInstant(end, night);
  if (!out->end)
    Fault(out, ObservationsWindow::kEndColumn,
          Translated("ObservationsWindow", "end: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  bool timesGood = false;
  // The times are checked against each other only when both parsed.
  if (out->start && out->end) {
    const PeriodFault times = CheckPeriodTimes(*out->start, *out->end);
    timesGood = times == PeriodFault::kNone;
    // kTooLong gets its own message. Any other fault from CheckPeriodTimes is reported as an end
    // before the start, on the end column.
    if (times == PeriodFault::kTooLong) {
      Fault(out, ObservationsWindow::kEndColumn,
            Translated("ObservationsWindow", "longer than 0.49 days"));
    } else if (!timesGood) {
      Fault(out, ObservationsWindow::kEndColumn,
            Translated(
                "ObservationsWindow",
                "ends before it starts: a period running past 0 h UT ends on the next day's date"));
    }
  }
  // True only for kNone, so Teff is checked against the period's length only when the times make a
  // period.
  return timesGood;
}

// Teff, against the period's length only when the times hold.
void ReadTeff(const QString& teff, bool timesGood, RowRead* out) {
  // An empty or unreadable Teff is nullopt and falls through to the not-positive fault below.
  out->teff = ReadNumber(teff);
  PeriodFault teffFault = PeriodFault::kTeffNotPositive;
  if (out->teff) {
    // CheckTeff with both times 0 tests positivity alone. A positive Teff is then checked against
    // the period's length only when timesGood; with bad times it passes here, and the fault stays
    // on the time columns.
    teffFault = CheckTeff(*out->teff, 0, 0) == PeriodFault::kTeffNotPositive
                    ? PeriodFault::kTeffNotPositive
                : timesGood ? CheckTeff(*out->teff, *out->start, *out->end)
                            : PeriodFault::kNone;
  }
  if (teffFault == PeriodFault::kTeffNotPositive) {
    // A Teff that is not positive is cleared. One longer than its period is kept, with a fault, so
    // the row still cannot be stored.
    out->teff.reset();
    Fault(out, ObservationsWindow::kTeffColumn,
          Translated("ObservationsWindow", "Teff: hours, more than 0"));
  } else if (teffFault == PeriodFault::kTeffLongerThanPeriod) {
    Fault(out, ObservationsWindow::kTeffColumn,
          Translated("ObservationsWindow", "Teff longer than the period"));
  }
}

// The obstruction as a percentage ("20 %") or a factor F.
void ReadObstruction(const QString& obstruction, RowRead* out) {
  if (obstruction.isEmpty()) {
    // An empty obstruction cell means F = 1, nothing obstructed.
    out->f = 1.0;
  } else if (obstruction.endsWith(QChar('%'))) {
    // "20 %" loses its last character, and ReadNumber trims the rest to 20 for ObstructionFactor.
    // If the number does not read, f stays empty and the fault below is recorded.
    if (const std::optional<double> percent = ReadNumber(obstruction.chopped(1))) {
      out->f = ObstructionFactor(*percent);
    }
    if (!out->f)
      Fault(out, ObservationsWindow::kObstructionColumn,
            Translated("ObservationsWindow", "obstruction: 0 % to below 100 %"));
  } else {
    // A bare number is taken as the factor F itself.
    out->f = ReadNumber(obstruction);
    // A bare 0 can only mean nothing obstructed (0 %): no factor is below 1.
    if (out->f && *out->f == 0.0) out->f = 1.0;
    if (!out->f || !ValidObstructionFactor(*out->f)) {
      out->f.reset();
      Fault(out, ObservationsWindow::kObstructionColumn,
            Translated("ObservationsWindow",
                       "obstruction: a factor F of at least 1, or a percentage such as 20 %"));
    }
  }
}

// The field centre, as the VMDB takes it: degrees, both or neither.
void ReadField(const QString& ra, const QString& dec, RowRead* out) {
  // RA and Dec are each optional and validated on their own; only a value typed but out of range
  // is cleared.
  if (!ra.isEmpty()) {
    out->raDeg = ReadNumber(ra);
    if (!out->raDeg || !ValidRightAscension(*out->raDeg)) {
      out->raDeg.reset();
      Fault(out, ObservationsWindow::kRaColumn,
            QCoreApplication::translate("ObservationsWindow",
                                        "field centre: RA in degrees, 0 to 360"));
    }
  }
  if (!dec.isEmpty()) {
    out->decDeg = ReadNumber(dec);
    if (!out->decDeg || !ValidDeclination(*out->decDeg)) {
      out->decDeg.reset();
      Fault(out, ObservationsWindow::kDecColumn,
            QCoreApplication::translate("ObservationsWindow",
                                        "field centre: Dec in degrees, -90 to 90"));
    }
  }
  // Exactly one of the two typed is a fault, marked on the missing one. With RA "120" and Dec
  // empty, the Dec column is marked.
  if (ra.isEmpty() != dec.isEmpty()) {
    Fault(out, ra.isEmpty() ? ObservationsWindow::kRaColumn : ObservationsWindow::kDecColumn,
          QCoreApplication::translate("ObservationsWindow",
                                      "field centre: both RA and Dec, or neither"));
  }
}

// The counts of the showers watched for (a cell left empty: not watched).
void ReadCounts(const QTableWidget* table, int row, const std::vector<QString>& codes,
                RowRead* out) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Code i sits in column kFirstCountColumn + i, so codes must be in the table's column order,
    // as CountCodes gives them.
    const int c = ObservationsWindow::kFirstCountColumn + static_cast<int>(i);
    const QString text = CellText(table, row, c);
    if (text.isEmpty()) continue;  // not watched for
    // "0" is a valid count: a shower watched and not seen. It is stored, unlike an empty cell.
    if (const std::optional<int64_t> n = ReadCount(text); n && ValidMeteorCount(*n)) {
      out->counts.emplace_back(codes[i], *n);
    } else {
      Fault(out, c, codes[i] + Translated("ObservationsWindow", ": a whole number of meteors"));
    }
  }
}

RowRead ReadRow(const QTableWidget* table, int row, const QDate& night,
                const std::vector<QString>& codes) {
  RowRead out;
  const QString start = CellText(table, row, ObservationsWindow::kStartColumn);
  const QString end = CellText(table, row, ObservationsWindow::kEndColumn);
  const QString teff = CellText(table, row, ObservationsWindow::kTeffColumn);
  const QString obstruction = CellText(table, row, ObservationsWindow::kObstructionColumn);
  const QString lm = CellText(table, row, ObservationsWindow::kLmColumn);
  const QString ra = CellText(table, row, ObservationsWindow::kRaColumn);
  const QString dec = CellText(table, row, ObservationsWindow::kDecColumn);
  // A row is empty only when every input cell, the count cells included, is empty. An empty row
  // returns without faults, and every caller skips it.
  out.empty = start.isEmpty() && end.isEmpty() && teff.isEmpty() && obstruction.isEmpty() &&
              lm.isEmpty() && ra.isEmpty() && dec.isEmpty();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out.empty =
        out.empty &&
        CellText(table, row, ObservationsWindow::kFirstCountColumn + static_cast<int>(i)).isEmpty();
  }
  if (out.empty) return out;

  // The times are read first because the Teff check needs to know whether they make a period.
  const bool timesGood = ReadTimes(start, end, night, &out);
  ReadTeff(teff, timesGood, &out);
  ReadObstruction(obstruction, &out);
  // lm is required: an empty cell reads as nullopt and gets the range fault.
  out.lm = ReadNumber(lm);
  if (!out.lm || !ValidLimitingMagnitude(*out.lm)) {
    out.lm.reset();
    Fault(&out, ObservationsWindow::kLmColumn, Translated("ObservationsWindow", "lm: 0 to 8"));
  }
  ReadField(ra, dec, &out);
  ReadCounts(table, row, codes, &out);
  return out;
}

// The same pairing of message and column as Fault, for the magnitude table's rows.
void MagnitudeFault(MagnitudeRead* out, int column, const QString& text) {
  out->faults << text;
  out->faultColumns.push_back(column);
}

// The classes: halves, and their total.
void ReadClasses(const QTableWidget* table, int row, MagnitudeRead* out) {
  // Every class is read even after a fault, so the total counts the valid classes and every bad
  // cell is marked.
  for (int k = 0; k < ObservationsWindow::kClassCount; ++k) {
    const int c = ObservationsWindow::kFirstClassColumn + k;
    if (const std::optional<int64_t> halves = ReadHalves(CellText(table, row, c))) {
      out->halfCounts[static_cast<std::size_t>(k)] = *halves;
      out->totalHalves += *halves;
    } else {
      MagnitudeFault(out, c,
                     QCoreApplication::translate("ObservationsWindow",
                                                 "mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)")
                         .arg(k + ObservationsWindow::kBrightestClass));
    }
  }
  // The IMO's classic fault: halves that do not pair up.
  if (out->totalHalves % 2 != 0) {
    // An odd number of halves cannot pair up. With 3 halves the total shows as 1.5, which is not a
    // whole number of meteors.
    MagnitudeFault(
        out, ObservationsWindow::kMagnitudeTotalColumn,
        QCoreApplication::translate("ObservationsWindow",
                                    "total %1 is not a whole number: a meteor between two classes "
                                    "counts 0.5 in each of them")
            .arg(HalvesText(out->totalHalves)));
  }
}

// The periods the distribution covers ("2" or "1-2"); true when they are rows
// of the periods table without faults, together at most 0.49 days.
bool ReadCoveredPeriods(const QString& periodText, const std::vector<RowRead>& periods,
                        MagnitudeRead* out) {
  // One number, or two joined by a hyphen or en dash with optional spaces, each up to 6 digits.
  // CellText has already trimmed the ends.
  static const QRegularExpression kRun(
      QStringLiteral("^(\\d{1,6})(?:\\s*[-\u2013]\\s*(\\d{1,6}))?$"));
  const QRegularExpressionMatch run = kRun.match(periodText);
  const int rows = static_cast<int>(periods.size());
  bool periodsKnown = false;
  if (run.hasMatch()) {
    // Table numbers are converted to zero-based indices. A typed "0" becomes -1 and is refused by
    // the range check below.
    out->firstPeriod = run.captured(1).toInt() - 1;
    out->lastPeriod = run.captured(2).isEmpty() ? out->firstPeriod : run.captured(2).toInt() - 1;
    // The run must run forwards and lie within the periods table. "3-2", or "4" with three rows,
    // is refused.
    periodsKnown =
        out->firstPeriod >= 0 && out->firstPeriod <= out->lastPeriod && out->lastPeriod < rows;
  }
  if (!periodsKnown) {
    MagnitudeFault(out, ObservationsWindow::kMagnitudePeriodColumn,
                   QCoreApplication::translate(
                       "ObservationsWindow",
                       "period: a row of the periods table, 1 to %1, or a run such as 1-2")
                       .arg(rows));
  } else {
    // The loop stops at the first covered period that is empty or faulty, so only that period is
    // named.
    for (int p = out->firstPeriod; p <= out->lastPeriod && periodsKnown; ++p) {
      const RowRead& period = periods[static_cast<std::size_t>(p)];
      if (period.empty || !period.faults.isEmpty()) {
        MagnitudeFault(
            out, ObservationsWindow::kMagnitudePeriodColumn,
            period.empty
                ? QCoreApplication::translate("ObservationsWindow", "period %1 is empty").arg(p + 1)
                : QCoreApplication::translate("ObservationsWindow", "period %1 has a fault")
                      .arg(p + 1));
        periodsKnown = false;
      }
    }
  }
  if (periodsKnown) {
    // The span runs from the earliest start to the latest end of all covered periods, not just the
    // first row's start and the last row's end, since rows need not be in time order.
    out->startUt = *periods[static_cast<std::size_t>(out->firstPeriod)].start;
    out->endUt = *periods[static_cast<std::size_t>(out->lastPeriod)].end;
    for (int p = out->firstPeriod; p <= out->lastPeriod; ++p) {
      out->startUt = std::min(out->startUt, *periods[static_cast<std::size_t>(p)].start);
      out->endUt = std::max(out->endUt, *periods[static_cast<std::size_t>(p)].end);
    }
    // The joined span meets the same 0.49-day limit as a single period. Periods 1-2 spanning more
    // than that are refused together.
    if (CheckPeriodTimes(out->startUt, out->endUt) == PeriodFault::kTooLong) {
      MagnitudeFault(
          out, ObservationsWindow::kMagnitudePeriodColumn,
          QCoreApplication::translate("ObservationsWindow", "%1 span more than 0.49 days")
              .arg(PeriodsText(out->firstPeriod, out->lastPeriod)));
      periodsKnown = false;
    }
  }

  return periodsKnown;
}

// The total against the meteors counted: a warning, not a fault (an observer
// may have missed a magnitude).
void WarnOfTotal(const std::vector<RowRead>& periods, MagnitudeRead* out) {
  // The covered periods' counts of this shower are summed. With PER counts of 10 and 12 in periods
  // 1-2, counted is 22, and the total should be 44 halves.
  int64_t counted = 0;
  bool any = false;
  for (int p = out->firstPeriod; p <= out->lastPeriod; ++p) {
    for (const auto& [code, n] : periods[static_cast<std::size_t>(p)].counts) {
      if (code != out->shower) continue;
      counted += n;
      any = true;
    }
  }
  // No count at all for the shower in those periods is warned of on the shower column, apart from
  // a total that differs.
  if (!any) {
    out->warnings << QCoreApplication::translate("ObservationsWindow", "no %1 count typed in %2")
                         .arg(out->shower, PeriodsText(out->firstPeriod, out->lastPeriod));
    out->warningColumns.push_back(ObservationsWindow::kMagnitudeShowerColumn);
  } else if (2 * counted != out->totalHalves) {
    out->warnings << QCoreApplication::translate("ObservationsWindow",
                                                 "total %1 is not the %2 %3 meteors counted in %4")
                         .arg(HalvesText(out->totalHalves))
                         .arg(counted)
                         .arg(out->shower, PeriodsText(out->firstPeriod, out->lastPeriod));
    out->warningColumns.push_back(ObservationsWindow::kMagnitudeTotalColumn);
  }
}

MagnitudeRead ReadMagnitudeRow(const QTableWidget* table, int row,
                               const std::vector<RowRead>& periods,
                               const std::vector<QString>& codes) {
  MagnitudeRead out;
  const QString periodText = CellText(table, row, ObservationsWindow::kMagnitudePeriodColumn);
  // The shower is upper-cased, so "per" matches a "PER" count column.
  out.shower = CellText(table, row, ObservationsWindow::kMagnitudeShowerColumn).toUpper();
  out.empty = periodText.isEmpty() && out.shower.isEmpty();
  for (int k = 0; k < ObservationsWindow::kClassCount; ++k) {
    out.empty =
        out.empty && CellText(table, row, ObservationsWindow::kFirstClassColumn + k).isEmpty();
  }
  if (out.empty) return out;

  // The classes are read whatever the period text says, so class faults show together with period
  // faults.
  ReadClasses(table, row, &out);
  const bool periodsKnown = ReadCoveredPeriods(periodText, periods, &out);
  // The shower must be one of the count columns' codes, which always include SPO.
  const bool showerKnown = std::find(codes.begin(), codes.end(), out.shower) != codes.end();
  if (!showerKnown) {
    QStringList list;
    for (const QString& code : codes) list << code;
    MagnitudeFault(&out, ObservationsWindow::kMagnitudeShowerColumn,
                   QCoreApplication::translate("ObservationsWindow", "shower: one of %1")
                       .arg(list.join(QStringLiteral(", "))));
  }

  // Only for a row without faults.
  if (periodsKnown && showerKnown && out.faults.isEmpty()) WarnOfTotal(periods, &out);
  return out;
}

// A period read without faults as Rate rows of session 1, one per shower
// counted, numbered on from those before.
void AppendRates(const RowRead& read, std::vector<VmdbRate>* rates) {
  // This dereferences start, end, teff, f and lm, so read must have no faults. Each counted shower
  // gives one rate sharing the period's values.
  for (const auto& [code, n] : read.counts) {
    VmdbRate rate;
    // Ids continue from the rates already in the vector. Two periods with two showers each give
    // ids 1 to 4.
    rate.id = static_cast<int64_t>(rates->size()) + 1;
    rate.sessionId = 1;
    rate.startUt = *read.start;
    rate.endUt = *read.end;
    rate.teffHours = *read.teff;
    rate.f = *read.f;
    rate.lm = *read.lm;
    rate.raDeg = read.raDeg;
    rate.decDeg = read.decDeg;
    rate.shower = code.toStdString();
    // Built as a string: GCC 12 warns (-Wrestrict) on the literal assigned here.
    rate.method = std::string(1, 'C');
    rate.number = n;
    rates->push_back(std::move(rate));
  }
}

}  // namespace observations
