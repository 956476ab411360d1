// The cloud forecast's reader on any bytes. Acceptable: CloudError (a message
// naming the file, one line), or a forecast whose cover can be asked for at
// any place and instant within its steps and gives 0..1 or nothing. Anything
// else (a crash, a sanitizer report, another exception, a hang) is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "cloud_forecast.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const clouds::CloudForecast f =
        clouds::CloudForecast::FromBytes(std::span<const unsigned char>(data, size), "fuzz.grib2");
    if (f.StepCount() == 0 || !(f.FirstJdUt() <= f.LastJdUt())) std::abort();
    const double middle = 0.5 * (f.FirstJdUt() + f.LastJdUt());
    for (const double lat : {-90.0, -45.5, 0.0, 52.5, 90.0}) {
      for (const double lon : {-180.0, -0.1, 13.4, 179.9, 359.0}) {
        for (const double jd : {f.FirstJdUt(), middle, f.LastJdUt()}) {
          const std::optional<double> cover = f.CoverAt(lat, lon, jd);
          if (cover && !(*cover >= 0.0 && *cover <= 1.0)) std::abort();
          if (cover && !f.CoversPlace(lat, lon)) std::abort();
        }
      }
    }
  } catch (const clouds::CloudError& e) {
    if (std::string(e.what()).find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
