// Draws Skyvane's application icon as an SVG document on standard output:
// a night sky over the curve of the Earth, with meteors streaking away from
// their radiant. Every coordinate is computed here, so the icon is rebuilt
// from this file alone (the build renders the PNG sizes from its output).
//
// Usage: make_icon > io.github.skyvane.Skyvane.svg
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSize = 256.0;  // view box, in icon units

// The radiant: the point of the sky the meteors of a shower come from.
constexpr double kRadiantX = 84.0;
constexpr double kRadiantY = 70.0;

// One meteor: a streak along a ray from the radiant, at an angle in degrees
// below the horizontal (clockwise on screen), between two distances.
struct Meteor {
  double angleDeg;
  double from;
  double to;
  double width;
};

constexpr Meteor kMeteors[] = {
    {8.0, 34.0, 132.0, 7.0},
    {32.0, 28.0, 150.0, 9.0},
    {58.0, 40.0, 118.0, 6.0},
    {84.0, 30.0, 92.0, 5.0},
    {-16.0, 44.0, 104.0, 5.0},
};

// Background stars: centre and radius.
struct Star {
  double x, y, r;
};

constexpr Star kStars[] = {
    {30.0, 30.0, 2.2},  {204.0, 34.0, 2.6}, {226.0, 96.0, 1.8}, {150.0, 24.0, 1.6},
    {40.0, 132.0, 1.6}, {118.0, 120.0, 1.4}, {232.0, 150.0, 1.5}, {24.0, 84.0, 1.3},
};

void Print(const char* text) { std::fputs(text, stdout); }

}  // namespace

int main() {
  std::printf(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
      "viewBox=\"0 0 %.0f %.0f\">\n",
      kSize, kSize, kSize, kSize);
  Print(
      "  <defs>\n"
      "    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      "      <stop offset=\"0\" stop-color=\"#0a1230\"/>\n"
      "      <stop offset=\"1\" stop-color=\"#23407a\"/>\n"
      "    </linearGradient>\n"
      "    <linearGradient id=\"earth\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      "      <stop offset=\"0\" stop-color=\"#3f8fb8\"/>\n"
      "      <stop offset=\"1\" stop-color=\"#1b4f72\"/>\n"
      "    </linearGradient>\n");
  // Each streak fades from nothing at its end nearer the radiant to white.
  int index = 0;
  for (const Meteor& m : kMeteors) {
    const double a = m.angleDeg * kPi / 180.0;
    std::printf(
        "    <linearGradient id=\"trail%d\" gradientUnits=\"userSpaceOnUse\" "
        "x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\">\n"
        "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#fff6d5\" stop-opacity=\"1\"/>\n"
        "    </linearGradient>\n",
        index++, kRadiantX + m.from * std::cos(a), kRadiantY + m.from * std::sin(a),
        kRadiantX + m.to * std::cos(a), kRadiantY + m.to * std::sin(a));
  }
  Print(
      "    <clipPath id=\"tile\">\n"
      "      <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"44\"/>\n"
      "    </clipPath>\n"
      "  </defs>\n"
      "  <g clip-path=\"url(#tile)\">\n"
      "    <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" fill=\"url(#sky)\"/>\n");
  for (const Star& s : kStars) {
    std::printf("    <circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#dfe8ff\"/>\n", s.x, s.y,
                s.r);
  }
  // The Earth: a large disc whose top shows as the horizon, with three
  // parallels and five meridians of its graticule.
  constexpr double kEarthX = 128.0, kEarthY = 430.0, kEarthR = 250.0;
  std::printf(
      "    <circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"url(#earth)\"/>\n"
      "    <g fill=\"none\" stroke=\"#9fd3ea\" stroke-opacity=\"0.55\" stroke-width=\"3\">\n",
      kEarthX, kEarthY, kEarthR);
  for (int i = 1; i <= 3; ++i) {
    const double ry = kEarthR - 26.0 * i;
    std::printf("      <ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\"/>\n", kEarthX,
                kEarthY, kEarthR, ry);
  }
  for (int i = -2; i <= 2; ++i) {
    const double rx = std::fabs(static_cast<double>(i)) * 0.42 * kEarthR;
    if (i == 0) {
      std::printf("      <line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", kEarthX,
                  kEarthY - kEarthR, kEarthX, kEarthY);
    } else {
      std::printf("      <ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\"/>\n", kEarthX,
                  kEarthY, rx, kEarthR);
    }
  }
  Print("    </g>\n");
  // The meteors, then the radiant as a four-pointed star.
  index = 0;
  for (const Meteor& m : kMeteors) {
    const double a = m.angleDeg * kPi / 180.0;
    std::printf(
        "    <line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"url(#trail%d)\" "
        "stroke-width=\"%.1f\" stroke-linecap=\"round\"/>\n",
        kRadiantX + m.from * std::cos(a), kRadiantY + m.from * std::sin(a),
        kRadiantX + m.to * std::cos(a), kRadiantY + m.to * std::sin(a), index++, m.width);
  }
  Print("    <path fill=\"#ffd86b\" d=\"");
  constexpr double kOuter = 22.0, kInner = 6.0;
  for (int i = 0; i < 8; ++i) {
    const double r = (i % 2 == 0) ? kOuter : kInner;
    const double a = static_cast<double>(i) * kPi / 4.0 - kPi / 2.0;
    std::printf("%s%.2f %.2f", i == 0 ? "M" : " L", kRadiantX + r * std::cos(a),
                kRadiantY + r * std::sin(a));
  }
  Print(" Z\"/>\n  </g>\n</svg>\n");
  return 0;
}
