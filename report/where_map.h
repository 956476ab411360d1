#pragma once
// The ranked sites of "where to go" drawn as a local map around home: north
// up, distances true from home (azimuthal equidistant), rings every third of
// the radius, home and each listed site marked with its rank, name and
// expected total. PNG, SVG or PDF by the file's extension, through the
// checked writer.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "where.h"

// Draws the map of result (sites within radiusKm of home) into path. Needs
// a Qt GUI application (fonts). Returns an empty string on success, else a
// one-line message naming the reason (an unknown extension, the file not
// written and why); an earlier file is kept on failure.
QString SaveWhereMap(const QString& path, const WhereResult& result, double radiusKm);

// A site's disc on the map: where it is drawn, its radius (pixels), and the
// site's true point, to which a leader line joins it when they differ.
struct WhereDisc {
  QPointF centre;
  double radius = 0.0;
  QPointF truePoint;
};

// The gap kept between two discs, and between a disc and a label, pixels.
inline constexpr double kDiscGap = 2.0;

// The discs of the sites at truePoints, best first (the best of radius 11,
// the others 8, from the tenth 9 for two digits): each at its true point
// when that leaves it kDiscGap clear of the discs placed before it and of
// the obstacles (home's mark and label), else moved to the nearest free
// place within limits (rings 3 px apart up to 240 px, directions every 15
// degrees, the one pointing away from home first). A disc that finds no
// free place stays at its true point.
std::vector<WhereDisc> PlaceWhereDiscs(const std::vector<QPointF>& truePoints, const QPointF& home,
                                       const std::vector<QRectF>& obstacles, const QRectF& limits);
