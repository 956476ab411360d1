#pragma once
// The arguments of "skyvane clouds" read into a CloudFetchRequest through the
// one option reader (options.h), and the line that reports a fetch.

#include <string>

#include "clouds_fetch.h"

// Reads argv[0] .. argv[argc - 1], the arguments after "clouds": the action
// (fetch) and its options; the base address is SKYVANE_CLOUDS_URL's unless
// --base-url is given, and is checked. outPath stays empty without --out.
// Throws options::UsageError naming the argument, or CloudFetchError (usage)
// for a base address that may not be used.
CloudFetchRequest ReadCloudFetchRequest(int argc, const char* const* argv);

// The forecast file used without --out: clouds.grib2 in the user's cache
// folder (~/.cache/skyvane), the folder made if missing.
std::string DefaultCloudsPath();

// What a fetch wrote: "wrote FILE: run RUN, N steps, B bytes (R resumed)",
// then ECMWF's attribution.
std::string CloudFetchSummary(const CloudFetchRequest& request, const CloudFetchResult& result);
