#pragma once
// The local grid of artificial sky brightness a user makes once from a
// light-pollution atlas (`skyvane sky import`), and the brightness at a place
// read from it.
//
// The grid: cells of `stepDeg` degrees (0.05 from the World Atlas's 30"
// pixels, each cell the mean luminance of the pixels whose centres fall in
// it), rows from `northDeg` southwards, columns from `westDeg` eastwards.
// The file: the 16 bytes "SKYVANE-ATLAS-1\n", then columns and rows (uint32),
// west, north and step (IEEE double), all little-endian, then one uint16 per
// cell, row by row: 0 where the atlas has no pixel, 65535 where it has no
// artificial light, else the artificial zenith brightness in mag/arcsec^2
// times 1000 (1 to 65534: 0.001 to 65.534).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Luminance, cd/m^2, and zenith surface brightness, mag/arcsec^2, each from
// the other: L = 10.8e4 10^(-0.4 V), V = 12.58 - 2.5 log10(L) (the common
// sky-quality-meter conversion).
double MagArcsec2FromCandelas(double candelasPerM2);
double CandelasFromMagArcsec2(double vMagArcsec2);

// The natural zenith sky of the atlas's model, mag/arcsec^2: 174 ucd/m^2
// (Falchi et al. 2016, Sci. Adv. 2, e1600377), 22.0.
inline constexpr double kNaturalSkyMicroCandelas = 174.0;
double NaturalZenithSky();

struct AtlasGridShape {
  uint32_t cols = 0, rows = 0;
  double westDeg = 0.0, northDeg = 0.0, stepDeg = 0.0;
};

// A failure to read or write the grid or the atlas: one line, naming what is
// wrong.
class AtlasError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a place has in the grid.
struct AtlasSky {
  bool covered = false;               // false: the place lies outside the atlas
  double artificialMagArcsec2 = 0.0;  // +infinity with no artificial light
  double zenithMagArcsec2 = 0.0;      // natural (NaturalZenithSky) and artificial together
};

// The brightness at latDeg, lonEastDeg from the grid file at path; nullopt
// when there is no such file. Throws AtlasError for a file that is not such a
// grid (a damaged one: the message says to import the atlas again).
std::optional<AtlasSky> AtlasSkyAt(const std::string& path, double latDeg, double lonEastDeg);

// The artificial zenith luminance, cd/m^2, over each cell of a grid of
// places from the grid file at path: the mean of the atlas's cells whose
// centres fall in the place's cell (the place's centre plus or minus half the
// spacing to its neighbours along each axis), or, where none does (a grid
// finer than the atlas's), of the one cell holding the place's centre. Cells
// without artificial light count as 0; NaN where the atlas has no cell with
// data (outside it, or a latitude that is NaN or beyond a pole). Row-major,
// latDeg.size() * lonEastDeg.size() values. nullopt when there is no such
// file; AtlasError for a file that is not such a grid. Reads the grid once,
// a band of its rows at a time.
std::optional<std::vector<float>> AtlasCandelasOnGrid(const std::string& path,
                                                      const std::vector<double>& latDeg,
                                                      const std::vector<double>& lonEastDeg);

// Builds the grid from rows of the atlas streamed in order from north to
// south: the cells' sums and counts of one band of grid rows at a time.
class AtlasGridBuilder {
 public:
  // The atlas's pixels: `width` columns from the west edge westDeg, pixels
  // of pixelDeg degrees (longitude and latitude), rows from the north edge
  // northDeg. The grid takes cells of max(0.05, pixelDeg) degrees aligned to
  // whole multiples of the step (to the atlas's edges when its pixels are
  // coarser), covering the atlas within [-180, 180] x [-90, 90].
  AtlasGridBuilder(uint32_t width, uint32_t height, double westDeg, double northDeg,
                   double pixelDegX, double pixelDegY);
  // The next atlas row (width values of artificial luminance, cd/m^2; NaN
  // where the atlas has no data).
  void AddRow(const std::vector<double>& candelas);
  // The grid file's bytes, after every row was added.
  std::string Finish();
  const AtlasGridShape& Shape() const { return shape_; }

 private:
  void FlushBand();
  AtlasGridShape shape_;
  uint32_t width_, height_;
  double north_, pixelY_;  // the rows' north edge and height, degrees
  uint32_t nextRow_ = 0;
  int64_t band_ = -1;                // the grid row being summed
  std::vector<int32_t> columnCell_;  // atlas column -> grid column, -1 outside
  std::vector<double> sum_;
  std::vector<uint32_t> count_;
  std::vector<uint16_t> cells_;
};
