#pragma once
// Downloading the total cloud cover of ECMWF's open-data forecast (the IFS
// at 0.25 degrees) over HTTPS with Qt Network, for "skyvane clouds fetch".
//
// A run's files lie at BASE/YYYYMMDD/HHz/ifs/0p25/STREAM/YYYYMMDDHH0000-
// Sh-STREAM-fc.grib2 (stream oper for the 00 and 12 UT runs, scda for 06 and
// 18 UT), one file per step S holding every parameter, each with an index
// beside it (.index: one JSON object a line with a message's param, _offset
// and _length). Only the tcc messages are fetched, by byte range.
//
// The bytes go to a partial file beside the target (TARGET.RUN.part), piece
// after piece, so that a broken transfer is resumed by the next fetch of the
// same run with a range request from where it stopped. The whole is then read
// as a cloud forecast (clouds/cloud_forecast.h); only a file that reads
// replaces the target (through the checked writer), otherwise the target is
// left as it was and the partial file removed. The downloaded bytes are data
// and nothing else: they are parsed, never run.

#include <QByteArray>
#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// ECMWF's open-data root; SKYVANE_CLOUDS_URL or --base-url replace it (a
// mirror, a test's server).
inline constexpr char kDefaultCloudsBaseUrl[] = "https://data.ecmwf.int/forecasts";

// The attribution of a fetched forecast, as ECMWF's open-data licence asks.
inline constexpr char kEcmwfOpenDataAttribution[] =
    "Cloud cover: (c) European Centre for Medium-Range Weather Forecasts (ECMWF),\n"
    "source www.ecmwf.int, licensed CC BY 4.0\n"
    "(https://creativecommons.org/licenses/by/4.0/). ECMWF does not accept any\n"
    "liability whatsoever for any error or omission in the data. Skyvane\n"
    "interpolates the cover in space and time.\n";

// A forecast run: its day and its hour, 0, 6, 12 or 18 UT.
struct CloudRun {
  int year = 2026, month = 1, day = 1, hour = 0;
  // "2026081200"
  std::string Label() const;
};

// "latest", or a run as YYYYMMDDHH (hour 00, 06, 12 or 18). Throws
// std::invalid_argument naming what is wrong.
std::optional<CloudRun> ParseCloudRun(const std::string& text);

struct CloudFetchRequest {
  std::string baseUrl = kDefaultCloudsBaseUrl;    // https, or http on a loopback address
  std::optional<CloudRun> run;                    // nullopt: the latest published
  std::string outPath;                            // the forecast file to replace
  int lastStepHours = 48;                         // steps 0, 3, ... up to this, 3..144
  std::chrono::milliseconds stallTimeout{30000};  // no byte for this long: given up
  QDateTime nowUtc;                               // for "latest"; invalid: the system clock
};

struct CloudFetchResult {
  CloudRun run;
  int steps = 0;              // messages in the file written
  uint64_t bytes = 0;         // its size
  uint64_t resumedBytes = 0;  // taken from an earlier partial download
};

// A fetch that failed: one line saying what and where. usage: the request
// itself is wrong (an address that is neither https nor loopback http).
class CloudFetchError : public std::runtime_error {
 public:
  CloudFetchError(const std::string& what, bool usage = false)
      : std::runtime_error(what), usage_(usage) {}
  bool usage() const { return usage_; }

 private:
  bool usage_;
};

// The largest message taken from a step's file, bytes: a 0.25-degree global
// field of one parameter is about 1.5 MB, so this leaves room for finer grids
// and packing without letting an index ask for gigabytes.
inline constexpr int64_t kMaxCloudMessageBytes = int64_t{64} << 20;

// Where a step's file holds its total cloud cover (param tcc): the byte offset
// and length of the message, from the step's index.
struct CloudIndexEntry {
  int64_t offset = 0;
  int64_t length = 0;  // 16 .. kMaxCloudMessageBytes
};

// Reads a step's index (one JSON object a line; blank lines skipped) and
// returns its tcc message's place. Throws CloudFetchError naming indexUrl when
// a line is not a JSON object, when the offset or length is out of range, or
// when no line lists tcc.
CloudIndexEntry TccIndexEntry(const QByteArray& index, const std::string& indexUrl);

// Checks the base address: an absolute http(s) URL, https unless its host is
// a loopback address (127.0.0.0/8, ::1, localhost). Throws CloudFetchError
// (usage) otherwise.
void CheckCloudsBaseUrl(const std::string& baseUrl);

// The URL of a run's step file (".grib2") or its index (".index").
std::string CloudStepUrl(const std::string& baseUrl, const CloudRun& run, int stepHours,
                         const char* extension);

// Fetches the request's run (the latest: the newest of the last four runs
// whose last step's index is published, from two hours ago backwards) and
// replaces outPath with it. Needs a QCoreApplication. Throws CloudFetchError.
CloudFetchResult FetchClouds(const CloudFetchRequest& request);
