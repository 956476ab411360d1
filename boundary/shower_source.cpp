#include "shower_source.h"

#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <cerrno>
#include <cstring>

namespace {

// Reads a whole resource of the program (":/showers.csv"); false with a
// reason when it cannot be read.
bool ReadResource(const QString& path, QByteArray* bytes, std::string* reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString().toStdString();
    return false;
  }
  *bytes = file.readAll();
  return true;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadShowerFile(const std::string& path, std::string* bytes, std::string* reason) {
  // Opened without blocking, so that a FIFO with no writer does not hang the
  // program; then only a regular file is read, and only up to the limit, so
  // that a device (/dev/zero, /dev/urandom) cannot fill the memory.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    *reason = "not a regular file";
    return false;
  }
  if (status.st_size > static_cast<off_t>(kLargestShowerFileBytes)) {
    *reason = "larger than " + std::to_string(kLargestShowerFileBytes / (1024 * 1024)) +
              " MB, too large for a shower file";
    return false;
  }
  bytes->clear();
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      *reason = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    bytes->append(buffer, static_cast<std::size_t>(n));
    if (bytes->size() > kLargestShowerFileBytes) {
      *reason = "grew past the size limit while it was read";
      return false;
    }
  }
  return true;
}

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
  if (!ReadResource(":/showers.csv", &bytes, &reason)) {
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
  if (!userFile && !QFile::exists(QString::fromStdString(path))) return catalogue;

  // The file's name as messages show it: control characters escaped, a long
  // name cut to about 80 characters (QuotedValue without its quotes).
  const std::string quoted = QuotedValue(path);
  const std::string shown = quoted.substr(1, quoted.size() - 2);
  std::string bytes;
  std::string reason;
  if (!ReadShowerFile(path, &bytes, &reason)) {
    const std::string what = "cannot read the shower file " + shown + ": " + reason;
    if (userFile) throw ShowerCatalogueError(what);
    if (message != nullptr) *message = what + "; the built-in catalogue is in use";
    return catalogue;
  }
  try {
    catalogue.MergeFrom(ShowerCatalogue::Parse(bytes, shown));
  } catch (const ShowerCatalogueError& e) {
    if (userFile) throw;
    if (message != nullptr) *message = std::string(e.what()) + "; the built-in catalogue is in use";
  }
  return catalogue;
}
