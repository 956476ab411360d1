/*
 * Tests SvgCanvas, which records drawing calls and turns them into an SVG document through
 * Document(picture). Parse flattens that document into its start elements in order: first the svg
 * root sized to the picture, then an image holding the picture as a base64 PNG, then the drawings.
 * Lines become polylines, and each TextOut becomes a rect followed by a text. The tests check how
 * pen width, colour and style split polylines and shift their points, how texts are placed and
 * escaped, and that a pending floating-point fault aborts a call without recording anything.
 */
#include "svg_canvas.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>
#include <cfenv>
#include <map>
#include <string>
#include <vector>

#include "canvas_font.h"
#include "exceptions.h"

namespace {

// One start element with its attributes by qualified name; text collects its non-blank character
// data.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
};

// Parses the document; fails the test on any XML error.
std::vector<Element> Parse(const std::string& document) {
  QXmlStreamReader reader(QByteArray::fromStdString(document));
  std::vector<Element> elements;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      Element e;
      e.name = reader.name().toString().toStdString();
      for (const QXmlStreamAttribute& a : reader.attributes()) {
        e.attributes[a.qualifiedName().toString().toStdString()] =
            a.value().toString().toStdString();
      }
      elements.push_back(e);
    } else if (reader.isCharacters() && !elements.empty() && !reader.isWhitespace()) {
      elements.back().text += reader.text().toString().toStdString();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return elements;
}

// A single black pixel on a uniform fill lets the whole-image comparison also catch a picture that
// is flipped or shifted.
QImage Background() {
  QImage picture(550, 500, QImage::Format_RGB888);
  picture.fill(QColor(10, 200, 30));
  picture.setPixelColor(3, 4, Qt::black);
  return picture;
}

TEST(SvgCanvas, EmbedsThePictureUnderTheDrawings) {
  SvgCanvas canvas;
  const QImage background = Background();
  const std::vector<Element> elements = Parse(canvas.Document(background));
  // With nothing drawn, the document holds only the svg root and the image.
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].name, "svg");
  EXPECT_EQ(elements[0].attributes.at("width"), "550");
  EXPECT_EQ(elements[0].attributes.at("height"), "500");
  EXPECT_EQ(elements[1].name, "image");
  const std::string href = elements[1].attributes.at("xlink:href");
  const std::string prefix = "data:image/png;base64,";
  // rfind at position 0 returns 0 only when href starts with the prefix.
  ASSERT_EQ(href.rfind(prefix, 0), 0u);
  QImage embedded;
  ASSERT_TRUE(embedded.loadFromData(
      QByteArray::fromBase64(QByteArray::fromStdString(href.substr(prefix.size()))), "PNG"));
  // The decoded PNG may come back in another pixel format, so it is converted before the
  // comparison.
  EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB888), background);
}

TEST(SvgCanvas, LinesBecomeRoundPolylinesThroughThePenCentres) {
  SvgCanvas canvas;
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(3);
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  canvas.LineTo(50, 20);
  canvas.MoveTo(100, 100);  // ends the polyline
  canvas.LineTo(100, 100);  // a wide pen's dot
  canvas.SetPenColor(clGreen);
  canvas.SetPenWidth(1);
  canvas.LineTo(120, 100);  // a new pen starts a new polyline
  canvas.LineTo(120, 100);  // a thin pen's dot is nothing
  canvas.SetPenWidth(-3);   // counts as 1: the same pen, the same polyline
  canvas.LineTo(130, 90);
  canvas.SetPenWidth(10);  // even widths are centred on pixel corners
  canvas.LineTo(140, 95);
  const std::vector<Element> elements = Parse(canvas.Document(Background()));
  // Six elements: svg, image and four polylines. The thin pen's dot adds nothing.
  ASSERT_EQ(elements.size(), 6u);
  const struct {
    const char* points;
    const char* stroke;
    const char* width;
  } expected[] = {
      {"10.5,20.5 30.5,40.5 50.5,20.5", "#ff0000", "3"},
      {"100.5,100.5 100.5,100.5", "#ff0000", "3"},
      {"100.5,100.5 120.5,100.5 130.5,90.5", "#008000", "1"},
      {"130,90 140,95", "#008000", "10"},
  };
  // Index i + 2 skips the svg root and the image.
  for (size_t i = 0; i < 4; ++i) {
    const Element& e = elements[i + 2];
    EXPECT_EQ(e.name, "polyline") << i;
    EXPECT_EQ(e.attributes.at("points"), expected[i].points) << i;
    EXPECT_EQ(e.attributes.at("stroke"), expected[i].stroke) << i;
    EXPECT_EQ(e.attributes.at("stroke-width"), expected[i].width) << i;
    EXPECT_EQ(e.attributes.at("stroke-linecap"), "round") << i;
    EXPECT_EQ(e.attributes.at("stroke-linejoin"), "round") << i;
    EXPECT_EQ(e.attributes.at("fill"), "none") << i;
  }
}

// A dashed pen's polyline carries its pattern in pixels (the pattern's
// widths times the pen's width); a change of style begins a new polyline,
// and a solid pen writes no pattern.
TEST(SvgCanvas, ADashedPenWritesItsPatternInPixels) {
  SvgCanvas canvas;
  canvas.SetPenColor(0x0072B2);
  canvas.SetPenWidth(2);
  canvas.MoveTo(10, 10);
  canvas.LineTo(20, 10);
  canvas.SetPenStyle(PenStyle::kDash);
  canvas.LineTo(30, 10);
  canvas.LineTo(40, 10);
  canvas.SetPenWidth(10);
  canvas.SetPenStyle(PenStyle::kDot);
  canvas.LineTo(50, 10);
  std::vector<Element> polylines;
  for (const Element& e : Parse(canvas.Document(Background()))) {
    if (e.name == "polyline") polylines.push_back(e);
  }
  ASSERT_EQ(polylines.size(), 3u);
  EXPECT_EQ(polylines[0].attributes.count("stroke-dasharray"), 0u);
  EXPECT_EQ(polylines[0].attributes["points"], "10,10 20,10");
  // The pattern at width 2 is 8 6, that is 4 and 3 widths. At width 10 it is 5 20, that is 0.5 and
  // 2 widths. A change of both width and style before one LineTo still yields a single new
  // polyline, which starts at 20,10, the pen's position.
  EXPECT_EQ(polylines[1].attributes["stroke-dasharray"], "8 6");
  EXPECT_EQ(polylines[1].attributes["points"], "20,10 30,10 40,10");
  EXPECT_EQ(polylines[2].attributes["stroke-dasharray"], "5 20");
  EXPECT_EQ(polylines[2].attributes["stroke-width"], "10");
}

TEST(SvgCanvas, TextsStandOnCellsOfTheBrushColour) {
  SvgCanvas canvas;
  canvas.SetBrushColor(clGreen);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 5);
  canvas.TextOut(34, 228, "X Sun in zenith");
  canvas.TextOut(-3, 7, "a < b & \"c\"");
  // The expected rect width and the baseline offset come from the same font measurement the canvas
  // uses.
  const TextCell cell = MeasureText(CanvasFont(), QStringLiteral("X Sun in zenith"));
  const std::vector<Element> elements = Parse(canvas.Document(Background()));
  // svg, image, the polyline, then a rect and a text for each TextOut.
  ASSERT_EQ(elements.size(), 7u);
  EXPECT_EQ(elements[2].name, "polyline");
  EXPECT_EQ(elements[3].name, "rect");
  EXPECT_EQ(elements[3].attributes.at("x"), "34");
  EXPECT_EQ(elements[3].attributes.at("y"), "228");
  EXPECT_EQ(elements[3].attributes.at("width"), std::to_string(cell.width));
  EXPECT_EQ(elements[3].attributes.at("height"), "13");
  EXPECT_EQ(elements[3].attributes.at("fill"), "#008000");
  EXPECT_EQ(elements[4].name, "text");
  EXPECT_EQ(elements[4].attributes.at("x"), "34");
  // The text's y is the cell's top plus the font's ascent, so the cell's top sits at the y given
  // to TextOut.
  EXPECT_EQ(elements[4].attributes.at("y"), std::to_string(228 + cell.ascent));
  EXPECT_EQ(elements[4].attributes.at("fill"), "#000000");
  EXPECT_EQ(elements[4].text, "X Sun in zenith");
  EXPECT_EQ(elements[5].name, "rect");
  EXPECT_EQ(elements[5].attributes.at("x"), "-3");
  // The parser unescapes entities, so this match shows that the document escaped <, & and quotes
  // well enough to parse.
  EXPECT_EQ(elements[6].text, "a < b & \"c\"");
}

// The raised flags are still pending when LineTo and TextOut run. Each must throw the matching
// exception, and the unchanged document shows that neither call recorded anything before throwing.
TEST(SvgCanvas, APendingFloatingPointFaultStopsTheOperation) {
  SvgCanvas canvas;
  canvas.MoveTo(1, 1);
  const std::string before = canvas.Document(Background());
  std::feraiseexcept(FE_OVERFLOW);
  EXPECT_THROW(canvas.LineTo(9, 9), EOverflow);
  std::feraiseexcept(FE_INVALID);
  EXPECT_THROW(canvas.TextOut(9, 9, "x"), EInvalidOp);
  EXPECT_EQ(canvas.Document(Background()), before);
}

}  // namespace
