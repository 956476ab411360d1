// libFuzzer target: the light-pollution atlas reader (a GeoTIFF through
// libFuzzer target: the light-pollution atlas reader (a GeoTIFF through
// libtiff with the GeoTIFF tags, reduced to the local grid) and the grid's reader on
// grid reader reads; nothing else may escape but AtlasError.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "atlas_geotiff.h"
#include "light_atlas.h"

namespace {
// The bytes as a file of its own (in memory), named by its /proc path.
std::string MemoryFile(const uint8_t* data, size_t size, int* fd) {
  *fd = memfd_create("atlas", 0);
  if (*fd < 0) std::abort();
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(*fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  return "/proc/self/fd/" + std::to_string(*fd);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = -1;
  const std::string path = MemoryFile(data, size, &fd);
  for (const AtlasUnits units : {AtlasUnits::kMilliCandelas, AtlasUnits::kMagArcsec2}) {
    std::string grid;
    try {
      grid = ReduceAtlasGeoTiff(path, units);
    } catch (const AtlasError&) {
      continue;
    }
    int gridFd = -1;
    const std::string gridPath =
        MemoryFile(reinterpret_cast<const uint8_t*>(grid.data()), grid.size(), &gridFd);
    // The grid just written is a grid: no error at any place.
    for (const double lat : {-89.9, 0.0, 45.0, 52.5}) {
      for (const double lon : {-180.0, 0.0, 13.4, 179.9}) {
        if (!AtlasSkyAt(gridPath, lat, lon)) std::abort();
      }
    }
    close(gridFd);
  }
  // The same bytes as a grid file.
  try {
    (void)AtlasSkyAt(path, 52.5, 13.4);
    (void)AtlasSkyAt(path, -30.0, -70.0);
  } catch (const AtlasError&) {
  }
  close(fd);
  return 0;
}
