#pragma once
// The report of a night at one place, written as PDF with QPdfWriter: a
// page with the map of the press at the best hour (world, shading, lines,
// legend), the inputs with the shower's data source, the rise, set and
// twilight times, the best hour and the expected total, the observed periods
// and the ephemeris of the Sun, the Moon and the planets for the place at the
// best hour; then the night chart on a landscape page of its own, where its
// smallest text is 8.7 points (A4) or 9 (Letter). Text is drawn as text
// (fonts embedded), the chart as vector lines. For a shower a last page
// follows: its season at the place (season_section.h).

#include <QString>

#include "map_inputs.h"
#include "night_setup.h"

enum class ReportPaper { kA4, kLetter };

// Letter where the locale measures in US units, else A4.
ReportPaper PaperOfLocale();

// Writes the report to path. overlays: the map's optional overlays (moon,
// rate now, night total, dark-sky lm). Returns an empty string, or a one-line
// reason when the page could not be drawn or written.
QString WriteNightReport(const NightSetup& night, const NightRequest& request,
                         const ShowerCatalogue& catalogue, const MapOverlayOptions& overlays,
                         ReportPaper paper, const QString& path);
