#include "picture.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "exceptions.h"

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Exception("Cannot load picture \"" + path + "\": " + reason);
}

}  // namespace

QImage LoadPicture(const std::string& path) {
  const QString name = QString::fromStdString(path);
  QFile file(name);
  if (!QFileInfo::exists(name)) Fail(path, "the file does not exist");
  if (QFileInfo(name).isDir()) Fail(path, "it is a folder, not a file");
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(path, file.errorString().toStdString());
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(path, "not a bitmap (no BM signature)");
  }
  QImage picture;
  if (!picture.loadFromData(bytes, "BMP") || picture.isNull()) {
    Fail(path, "not a valid bitmap");
  }
  if (picture.format() != QImage::Format_RGB888) {
    picture = picture.convertToFormat(QImage::Format_RGB888);
  }
  return picture;
}

QImage CleanMapPicture() { return LoadPicture(":/Skyvane.bmp"); }
