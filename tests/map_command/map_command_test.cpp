// "skyvane map" as a whole process: files written, errors and exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculate.h"
#include "grib_writer.h"
#include "image_canvas.h"
#include "light_atlas.h"
#include "picture.h"
#include "projection.h"

namespace {

// Filled from QProcess after the run; status is the raw exit code, even when RunSkyvane's
// expectations about finishing have failed.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Prepends "map", so callers pass only that command's options. It uses EXPECT, not ASSERT, because
// gtest's ASSERT macros cannot be used in a function that returns a value. A timeout or crash
// still marks the test failed, and the caller then sees whatever code and output QProcess holds.
Outcome RunSkyvane(
    const QStringList& arguments, const QString& workingDirectory,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProgram(QStringLiteral(SKYVANE_EXECUTABLE));
  process.setArguments(QStringList{"map"} + arguments);
  process.setWorkingDirectory(workingDirectory);
  process.setProcessEnvironment(environment);
  process.start();
  // 30 seconds is enough for one map.
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return Outcome{process.exitCode(), process.readAllStandardOutput().toStdString(),
                 process.readAllStandardError().toStdString()};
}

// A complete press: date, hour 22.5, right ascension 3 and declination 57. Tests append options to
// it, and giving any of these four again without --then is refused as "given twice".
const QStringList kPerseids{"--date", "2002-08-12", "--hour", "22.5", "--ra", "3", "--dec", "57"};

// The same presses drawn in this process.
QImage Drawn(const std::vector<CalculateTexts>& presses) {
  // Starts from the unmarked map and draws each press in turn, with '.' as the decimal separator.
  // The texts run declination, right ascension, hour, date, as kPerseids' values show. The result
  // is the reference the command's files must equal.
  QImage picture = CleanMapPicture();
  ImageCanvas canvas(&picture);
  for (const CalculateTexts& texts : presses) Calculate(canvas, texts, '.');
  return picture;
}

// The same press is written under three names. MAP.PNG shows the extension is matched regardless
// of case. Every run must be silent on both stdout and stderr.
TEST(MapCommand, WritesThePressAsPngAndBmp) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage expected = Drawn({{"57", "3", "22.5", "2002-08-12"}});
  for (const char* name : {"map.png", "map.bmp", "MAP.PNG"}) {
    const Outcome run = RunSkyvane(kPerseids + QStringList{"--out", name}, dir.path());
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err, "") << name;
    QImage written;
    ASSERT_TRUE(written.load(dir.filePath(name))) << name;
    // The loaded file is brought to RGB888 first, so the comparison is of pixels and not of the
    // format each loader chooses.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB888), expected) << name;
  }
  // The bitmap has the form of Skyvane.bmp: 24 bits, 826,054 bytes, so it
  // can serve as a map itself.
  EXPECT_EQ(QFileInfo(dir.filePath("map.bmp")).size(), 826054);
  // LoadPicture reads the written bitmap back to the reference image.
  EXPECT_EQ(LoadPicture(dir.filePath("map.bmp").toStdString()), expected);
}

// With no --out, the file is skyvane-map.png in the working directory.
TEST(MapCommand, WritesTheDefaultFileInTheWorkingDirectory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run = RunSkyvane(kPerseids, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("skyvane-map.png")));
}

// Walks the SVG's start elements, counts them by name, tallies polylines by stroke colour and
// width, joins the text contents with ';', and checks that the one embedded image is the clean map
// as a base64 PNG.
TEST(MapCommand, WritesAnSvgOfTheLinesAndTextsOverTheMap) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run = RunSkyvane(kPerseids + QStringList{"--out=map.svg"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  QFile file(dir.filePath("map.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  std::map<std::string, int> count;
  std::map<std::string, int> strokes;
  std::string texts;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      ++count[reader.name().toString().toStdString()];
      if (reader.name() == QStringLiteral("polyline")) {
        ++strokes[reader.attributes().value("stroke").toString().toStdString() + "/" +
                  reader.attributes().value("stroke-width").toString().toStdString()];
      }
      if (reader.name() == QStringLiteral("text"))
        texts += reader.readElementText().toStdString() + ";";
      if (reader.name() == QStringLiteral("image")) {
        const QString href = reader.attributes().value("xlink:href").toString();
        ASSERT_TRUE(href.startsWith("data:image/png;base64,"));
        QImage embedded;
        // mid(22) drops the 22-character prefix "data:image/png;base64," that was just asserted.
        ASSERT_TRUE(embedded.loadFromData(QByteArray::fromBase64(href.mid(22).toLatin1()), "PNG"));
        // The embedded raster is the unmarked map; the lines and texts exist only as vector
        // elements over it.
        EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB888), CleanMapPicture());
      }
    }
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(count["svg"], 1);
  EXPECT_EQ(count["image"], 1);
  EXPECT_EQ(count["rect"], 2);
  EXPECT_EQ(texts, "X Radiant in zenith;X Sun in zenith;");
  // Each curve's two halves; the red and the fuchsia one are broken once
  // more where they pass 180 degrees.
  EXPECT_EQ(strokes["#ff0000/3"], 3);
  EXPECT_EQ(strokes["#008000/2"], 2);
  EXPECT_EQ(strokes["#ff00ff/10"], 3);
}

// Each --then starts a new press that keeps the previous press's inputs and changes only what
// follows it. The second press changes the hour to 2.5, and the third changes the declination to
// -40 while keeping hour 2.5. All three are drawn on one map, as the Drawn list shows.
TEST(MapCommand, ThenPressesAgainOnTheSameMapKeepingTheOtherInputs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run = RunSkyvane(kPerseids + QStringList{"--then", "--hour", "2.5", "--then",
                                                         "--dec", "-40", "--out", "two.png"},
                                 dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  QImage written;
  ASSERT_TRUE(written.load(dir.filePath("two.png")));
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB888),
            Drawn({{"57", "3", "22.5", "2002-08-12"},
                   {"57", "3", "2.5", "2002-08-12"},
                   {"-40", "3", "2.5", "2002-08-12"}}));
}

// Each case runs in a fresh directory and must exit 2 with exactly the given stderr line, an empty
// stdout and an empty directory. The cases cover an unknown option, a missing value, impossible
// dates (month 13, 29 February in 2002, year 0, day-first order), a missing input, a wrong
// extension, and a repeat within one press or of --out. With no arguments at all, --dec is the
// option reported missing.
TEST(MapCommand, BadArgumentsAreReportedOnOneLineWithStatus2) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {kPerseids + QStringList{"--colour", "red"},
       "skyvane map: unknown argument '--colour' (see skyvane map --help)\n"},
      {QStringList{"--date", "2002-08-12", "--hour", "1", "--ra", "3", "--dec"},
       "skyvane map: the option --dec needs a value\n"},
      {QStringList{"--date", "2002-13-01", "--hour", "1", "--ra", "3", "--dec", "57"},
       "skyvane map: invalid value for --date: '2002-13-01' (not a calendar date written "
       "YYYY-MM-DD, years 0001 to 9999)\n"},
      {QStringList{"--date", "12.08.2002", "--hour", "1", "--ra", "3", "--dec", "57"},
       "skyvane map: invalid value for --date: '12.08.2002' (not a calendar date written "
       "YYYY-MM-DD, years 0001 to 9999)\n"},
      {QStringList{"--date", "2002-02-29", "--hour", "1", "--ra", "3", "--dec", "57"},
       "skyvane map: invalid value for --date: '2002-02-29' (not a calendar date written "
       "YYYY-MM-DD, years 0001 to 9999)\n"},
      {QStringList{"--date", "2002-08-12", "--hour", "1", "--dec", "57"},
       "skyvane map: the option --ra is missing\n"},
      {QStringList{}, "skyvane map: the option --dec is missing\n"},
      {kPerseids + QStringList{"--out", "map.jpg"},
       "skyvane map: --out 'map.jpg' must end in .png, .bmp or .svg\n"},
      {kPerseids + QStringList{"--hour", "3"},
       "skyvane map: the option --hour is given twice for one press (use --then)\n"},
      {kPerseids + QStringList{"--out", "a.png", "--out", "b.png"},
       "skyvane map: the option --out is given twice\n"},
      {kPerseids + QStringList{"--then=yes"}, "skyvane map: the option --then takes no value\n"},
      // The same dates as "skyvane ephemeris" takes: no year 0.
      {QStringList{"--date", "0000-01-01", "--hour", "1", "--ra", "3", "--dec", "57"},
       "skyvane map: invalid value for --date: '0000-01-01' (not a calendar date written "
       "YYYY-MM-DD, years 0001 to 9999)\n"},
      // A value that looks like an option is not taken as the value.
      {QStringList{"--date", "2002-08-12", "--hour", "1", "--ra", "3", "--dec", "--out", "x.png"},
       "skyvane map: the option --dec needs a value, not '--out' (write --dec=--out if that is "
       "meant)\n"},
  };
  // The loop does not stop at the first failing case, so every case is checked.
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome run = RunSkyvane(c.arguments, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.message;
  }
}

// These arguments parse but fail while the map is drawn. Each must exit 1 with the calculation's
// own message after "skyvane map: ", and leave the directory empty even for an SVG. A failure in a
// later press is prefixed with its number, here "press 2: ".
TEST(MapCommand, AFailingPressWritesNothingAndExitsWith1) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {QStringList{"--date", "2002-08-12", "--hour", "22.5", "--ra", "3,0", "--dec", "57"},
       "skyvane map: '3,0' is not a valid floating point value\n"},
      {QStringList{"--date", "2002-08-12", "--hour", "22.5", "--ra", "3", "--dec", "180"},
       "skyvane map: Floating point division by zero\n"},
      {kPerseids + QStringList{"--then", "--hour", "x"},
       "skyvane map: press 2: 'x' is not a valid floating point value\n"},
      {QStringList{"--date", "2002-08-12", "--hour", "1e10", "--ra", "3", "--dec", "57"},
       "skyvane map: Invalid floating point operation\n"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome run = RunSkyvane(c.arguments + QStringList{"--out", "map.svg"}, dir.path());
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.message;
  }
}

TEST(MapCommand, AFileThatCannotBeWrittenIsAFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The subfolder "missing" does not exist in the fresh directory, and the command does not make
  // it.
  const Outcome run = RunSkyvane(kPerseids + QStringList{"--out", "missing/map.png"}, dir.path());
  EXPECT_EQ(run.status, 1);
  // rfind with position 0 equals 0 only when the text starts with the prefix; the system's reason
  // follows the quoted path.
  EXPECT_EQ(run.err.rfind("skyvane map: cannot write 'missing/map.png': ", 0), 0u) << run.err;
  // The only newline is the last character, so the message is one line.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST(MapCommand, AFailedWriteGivesTheSystemsReasonAndLeavesNothing) {
  // A file size limit of 1 KB: the picture cannot be written whole.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess process;
  // The shell sets the file size limit, and trap '' XFSZ ignores SIGXFSZ, so a write past the
  // limit fails with EFBIG ("File too large") instead of killing the process. exec then replaces
  // the shell with the executable, passed as $0, and the remaining words as "$@".
  process.setProgram("/bin/sh");
  process.setArguments(QStringList{"-c", "ulimit -f 1; trap '' XFSZ; exec \"$0\" \"$@\"",
                                   QStringLiteral(SKYVANE_EXECUTABLE), "map"} +
                       kPerseids + QStringList{"--out", "map.png"});
  process.setWorkingDirectory(dir.path());
  process.start();
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_EQ(process.readAllStandardError().toStdString(),
            "skyvane map: cannot write 'map.png': File too large\n");
  // The partly written file must not remain.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// map.png starts out read-only for owner, group and others before the command replaces it.
// Afterwards its permissions are unchanged and still lack owner write, it holds a valid image, and
// it is the only entry in the directory, so no temporary file remains.
TEST(MapCommand, AReplacedFileKeepsItsPermissions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("map.png");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  const QFileDevice::Permissions readOnly =
      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path, readOnly));
  const QFileDevice::Permissions before = QFile::permissions(path);
  const Outcome run = RunSkyvane(kPerseids + QStringList{"--out", "map.png"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QFile::permissions(path), before);
  EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
  EXPECT_FALSE(QImage(path).isNull());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

TEST(MapCommand, NeedsNoDisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With no display variables and the platform forced to xcb, the run must still exit 0 with
  // nothing on stderr, so it draws without connecting to a windowing system.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  const Outcome run = RunSkyvane(kPerseids, dir.path(), environment);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST(MapCommand, HelpDescribesEveryOption) {
  QTemporaryDir dir;
  const Outcome run = RunSkyvane(QStringList{"--help"}, dir.path());
  EXPECT_EQ(run.status, 0);
  // Each option and the .svg form must appear somewhere in --help's stdout.
  for (const char* option : {"--date", "--hour", "--ra", "--dec", "--then", "--out", ".svg"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace

namespace {

// The overlay options' own parse errors: --lm needs a number written with a decimal point, from 1
// up to but not including 7.93. --moon and --night-total take no value.
TEST(MapCommandOverlays, BadOverlayOptionsAreReportedWithStatus2) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {kPerseids + QStringList{"--lm", "dark"},
       "skyvane map: invalid value for --lm: 'dark' is not a number written with a decimal "
       "point\n"},
      {kPerseids + QStringList{"--lm", "7.93"},
       "skyvane map: invalid value for --lm: '7.93' (the limiting magnitude must lie within 1 up "
       "to, not including, 7.93)\n"},
      {kPerseids + QStringList{"--lm=0"},
       "skyvane map: invalid value for --lm: '0' (the limiting magnitude must lie within 1 up to, "
       "not including, 7.93)\n"},
      {kPerseids + QStringList{"--lm"}, "skyvane map: the option --lm needs a value\n"},
      {kPerseids + QStringList{"--moon=yes"}, "skyvane map: the option --moon takes no value\n"},
      {kPerseids + QStringList{"--night-total=1"},
       "skyvane map: the option --night-total takes no value\n"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome run = RunSkyvane(c.arguments, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.message;
  }
}

// With --rates and --lm 6.0, every pixel where the line-only reference differs from the clean map
// must be unchanged in the written file, so the lines stay on top of the shading. Other pixels
// with y from 88 to 423 and x below 528 count as shaded when they differ, and more than 10,000
// must.
TEST(MapCommandOverlays, TheRateShadingLiesUnderTheUnchangedLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run =
      RunSkyvane(kPerseids + QStringList{"--rates", "--lm", "6.0", "--out", "map.png"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const QImage written(dir.filePath("map.png"));
  const QImage lines = Drawn({CalculateTexts{"57", "3", "22.5", "2002-08-12"}});
  const QImage clean = CleanMapPicture();
  int linePixels = 0, shaded = 0;
  // The loops cover the 550 x 500 picture.
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 550; ++x) {
      const QRgb drawn = lines.pixel(x, y);
      if (drawn != clean.pixel(x, y)) {
        ++linePixels;
        // ASSERT stops at the first line pixel covered by shading, rather than flooding the log
        // with one failure per pixel.
        ASSERT_EQ(written.pixel(x, y), drawn) << x << "," << y;
      } else if (y >= 88 && y < 424 && x < 528 && written.pixel(x, y) != drawn) {
        ++shaded;
      }
    }
  }
  EXPECT_GT(linePixels, 1000);
  EXPECT_GT(shaded, 10000);
}

// --sky-brightness reads the grid of `skyvane sky import` from the user's data
// folder; a damaged grid is said in one line and the natural sky drawn.
TEST(MapCommandOverlays, TheSkyBrightnessTakesTheImportedAtlasOrSaysItIsDamaged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // XDG_DATA_HOME points the user data folder into the temporary directory, so the grid is read
  // from data/skyvane/sky-atlas.grid there.
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath("data"));
  const QStringList arguments = kPerseids + QStringList{"--sky-brightness", "--out", "map.png"};
  // 45 N 20 E, at local midnight with the young Moon set.
  const int x = 264 + static_cast<int>(20.0 * 264.0 / 180.0);
  const int y = 256 - static_cast<int>(45.0 * 168.0 / 90.0);

  Outcome run = RunSkyvane(arguments, dir.path(), environment);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QImage natural(dir.filePath("map.png"));
  ASSERT_FALSE(natural.isNull());
  // With no atlas the pixel still differs from the clean map: the natural sky is shaded.
  EXPECT_NE(natural.pixel(x, y), CleanMapPicture().pixel(x, y));

  // An atlas of 10 mcd/m^2 (17.6 mag/arcsec^2, Bortle 8) over 10 to 30 E,
  // 40 to 50 N.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("data/skyvane")));
  // 20 columns by 10 rows of one degree, from 10 E and 50 N, each value 0.01, matching the comment
  // above.
  AtlasGridBuilder builder(20, 10, 10.0, 50.0, 1.0, 1.0);
  for (int row = 0; row < 10; ++row) builder.AddRow(std::vector<double>(20, 0.01));
  const std::string grid = builder.Finish();
  QFile file(dir.filePath("data/skyvane/sky-atlas.grid"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(grid.data(), static_cast<qint64>(grid.size()));
  file.close();
  run = RunSkyvane(arguments, dir.path(), environment);
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage lit(dir.filePath("map.png"));
  // Brighter: the yellow end of the ramp, more green than the dark sky's.
  EXPECT_GT(qGreen(lit.pixel(x, y)), qGreen(natural.pixel(x, y)) + 40);

  // The grid is replaced by a header line and a few bytes. The run must still succeed, print one
  // line saying the grid is damaged, and draw exactly the natural-sky map of the first run.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("SKYVANE-ATLAS-1\nshort");
  file.close();
  run = RunSkyvane(arguments, dir.path(), environment);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("is damaged; import the atlas again"), std::string::npos) << run.err;
  EXPECT_EQ(QImage(dir.filePath("map.png")), natural);
}

// The angle between two places in degrees, by the spherical law of cosines. The cosine is clamped
// to [-1, 1], so a value just outside that range from rounding (such as for two equal places)
// cannot make acos return NaN.
double ArcBetweenDeg(double lat1, double lon1, double lat2, double lon2) {
  const double d = 3.14159265358979323846 / 180.0;
  const double c = std::sin(lat1 * d) * std::sin(lat2 * d) +
                   std::cos(lat1 * d) * std::cos(lat2 * d) * std::cos((lon1 - lon2) * d);
  return std::acos(std::min(1.0, std::max(-1.0, c))) / d;
}

// --night-total prints a heading and five lines, each holding latitude, longitude, count and an
// HH:MM time, split on spaces with empty parts dropped.
TEST(MapCommandOverlays, TheNightTotalPrintsTheFiveBestPlaces) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run = RunSkyvane(kPerseids + QStringList{"--night-total", "--out", "map.png"},
                                 dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6) << run.out;
  EXPECT_TRUE(lines[0].startsWith("Best places")) << run.out;
  struct Place {
    double lat, lon, count;
  };
  std::vector<Place> places;
  for (int i = 1; i < 6; ++i) {
    const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
    places.push_back({fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble()});
    EXPECT_GE(places.back().lat, -90.0);
    EXPECT_LE(places.back().lat, 90.0);
    EXPECT_GT(places.back().count, 0.0);
    // The pattern checks only the form of the time; it would accept hours up to 29.
    EXPECT_TRUE(QRegularExpression("^[0-2][0-9]:[0-5][0-9]$").match(fields[3]).hasMatch())
        << lines[i].toStdString();
  }
  // Highest first, at least 20 degrees apart. The Perseids' radiant at +57
  // is best seen from the northern hemisphere.
  for (size_t i = 0; i < places.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(places[i].count, places[i - 1].count);
    }
    for (size_t j = 0; j < i; ++j) {
      // The bound sits a hair below 20 to allow for rounding.
      EXPECT_GE(ArcBetweenDeg(places[i].lat, places[i].lon, places[j].lat, places[j].lon), 19.99);
    }
  }
  EXPECT_GT(places[0].lat, 0.0);
}

}  // namespace

namespace {

// The SVG's embedded picture carries the shading and its colour bar; the
// lines stay vector elements over it.
TEST(MapCommandOverlays, AnSvgEmbedsTheShadingUnderItsLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome run =
      RunSkyvane(kPerseids + QStringList{"--rates", "--moon", "--out=map.svg"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  QFile file(dir.filePath("map.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  int images = 0, moonTexts = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    // Only start elements are looked at.
    if (!reader.isStartElement()) continue;
    if (reader.name() == QStringLiteral("text") &&
        reader.readElementText().startsWith(QStringLiteral("X Moon "))) {
      ++moonTexts;
    }
    if (reader.name() == QStringLiteral("image")) {
      ++images;
      const QString href = reader.attributes().value("xlink:href").toString();
      QImage embedded;
      // The same 22-character data prefix is cut off, though here it is not asserted first.
      ASSERT_TRUE(embedded.loadFromData(QByteArray::fromBase64(href.mid(22).toLatin1()), "PNG"));
      const QImage clean = CleanMapPicture();
      ASSERT_EQ(embedded.size(), clean.size());
      int shaded = 0, bar = 0;
      for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 550; ++x) {
          // The alpha byte is masked off, so only colour differences count.
          const bool differs = (embedded.pixel(x, y) & 0xFFFFFFu) != (clean.pixel(x, y) & 0xFFFFFFu);
          // Rows above 424 count as shading over the map; rows from 430 down count as the colour
          // bar.
          if (differs && y < 424) ++shaded;
          if (differs && y >= 430) ++bar;
        }
      }
      EXPECT_GT(shaded, 10000);
      EXPECT_GT(bar, 1000);
    }
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(images, 1);
  EXPECT_EQ(moonTexts, 1);
}

// --safe-lines: the lines in the colour-blind safe palette, in the SVG the
// darkness line dashed and the earth-grazers dotted (their patterns in
// pixels), the radiant's vermillion line solid; without it, the first
// program's colours and no line with a pattern.
TEST(MapCommandOverlays, SafeLinesDashTheLinesThatColourAloneWouldNotTellApart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Both runs write map.svg in the same directory, the second replacing the first. --darkness is
  // given in both, so the darkness line is drawn each time.
  for (const bool safe : {false, true}) {
    const QStringList flags = safe ? QStringList{"--darkness", "--safe-lines", "--out=map.svg"}
                                   : QStringList{"--darkness", "--out=map.svg"};
    const Outcome run = RunSkyvane(kPerseids + flags, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    QFile file(dir.filePath("map.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    // Each line's colour and the patterns its polylines carry ("" for none).
    std::map<QString, std::set<QString>> patterns;
    while (!reader.atEnd()) {
      reader.readNext();
      if (!reader.isStartElement() || reader.name() != QStringLiteral("polyline")) continue;
      // A polyline with no stroke-dasharray attribute gives an empty string, so a solid line
      // records "".
      patterns[reader.attributes().value("stroke").toString()].insert(
          reader.attributes().value("stroke-dasharray").toString());
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    if (safe) {
      // With --safe-lines, the line in #0072b2 is dashed 8 6, the one in #882255 is dotted 5 20,
      // #d55e00 is solid, and plain red #ff0000 no longer appears.
      EXPECT_EQ(patterns["#0072b2"], std::set<QString>{"8 6"});
      EXPECT_EQ(patterns["#882255"], std::set<QString>{"5 20"});
      EXPECT_EQ(patterns["#d55e00"], std::set<QString>{""});
      EXPECT_EQ(patterns.count("#ff0000"), 0u);
    } else {
      // Without --safe-lines, no polyline of any colour has a pattern, and both #ff0000 and
      // #0072b2 are drawn solid.
      for (const auto& [colour, used] : patterns) {
        EXPECT_EQ(used, std::set<QString>{""}) << colour.toStdString();
      }
      EXPECT_EQ(patterns["#ff0000"], std::set<QString>{""});
      EXPECT_EQ(patterns["#0072b2"], std::set<QString>{""});
    }
  }
  const Outcome help = RunSkyvane({"--help"}, dir.path());
  EXPECT_NE(help.out.find("--safe-lines"), std::string::npos);
}

// A typed radiant outside the sphere has no rate: the press reports it and
// writes nothing.
TEST(MapCommandOverlays, ARadiantWithoutARateIsReportedAndNothingWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Declination 95 lies beyond the pole. With --rates the press must fail with status 1, mention
  // dec, and write nothing.
  const Outcome run = RunSkyvane(
      QStringList{"--date", "2002-08-12", "--hour", "1", "--ra", "3", "--dec", "95", "--rates",
                  "--out", "map.png"},
      dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("skyvane map: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("dec"), std::string::npos) << run.err;
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace

namespace {

// --size and --scale: the map drawn anew at the size, the first program's
// picture at 550 x 500.
TEST(MapCommandSize, DrawsTheMapAnewAtTheSizeAndKeepsTheFirstPictureAt550x500) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage exact = Drawn({{"57", "3", "22.5", "2002-08-12"}});
  // Runs the press with the given size options into the named file in the shared directory,
  // expects status 0 and a silent stderr, and returns the image as RGB888. An image that fails to
  // load comes back null and fails the comparisons.
  const auto written = [&](const QStringList& size, const char* name) {
    const Outcome run = RunSkyvane(kPerseids + size + QStringList{"--out", name}, dir.path());
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_EQ(run.err, "") << name;
    QImage image;
    EXPECT_TRUE(image.load(dir.filePath(name))) << name;
    return image.convertToFormat(QImage::Format_RGB888);
  };
  // 550x500 and --scale 1 both give exactly the reference picture.
  EXPECT_EQ(written({"--size", "550x500"}, "same.png"), exact);
  EXPECT_EQ(written({"--scale", "1"}, "one.bmp"), exact);

  const QImage large = written({"--size", "1100x1000"}, "large.png");
  ASSERT_EQ(large.size(), QSize(1100, 1000));
  // --scale 2 and a size written with the multiplication sign U+00D7 both equal the 1100x1000
  // picture.
  EXPECT_EQ(written({"--scale", "2"}, "scale.png"), large);
  EXPECT_EQ(written({"--size", QString::fromUtf8("1100\u00D71000")}, "cross.png"), large);
  // Not the picture enlarged: a third of its pixels at least differ from it.
  const QImage enlarged = exact.scaled(1100, 1000);
  int differing = 0;
  int red = 0;
  for (int y = 0; y < 1000; ++y) {
    for (int x = 0; x < 1100; ++x) {
      const QColor pixel = large.pixelColor(x, y);
      if (pixel != enlarged.pixelColor(x, y)) ++differing;
      // Only pure red pixels, the radiant line's colour, are counted.
      if (pixel == QColor(0xFF, 0, 0)) ++red;
    }
  }
  // The threshold is more than 11,000 of the 1,100,000 pixels, that is 1 percent.
  EXPECT_GT(differing, 1100 * 1000 / 100);
  // The radiant's line (3 pixels wide on the picture) about 6 wide and as
  // long, twice: about four times its red pixels on the picture.
  int exactRed = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 550; ++x) exactRed += exact.pixelColor(x, y) == QColor(0xFF, 0, 0);
  }
  // The red count must lie between three and six times the reference's count.
  EXPECT_GT(red, 3 * exactRed);
  EXPECT_LT(red, 6 * exactRed);
  // Another aspect: the map scaled to fit the narrower side, the rest white.
  const QImage wide = written({"--size", "2200x1000"}, "wide.png");
  ASSERT_EQ(wide.size(), QSize(2200, 1000));
  EXPECT_EQ(wide.copy(0, 0, 1100, 1000), large);
  EXPECT_EQ(wide.pixelColor(2000, 500), QColor(Qt::white));
}

// --size needs WxH with each side from 100 to 8000; --scale lies within 0.2 to 14.5. The two may
// not both be given, and they apply only to one .png or .bmp, so --scale with an SVG is refused.
TEST(MapCommandSize, BadSizesAreReportedWithStatus2) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--size", "99x500"},
       "skyvane map: invalid value for --size: '99x500' (WxH with each side 100 to 8000 pixels, "
       "such as 1100x1000)\n"},
      {{"--size", "1100"},
       "skyvane map: invalid value for --size: '1100' (WxH with each side 100 to 8000 pixels, "
       "such as 1100x1000)\n"},
      {{"--size", "1100x-5"},
       "skyvane map: invalid value for --size: '1100x-5' (WxH with each side 100 to 8000 pixels, "
       "such as 1100x1000)\n"},
      {{"--size", "8001x500"},
       "skyvane map: invalid value for --size: '8001x500' (WxH with each side 100 to 8000 pixels, "
       "such as 1100x1000)\n"},
      {{"--scale", "15"},
       "skyvane map: invalid value for --scale: '15' (it must lie within 0.2 to 14.5)\n"},
      {{"--size", "1100x1000", "--scale", "2"}, "skyvane map: give --size or --scale once\n"},
      {{"--scale", "2", "--out", "m.svg"},
       "skyvane map: --size and --scale apply to one .png or .bmp picture\n"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Outcome run = RunSkyvane(kPerseids + c.arguments, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.message;
  }
}

}  // namespace

namespace {

// A cloud forecast made offline (grib_writer.h) over Europe and Africa, 60 N
// to 20 N and 30 W to 60 E, run 2026-08-12 00 UT, steps 0, 6 and 12 hours:
// clear west of 0 degrees, half covered from 0 to 20 E, overcast east of it.
std::string WestClearEastOvercast() {
  // From 60 N and 30 W in one-degree cells, 91 columns reach 60 E and 41 rows reach 20 N, each
  // counted inclusively.
  TestCloudGrid grid;
  grid.northDeg = 60.0;
  grid.westDeg = -30.0;
  grid.stepDeg = 1.0;
  grid.ni = 91;
  grid.nj = 41;
  const auto percent = [](double latDeg, double lonEastDeg) {
    static_cast<void>(latDeg);
    // Cover depends on longitude only: 0 west of 0 degrees, 50 from 0 up to 20 E, and 100 from 20
    // E on.
    return lonEastDeg < 0.0 ? 0.0 : lonEastDeg < 20.0 ? 50.0 : 100.0;
  };
  std::vector<TestCloudStep> steps;
  // Steps 0, 6 and 12 of the 12 August 00 UT run cover 00:00 to 12:00 UT that day.
  for (const long hours : {0L, 6L, 12L}) steps.push_back({20260812, 0, hours, percent});
  return CloudGribBytes(grid, steps);
}

// At 03:00 UT on 12 August the press lies inside the forecast's time.
const QStringList kCloudPress{"--date", "2026-08-12", "--hour", "3", "--ra", "3.2", "--dec", "58"};

// The pixels of a box of the map around a place, each with the pixel of the
// same press drawn without clouds.
struct BoxPixels {
  std::vector<QRgb> clouds, plain;
};
// A 9 x 9 box of 81 pixels centred on the place. MapX is given the negated east longitude.
BoxPixels Box(const QImage& clouds, const QImage& plain, float latDeg, float lonEastDeg) {
  BoxPixels box;
  const int cx = MapX(-lonEastDeg), cy = MapY(latDeg);
  for (int y = cy - 4; y <= cy + 4; ++y) {
    for (int x = cx - 4; x <= cx + 4; ++x) {
      box.clouds.push_back(clouds.pixel(x, y));
      box.plain.push_back(plain.pixel(x, y));
    }
  }
  return box;
}

// The grey of the clouds at opacity 0.75 x cover over the plain pixel.
bool IsGreyOver(QRgb shown, QRgb plain, double cover) {
  // For overcast, a = 0.75, so each channel should be 0x90 * 0.75 + plain * 0.25. Half cover gives
  // a = 0.375. Each channel may be off by 2.
  const double a = 0.75 * cover;
  const auto near = [a](int got, int under) {
    return std::abs(got - (0x90 * a + under * (1.0 - a))) <= 2.0;
  };
  return near(qRed(shown), qRed(plain)) && near(qGreen(shown), qGreen(plain)) &&
         near(qBlue(shown), qBlue(plain));
}

// The press is drawn with and without the forecast. In covered places, at least 75 of a box's 81
// pixels must be the expected grey, leaving room for the press's lines drawn over the clouds. In
// the clear west, south of the grid and in the Americas, all 81 pixels must be unchanged. A
// successful cloud run prints nothing.
TEST(MapCommandClouds, GreyInTheOvercastEastNoneInTheClearWestOrOffTheGrid) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("clouds.grib2").toStdString(), WestClearEastOvercast()));
  Outcome run = RunSkyvane(kCloudPress + QStringList{"--out", "plain.png"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunSkyvane(kCloudPress + QStringList{"--clouds", "clouds.grib2", "--out", "clouds.png"},
                   dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QImage plain = QImage(dir.filePath("plain.png")).convertToFormat(QImage::Format_RGB32);
  const QImage clouds = QImage(dir.filePath("clouds.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(clouds.size(), QSize(550, 500));
  const struct {
    const char* where;
    float latDeg, lonEastDeg;
    double cover;  // 0: left as it is
  } places[] = {
      {"overcast east", 40.0f, 40.0f, 1.0},   {"overcast north-east", 45.0f, 55.0f, 1.0},
      {"half covered", 40.0f, 10.0f, 0.5},    {"clear west", 40.0f, -15.0f, 0.0},
      {"clear Atlantic", 50.0f, -25.0f, 0.0}, {"east, off the grid", -30.0f, 40.0f, 0.0},
      {"Americas", 40.0f, -100.0f, 0.0},
  };
  for (const auto& p : places) {
    const BoxPixels box = Box(clouds, plain, p.latDeg, p.lonEastDeg);
    int grey = 0, same = 0;
    for (size_t i = 0; i < box.clouds.size(); ++i) {
      if (box.clouds[i] == box.plain[i]) ++same;
      if (p.cover > 0.0 && IsGreyOver(box.clouds[i], box.plain[i], p.cover)) ++grey;
    }
    if (p.cover > 0.0) {
      // Every pixel but a line's drawn over the clouds.
      EXPECT_GE(grey, 75) << p.where;
    } else {
      EXPECT_EQ(same, 81) << p.where;
    }
  }
  // The attribution in the lower left of the Earth, as the forecast's
  // centre (ECMWF in the test files) asks.
  int changed = 0;
  // Over 200 changed pixels in rows 386 to 398, x from 2 to 199, show the attribution was drawn.
  for (int y = 386; y < 399; ++y) {
    for (int x = 2; x < 200; ++x) changed += clouds.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
  }
  EXPECT_GT(changed, 200);
}

TEST(MapCommandClouds, AForecastThatMissesTheInstantIsSaidOnceAndNotUsed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("clouds.grib2").toStdString(), WestClearEastOvercast()));
  // 20 August lies past the forecast's last step at 12 August 12 UT.
  const QStringList late{"--date", "2026-08-20", "--hour", "22", "--ra", "3.2", "--dec", "58"};
  Outcome run = RunSkyvane(late + QStringList{"--out", "plain.png"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // Two presses, both out of the forecast's time: one line.
  run = RunSkyvane(late + QStringList{"--clouds", "clouds.grib2", "--then", "--hour", "23", "--out",
                                      "clouds.png"},
                   dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "skyvane map: the cloud forecast (2026-08-12T00:00:00Z to 2026-08-12T12:00:00Z) does "
            "not cover the map's instant; the map is drawn without clouds\n");
  run = RunSkyvane(late + QStringList{"--then", "--hour", "23", "--out", "two.png"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // The cloud run must equal the same two presses drawn without --clouds.
  EXPECT_EQ(QImage(dir.filePath("clouds.png")), QImage(dir.filePath("two.png")));
}

// Five unusable --clouds files: a missing file, plain text, an empty file, a real forecast cut in
// half, and a directory. Each must exit 1 with one line that starts "skyvane map: " and names the
// file, and map.png must not be written.
TEST(MapCommandClouds, AFileThatIsNoForecastIsOneLineAndStatus1) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("text.grib2").toStdString(), "not a forecast\n"));
  ASSERT_TRUE(WriteBytes(dir.filePath("empty.grib2").toStdString(), ""));
  std::string cut = WestClearEastOvercast();
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(WriteBytes(dir.filePath("cut.grib2").toStdString(), cut));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.grib2"));
  for (const char* name :
       {"missing.grib2", "text.grib2", "empty.grib2", "cut.grib2", "folder.grib2"}) {
    const Outcome run =
        RunSkyvane(kCloudPress + QStringList{"--clouds", name, "--out", "map.png"}, dir.path());
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.err.rfind("skyvane map: ", 0), 0u) << name << run.err;
    EXPECT_NE(run.err.find(name), std::string::npos) << name << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << name << run.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("map.png"))) << name;
  }
  // An empty value for --clouds is a usage error, status 2, with the value shown as "".
  const Outcome empty = RunSkyvane(kCloudPress + QStringList{"--clouds="}, dir.path());
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "skyvane map: invalid value for --clouds: \"\" (expected FILE)\n");
  const Outcome help = RunSkyvane(QStringList{"--help"}, dir.path());
  // --help must list the option in the usage line and describe it among the options.
  EXPECT_NE(help.out.find("[--clouds FILE]"), std::string::npos);
  EXPECT_NE(help.out.find("  --clouds FILE      also the cloud cover"), std::string::npos)
      << help.out;
}

}  // namespace
