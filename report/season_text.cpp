// A season written for "skyvane season": its table and its JSON.
#include "season_text.h"

#include <QString>
#include <cstdio>

#include "language.h"
#include "number_text.h"
#include "options.h"
#include "output.h"
#include "place_option.h"

namespace {
using text::Fixed;

// A QString as a JSON string.
std::string JsonString(const QString& value) { return text::JsonString(value.toStdString()); }

}  // namespace

std::string SeasonJson(const Season& s, const SeasonRequest& q) {
  std::string out = "{\n";
  out += "  \"shower\": " + JsonString(s.showerLabel) + ",\n";
  out += "  \"place\": " + JsonString(s.placeLabel) + ",\n";
  out += "  \"timeZone\": " + JsonString(s.zoneLabel) + ",\n";
  out += "  \"nearestPlace\": " + NearestPlaceJson(q.latDeg, q.lonEastDeg) + ",\n";
  out += "  \"rateUnit\": " + JsonString(s.rateUnit) + ",\n";
  out += "  \"firstNight\": \"" + options::IsoDateText(s.first) + "\",\n";
  out += "  \"lastNight\": \"" + options::IsoDateText(s.last) + "\",\n";
  out += "  \"maximum\": " +
         (s.maximumJdUt ? JsonString(IsoUtc(*s.maximumJdUt)) : std::string("null")) + ",\n";
  out += "  \"nights\": [";
  const std::string maximum = "  " + TranslatedUtf8("SeasonCommand", "maximum");
  const std::string bestNight = "  " + TranslatedUtf8("SeasonCommand", "best night");
  for (size_t i = 0; i < s.nights.size(); ++i) {
    const SeasonNight& n = s.nights[i];
    out += i == 0 ? "\n" : ",\n";
    out += "    {\"date\": \"" + options::IsoDateText(n.date) +
           "\", \"expectedTotal\": " + Fixed(n.expectedTotal, 2) + ", \"bestHour\": " +
           (n.bestHourJdUt ? JsonString(IsoUtc(*n.bestHourJdUt)) : std::string("null")) +
           ", \"bestHourRate\": " + Fixed(n.bestHourRate, 3) +
           ", \"moonIlluminatedFraction\": " + Fixed(n.moonIlluminatedFraction, 4) +
           ", \"moonUpDarkHours\": " + Fixed(n.moonUpDarkHours, 2) +
           ", \"darkHours\": " + Fixed(n.darkHours, 2) + "}";
  }
  out += "\n  ],\n";
  out += "  \"bestNight\": " +
         (s.bestNight ? "\"" + options::IsoDateText(s.nights[*s.bestNight].date) + "\""
                      : std::string("null")) +
         "\n}\n";
  return out;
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
