#include "clear_print.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "picture.h"
#include "printing.h"

namespace {

// True when path names anything, even a dangling link or a folder: such a
// name is the user's and gets its own message rather than being skipped.
bool NameExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// True when path leads to an existing file (links followed).
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> InstalledCleanMapFiles(const std::string& executableDir) {
  std::vector<std::string> files;
  if (!executableDir.empty()) {
    files.push_back(executableDir + "/" SKYVANE_DATA_DIR_FROM_BIN "/" + kCleanMapFile);
  }
  files.push_back(std::string(SKYVANE_INSTALLED_DATA_DIR "/") + kCleanMapFile);
  return files;
}

QImage LoadCleanMapFrom(const std::string& localFile,
                        const std::vector<std::string>& installedFiles) {
  if (!NameExists(localFile)) {
    for (const std::string& installed : installedFiles) {
      if (FileExists(installed)) return LoadPicture(installed);
    }
  }
  return LoadPicture(localFile);
}

QImage LoadCleanMap() {
  const std::string executableDir =
      QCoreApplication::instance() != nullptr
          ? QCoreApplication::applicationDirPath().toStdString()
          : std::string();
  return LoadCleanMapFrom(kCleanMapFile, InstalledCleanMapFiles(executableDir));
}

void PrintFormImage(const QImage& formImage) {
  PrintStretched(formImage, kPrintRectangle, "Skyvane");
}
