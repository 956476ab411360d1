#pragma once
// The map drawn as vectors at any size: the world (frame, graticule,
// coastlines, the frame's labels) and the lines and labels of the presses,
// painted in the 550 x 500 picture's continuous coordinates through a
// QPainter whose transform makes them larger. The first program's picture at
// its own size is not drawn here: that stays the world bitmap with the exact
// rasteriser (layered_picture.h).
//
// Needs a QGuiApplication (fonts).

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "coastlines.h"

// The coastlines embedded in the program (":/coastlines.bin"), read once.
// Throws Exception when the embedded data does not read.
const Coastlines& EmbeddedCoastlines();

// The level of detail for a map drawn devicePixelsPerPixel device pixels per
// picture pixel: the coarsest (1:110m) while the map from 180 W to 180 E is
// at most 1400 device pixels wide (about 2.65 times the picture's), the
// finest (1:50m) beyond.
const CoastlineLevel& CoastlineLevelFor(const Coastlines& coastlines, double devicePixelsPerPixel);

// Paints the clean world in picture coordinates: white, the dark rule along
// row 0, the 30-degree graticule, the coastlines, "W" and "E", the meridians'
// longitudes over the map and the parallels' latitudes right of it, where
// tools/mapgen/generate.mjs puts them in the world picture.
// devicePixelsPerPixel chooses the coastlines' detail and keeps hairlines at
// least one device pixel wide.
void PaintVectorWorld(QPainter& painter, double devicePixelsPerPixel);

// A text written by a press (TextOut), kept to be painted over every line.
struct MapLabel {
  double x;  // the cell's top-left corner, picture coordinates
  double y;
  std::string text;
  Color brush;
  Color pen;  // the pen's colour when it was written: its own line's
};

// A straight piece of a line drawn by a press, picture coordinates: from a to
// b, in colour, halfWidth picture pixels either side of its axis.
struct MapStroke {
  QPointF a;
  QPointF b;
  Color colour;
  double halfWidth;
};

// A canvas that paints a press's lines through painter (in picture
// coordinates): pens as wide as on the picture with round ends and joins,
// dashed by their style (DashPattern), antialiased; a curve's smooth form
// (BeginFineCurve) instead of its 18-point polylines; texts kept in Labels()
// instead of painted, with the current position moved past them as on the
// picture.
class VectorLineCanvas : public StatefulCanvas {
 public:
  explicit VectorLineCanvas(QPainter& painter);
  void LineTo(int32_t x, int32_t y) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void BeginFineCurve(const std::vector<FinePoint>& points) override;
  void EndFineCurve() override;
  const std::vector<MapLabel>& Labels() const { return labels_; }
  // Every straight piece the canvas drew, a smooth curve's as its pieces.
  const std::vector<MapStroke>& Strokes() const { return strokes_; }

 private:
  QPen Pen() const;
  void KeepStroke(QPointF a, QPointF b);
  QPainter& painter_;
  std::vector<MapLabel> labels_;
  std::vector<MapStroke> strokes_;
  std::vector<FinePoint> fine_;
  bool inFine_ = false;
  bool fineDrawn_ = false;  // an exact operation came inside the curve
  // Where a dashed pen's pattern stands at the end of the last piece it drew
  // (pen widths from the pattern's start), and that end.
  bool dashGoesOn_ = false;
  QPointF dashEnd_;
  PenStyle dashStyle_ = PenStyle::kSolid;
  double dashWidth_ = 1.0;
  double dashOffset_ = 0.0;
};

// Where each label's cell stands (picture coordinates), in the order of
// labels: width by height picture pixels, wholly inside the projected Earth
// (columns 0 to 528, rows 88 to 424), at its anchor where that is free,
// else at the nearest place around it (up to kLabelSearchRadius away) that
// no stroke of a colour other than the label's own line passes under and no
// label placed before it covers; where there is none, at the anchor kept
// inside the Earth. sizes[i] is labels[i]'s cell (width, height).
std::vector<QRectF> PlaceMapLabels(const std::vector<MapLabel>& labels,
                                   const std::vector<QSizeF>& sizes,
                                   const std::vector<MapStroke>& strokes);

// How far from its anchor a label is looked for a free place, picture
// pixels: about two lines of text up or down and its own width sideways.
inline constexpr double kLabelSearchRadius = 60.0;

// Paints the labels over everything: each text's cell in its brush colour
// with the text in black, in the canvas font, where PlaceMapLabels puts it
// clear of the strokes; a label moved off its anchor is tied to it by a thin
// black leader and a dot of its colour. translate gives the text shown for a
// label's text.
void PaintMapLabels(QPainter& painter, const std::vector<MapLabel>& labels,
                    const std::vector<MapStroke>& strokes,
                    const std::function<std::string(const std::string&)>& translate);

// The rectangle of the projected Earth in picture coordinates.
inline const QRectF kEarthRect(0.0, 88.0, 528.0, 336.0);
