// "skyvane log" end to end: files made by the project's sample generator go
// in and come out byte for byte (also under a German locale), bad rows and
// bad databases get their messages and lose nothing, an import killed in the
// middle leaves all or none of its file, the JSON of zhr, r and list, and
// every command line of the README's section.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

struct Result {
  int status = -1;
  QString out, err;
};

Result RunProgram(const QString& program, const QStringList& args,
                  const QString& workDir = QString(),
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start(program, args);
  Result r;
  if (!p.waitForFinished(240000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

Result Log(const QStringList& args, const QString& workDir = QString(),
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  return RunProgram(QStringLiteral(SKYVANE_EXECUTABLE), QStringList{QStringLiteral("log")} + args,
                    workDir, env);
}

// The sample generator's files in dir: Session, Rate, Magnitude.
QStringList MakeSample(const QString& dir, const QStringList& extra = {}) {
  const Result r =
      RunProgram(QStringLiteral("python3"),
                 QStringList{QStringLiteral(SKYVANE_SOURCE_DIR "/tools/make_vmdb_sample.py"),
                             QStringLiteral("--out-dir"), dir} +
                     extra);
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("(cannot read)");
  return f.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// One value from the database through the sqlite3 command-line program.
QString Sql(const QString& db, const QString& query) {
  const Result r = RunProgram(QStringLiteral("sqlite3"), {db, query});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  return r.out.trimmed();
}

QProcessEnvironment Locale(const char* name) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QLatin1String(name));
  env.insert(QStringLiteral("LANG"), QLatin1String(name));
  // The messages in English whatever the locale: this is about numbers.
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  return env;
}

bool LocaleExists(const char* name) {
  const Result r = RunProgram(QStringLiteral("locale"), {QStringLiteral("-a")});
  return r.out.contains(
      QString::fromLatin1(name).replace(QLatin1String("UTF-8"), QLatin1String("utf8")),
      Qt::CaseInsensitive);
}

// Import and export give back the generator's bytes, in the C locale and in
// a locale with a decimal comma, with and without the Lm column.
TEST(LogCommand, ImportThenExportGivesTheSameBytes) {
  const struct {
    const char* locale;
    bool withLm;
  } kCases[] = {{"C", true}, {"C", false}, {"de_DE.UTF-8", true}, {"de_DE.UTF-8", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale) + (c.withLm ? " with Lm" : " without Lm"));
    if (std::string(c.locale) != "C" && !LocaleExists(c.locale)) {
      GTEST_SKIP() << c.locale << " is not installed (tools/install-deps.sh generates it)";
    }
    QTemporaryDir dir;
    const QStringList files =
        MakeSample(dir.path(), c.withLm ? QStringList{} : QStringList{QStringLiteral("--no-lm")});
    ASSERT_EQ(files.size(), 3);
    const QString db = dir.filePath(QStringLiteral("o.sqlite"));
    const QProcessEnvironment env = Locale(c.locale);
    const Result in = Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files,
                          QString(), env);
    ASSERT_EQ(in.status, 0) << in.err.toStdString();
    EXPECT_EQ(in.out,
              QStringLiteral("Added 4 sessions, 24 periods (108 rate rows) and 36 distributions; "
                             "0 rows were already stored, 0 rows refused.\n"));
    const QString out = dir.filePath(QStringLiteral("out"));
    const Result ex = Log(
        {QStringLiteral("export"), QStringLiteral("--db"), db, QStringLiteral("--out-dir"), out},
        QString(), env);
    ASSERT_EQ(ex.status, 0) << ex.err.toStdString();
    const char* kinds[] = {"Session", "Rate", "Magnitude"};
    for (int k = 0; k < 3; ++k) {
      const QByteArray original = Bytes(files[k]);
      EXPECT_GT(original.size(), 100);
      EXPECT_EQ(Bytes(out + QStringLiteral("/%1-skyvane.csv").arg(QLatin1String(kinds[k]))),
                original)
          << kinds[k];
    }
    // The same files again add nothing.
    const Result again = Log(
        QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files, QString(), env);
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(again.out.startsWith(
        QStringLiteral("Added 0 sessions, 0 periods (0 rate rows) and 0 distributions; 148 rows")))
        << again.out.toStdString();
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM counts")), QStringLiteral("108"));
  }
}

// Exporting one session writes its rows only, which a fresh database takes
// back with the same ZHRs.
TEST(LogCommand, OneSessionExportedGivesTheSameZhrInAFreshDatabase) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString db = dir.filePath(QStringLiteral("a.sqlite")),
                fresh = dir.filePath(QStringLiteral("b.sqlite"));
  ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
            0);
  const QString out = dir.filePath(QStringLiteral("one"));
  ASSERT_EQ(Log({QStringLiteral("export"), QStringLiteral("--db"), db, QStringLiteral("--session"),
                 QStringLiteral("2"), QStringLiteral("--out-dir"), out})
                .status,
            0);
  // The header and the rows of session 2 of the generated file, in its order.
  QByteArray expected;
  for (const QByteArray& line : Bytes(files[1]).split('\n')) {
    if (expected.isEmpty() || line.split(';').value(2) == "2") expected += line + '\n';
  }
  EXPECT_GT(expected.count('\n'), 20);
  EXPECT_EQ(Bytes(out + QStringLiteral("/Rate-skyvane.csv")), expected);
  ASSERT_EQ(
      Log({QStringLiteral("import"), QStringLiteral("--db"), fresh,
           out + QStringLiteral("/Session-skyvane.csv"), out + QStringLiteral("/Rate-skyvane.csv"),
           out + QStringLiteral("/Magnitude-skyvane.csv")})
          .status,
      0);
  const QStringList zhr = {QStringLiteral("--shower"),  QStringLiteral("PER"),
                           QStringLiteral("--session"), QStringLiteral("2"),
                           QStringLiteral("--periods"), QStringLiteral("--json")};
  const Result a = Log(QStringList{QStringLiteral("zhr"), QStringLiteral("--db"), db} + zhr);
  const Result b = Log(QStringList{QStringLiteral("zhr"), QStringLiteral("--db"), fresh} + zhr);
  ASSERT_EQ(a.status, 0) << a.err.toStdString();
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(QJsonDocument::fromJson(a.out.toUtf8())
                .object()
                .value(QStringLiteral("periods"))
                .toArray()
                .size(),
            6);

  // --session may be given several times: the sessions' periods together.
  const Result both = Log(QStringList{QStringLiteral("zhr"), QStringLiteral("--db"), db,
                                      QStringLiteral("--session"), QStringLiteral("1")} +
                          zhr);
  ASSERT_EQ(both.status, 0) << both.err.toStdString();
  const Result one = Log(QStringList{QStringLiteral("zhr"), QStringLiteral("--db"), db,
                                     QStringLiteral("--session"), QStringLiteral("1"),
                                     QStringLiteral("--shower"), QStringLiteral("PER"),
                                     QStringLiteral("--periods"), QStringLiteral("--json")});
  ASSERT_EQ(one.status, 0) << one.err.toStdString();
  const auto periods = [](const Result& r) {
    return QJsonDocument::fromJson(r.out.toUtf8())
        .object()
        .value(QStringLiteral("periods"))
        .toArray()
        .size();
  };
  EXPECT_GT(periods(one), 0);
  EXPECT_EQ(periods(both), periods(one) + 6);
}

// The periods' JSON carries the README's formula, and the bins combine the
// used periods as the README says.
TEST(LogCommand, ZhrJsonFollowsTheFormulasOfPeriodsAndBins) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
            0);
  const Result periods =
      Log({QStringLiteral("zhr"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("PER"), QStringLiteral("--r"), QStringLiteral("2.5"),
           QStringLiteral("--periods"), QStringLiteral("--json")});
  ASSERT_EQ(periods.status, 0) << periods.err.toStdString();
  const QJsonObject p = QJsonDocument::fromJson(periods.out.toUtf8()).object();
  EXPECT_EQ(p.value(QStringLiteral("r")).toDouble(), 2.5);
  const QJsonArray rows = p.value(QStringLiteral("periods")).toArray();
  ASSERT_EQ(rows.size(), 12);
  double meteors = 0.0, weights = 0.0;
  int used = 0;
  for (const QJsonValue& v : rows) {
    const QJsonObject o = v.toObject();
    for (const char* key :
         {"rateId", "sessionId", "start", "end", "solarLongitudeDeg", "radiantAltitudeDeg", "teff",
          "f", "lm", "n", "zhr", "used", "reason"}) {
      EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
    }
    const double h =
        o.value(QStringLiteral("radiantAltitudeDeg")).toDouble() * std::numbers::pi / 180.0;
    const double c = std::pow(2.5, 6.5 - o.value(QStringLiteral("lm")).toDouble()) *
                     o.value(QStringLiteral("f")).toDouble() / std::sin(h);
    const double n = o.value(QStringLiteral("n")).toDouble(),
                 teff = o.value(QStringLiteral("teff")).toDouble();
    EXPECT_NEAR(o.value(QStringLiteral("zhr")).toDouble(), n * c / teff, 1e-9 * n * c / teff);
    const bool isUsed = o.value(QStringLiteral("used")).toBool();
    EXPECT_EQ(isUsed, o.value(QStringLiteral("reason")).isNull());
    if (!isUsed) continue;
    EXPECT_GE(o.value(QStringLiteral("radiantAltitudeDeg")).toDouble(), 20.0);
    ++used;
    meteors += n;
    weights += teff / c;
  }
  EXPECT_GT(used, 6);
  const Result bins =
      Log({QStringLiteral("zhr"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("PER"), QStringLiteral("--r"), QStringLiteral("2.5"),
           QStringLiteral("--bin"), QStringLiteral("360"), QStringLiteral("--json")});
  ASSERT_EQ(bins.status, 0) << bins.err.toStdString();
  const QJsonArray b =
      QJsonDocument::fromJson(bins.out.toUtf8()).object().value(QStringLiteral("bins")).toArray();
  ASSERT_EQ(b.size(), 1);
  const QJsonObject one = b[0].toObject();
  EXPECT_EQ(one.value(QStringLiteral("periods")).toInt(), used);
  EXPECT_EQ(one.value(QStringLiteral("meteors")).toDouble(), meteors);
  EXPECT_NEAR(one.value(QStringLiteral("zhr")).toDouble(), (0.5 + meteors) / weights,
              1e-9 * (0.5 + meteors) / weights);
  EXPECT_NEAR(one.value(QStringLiteral("sigma")).toDouble(), std::sqrt(0.5 + meteors) / weights,
              1e-9 * std::sqrt(0.5 + meteors) / weights);
}

// The README's rounded distribution, imported as a Magnitude file with its
// Lm, gives r 2.02; list counts the sessions' periods and meteors.
TEST(LogCommand, PopulationIndexAndListThroughTheCommand) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  Write(dir.filePath(QStringLiteral("s.csv")),
        "Session ID;Latitude;Longitude;City;Country\n7;45.5;-3.25;Ouest;FR\n8;10;20;;\n");
  Write(dir.filePath(QStringLiteral("r.csv")),
        "Rate ID;Obs Session ID;Start Date;End Date;Teff;F;Lm;Shower;Number\n"
        "1;7;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;30\n"
        "2;7;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;SPO;5\n"
        "3;7;2026-08-12 23:00:00;2026-08-13 00:00:00;1;1;6.5;PER;0\n");
  Write(dir.filePath(QStringLiteral("m.csv")),
        "Magnitude ID;Obs Session ID;Shower;Start Date;End Date;Mag N6;Mag N5;Mag N4;Mag N3;Mag "
        "N2;Mag N1;"
        "Mag 0;Mag 1;Mag 2;Mag 3;Mag 4;Mag 5;Mag 6;Mag 7\n"
        "1;7;PER;2026-08-12 22:00:00;2026-08-13 00:00:00;0;0;0;1;2;4;7;12;18;21;19;12;4;0\n");
  const Result in = Log(
      {QStringLiteral("import"), QStringLiteral("--db"), db, dir.filePath(QStringLiteral("m.csv")),
       dir.filePath(QStringLiteral("r.csv")), dir.filePath(QStringLiteral("s.csv"))});
  ASSERT_EQ(in.status, 0) << in.err.toStdString();
  const Result r = Log({QStringLiteral("r"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
                        QStringLiteral("PER"), QStringLiteral("--json")});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QJsonObject fit = QJsonDocument::fromJson(r.out.toUtf8()).object();
  EXPECT_NEAR(fit.value(QStringLiteral("r")).toDouble(), 2.02, 0.005);
  EXPECT_GT(fit.value(QStringLiteral("sigma")).toDouble(), 0.0);
  EXPECT_EQ(fit.value(QStringLiteral("meteors")).toDouble(), 100.0);
  EXPECT_EQ(fit.value(QStringLiteral("distributions")).toInt(), 1);
  const Result outside =
      Log({QStringLiteral("r"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("PER"), QStringLiteral("--sl-from"), QStringLiteral("200"),
           QStringLiteral("--sl-to"), QStringLiteral("210")});
  EXPECT_EQ(outside.status, 1);
  EXPECT_TRUE(outside.err.contains(QStringLiteral("no meteors of PER")))
      << outside.err.toStdString();

  const Result list =
      Log({QStringLiteral("list"), QStringLiteral("--db"), db, QStringLiteral("--json")});
  ASSERT_EQ(list.status, 0) << list.err.toStdString();
  const QJsonArray sessions = QJsonDocument::fromJson(list.out.toUtf8())
                                  .object()
                                  .value(QStringLiteral("sessions"))
                                  .toArray();
  ASSERT_EQ(sessions.size(), 2);
  const QJsonObject s = sessions[0].toObject();
  EXPECT_EQ(s.value(QStringLiteral("id")).toInt(), 7);
  EXPECT_EQ(s.value(QStringLiteral("night")).toString(), QStringLiteral("2026-08-12"));
  EXPECT_EQ(s.value(QStringLiteral("site")).toString(), QStringLiteral("Ouest, FR"));
  EXPECT_EQ(s.value(QStringLiteral("latitude")).toDouble(), 45.5);
  EXPECT_EQ(s.value(QStringLiteral("longitude")).toDouble(), -3.25);
  EXPECT_EQ(s.value(QStringLiteral("periods")).toInt(), 2);
  EXPECT_EQ(s.value(QStringLiteral("meteors")).toInt(), 35);
  EXPECT_TRUE(sessions[1].toObject().value(QStringLiteral("night")).isNull());
}

// Bad rows: each is reported as FILE:LINE: reason, exit status 1, and the
// good rows of the same file go in.
TEST(LogCommand, BadRowsAreReportedAndTheRestGoesIn) {
  const struct {
    const char* name;
    const char* badRow;
    const char* reason;
  } kCases[] = {
      {"malformed row", "9;1;2026-08-12 22:00:00;1;1;6.5;PER;3", "8 fields where the header has 9"},
      {"unknown shower code", "9;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;QQQ;3",
       "unknown shower code 'QQQ'"},
      {"end before start", "9;1;2026-08-12 23:30:00;2026-08-12 00:30:00;1;1;6.5;PER;3",
       "past 0 h UT needs the next day's date"},
      {"count not a number", "9;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;drei",
       "Number 'drei' is not a whole number"},
      {"session not stored", "9;4;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;3",
       "Obs Session ID 4 is not in the database"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("o.sqlite"));
    const QString sessions = dir.filePath(QStringLiteral("s.csv")),
                  rates = dir.filePath(QStringLiteral("r.csv"));
    Write(sessions, "Session ID;Latitude;Longitude\n1;52;13\n");
    Write(rates, QByteArray("Rate ID;Obs Session ID;Start Date;End Date;Teff;F;Lm;Shower;Number\n"
                            "1;1;2026-08-12 21:00:00;2026-08-12 22:00:00;1;1;6.5;PER;7\n") +
                     c.badRow + "\n2;1;2026-08-12 23:00:00;2026-08-13 00:00:00;1;1;6.5;PER;8\n");
    const Result r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, sessions, rates});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(rates + QStringLiteral(":3: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.reason))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 rate rows"))) << r.out.toStdString();
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT GROUP_CONCAT(rate_id) FROM counts")),
              QStringLiteral("1,2"));
  }
}

// Databases that must not be touched: the message, status 1, the file's
// bytes as they were.
TEST(LogCommand, BadDatabasesGetAMessageAndAreLeftAsTheyWere) {
  const struct {
    const char* name;
    const char* setup;  // how the database is prepared
    const char* message;
  } kCases[] = {
      {"not a database", "text", "is not an SQLite database"},
      {"newer schema", "newer", "has schema version 9, newer than this program's 3"},
      {"another program's database", "foreign", "SQLite database of another program"},
      {"damaged", "damaged", "is damaged"},
      {"locked by another connection", "locked", "is locked by another program"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("o.sqlite"));
    const QStringList files = MakeSample(dir.path());
    const std::string setup = c.setup;
    QProcess holder;
    if (setup == "text") {
      Write(db, QByteArray("Perseids 2026: 112 meteors in 3 hours.\n").repeated(200));
    } else if (setup == "foreign") {
      Sql(db, QStringLiteral("CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');"));
    } else {
      ASSERT_EQ(
          Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[0], files[1]}).status,
          0);
      if (setup == "newer") {
        Sql(db, QStringLiteral("INSERT INTO schema_migrations VALUES(9, 'from the future');"));
      } else if (setup == "damaged") {
        QByteArray bytes = Bytes(db);
        ASSERT_GT(bytes.size(), 8192);
        for (int i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
        Write(db, bytes);
      } else if (setup == "locked") {
        holder.start(QStringLiteral("sqlite3"), {db});
        ASSERT_TRUE(holder.waitForStarted());
        holder.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
        ASSERT_TRUE(holder.waitForReadyRead(10000));
      }
    }
    const QByteArray before = Bytes(db);
    const Result r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[2]});
    EXPECT_EQ(r.status, 1) << r.out.toStdString();
    EXPECT_TRUE(
        r.err.startsWith(QStringLiteral("skyvane log: the database ") + db + QLatin1Char(' ')));
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(Bytes(db) == before);
    if (setup == "locked") {
      holder.write("COMMIT;\n.quit\n");
      holder.waitForFinished(10000);
      // Free again: the same import now goes in.
      EXPECT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[2]}).status, 0);
      EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM distributions")),
                QStringLiteral("36"));
    }
  }
}

// A database written by the first schema (two indexes of the counts, no
// table of meter readings) is read as it is, without a write, and the next
// import brings it to the current schema with the same counts.
TEST(LogCommand, FirstSchemaIsReadAsItIsAndUpgradedByAnImport) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("v1.sqlite"));
  const QStringList files = MakeSample(dir.path());
  ASSERT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[0], files[1]}).status,
            0);
  Sql(db, QStringLiteral("DROP INDEX counts_by_shower_period; "
                         "CREATE INDEX counts_by_shower ON counts(shower); "
                         "CREATE INDEX counts_by_period ON counts(period_id); "
                         "DROP TABLE sky_readings; "
                         "DELETE FROM schema_migrations WHERE version > 1;"));
  const QByteArray before = Bytes(db);
  const QStringList zhrArgs = {
      QStringLiteral("zhr"),      QStringLiteral("--db"), db,
      QStringLiteral("--shower"), QStringLiteral("PER"),  QStringLiteral("--periods"),
      QStringLiteral("--json")};
  const Result zhr = Log(zhrArgs);
  EXPECT_EQ(zhr.status, 0) << zhr.err.toStdString();
  EXPECT_TRUE(zhr.out.contains(QStringLiteral("\"zhr\""))) << zhr.out.toStdString();
  EXPECT_TRUE(Bytes(db) == before);

  ASSERT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[2]}).status, 0);
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT MAX(version) FROM schema_migrations")),
            QStringLiteral("3"));
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT GROUP_CONCAT(name) FROM sqlite_master WHERE type = "
                                   "'index' AND tbl_name = 'counts'")),
            QStringLiteral("counts_by_shower_period"));
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sky_readings")), QStringLiteral("0"));
  EXPECT_EQ(Log(zhrArgs).out, zhr.out);
}

// An import killed in the middle of a big file leaves a database that
// opens, with none of that file. The kill lands at a known row: the
// importer's hook SKYVANE_LOG_IMPORT_KILL_AT_ROW makes it kill itself right
// after storing that row, inside the file's transaction, on any machine.
TEST(LogCommand, KilledImportLeavesAllOrNoneOfTheFile) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(
      dir.path(), {QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--no-lm")});
  ASSERT_EQ(files.size(), 3);
  for (const int row : {1, 50000, 99999}) {
    SCOPED_TRACE(row);
    const QString db = dir.filePath(QStringLiteral("k%1.sqlite").arg(row));
    ASSERT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[0]}).status, 0);
    const QString sessions = Sql(db, QStringLiteral("SELECT COUNT(*) FROM sessions"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SKYVANE_LOG_IMPORT_KILL_AT_ROW"), QString::number(row));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SKYVANE_EXECUTABLE), {QStringLiteral("log"), QStringLiteral("import"),
                                                 QStringLiteral("--db"), db, files[1]});
    ASSERT_TRUE(p.waitForFinished(240000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(Sql(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM counts")), QStringLiteral("0"));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM periods")), QStringLiteral("0"));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sessions")), sessions);
    // The database still takes the file afterwards.
    ASSERT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[1]}).status, 0);
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM counts")), QStringLiteral("100000"));
  }
}

const QByteArray kSessionFile = "Session ID;Latitude;Longitude;City\n1;52;13;Hochheide\n";
const QByteArray kRateHead = "Rate ID;Obs Session ID;Start Date;End Date;Teff;F;Lm;Shower;Number\n";

// Shower codes are one rule everywhere: any case, stored as the catalogue
// writes them (SPO for sporadics), so that `log zhr` finds every period.
TEST(LogCommand, ShowerCodesInAnyCaseAreStoredAsTheCatalogueWritesThem) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const QString sessions = dir.filePath(QStringLiteral("s.csv")),
                rates = dir.filePath(QStringLiteral("r.csv"));
  Write(sessions, kSessionFile);
  Write(rates, kRateHead +
                   "1;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;per;7\n"
                   "2;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;spo;3\n"
                   "3;1;2026-08-12 23:00:00;2026-08-13 00:00:00;1;1;6.5;Per;9\n"
                   "4;1;2026-08-12 23:00:00;2026-08-13 00:00:00;1;1;6.5;SPO;4\n");
  const Result r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, sessions, rates});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT GROUP_CONCAT(shower, ',') FROM (SELECT shower FROM "
                                   "counts ORDER BY rate_id)")),
            QStringLiteral("PER,SPO,PER,SPO"));
  const Result zhr =
      Log({QStringLiteral("zhr"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("per"), QStringLiteral("--periods"), QStringLiteral("--json")});
  ASSERT_EQ(zhr.status, 0) << zhr.err.toStdString();
  const QJsonArray periods =
      QJsonDocument::fromJson(zhr.out.toUtf8()).object()[QStringLiteral("periods")].toArray();
  ASSERT_EQ(periods.size(), 2);
  EXPECT_EQ(periods[0].toObject()[QStringLiteral("n")].toInt(), 7);
  EXPECT_EQ(periods[1].toObject()[QStringLiteral("n")].toInt(), 9);
  const Result spo = Log({QStringLiteral("r"), QStringLiteral("--db"), db,
                          QStringLiteral("--shower"), QStringLiteral("spo")});
  EXPECT_FALSE(spo.err.contains(QStringLiteral("unknown"))) << spo.err.toStdString();
}

// Text that is not UTF-8 never reaches the database: the file is refused
// with its line; a database poisoned by an earlier version still lists.
TEST(LogCommand, TextThatIsNotUtf8IsRefusedWithItsLine) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const QString sessions = dir.filePath(QStringLiteral("s.csv"));
  Write(sessions,
        "Session ID;Latitude;Longitude;City\n1;52;13;Hochheide\n2;52.4;14.1;M\xfcncheberg\n");
  const Result r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, sessions});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.startsWith(sessions + QStringLiteral(":3: the file is not UTF-8")))
      << r.err.toStdString();
  EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sessions")), QStringLiteral("0"));
  // A database that holds such bytes (written by an earlier version) lists.
  Sql(db, QStringLiteral("INSERT INTO sessions VALUES(5, '', '', '', '', 52, 13, NULL, "
                         "CAST(X'4DFC6E636865626572' AS TEXT), 'DE');"));
  const Result list =
      Log({QStringLiteral("list"), QStringLiteral("--db"), db, QStringLiteral("--json")});
  EXPECT_EQ(list.status, 0) << list.err.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(list.out.toUtf8())
                .object()[QStringLiteral("sessions")]
                .toArray()
                .size(),
            1);
}

// Only regular files are read, at most 1 GB: a device, a FIFO without a
// writer and a folder are one line each, at once; so is a file too large.
TEST(LogCommand, OnlyRegularFilesOfAtMostOneGigabyteAreRead) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
  ASSERT_EQ(RunProgram(QStringLiteral("mkfifo"), {fifo}).status, 0);
  const QString big = dir.filePath(QStringLiteral("big.csv"));
  ASSERT_EQ(RunProgram(QStringLiteral("truncate"),
                       {QStringLiteral("-s"), QStringLiteral("1073741825"), big})
                .status,
            0);
  const struct {
    QString path;
    const char* reason;
  } kCases[] = {
      {QStringLiteral("/dev/zero"), "is not a regular file"},
      {QStringLiteral("/dev/full"), "is not a regular file"},
      {fifo, "is not a regular file"},
      {dir.path(), "is a folder"},
      {big, "is larger than 1024 MB"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path.toStdString());
    QProcess p;
    p.start(QStringLiteral(SKYVANE_EXECUTABLE),
            {QStringLiteral("log"), QStringLiteral("import"), QStringLiteral("--db"), db, c.path});
    ASSERT_TRUE(p.waitForFinished(20000)) << "still reading after 20 s";
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(err, c.path + QStringLiteral(": ") + QLatin1String(c.reason) +
                       (QLatin1String(c.reason) == QLatin1String("is not a regular file")
                            ? QStringLiteral(" (a device, pipe or socket is never read)")
                            : QString()) +
                       QLatin1Char('\n'));
  }
}

// The same watch under two Rate IDs is stored once (with a warning); a
// differing count for the same period and shower is refused; a Teff longer
// than its period is refused; a re-import that differs from what is stored
// names the difference.
TEST(LogCommand, DuplicatesLongTeffAndDifferingRowsAreNamed) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const QString sessions = dir.filePath(QStringLiteral("s.csv")),
                rates = dir.filePath(QStringLiteral("r.csv"));
  Write(sessions, kSessionFile);
  Write(rates, kRateHead +
                   "1;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;7\n"
                   "2;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;7\n"
                   "3;1;2026-08-12 23:00:00;2026-08-13 00:00:00;5;1;6.5;PER;9\n"
                   "4;1;2026-08-12 23:00:00;2026-08-13 00:00:00;0.67;1;6.5;PER;9\n");
  Result r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, sessions, rates});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(rates + QStringLiteral(":3: warning: Rate ID 2 repeats Rate ID 1")))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(rates + QStringLiteral(":4: Teff 5 h is longer than the period")))
      << r.err.toStdString();
  EXPECT_EQ(r.err.count(QLatin1Char('\n')), 2) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("1 duplicate rate rows were skipped")))
      << r.out.toStdString();
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT GROUP_CONCAT(rate_id) FROM counts")),
            QStringLiteral("1,4"));
  // A fourth row with another count for the period of Rate ID 1.
  Write(rates, kRateHead +
                   "1;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;8\n"
                   "5;1;2026-08-12 22:00:00;2026-08-12 23:00:00;1;1;6.5;PER;11\n"
                   "4;1;2026-08-12 23:00:00;2026-08-13 00:00:00;0.67;1;6.5;PER;9\n");
  r = Log({QStringLiteral("import"), QStringLiteral("--db"), db, rates});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(
      rates + QStringLiteral(":2: Rate ID 1 is stored with other values (Number 7, the file 8)")))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(
      rates +
      QStringLiteral(":3: Rate ID 5: its period already holds 7 PER meteors under Rate ID 1")))
      << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("1 rows were already stored, 2 rows refused")))
      << r.out.toStdString();
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT GROUP_CONCAT(number) FROM counts")),
            QStringLiteral("7,9"));
}

// The three exported files are written all or none: a folder in the way of
// one, or a file size limit (ulimit -f), leaves the others as they were and
// names the file and the system's reason; a newline in a name is escaped.
TEST(LogCommand, ExportWritesAllThreeFilesOrNone) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const QStringList files = MakeSample(dir.path());
  ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
            0);
  for (const QString& name : {QStringLiteral("out"), QStringLiteral("new\nline")}) {
    SCOPED_TRACE(name.toStdString());
    const QString out = dir.filePath(name);
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/Magnitude-skyvane.csv")));
    Write(out + QStringLiteral("/Session-skyvane.csv"), "mine\n");
    const Result r = Log(
        {QStringLiteral("export"), QStringLiteral("--db"), db, QStringLiteral("--out-dir"), out});
    EXPECT_EQ(r.status, 1);
    QString shown = out;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    EXPECT_EQ(r.err,
              QStringLiteral("skyvane log: cannot write '") + shown +
                  QStringLiteral("/Magnitude-skyvane.csv': is a folder (no file was written)\n"));
    EXPECT_EQ(Bytes(out + QStringLiteral("/Session-skyvane.csv")), QByteArray("mine\n"));
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/Rate-skyvane.csv")));
    EXPECT_EQ(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
  }
  // A limit on file sizes of 1 KiB: the Session file fits, the Rate file does not.
  const QString limited = dir.filePath(QStringLiteral("limited"));
  const Result r = RunProgram(
      QStringLiteral("bash"),
      {QStringLiteral("-c"),
       QStringLiteral("ulimit -f 1; exec \"$0\" log export --db \"$1\" --out-dir \"$2\""),
       QStringLiteral(SKYVANE_EXECUTABLE), db, limited});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write '") + limited)) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("File too large"))) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("database"))) << r.err.toStdString();
  EXPECT_TRUE(QDir(limited).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A read-only archive (a file of mode 444, or in a folder of mode 555) is
// read by list, zhr, r and export, left byte for byte as it was without a
// -wal or -shm beside it; import says "read-only". Run as an ordinary user
// (nobody, through setpriv, when the tests run as root, for whom modes do
// not bind).
TEST(LogCommand, ReadOnlyDatabaseIsReadAndNeverWritten) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
  const QStringList files = MakeSample(dir.path());
  const bool root =
      RunProgram(QStringLiteral("id"), {QStringLiteral("-u")}).out.trimmed() == QStringLiteral("0");
  const auto asUser = [&](const QStringList& args) {
    if (!root) return Log(args);
    return RunProgram(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"),
                                  QStringLiteral(SKYVANE_EXECUTABLE), QStringLiteral("log")} +
                          args);
  };
  for (const bool folderReadOnly : {false, true}) {
    SCOPED_TRACE(folderReadOnly ? "folder 555" : "file 444");
    const QString folder =
        dir.filePath(folderReadOnly ? QStringLiteral("ro") : QStringLiteral("rw"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString db = folder + QStringLiteral("/o.sqlite");
    ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
              0);
    QFile::setPermissions(db,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(folder, folderReadOnly ? QFileDevice::Permissions(0x5555)
                                                 : QFileDevice::Permissions(0x7777));
    const QByteArray before = Bytes(db);
    const QString out =
        dir.filePath(folderReadOnly ? QStringLiteral("out-ro") : QStringLiteral("out-rw"));
    QDir().mkpath(out);
    QFile::setPermissions(out, QFileDevice::Permissions(0x7777));
    for (const QStringList& args :
         {QStringList{QStringLiteral("list")},
          QStringList{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PER"),
                      QStringLiteral("--bin"), QStringLiteral("1")},
          QStringList{QStringLiteral("r"), QStringLiteral("--shower"), QStringLiteral("PER")},
          QStringList{QStringLiteral("export"), QStringLiteral("--out-dir"), out}}) {
      SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
      const Result r = asUser(QStringList{args[0], QStringLiteral("--db"), db} + args.mid(1));
      EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    const Result import = asUser({QStringLiteral("import"), QStringLiteral("--db"), db, files[2]});
    EXPECT_EQ(import.status, 1);
    EXPECT_TRUE(import.err.contains(QStringLiteral("is read-only"))) << import.err.toStdString();
    EXPECT_EQ(import.err.count(QLatin1Char('\n')), 1) << import.err.toStdString();
    EXPECT_TRUE(Bytes(db) == before);
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("-shm")));
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
  }
}

// `log profile` on a Poisson sample of a known profile (made by
// tools/make_profile_sample.py with python3-ephem, independently of the
// program): every period passes the rules, the true peak lies in the bin of
// the highest ZHR, whose ZHR is within 2 sigma of the truth; the other bins
// too, as Poisson noise allows (at least 85 % within 2 sigma, all within 4).
// The truth of a bin is (0.5 + sum E[N]) / sum(E[N] / ZHR_true) over its
// periods: the formula's expectation.
TEST(LogProfile, RecoversTheKnownProfileOfAPoissonSample) {
  QTemporaryDir dir;
  const Result made =
      RunProgram(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SKYVANE_SOURCE_DIR "/tools/make_profile_sample.py"),
                  QStringLiteral("--out-dir"), dir.path()});
  ASSERT_EQ(made.status, 0) << made.err.toStdString();
  const QStringList files = made.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(files.size(), 3);
  const QString db = dir.filePath(QStringLiteral("p.sqlite"));
  ASSERT_EQ(Log({QStringLiteral("import"), QStringLiteral("--db"), db, files[0], files[1]}).status,
            0);
  struct Truth {
    double sl, zhr, expected;
  };
  std::vector<Truth> truth;
  for (const QString& line :
       QString::fromUtf8(Bytes(files[2])).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
    const QStringList f = line.split(QLatin1Char(';'));
    truth.push_back(Truth{f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
  }
  ASSERT_GT(truth.size(), 1000u);
  for (const QString& binning :
       {QStringLiteral("--bin 0.25 --shift 0.125"), QStringLiteral("--meteors 3000 --max-bin 1")}) {
    SCOPED_TRACE(binning.toStdString());
    const Result r =
        Log(QStringList{QStringLiteral("profile"), QStringLiteral("--db"), db,
                        QStringLiteral("--shower"), QStringLiteral("PER"), QStringLiteral("--year"),
                        QStringLiteral("2026"), QStringLiteral("--r"), QStringLiteral("2.2"),
                        QStringLiteral("--max-moon-alt"), QStringLiteral("90"),
                        QStringLiteral("--json")} +
            binning.split(QLatin1Char(' ')));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json[QStringLiteral("used")].toInteger(), static_cast<qint64>(truth.size()));
    EXPECT_TRUE(json[QStringLiteral("excluded")].toObject().isEmpty());
    const QJsonArray bins = json[QStringLiteral("bins")].toArray();
    ASSERT_GT(bins.size(), 8);
    int peak = 0, within2 = 0, checked = 0;
    for (int i = 0; i < bins.size(); ++i) {
      const QJsonObject b = bins[i].toObject();
      if (b[QStringLiteral("zhr")].toDouble() >
          bins[peak].toObject()[QStringLiteral("zhr")].toDouble())
        peak = i;
    }
    for (int i = 0; i < bins.size(); ++i) {
      const QJsonObject b = bins[i].toObject();
      const double from = b[QStringLiteral("fromDeg")].toDouble(),
                   to = b[QStringLiteral("toDeg")].toDouble();
      const bool last = i + 1 == bins.size();
      double sumN = 0.5, sumW = 0.0;
      int64_t periods = 0;
      for (const Truth& t : truth) {
        if (t.sl >= from && (t.sl < to || (last && t.sl <= to))) {
          sumN += t.expected;
          sumW += t.expected / t.zhr;
          ++periods;
        }
      }
      // Members near an edge may differ by the two programs' solar longitudes (1e-3 degrees).
      EXPECT_NEAR(static_cast<double>(periods), b[QStringLiteral("periods")].toDouble(), 3.0)
          << "bin " << i;
      if (sumW <= 0.0) continue;
      const double expected = sumN / sumW;
      const double zhr = b[QStringLiteral("zhr")].toDouble(),
                   sigma = b[QStringLiteral("sigma")].toDouble();
      ++checked;
      within2 += std::fabs(zhr - expected) <= 2.0 * sigma ? 1 : 0;
      EXPECT_LE(std::fabs(zhr - expected), 4.0 * sigma)
          << "bin " << i << " at " << from << " to " << to;
      if (i == peak) {
        EXPECT_LE(std::fabs(zhr - expected), 2.0 * sigma)
            << "the peak's bin " << from << " to " << to;
        EXPECT_TRUE(from <= 140.0 && 140.0 <= to)
            << "the true peak 140.0 is not in " << from << " to " << to;
      }
    }
    EXPECT_GE(within2, (checked * 85 + 99) / 100)
        << within2 << " of " << checked << " within 2 sigma";
  }
  // The chart, as a PNG file.
  const QString chart = dir.filePath(QStringLiteral("profile.png"));
  const Result drawn =
      Log({QStringLiteral("profile"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("PER"), QStringLiteral("--bin"), QStringLiteral("0.25"),
           QStringLiteral("--out"), chart});
  EXPECT_EQ(drawn.status, 0) << drawn.err.toStdString();
  EXPECT_TRUE(Bytes(chart).startsWith("\x89PNG"));
}

TEST(LogCommand, BadUsageIsOneLineAndStatusTwo) {
  const struct {
    QStringList args;
    const char* message;
  } kCases[] = {
      {{}, "give a command"},
      {{QStringLiteral("frob")}, "unknown command 'frob'"},
      {{QStringLiteral("import")}, "import needs at least one FILE"},
      {{QStringLiteral("export")}, "--out-dir is required"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PER")},
       "give one of --periods and --bin DEG"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--periods"), QStringLiteral("--bin"), QStringLiteral("1")},
       "give one of --periods and --bin DEG"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PRE"),
        QStringLiteral("--periods")},
       "unknown shower"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("SPO"),
        QStringLiteral("--periods")},
       "no radiant"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--bin"), QStringLiteral("0")},
       "invalid value for --bin"},
      {{QStringLiteral("zhr"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--periods"), QStringLiteral("--r"), QStringLiteral("1")},
       "invalid value for --r"},
      {{QStringLiteral("export"), QStringLiteral("--session"), QStringLiteral("abc"),
        QStringLiteral("--out-dir"), QStringLiteral("x")},
       "invalid value for --session: 'abc'"},
      {{QStringLiteral("r"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--sl-from"), QStringLiteral("10")},
       "--sl-from and --sl-to go together"},
      {{QStringLiteral("list"), QStringLiteral("--bin"), QStringLiteral("1")}, "--bin"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER")},
       "give one of --bin DEG and --meteors N"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--bin"), QStringLiteral("1"), QStringLiteral("--meteors"),
        QStringLiteral("50")},
       "give one of --bin DEG and --meteors N"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--meteors"), QStringLiteral("50"), QStringLiteral("--shift"),
        QStringLiteral("0.1")},
       "--shift goes with --bin"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--bin"), QStringLiteral("1"), QStringLiteral("--r"), QStringLiteral("fix")},
       "invalid value for --r"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--bin"), QStringLiteral("1"), QStringLiteral("--from"),
        QStringLiteral("130")},
       "--from and --to go together"},
      {{QStringLiteral("profile"), QStringLiteral("--shower"), QStringLiteral("PER"),
        QStringLiteral("--bin"), QStringLiteral("1"), QStringLiteral("--year"),
        QStringLiteral("2026.5")},
       "invalid value for --year"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    const Result r = Log(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  }
}

// "skyvane report" over a night of the log: the sample's session 1
// (Hochheide, 52.38 N 13.06 E, 2026-08-12) shows its six Perseid periods in
// the report's table with the ZHR of the README's formula and the sigma of
// a bin of one period, read back by pdftotext; from the default database as
// from --db; none for another place or a typed radiant; a database named
// with --db that cannot be read stops the report, a faulty default one is
// reported and the report goes on.
TEST(ReportCommand, ShowsTheObservedPeriodsOfItsNight) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString db = dir.filePath(QStringLiteral("obs.sqlite"));
  ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
            0);
  const QStringList hochheide = {
      QStringLiteral("report"), QStringLiteral("--shower"),     QStringLiteral("PER"),
      QStringLiteral("--date"), QStringLiteral("2026-08-12"),   QStringLiteral("--lat"),
      QStringLiteral("52.38"),  QStringLiteral("--lon"),        QStringLiteral("13.06"),
      QStringLiteral("--tz"),   QStringLiteral("Europe/Berlin")};
  // The default database lives under XDG_DATA_HOME: none there at first.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString data = dir.filePath(QStringLiteral("data"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), data);
  const auto report = [&](const QStringList& args, const QString& pdf) {
    return RunProgram(QStringLiteral(SKYVANE_EXECUTABLE),
                      args + QStringList{QStringLiteral("--out"), pdf}, QString(), env);
  };
  const auto text = [](const QString& pdf) {
    return RunProgram(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .out;
  };

  // The expected rows from the log's own periods and the README's formulas.
  const Result periods =
      Log({QStringLiteral("zhr"), QStringLiteral("--db"), db, QStringLiteral("--shower"),
           QStringLiteral("PER"), QStringLiteral("--session"), QStringLiteral("1"),
           QStringLiteral("--periods"), QStringLiteral("--json")});
  ASSERT_EQ(periods.status, 0) << periods.err.toStdString();
  const QJsonObject zhr = QJsonDocument::fromJson(periods.out.toUtf8()).object();
  const double r = zhr.value(QStringLiteral("r")).toDouble();
  const QJsonArray rows = zhr.value(QStringLiteral("periods")).toArray();
  ASSERT_EQ(rows.size(), 6);
  QStringList expected;
  int meteors = 0, notUsed = 0;
  for (const QJsonValue& v : rows) {
    const QJsonObject p = v.toObject();
    const double n = p.value(QStringLiteral("n")).toDouble();
    const double teff = p.value(QStringLiteral("teff")).toDouble();
    const double c = std::pow(r, 6.5 - p.value(QStringLiteral("lm")).toDouble()) *
                     p.value(QStringLiteral("f")).toDouble() /
                     std::sin(p.value(QStringLiteral("radiantAltitudeDeg")).toDouble() *
                              std::numbers::pi / 180.0);
    const QString start = p.value(QStringLiteral("start")).toString();
    const QString end = p.value(QStringLiteral("end")).toString();
    expected << QStringLiteral("%1 %2 – %3").arg(start.left(10), start.mid(11, 5), end.mid(11, 5)) +
                    QStringLiteral(" %1 %2 %3 %4 ± %5")
                        .arg(teff, 0, 'f', 2)
                        .arg(p.value(QStringLiteral("lm")).toDouble(), 0, 'f', 2)
                        .arg(static_cast<int>(n))
                        .arg(n * c / teff, 0, 'f', 1)
                        .arg(std::sqrt(0.5 + n) * c / teff, 0, 'f', 1);
    meteors += static_cast<int>(n);
    if (!p.value(QStringLiteral("used")).toBool()) ++notUsed;
  }
  const auto checkTable = [&](const QString& page) {
    EXPECT_TRUE(page.contains(QStringLiteral("Observed: 6 periods, %1 meteors").arg(meteors)))
        << page.toStdString();
    // The table's lines with their runs of spaces made one.
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) lines << line.simplified();
    for (const QString& row : expected) {
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const QString& l) { return l.startsWith(row); }))
          << row.toStdString() << "\n"
          << page.toStdString();
    }
    // A period a profile would not take says why.
    EXPECT_EQ(page.count(QStringLiteral("not used: ")), notUsed) << page.toStdString();
  };

  const QString withDb = dir.filePath(QStringLiteral("with-db.pdf"));
  const Result run = report(hochheide + QStringList{QStringLiteral("--db"), db}, withDb);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, QString());
  checkTable(text(withDb));

  // No default database: the report as before, no table.
  const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
  ASSERT_EQ(report(hochheide, plain).status, 0);
  EXPECT_FALSE(text(plain).contains(QStringLiteral("Observed:")));
  // The same database as the default one.
  ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/skyvane")));
  ASSERT_TRUE(QFile::copy(db, data + QStringLiteral("/skyvane/observations.sqlite")));
  const QString byDefault = dir.filePath(QStringLiteral("default.pdf"));
  ASSERT_EQ(report(hochheide, byDefault).status, 0);
  checkTable(text(byDefault));

  // Two degrees further south (no session within half a degree) and a typed
  // radiant: no observations.
  QStringList elsewhere = hochheide;
  elsewhere[elsewhere.indexOf(QStringLiteral("52.38"))] = QStringLiteral("50.38");
  QStringList typed = hochheide;
  typed.replace(1, QStringLiteral("--ra"));
  typed.replace(2, QStringLiteral("3.2"));
  typed.insert(3, QStringLiteral("--dec"));
  typed.insert(4, QStringLiteral("58"));
  for (const QStringList& args : {elsewhere, typed}) {
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    const Result none = report(args + QStringList{QStringLiteral("--db"), db}, pdf);
    ASSERT_EQ(none.status, 0) << none.err.toStdString();
    EXPECT_FALSE(text(pdf).contains(QStringLiteral("Observed:")))
        << args.join(QLatin1Char(' ')).toStdString();
  }

  // A --db that is missing or not a database: status 1, one line, no report,
  // the file as it was.
  const QString notes = dir.filePath(QStringLiteral("notes.sqlite"));
  Write(notes, "not a database\n");
  for (const QString& bad : {dir.filePath(QStringLiteral("missing.sqlite")), notes}) {
    const QString pdf = dir.filePath(QStringLiteral("refused.pdf"));
    const Result refused = report(hochheide + QStringList{QStringLiteral("--db"), bad}, pdf);
    EXPECT_EQ(refused.status, 1) << bad.toStdString();
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("skyvane report: ")))
        << refused.err.toStdString();
    EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
  EXPECT_EQ(Bytes(notes), QByteArray("not a database\n"));
  // A default database that is not one: said on stderr, the report written.
  QFile::remove(data + QStringLiteral("/skyvane/observations.sqlite"));
  Write(data + QStringLiteral("/skyvane/observations.sqlite"), "not a database\n");
  const QString despite = dir.filePath(QStringLiteral("despite.pdf"));
  const Result warned = report(hochheide, despite);
  EXPECT_EQ(warned.status, 0) << warned.err.toStdString();
  EXPECT_TRUE(warned.err.startsWith(QStringLiteral("skyvane report: observations not shown: ")))
      << warned.err.toStdString();
  EXPECT_TRUE(QFile::exists(despite));
}

// Every "skyvane log" line of the README's section runs, in order, in a
// folder where the README's generator line has made the sample.
// The made-up meter file of tools/make_sqm_sample.py in dir (extra: its
// options); returns its path.
QString MakeMeterSample(const QString& dir, const QStringList& extra = {}) {
  const Result r =
      RunProgram(QStringLiteral("python3"),
                 QStringList{QStringLiteral(SKYVANE_SOURCE_DIR "/tools/make_sqm_sample.py"),
                             QStringLiteral("--out-dir"), dir} +
                     extra);
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  return r.out.trimmed();
}

// A meter file's readings as (UT, mag/arcsec^2), read here field by field.
std::vector<std::pair<QDateTime, double>> MeterReadings(const QString& path) {
  std::vector<std::pair<QDateTime, double>> out;
  for (const QByteArray& line : Bytes(path).split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split(';');
    QDateTime ut = QDateTime::fromString(QString::fromLatin1(fields[0].left(19)), Qt::ISODate);
    ut.setTimeZone(QTimeZone::utc());
    out.emplace_back(ut, fields[5].toDouble());
  }
  return out;
}

// The median of the readings from start to end (ISO UT texts, both
// included); NaN when none.
double MedianBetween(const std::vector<std::pair<QDateTime, double>>& readings,
                     const QString& start, const QString& end) {
  QDateTime from = QDateTime::fromString(start.left(19), Qt::ISODate);
  QDateTime to = QDateTime::fromString(end.left(19), Qt::ISODate);
  from.setTimeZone(QTimeZone::utc());
  to.setTimeZone(QTimeZone::utc());
  std::vector<double> within;
  for (const auto& [ut, value] : readings) {
    if (ut >= from && ut <= to) within.push_back(value);
  }
  if (within.empty()) return std::nan("");
  std::sort(within.begin(), within.end());
  const std::size_t n = within.size();
  return n % 2 == 1 ? within[n / 2] : 0.5 * (within[n / 2 - 1] + within[n / 2]);
}

// The limit a zenith reading implies, written out from the published
// relations: the look point 50 degrees high is brighter than the zenith by
// Krisciunas & Schaefer 1991 eq. 2 (X = (1 - 0.96 sin^2 Z)^-1/2, k = 0.2),
// and lm = 7.93 - 5 log10(10^(4.316 - V/5) + 1) (Schaefer 1990).
double LimitOfZenithReading(double zenith) {
  const double s = std::sin(40.0 * std::numbers::pi / 180.0);
  const double x = 1.0 / std::sqrt(1.0 - 0.96 * s * s);
  const double look = zenith + 0.2 * (x - 1.0) - 2.5 * std::log10(x);
  return 7.93 - 5.0 * std::log10(std::pow(10.0, 4.316 - look / 5.0) + 1.0);
}

// A meter's file imported with (or after) the sessions attaches its readings
// to the session at its site and night; log zhr --periods shows each
// period's median reading and the limit it implies beside the observer's;
// the same file again adds nothing.
TEST(LogCommand, MeterReadingsAttachToTheirSessionAndShowInThePeriods) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString meter = MakeMeterSample(dir.path());
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const Result in =
      Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db, meter} + files);
  ASSERT_EQ(in.status, 0) << in.err.toStdString();
  EXPECT_EQ(in.err, QString());
  EXPECT_TRUE(in.out.contains(QStringLiteral(" 97 sky-quality meter readings were stored.")))
      << in.out.toStdString();
  const std::vector<std::pair<QDateTime, double>> readings = MeterReadings(meter);
  ASSERT_EQ(readings.size(), 97u);
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*), MIN(session_id), MAX(session_id) FROM "
                                   "sky_readings")),
            QStringLiteral("97|1|1"));
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT MAX(version) FROM schema_migrations")),
            QStringLiteral("3"));

  const QStringList zhrArgs = {
      QStringLiteral("zhr"),      QStringLiteral("--db"), db,
      QStringLiteral("--shower"), QStringLiteral("PER"),  QStringLiteral("--periods")};
  const Result json = Log(zhrArgs + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8())
                              .object()
                              .value(QStringLiteral("periods"))
                              .toArray();
  ASSERT_EQ(rows.size(), 12);
  int withReading = 0;
  for (const QJsonValue& v : rows) {
    const QJsonObject o = v.toObject();
    SCOPED_TRACE(o.value(QStringLiteral("start")).toString().toStdString());
    if (o.value(QStringLiteral("sessionId")).toInt() != 1) {
      EXPECT_TRUE(o.value(QStringLiteral("sqm")).isNull());
      EXPECT_TRUE(o.value(QStringLiteral("sqmLm")).isNull());
      continue;
    }
    ++withReading;
    const double median = MedianBetween(readings, o.value(QStringLiteral("start")).toString(),
                                        o.value(QStringLiteral("end")).toString());
    EXPECT_NEAR(o.value(QStringLiteral("sqm")).toDouble(), median, 1e-9);
    EXPECT_NEAR(o.value(QStringLiteral("sqmLm")).toDouble(), LimitOfZenithReading(median), 1e-9);
  }
  EXPECT_EQ(withReading, 6);

  // The table: two more columns, the session's periods filled, the others "-".
  const Result table = Log(zhrArgs);
  ASSERT_EQ(table.status, 0) << table.err.toStdString();
  const QStringList lines = table.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 14);
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("    ZHR     SQM  lm(SQM)")))
      << lines[1].toStdString();
  const QJsonObject first = rows[0].toObject();
  const double sqm = first.value(QStringLiteral("sqm")).toDouble();
  EXPECT_TRUE(
      lines[2].contains(QStringLiteral("%1 %2")
                            .arg(sqm, 7, 'f', 2)
                            .arg(first.value(QStringLiteral("sqmLm")).toDouble(), 8, 'f', 2)))
      << lines[2].toStdString();
  EXPECT_TRUE(lines.last().contains(QStringLiteral("       -        -")))
      << lines.last().toStdString();

  const Result again = Log({QStringLiteral("import"), QStringLiteral("--db"), db, meter});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.contains(QStringLiteral("97 rows were already stored")))
      << again.out.toStdString();
  EXPECT_FALSE(again.out.contains(QStringLiteral("meter readings were stored")))
      << again.out.toStdString();
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sky_readings")), QStringLiteral("97"));
}

// Without readings in the log, log zhr --periods writes what it always did.
TEST(LogCommand, PeriodsWithoutMeterReadingsKeepTheirColumns) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  ASSERT_EQ(Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files).status,
            0);
  const QStringList zhrArgs = {
      QStringLiteral("zhr"),      QStringLiteral("--db"), db,
      QStringLiteral("--shower"), QStringLiteral("PER"),  QStringLiteral("--periods")};
  const Result table = Log(zhrArgs);
  EXPECT_TRUE(table.out.split(QLatin1Char('\n'))[1].endsWith(QStringLiteral("n     ZHR")));
  const Result json = Log(zhrArgs + QStringList{QStringLiteral("--json")});
  EXPECT_FALSE(json.out.contains(QStringLiteral("sqm")));
}

// A meter's file of another site or night, or a damaged one, is refused in
// one line and stores nothing; the files beside it go in.
TEST(LogCommand, MeterFileOfNoSessionIsRefusedWhole) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString meter = MakeMeterSample(dir.path());
  const QByteArray text = Bytes(meter);
  QByteArray otherNight = text;
  otherNight.replace("2026-08-1", "2026-09-1");
  QByteArray damaged = text;
  damaged.replace(";21.29\n", ";21,29\n");
  // 13 km north of session 1.
  const QString far = MakeMeterSample(dir.path() + QStringLiteral("/far"),
                                      {QStringLiteral("--lat"), QStringLiteral("52.5")});
  const struct {
    const char* name;
    QByteArray bytes;
    QString message;
  } kCases[] = {
      {"another site", Bytes(far),
       QStringLiteral(": no session in the database lies within 10 km of the meter's position "
                      "52.5000, 13.0660 with a night holding its readings (2026-08-12 19:00:00 "
                      "to 2026-08-13 03:00:00 UT); nothing was stored")},
      {"another night", otherNight,
       QStringLiteral(": no session in the database lies within 10 km of the meter's position "
                      "52.3830, 13.0660 with a night holding its readings (2026-09-12 19:00:00 "
                      "to 2026-09-13 03:00:00 UT); nothing was stored")},
      {"a damaged reading", damaged,
       QStringLiteral(":40: the reading \"21,29\" is not a number above 0 and up to 30")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString db = dir.filePath(QStringLiteral("%1.sqlite").arg(QLatin1String(c.name)));
    const QString path = dir.filePath(QStringLiteral("meter.dat"));
    Write(path, c.bytes);
    const Result r =
        Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db, path} + files);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, path + c.message + QStringLiteral("\n"));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sky_readings")), QStringLiteral("0"));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM sessions")), QStringLiteral("4"));
  }
}

// Readings of the meter beyond its session's night (local mean noon to
// noon) are left with a warning; the rest go in.
TEST(LogCommand, MeterReadingsOutsideTheNightAreLeftWithAWarning) {
  QTemporaryDir dir;
  const QStringList files = MakeSample(dir.path());
  const QString meter = MakeMeterSample(dir.path());
  // Local mean noon at Hochheide (13.0645 E) is 11:07:44 UT: a reading at
  // 10:55 UT belongs to the night of 12/13 August, one at 11:20 UT does not.
  Write(meter, Bytes(meter) +
                   "2026-08-13T10:55:00.000;2026-08-13T12:55:00.000;20.0;0;900.0;8.50\n"
                   "2026-08-13T11:20:00.000;2026-08-13T13:20:00.000;20.0;0;900.0;8.40\n");
  const QString db = dir.filePath(QStringLiteral("o.sqlite"));
  const Result r = Log(QStringList{QStringLiteral("import"), QStringLiteral("--db"), db} + files +
                       QStringList{meter});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, meter + QStringLiteral(": warning: 1 readings lie in no night of a session at "
                                          "this site and were not stored\n"));
  EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*), MAX(mag) FROM sky_readings WHERE ut > "
                                   "strftime('%s', '2026-08-13 10:00:00')")),
            QStringLiteral("1|8.5"));
}

TEST(LogCommand, EveryReadmeCommandLineRuns) {
  QFile readme(QStringLiteral(SKYVANE_SOURCE_DIR "/README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
  QTemporaryDir dir;
  int ran = 0;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (line.startsWith(QStringLiteral("python3 tools/make_vmdb_sample.py")) ||
        line.startsWith(QStringLiteral("python3 tools/make_profile_sample.py")) ||
        line.startsWith(QStringLiteral("python3 tools/make_sqm_sample.py"))) {
      words[1] = QStringLiteral(SKYVANE_SOURCE_DIR "/") + words[1];
      const Result r = RunProgram(QStringLiteral("/usr/bin/python3"), words.mid(1), dir.path());
      ASSERT_EQ(r.status, 0) << line.toStdString() << "\n" << r.err.toStdString();
      ++ran;
    } else if (line.startsWith(QStringLiteral("skyvane log "))) {
      // An optional "[--json]" runs without and with it.
      QStringList plain, optional;
      for (const QString& w : words.mid(1)) {
        if (w.startsWith(QLatin1Char('[')) && w.endsWith(QLatin1Char(']'))) {
          optional << w.mid(1, w.size() - 2);
        } else {
          plain << w;
        }
      }
      for (int withOptional = 0; withOptional <= (optional.isEmpty() ? 0 : 1); ++withOptional) {
        const QStringList args = withOptional != 0 ? plain + optional : plain;
        const Result r = RunProgram(QStringLiteral(SKYVANE_EXECUTABLE), args, dir.path());
        EXPECT_EQ(r.status, 0) << line.toStdString() << "\n" << r.err.toStdString();
        const int out = static_cast<int>(args.indexOf(QStringLiteral("--out")));
        if (out >= 0 && !args.contains(QStringLiteral("--json"))) {
          EXPECT_TRUE(QFile::exists(dir.filePath(args[out + 1]))) << line.toStdString();
        } else {
          EXPECT_FALSE(r.out.isEmpty()) << line.toStdString();
        }
      }
      ++ran;
    }
  }
  EXPECT_GE(ran, 7);
}

}  // namespace
