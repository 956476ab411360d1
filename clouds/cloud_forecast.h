#pragma once
// A forecast of total cloud cover read from a GRIB2 file, and the cover at a
// place and instant interpolated from it.
//
// Sources: ECMWF open data (real time), parameter `tcc`, and DWD's ICON open
// data, `CLCT` on its regular latitude-longitude grids: both GRIB edition 2,
// discipline 0, category 6 (cloud), number 1 (total cloud cover), in percent.
// ECMWF's data are licensed CC BY 4.0 ("© YEAR European Centre for
// Medium-Range Weather Forecasts (ECMWF)", source www.ecmwf.int); wherever
// clouds are shown the attribution goes with them (kCloudAttribution). Read
// with ecCodes (Debian libeccodes-dev).

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace clouds {

// The attribution that goes with every cloud cover shown (ECMWF open data,
// CC BY 4.0; the cover is interpolated from their grid, a modification).
inline constexpr char kCloudAttribution[] =
    "clouds: ECMWF open data, CC BY 4.0, interpolated by Skyvane";

// A file that cannot be read as a cloud forecast: one line naming the file
// and what is wrong.
class CloudError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest file read, bytes: ECMWF's global 0.25-degree tcc is about
// 1.5 MB a step, so 512 MB holds every step of a run many times over.
inline constexpr uint64_t kMaxCloudFileBytes = 512ull << 20;

// DWD's open data ask for the source to be named, and changes to be said.
inline constexpr char kDwdCloudAttribution[] =
    "clouds: Deutscher Wetterdienst (DWD) open data, interpolated by Skyvane";

class CloudForecast {
 public:
  // Reads every message of the GRIB file at path. Throws CloudError for a
  // file that is not a regular file (a FIFO, a device, a folder), larger
  // than kMaxCloudFileBytes, empty, not GRIB, truncated, not GRIB edition 2,
  // of another parameter than total cloud cover, on another grid than a
  // regular latitude-longitude one, or whose messages do not share one grid.
  static CloudForecast Read(const std::string& path);
  // The same for a file's bytes held in memory; name stands for the file in
  // the messages.
  static CloudForecast FromBytes(std::span<const unsigned char> bytes, const std::string& name);

  // The cover at latDeg (-90..90), lonEastDeg (any) and jdUt: a fraction 0..1,
  // bilinear between the four grid points around the place and linear in
  // time between the two steps around the instant. nullopt where the grid
  // does not reach the place, a point around it has no value, or the instant
  // lies outside the steps.
  std::optional<double> CoverAt(double latDeg, double lonEastDeg, double jdUt) const;
  // Whether the grid reaches the place (its cell lies within the grid).
  bool CoversPlace(double latDeg, double lonEastDeg) const;

  // The first and the last step's valid instants, Julian Day (UT).
  double FirstJdUt() const { return steps_.front().jdUt; }
  double LastJdUt() const { return steps_.back().jdUt; }
  size_t StepCount() const { return steps_.size(); }
  // The attribution its source's licence asks for, by the first message's
  // originating centre: ECMWF (98) kCloudAttribution, DWD (78)
  // kDwdCloudAttribution, any other centre named by its number.
  std::string Attribution() const;

 private:
  struct Step {
    double jdUt;
    std::vector<float> cover;  // Nj rows of Ni values, row 0 at north_; NaN: none
  };
  std::optional<double> CoverOfStep(const Step& step, double row, double col) const;
  // The grid of a message: taken from the first, checked against it after.
  void TakeGrid(long ni, long nj, double north, double west, double dLat, double dLon,
                const std::string& where);
  bool Cell(double latDeg, double lonEastDeg, double* row, double* col) const;

  std::vector<Step> steps_;         // in time order, each instant once
  uint32_t ni_ = 0, nj_ = 0;        // columns (longitudes), rows (latitudes)
  double north_ = 0.0;              // row 0's latitude, degrees
  double west_ = 0.0;               // column 0's longitude, degrees
  double dLat_ = 0.0, dLon_ = 0.0;  // > 0, degrees
  bool global_ = false;             // the columns go round the Earth
  long centre_ = 98;                // the first message's originating centre
};

}  // namespace clouds
