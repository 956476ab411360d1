#pragma once
// Test files of total cloud cover made offline from ecCodes' GRIB2 sample
// (regular_ll_sfc_grib2): a regular latitude-longitude grid and one message
// per step, each cover given as a function of the place.

#include <functional>
#include <string>
#include <vector>

struct TestCloudGrid {
  double northDeg = 56.0, westDeg = 9.0;  // the first point
  double stepDeg = 0.5;                   // both directions
  long ni = 25, nj = 17;                  // columns, rows
};

struct TestCloudStep {
  long runDate = 20260812;                                          // YYYYMMDD of the run
  long runTime = 0;                                                 // HHMM
  long stepHours = 0;                                               // the forecast's step
  std::function<double(double latDeg, double lonEastDeg)> percent;  // 0..100
};

// The GRIB2 bytes of the steps on the grid; category and number of the
// parameter (6 and 1: total cloud cover) may be changed to make a file of
// another parameter.
std::string CloudGribBytes(const TestCloudGrid& grid, const std::vector<TestCloudStep>& steps,
                           long category = 6, long number = 1);

// Writes bytes to path; false when it cannot.
bool WriteBytes(const std::string& path, const std::string& bytes);
