#pragma once
// The arguments of "skyvane map": the presses, the overlays and the output
// file. No Qt.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation_options.h"
#include "calculate.h"
#include "map_inputs.h"

enum class OutputKind { kPng, kBmp, kSvg, kWebp };

// One press as the arguments give it.
struct MapPressArguments {
  // Complete, except the right ascension and declination that a shower in
  // effect gives (those stay empty until the catalogue fills them).
  CalculateTexts texts;
  // The shower code in effect: named by this press or by one before it.
  std::optional<std::string> shower;
  bool raGiven = false;   // --ra given for this press: it wins over the shower
  bool decGiven = false;  // --dec given for this press: it wins over the shower
};

// The size of the picture written, in pixels (--size W×H or --scale N).
struct PictureSize {
  int32_t width = 550;
  int32_t height = 500;
};

// The sides --size and --scale allow, pixels.
inline constexpr int32_t kMinPictureSide = 100;
inline constexpr int32_t kMaxPictureSide = 8000;

struct MapRequest {
  std::vector<MapPressArguments> presses;  // at least one
  MapOverlayOptions overlays;              // for every press
  std::optional<std::string> showersFile;  // --showers FILE
  std::string out = "skyvane-map.png";
  OutputKind kind = OutputKind::kPng;     // by the extension of out
  std::optional<MapAnimation> animation;  // --from, --to and --every
  // With --sky-brightness: the imported atlas over the map (MapAtlasCandelas),
  // read once by the command for every press and frame; none without one.
  std::shared_ptr<const std::vector<float>> atlasCandelas;
  // --size or --scale: the picture drawn anew at that size (none: the
  // first program's 550 x 500 picture).
  std::optional<PictureSize> size;
};

// Reads the arguments that follow "map" (see skyvane map --help): --date,
// --hour, --ra, --dec, --shower for each press, --then between presses (a
// press takes what it does not give from the press before; a shower stays in
// effect until another is named), --moon, --rates, --night-total,
// --sky-brightness and --lm
// (the table of limits) for every press, --out once. The numbers of the presses
// stay texts, read by the press as the window's fields are; the date must be
// a valid date (options::ParseIsoDate). --from HH:MM, --to HH:MM and --every
// MINUTES (all three or none) make an animation of the last press, which then
// takes no --hour of its own; its --out is .webp, .png (animated PNG) or a
// .png or .bmp frame pattern. --size W×H (or WxH) or --scale N (a decimal
// factor of 550 x 500) draw the map anew at that size, each side 100 to 8000
// pixels, for a .png or .bmp picture; 550 x 500 is the first program's
// picture. Throws options::UsageError naming the argument.
MapRequest ParseMapArguments(int argc, char** argv);
