// A season written for "skyvane season": its table and its JSON.
#include "season_text.h"

#include <QString>
#include <cstdio>

#include "json_writer.h"
#include "language.h"
#include "options.h"
#include "output.h"
#include "place_option.h"

namespace {

// An instant as ISO 8601 UTC text, or null.
std::optional<std::string> IsoUtcText(const std::optional<double>& jd) {
  if (!jd) return std::nullopt;
  return IsoUtc(*jd).toStdString();
}

}  // namespace

std::string SeasonJson(const Season& s, const SeasonRequest& q) {
  json::Writer w;
  w.BeginObject()
      .Field("shower", s.showerLabel.toStdString())
      .Field("place", s.placeLabel.toStdString())
      .Field("timeZone", s.zoneLabel.toStdString());
  WriteNearestPlaceJson(w.Key("nearestPlace"), q.latDeg, q.lonEastDeg);
  w.Field("rateUnit", s.rateUnit.toStdString())
      .Field("firstNight", options::IsoDateText(s.first))
      .Field("lastNight", options::IsoDateText(s.last))
      .Field("maximum", IsoUtcText(s.maximumJdUt));
  w.Key("nights").BeginArray();
  for (const SeasonNight& n : s.nights) {
    w.BeginObject(json::Layout::kLine)
        .Field("date", options::IsoDateText(n.date))
        .Field("expectedTotal", json::Fixed(n.expectedTotal, 2))
        .Field("bestHour", IsoUtcText(n.bestHourJdUt))
        .Field("bestHourRate", json::Fixed(n.bestHourRate, 3))
        .Field("moonIlluminatedFraction", json::Fixed(n.moonIlluminatedFraction, 4))
        .Field("moonUpDarkHours", json::Fixed(n.moonUpDarkHours, 2))
        .Field("darkHours", json::Fixed(n.darkHours, 2))
        .End();
  }
  w.End();
  w.Field("bestNight", s.bestNight
                           ? std::optional(options::IsoDateText(s.nights[*s.bestNight].date))
                           : std::nullopt);
  w.End();
  return std::move(w).Text();
}

std::string SeasonTable(const Season& s, const SeasonRequest& q) {
  std::string out = Translated("SeasonCommand", "%1 at %2, %3 to %4")
                        .arg(ShownLabel(s.showerLabel), s.placeLabel,
                             QString::fromStdString(options::IsoDateText(s.first)),
                             QString::fromStdString(options::IsoDateText(s.last)))
                        .toStdString() +
                    "\n";
  if (const std::optional<std::string> near = NearestPlaceLine(q.latDeg, q.lonEastDeg))
    out += *near + "\n";
  out += Translated("SeasonCommand", "Times: %1; dark: the Sun at or below -12 degrees")
             .arg(ShownLabel(s.zoneLabel))
             .toStdString() +
         "\n\n";
  //: The columns' heads: each ends where its column of numbers ends.
  out += TranslatedUtf8("SeasonCommand",
                        "night        total   best hour   rate   Moon lit  Moon up dark  dark h") +
         "\n";
  const std::string maximum = "  " + TranslatedUtf8("SeasonCommand", "maximum");
  const std::string bestNight = "  " + TranslatedUtf8("SeasonCommand", "best night");
  for (size_t i = 0; i < s.nights.size(); ++i) {
    const SeasonNight& n = s.nights[i];
    const std::string best = n.bestHourJdUt
                                 ? LocalClockText(s.seasonZone, *n.bestHourJdUt).toStdString()
                                 : std::string("--:--");
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s %8.1f   %-9s %6.1f   %7.2f  %12.2f  %6.2f%s%s\n",
                  options::IsoDateText(n.date).c_str(), n.expectedTotal, best.c_str(),
                  n.bestHourRate, n.moonIlluminatedFraction, n.moonUpDarkHours, n.darkHours,
                  s.maximumNight == i ? maximum.c_str() : "",
                  s.bestNight == i ? bestNight.c_str() : "");
    out += buf;
  }
  out += s.bestNight
             ? "\n" + TranslatedUtf8("SeasonCommand", "best night: ") +
                   options::IsoDateText(s.nights[*s.bestNight].date) + "\n"
             : "\n" + TranslatedUtf8("SeasonCommand", "no meteors expected this season") + "\n";
  return out;
}
