#pragma once
// The inputs of one press of "Calculate" as numbers: what the four texts say,
// after reading and conversion, and which of the optional overlays to draw.
// Drawing takes this record; "Calculate" reads the texts into it first.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculate.h"
#include "shower_rate_inputs.h"

// A forecast of total cloud cover as the map sees it (clouds/ reads the
// file; the commands and the windows hand it over through this).
class CloudCoverSource {
 public:
  virtual ~CloudCoverSource() = default;
  // The cover at latDeg (-90..90), lonEastDeg (any) and jdUt, a fraction
  // 0..1; none where the forecast has no value there and then.
  virtual std::optional<double> CoverAt(double latDeg, double lonEastDeg, double jdUt) const = 0;
  // Whether jdUt lies within the forecast's first and last step.
  virtual bool SpansInstant(double jdUt) const = 0;
  // "the cloud forecast (2026-08-12 12:00 to 2026-08-14 00:00 UT)": what
  // the messages call it.
  virtual std::string Description() const = 0;
  // The attribution its source's licence asks for, shown with the clouds.
  virtual std::string Attribution() const = 0;
};

// The optional overlays of a press. All off: the press draws what the
// first program drew, operation for operation.
struct MapOverlayOptions {
  // The optional line overlays chosen, by name (map/overlay.h: "moon" is the
  // sub-lunar mark with the illuminated fraction and the Moon's horizon line).
  std::vector<std::string> chosenLines;
  bool rateNow = false;     // shading: hourly rate at the instant
  bool nightTotal = false;  // shading: meteors over the night of the date (replaces rateNow)
  // shading: the zenith sky's brightness at the instant (zenith_sky.h), when
  // neither rate shading is chosen
  bool skyBrightness = false;
  double darkSkyLm = 6.5;   // observer's dark-sky limiting magnitude, below 7.93
  // The lines in the colour-blind safe palette (line_palette.h) instead of
  // the first program's red, green and fuchsia.
  bool safeLines = false;
  // The values of the chosen overlays whose flag takes one (the cloud
  // layer's "--clouds FILE"), by overlay name.
  std::vector<std::pair<std::string, std::string>> values;
  // The forecast the cloud layer draws ("clouds"); none: the layer draws
  // nothing.
  std::shared_ptr<const CloudCoverSource> clouds;

  // Whether the optional overlay of that name is chosen.
  bool Chosen(std::string_view name) const {
    for (const std::string& chosen : chosenLines) {
      if (chosen == name) return true;
    }
    return false;
  }
  // Chooses the optional overlay of that name (once).
  void Choose(std::string_view name) {
    if (!Chosen(name)) chosenLines.emplace_back(name);
  }
  // The value given to the chosen overlay of that name; nullptr if none.
  const std::string* ValueOf(std::string_view name) const {
    for (const auto& [overlay, value] : values) {
      if (overlay == name) return &value;
    }
    return nullptr;
  }
};

// A shower picked from the catalogue: its code and its radiant, ZHR and
// population index at any instant (radiant drift, ZHR of the solar
// longitude).
struct MapShower {
  std::string code;  // "PER"
  std::function<ShowerRateInputs(double jdUt)> at;
  // The ZHR the rate-now shading's colour bar is scaled to: the catalogue's
  // ZHR at maximum, the same at every instant, so that one colour means one
  // rate over a press, its slider's frames and an animation. 0: the ZHR at
  // the press's instant.
  double scaleZhr = 0.0;
};

struct MapInputs {
  float enteredDecDeg = 0.0f;  // radiant declination as entered, degrees
  float decDeg = 0.0f;  // radiant declination, degrees, after AdjustDeclination (the curves')
  float raDeg = 0.0f;   // radiant right ascension, degrees (hours * 15, single precision)
  int32_t year = 0;     // calendar date of Universal Time, as scanned (fields may be 0)
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;    // Universal Time, truncated toward zero, may be out of 0..23
  int32_t minute = 0;  // with the sign of the hours text
  MapOverlayOptions overlays;
  // The night whose meteors the night-total shading counts and its title
  // names; year 0: the night that begins on the press's date.
  int32_t nightYear = 0;
  int32_t nightMonth = 0;
  int32_t nightDay = 0;
  // The shower whose rates the shadings show. Without one, the typed radiant
  // (entered declination, not adjusted) with ZHR 100 and r 2.5, so that the
  // rates read as a percentage of the ZHR.
  std::optional<MapShower> shower;
  // The top of the rate-now shading's colour bar, meteors per hour, when a
  // press before fixed it (the time slider's frames keep their press's);
  // none: the scale of the shower (RateNowScaleMax).
  std::optional<double> rateScaleMax;
  // The artificial light of the imported atlas over the map's grid
  // (MapAtlasCandelas), for the zenith sky's shading; none: no atlas, the
  // natural sky alone.
  std::shared_ptr<const std::vector<float>> atlasCandelas;
};

// The top of the rate-now shading's colour bar for a picked shower of ZHR
// zhr and population index r seen under a dark sky of limiting magnitude
// darkSkyLm: the most the rate can be anywhere (radiant at the zenith, no
// Moon), ZHR r^(lm - 6.5) for a sky darker than 6.5 and ZHR otherwise,
// rounded up by NiceScaleMax. At least 1.
double RateNowScaleMax(double zhr, double r, double darkSkyLm);

// The shower of the rate shadings at jdUt: the picked one, or the typed
// radiant with ZHR 100 and r 2.5.
ShowerRateInputs ShowerAt(const MapInputs& inputs, double jdUt);

// Reads the texts as "Calculate" does, in this order: declination, right
// ascension (hours to degrees: * 1/12 * 180 in extended precision, stored in
// single), hours (hour and minute), date. Throws EConvertError for the first
// of declination, right ascension and hours that is not a number
// (StrToFloat's message); the date never fails (ScanDateText). Overlays are
// all off. Ends with a floating-point checkpoint, so that no fault travels in
// the record: an hours text beyond the 32-bit range (HourAndMinute) throws
// EInvalidOp here, before anything is drawn. Run it inside an FpGuard.
MapInputs ReadCalculateInputs(const CalculateTexts& texts, char decimalSeparator);

// The numeric entry for callers that hold numbers, not texts (the command
// line, the report): the same record that ReadCalculateInputs makes from
// texts naming these values exactly. raHours 0..24 and decDeg -90..90 (J2000,
// as typed), the date of Universal Time and its hour 0..23 and minute 0..59.
MapInputs MapInputsAt(double raHours, double decDeg, int32_t year, int32_t month, int32_t day,
                      int32_t hour, int32_t minute);
