#pragma once
// "skyvane map" below the command line: the presses of a request settled
// (a shower's radiant filled in) and drawn onto the clean world map, then
// written as PNG, BMP or SVG through the checked writer.

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculate.h"
#include "catalogue.h"
#include "layered_press.h"
#include "map_options.h"
#include "map_shower.h"

// A press with its radiant and the shower for the shadings settled.
struct ResolvedMapPress {
  CalculateTexts texts;
  std::optional<MapShower> mapShower;
};

struct ResolvedMapRequest {
  std::vector<ResolvedMapPress> presses;
  MapOverlayOptions overlays;
  // With --sky-brightness: the imported atlas over the map, or none.
  std::shared_ptr<const std::vector<float>> atlasCandelas;
  std::string out;
  OutputKind kind = OutputKind::kPng;
  std::optional<PictureSize> size;  // --size or --scale; none: 550 x 500
};

// Settles each press's radiant: a shower in effect gives the right ascension
// and declination that the press does not type, for the press's date and
// hour, and, when it gives both, its ZHR and r to the shadings. The catalogue
// is `given`, else the program's (a message about a user's file on stderr as
// "skyvane map: ..."), read when a press needs it. Throws options::UsageError
// for an unknown code (naming the nearest) or an hour that does not read,
// ShowerCatalogueError and ShowerNotActiveError.
ResolvedMapRequest ResolveMapRequest(const MapRequest& request,
                                     const ShowerCatalogue* given = nullptr);

// Draws every press and writes the file; returns the report of the last press
// that computed the night total, if any. Throws Exception (a press failed,
// the file could not be encoded or written; nothing is written then).
std::optional<PressReport> WriteMapFile(const ResolvedMapRequest& request);

// The best places of the night, one a line: latitude and longitude (east
// positive) in degrees, the expected count, the best hour in local mean
// solar time.
std::string BestPlacesText(const PressReport& report);

// The composed picture of the request's presses (world, shading of the last
// press, every press's lines), as its .png file holds it; a press's --shower
// is read from catalogue. Throws options::UsageError (an unknown code, an
// hour that does not read) or Exception (a press failed). The presses'
// notes (a cloud forecast that does not cover an instant) are added to
// notes, each once; none: not kept.
QImage DrawMapPicture(const MapRequest& request, const ShowerCatalogue& catalogue,
                      std::vector<std::string>* notes = nullptr);
