// "skyvane map --shower CODE": the press takes its radiant from the shower
// catalogue for its own date and hour.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <charconv>
#include <string>

#include "catalogue.h"
#include "julian_day.h"
#include "shower_model.h"
#include "shower_source.h"

namespace {

struct MapRun {
  int status;
  std::string err;
  QByteArray picture;
};

class MapShowerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  MapRun Map(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dir_.path());  // no user file
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(SKYVANE_EXECUTABLE));
    const QString out = dir_.filePath(QString::number(++count_) + ".png");
    process.setArguments(QStringList{"map"} + arguments + QStringList{"--out", out});
    process.start();
    EXPECT_TRUE(process.waitForFinished(30000));
    MapRun run{process.exitCode(), process.readAllStandardError().toStdString(), {}};
    QFile file(out);
    if (file.open(QIODevice::ReadOnly)) run.picture = file.readAll();
    return run;
  }

  QTemporaryDir dir_;
  int count_ = 0;
};

// The Perseids' radiant at the date and whole hour, as texts with a point.
QStringList PerseidRadiant(int32_t day, int32_t hour) {
  double jd = 0.0;
  JulianDay(2026, 8, day, hour, 0, &jd);
  const RadiantPlace place = RadiantAt(*BuiltInShowerCatalogue().Find("PER"), jd);
  const auto text = [](double value, int decimals) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + 32, value, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
  };
  return {"--ra", text(place.raHours, 4), "--dec", text(place.decDeg, 3)};
}

TEST_F(MapShowerTest, DrawsTheCataloguesRadiantForThePress) {
  const MapRun shower = Map({"--date", "2026-08-12", "--hour", "22", "--shower", "PER"});
  ASSERT_EQ(shower.status, 0) << shower.err;
  EXPECT_EQ(shower.err, "");
  const MapRun typed = Map(QStringList{"--date", "2026-08-12", "--hour", "22"} + PerseidRadiant(12, 22));
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_FALSE(shower.picture.isEmpty());
  EXPECT_EQ(shower.picture, typed.picture);
  // A different radiant draws a different map: the comparison can fail.
  const MapRun other = Map({"--date", "2026-08-12", "--hour", "22", "--ra", "3", "--dec", "57"});
  EXPECT_NE(shower.picture, other.picture);
}

TEST_F(MapShowerTest, LaterPressesFollowTheShowerToTheirOwnDateAndHour) {
  const MapRun shower =
      Map({"--date", "2026-08-05", "--hour", "2", "--shower", "PER", "--then", "--date", "2026-08-20"});
  ASSERT_EQ(shower.status, 0) << shower.err;
  const MapRun typed = Map(QStringList{"--date", "2026-08-05", "--hour", "2"} + PerseidRadiant(5, 2) +
                           QStringList{"--then", "--date", "2026-08-20"} + PerseidRadiant(20, 2));
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(shower.picture, typed.picture);
}

TEST_F(MapShowerTest, ExplicitCoordinatesWin) {
  const MapRun shower = Map({"--date", "2026-08-12", "--hour", "22", "--shower", "PER", "--ra", "5"});
  ASSERT_EQ(shower.status, 0) << shower.err;
  const QStringList radiant = PerseidRadiant(12, 22);
  const MapRun typed = Map({"--date", "2026-08-12", "--hour", "22", "--ra", "5", "--dec", radiant[3]});
  EXPECT_EQ(shower.picture, typed.picture);
}

TEST_F(MapShowerTest, UnknownCodeIsBadUsage) {
  const MapRun run = Map({"--date", "2026-08-12", "--hour", "22", "--shower", "PRE"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "skyvane map: invalid value for --shower: unknown shower code 'PRE' (nearest: PER, ACE, "
            "PPU)\n");
  EXPECT_TRUE(run.picture.isEmpty());
}

}  // namespace
