#pragma once
// The season beside a night: the request of the season that holds a night,
// its one-line summary, and its page in the night's report. Shared by the
// "Night" window's "Season" view and the report.

#include <QString>
#include <optional>

#include "catalogue.h"
#include "night_setup.h"
#include "season.h"

class QPagedPaintDevice;
class QPainter;

// The season of the night's shower at the night's place, clock, limiting
// magnitude and step: the year whose activity period holds the night's date
// (the date's year, else the next, else the one before; the date's year when
// none holds it). None for a night without a shower code or with a code the
// catalogue does not know.
std::optional<SeasonRequest> SeasonRequestOfNight(const NightRequest& night,
                                                  const ShowerCatalogue& catalogue);

// One line: the best night with its total and best hour, and the night of
// the maximum ("Best night: 2026-12-13, 118 meteors, best hour 01:50 ·
// maximum in the night of 2026-12-14"); says so when no night expects a
// meteor.
QString SeasonSummary(const Season& season);

// Two new pages of the report with the season of the night's shower at the
// night's place: a landscape page with a heading and the season chart, then
// a portrait page with the summary and a table of the nights (the best in
// bold, the maximum's named). Nothing when
// the night has no season (SeasonRequestOfNight) or it cannot be computed.
// painter: active on pdf, scaled to points; marginPt: the page's margin.
void DrawSeasonPage(QPagedPaintDevice& pdf, QPainter& painter, const NightRequest& night,
                    const ShowerCatalogue& catalogue, double marginPt);
