// "skyvane clouds fetch": the latest run's total cloud cover, downloaded.
#include "clouds_command.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "clouds_fetch.h"
#include "clouds_options.h"
#include "options.h"
#include "output.h"

namespace {
using options::UsageError;

// The help text is joined from literals and two constants. The first literal is made a std::string
// so that each following + appends to a string rather than adding to a bare character array.
std::string CloudsUsage() {
  return std::string(
             "Usage: skyvane clouds fetch [--run latest|YYYYMMDDHH] [--out FILE]\n"
             "                            [--base-url URL] [--timeout SECONDS]\n"
             "Downloads the total cloud cover (tcc) of ECMWF's open-data forecast, the IFS\n"
             "at 0.25 degrees, steps 0 to 48 hours, as one GRIB2 file for --clouds FILE of\n"
             "night, report, where and map. Only the cloud cover is fetched (by byte range,\n"
             "about 1.5 MB a step). A broken transfer is kept as FILE.RUN.part and resumed\n"
             "by the next fetch of the same run. FILE is replaced only by a forecast that\n"
             "reads; otherwise the earlier FILE is kept.\n\n"
             "Options:\n"
             "  --run RUN        latest (default: the newest run published, looking back a\n"
             "                   day) or the run's day and hour, YYYYMMDDHH, hour 00, 06,\n"
             "                   12 or 18\n"
             "  --out FILE       the forecast file (default: clouds.grib2 in the user's\n"
             "                   cache folder, ~/.cache/skyvane)\n"
             "  --base-url URL   the open-data root (default: the environment's\n"
             "                   SKYVANE_CLOUDS_URL, else ") +
         kDefaultCloudsBaseUrl +
         "); https,\n"
         "                   or http only on this computer (a mirror, a test)\n"
         "  --timeout SECONDS  give a transfer up after this long without a byte\n"
         "                   (0.1 to 600; 30)\n"
         "  --help           show this help\n\n" +
         kEcmwfOpenDataAttribution +
         "\nExample: skyvane clouds fetch --out clouds.grib2\n"
         "         skyvane night --shower PER --date 2026-08-12 --place Berlin --clouds "
         "clouds.grib2\n\n"
         "Exit status: 0 done, 1 the forecast could not be fetched, read or written,\n"
         "2 bad usage.\n";
}

}  // namespace

int RunCloudsCommand(int argc, char** argv) {
  // Help is answered before any option is read, so it needs no valid request. Only a failed write
  // of the help makes the status 1.
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, CloudsUsage());
    return error.empty() ? 0 : 1;
  }
  CloudFetchRequest request;
  // Both kinds of error raised while reading the options count as bad usage (2), since nothing has
  // been fetched yet.
  try {
    request = ReadCloudFetchRequest(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane clouds: %s\n", e.message.c_str());
    return 2;
  } catch (const CloudFetchError& e) {
    std::fprintf(stderr, "skyvane clouds: %s\n", OneLineMessage(e.what()).c_str());
    return 2;
  }
  // Qt Network runs on an application's event loop; a plain core one keeps
  // the TLS plugins within reach.
  std::optional<QCoreApplication> application;
  // QCoreApplication keeps references to argc and argv for its whole life, so they are static
  // rather than locals of this call.
  static int qtArgc = 1;
  static char programName[] = "skyvane";
  static char* qtArgv[] = {programName, nullptr};
  // Only one Qt application may exist. When a caller already made one, that one is used; otherwise
  // the one made here lives in `application` until the function returns.
  if (QCoreApplication::instance() == nullptr) application.emplace(qtArgc, qtArgv);
  // An output path the options left empty gets the default file in the user's cache folder.
  if (request.outPath.empty()) request.outPath = DefaultCloudsPath();
  try {
    const CloudFetchResult result = FetchClouds(request);
    const std::string text = CloudFetchSummary(request, result);
    // The summary is written only after a fetch that did not throw. If standard output fails, the
    // status is 1 even though the fetch itself succeeded.
    if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
      std::fprintf(stderr, "skyvane clouds: cannot write to standard output: %s\n", error.c_str());
      return 1;
    }
  } catch (const CloudFetchError& e) {
    std::fprintf(stderr, "skyvane clouds: %s\n", OneLineMessage(e.what()).c_str());
    // The error itself tells whether it was bad usage (2) or a failure to fetch, read or write the
    // forecast (1).
    return e.usage() ? 2 : 1;
  }
  return 0;
}
