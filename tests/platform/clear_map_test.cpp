// Where "Clear" finds the clean map: the working folder first, then the
// installed copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "clear_print.h"
#include "exceptions.h"
#include "picture.h"

namespace {

// A folder with a local place and two installed places for the map, each
// filled on request: "good" (the shipped map), "bad" (text), "folder" or
// nothing.
class CleanMapPlaces {
 public:
  CleanMapPlaces() {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir(dir_.path()).mkpath("work"));
    EXPECT_TRUE(QDir(dir_.path()).mkpath("moved/share/skyvane"));
    EXPECT_TRUE(QDir(dir_.path()).mkpath("prefix/share/skyvane"));
  }
  std::string Local() const { return Path("work/Skyvane.bmp"); }
  std::vector<std::string> Installed() const {
    return {Path("moved/share/skyvane/Skyvane.bmp"), Path("prefix/share/skyvane/Skyvane.bmp")};
  }
  static void Fill(const std::string& path, const std::string& kind) {
    const QString file = QString::fromStdString(path);
    if (kind == "good") {
      ASSERT_TRUE(QFile::copy(SKYVANE_MAP_PICTURE_FILE, file));
    } else if (kind == "bad") {
      QFile text(file);
      ASSERT_TRUE(text.open(QIODevice::WriteOnly));
      text.write("this is no picture\n");
    } else if (kind == "folder") {
      ASSERT_TRUE(QDir().mkpath(file));
    }
  }

 private:
  std::string Path(const char* relative) const {
    return dir_.filePath(relative).toStdString();
  }
  QTemporaryDir dir_;
};

TEST(LoadCleanMapFrom, TheWorkingFolderFirstThenTheInstalledCopies) {
  const QImage shipped = LoadPicture(SKYVANE_MAP_PICTURE_FILE);
  const struct {
    const char* name;
    const char* local;
    const char* moved;
    const char* prefix;
    // Index of the place whose file is read: 0 local, 1 moved, 2 prefix.
    int readFrom;
    // Empty when a picture is returned; else the end of the message.
    const char* error;
  } cases[] = {
      {"a good local file", "good", "bad", "bad", 0, ""},
      {"no local file: the moved installation", "", "good", "bad", 1, ""},
      {"no local file nor moved copy: the prefix", "", "", "good", 2, ""},
      {"a folder installed where the moved copy goes", "", "folder", "good", 2, ""},
      {"a bad local file is reported, not passed over", "bad", "good", "good", 0,
       "not a bitmap (no BM signature)"},
      {"a local folder of that name is reported", "folder", "good", "good", 0,
       "it is a folder, not a file"},
      {"nothing anywhere: the local file is missing", "", "", "", 0, "the file does not exist"},
      {"a bad installed copy is reported", "", "bad", "good", 1, "not a bitmap (no BM signature)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CleanMapPlaces places;
    const std::vector<std::string> installed = places.Installed();
    CleanMapPlaces::Fill(places.Local(), c.local);
    CleanMapPlaces::Fill(installed[0], c.moved);
    CleanMapPlaces::Fill(installed[1], c.prefix);
    const std::string read = c.readFrom == 0 ? places.Local() : installed[size_t(c.readFrom - 1)];
    try {
      const QImage picture = LoadCleanMapFrom(places.Local(), installed);
      EXPECT_STREQ(c.error, "");
      EXPECT_EQ(picture, shipped);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Cannot load picture \"" + read + "\": " + c.error);
    }
  }
}

TEST(InstalledCleanMapFiles, BesideTheProgramThenTheConfiguredPrefix) {
  const std::vector<std::string> files = InstalledCleanMapFiles("/opt/sky/bin");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(QDir::cleanPath(QString::fromStdString(files[0])).toStdString(),
            "/opt/sky/share/skyvane/Skyvane.bmp");
  EXPECT_EQ(QFileInfo(QString::fromStdString(files[1])).fileName().toStdString(), "Skyvane.bmp");
  EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(files[1])));

  // Without a known program folder only the configured prefix remains.
  EXPECT_EQ(InstalledCleanMapFiles(""), std::vector<std::string>{files[1]});
}

}  // namespace
