// A night written as text: the table of "skyvane night --table" and its JSON.
#include "night_text.h"

#include <QString>
#include <cstdio>
#include <optional>
#include <utility>

#include "language.h"
#include "number_text.h"
#include "output.h"
#include "place_option.h"

namespace {
using text::Fixed;

// A QString as a JSON string.
std::string Json(const QString& value) { return text::JsonString(value.toStdString()); }

std::string JsonTime(const std::optional<double>& jd) {
  return jd ? Json(IsoUtc(*jd)) : std::string("null");
}

std::string Clock(const NightSetup& night, const std::optional<double>& jd) {
  if (!jd) return "--:--";
  return (LocalClockText(night.chart, *jd) + QStringLiteral(" (") +
          LocalClockText(NightChartInput{}, *jd) + QStringLiteral(" UT)"))
      .toStdString();
}

}  // namespace

std::string NightJson(const NightSetup& night, const NightRequest& request) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::string s = "{\n";
  const std::pair<const char*, std::optional<double>> events[] = {
      {"sunset", e.sunset},
      {"sunrise", e.sunrise},
      {"civilDusk", e.civilDusk},
      {"civilDawn", e.civilDawn},
      {"nauticalDusk", e.nauticalDusk},
      {"nauticalDawn", e.nauticalDawn},
      {"astronomicalDusk", e.astronomicalDusk},
      {"astronomicalDawn", e.astronomicalDawn},
      {"moonrise", e.moonrise},
      {"moonset", e.moonset},
      {"radiantTransit", e.radiantTransit},
      {"bestHour", plan.bestHourJdUt},
  };
  for (const auto& [name, jd] : events) {
    s += std::string("  \"") + name + "\": " + JsonTime(jd) + ",\n";
  }
  s += "  \"expectedTotal\": " + Fixed(plan.expectedTotal, 2) + ",\n";
  s += "  \"bestHourRate\": " + Fixed(plan.bestHourlyRate, 3) + ",\n";
  s += "  \"shower\": " + Json(night.showerLabel) + ",\n";
  s += "  \"timeZone\": " + Json(night.zoneLabel) + ",\n";
  s += "  \"skyBrightness\": " + Fixed(night.sky.zenithMagArcsec2, 2) + ",\n";
  s += "  \"skySource\": " + text::JsonString(std::string(SkySourceName(night.sky.source))) + ",\n";
  s += "  \"nearestPlace\": " + NearestPlaceJson(request.latDeg, request.lonEastDeg) + ",\n";
  if (request.clouds) {
    s += "  \"clouds\": " +
         text::JsonString(night.cloudCover.empty() ? night.cloudNote
                                                   : night.chart.cloudAttribution.toStdString()) +
         ",\n";
  }
  s += "  \"rateUnit\": " + Json(night.chart.rateUnit) + ",\n";
  s += "  \"steps\": [";
  for (size_t i = 0; i < plan.steps.size(); ++i) {
    const NightStep& t = plan.steps[i];
    s += i == 0 ? "\n" : ",\n";
    s += "    {\"ut\": " + Json(IsoUtc(t.jdUt)) +
         ", \"local\": " + Json(IsoLocal(night.chart, t.jdUt)) +
         ", \"radiantAltitudeDeg\": " + Fixed(t.radiantAltitudeDeg, 3) +
         ", \"radiantAzimuthDeg\": " + Fixed(t.radiantAzimuthDeg, 3) +
         ", \"sunAltitudeDeg\": " + Fixed(t.sunAltitudeDeg, 3) +
         ", \"moonAltitudeDeg\": " + Fixed(t.moonAltitudeDeg, 3) +
         ", \"moonIlluminatedFraction\": " + Fixed(t.moonIlluminatedFraction, 4) +
         ", \"limitingMagnitude\": " + Fixed(t.limitingMagnitude, 2) +
         ", \"hourlyRate\": " + Fixed(t.hourlyRate, 3);
    if (!night.cloudCover.empty()) s += ", \"cloudCover\": " + Fixed(night.cloudCover[i], 3);
    s += "}";
  }
  s += "\n  ]\n}\n";
  return s;
}

std::string NightTable(const NightSetup& night, const NightRequest& request) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::string s;
  s += night.chart.title.toStdString() + "\n";
  if (const std::optional<std::string> near = NearestPlaceLine(request.latDeg, request.lonEastDeg))
    s += *near + "\n";
  s += night.chart.subtitle.toStdString() + "\n\n";
  const auto line = [&](const std::string& a, const std::optional<double>& ja, const std::string& b,
                        const std::optional<double>& jb) {
    s += LeftAligned(a, 18) + " " + LeftAligned(Clock(night, ja), 17) + " " + LeftAligned(b, 18) +
         " " + Clock(night, jb) + "\n";
  };
  line(TranslatedUtf8("NightCommand", "sunset"), e.sunset,
       TranslatedUtf8("NightCommand", "sunrise"), e.sunrise);
  line(TranslatedUtf8("NightCommand", "civil dusk"), e.civilDusk,
       TranslatedUtf8("NightCommand", "civil dawn"), e.civilDawn);
  line(TranslatedUtf8("NightCommand", "nautical dusk"), e.nauticalDusk,
       TranslatedUtf8("NightCommand", "nautical dawn"), e.nauticalDawn);
  line(TranslatedUtf8("NightCommand", "astronomical dusk"), e.astronomicalDusk,
       TranslatedUtf8("NightCommand", "astronomical dawn"), e.astronomicalDawn);
  line(TranslatedUtf8("NightCommand", "moonrise"), e.moonrise,
       TranslatedUtf8("NightCommand", "moonset"), e.moonset);
  line(TranslatedUtf8("NightCommand", "radiant transit"), e.radiantTransit,
       TranslatedUtf8("NightCommand", "best hour"), plan.bestHourJdUt);
  s += "\n";
  //: The columns' heads: each ends where its column of numbers ends.
  s += TranslatedUtf8("NightCommand",
                      "local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate") +
       "\n";
  for (const NightStep& t : plan.steps) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  %s  %7.1f  %6.1f  %7.1f  %8.1f  %4.2f  %4.2f  %6.1f\n",
                  LocalClockText(night.chart, t.jdUt).toStdString().c_str(),
                  LocalClockText(NightChartInput{}, t.jdUt).toStdString().c_str(),
                  t.radiantAltitudeDeg, t.radiantAzimuthDeg, t.sunAltitudeDeg, t.moonAltitudeDeg,
                  t.moonIlluminatedFraction, t.limitingMagnitude, t.hourlyRate);
    s += buf;
  }
  char total[40];
  std::snprintf(total, sizeof total, "%.0f", plan.expectedTotal);
  const QString text =
      night.percentOfZhr
          ? Translated("NightCommand", "expected total: %1 (rates in % of ZHR, summed over hours)")
          : Translated("NightCommand", "expected total: %1 meteors");
  s += "\n" + text.arg(QString::fromLatin1(total)).toStdString() + "\n";
  return s;
}
