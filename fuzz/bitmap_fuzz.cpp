// The bitmap loader on the bytes of a file. Acceptable: a 24-bit picture, or
// the loader's Exception naming the file.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "exceptions.h"
#include "fuzz_support.h"
#include "picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartOffscreenApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const QImage picture = DecodeBitmap(bytes, "Skyvane.bmp");
    if (picture.isNull() || picture.format() != QImage::Format_RGB888) std::abort();
  } catch (const Exception& e) {
    if (e.Message().rfind("Cannot load picture \"Skyvane.bmp\": ", 0) != 0) std::abort();
  }
  return 0;
}
