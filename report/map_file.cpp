// A map request's presses settled and drawn into the file it names.
#include "map_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "calculate_inputs.h"
#include "exceptions.h"
#include "julian_day.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_clouds.h"
#include "number_text.h"
#include "options.h"
#include "output.h"
#include "picture.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_source.h"
#include "svg_map_layers.h"

namespace {
using options::UsageError;
using text::Fixed;

// PNG at zlib level 1 (quality 80): as small as the default level for this
// picture, and faster to write.
constexpr int kPngQuality = 80;

// Writes bytes to path (see ReplaceFile). Throws Exception with the system's
// reason.
void WriteFile(const std::string& path, const QByteArray& bytes) {
  const std::string error = ReplaceFile(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) throw Exception("cannot write " + options::Quoted(path) + ": " + error);
}

// Runs every press; returns the report of the last press that computed the
// night total, if any. The presses' notes go to notes (each once), or to
// standard error as "skyvane map: ..." without it.
std::optional<PressReport> RunPresses(const ResolvedMapRequest& request, MapLayers& layers,
                                      std::vector<std::string>* notes = nullptr) {
  std::optional<PressReport> night;
  std::vector<std::string> said;
  for (std::size_t i = 0; i < request.presses.size(); ++i) {
    try {
      PressReport report = Calculate(layers, request.presses[i].texts, '.', request.overlays,
                                     request.presses[i].mapShower, request.atlasCandelas);
      for (const std::string& note : NewNotes(report.notes, notes ? notes : &said)) {
        if (notes == nullptr) std::fprintf(stderr, "skyvane map: %s\n", note.c_str());
      }
      if (report.nightTotal) night = std::move(report);
    } catch (const Exception& e) {
      if (request.presses.size() == 1) throw;
      throw Exception("press " + std::to_string(i + 1) + ": " + e.Message());
    }
  }
  return night;
}

// The layers at size: the first program's picture at 550 x 500, else drawn
// anew, 550 x 500 scaled uniformly to fit and anchored at the top left.
QImage ScaledPicture(const LayeredPicture& layers, PictureSize size) {
  if (size.width == 550 && size.height == 500) return layers.Composed();
  const double scale = std::min(size.width / 550.0, size.height / 500.0);
  return layers
      .RenderView(QRectF(0.0, 0.0, size.width / scale, size.height / scale),
                  QSize(size.width, size.height), 1.0)
      .convertToFormat(QImage::Format_RGB888);
}

}  // namespace

ResolvedMapRequest ResolveMapRequest(const MapRequest& request, const ShowerCatalogue* given) {
  ResolvedMapRequest resolved;
  resolved.overlays = request.overlays;
  resolved.atlasCandelas = request.atlasCandelas;
  resolved.out = request.out;
  resolved.kind = request.kind;
  resolved.size = request.size;
  std::optional<ShowerCatalogue> loaded;
  const ShowerCatalogue* catalogue = given;
  for (const MapPressArguments& press : request.presses) {
    ResolvedMapPress out{press.texts, std::nullopt};
    if (press.shower) {
      if (catalogue == nullptr) {
        std::string message;
        loaded = ProgramShowerCatalogue(request.showersFile, &message);
        if (!message.empty())
          std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(message).c_str());
        catalogue = &*loaded;
      }
      const Shower* shower = &ChosenShower(*catalogue, *press.shower);
      HourMinute time{};
      try {
        time = HourAndMinute(press.texts.hours, '.');
      } catch (const Exception&) {
        throw UsageError{"--hour " + options::Quoted(press.texts.hours) +
                         " is not a number (needed for --shower)"};
      }
      const DateFields date = ScanDateText(press.texts.date);
      double jd = 0.0;
      JulianDay(date.year, date.month, date.day, time.hour, time.minute, &jd);
      RequireActive(*shower, jd, press.texts.date);
      const RadiantPlace radiant = RadiantAt(*shower, jd);
      if (!press.raGiven) out.texts.rightAscension = Fixed(radiant.raHours, 4);
      if (!press.decGiven) out.texts.declination = Fixed(radiant.decDeg, 3);
      if (!press.raGiven && !press.decGiven) out.mapShower = MapShowerAt(*shower, jd);
    }
    resolved.presses.push_back(std::move(out));
  }
  return resolved;
}

std::string BestPlacesText(const PressReport& report) {
  std::string text =
      "Best places (lat deg, lon deg east, meteors in the night, best hour local mean "
      "solar time):\n";
  for (const BestPlace& place : report.bestPlaces) {
    const double hour = static_cast<double>(place.bestHourLocal);
    int minutes = 0;
    if (hour >= 0.0 && hour < 24.0) minutes = static_cast<int>(hour * 60.0);
    char line[96];
    std::snprintf(line, sizeof line, "%7.2f %8.2f %8.1f  %02d:%02d\n", place.latDeg,
                  place.lonEastDeg, static_cast<double>(place.expectedTotal), minutes / 60,
                  minutes % 60);
    text += line;
  }
  return text;
}

std::optional<PressReport> WriteMapFile(const ResolvedMapRequest& request) {
  if (request.kind == OutputKind::kSvg) {
    SvgMapLayers layers;
    std::optional<PressReport> night = RunPresses(request, layers);
    const std::string document = layers.Document();
    WriteFile(request.out, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    return night;
  }
  LayeredPicture layers(CleanMapPicture());
  std::optional<PressReport> night = RunPresses(request, layers);
  const QImage picture = request.size ? ScaledPicture(layers, *request.size) : layers.Composed();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int quality = request.kind == OutputKind::kPng ? kPngQuality : -1;
    if (!picture.save(&buffer, request.kind == OutputKind::kPng ? "PNG" : "BMP", quality)) {
      throw Exception("cannot encode the map as " +
                      std::string(request.kind == OutputKind::kPng ? "PNG" : "BMP"));
    }
  }
  WriteFile(request.out, bytes);
  return night;
}

QImage DrawMapPicture(const MapRequest& request, const ShowerCatalogue& catalogue,
                      std::vector<std::string>* notes) {
  LayeredPicture layers(CleanMapPicture());
  std::vector<std::string> kept;
  RunPresses(ResolveMapRequest(request, &catalogue), layers, notes ? notes : &kept);
  return layers.Composed();
}
