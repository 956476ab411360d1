#include "shower_source.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace {

// Reads a whole file; false with a reason when it cannot be read.
bool ReadFile(const QString& path, QByteArray* bytes, std::string* reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString().toStdString();
    return false;
  }
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *reason = file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace

std::string UserShowerFilePath() {
  // The application data location of the program "skyvane" (no organisation
  // name): the generic data location plus "skyvane". Composed here rather
  // than taken from AppDataLocation, which follows whatever name the running
  // executable has (a test binary, a renamed program) or none at all before a
  // QCoreApplication exists (the command-line entries).
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/skyvane/showers.csv")
      .toStdString();
}

ShowerCatalogue BuiltInShowerCatalogue() {
  QByteArray bytes;
  std::string reason;
  if (!ReadFile(":/showers.csv", &bytes, &reason)) {
    throw ShowerCatalogueError("the built-in shower catalogue is missing: " + reason);
  }
  return ShowerCatalogue::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                "showers.csv (built in)");
}

ShowerCatalogue ProgramShowerCatalogue(const std::optional<std::string>& userFile,
                                       std::string* message) {
  if (message != nullptr) message->clear();
  ShowerCatalogue catalogue = BuiltInShowerCatalogue();
  const std::string path = userFile ? *userFile : UserShowerFilePath();
  const QString qPath = QString::fromStdString(path);
  if (!userFile && !QFile::exists(qPath)) return catalogue;

  QByteArray bytes;
  std::string reason;
  if (!ReadFile(qPath, &bytes, &reason)) {
    if (message != nullptr) {
      *message = "cannot read the shower file " + path + ": " + reason + "; the built-in catalogue is in use";
    }
    return catalogue;
  }
  try {
    catalogue.MergeFrom(ShowerCatalogue::Parse(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path));
  } catch (const ShowerCatalogueError& e) {
    if (message != nullptr) *message = std::string(e.what()) + "; the built-in catalogue is in use";
  }
  return catalogue;
}
