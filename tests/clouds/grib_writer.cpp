// Writes test GRIB2 files of cloud cover with ecCodes' C API.
#include "grib_writer.h"

#include <eccodes.h>

#include <fstream>
#include <stdexcept>

std::string CloudGribBytes(const TestCloudGrid& grid, const std::vector<TestCloudStep>& steps,
                           long category, long number) {
  std::string out;
  for (const TestCloudStep& step : steps) {
    codes_handle* h = codes_grib_handle_new_from_samples(nullptr, "regular_ll_sfc_grib2");
    if (h == nullptr) throw std::runtime_error("no ecCodes sample regular_ll_sfc_grib2");
    const auto setLong = [&](const char* key, long value) {
      if (codes_set_long(h, key, value) != 0) throw std::runtime_error(key);
    };
    const auto setDouble = [&](const char* key, double value) {
      if (codes_set_double(h, key, value) != 0) throw std::runtime_error(key);
    };
    setLong("discipline", 0);
    setLong("parameterCategory", category);
    setLong("parameterNumber", number);
    setLong("Ni", grid.ni);
    setLong("Nj", grid.nj);
    setLong("iScansNegatively", 0);
    setLong("jScansPositively", 0);
    setDouble("latitudeOfFirstGridPointInDegrees", grid.northDeg);
    setDouble("longitudeOfFirstGridPointInDegrees", grid.westDeg);
    setDouble("latitudeOfLastGridPointInDegrees",
              grid.northDeg - grid.stepDeg * static_cast<double>(grid.nj - 1));
    setDouble("longitudeOfLastGridPointInDegrees",
              grid.westDeg + grid.stepDeg * static_cast<double>(grid.ni - 1));
    setDouble("iDirectionIncrementInDegrees", grid.stepDeg);
    setDouble("jDirectionIncrementInDegrees", grid.stepDeg);
    setLong("dataDate", step.runDate);
    setLong("dataTime", step.runTime);
    setLong("stepUnits", 1);
    setLong("forecastTime", step.stepHours);
    std::vector<double> values;
    for (long j = 0; j < grid.nj; ++j) {
      for (long i = 0; i < grid.ni; ++i) {
        values.push_back(step.percent(grid.northDeg - grid.stepDeg * static_cast<double>(j),
                                      grid.westDeg + grid.stepDeg * static_cast<double>(i)));
      }
    }
    if (codes_set_double_array(h, "values", values.data(), values.size()) != 0) {
      throw std::runtime_error("values");
    }
    const void* message = nullptr;
    size_t size = 0;
    if (codes_get_message(h, &message, &size) != 0) throw std::runtime_error("message");
    out.append(static_cast<const char*>(message), size);
    codes_handle_delete(h);
  }
  return out;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}
