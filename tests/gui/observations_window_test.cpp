// The "Observations" window on an X server: a night's periods (with a field
// centre) and magnitude tallies with half meteors typed into the real widgets
// show their ZHR and totals, are saved and exported, and the exported files
// go through the built `skyvane log` command to the same ZHR, field centre
// and magnitude classes; the IMO's classic faults are marked in place; the
// window opens from the main window and from the Night window.
#include "observations_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "SkyvaneU1.h"
#include "night_window.h"
#include "period_analysis.h"
#include "shower_source.h"
#include "ut_time.h"
#include "windows_main.h"
#include "zhr.h"

namespace {

// Result of one run of the built command line program, filled in by Skyvane().
struct Run {
  // Stays -1 when the program did not finish within the wait or did not exit normally, so a check
  // of `status == 0` fails in both cases.
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// Runs the program named by the build macro SKYVANE_EXECUTABLE with the given arguments and waits
// up to 120 s. Standard output and standard error are read only after a finished run; on a timeout
// both stay empty.
Run Skyvane(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), args);
  Run r;
  if (!p.waitForFinished(120000)) return r;
  // A crash gives -1 rather than the exit code, so it is never taken for success.
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

// Types text into a cell through its editor, as a user does, and commits it.
void TypeCell(QTableWidget* table, int row, int column, const QString& text) {
  // Making the cell current first lets editItem open the editor on exactly this cell.
  table->setCurrentCell(row, column);
  QTableWidgetItem* item = table->item(row, column);
  QVERIFY(item != nullptr);
  table->editItem(item);
  // The opened editor takes the focus, which is how the line edit is found without knowing the
  // delegate.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY2(editor != nullptr, "no cell editor has the focus");
  // Selecting all means the typed text replaces what the cell held instead of being appended.
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits from the event loop.
  QTRY_COMPARE(table->item(row, column)->text(), text);
}

// Focuses the line edit, replaces its text by typing, and then leaves it with Tab, as a user
// would, so the window reacts to a finished edit rather than to a text set directly.
void TypeField(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

// One typed period as the observing library is given it.
struct Period {
  const char* start;  // YYYY-MM-DD HH:MM:SS (UT)
  const char* end;
  // Effective observing time in hours.
  double teff;
  // Obstruction correction factor: 1.0 for no obstruction, ObstructionFactor(percent) otherwise.
  double f;
  // Limiting magnitude.
  double lm;
  // Perseid count of the period.
  int64_t per;
};

// The ZHR of the period by the observing library, at 52.5 N 13.4 E.
PeriodZhrResult Expected(const Shower& per, const Period& p) {
  // Builds one session (id 1) and one rate row pointing at it, then maps id 1 to the session so
  // EvaluatePeriods can find the site. `site` is a local, so the map's pointer is valid only for
  // this call, which is all it needs.
  VmdbSession site;
  site.id = 1;
  site.latitudeDeg = 52.5;
  site.longitudeDeg = 13.4;
  VmdbRate rate;
  rate.id = 1;
  rate.sessionId = 1;
  // Dereferenced without a check: every start and end string given here is in the full date and
  // time form.
  rate.startUt = *ParseUtSeconds(p.start);
  rate.endUt = *ParseUtSeconds(p.end);
  rate.teffHours = p.teff;
  rate.f = p.f;
  rate.lm = p.lm;
  rate.shower = "PER";
  rate.number = p.per;
  const std::unordered_map<int64_t, const VmdbSession*> sites{{1, &site}};
  // One rate row in gives one result, and front() takes it. The shower's own r is passed as the
  // population index.
  return EvaluatePeriods(per, per.r, {rate}, sites).front();
}

ShowerCatalogue Catalogue() {
  // No catalogue path is given, so the program's own catalogue is used. Any message it reports is
  // discarded here.
  std::string message;
  return ProgramShowerCatalogue(std::nullopt, &message);
}

}  // namespace

class ObservationsWindowTest : public QObject {
  Q_OBJECT
 private:
  // Lives for the whole test run; XDG_DATA_HOME points into it so that windows using the default
  // database write there.
  QTemporaryDir data_;

 private slots:
  void initTestCase() {
    // Set before any window is built, because the default database path is taken from this
    // variable.
    QVERIFY(data_.isValid());
    // The default database lands in this folder, never in the user's.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  // Closes the main and Night windows that the later tests open.
  void cleanupTestCase() { DestroyForms(); }

  // Two periods of Perseid counts typed for the night of 2026-08-12 at
  // 52.5 N 13.4 E; the second runs past 0 h UT and its times are typed bare.
  void typedSessionShowsItsZhrAndGoesThroughTheLogCommand() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString db = work.filePath(QStringLiteral("window.sqlite"));
    // Each window gets its own database file inside `work`, so this test starts from an empty
    // store and is removed with the folder.
    ObservationsWindow window(Catalogue(), db.toStdString());
    // Place and night come before the periods, because bare times such as "00:30" are placed on
    // the night, and the ZHR needs the site's latitude and longitude.
    window.SetPlaceAndNight(52.5, 13.4, QDate(2026, 8, 12));
    window.show();
    window.activateWindow();
    // Key clicks reach only an active window; without this wait, TypeField and TypeCell could type
    // into nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    TypeField(window.ObserverEdit, QStringLiteral("Frieda Schmidt"));
    TypeField(window.ImoCodeEdit, QStringLiteral("SCHFR"));
    TypeField(window.SiteEdit, QStringLiteral("Tempelhof; Feld"));
    TypeField(window.ElevationEdit, QStringLiteral("44"));
    TypeField(window.CountryEdit, QStringLiteral("Germany"));

    QTableWidget* table = window.PeriodsTable;
    // CountColumn gives the column of a shower's counts; the checks below show PER sits at or
    // after the first count column, with SPO somewhere after it.
    const int per = window.CountColumn(QStringLiteral("PER"));
    const int spo = window.CountColumn(QStringLiteral("SPO"));
    QVERIFY(per >= ObservationsWindow::kFirstCountColumn);
    QVERIFY(spo > per);
    // The window starts with one period row; one click makes two.
    QTest::mouseClick(window.AddPeriodButton, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 2);
    // The second row checks the accepted forms: bare times that cross midnight, a decimal comma
    // ("1,4"), and an obstruction typed with a percent sign.
    const QStringList rows[] = {
        // An obstruction of 0 is 0 %: F 1.
        {QStringLiteral("2026-08-12 22:00"), QStringLiteral("2026-08-12 23:00"),
         QStringLiteral("1.0"), QStringLiteral("0"), QStringLiteral("6.2"), QStringLiteral("21"),
         QStringLiteral("7")},
        {QStringLiteral("23:00"), QStringLiteral("00:30"), QStringLiteral("1,4"),
         QStringLiteral("10 %"), QStringLiteral("6.4"), QStringLiteral("45"), QStringLiteral("9")},
    };
    for (int r = 0; r < 2; ++r) {
      const int columns[] = {ObservationsWindow::kStartColumn,
                             ObservationsWindow::kEndColumn,
                             ObservationsWindow::kTeffColumn,
                             ObservationsWindow::kObstructionColumn,
                             ObservationsWindow::kLmColumn,
                             per,
                             spo};
      for (int k = 0; k < 7; ++k) {
        // A cell with an empty text is left as it is rather than typed.
        if (!rows[r][k].isEmpty()) TypeCell(table, r, columns[k], rows[r][k]);
      }
    }
    // The first period's field centre (Cygnus); the second has none.
    TypeCell(table, 0, ObservationsWindow::kRaColumn, QStringLiteral("300.5"));
    TypeCell(table, 0, ObservationsWindow::kDecColumn, QStringLiteral("42"));

    // Magnitude tallies with half meteors: the PER meteors of period 1 (21),
    // first with a half left over, and the SPO meteors of period 2 (9).
    QTableWidget* mags = window.MagnitudesTable;
    QTest::mouseClick(window.AddDistributionButton, Qt::LeftButton);
    QCOMPARE(mags->rowCount(), 2);
    TypeCell(mags, 0, ObservationsWindow::kMagnitudePeriodColumn, QStringLiteral("1"));
    TypeCell(mags, 0, ObservationsWindow::kMagnitudeShowerColumn, QStringLiteral("PER"));
    // Pairs of magnitude class and count. The total is 1 + 2.5 + 4 + 6 + 5 + 2 = 20.5.
    const std::pair<int, const char*> perTally[] = {{0, "1"}, {1, "2.5"}, {2, "4"},
                                                    {3, "6"}, {4, "5"},   {5, "2"}};
    for (const auto& [m, text] : perTally) {
      TypeCell(mags, 0, ObservationsWindow::ClassColumn(m), QString::fromLatin1(text));
    }
    // The warnings column holds the notes for its row as text; the check below looks for one note
    // inside it.
    const QString fractional = mags->item(0, ObservationsWindow::kMagnitudeWarningsColumn)->text();
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeTotalColumn)->text(),
             QStringLiteral("20.5"));
    QVERIFY2(fractional.contains(QStringLiteral("total 20.5 is not a whole number")),
             qPrintable(fractional));
    // A solid background is how a cell with a problem is marked. The last check on this row
    // expects NoBrush once the total matches.
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeTotalColumn)->background().style(),
             Qt::SolidPattern);
    // A fractional total is a fault, so Save refuses and names the distribution in the message
    // label.
    QVERIFY(!window.Save());
    QVERIFY2(window.MessageLabel->text().startsWith(
                 QStringLiteral("Not saved: Distribution 1: total 20.5")),
             qPrintable(window.MessageLabel->text()));
    // Only written when SKYVANE_TEST_SHOT is set; "-half" replaces ".png" so this picture does not
    // overwrite the other ones.
    if (const QByteArray shot = qgetenv("SKYVANE_TEST_SHOT"); !shot.isEmpty()) {
      // Not a check: the fractional total as the observer sees it.
      window.grab().save(QString::fromLocal8Bit(shot).replace(QStringLiteral(".png"),
                                                              QStringLiteral("-half.png")));
    }
    // The +2 class was 3.5, not 4: the total is whole and matches.
    TypeCell(mags, 0, ObservationsWindow::ClassColumn(2), QStringLiteral("3,5"));
    // 20.5 - 4 + 3.5 = 20: whole now, but one short of the 21 PER meteors of period 1, which is a
    // warning rather than a fault.
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeTotalColumn)->text(),
             QStringLiteral("20"));
    QVERIFY2(
        mags->item(0, ObservationsWindow::kMagnitudeWarningsColumn)
            ->text()
            .contains(QStringLiteral("total 20 is not the 21 PER meteors counted in period 1")),
        qPrintable(mags->item(0, ObservationsWindow::kMagnitudeWarningsColumn)->text()));
    // Changing class +5 from 2 to 3 gives 21, which matches the count, so the warning and the
    // marking both go away.
    TypeCell(mags, 0, ObservationsWindow::ClassColumn(5), QStringLiteral("3"));
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeTotalColumn)->text(),
             QStringLiteral("21"));
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeWarningsColumn)->text(), QString());
    QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeTotalColumn)->background().style(),
             Qt::NoBrush);
    TypeCell(mags, 1, ObservationsWindow::kMagnitudePeriodColumn, QStringLiteral("2"));
    // Typed in lower case; the Magnitude file below holds "SPO", so the shower code is matched
    // without regard to case.
    TypeCell(mags, 1, ObservationsWindow::kMagnitudeShowerColumn, QStringLiteral("spo"));
    TypeCell(mags, 1, ObservationsWindow::ClassColumn(3), QStringLiteral("4.5"));
    TypeCell(mags, 1, ObservationsWindow::ClassColumn(4), QStringLiteral("4.5"));
    // 4.5 + 4.5 = 9, the SPO count of period 2, so no warning.
    QCOMPARE(mags->item(1, ObservationsWindow::kMagnitudeTotalColumn)->text(), QStringLiteral("9"));
    QCOMPARE(mags->item(1, ObservationsWindow::kMagnitudeWarningsColumn)->text(), QString());
    // What the Magnitude file must hold: classes -6 ... +7 of each distribution.
    const QString perClasses = QStringLiteral("0;0;0;0;0;0;1;2.5;3.5;6;5;3;0;0");
    // Fourteen classes from -6 to +7: the SPO 4.5 values sit in classes +3 and +4, the tenth and
    // eleventh fields.
    const QString spoClasses = QStringLiteral("0;0;0;0;0;0;0;0;0;4.5;4.5;0;0;0");

    const ShowerCatalogue catalogue = Catalogue();
    const Shower& perseids = *catalogue.Find("PER");
    // The same two periods given directly to the library. The second ends the next day, as the
    // window places a bare "00:30" after a 23:00 start, and its F is the factor for 10 %.
    const Period periods[] = {
        {"2026-08-12 22:00:00", "2026-08-12 23:00:00", 1.0, 1.0, 6.2, 21},
        {"2026-08-12 23:00:00", "2026-08-13 00:30:00", 1.4, *ObstructionFactor(10.0), 6.4, 45},
    };
    std::vector<double> zhrs;
    for (int r = 0; r < 2; ++r) {
      const PeriodZhrResult expected = Expected(perseids, periods[r]);
      QVERIFY(expected.used);
      QVERIFY(expected.zhr.has_value());
      zhrs.push_back(*expected.zhr);
      // The shown error is sqrt(0.5 + N) × correction / Teff. For example, the first period gives
      // sqrt(21.5) ≈ 4.64 times the correction factor, divided by 1.0. The window must print the
      // same value to one decimal.
      const double sigma = std::sqrt(0.5 + static_cast<double>(periods[r].per)) *
                           CorrectionFactor(expected.period, perseids.r) / periods[r].teff;
      const QString shown =
          QStringLiteral("PER %1 ± %2")
              .arg(QString::number(*expected.zhr, 'f', 1), QString::number(sigma, 'f', 1));
      // The ZHR cell reads like "PER 123.4 ± 5.6": the shower code, then value and error rounded
      // to one decimal.
      QCOMPARE(table->item(r, window.ZhrColumn())->text(), shown);
      QCOMPARE(table->item(r, window.WarningsColumn())->text(), QString());
    }

    if (const QByteArray shot = qgetenv("SKYVANE_TEST_SHOT"); !shot.isEmpty()) {
      // Not a check: a picture of the typed window for a person to look at.
      window.grab().save(QString::fromLocal8Bit(shot));
    }

    // Saved through the button this time, so the click path is covered as well as Save().
    QTest::mouseClick(window.SaveButton, Qt::LeftButton);
    // Four rate rows: two periods, each with a PER and an SPO count.
    QVERIFY2(
        window.MessageLabel->text().startsWith(QStringLiteral("Saved as session 1 (4 rate rows)")),
        qPrintable(window.MessageLabel->text()));
    QVERIFY2(window.MessageLabel->text().endsWith(QStringLiteral("; 2 magnitude distributions")),
             qPrintable(window.MessageLabel->text()));

    // ExportTo writes into an existing folder, so it is created first.
    const QString out = work.filePath(QStringLiteral("imo"));
    QVERIFY(QDir().mkpath(out));
    QVERIFY2(window.ExportTo(out), qPrintable(window.MessageLabel->text()));
    QStringList files;
    for (const char* kind : {"Session", "Rate", "Magnitude"}) {
      // Each export file is named after its kind and the night, for example the Rate file ends in
      // "-2026-08-12.csv".
      files << out + QStringLiteral("/%1-skyvane-2026-08-12.csv").arg(QLatin1String(kind));
      QVERIFY2(QFile::exists(files.back()), qPrintable(files.back()));
    }

    const QString fresh = work.filePath(QStringLiteral("fresh.sqlite"));
    // The exported files are read back by the command line program into a new database, which is
    // separate from the window's.
    const Run import = Skyvane(QStringList{QStringLiteral("log"), QStringLiteral("import"),
                                           QStringLiteral("--db"), fresh} +
                               files);
    QVERIFY2(import.status == 0, import.err.constData());
    // "Added" counts here are the same ones the window reported when saving: 1 session, 2 periods,
    // 4 rate rows, 2 distributions.
    QVERIFY2(import.out.contains(
                 "Added 1 sessions, 2 periods (4 rate rows) and 2 distributions; 0 rows were "
                 "already stored, 0 rows refused."),
             import.out.constData());

    // The files as a reader of the VMDB layout sees them: the field centre
    // in Ra and Decl of the first period's rows, the tallies in the classes.
    const auto csvRows = [](const QString& path) {
      // Reads a file as lines split on ';', dropping empty lines (such as after a final newline).
      // A file that cannot be opened gives no rows, so the size checks below fail.
      QFile f(path);
      std::vector<QStringList> fields;
      if (!f.open(QIODevice::ReadOnly)) return fields;
      for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.isEmpty()) fields.push_back(QString::fromUtf8(line).split(QChar(';')));
      }
      return fields;
    };
    const std::vector<QStringList> rateRows = csvRows(files[1]);
    // Five rows: the header line and the four rate rows.
    QCOMPARE(rateRows.size(), std::size_t{5});
    // Columns are found by header name, so the checks do not depend on the column order.
    const qsizetype raAt = rateRows[0].indexOf(QStringLiteral("Ra"));
    const qsizetype decAt = rateRows[0].indexOf(QStringLiteral("Decl"));
    const qsizetype startAt = rateRows[0].indexOf(QStringLiteral("Start Date"));
    QVERIFY(raAt >= 0 && decAt >= 0 && startAt >= 0);
    // Both the PER and the SPO row of the first period carry the field centre; every other row has
    // empty Ra and Decl.
    for (std::size_t k = 1; k < rateRows.size(); ++k) {
      const bool first = rateRows[k][startAt] == QStringLiteral("2026-08-12 22:00:00");
      QCOMPARE(rateRows[k][raAt], first ? QStringLiteral("300.5") : QString());
      QCOMPARE(rateRows[k][decAt], first ? QStringLiteral("42") : QString());
    }
    const std::vector<QStringList> magRows = csvRows(files[2]);
    // Three rows: the header line and the two distributions.
    QCOMPARE(magRows.size(), std::size_t{3});
    const qsizetype n6At = magRows[0].indexOf(QStringLiteral("Mag N6"));
    const qsizetype showerAt = magRows[0].indexOf(QStringLiteral("Shower"));
    QVERIFY(n6At >= 0 && showerAt >= 0);
    QCOMPARE(magRows[1][showerAt], QStringLiteral("PER"));
    // The fourteen class columns follow each other from "Mag N6" on, so a slice of 14 fields
    // joined with ';' can be compared with the expected string.
    QCOMPARE(magRows[1].mid(n6At, 14).join(QChar(';')), perClasses);
    QCOMPARE(magRows[1][magRows[0].indexOf(QStringLiteral("Start Date"))],
             QStringLiteral("2026-08-12 22:00:00"));
    QCOMPARE(magRows[1][magRows[0].indexOf(QStringLiteral("End Date"))],
             QStringLiteral("2026-08-12 23:00:00"));
    QCOMPARE(magRows[2][showerAt], QStringLiteral("SPO"));
    QCOMPARE(magRows[2].mid(n6At, 14).join(QChar(';')), spoClasses);

    // The fresh database gives the same files back, and its PER
    // distribution is the 21 meteors typed.
    const QString back = work.filePath(QStringLiteral("back"));
    // Exporting the new database gives files named without the night. Their Rate and Magnitude
    // contents must match the window's files byte for byte.
    const Run exported =
        Skyvane({QStringLiteral("log"), QStringLiteral("export"), QStringLiteral("--db"), fresh,
                 QStringLiteral("--out-dir"), back});
    QVERIFY2(exported.status == 0, exported.err.constData());
    for (const char* kind : {"Rate", "Magnitude"}) {
      QFile typed(out + QStringLiteral("/%1-skyvane-2026-08-12.csv").arg(QLatin1String(kind)));
      QFile again(back + QStringLiteral("/%1-skyvane.csv").arg(QLatin1String(kind)));
      QVERIFY(typed.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
      QCOMPARE(again.readAll(), typed.readAll());
    }
    // The "r" command's JSON: the fit uses the single PER distribution, which holds 21 meteors.
    const Run population =
        Skyvane({QStringLiteral("log"), QStringLiteral("r"), QStringLiteral("--db"), fresh,
                 QStringLiteral("--shower"), QStringLiteral("PER"), QStringLiteral("--json")});
    QVERIFY2(population.status == 0, population.err.constData());
    const QJsonObject fit = QJsonDocument::fromJson(population.out).object();
    QCOMPARE(fit.value("meteors").toDouble(), 21.0);
    QCOMPARE(fit.value("distributions").toInt(), 1);
    // With --periods, each period's row carries its count and ZHR. The ZHR must equal the
    // library's value within 1e-9, so nothing was rounded in the files.
    const Run zhr = Skyvane({QStringLiteral("log"), QStringLiteral("zhr"), QStringLiteral("--db"),
                             fresh, QStringLiteral("--shower"), QStringLiteral("PER"),
                             QStringLiteral("--periods"), QStringLiteral("--json")});
    QVERIFY2(zhr.status == 0, zhr.err.constData());
    const QJsonArray rowsOut = QJsonDocument::fromJson(zhr.out).object().value("periods").toArray();
    QCOMPARE(rowsOut.size(), 2);
    for (int r = 0; r < 2; ++r) {
      const QJsonObject row = rowsOut.at(r).toObject();
      QVERIFY(row.value("used").toBool());
      QCOMPARE(row.value("n").toInt(), static_cast<int>(periods[r].per));
      QVERIFY2(std::fabs(row.value("zhr").toDouble() - zhrs[static_cast<std::size_t>(r)]) < 1e-9,
               qPrintable(QString::number(row.value("zhr").toDouble(), 'f', 6)));
    }
    const Run list = Skyvane({QStringLiteral("log"), QStringLiteral("list"), QStringLiteral("--db"),
                              fresh, QStringLiteral("--json")});
    QVERIFY2(list.status == 0, list.err.constData());
    const QJsonObject session =
        QJsonDocument::fromJson(list.out).object().value("sessions").toArray().at(0).toObject();
    // The site name keeps its semicolon through the ';' separated files, and the country follows
    // it after a comma.
    QCOMPARE(session.value("site").toString(), QStringLiteral("Tempelhof; Feld, Germany"));
    // 82 meteors: the PER and SPO counts of both periods.
    QCOMPARE(session.value("meteors").toInt(), 21 + 7 + 45 + 9);

    // "Import…" of the same files into the window's database adds nothing
    // twice; a Rate file with a faulty row names its file and line and the
    // rest goes in.
    QVERIFY2(window.ImportFiles(files), qPrintable(window.MessageLabel->text()));
    QVERIFY2(window.MessageLabel->text().startsWith(
                 QStringLiteral("Imported 0 sessions, 0 periods (0 rate rows), 0 distributions; 7 "
                                "rows already stored, 0 rows refused")),
             qPrintable(window.MessageLabel->text()));
    const QString faulty = work.filePath(QStringLiteral("Rate-faulty.csv"));
    {
      QFile f(faulty);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(
          "Rate ID;User ID;Obs Session ID;Start Date;End "
          "Date;Ra;Decl;Teff;F;Lm;Shower;Method;Number\n"
          "90;;1;2026-08-13 01:00:00;2026-08-13 01:30:00;;;0.5;1;6.3;PER;C;30\n"
          "91;;1;2026-08-13 01:30:00;2026-08-13 02:00:00;;;0.5;0.5;6.3;PER;C;30\n");
    }
    // ImportFiles returns false when any row is refused. The other row (Rate ID 90) is still
    // stored, as the next save shows.
    QVERIFY(!window.ImportFiles({faulty}));
    QVERIFY2(window.MessageLabel->text().contains(faulty + QStringLiteral(":3: ")),
             qPrintable(window.MessageLabel->text()));
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("1 rows refused")));

    // Typed again and saved: a new session after the stored ones, its rows
    // after the largest Rate ID (90).
    TypeCell(table, 1, per, QStringLiteral("46"));
    QTest::mouseClick(window.SaveButton, Qt::LeftButton);
    QVERIFY2(
        window.MessageLabel->text().startsWith(QStringLiteral("Saved as session 2 (4 rate rows)")),
        qPrintable(window.MessageLabel->text()));
    // This reads the window's own database (`db`), not the fresh one. The first row gets Rate ID
    // 91, one past the 90 imported above, and the second holds the new 46.
    const Run again =
        Skyvane({QStringLiteral("log"), QStringLiteral("zhr"), QStringLiteral("--db"), db,
                 QStringLiteral("--shower"), QStringLiteral("PER"), QStringLiteral("--session"),
                 QStringLiteral("2"), QStringLiteral("--periods"), QStringLiteral("--json")});
    QVERIFY2(again.status == 0, again.err.constData());
    const QJsonArray saved = QJsonDocument::fromJson(again.out).object().value("periods").toArray();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0).toObject().value("rateId").toInt(), 91);
    QCOMPARE(saved.at(1).toObject().value("n").toInt(), 46);
  }

  // The IMO's classic faults, marked in the row: faults stop "Save" and keep
  // what was typed; warnings leave the period savable.
  void faultsAreMarkedInPlace_data() {
    QTest::addColumn<double>("latDeg");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("teff");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("note");
    // A value of -1 is replaced by the PER count column once the window is built.
    QTest::addColumn<int>("markedColumn");  // -1: the PER column
    QTest::addColumn<bool>("savable");
    // The end is typed with the same date as the start, so it is not moved to the next day and
    // ends an hour before the start.
    QTest::newRow("end date not advanced past 0 h UT")
        << 52.5 << "2026-08-12 23:30"
        << "2026-08-12 00:30"
        << "0.5"
        << "5"
        << "ends before it starts" << ObservationsWindow::kEndColumn << false;
    // Half an hour from start to end, but 1.0 h of Teff.
    QTest::newRow("Teff longer than the period")
        << 52.5 << "22:00"
        << "22:30"
        << "1.0"
        << "5"
        << "Teff longer than the period" << ObservationsWindow::kTeffColumn << false;
    QTest::newRow("count not a number") << 52.5 << "22:00"
                                        << "23:00"
                                        << "1.0"
                                        << "many"
                                        << "a whole number of meteors" << -1 << false;
    // At 20 N the Perseid radiant rises late: about 14 degrees at 22:30 UT.
    QTest::newRow("radiant below 20 degrees") << 20.0 << "22:00"
                                              << "23:00"
                                              << "1.0"
                                              << "3"
                                              << "° high, below 20°" << -1 << true;
    // Berlin, 19:00-20:00 UT: evening twilight.
    QTest::newRow("Sun above -12 degrees") << 52.5 << "19:00"
                                           << "20:00"
                                           << "1.0"
                                           << "2"
                                           << "above −12°" << -1 << true;
  }
  void faultsAreMarkedInPlace() {
    QFETCH(double, latDeg);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, teff);
    QFETCH(QString, count);
    QFETCH(QString, note);
    QFETCH(int, markedColumn);
    QFETCH(bool, savable);
    QTemporaryDir work;
    ObservationsWindow window(Catalogue(), work.filePath(QStringLiteral("o.sqlite")).toStdString());
    window.SetPlaceAndNight(latDeg, 13.4, QDate(2026, 8, 12));
    QTableWidget* table = window.PeriodsTable;
    const int per = window.CountColumn(QStringLiteral("PER"));
    if (markedColumn < 0) markedColumn = per;
    // Texts are set directly, without an editor or a shown window. The checks that follow expect
    // the warnings and markings to be up to date at once.
    table->item(0, ObservationsWindow::kStartColumn)->setText(start);
    table->item(0, ObservationsWindow::kEndColumn)->setText(end);
    table->item(0, ObservationsWindow::kTeffColumn)->setText(teff);
    table->item(0, ObservationsWindow::kLmColumn)->setText(QStringLiteral("6.0"));
    table->item(0, per)->setText(count);
    const QString warnings = table->item(0, window.WarningsColumn())->text();
    QVERIFY2(warnings.contains(note), qPrintable(warnings));
    QCOMPARE(table->item(0, markedColumn)->background().style(), Qt::SolidPattern);
    // Only the faulty cell is marked: the valid LM cell keeps no background.
    QCOMPARE(table->item(0, ObservationsWindow::kLmColumn)->background().style(), Qt::NoBrush);
    QCOMPARE(window.Save(), savable);
    if (!savable) {
      QVERIFY(window.MessageLabel->text().startsWith(QStringLiteral("Not saved: Period 1: ")));
      // A refused save creates no database file at all.
      QVERIFY(!QFile::exists(work.filePath(QStringLiteral("o.sqlite"))));
    }
    // Whatever was typed stays in the cells after a refused save, so the observer can correct it.
    QCOMPARE(table->item(0, ObservationsWindow::kEndColumn)->text(), end);
    QCOMPARE(table->item(0, per)->text(), count);
  }

  // The field centre and the magnitude tallies, checked in place against two
  // Perseid periods (6 and 4 meteors): faults stop "Save" and keep what was
  // typed, warnings leave the session savable.
  void tallyAndFieldCentreFaultsAreMarkedInPlace_data() {
    QTest::addColumn<QString>("ra");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shower");
    // Space separated items of the form class=count, for example "-1=-1 3=7" puts -1 in class -1
    // and 7 in class +3.
    QTest::addColumn<QString>("classes");   // "MAG=COUNT ..."
    QTest::addColumn<QString>("note");      // in the row's warnings; empty: none
    QTest::addColumn<bool>("inPeriods");    // the note is the periods table's
    QTest::addColumn<int>("markedColumn");  // -1: nothing marked
    QTest::addColumn<bool>("savable");
    const int total = ObservationsWindow::kMagnitudeTotalColumn;
    const int period = ObservationsWindow::kMagnitudePeriodColumn;
    const int shower = ObservationsWindow::kMagnitudeShowerColumn;
    QTest::newRow("whole tally of one period") << ""
                                               << ""
                                               << "1"
                                               << "PER"
                                               << "2=2.5 3=3.5"
                                               << "" << false << -1 << true;
    QTest::newRow("a run of periods") << ""
                                      << ""
                                      << "1-2"
                                      << "PER"
                                      << "1=0.5 2=4.5 3=5"
                                      << "" << false << -1 << true;
    QTest::newRow("fractional total")
        << ""
        << ""
        << "1"
        << "PER"
        << "2=2.5 3=3"
        << "total 5.5 is not a whole number" << false << total << false;
    QTest::newRow("a class not in halves")
        << ""
        << ""
        << "1"
        << "PER"
        << "2=2.3 3=3"
        << "mag 2: meteors in halves" << false << ObservationsWindow::ClassColumn(2) << false;
    QTest::newRow("a negative class")
        << ""
        << ""
        << "1"
        << "PER"
        << "-1=-1 3=7"
        << "mag -1: meteors in halves" << false << ObservationsWindow::ClassColumn(-1) << false;
    QTest::newRow("total not the count")
        << ""
        << ""
        << "1"
        << "PER"
        << "2=2 3=3"
        << "total 5 is not the 6 PER meteors counted in period 1" << false << total << true;
    QTest::newRow("no count of that shower")
        << ""
        << ""
        << "2"
        << "SPO"
        << "4=1"
        << "no SPO count typed in period 2" << false << shower << true;
    QTest::newRow("period not in the table")
        << ""
        << ""
        << "3"
        << "PER"
        << "3=6"
        << "period: a row of the periods table" << false << period << false;
    QTest::newRow("shower without a column") << ""
                                             << ""
                                             << "1"
                                             << "XYZ"
                                             << "3=6"
                                             << "shower: one of" << false << shower << false;
    QTest::newRow("field centre of both") << "300.5"
                                          << "42"
                                          << ""
                                          << ""
                                          << ""
                                          << "" << true << -1 << true;
    QTest::newRow("field centre RA alone")
        << "300.5"
        << ""
        << ""
        << ""
        << ""
        << "both RA and Dec, or neither" << true << ObservationsWindow::kDecColumn << false;
    QTest::newRow("field centre Dec beyond the pole")
        << "300.5"
        << "95"
        << ""
        << ""
        << ""
        << "Dec in degrees, -90 to 90" << true << ObservationsWindow::kDecColumn << false;
    QTest::newRow("field centre RA in hours beyond a turn")
        << "400"
        << "42"
        << ""
        << ""
        << ""
        << "RA in degrees, 0 to 360" << true << ObservationsWindow::kRaColumn << false;
  }
  void tallyAndFieldCentreFaultsAreMarkedInPlace() {
    QFETCH(QString, ra);
    QFETCH(QString, dec);
    QFETCH(QString, period);
    QFETCH(QString, shower);
    QFETCH(QString, classes);
    QFETCH(QString, note);
    QFETCH(bool, inPeriods);
    QFETCH(int, markedColumn);
    QFETCH(bool, savable);
    QTemporaryDir work;
    const QString db = work.filePath(QStringLiteral("o.sqlite"));
    ObservationsWindow window(Catalogue(), db.toStdString());
    window.SetPlaceAndNight(52.5, 13.4, QDate(2026, 8, 12));
    QTableWidget* table = window.PeriodsTable;
    // One click adds the second period row to the one the window starts with.
    QTest::mouseClick(window.AddPeriodButton, Qt::LeftButton);
    const int per = window.CountColumn(QStringLiteral("PER"));
    const QStringList rows[] = {{"22:00", "23:00", "1.0", "", "6.2", "6"},
                                {"23:00", "23:30", "0.5", "", "6.3", "4"}};
    for (int r = 0; r < 2; ++r) {
      // The first five columns take the start, end, Teff, obstruction and LM texts in that order.
      // The obstruction is left empty.
      for (int c = 0; c < 5; ++c) table->item(r, c)->setText(rows[r][c]);
      table->item(r, per)->setText(rows[r][5]);
    }
    table->item(0, ObservationsWindow::kRaColumn)->setText(ra);
    table->item(0, ObservationsWindow::kDecColumn)->setText(dec);
    QTableWidget* mags = window.MagnitudesTable;
    mags->item(0, ObservationsWindow::kMagnitudePeriodColumn)->setText(period);
    mags->item(0, ObservationsWindow::kMagnitudeShowerColumn)->setText(shower);
    for (const QString& cell : classes.split(QChar(' '), Qt::SkipEmptyParts)) {
      // Splits "MAG=COUNT" at '=' to get the class and its count text.
      const int m = cell.section(QChar('='), 0, 0).toInt();
      mags->item(0, ObservationsWindow::ClassColumn(m))->setText(cell.section(QChar('='), 1));
    }
    // Field centre notes belong to the periods table; tally notes belong to the magnitudes table.
    QTableWidget* marked = inPeriods ? table : mags;
    const int warningsColumn =
        inPeriods ? window.WarningsColumn() : ObservationsWindow::kMagnitudeWarningsColumn;
    const QString warnings = marked->item(0, warningsColumn)->text();
    if (note.isEmpty()) {
      QCOMPARE(warnings, QString());
      QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudeWarningsColumn)->text(), QString());
    } else {
      QVERIFY2(warnings.contains(note), qPrintable(warnings));
    }
    // Every cell of the row except the warnings column is checked: only markedColumn is solid, and
    // -1 matches no column, so nothing is marked.
    for (int c = 0; c < marked->columnCount(); ++c) {
      if (c == warningsColumn) continue;
      QCOMPARE(marked->item(0, c)->background().style(),
               c == markedColumn ? Qt::SolidPattern : Qt::NoBrush);
    }
    QCOMPARE(window.Save(), savable);
    if (!savable) {
      QVERIFY2(window.MessageLabel->text().startsWith(
                   inPeriods ? QStringLiteral("Not saved: Period 1: ")
                             : QStringLiteral("Not saved: Distribution 1: ")),
               qPrintable(window.MessageLabel->text()));
      QVERIFY(!QFile::exists(db));
      QCOMPARE(mags->item(0, ObservationsWindow::kMagnitudePeriodColumn)->text(), period);
      QCOMPARE(table->item(0, ObservationsWindow::kRaColumn)->text(), ra);
      return;
    }
    // Saved: the database holds the field centre and the tally in halves
    // (read by the sqlite3 program).
    const auto sql = [&](const char* query) {
      QProcess p;
      p.start(QStringLiteral("sqlite3"), {db, QString::fromLatin1(query)});
      return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()).trimmed()
                                      : QStringLiteral("(failed)");
    };
    // Dec is read back as "42.0" because the stored value prints with a decimal; an empty field
    // centre is stored as NULL and reads as "none none".
    QCOMPARE(
        sql("SELECT COALESCE(ra, 'none') || ' ' || COALESCE(dec, 'none') FROM periods ORDER BY "
            "start_ut LIMIT 1"),
        ra.isEmpty() ? QStringLiteral("none none") : ra + QChar(' ') + dec + QStringLiteral(".0"));
    if (!period.isEmpty()) {
      // Counts are stored in halves: for example "2=2.5 3=3.5" is 5 + 7 = 12 halves, so the query
      // must print "PER|12".
      int64_t halves = 0;
      for (const QString& cell : classes.split(QChar(' '), Qt::SkipEmptyParts)) {
        halves += std::llround(2.0 * cell.section(QChar('='), 1).toDouble());
      }
      QCOMPARE(sql("SELECT shower, h_n6 + h_n5 + h_n4 + h_n3 + h_n2 + h_n1 + h_0 + h_1 + h_2 + h_3 "
                   "+ h_4 + h_5 + "
                   "h_6 + h_7 FROM distributions"),
               QStringLiteral("%1|%2").arg(shower).arg(halves));
    }
  }

  // The site's name is looked up in the gazetteer as the Night window's
  // place: a clear name typed and Enter fill the coordinates (GeoNames'
  // Berlin), the elevation and the empty country; an unclear one lists its
  // places, and the one picked fills them; an unknown one names the nearest.
  void siteNameFillsTheCoordinatesFromTheGazetteer() {
    QTemporaryDir work;
    ObservationsWindow window(Catalogue(), work.filePath(QStringLiteral("o.sqlite")).toStdString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The site name's completer is what offers the gazetteer's places.
    auto* completer = window.SiteEdit->completer();
    QVERIFY(completer != nullptr);
    QTest::keyClicks(window.SiteEdit, QStringLiteral("berlin"));
    // Hiding the popup sends Return to the line edit, which looks the name up, instead of to the
    // popup's list.
    completer->popup()->hide();
    QTest::keyClick(window.SiteEdit, Qt::Key_Return);
    QCOMPARE(window.SiteEdit->text(), QStringLiteral("Berlin"));
    QVERIFY2(std::fabs(window.LatEdit->text().toDouble() - 52.52437) < 1e-4,
             qPrintable(window.LatEdit->text()));
    QVERIFY2(std::fabs(window.LonEdit->text().toDouble() - 13.41053) < 1e-4,
             qPrintable(window.LonEdit->text()));
    bool number = false;
    const int elevation = window.ElevationEdit->text().toInt(&number);
    // Any whole number between 0 and 200 is accepted; the test does not check an exact elevation
    // value.
    QVERIFY2(number && elevation > 0 && elevation < 200, qPrintable(window.ElevationEdit->text()));
    QCOMPARE(window.CountryEdit->text(), QStringLiteral("Germany"));
    QVERIFY2(window.MessageLabel->text().isEmpty(), qPrintable(window.MessageLabel->text()));

    // A country typed stays; the unclear name lists its places.
    window.CountryEdit->setText(QStringLiteral("USA"));
    window.SiteEdit->setText(QStringLiteral("Springfield"));
    QTest::keyClick(window.SiteEdit, Qt::Key_Return);
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("Springfield")));
    // An unclear name leaves the coordinates where they were (still Berlin) until a place is
    // picked.
    QVERIFY(std::fabs(window.LatEdit->text().toDouble() - 52.52437) < 1e-4);
    QTRY_VERIFY(completer->popup()->isVisible());
    int missouri = -1;
    // Each row's text can be read only when it is the completer's current row, so every row is
    // visited to find the Missouri entry.
    for (int i = 0; i < completer->completionCount(); ++i) {
      completer->setCurrentRow(i);
      if (completer->currentCompletion() == QStringLiteral("Springfield, Missouri, US"))
        missouri = i;
    }
    QVERIFY(missouri >= 0);
    completer->popup()->setCurrentIndex(completer->completionModel()->index(missouri, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QTRY_VERIFY(std::fabs(window.LatEdit->text().toDouble() - 37.21533) < 1e-3);
    // Picking a place fills its coordinates but keeps the typed name and the typed country.
    QCOMPARE(window.SiteEdit->text(), QStringLiteral("Springfield"));
    QCOMPARE(window.CountryEdit->text(), QStringLiteral("USA"));

    window.SiteEdit->setText(QStringLiteral("Berlinnn"));
    QTest::keyClick(window.SiteEdit, Qt::Key_Return);
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("Berlin")));
    // The unknown name only gets a message naming the nearest match; the coordinates and the typed
    // name both stay unchanged.
    QVERIFY(std::fabs(window.LatEdit->text().toDouble() - 37.21533) < 1e-3);
    QCOMPARE(window.SiteEdit->text(), QStringLiteral("Berlinnn"));
  }

  // Tab runs down the form's left column, then its right one, then to the
  // periods.
  void tabOrderFollowsTheForm() {
    QTemporaryDir work;
    ObservationsWindow window(Catalogue(), work.filePath(QStringLiteral("o.sqlite")).toStdString());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.ObserverEdit->setFocus();
    const QWidget* order[] = {window.ImoCodeEdit,   window.CountryEdit, window.NightEdit,
                              window.SiteEdit,      window.LatEdit,     window.LonEdit,
                              window.ElevationEdit, window.PeriodsTable};
    // Each Tab is sent to whichever widget has the focus at that moment, so every step checks one
    // hop of the tab order.
    for (const QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // A database file that is not one: a message, the file as it was, the
  // typed session kept, and a later save to a good file works.
  void aFileThatIsNotADatabaseIsReported() {
    QTemporaryDir work;
    const QString bad = work.filePath(QStringLiteral("notes.sqlite"));
    {
      QFile f(bad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("my notes, not a database\n");
    }
    // The window is given a file of plain text as its database.
    ObservationsWindow window(Catalogue(), bad.toStdString());
    window.SetPlaceAndNight(52.5, 13.4, QDate(2026, 8, 12));
    QTableWidget* table = window.PeriodsTable;
    const int per = window.CountColumn(QStringLiteral("PER"));
    const QString typed[] = {QStringLiteral("22:00"), QStringLiteral("23:00"), QStringLiteral("1"),
                             QString(), QStringLiteral("6.1")};
    for (int c = 0; c < 5; ++c) table->item(0, c)->setText(typed[c]);
    table->item(0, per)->setText(QStringLiteral("12"));
    // Saving fails on the file that is not a database, and the file is left as it was.
    QVERIFY(!window.Save());
    QVERIFY2(window.MessageLabel->text().startsWith(QStringLiteral("Not saved: ")),
             qPrintable(window.MessageLabel->text()));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("my notes, not a database\n"));
    for (int c = 0; c < 5; ++c) QCOMPARE(table->item(0, c)->text(), typed[c]);
    QCOMPARE(table->item(0, per)->text(), QStringLiteral("12"));
    // A file name that does not exist is reported by name and the import fails.
    QVERIFY(!window.ImportFiles({work.filePath(QStringLiteral("missing.csv"))}));
    QVERIFY2(window.MessageLabel->text().contains(QStringLiteral("missing.csv: does not exist")),
             qPrintable(window.MessageLabel->text()));
  }

  // The main window's "Observations…" opens the window for the date
  // picker's night; the Night window's for its place and night.
  void opensFromTheMainAndTheNightWindow() {
    // Windows left open by earlier tests are closed, so Form1 is built new here.
    DestroyForms();
    StartWindows();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 12));
    QTest::mouseClick(Form1->observationsButton, Qt::LeftButton);
    QVERIFY(Form1->Observations() != nullptr);
    QVERIFY(Form1->Observations()->isVisible());
    // The night is taken from the date picker as it was at the time of the click.
    QCOMPARE(Form1->Observations()->NightEdit->text(), QStringLiteral("2026-08-12"));

    // Pixel (273, 158): 52.2321 N, 6.4773 E (the Night window's own test).
    Form1->MapClick(273, 158);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QTest::mouseClick(night->observationsButton, Qt::LeftButton);
    ObservationsWindow* fromNight = night->Observations();
    QVERIFY(fromNight != nullptr);
    QVERIFY(fromNight->isVisible());
    // Coordinates are shown to four decimals.
    QCOMPARE(fromNight->LatEdit->text(), QStringLiteral("52.2321"));
    QCOMPARE(fromNight->LonEdit->text(), QStringLiteral("6.4773"));
    QCOMPARE(fromNight->NightEdit->text(), QStringLiteral("2026-08-12"));
    QVERIFY(fromNight->CountColumn(QStringLiteral("PER")) >= ObservationsWindow::kFirstCountColumn);
    DestroyForms();
  }

  // A session saved into the default database shows on the Night window's
  // chart of that shower, place and night as observed rates N / Teff; a
  // night elsewhere shows none.
  void storedCountsAppearOnTheNightChart() {
    DestroyForms();
    StartWindows();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 12));
    // findData gives -1 when PER is not in the list; the check also rules out index 0.
    const int index = Form1->showerComboBox->findData(QStringLiteral("PER"));
    QVERIFY(index > 0);
    Form1->showerComboBox->setCurrentIndex(index);
    QTest::mouseClick(Form1->observationsButton, Qt::LeftButton);
    // This window came from the main window, so it saves to the default database in the temporary
    // XDG_DATA_HOME folder. That is what the Night window reads.
    ObservationsWindow* window = Form1->Observations();
    QVERIFY(window != nullptr);
    window->SetPlaceAndNight(52.5, 13.4, QDate(2026, 8, 12));
    QTableWidget* table = window->PeriodsTable;
    QTest::mouseClick(window->AddPeriodButton, Qt::LeftButton);
    const int per = window->CountColumn(QStringLiteral("PER"));
    const QStringList rows[] = {{"22:00", "23:00", "1.0", "", "6.2", "21"},
                                {"23:00", "00:30", "1.4", "10 %", "6.4", "45"}};
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 5; ++c) table->item(r, c)->setText(rows[r][c]);
      table->item(r, per)->setText(rows[r][5]);
    }
    QVERIFY2(window->Save(), qPrintable(window->MessageLabel->text()));

    // Pixel (283, 157): 52.77 N, 13.30 E, within half a degree of the site.
    Form1->MapClick(283, 157);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QVERIFY(night->Night() != nullptr);
    const std::vector<ObservedRatePoint>& points = night->Night()->chart.observed;
    QCOMPARE(points.size(), std::size_t{2});
    // The chart points are N / Teff without correction: 21 / 1.0 = 21 with sigma sqrt(21), and 45
    // / 1.4 ≈ 32.1 for the second period.
    QCOMPARE(points[0].rate, 21.0);
    QCOMPARE(points[0].sigma, std::sqrt(21.0));
    QCOMPARE(points[1].rate, 45.0 / 1.4);
    // The second point starts at the period's 23:00 UT start, given as a Julian day.
    QCOMPARE(points[1].startJdUt,
             JulianDayOfUtSeconds(static_cast<double>(*ParseUtSeconds("2026-08-12 23:00:00"))));
    if (const QByteArray shot = qgetenv("SKYVANE_TEST_SHOT"); !shot.isEmpty()) {
      night->grab().save(QString::fromLocal8Bit(shot).replace(QStringLiteral(".png"),
                                                              QStringLiteral("-night.png")));
    }

    // "Save report…" writes the same night: its table lists the two
    // periods with the ZHR the window showed (pdftotext reads the page).
    QVERIFY(night->WriteReport);
    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("night.pdf"));
    QCOMPARE(night->WriteReport(*night->Night(), night->Request(), pdf), QString());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\n'))) {
      // simplified() reduces the spaces that -layout puts between columns to one each, so a whole
      // table row can be compared as a single string.
      lines << line.simplified();
    }
    QVERIFY2(lines.contains(QStringLiteral(
                 "Observed: 2 periods, 66 meteors (observation log; ZHR with r = 2.20)")),
             qPrintable(lines.join(QChar('\n'))));
    const ShowerCatalogue catalogue = Catalogue();
    const Shower& perseids = *catalogue.Find("PER");
    const Period periods[] = {
        {"2026-08-12 22:00:00", "2026-08-12 23:00:00", 1.0, 1.0, 6.2, 21},
        {"2026-08-12 23:00:00", "2026-08-13 00:30:00", 1.4, *ObstructionFactor(10.0), 6.4, 45},
    };
    const char* spans[] = {"2026-08-12 22:00 – 23:00", "2026-08-12 23:00 – 00:30"};
    for (int r = 0; r < 2; ++r) {
      const PeriodZhrResult expected = Expected(perseids, periods[r]);
      const double sigma = std::sqrt(0.5 + static_cast<double>(periods[r].per)) *
                           CorrectionFactor(expected.period, perseids.r) / periods[r].teff;
      // One report row: the span, Teff and LM to two decimals, the count, then the ZHR and its
      // error to one decimal, computed the same way as in the first test.
      const QString row = QStringLiteral("%1 %2 %3 %4 %5 ± %6")
                              .arg(QString::fromUtf8(spans[r]))
                              .arg(periods[r].teff, 0, 'f', 2)
                              .arg(periods[r].lm, 0, 'f', 2)
                              .arg(periods[r].per)
                              .arg(*expected.zhr, 0, 'f', 1)
                              .arg(sigma, 0, 'f', 1);
      QVERIFY2(lines.contains(row),
               qPrintable(row + QStringLiteral("\n") + lines.join(QChar('\n'))));
    }

    // Central Europe further west (6.5 E): not the site.
    Form1->MapClick(273, 158);
    // Switching the Night window to another place drops the stored periods from its chart.
    QVERIFY(night->Night()->chart.observed.empty());
    DestroyForms();
  }
};

// Builds the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(ObservationsWindowTest)
#include "observations_window_test.moc"
