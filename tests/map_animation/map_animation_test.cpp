// Animated maps: the frame pattern, the frames' instants and hour texts, and
// "skyvane map --from --to --every" run as a process: each frame is the map
// that "skyvane map --hour" draws at its instant, with its caption.
#include "map_animation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "animation_options.h"
#include "calculate_inputs.h"
#include "grib_writer.h"

namespace {

struct PatternCase {
  const char* text;
  bool valid;
  const char* frame7;  // the name of frame 7 when valid
};

// The cases mark out the accepted form: exactly one %d, either bare or with a 0 flag and a width
// of one digit from 1 to 9. Any number of %% escapes may appear, and FrameName writes each as one
// percent. Refused forms include blank padding, other flags, a precision, a length modifier, other
// conversions, a width taken from the arguments, a lone or trailing percent, %0d, %00d and widths
// of two digits or more.
TEST(FramePattern, OneDecimalConversionWithZeroPaddingAndNoOtherPercent) {
  const PatternCase cases[] = {
      {"frames/night-%03d.png", true, "frames/night-007.png"},
      {"night-%d.png", true, "night-7.png"},
      {"%09d.bmp", true, "000000007.bmp"},
      {"100%%-%02d.png", true, "100%-07.png"},
      {"a%%d-%d.png", true, "a%d-7.png"},
      {"night.png", false, ""},  // no conversion
      {"%d-%d.png", false, ""},  // two
      {"%3d.png", false, ""},    // padding with blanks
      {"%-3d.png", false, ""},   // a flag
      {"%+d.png", false, ""},
      {"%.3d.png", false, ""},  // a precision
      {"%ld.png", false, ""},   // a length modifier
      {"%s.png", false, ""},    // another conversion
      {"%x.png", false, ""},
      {"%n.png", false, ""},
      {"%010d.png", false, ""},  // more than 9 digits
      {"%00d.png", false, ""},
      {"%0d.png", false, ""},
      {"night-%03d%.png", false, ""},  // a lone percent after it
      {"night-%", false, ""},          // a percent at the end
      {"%*d.png", false, ""},          // a width from the arguments
  };
  // The loop walks every row in order; ASSERT_EQ ends the whole test at the first row whose
  // validity is wrong, so the rows after it are not checked.
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<FramePattern> p = ParseFramePattern(c.text);
    ASSERT_EQ(p.has_value(), c.valid);
    // Only accepted patterns are named; refused rows carry an empty frame7 that is never read.
    if (p) {
      EXPECT_EQ(FrameName(*p, 7), c.frame7);
    }
  }
}

// Zero padding keeps the names the same width, so they sort in frame order. A number wider than
// the width, such as 1234 with %03d, is written in full, so that order holds only while the frame
// count fits the width.
TEST(FramePattern, NamesSortInFrameOrder) {
  const FramePattern p = *ParseFramePattern("f%03d.png");
  EXPECT_EQ(FrameName(p, 1), "f001.png");
  EXPECT_EQ(FrameName(p, 97), "f097.png");
  EXPECT_EQ(FrameName(p, 1234), "f1234.png");
}

// Each row gives a trace label, the expected number of frames, and the first and last frame as a
// date plus minutes since midnight (1080 is 18:00).
struct InstantsCase {
  const char* what;
  options::ClockTime from, to;
  int every;
  size_t count;
  FrameInstant first, last;
};

// Frames step by every minutes from from and stop once the next step would pass to; when to is
// earlier than from, it lies on the next day. For example, 18:00 to 06:00 is 720 minutes, and 720
// / 10 + 1 gives 73 frames. With 22:00 to 23:00 every 25, the frames fall at 22:00, 22:25 and
// 22:50 (minute 1370), because 23:15 would pass 23:00. From 00:01 to 00:00 counts as 1439 minutes
// ahead, giving 1440 frames rather than none.
TEST(AnimationInstants, RunFromFromToToPastMidnightWhenToIsEarlier) {
  const options::IsoDate date{2026, 8, 12};
  const InstantsCase cases[] = {
      {"a night, 10 minutes", {18, 0}, {6, 0}, 10, 73, {{2026, 8, 12}, 1080}, {{2026, 8, 13}, 360}},
      {"16 hours, 10 minutes", {16, 0}, {8, 0}, 10, 97, {{2026, 8, 12}, 960}, {{2026, 8, 13}, 480}},
      {"within the day", {1, 0}, {3, 0}, 60, 3, {{2026, 8, 12}, 60}, {{2026, 8, 12}, 180}},
      {"a step that misses the end",
       {22, 0},
       {23, 0},
       25,
       3,
       {{2026, 8, 12}, 1320},
       {{2026, 8, 12}, 1370}},
      {"from equal to to: one frame",
       {5, 30},
       {5, 30},
       10,
       1,
       {{2026, 8, 12}, 330},
       {{2026, 8, 12}, 330}},
      {"one minute short of a day",
       {0, 1},
       {0, 0},
       1,
       1440,
       {{2026, 8, 12}, 1},
       {{2026, 8, 13}, 0}},
  };
  // Every case starts on 2026-08-12 and ends in August, so the loop compares only the day of each
  // date. The run below checks month and year rollover.
  for (const InstantsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<FrameInstant> v =
        AnimationInstants(date, MapAnimation{c.from, c.to, c.every, false});
    ASSERT_EQ(v.size(), c.count);
    EXPECT_EQ(v.front().date.day, c.first.date.day);
    EXPECT_EQ(v.front().minuteOfDay, c.first.minuteOfDay);
    EXPECT_EQ(v.back().date.day, c.last.date.day);
    EXPECT_EQ(v.back().minuteOfDay, c.last.minuteOfDay);
  }
  // Across the end of a month and a year.
  const std::vector<FrameInstant> v =
      AnimationInstants({2026, 12, 31}, MapAnimation{{23, 0}, {1, 0}, 60, false});
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].date.year, 2027);
  EXPECT_EQ(v[2].date.month, 1);
  EXPECT_EQ(v[2].date.day, 1);
  // The caption is the frame's date, written YYYY-MM-DD, then HH:MM, then "UT".
  EXPECT_EQ(FrameCaption(v[2]), QStringLiteral("2027-01-01 01:00 UT"));
}

// The press reads the hours text digit by digit: every minute of the day
// must come back as itself.
TEST(FrameHoursText, EveryMinuteOfTheDayReadsBackExactly) {
  // Minutes 0 to 1439 are read with '.' as the decimal separator. A decimal hour such as the one
  // for minute 1 cannot be written exactly, so the hours text must still land on the same whole
  // minute.
  for (int32_t m = 0; m < 1440; ++m) {
    const std::string text = FrameHoursText(m);
    const HourMinute hm = HourAndMinute(text, '.');
    ASSERT_EQ(hm.hour * 60 + hm.minute, m) << text;
  }
}

// status stays -1 when the run times out or crashes, so a run that hangs or is killed can never
// pass as exit code 0.
struct Outcome {
  int status = -1;
  QByteArray out;
  QString err;
};

// Runs the built executable with args. An empty workingDirectory keeps the test's own directory.
// The wait is up to 180 seconds, since an animation draws several maps.
Outcome Skyvane(const QStringList& args, const QString& workingDirectory = QString()) {
  QProcess p;
  if (!workingDirectory.isEmpty()) p.setWorkingDirectory(workingDirectory);
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), args);
  Outcome r;
  // On a timeout the default Outcome is returned unread, with status -1.
  if (!p.waitForFinished(180000)) return r;
  // A crashed process counts as -1 instead of its exit code.
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The caption's box (map_animation.cpp).
const QRect kCaption(6, 6, 170, 22);

// Every 70 minutes from 22:00 to 01:30 (210 minutes) gives four frames, numbered from 1. Each
// frame is compared with a single map drawn with --hour at the same instant. Pixels outside
// kCaption must match exactly, and more than 100 inside must differ: the caption is drawn, and
// nothing else changes.
TEST(MapAnimationCommand, EachFrameIsTheMapAtItsInstantWithItsCaption) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The frames subfolder is made beforehand because the pattern writes its files there.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("frames")));
  const Outcome run =
      Skyvane({"map", "--shower", "PER", "--date", "2026-08-12", "--rates", "--moon", "--from",
               "22:00", "--to", "01:30", "--every", "70", "--out", "frames/night-%03d.png"},
              dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // 22:00, 23:10, 00:20 and 01:30 of the next day.
  const struct {
    const char* file;
    const char* date;
    const char* hour;
  } frames[] = {{"night-001.png", "2026-08-12", "22"},
                {"night-002.png", "2026-08-12", "23.1666667"},
                {"night-003.png", "2026-08-13", "0.3333334"},
                {"night-004.png", "2026-08-13", "1.5"}};
  // A fifth frame would mean the steps ran past --to.
  EXPECT_FALSE(QFile::exists(dir.filePath("frames/night-005.png")));
  for (const auto& f : frames) {
    SCOPED_TRACE(f.file);
    // The single map is drawn with the same shower, overlays and working directory, so only the
    // instant and the caption can differ.
    const Outcome single = Skyvane({"map", "--shower", "PER", "--date", f.date, "--hour", f.hour,
                                    "--rates", "--moon", "--out", "single.png"},
                                   dir.path());
    ASSERT_EQ(single.status, 0) << single.err.toStdString();
    // Both images are brought to RGB32 so that pixel() compares colours whatever format each file
    // loads in.
    const QImage frame = QImage(dir.filePath(QStringLiteral("frames/") + f.file))
                             .convertToFormat(QImage::Format_RGB32);
    const QImage map = QImage(dir.filePath("single.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), map.size());
    int differentOutside = 0, differentInside = 0;
    for (int y = 0; y < map.height(); ++y) {
      for (int x = 0; x < map.width(); ++x) {
        // Equal pixels are skipped; each differing pixel is counted as inside or outside the
        // caption box.
        if (frame.pixel(x, y) == map.pixel(x, y)) continue;
        (kCaption.contains(x, y) ? differentInside : differentOutside) += 1;
      }
    }
    EXPECT_EQ(differentOutside, 0);
    // A floor of 100 keeps a handful of stray differing pixels from passing as a caption.
    EXPECT_GT(differentInside, 100) << "no caption";
  }
}

// message need only appear somewhere in the error line; it is not the whole line.
struct BadUsage {
  const char* what;
  QStringList args;
  const char* message;
};

// Each case must exit with status 2 and print exactly one line, starting with "skyvane map: " and
// containing its message. All cases share one directory that must hold no files at the end, so no
// case may leave a file behind before refusing.
TEST(MapAnimationCommand, BadUsageIsOneLineAndStatus2AndWritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // press has no --out, and times is a complete valid --from/--to/--every, so each case adds or
  // leaves out one thing.
  const QStringList press{"map", "--shower", "PER", "--date", "2026-08-12"};
  const QStringList times{"--from", "18:00", "--to", "06:00", "--every", "10"};
  const BadUsage cases[] = {
      {"no --to", press + QStringList{"--from", "18:00", "--every", "10", "--out", "a.webp"},
       "--to is missing"},
      {"no --every", press + QStringList{"--from", "18:00", "--to", "06:00", "--out", "a.webp"},
       "--every is missing"},
      {"no --out", press + times, "--out is missing"},
      {"every 0",
       press + QStringList{"--from", "18:00", "--to", "06:00", "--every", "0", "--out", "a.webp"},
       "--every"},
      {"every a fraction",
       press + QStringList{"--from", "18:00", "--to", "06:00", "--every", "2.5", "--out", "a.webp"},
       "whole minutes"},
      {"hour 24",
       press + QStringList{"--from", "24:00", "--to", "06:00", "--every", "10", "--out", "a.webp"},
       "--from"},
      {"--hour and --from", press + times + QStringList{"--hour", "22", "--out", "a.webp"},
       "not both"},
      {"two conversions", press + times + QStringList{"--out", "f-%d-%d.png"}, "frame pattern"},
      {"a string conversion", press + times + QStringList{"--out", "f-%s.png"}, "frame pattern"},
      {"blank padding", press + times + QStringList{"--out", "f-%3d.png"}, "frame pattern"},
      {"svg frames", press + times + QStringList{"--out", "f-%03d.svg"}, "an animation is"},
      {"one svg", press + times + QStringList{"--out", "f.svg"}, "an animation is"},
      {"webp without times", press + QStringList{"--hour", "22", "--out", "a.webp"}, "must end in"},
      {"--every twice", press + times + QStringList{"--every", "5", "--out", "a.webp"},
       "given twice"},
  };
  for (const BadUsage& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome r = Skyvane(c.args, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("skyvane map: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    // Exactly one newline means the whole message is a single terminated line.
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  }
  // This is checked once, after every case: a file left by any case fails the test here.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A shower out of season at the frames' instants: one line, status 1, no
// file (the frames are drawn on threads of their own; the refusal reaches
// the command from there).
TEST(MapAnimationCommand, AShowerOutOfSeasonIsOneLineAndStatus1) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The refusal names the shower and the date exactly as given, and it comes back through the
  // threads that draw the frames.
  const Outcome r = Skyvane({"map", "--shower", "PER", "--date", "2026-12-18", "--from", "00:00",
                             "--to", "06:00", "--every", "10", "--out", "night.webp"},
                            dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.startsWith(QStringLiteral("skyvane map: PER is not active on 2026-12-18")))
      << r.err.toStdString();
  EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  // Nothing may be written, not even a partial night.webp.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A cloud forecast that covers none of the frames: said once for the whole
// animation, which is drawn without clouds.
TEST(MapAnimationCommand, AForecastMissingEveryFrameIsSaidOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The forecast run is 2026-08-01 00 UT with steps 0 and 6, so it covers 00:00 to 06:00 on 1
  // August. All seven frames, 22:00 to 23:00 every 10 minutes on 12 August, fall outside it.
  TestCloudGrid grid;
  // The cover is 100 percent everywhere; its value never shows, since no frame uses it.
  const auto overcast = [](double, double) { return 100.0; };
  ASSERT_TRUE(
      WriteBytes(dir.filePath("clouds.grib2").toStdString(),
                 CloudGribBytes(grid, {{20260801, 0, 0, overcast}, {20260801, 0, 6, overcast}})));
  const Outcome r =
      Skyvane({"map", "--shower", "PER", "--date", "2026-08-12", "--from", "22:00", "--to", "23:00",
               "--every", "10", "--clouds", "clouds.grib2", "--out", "night.webp"},
              dir.path());
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  // The whole stderr is compared, so a notice repeated for each frame fails. Status 0 and the
  // written file show the animation is still drawn.
  EXPECT_EQ(r.err.toStdString(),
            "skyvane map: the cloud forecast (2026-08-01T00:00:00Z to 2026-08-01T06:00:00Z) does "
            "not cover the map's instant; the map is drawn without clouds\n");
  EXPECT_TRUE(QFile::exists(dir.filePath("night.webp")));
}

TEST(MapAnimationCommand, AnUnwritableFrameIsAFailure) {
  // 18:00 to 19:00 every 30 would give three frames under an absolute path in a folder that does
  // not exist. The run must fail with status 1 and "cannot write".
  const Outcome r =
      Skyvane({"map", "--shower", "PER", "--date", "2026-08-12", "--from", "18:00", "--to", "19:00",
               "--every", "30", "--out", "/nonexistent-dir/f-%02d.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(QLatin1String("cannot write"))) << r.err.toStdString();
}

}  // namespace
