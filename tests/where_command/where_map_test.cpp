// The discs of the where-to-go map placed clear of one another.
#include "where_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QRectF kLimits(0.0, 0.0, 600.0, 600.0);
const QPointF kHome(300.0, 300.0);

double Gap(const WhereDisc& a, const WhereDisc& b) {
  return std::hypot(a.centre.x() - b.centre.x(), a.centre.y() - b.centre.y()) - a.radius - b.radius;
}

// Ten sites within a few pixels of each other at the edge of the plot, as
// the darkest sites cluster: no two discs overlap, each stays inside the
// limits and near its point, the best stays on its point; sites apart keep
// theirs.
TEST(WhereMapDiscs, ClusteredSitesAreMovedApartAndLoneOnesStay) {
  const struct {
    const char* name;
    std::vector<QPointF> points;
  } cases[] = {
      {"cluster at the edge",
       {{40, 250},
        {42, 252},
        {41, 251},
        {44, 249},
        {39, 253},
        {43, 254},
        {40, 248},
        {45, 251},
        {38, 250},
        {42, 255}}},
      {"all on one point", std::vector<QPointF>(10, QPointF(5.0, 300.0))},
      {"apart", {{100, 100}, {200, 100}, {100, 500}, {500, 500}}},
  };
  for (const auto& c : cases) {
    const std::vector<WhereDisc> discs = PlaceWhereDiscs(c.points, kHome, {}, kLimits);
    ASSERT_EQ(discs.size(), c.points.size()) << c.name;
    EXPECT_EQ(discs[0].centre, c.points[0]) << c.name;
    EXPECT_EQ(discs[0].radius, 11.0);
    for (size_t i = 0; i < discs.size(); ++i) {
      EXPECT_EQ(discs[i].truePoint, c.points[i]) << c.name;
      EXPECT_TRUE(kLimits.contains(discs[i].centre)) << c.name << " " << i;
      EXPECT_LT(
          std::hypot(discs[i].centre.x() - c.points[i].x(), discs[i].centre.y() - c.points[i].y()),
          80.0)
          << c.name << " " << i;
      for (size_t j = 0; j < i; ++j) {
        EXPECT_GE(Gap(discs[i], discs[j]), kDiscGap - 1e-9) << c.name << " " << i << "/" << j;
      }
    }
  }
  const std::vector<WhereDisc> apart =
      PlaceWhereDiscs({{100, 100}, {200, 100}, {100, 500}}, kHome, {}, kLimits);
  for (const WhereDisc& d : apart) EXPECT_EQ(d.centre, d.truePoint);
}

// A site on home's mark is moved off it.
TEST(WhereMapDiscs, ADiscKeepsClearOfHomesMark) {
  const QRectF mark(293.0, 293.0, 14.0, 14.0);
  const std::vector<WhereDisc> discs =
      PlaceWhereDiscs({{302.0, 300.0}, {310.0, 296.0}}, kHome, {mark}, kLimits);
  for (const WhereDisc& d : discs) {
    const double nx = std::clamp(d.centre.x(), mark.left(), mark.right());
    const double ny = std::clamp(d.centre.y(), mark.top(), mark.bottom());
    EXPECT_GE(std::hypot(d.centre.x() - nx, d.centre.y() - ny), d.radius + kDiscGap - 1e-9);
  }
  EXPECT_GE(Gap(discs[0], discs[1]), kDiscGap - 1e-9);
}

}  // namespace
