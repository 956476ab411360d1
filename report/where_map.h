#pragma once
// The ranked sites of "where to go" drawn as a local map around home: north
// up, distances true from home (azimuthal equidistant), rings every third of
// the radius, home and each listed site marked with its rank, name and
// expected total. PNG, SVG or PDF by the file's extension, through the
// checked writer.

#include <QString>

#include "where.h"

// Draws the map of result (sites within radiusKm of home) into path. Needs
// a Qt GUI application (fonts). Returns an empty string on success, else a
// one-line message naming the reason (an unknown extension, the file not
// written and why); an earlier file is kept on failure.
QString SaveWhereMap(const QString& path, const WhereResult& result, double radiusKm);
