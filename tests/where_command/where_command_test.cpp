// "skyvane where" end to end: the ranked sites against "skyvane night" at
// each of them, their distances and bearings against an independent
// great-circle formula, the table, and bad usage.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <iterator>

#include "grib_writer.h"

namespace {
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
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), args);
  Result r;
  if (!p.waitForFinished(120000)) return r;
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

QJsonObject JsonOf(const Result& r) { return QJsonDocument::fromJson(r.out.toUtf8()).object(); }

const QStringList kBerlinPerseids = {
    QStringLiteral("where"),  QStringLiteral("--shower"),   QStringLiteral("PER"),
    QStringLiteral("--date"), QStringLiteral("2026-08-12"), QStringLiteral("--place"),
    QStringLiteral("Berlin"), QStringLiteral("--radius"),   QStringLiteral("150")};

constexpr double kPi = 3.141592653589793;
constexpr double kEarthRadiusKm = 6371.0088;

// Great-circle distance by the spherical law of cosines, and the initial
// course (Sinnott's atan2 form), for comparison with the program's haversine.
double Distance(double lat1, double lon1, double lat2, double lon2) {
  const double k = kPi / 180.0;
  const double c = std::sin(lat1 * k) * std::sin(lat2 * k) +
                   std::cos(lat1 * k) * std::cos(lat2 * k) * std::cos((lon2 - lon1) * k);
  return kEarthRadiusKm * std::acos(std::min(1.0, c));
}
double Bearing(double lat1, double lon1, double lat2, double lon2) {
  const double k = kPi / 180.0;
  const double y = std::sin((lon2 - lon1) * k) * std::cos(lat2 * k);
  const double x = std::cos(lat1 * k) * std::sin(lat2 * k) -
                   std::sin(lat1 * k) * std::cos(lat2 * k) * std::cos((lon2 - lon1) * k);
  return std::fmod(std::atan2(y, x) / k + 360.0, 360.0);
}

// "skyvane night" at a site with the sky "where" listed for it.
QJsonObject NightAt(const QJsonObject& site, const QStringList& sky) {
  return JsonOf(Skyvane(
      QStringList{QStringLiteral("night"), QStringLiteral("--shower"), QStringLiteral("PER"),
                  QStringLiteral("--date"), QStringLiteral("2026-08-12"), QStringLiteral("--lat"),
                  QString::number(site.value(QStringLiteral("latitude")).toDouble(), 'f', 5),
                  QStringLiteral("--lon"),
                  QString::number(site.value(QStringLiteral("longitude")).toDouble(), 'f', 5),
                  QStringLiteral("--tz"), QStringLiteral("Europe/Berlin"),
                  QStringLiteral("--json")} +
      sky));
}
}  // namespace

// Ten sites, one per nearest place, best first, within the radius, each
// darker than Berlin by the estimate, each total and best hour what "night"
// gives there with the listed sky (--sqm, the estimate rounded to 0.01).
TEST(WhereCommand, BerlinTenSitesDarkerThanHomeEachTheNightThere) {
  const Result run = Skyvane(kBerlinPerseids + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject doc = JsonOf(run);
  const QJsonObject home = doc.value(QStringLiteral("home")).toObject();
  EXPECT_EQ(home.value(QStringLiteral("name")).toString(), QStringLiteral("Berlin, DE"));
  EXPECT_EQ(home.value(QStringLiteral("skySource")).toString(), QStringLiteral("estimate"));
  EXPECT_GT(doc.value(QStringLiteral("sitesRanked")).toInt(), 15000);
  const QJsonArray sites = doc.value(QStringLiteral("sites")).toArray();
  ASSERT_EQ(sites.size(), 10);
  const double homeLat = home.value(QStringLiteral("latitude")).toDouble();
  const double homeLon = home.value(QStringLiteral("longitude")).toDouble();
  const double homeSky = home.value(QStringLiteral("skyBrightness")).toDouble();
  QSet<QString> names;
  double previous = 1e9;
  for (const QJsonValue& value : sites) {
    const QJsonObject site = value.toObject();
    const QString name = site.value(QStringLiteral("name")).toString();
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(names.contains(name));
    names.insert(name);
    const double lat = site.value(QStringLiteral("latitude")).toDouble();
    const double lon = site.value(QStringLiteral("longitude")).toDouble();
    const double km = site.value(QStringLiteral("distanceKm")).toDouble();
    EXPECT_LE(km, 150.05);
    EXPECT_NEAR(km, Distance(homeLat, homeLon, lat, lon), 0.06);
    EXPECT_NEAR(site.value(QStringLiteral("bearingDeg")).toDouble(),
                Bearing(homeLat, homeLon, lat, lon), 0.06);
    const double sky = site.value(QStringLiteral("skyBrightness")).toDouble();
    EXPECT_GT(sky, homeSky + 1.0);
    EXPECT_EQ(site.value(QStringLiteral("skySource")).toString(), QStringLiteral("estimate"));
    EXPECT_TRUE(site.value(QStringLiteral("cloudCover")).isNull());
    const double total = site.value(QStringLiteral("expectedTotal")).toDouble();
    EXPECT_LE(total, previous);
    previous = total;
    EXPECT_GT(total, home.value(QStringLiteral("expectedTotal")).toDouble());
    const QJsonObject night =
        NightAt(site, {QStringLiteral("--sqm"), QString::number(sky, 'f', 2)});
    EXPECT_EQ(night.value(QStringLiteral("expectedTotal")).toDouble(), total);
    EXPECT_EQ(night.value(QStringLiteral("bestHour")).toString(),
              site.value(QStringLiteral("bestHour")).toString());
  }
}

// A sky the user gives holds at every site: the ranking is then by the night
// alone (twilight and the radiant's height with latitude), and each total is
// still "night" there with that sky.
TEST(WhereCommand, GivenSkyHoldsAtEverySite) {
  const Result run =
      Skyvane(kBerlinPerseids +
              QStringList{QStringLiteral("--lm"), QStringLiteral("6.2"), QStringLiteral("--json")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonArray sites = JsonOf(run).value(QStringLiteral("sites")).toArray();
  ASSERT_EQ(sites.size(), 10);
  for (const QJsonValue& value : sites) {
    const QJsonObject site = value.toObject();
    EXPECT_EQ(site.value(QStringLiteral("skySource")).toString(), QStringLiteral("lm"));
    const QJsonObject night = NightAt(site, {QStringLiteral("--lm"), QStringLiteral("6.2")});
    EXPECT_EQ(night.value(QStringLiteral("expectedTotal")).toDouble(),
              site.value(QStringLiteral("expectedTotal")).toDouble());
  }
}

// The table: the heading with home, the attribution of places and of the
// estimate, a head and ten numbered rows.
TEST(WhereCommand, TableNamesHomeSourcesAndTenRows) {
  const Result run = Skyvane(kBerlinPerseids);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4 + 1 + 10) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(
      QStringLiteral("Where to go: Perseids (PER), night of 2026-08-12, within 150 km")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Home: Berlin, DE")));
  EXPECT_TRUE(lines[3].contains(QStringLiteral("GeoNames, CC BY 4.0")));
  EXPECT_TRUE(lines[3].contains(QStringLiteral("Walker 1977")));
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(lines[5 + i].startsWith(QString::number(i + 1) + QLatin1Char(' ')));
}

// A small radius keeps every site within it.
TEST(WhereCommand, SmallRadiusKeepsTheSitesWithinIt) {
  QStringList args = kBerlinPerseids;
  args[args.indexOf(QStringLiteral("150"))] = QStringLiteral("6");
  const Result run = Skyvane(args + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonArray sites = JsonOf(run).value(QStringLiteral("sites")).toArray();
  ASSERT_FALSE(sites.isEmpty());
  for (const QJsonValue& value : sites) {
    EXPECT_LE(value.toObject().value(QStringLiteral("distanceKm")).toDouble(), 6.0);
  }
}

// Bad input: one line naming what is wrong, exit 2 for usage, 1 for a night
// that cannot be computed; nothing on stdout.
TEST(WhereCommand, BadInputIsOneLineAndTheRightStatus) {
  struct Case {
    QStringList args;
    int status;
    const char* message;
  };
  const QString where = QStringLiteral("where");
  const QStringList date = {QStringLiteral("--date"), QStringLiteral("2026-08-12")};
  const QStringList berlin = {QStringLiteral("--place"), QStringLiteral("Berlin")};
  const QStringList per = {QStringLiteral("--shower"), QStringLiteral("PER")};
  const Case cases[] = {
      {QStringList{where} + per + date + berlin +
           QStringList{QStringLiteral("--radius"), QStringLiteral("0")},
       2, "radius"},
      {QStringList{where} + per + date + berlin +
           QStringList{QStringLiteral("--radius"), QStringLiteral("501")},
       2, "1 to 500"},
      {QStringList{where} + per + date + berlin +
           QStringList{QStringLiteral("--radius"), QStringLiteral("far")},
       2, "--radius"},
      {QStringList{where} + per + date + berlin +
           QStringList{QStringLiteral("--lat"), QStringLiteral("52")},
       2, "--place"},
      {QStringList{where} + per + berlin, 2, "--date"},
      {QStringList{where} + QStringList{QStringLiteral("--shower"), QStringLiteral("XYZQ")} + date +
           berlin,
       2, "XYZQ"},
      {QStringList{where} + per +
           QStringList{QStringLiteral("--date"), QStringLiteral("2026-03-01")} + berlin,
       1, "PER"},
      {QStringList{where} + per + date +
           QStringList{QStringLiteral("--place"), QStringLiteral("Xqzzyville")},
       2, "Xqzzyville"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    const Result run = Skyvane(c.args);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("skyvane where: "))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
  }
}

namespace {
// A forecast of the Perseids' night over Berlin (00 UT of 12 August, steps
// 0 to 48 hours every 6): overcast east of 13 degrees east, clear west of it.
std::string EastOvercastFile(const QTemporaryDir& dir) {
  TestCloudGrid grid;
  grid.northDeg = 56.0;
  grid.westDeg = 8.0;
  grid.stepDeg = 0.25;
  grid.ni = 61;  // to 23 E
  grid.nj = 41;  // to 46 N
  std::vector<TestCloudStep> steps;
  for (long h = 0; h <= 48; h += 6) {
    TestCloudStep s;
    s.stepHours = h;
    s.percent = [](double, double lon) { return lon > 13.0 ? 100.0 : 0.0; };
    steps.push_back(s);
  }
  const std::string path = dir.path().toStdString() + "/east-overcast.grib2";
  return WriteBytes(path, CloudGribBytes(grid, steps)) ? path : std::string();
}
}  // namespace

// Overcast east of 13 degrees east: no listed site lies east of it (the
// bilinear cover is 0 only west of 12.75), each listed one has a clear best
// hour, and its total is still night's there with the same forecast.
TEST(WhereCommand, CloudsEastOfThirteenKeepEverySiteWest) {
  const QTemporaryDir dir;
  const std::string file = EastOvercastFile(dir);
  ASSERT_FALSE(file.empty());
  const QStringList clouds = {QStringLiteral("--clouds"), QString::fromStdString(file)};
  const Result run = Skyvane(kBerlinPerseids + clouds + QStringList{QStringLiteral("--json")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject doc = JsonOf(run);
  EXPECT_TRUE(doc.value(QStringLiteral("sources"))
                  .toObject()
                  .value(QStringLiteral("clouds"))
                  .toString()
                  .contains(QStringLiteral("ECMWF")));
  const QJsonArray sites = doc.value(QStringLiteral("sites")).toArray();
  ASSERT_EQ(sites.size(), 10);
  for (const QJsonValue& value : sites) {
    const QJsonObject site = value.toObject();
    SCOPED_TRACE(site.value(QStringLiteral("name")).toString().toStdString());
    EXPECT_LT(site.value(QStringLiteral("longitude")).toDouble(), 13.0);
    EXPECT_EQ(site.value(QStringLiteral("cloudCover")).toDouble(-1.0), 0.0);
    const QJsonObject night = NightAt(
        site, QStringList{QStringLiteral("--sqm"),
                          QString::number(site.value(QStringLiteral("skyBrightness")).toDouble(),
                                          'f', 2)} +
                  clouds);
    EXPECT_EQ(night.value(QStringLiteral("expectedTotal")).toDouble(),
              site.value(QStringLiteral("expectedTotal")).toDouble());
  }
  // Under the overcast the night counts nothing; in the clear it is the
  // night without clouds.
  const QJsonObject east{{QStringLiteral("latitude"), 52.4}, {QStringLiteral("longitude"), 14.5}};
  const QJsonObject west{{QStringLiteral("latitude"), 52.4}, {QStringLiteral("longitude"), 11.0}};
  const QStringList sky = {QStringLiteral("--sqm"), QStringLiteral("21.0")};
  EXPECT_EQ(NightAt(east, sky + clouds).value(QStringLiteral("expectedTotal")).toDouble(-1.0), 0.0);
  const double clear = NightAt(west, sky).value(QStringLiteral("expectedTotal")).toDouble();
  EXPECT_GT(clear, 50.0);
  EXPECT_EQ(NightAt(west, sky + clouds).value(QStringLiteral("expectedTotal")).toDouble(), clear);
}

// A forecast that does not reach the place, or a file that is not one: the
// former is noted and the night counted without clouds, the latter refused
// in one line with exit status 1.
TEST(WhereCommand, ForecastNotCoveringIsNotedAndBadFileRefused) {
  const QTemporaryDir dir;
  const std::string file = EastOvercastFile(dir);
  ASSERT_FALSE(file.empty());
  QStringList paris = kBerlinPerseids;
  paris[paris.indexOf(QStringLiteral("Berlin"))] = QStringLiteral("Paris,FR");
  const Result far =
      Skyvane(paris + QStringList{QStringLiteral("--clouds"), QString::fromStdString(file),
                                  QStringLiteral("--json")});
  EXPECT_EQ(far.status, 0) << far.err.toStdString();
  EXPECT_TRUE(far.err.contains(QStringLiteral("does not reach the place")))
      << far.err.toStdString();
  EXPECT_TRUE(JsonOf(far)
                  .value(QStringLiteral("sources"))
                  .toObject()
                  .value(QStringLiteral("clouds"))
                  .isNull());

  const std::string truncated = dir.path().toStdString() + "/truncated.grib2";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_TRUE(WriteBytes(truncated, bytes.substr(0, bytes.size() - 100)));
  for (const std::string& bad : {truncated, dir.path().toStdString(), std::string("/dev/zero")}) {
    SCOPED_TRACE(bad);
    const Result run = Skyvane(
        kBerlinPerseids + QStringList{QStringLiteral("--clouds"), QString::fromStdString(bad)});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("skyvane where: "))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
  }
}

// --out draws the ranked sites on a map the user can open; a name of
// another kind is bad usage and writes nothing.
TEST(WhereCommand, OutDrawsTheSitesOnAMap) {
  const QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("where.png"));
  const Result run = Skyvane(kBerlinPerseids + QStringList{QStringLiteral("--out"), png});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1200, 720));
  const QString svg = dir.filePath(QStringLiteral("where.svg"));
  ASSERT_EQ(Skyvane(kBerlinPerseids + QStringList{QStringLiteral("--out"), svg}).status, 0);
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QString svgText = QString::fromUtf8(svgFile.readAll());
  EXPECT_TRUE(svgText.contains(QStringLiteral("Best sites")));
  EXPECT_TRUE(svgText.contains(QStringLiteral("GeoNames, CC BY 4.0")));
  const QString txt = dir.filePath(QStringLiteral("where.txt"));
  const Result bad = Skyvane(kBerlinPerseids + QStringList{QStringLiteral("--out"), txt});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.err.contains(QStringLiteral(".png, .svg or .pdf")));
  EXPECT_FALSE(QFileInfo::exists(txt));
}

// The report takes --clouds: under the overcast east of 13 degrees Berlin's
// night counts nothing, and the page names the forecast's source.
TEST(WhereCommand, ReportTakesTheCloudForecast) {
  const QTemporaryDir dir;
  const std::string file = EastOvercastFile(dir);
  ASSERT_FALSE(file.empty());
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  const Result run =
      Skyvane({QStringLiteral("report"), QStringLiteral("--shower"), QStringLiteral("PER"),
               QStringLiteral("--date"), QStringLiteral("2026-08-12"), QStringLiteral("--place"),
               QStringLiteral("Berlin"), QStringLiteral("--clouds"), QString::fromStdString(file),
               QStringLiteral("--out"), pdf});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // The night's page and its chart's (the forecast's attribution stands on
  // the chart).
  QProcess text;
  text.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"),
              pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString page = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(page.contains(QStringLiteral("clouds: ECMWF open data, CC BY 4.0")))
      << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Expected total: 0 meteors")));
  EXPECT_TRUE(page.contains(QStringLiteral("Berlin")));
  const Result bad =
      Skyvane({QStringLiteral("report"), QStringLiteral("--shower"), QStringLiteral("PER"),
               QStringLiteral("--date"), QStringLiteral("2026-08-12"), QStringLiteral("--place"),
               QStringLiteral("Berlin"), QStringLiteral("--clouds"), QStringLiteral("/dev/zero"),
               QStringLiteral("--out"), dir.filePath(QStringLiteral("bad.pdf"))});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err.count(QLatin1Char('\n')), 1);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("bad.pdf"))));
}

// "skyvane clouds": what it refuses before any connection, exit status 2.
TEST(CloudsCommand, BadUsageIsRefusedBeforeAnyConnection) {
  const QString clouds = QStringLiteral("clouds");
  const struct {
    QStringList args;
    const char* message;
  } cases[] = {
      {{clouds}, "skyvane clouds fetch"},
      {{clouds, QStringLiteral("pull")}, "unknown action"},
      {{clouds, QStringLiteral("fetch"), QStringLiteral("--run"), QStringLiteral("2026081203")},
       "00, 06, 12 and 18"},
      {{clouds, QStringLiteral("fetch"), QStringLiteral("--base-url"),
        QStringLiteral("http://data.ecmwf.int/forecasts")},
       "not https"},
      {{clouds, QStringLiteral("fetch"), QStringLiteral("--timeout"), QStringLiteral("0")},
       "0.1 to 600"},
      {{clouds, QStringLiteral("fetch"), QStringLiteral("--out"), QString()}, "--out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    const Result r = Skyvane(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
  }
  const Result help = Skyvane({clouds, QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("CC BY 4.0")));
  EXPECT_TRUE(help.out.contains(QStringLiteral("SKYVANE_CLOUDS_URL")));
}
