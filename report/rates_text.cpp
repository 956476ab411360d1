// The observing conditions and the hourly rate at one place and instant
// written as "skyvane rates" writes them.
#include "rates_text.h"

#include "hourly_rate.h"
#include "json_writer.h"
#include "language.h"
#include "number_text.h"
#include "output.h"
#include "place_option.h"
#include "sky_brightness.h"

namespace {
using text::Fixed;
using text::Significant;
}  // namespace

std::string RatesJson(const RatesAtInstant& r) {
  const auto number = [](double v) { return json::Significant(v, 10); };
  json::Writer w;
  w.BeginObject()
      .Field("jd", json::Significant(r.jd, 17))
      .Field("radiantAltitudeDeg", number(r.conditions.radiantAltitudeDeg))
      .Field("sunAltitudeDeg", number(r.conditions.sunAltitudeDeg))
      .Field("moonAltitudeDeg", number(r.conditions.moonAltitudeDeg))
      .Field("moonIlluminatedFraction", number(r.conditions.moonIlluminatedFraction))
      .Field("limitingMagnitude", number(r.conditions.limitingMagnitude))
      .Field("zhr", number(r.conditions.zhr))
      .Field("r", number(r.conditions.r))
      .Field("hourlyRate", number(r.conditions.hourlyRate))
      .Field("lowRadiant", r.conditions.lowRadiant)
      .Field("skyBrightness", json::Fixed(r.sky.zenithMagArcsec2, 2))
      .Field("skySource", SkySourceName(r.sky.source));
  WriteNearestPlaceJson(w.Key("nearestPlace"), r.latDeg, r.lonEastDeg);
  w.End();
  return std::move(w).Text();
}

std::string RatesTable(const RatesAtInstant& r) {
  std::string out =
      r.when + "  JD " + Fixed(r.jd, 6) + "  " + TranslatedUtf8("RatesCommand", "latitude") + " " +
      Fixed(r.latDeg, 4) + "\u00B0  " + TranslatedUtf8("RatesCommand", "longitude") + " " +
      Fixed(r.lonEastDeg, 4) + "\u00B0 " + TranslatedUtf8("RatesCommand", "(east positive)") + "\n";
  if (const std::optional<std::string> near = NearestPlaceLine(r.latDeg, r.lonEastDeg))
    out += *near + "\n";
  out += TranslatedUtf8("RatesCommand", "Shower:") + " " + r.showerName + "  ZHR " +
         Significant(r.conditions.zhr, 6) + "  r " + Fixed(r.conditions.r, 2) + "\n\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Radiant altitude"), 21) +
         Fixed(r.conditions.radiantAltitudeDeg, 2) + "\u00B0" +
         (r.conditions.lowRadiant
              ? "  " + TranslatedUtf8("RatesCommand", "(under 20°: the rate is unreliable)")
              : "") +
         "\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Sun altitude"), 21) +
         Fixed(r.conditions.sunAltitudeDeg, 2) + "\u00B0" +
         (r.conditions.sunAltitudeDeg > kTwilightEndSunAltitudeDeg
              ? "  " + TranslatedUtf8("RatesCommand", "(twilight brightens the sky)")
              : "") +
         "\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Dark sky"), 21) +
         Fixed(r.sky.zenithMagArcsec2, 2) + " " +
         TranslatedUtf8("RatesCommand", "mag/arcsec² at the zenith") + " (" +
         std::string(SkySourceName(r.sky.source)) + ")\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Moon altitude"), 21) +
         Fixed(r.conditions.moonAltitudeDeg, 2) + "\u00B0  " +
         Fixed(100.0 * r.conditions.moonIlluminatedFraction, 1) + " " +
         TranslatedUtf8("RatesCommand", "% illuminated") +
         (r.conditions.moonUp ? "" : "  " + TranslatedUtf8("RatesCommand", "(down)")) + "\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Limiting magnitude"), 21) +
         Fixed(r.conditions.limitingMagnitude, 2) + "\n";
  out += LeftAligned(TranslatedUtf8("RatesCommand", "Hourly rate"), 21) +
         Fixed(r.conditions.hourlyRate, 1) +
         (r.percentOfZhr ? " " + TranslatedUtf8("RatesCommand", "% of ZHR") : "") + "\n";
  return out;
}
