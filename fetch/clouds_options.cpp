// "skyvane clouds fetch"'s options read into a request, and its summary.
#include "clouds_options.h"

#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "input_limits.h"
#include "options.h"
#include "output.h"

namespace {
using options::UsageError;
}  // namespace

CloudFetchRequest ReadCloudFetchRequest(int argc, const char* const* argv) {
  CloudFetchRequest request;
  if (argc < 1 || std::string_view(argv[0]) != "fetch") {
    throw UsageError{argc < 1 ? "say what to do: skyvane clouds fetch"
                              : "unknown action " + options::Quoted(argv[0]) +
                                    " (the action is fetch: skyvane clouds fetch)"};
  }
  const std::vector<options::OptionSpec> specs = {
      {"--run", true}, {"--out", true}, {"--base-url", true}, {"--timeout", true}};
  const std::vector<options::Option> given = options::Parse("clouds", specs, argc - 1, argv + 1);
  if (const char* env = std::getenv("SKYVANE_CLOUDS_URL"); env != nullptr && *env != '\0') {
    request.baseUrl = env;
  }
  for (const options::Option& o : given) {
    if (o.name == "--run") {
      try {
        request.run = ParseCloudRun(o.value);
      } catch (const std::invalid_argument& e) {
        throw UsageError{"invalid value for --run: " + QuotedValue(o.value) + " (" + e.what() +
                         ")"};
      }
    }
    if (o.name == "--out") {
      if (o.value.empty()) throw UsageError{"invalid value for --out: the file name is empty"};
      request.outPath = o.value;
    }
    if (o.name == "--base-url") request.baseUrl = o.value;
    if (o.name == "--timeout") {
      request.stallTimeout = std::chrono::milliseconds(
          static_cast<long long>(limits::Value(o, limits::kFetchStallSeconds) * 1000.0));
    }
  }
  CheckCloudsBaseUrl(request.baseUrl);
  return request;
}

std::string DefaultCloudsPath() {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/skyvane";
  QDir().mkpath(folder);
  return (folder + "/clouds.grib2").toStdString();
}

std::string CloudFetchSummary(const CloudFetchRequest& request, const CloudFetchResult& result) {
  std::string text = "wrote " + request.outPath + ": run " + result.run.Label() + ", " +
                     std::to_string(result.steps) + " steps, " + std::to_string(result.bytes) +
                     " bytes";
  if (result.resumedBytes > 0) {
    text += " (" + std::to_string(result.resumedBytes) + " resumed)";
  }
  text += "\n" + std::string(kEcmwfOpenDataAttribution);
  return text;
}
