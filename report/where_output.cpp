// The table and the JSON of "where to go".
#include "where_output.h"

#include <QString>
#include <cmath>
#include <cstdio>

#include "json_writer.h"
#include "language.h"
#include "number_text.h"
#include "place_option.h"
#include "place_query.h"

namespace {
using text::Fixed;

// Where the estimated sky comes from, for the table and the JSON.
constexpr char kEstimateSource[] =
    "sky estimated from the population of the places around (Walker 1977, PASP 89, 405)";

// A site as a one-line object; the distance and bearing from home with
// withDistance.
void WriteSite(json::Writer& w, const WhereSite& site, bool withDistance) {
  w.BeginObject(json::Layout::kLine)
      .Field("name", site.name)
      .Field("latitude", json::Fixed(site.latDeg, 5))
      .Field("longitude", json::Fixed(site.lonEastDeg, 5));
  if (withDistance) {
    w.Field("distanceKm", json::Fixed(site.distanceKm, 1))
        .Field("bearingDeg", json::Fixed(site.bearingDeg, 1));
  }
  w.Field("skyBrightness", json::Fixed(site.sky.zenithMagArcsec2, 2))
      .Field("skySource", SkySourceName(site.sky.source))
      .Field("expectedTotal", json::Fixed(site.expectedTotal, 2))
      .Field("bestHour", site.bestHourJdUt ? std::optional(IsoUtc(*site.bestHourJdUt).toStdString())
                                           : std::nullopt)
      .Field("cloudCover", json::Fixed(site.cloudCover, 3))
      .End();
}

// The sky of a site as the table shows it: "21.61 estimate".
std::string SkyText(const WhereSite& site) {
  const char* source = nullptr;
  switch (site.sky.source) {
    case SkySource::kEstimate:
      source = QT_TRANSLATE_NOOP("WhereCommand", "estimate");
      break;
    case SkySource::kAtlas:
      source = QT_TRANSLATE_NOOP("WhereCommand", "atlas");
      break;
    case SkySource::kMeter:
      source = QT_TRANSLATE_NOOP("WhereCommand", "meter");
      break;
    case SkySource::kBortle:
      source = QT_TRANSLATE_NOOP("WhereCommand", "Bortle");
      break;
    case SkySource::kLimit:
    case SkySource::kDefault:
      source = QT_TRANSLATE_NOOP("WhereCommand", "from lm");
      break;
  }
  return Fixed(site.sky.zenithMagArcsec2, 2) + " " + TranslatedUtf8("WhereCommand", source);
}

std::string BestHourText(const WhereResult& result, const WhereSite& site) {
  if (!site.bestHourJdUt) return "--:--";
  return LocalClockText(result.homeNight.chart, *site.bestHourJdUt).toStdString();
}

// Pads UTF-8 text with spaces to `width` code points (longer text is cut).
std::string Padded(const std::string& utf8, int width) {
  QString shown = QString::fromStdString(utf8);
  if (shown.size() > width) shown = shown.left(width - 1) + QChar(0x2026);
  return shown.leftJustified(width).toStdString();
}
}  // namespace

std::string WhereTable(const WhereResult& result, double radiusKm) {
  const NightSetup& night = result.homeNight;
  const WhereSite& home = result.home;
  std::string s =
      Translated("WhereCommand", "Where to go: %1, night of %2, within %3 km of home")
          .arg(ShownLabel(night.showerLabel), night.dateLabel, QString::number(radiusKm, 'f', 0))
          .toStdString() +
      "\n";
  s += Translated("WhereCommand", "Home: %1 (%2); sky %3; expected total %4, best hour %5")
           .arg(QString::fromStdString(home.name.empty() ? std::string("-") : home.name),
                night.placeLabel, QString::fromStdString(SkyText(home)),
                QString::number(home.expectedTotal, 'f', 0),
                QString::fromStdString(BestHourText(result, home)))
           .toStdString() +
       "\n";
  s += Translated("WhereCommand", "Times: %1; %2 sites ranked, the best site nearest each place")
           .arg(ShownLabel(night.zoneLabel), QString::number(result.sitesRanked))
           .toStdString() +
       "\n";
  s += TranslatedUtf8("WhereCommand", "Places: GeoNames, CC BY 4.0.");
  bool estimated = home.sky.source == SkySource::kEstimate;
  for (const WhereSite& site : result.sites) estimated |= site.sky.source == SkySource::kEstimate;
  if (estimated) {
    s += " " + TranslatedUtf8("WhereCommand",
                              "Sky: estimate from the population of the places around "
                              "(Walker 1977).");
  }
  if (!result.homeNight.cloudCover.empty())
    s += " " + result.homeNight.chart.cloudAttribution.toStdString() + ".";
  s += "\n\n";
  //: The columns' heads of the sites' table: "#", the nearest place, the
  //: distance from home in km, the direction from home, the sky's brightness
  //: in mag/arcsec² and its source, the expected meteors, the best hour.
  s += Padded(TranslatedUtf8("WhereCommand", "#"), 3) + " " +
       Padded(TranslatedUtf8("WhereCommand", "nearest place"), 36) + " " +
       Padded(TranslatedUtf8("WhereCommand", "km"), 5) + " " +
       Padded(TranslatedUtf8("WhereCommand", "direction"), 10) + " " +
       Padded(TranslatedUtf8("WhereCommand", "sky"), 16) + " " +
       Padded(TranslatedUtf8("WhereCommand", "total"), 6) + " " +
       TranslatedUtf8("WhereCommand", "best hour") + "\n";
  int rank = 0;
  for (const WhereSite& site : result.sites) {
    ++rank;
    const std::string compass(places::CompassName(places::CompassPoint(site.bearingDeg)));
    char number[16], km[16], bearing[16], total[24];
    std::snprintf(number, sizeof number, "%d", rank);
    std::snprintf(km, sizeof km, "%.0f", site.distanceKm);
    std::snprintf(bearing, sizeof bearing, " %3.0f°", site.bearingDeg);
    std::snprintf(total, sizeof total, "%.0f", site.expectedTotal);
    s += Padded(number, 3) + " " + Padded(site.name, 36) + " " + Padded(km, 5) + " " +
         Padded(Translated("Places", compass.c_str()).toStdString() + bearing, 10) + " " +
         Padded(SkyText(site), 16) + " " + Padded(total, 6) + " " + BestHourText(result, site);
    if (std::isfinite(site.cloudCover)) {
      char cover[32];
      std::snprintf(cover, sizeof cover, "  %3.0f %%", 100.0 * site.cloudCover);
      s += Translated("WhereCommand", "%1 clouds").arg(QString::fromLatin1(cover)).toStdString();
    }
    s += "\n";
  }
  if (result.sites.empty()) {
    s += TranslatedUtf8("WhereCommand", "no site within the radius") + "\n";
  }
  return s;
}

std::string WhereJson(const WhereResult& result, double radiusKm) {
  const NightSetup& night = result.homeNight;
  json::Writer w;
  w.BeginObject()
      .Field("shower", night.showerLabel.toStdString())
      .Field("date", night.dateLabel.toStdString())
      .Field("timeZone", night.zoneLabel.toStdString())
      .Field("radiusKm", json::Fixed(radiusKm, 1))
      .Field("sitesRanked", json::Integer(static_cast<int64_t>(result.sitesRanked)));
  WriteSite(w.Key("home"), result.home, false);
  w.Key("sites").BeginArray();
  for (const WhereSite& site : result.sites) WriteSite(w, site, true);
  w.End();
  w.Key("sources")
      .BeginObject(json::Layout::kLine)
      .Field("places", kPlacesAttribution)
      .Field("skyEstimate", kEstimateSource)
      .Field("clouds", night.cloudCover.empty()
                           ? std::nullopt
                           : std::optional(night.chart.cloudAttribution.toStdString()))
      .End()
      .End();
  return std::move(w).Text();
}
