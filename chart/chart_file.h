#pragma once
// One routine that puts a chart drawn with QPainter into a file: PNG, SVG or
// PDF by the file name's extension.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// Draws `draw` once into *bytes as kind "png", "svg" or "pdf" (the surfaces
// of SaveChartFile). Returns an empty string, or what went wrong.
QString RenderChart(const QString& kind, const QString& title, const QString& description,
                    int width, int height,
                    const std::function<void(QPainter&, const QRectF&)>& draw, QByteArray* bytes);

// Draws `draw` once onto the surface that the extension of `path` names:
// .png (width x height pixels on white), .svg (QSvgGenerator, width x height
// user units) or .pdf (QPdfWriter, one page of the chart's shape 254 mm wide,
// fonts embedded). `title` and `description` go into the file's metadata.
// The file is written through ReplaceFile: all of it or nothing, an earlier
// file kept on any failure. Returns an empty string on success, else a
// one-line message (unknown extension, or the file not written and why).
QString SaveChartFile(const QString& path, const QString& title, const QString& description,
                      int width, int height,
                      const std::function<void(QPainter&, const QRectF&)>& draw);
