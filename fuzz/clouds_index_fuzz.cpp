// The reader of a forecast step's index (one JSON object a line) on any
// bytes. Acceptable: CloudFetchError with a one-line message, or the tcc
// message's place within the bounds the download accepts. Anything else (a
// crash, a sanitizer report, another exception, a hang) is a finding.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "clouds_fetch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray index(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const CloudIndexEntry entry = TccIndexEntry(index, "https://example.invalid/0h.index");
    if (entry.offset < 0 || entry.length < 16 || entry.length > kMaxCloudMessageBytes) {
      std::abort();
    }
  } catch (const CloudFetchError& e) {
    if (std::string(e.what()).find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
