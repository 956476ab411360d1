// A night written as text: the table of "skyvane night --table" and its JSON.
#include "night_text.h"

#include <QString>
#include <cstdio>
#include <optional>
#include <utility>

#include "json_writer.h"
#include "language.h"
#include "output.h"
#include "place_option.h"

namespace {
using json::Layout;

// An instant as ISO 8601 UTC text, or null.
std::optional<std::string> IsoUtcText(const std::optional<double>& jd) {
  if (!jd) return std::nullopt;
  return IsoUtc(*jd).toStdString();
}

std::string Clock(const NightSetup& night, const std::optional<double>& jd) {
  if (!jd) return "--:--";
  return (LocalClockText(night.chart, *jd) + QStringLiteral(" (") +
          LocalClockText(NightChartInput{}, *jd) + QStringLiteral(" UT)"))
      .toStdString();
}

// One step of the night as a one-line object; cover is the cloud cover of
// the step (0 to 1) when a forecast was read.
void WriteStep(json::Writer& w, const NightSetup& night, const NightStep& t,
               const std::optional<double>& cover) {
  w.BeginObject(Layout::kLine)
      .Field("ut", IsoUtc(t.jdUt).toStdString())
      .Field("local", IsoLocal(night.chart, t.jdUt).toStdString())
      .Field("radiantAltitudeDeg", json::Fixed(t.radiantAltitudeDeg, 3))
      .Field("radiantAzimuthDeg", json::Fixed(t.radiantAzimuthDeg, 3))
      .Field("sunAltitudeDeg", json::Fixed(t.sunAltitudeDeg, 3))
      .Field("moonAltitudeDeg", json::Fixed(t.moonAltitudeDeg, 3))
      .Field("moonIlluminatedFraction", json::Fixed(t.moonIlluminatedFraction, 4))
      .Field("limitingMagnitude", json::Fixed(t.limitingMagnitude, 2))
      .Field("hourlyRate", json::Fixed(t.hourlyRate, 3));
  if (cover) w.Field("cloudCover", json::Fixed(*cover, 3));
  w.End();
}

}  // namespace

std::string NightJson(const NightSetup& night, const NightRequest& request) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  json::Writer w;
  w.BeginObject();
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
  for (const auto& [name, jd] : events) w.Field(name, IsoUtcText(jd));
  w.Field("expectedTotal", json::Fixed(plan.expectedTotal, 2))
      .Field("bestHourRate", json::Fixed(plan.bestHourlyRate, 3))
      .Field("shower", night.showerLabel.toStdString())
      .Field("timeZone", night.zoneLabel.toStdString())
      .Field("skyBrightness", json::Fixed(night.sky.zenithMagArcsec2, 2))
      .Field("skySource", SkySourceName(night.sky.source));
  WriteNearestPlaceJson(w.Key("nearestPlace"), request.latDeg, request.lonEastDeg);
  if (request.clouds) {
    w.Field("clouds", night.cloudCover.empty() ? night.cloudNote
                                               : night.chart.cloudAttribution.toStdString());
  }
  w.Field("rateUnit", night.chart.rateUnit.toStdString());
  w.Key("steps").BeginArray();
  for (size_t i = 0; i < plan.steps.size(); ++i) {
    WriteStep(w, night, plan.steps[i],
              night.cloudCover.empty() ? std::nullopt : std::optional(night.cloudCover[i]));
  }
  w.End().End();
  return std::move(w).Text();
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
