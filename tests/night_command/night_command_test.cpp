// "skyvane night" end to end: the times against PyEphem, the table, the JSON
// and the chart file telling the same night, and bad usage.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "grib_writer.h"

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct ReferenceNight {
  const char* place;
  double latDeg, lonEastDeg;
  int year, month, day;
  double raHours, decDeg;
  std::array<double, 11> jdUt;
};
const ReferenceNight kReference[] = {
#include "night_events_cases.inc"
};
constexpr const char* kEventNames[] = {
    "sunset",       "sunrise",      "civilDusk",        "civilDawn",
    "nauticalDusk", "nauticalDawn", "astronomicalDusk", "astronomicalDawn",
    "moonrise",     "moonset",      "radiantTransit"};

struct Result {
  int status = -1;
  QString out, err;
};

Result Skyvane(const QStringList& args) {
  // A data folder of the tests' own: no atlas the user imported.
  static const QTemporaryDir data;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), QStringList{QStringLiteral("night")} + args);
  Result r;
  if (!p.waitForFinished(60000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

double JdOf(const QString& iso) {
  const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
  return static_cast<double>(t.toSecsSinceEpoch()) / 86400.0 + 2440587.5;
}

QStringList PlaceArgs(const ReferenceNight& r) {
  return {QStringLiteral("--ra"),   QString::number(r.raHours, 'f', 4),
          QStringLiteral("--dec"),  QString::number(r.decDeg, 'f', 4),
          QStringLiteral("--date"), QStringLiteral("%1-%2-%3")
                                        .arg(r.year, 4, 10, QLatin1Char('0'))
                                        .arg(r.month, 2, 10, QLatin1Char('0'))
                                        .arg(r.day, 2, 10, QLatin1Char('0')),
          QStringLiteral("--lat"),  QString::number(r.latDeg, 'f', 4),
          QStringLiteral("--lon"),  QString::number(r.lonEastDeg, 'f', 4)};
}

// Every event of every reference night, through the command's JSON, within
// two minutes of PyEphem (null where PyEphem has none).
TEST(NightCommand, JsonTimesAgreeWithPyEphemWithinTwoMinutes) {
  for (const ReferenceNight& r : kReference) {
    SCOPED_TRACE(r.place);
    const Result run = Skyvane(PlaceArgs(r) << QStringLiteral("--json"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    for (size_t i = 0; i < 11; ++i) {
      const QJsonValue v = json.value(QLatin1String(kEventNames[i]));
      if (std::isnan(r.jdUt[i])) {
        EXPECT_TRUE(v.isNull()) << kEventNames[i] << " " << v.toString().toStdString();
      } else {
        ASSERT_TRUE(v.isString()) << kEventNames[i];
        EXPECT_NEAR(JdOf(v.toString()), r.jdUt[i], 2.0 / 1440.0) << kEventNames[i];
      }
    }
  }
}

// The README's Berlin night: the table's sunset, end of nautical twilight and moonrise
// (local clock of Europe/Berlin) are PyEphem's to two minutes, and the SVG
// written in the same run shows the JSON's total and best hour.
TEST(NightCommand, BerlinTableJsonAndSvgTellTheSameNight) {
  const ReferenceNight& berlin = kReference[0];
  ASSERT_STREQ(berlin.place, "Berlin, Perseids maximum");
  QTemporaryDir dir;
  const QString svg = dir.filePath(QStringLiteral("night.svg"));
  const QStringList base = {QStringLiteral("--shower"), QStringLiteral("PER"),
                            QStringLiteral("--date"),   QStringLiteral("2026-08-12"),
                            QStringLiteral("--lat"),    QStringLiteral("52.5"),
                            QStringLiteral("--lon"),    QStringLiteral("13.4"),
                            QStringLiteral("--tz"),     QStringLiteral("Europe/Berlin")};
  const Result table = Skyvane(base + QStringList{QStringLiteral("--out"), svg, QStringLiteral("--table")});
  ASSERT_EQ(table.status, 0) << table.err.toStdString();
  const Result json = Skyvane(base + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonObject j = QJsonDocument::fromJson(json.out.toUtf8()).object();

  // Table lines such as "sunset  20:38 (18:38 UT)": the UT clock against PyEphem.
  const auto tableUt = [&](const char* label) {
    const QRegularExpression re(QStringLiteral("%1\\s+\\d\\d:\\d\\d \\((\\d\\d):(\\d\\d) UT\\)")
                                    .arg(QLatin1String(label)));
    const QRegularExpressionMatch m = re.match(table.out);
    EXPECT_TRUE(m.hasMatch()) << label;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
  };
  const auto referenceUt = [](double jd) {
    const double minutes = std::fmod((jd - 0.5) * 1440.0, 1440.0);
    return minutes;
  };
  const struct {
    const char* label;
    size_t index;
  } checks[] = {{"sunset", 0}, {"nautical dusk", 4}, {"moonrise", 8}};
  for (const auto& c : checks) {
    double diff = tableUt(c.label) - referenceUt(berlin.jdUt[c.index]);
    diff -= 1440.0 * std::round(diff / 1440.0);
    EXPECT_LE(std::fabs(diff), 2.0) << c.label;
  }

  // Table rows and JSON steps: same count, same rates.
  const QJsonArray steps = j.value(QStringLiteral("steps")).toArray();
  const QRegularExpression row(QStringLiteral("^\\d\\d:\\d\\d  \\d\\d:\\d\\d .* ([0-9.]+)$"),
                               QRegularExpression::MultilineOption);
  QRegularExpressionMatchIterator it = row.globalMatch(table.out);
  qsizetype rows = 0;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    ASSERT_LT(rows, steps.size());
    EXPECT_NEAR(m.captured(1).toDouble(),
                steps[rows].toObject().value(QStringLiteral("hourlyRate")).toDouble(), 0.051)
        << rows;
    ++rows;
  }
  EXPECT_EQ(rows, steps.size());
  EXPECT_GT(rows, 50);

  // The chart: total and best hour as the JSON gives them.
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svgText = QString::fromUtf8(file.readAll());
  const double total = j.value(QStringLiteral("expectedTotal")).toDouble();
  EXPECT_GT(total, 50.0);
  EXPECT_TRUE(svgText.contains(QStringLiteral("Expected total: %1 meteors").arg(total, 0, 'f', 0)));
  const QDateTime best =
      QDateTime::fromString(j.value(QStringLiteral("bestHour")).toString(), Qt::ISODate)
          .toTimeZone(QTimeZone("Europe/Berlin"));
  EXPECT_TRUE(svgText.contains(
      QStringLiteral("Best hour around %1").arg(best.toString(QStringLiteral("HH:mm")))))
      << best.toString().toStdString();
  EXPECT_TRUE(table.out.contains(QStringLiteral("expected total: %1 meteors").arg(total, 0, 'f', 0)));
}

TEST(NightCommand, LocalTimesFollowTheZone) {
  const QStringList base = {QStringLiteral("--ra"),   QStringLiteral("3.2"),
                            QStringLiteral("--dec"),  QStringLiteral("58"),
                            QStringLiteral("--date"), QStringLiteral("2026-08-12"),
                            QStringLiteral("--lat"),  QStringLiteral("52.5"),
                            QStringLiteral("--lon"),  QStringLiteral("13.4"),
                            QStringLiteral("--json")};
  struct Case {
    QStringList zone;
    double offsetSeconds;
    const char* suffix;
  };
  const Case cases[] = {{{QStringLiteral("--tz"), QStringLiteral("Europe/Berlin")}, 7200.0, "+02:00"},
                        {{QStringLiteral("--zone"), QStringLiteral("-5.5")}, -19800.0, "-05:30"},
                        {{}, 13.4 * 240.0, ""}};
  for (const Case& c : cases) {
    const Result run = Skyvane(base + c.zone);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonObject first = j.value(QStringLiteral("steps")).toArray().first().toObject();
    const QString ut = first.value(QStringLiteral("ut")).toString();
    QString local = first.value(QStringLiteral("local")).toString();
    EXPECT_TRUE(local.endsWith(QLatin1String(c.suffix))) << local.toStdString();
    local.chop(static_cast<qsizetype>(std::strlen(c.suffix)));
    const double diffSeconds =
        (JdOf(local + QStringLiteral("Z")) - JdOf(ut)) * 86400.0 - c.offsetSeconds;
    EXPECT_LE(std::fabs(diffSeconds), 1.0) << local.toStdString();
    // Rows fall on whole steps of the local clock.
    EXPECT_TRUE(local.mid(14, 5).endsWith(QLatin1String("0:00"))) << local.toStdString();
  }
}

TEST(NightCommand, TypedRadiantRatesReadAsPercentOfZhr) {
  const Result run = Skyvane(PlaceArgs(kReference[0]) << QStringLiteral("--json"));
  ASSERT_EQ(run.status, 0);
  const QJsonObject j = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(j.value(QStringLiteral("rateUnit")).toString(), QStringLiteral("% of ZHR"));
  double best = 0.0;
  for (const QJsonValue& s : j.value(QStringLiteral("steps")).toArray()) {
    best = std::fmax(best, s.toObject().value(QStringLiteral("hourlyRate")).toDouble());
  }
  EXPECT_GT(best, 50.0);
  EXPECT_LE(best, 100.0);
}

TEST(NightCommand, BadUsageIsOneLineAndStatusTwo) {
  const QStringList ok = {QStringLiteral("--shower"), QStringLiteral("PER"),
                          QStringLiteral("--date"),   QStringLiteral("2026-08-12"),
                          QStringLiteral("--lat"),    QStringLiteral("52.5"),
                          QStringLiteral("--lon"),    QStringLiteral("13.4")};
  struct Case {
    QStringList args;
    const char* mentions;
  };
  const auto without = [&](const QString& name) {
    QStringList a = ok;
    const qsizetype i = a.indexOf(name);
    a.remove(i, 2);
    return a;
  };
  const Case cases[] = {
      {without(QStringLiteral("--date")), "--date"},
      {without(QStringLiteral("--lat")), "--lat"},
      {without(QStringLiteral("--shower")), "--shower"},
      {ok + QStringList{QStringLiteral("--lat"), QStringLiteral("50")}, "twice"},
      {without(QStringLiteral("--lat")) + QStringList{QStringLiteral("--lat"), QStringLiteral("91")}, "--lat"},
      {ok + QStringList{QStringLiteral("--ra"), QStringLiteral("3")}, "--shower"},
      {ok + QStringList{QStringLiteral("--tz"), QStringLiteral("Mars/Olympus")}, "Mars/Olympus"},
      {ok + QStringList{QStringLiteral("--tz"), QStringLiteral("Europe/Berlin"), QStringLiteral("--zone"), QStringLiteral("1")}, "--zone"},
      {ok + QStringList{QStringLiteral("--zone"), QStringLiteral("15")}, "--zone"},
      {ok + QStringList{QStringLiteral("--step"), QStringLiteral("0")}, "--step"},
      {ok + QStringList{QStringLiteral("--lm"), QStringLiteral("8.5")}, "--lm"},
      {ok + QStringList{QStringLiteral("--out"), QStringLiteral("night.txt")}, "night.txt"},
      {ok + QStringList{QStringLiteral("--table"), QStringLiteral("--json")}, "--json"},
      {without(QStringLiteral("--shower")) + QStringList{QStringLiteral("--shower"), QStringLiteral("PRX")}, "PRX"},
      {without(QStringLiteral("--date")) + QStringList{QStringLiteral("--date"), QStringLiteral("2026-02-30")}, "--date"},
  };
  for (const Case& c : cases) {
    const Result run = Skyvane(c.args);
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QLatin1String("skyvane night: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.mentions))) << run.err.toStdString();
  }
}

TEST(NightCommand, UnwritableChartIsAFailureWithStatusOne) {
  const Result run = Skyvane(PlaceArgs(kReference[0])
                          << QStringLiteral("--out") << QStringLiteral("/nonexistent-dir/n.png"));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QLatin1String("/nonexistent-dir/n.png"))) << run.err.toStdString();
}
}  // namespace

namespace {
QString Tool(const QString& program, const QStringList& args, int* status = nullptr) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  if (status != nullptr) *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

Result Report(const QStringList& args) {
  QProcess p;
  // In the sanitizer build, LeakSanitizer's exit-time scan of this process
  // crashes inside the sanitizer runtime (GCC 12's, reading a dynamic TLS
  // block of a library Qt loads for the PDF and SVG work: "Tracer caught
  // signal 11"), which would turn a finished report into exit status 1.
  // Address and undefined-behaviour checks stay on; only that scan is off.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
  p.setProcessEnvironment(environment);
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), QStringList{QStringLiteral("report")} + args);
  Result r;
  if (!p.waitForFinished(60000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

const QStringList kBerlinPerseids = {QStringLiteral("--shower"), QStringLiteral("PER"),
                                     QStringLiteral("--date"),   QStringLiteral("2026-08-12"),
                                     QStringLiteral("--lat"),    QStringLiteral("52.5"),
                                     QStringLiteral("--lon"),    QStringLiteral("13.4"),
                                     QStringLiteral("--tz"),     QStringLiteral("Europe/Berlin")};

// The night's page that pdftoppm renders, with the shower, the place and the
// best hour as text, every font embedded; then the night's chart on a page
// of its own; then the season's chart and the season's table with the best
// night of "skyvane season".
TEST(ReportCommand, NightPageWithShowerPlaceAndBestHourThenSeasonPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  const Result run = Report(kBerlinPerseids + QStringList{QStringLiteral("--rates"), QStringLiteral("--moon"),
                                                          QStringLiteral("--paper"), QStringLiteral("a4"),
                                                          QStringLiteral("--out"), pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
  const QString seasonPage =
      Tool(QStringLiteral("pdftotext"),
           {QStringLiteral("-f"), QStringLiteral("3"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(seasonPage.contains(QStringLiteral("The season at one place: Perseids (PER)"))) << seasonPage.toStdString();
  QProcess season;
  season.start(QStringLiteral(SKYVANE_EXECUTABLE),
               {QStringLiteral("season"), QStringLiteral("--shower"), QStringLiteral("PER"),
                QStringLiteral("--year"), QStringLiteral("2026"), QStringLiteral("--lat"),
                QStringLiteral("52.5"), QStringLiteral("--lon"), QStringLiteral("13.4"),
                QStringLiteral("--tz"), QStringLiteral("Europe/Berlin"), QStringLiteral("--json")});
  ASSERT_TRUE(season.waitForFinished(60000));
  ASSERT_EQ(season.exitCode(), 0) << season.readAllStandardError().toStdString();
  const QString bestNight = QJsonDocument::fromJson(season.readAllStandardOutput())
                                .object()
                                .value(QStringLiteral("bestNight"))
                                .toString();
  EXPECT_FALSE(bestNight.isEmpty());
  EXPECT_TRUE(seasonPage.contains(QStringLiteral("Best night: ") + bestNight)) << seasonPage.toStdString();

  int status = -1;
  Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                    pdf, dir.filePath(QStringLiteral("page"))},
       &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("page-1.png"))));

  const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Perseids (PER)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("52.50° N, 13.40° E"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("IMO Meteor Shower Calendar"))) << text.toStdString();
  // The best hour as "skyvane night --json" gives it, on the local clock.
  const Result json = Skyvane(kBerlinPerseids + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(json.status, 0);
  const QDateTime best = QDateTime::fromString(
                             QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("bestHour")).toString(),
                             Qt::ISODate)
                             .toTimeZone(QTimeZone("Europe/Berlin"));
  EXPECT_TRUE(text.contains(QStringLiteral("Best hour: %1").arg(best.toString(QStringLiteral("HH:mm")))))
      << text.toStdString();
  for (const char* planet : {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"}) {
    EXPECT_TRUE(text.contains(QLatin1String(planet))) << planet;
  }

  // pdffonts: a header of two lines, then one line per font ending in
  // "emb sub uni object ID" columns; every font embedded.
  const QStringList fonts = Tool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(fonts.size(), 2);
  for (qsizetype i = 2; i < fonts.size(); ++i) {
    const QStringList cols = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5);
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << fonts[i].toStdString();
  }
}

// The words of a page as pdftotext -bbox gives them: each word's text and
// its box's height in points (the font's ascent plus descent at its size).
std::vector<std::pair<QString, double>> WordHeights(const QString& pdf, int page) {
  const QString boxes =
      Tool(QStringLiteral("pdftotext"),
           {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re"));
  std::vector<std::pair<QString, double>> words;
  for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words.emplace_back(m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble());
  }
  return words;
}

// The night's chart and the season's stand on landscape pages of their own,
// and every text of them is at least 8 points high at print size, on A4 as
// on Letter, with a
// cloud forecast's attribution (the chart's smallest text) among them. The
// measure: pdftotext's word boxes against the box of a word set at 8 points
// in the same font, the ephemeris table's "Mercury" on the night's page.
TEST(ReportCommand, TheChartsTextsAreAtLeast8PointsAtPrintSize) {
  QTemporaryDir dir;
  // Half-covered skies over Berlin through the night: the chart's band of
  // clouds and its attribution.
  TestCloudGrid grid;
  grid.northDeg = 54.0;
  grid.westDeg = 12.0;
  grid.stepDeg = 0.25;
  grid.ni = 13;
  grid.nj = 13;
  std::vector<TestCloudStep> steps;
  for (long h = 0; h <= 48; h += 6) {
    TestCloudStep step;
    step.stepHours = h;
    step.percent = [](double, double) { return 50.0; };
    steps.push_back(step);
  }
  const QString clouds = dir.filePath(QStringLiteral("berlin.grib2"));
  ASSERT_TRUE(WriteBytes(clouds.toStdString(), CloudGribBytes(grid, steps)));
  for (const QString& paper : {QStringLiteral("a4"), QStringLiteral("letter")}) {
    const QString pdf = dir.filePath(paper + QStringLiteral(".pdf"));
    const Result run =
        Report(kBerlinPerseids + QStringList{QStringLiteral("--rates"), QStringLiteral("--clouds"),
                                             clouds, QStringLiteral("--paper"), paper,
                                             QStringLiteral("--out"), pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString info =
        Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("2"),
                                         QStringLiteral("-l"), QStringLiteral("2"), pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(Page\s+2 size:\s+([0-9.]+) x ([0-9.]+) pts)"))
            .match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << info.toStdString();

    double eightPoints = 0.0;
    for (const auto& [text, height] : WordHeights(pdf, 1)) {
      if (text == QStringLiteral("Mercury")) eightPoints = height;
    }
    ASSERT_GT(eightPoints, 7.0);
    const std::vector<std::pair<QString, double>> chart = WordHeights(pdf, 2);
    ASSERT_GT(chart.size(), 50u);
    bool titled = false;
    for (const auto& [text, height] : chart) {
      titled = titled || text == QStringLiteral("Perseids");
      EXPECT_GE(height, eightPoints - 0.01) << paper.toStdString() << ": " << text.toStdString();
    }
    EXPECT_TRUE(titled);
    bool rateAxis = false;
    for (const auto& [text, height] : chart)
      rateAxis = rateAxis || text == QStringLiteral("Hourly");
    EXPECT_TRUE(rateAxis);
    bool attributed = false;
    for (const auto& [text, height] : chart)
      attributed = attributed || text == QStringLiteral("ECMWF");
    EXPECT_TRUE(attributed);
    // The season's chart, the page after: its day numbers are its smallest
    // text.
    const std::vector<std::pair<QString, double>> season = WordHeights(pdf, 3);
    ASSERT_GT(season.size(), 50u);
    bool dayNumbers = false;
    for (const auto& [text, height] : season) {
      dayNumbers = dayNumbers || text == QStringLiteral("24");
      EXPECT_GE(height, eightPoints - 0.01) << paper.toStdString() << ": " << text.toStdString();
    }
    EXPECT_TRUE(dayNumbers);
    // The night's page holds no chart any more: its rate axis ("Hourly
    // rate") stands on the chart's page alone.
    bool axis = false;
    for (const auto& [text, height] : WordHeights(pdf, 1))
      axis = axis || text == QStringLiteral("Hourly");
    EXPECT_FALSE(axis);
  }
}

TEST(ReportCommand, LetterPaperAndBadUsage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
  const Result run = Report(kBerlinPerseids + QStringList{QStringLiteral("--paper"), QStringLiteral("letter"),
                                                          QStringLiteral("--out"), pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792 pts (letter)")));

  const QStringList bad[] = {
      kBerlinPerseids,
      kBerlinPerseids + QStringList{QStringLiteral("--out"), dir.filePath(QStringLiteral("r.png"))},
      kBerlinPerseids + QStringList{QStringLiteral("--paper"), QStringLiteral("a3"), QStringLiteral("--out"), pdf},
      kBerlinPerseids + QStringList{QStringLiteral("--table"), QStringLiteral("--out"), pdf},
  };
  for (const QStringList& args : bad) {
    const Result r = Report(args);
    EXPECT_EQ(r.status, 2) << args.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(QLatin1String("skyvane report: "))) << r.err.toStdString();
  }
  const Result unwritable =
      Report(kBerlinPerseids + QStringList{QStringLiteral("--out"), QStringLiteral("/nonexistent-dir/r.pdf")});
  EXPECT_EQ(unwritable.status, 1) << unwritable.err.toStdString();
}
// The night at Berlin (Perseids, 2026-08-12): the rate tapers
// through both twilights with no step, rising in the evening from before
// nautical dusk and falling in the morning from astronomical dawn; the best
// hour lies at the end of the dark night, not in nautical twilight.
TEST(NightCommand, BerlinRatesTaperThroughTwilightWithoutAStep) {
  const Result run =
      Skyvane({QStringLiteral("--shower"), QStringLiteral("PER"), QStringLiteral("--date"),
               QStringLiteral("2026-08-12"), QStringLiteral("--lat"), QStringLiteral("52.5"),
               QStringLiteral("--lon"), QStringLiteral("13.4"), QStringLiteral("--tz"),
               QStringLiteral("Europe/Berlin"), QStringLiteral("--step"), QStringLiteral("5"),
               QStringLiteral("--json")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject j = QJsonDocument::fromJson(run.out.toUtf8()).object();
  const QJsonArray steps = j.value(QStringLiteral("steps")).toArray();
  ASSERT_GT(steps.size(), 100);
  std::vector<double> rate, sun, jd;
  for (const QJsonValue& v : steps) {
    const QJsonObject s = v.toObject();
    rate.push_back(s.value(QStringLiteral("hourlyRate")).toDouble());
    sun.push_back(s.value(QStringLiteral("sunAltitudeDeg")).toDouble());
    jd.push_back(JdOf(s.value(QStringLiteral("ut")).toString()));
  }
  // No step of the rate larger than twice the larger of its neighbouring
  // steps (a tenth of a meteor per hour allowed for rounding): today's gate
  // at -12 degrees jumped from 0 to 39 and from 91 to 0.
  for (size_t i = 1; i + 2 < rate.size(); ++i) {
    const double step = std::fabs(rate[i + 1] - rate[i]);
    const double neighbours =
        std::fmax(std::fabs(rate[i] - rate[i - 1]), std::fabs(rate[i + 2] - rate[i + 1]));
    EXPECT_LE(step, 2.0 * neighbours + 0.1) << "row " << i << " sun " << sun[i];
  }
  const double nauticalDusk = JdOf(j.value(QStringLiteral("nauticalDusk")).toString());
  const double astronomicalDusk = JdOf(j.value(QStringLiteral("astronomicalDusk")).toString());
  const double astronomicalDawn = JdOf(j.value(QStringLiteral("astronomicalDawn")).toString());
  const double nauticalDawn = JdOf(j.value(QStringLiteral("nauticalDawn")).toString());
  const auto rateAt = [&](double at) {
    size_t best = 0;
    for (size_t i = 0; i < jd.size(); ++i) {
      if (std::fabs(jd[i] - at) < std::fabs(jd[best] - at)) best = i;
    }
    return rate[best];
  };
  // The evening: already some meteors at nautical dusk, far fewer than at
  // the end of astronomical twilight, and rising all through it.
  EXPECT_GT(rateAt(nauticalDusk), 1.0);
  EXPECT_LT(rateAt(nauticalDusk), 0.5 * rateAt(astronomicalDusk));
  for (size_t i = 0; i + 1 < jd.size(); ++i) {
    if (jd[i] >= nauticalDusk && jd[i + 1] <= astronomicalDusk) {
      EXPECT_GT(rate[i + 1], rate[i]);
    }
    // (Right after astronomical dawn the radiant's climb still about
    // balances the first light.)
    if (jd[i] >= astronomicalDawn + 10.0 / 1440.0 && jd[i + 1] <= nauticalDawn) {
      EXPECT_LT(rate[i + 1], rate[i]);
    }
  }
  // The morning: falling through astronomical twilight to under a third of
  // the best rate at nautical dawn, nothing at sunrise.
  const double bestRate = j.value(QStringLiteral("bestHourRate")).toDouble();
  EXPECT_LT(rateAt(nauticalDawn), bestRate / 3.0);
  EXPECT_EQ(rate.back(), 0.0);
  // The best hour: at the end of the dark night (today: 04:12, an hour after
  // astronomical dawn, the last row before the gate).
  const double best = JdOf(j.value(QStringLiteral("bestHour")).toString());
  EXPECT_LT(best, astronomicalDawn + 10.0 / 1440.0);
  EXPECT_GT(best, astronomicalDawn - 60.0 / 1440.0);
}

// Two meters' readings: the rows of the dark night (the Sun below -18
// degrees, the Moon down) differ by r^(lm - lm') exactly, and the total is
// smaller under the brighter sky.
TEST(NightCommand, ABrighterSkyGivesFewerMeteorsByRToTheLimitsDifference) {
  const QStringList base = {
      QStringLiteral("--shower"),   QStringLiteral("PER"),   QStringLiteral("--date"),
      QStringLiteral("2026-08-12"), QStringLiteral("--lat"), QStringLiteral("52.5"),
      QStringLiteral("--lon"),      QStringLiteral("13.4"),  QStringLiteral("--json")};
  const Result city = Skyvane(base + QStringList{QStringLiteral("--sqm"), QStringLiteral("18.5")});
  const Result country =
      Skyvane(base + QStringList{QStringLiteral("--sqm"), QStringLiteral("21.5")});
  ASSERT_EQ(city.status, 0) << city.err.toStdString();
  ASSERT_EQ(country.status, 0) << country.err.toStdString();
  const QJsonObject c = QJsonDocument::fromJson(city.out.toUtf8()).object();
  const QJsonObject k = QJsonDocument::fromJson(country.out.toUtf8()).object();
  EXPECT_EQ(c.value(QStringLiteral("skySource")).toString(), QStringLiteral("sqm"));
  EXPECT_DOUBLE_EQ(c.value(QStringLiteral("skyBrightness")).toDouble(), 18.5);
  const QJsonArray cs = c.value(QStringLiteral("steps")).toArray();
  const QJsonArray ks = k.value(QStringLiteral("steps")).toArray();
  ASSERT_EQ(cs.size(), ks.size());
  int32_t dark = 0;
  double ratio = 0.0;  // the same at every dark row
  for (qsizetype i = 0; i < cs.size(); ++i) {
    const QJsonObject a = cs[i].toObject();
    const QJsonObject b = ks[i].toObject();
    if (a.value(QStringLiteral("sunAltitudeDeg")).toDouble() > -18.5 ||
        a.value(QStringLiteral("moonAltitudeDeg")).toDouble() > -1.0) {
      continue;
    }
    const double lmA = a.value(QStringLiteral("limitingMagnitude")).toDouble();
    const double lmB = b.value(QStringLiteral("limitingMagnitude")).toDouble();
    // r 2.2 for the Perseids; the limits are written to two decimals (the
    // factor then to 1 %), the rates to three.
    const double rateA = a.value(QStringLiteral("hourlyRate")).toDouble();
    const double rateB = b.value(QStringLiteral("hourlyRate")).toDouble();
    EXPECT_NEAR(rateA, rateB * std::pow(2.2, lmA - lmB), 0.01 * rateA + 0.002);
    if (dark == 0) ratio = rateA / rateB;
    EXPECT_NEAR(rateA / rateB, ratio, 1e-3 * ratio);
    EXPECT_LT(lmA, lmB - 1.5);
    ++dark;
  }
  EXPECT_GT(dark, 10);
  // Over the whole night the factor is a little nearer 1 (twilight dims a
  // bright sky relatively less), within 30 % of the dark rows' one.
  const double totalRatio = c.value(QStringLiteral("expectedTotal")).toDouble() /
                            k.value(QStringLiteral("expectedTotal")).toDouble();
  EXPECT_GT(totalRatio, ratio);
  EXPECT_LT(totalRatio, 1.3 * ratio);
  // --lm with --sqm: bad usage, saying which would win.
  const Result both = Skyvane(base + QStringList{QStringLiteral("--sqm"), QStringLiteral("18.5"),
                                                 QStringLiteral("--lm"), QStringLiteral("6")});
  EXPECT_EQ(both.status, 2);
  EXPECT_TRUE(both.err.contains(QStringLiteral("--lm would win over --sqm")))
      << both.err.toStdString();
}

}  // namespace

namespace {

// Berlin as GeoNames' cities500 gives it (geonameid 2950159): 52.52437 N,
// 13.41053 E, Europe/Berlin.
const QStringList kBerlinByHand = {QStringLiteral("--lat"), QStringLiteral("52.52437"),
                                   QStringLiteral("--lon"), QStringLiteral("13.41053"),
                                   QStringLiteral("--tz"),  QStringLiteral("Europe/Berlin")};

// --place fills the site and the clock: the night of "--place Berlin" is the
// night of Berlin's coordinates and zone typed by hand, table and JSON alike;
// --tz given beside --place is the clock.
TEST(NightCommand, PlaceGivesTheNightOfItsCoordinatesAndZone) {
  const QStringList base = {QStringLiteral("--shower"), QStringLiteral("PER"),
                            QStringLiteral("--date"), QStringLiteral("2026-08-12")};
  for (const QString& output : {QStringLiteral("--table"), QStringLiteral("--json")}) {
    const Result byName =
        Skyvane(base + QStringList{QStringLiteral("--place"), QStringLiteral("Berlin"), output});
    const Result byHand = Skyvane(base + kBerlinByHand + QStringList{output});
    ASSERT_EQ(byName.status, 0) << byName.err.toStdString();
    ASSERT_EQ(byHand.status, 0) << byHand.err.toStdString();
    EXPECT_GT(byName.out.size(), 1000);
    EXPECT_EQ(byName.out, byHand.out);
    EXPECT_TRUE(byName.err.isEmpty()) << byName.err.toStdString();
  }
  const Result utcByName = Skyvane(
      base + QStringList{QStringLiteral("--place"), QStringLiteral("berlin, de"),
                         QStringLiteral("--tz"), QStringLiteral("UTC"), QStringLiteral("--json")});
  QStringList byHandUtc = kBerlinByHand;
  byHandUtc[5] = QStringLiteral("UTC");
  const Result utcByHand = Skyvane(base + byHandUtc + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(utcByName.status, 0) << utcByName.err.toStdString();
  EXPECT_EQ(utcByName.out, utcByHand.out);
  EXPECT_TRUE(utcByName.out.contains(QStringLiteral("\"timeZone\": \"UTC\"")));
}

// The heading and the JSON name the place nearest the site: at Potsdam's own
// coordinates (cities500: 52.39886 N, 13.06566 E) that is Potsdam itself; a
// few kilometres off, the distance and the compass point from the place.
TEST(NightCommand, HeadingAndJsonNameTheNearestPlace) {
  const QStringList base = {QStringLiteral("--shower"), QStringLiteral("PER"),
                            QStringLiteral("--date"),   QStringLiteral("2026-08-12"),
                            QStringLiteral("--lat"),    QStringLiteral("52.39886"),
                            QStringLiteral("--lon"),    QStringLiteral("13.06566")};
  const Result table = Skyvane(base);
  ASSERT_EQ(table.status, 0) << table.err.toStdString();
  EXPECT_EQ(table.out.split(QLatin1Char('\n')).value(1),
            QStringLiteral("at Potsdam, Brandenburg, DE (GeoNames, CC BY 4.0)"));
  const Result json = Skyvane(base + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonObject nearest = QJsonDocument::fromJson(json.out.toUtf8())
                                  .object()
                                  .value(QStringLiteral("nearestPlace"))
                                  .toObject();
  EXPECT_EQ(nearest.value(QStringLiteral("name")).toString(), QStringLiteral("Potsdam"));
  EXPECT_EQ(nearest.value(QStringLiteral("region")).toString(), QStringLiteral("Brandenburg"));
  EXPECT_EQ(nearest.value(QStringLiteral("country")).toString(), QStringLiteral("DE"));
  EXPECT_EQ(nearest.value(QStringLiteral("distanceKm")).toDouble(), 0.0);
  EXPECT_EQ(nearest.value(QStringLiteral("source")).toString(),
            QStringLiteral("GeoNames, CC BY 4.0"));

  // 80 degrees south lies far from any place: the line says how far and
  // from which way.
  const Result south =
      Skyvane({QStringLiteral("--shower"), QStringLiteral("PER"), QStringLiteral("--date"),
               QStringLiteral("2026-08-12"), QStringLiteral("--lat"), QStringLiteral("-80"),
               QStringLiteral("--lon"), QStringLiteral("0")});
  ASSERT_EQ(south.status, 0) << south.err.toStdString();
  EXPECT_TRUE(
      QRegularExpression(
          QStringLiteral("^\\d+ km (N|NNE|NE|ENE|E|ESE|SE|SSE|S|SSW|SW|WSW|W|WNW|NW|NNW) of .+, "
                         "[A-Z][A-Z] \\(GeoNames, CC BY 4.0\\)$"))
          .match(south.out.split(QLatin1Char('\n')).value(1))
          .hasMatch())
      << south.out.toStdString();
}

TEST(NightCommand, BadPlacesAreOneLineAndStatusTwo) {
  const QStringList base = {QStringLiteral("--shower"), QStringLiteral("PER"),
                            QStringLiteral("--date"), QStringLiteral("2026-08-12")};
  struct Case {
    QStringList args;
    std::vector<const char*> mentions;
  };
  const Case cases[] = {
      {{QStringLiteral("--place"), QStringLiteral("Berlin"), QStringLiteral("--lat"),
        QStringLiteral("52")},
       {"--place", "--lat"}},
      {{QStringLiteral("--place"), QStringLiteral("Berlin"), QStringLiteral("--lon"),
        QStringLiteral("13")},
       {"--place", "--lon"}},
      {{QStringLiteral("--place"), QStringLiteral("Springfield")},
       {"unclear", "Springfield, Missouri, US (166810 people)", "Springfield, Massachusetts, US"}},
      {{QStringLiteral("--place"), QStringLiteral("Berlln")}, {"'Berlln'", "Berlin, DE"}},
      {{QStringLiteral("--place"), QStringLiteral("Potsdam, FR")}, {"Potsdam, Brandenburg, DE"}},
      {{QStringLiteral("--place"), QString()}, {"--place", "empty"}},
      {{QStringLiteral("--place"), QStringLiteral("Berlin"), QStringLiteral("--place"),
        QStringLiteral("Paris")},
       {"--place", "twice"}},
  };
  for (const Case& c : cases) {
    const Result run = Skyvane(base + c.args);
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QLatin1String("skyvane night: "))) << run.err.toStdString();
    for (const char* m : c.mentions)
      EXPECT_TRUE(run.err.contains(QString::fromUtf8(m))) << run.err.toStdString();
  }
}

}  // namespace
