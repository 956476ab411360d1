#include "svg_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "canvas_font.h"
#include "fp_guard.h"

namespace {

std::string ColorText(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFFu));
  return text;
}

// Where the image canvas centres a pen of the width on the point v: the
// pixel's centre for odd widths ("12.5"), its top-left corner for even ones
// ("12"); see pen_raster.h.
std::string PenCentreText(int32_t v, int32_t width) {
  return std::to_string(v) + (width % 2 != 0 ? ".5" : "");
}

// Escapes a UTF-8 text for XML character data; control characters, which
// XML cannot carry, become blanks.
std::string XmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace

SvgCanvas::SvgCanvas() : font_(CanvasFont()) {}

void SvgCanvas::LineTo(int32_t x, int32_t y) {
  FpCheckpoint();
  const int32_t width = std::max(penWidth_, int32_t{1});
  const bool continues = !polyline_.empty() && polyline_.back().x == penX_ &&
                         polyline_.back().y == penY_ && polylineColor_ == penColor_ &&
                         polylineWidth_ == width && polylineStyle_ == penStyle_;
  const bool dot = penX_ == x && penY_ == y;
  if (!(dot && width == 1)) {
    if (!continues) {
      EndPolyline();
      polyline_.push_back(Point{penX_, penY_});
      polylineColor_ = penColor_;
      polylineWidth_ = width;
      polylineStyle_ = penStyle_;
    }
    polyline_.push_back(Point{x, y});
  }
  penX_ = x;
  penY_ = y;
}

void SvgCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  FpCheckpoint();
  EndPolyline();
  const TextCell cell = MeasureText(font_, QString::fromStdString(text));
  FpClear();
  elements_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(cell.width) + "\" height=\"" + std::to_string(cell.height) +
               "\" fill=\"" + ColorText(brushColor_) + "\" shape-rendering=\"crispEdges\"/>\n";
  elements_ += "<text x=\"" + std::to_string(x) + "\" y=\"" +
               std::to_string(static_cast<int64_t>(y) + cell.ascent) +
               "\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"11px\" "
               "fill=\"#000000\" xml:space=\"preserve\">" +
               XmlText(text) + "</text>\n";
  AdvancePast(x, y, cell.width);
}

std::string SvgCanvas::PolylineElement() const {
  if (polyline_.empty()) return {};
  std::string points;
  for (const Point& p : polyline_) {
    if (!points.empty()) points += ' ';
    points += PenCentreText(p.x, polylineWidth_) + ',' + PenCentreText(p.y, polylineWidth_);
  }
  // A dashed pen's pattern in pixels (DashPattern gives it in widths).
  std::string dashes;
  for (const double length : DashPattern(polylineStyle_)) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", length * polylineWidth_);
    dashes += (dashes.empty() ? "" : " ") + std::string(text);
  }
  return "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + ColorText(polylineColor_) +
         "\" stroke-width=\"" + std::to_string(polylineWidth_) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
         (dashes.empty() ? std::string() : " stroke-dasharray=\"" + dashes + "\"") + "/>\n";
}

void SvgCanvas::EndPolyline() {
  elements_ += PolylineElement();
  polyline_.clear();
}

std::string SvgCanvas::Document(const QImage& background) const {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  background.save(&buffer, "PNG");
  FpClear();
  const std::string w = std::to_string(background.width());
  const std::string h = std::to_string(background.height());
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
         "<image x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
         "\" image-rendering=\"pixelated\" preserveAspectRatio=\"none\" "
         "xlink:href=\"data:image/png;base64," +
         png.toBase64().toStdString() + "\"/>\n" + elements_ + PolylineElement() + "</svg>\n";
}
