// The user's local grid of artificial sky brightness: where it lives and the
// dark sky it gives a place.
#include "sky_atlas_file.h"

#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <exception>

#include "light_atlas.h"
#include "output.h"

std::string SkyAtlasPath() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
          QStringLiteral("/skyvane/sky-atlas.grid"))
      .toStdString();
}

std::optional<DarkSky> AtlasDarkSkyAt(const char* command, double latDeg, double lonEastDeg) {
  try {
    const std::optional<AtlasSky> sky = AtlasSkyAt(SkyAtlasPath(), latDeg, lonEastDeg);
    if (!sky || !sky->covered) return std::nullopt;
    return DarkSkyFromZenith(sky->zenithMagArcsec2, SkySource::kAtlas);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(e.what()).c_str());
    return std::nullopt;
  }
}
