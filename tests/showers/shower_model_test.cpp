// A shower at an instant: radiant, ZHR, days from maximum, activity.

#include "shower_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "julian_day.h"
#include "solar_longitude.h"
#include "test_files.h"

namespace {

double Jd(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
  double jd = 0.0;
  JulianDay(year, month, day, hour, minute, &jd);
  return jd;
}

const ShowerCatalogue& BuiltIn() {
  static const ShowerCatalogue catalogue =
      ShowerCatalogue::Parse(ReadTextFile(SKYVANE_SHOWERS_CSV), "showers.csv");
  return catalogue;
}

const Shower& Get(const char* code) {
  const Shower* s = BuiltIn().Find(code);
  if (s == nullptr) throw std::runtime_error(std::string("no shower ") + code);
  return *s;
}

// A shower of the test's own: maximum at 100 degrees, radiant 359 +10,
// drifting +1.0 and -0.5 degrees a day, no calendar positions.
Shower Drifting() {
  Shower s;
  s.code = "TST";
  s.name = "Test shower";
  s.start = {6, 1};
  s.end = {7, 1};
  s.maxSolarLongitudeDeg = 100.0;
  s.raDeg = 359.0;
  s.decDeg = 10.0;
  s.dRaDegPerDay = 1.0;
  s.dDecDegPerDay = -0.5;
  s.vInfKmS = 40.0;
  s.r = 2.5;
  s.zhrMax = 10.0;
  return s;
}

TEST(RadiantAt, InterpolatesTheCalendarPositions) {
  // 2026-08-12 22:00 UT: solar longitude 139.836 (140.0 at 02:00 on the 13th,
  // 4 hours at 0.0411 degrees an hour). Between the calendar's rows 137.04
  // (45 +57) and 141.84 (51 +58): RA 45 + 6 * 2.796/4.8, Dec 57 + 2.796/4.8.
  const RadiantPlace place = RadiantAt(Get("PER"), Jd(2026, 8, 12, 22, 0));
  EXPECT_NEAR(place.raHours * 15.0, 48.495, 0.02);
  EXPECT_NEAR(place.decDeg, 57.5825, 0.01);
  // At a row's own solar longitude the row itself.
  const RadiantPlace row = RadiantAt(Get("PER"), InstantOfSolarLongitude(132.25, 2026));
  EXPECT_NEAR(row.raHours * 15.0, 37.0, 1e-6);
  EXPECT_NEAR(row.decDeg, 56.0, 1e-6);
}

TEST(RadiantAt, InterpolatesAcrossTheNewYear) {
  // Quadrantids: rows 279.19 (228 +50, 2025-12-31) and 284.29 (231 +49).
  const RadiantPlace place = RadiantAt(Get("QUA"), InstantOfSolarLongitude(281.74, 2026));
  EXPECT_NEAR(place.raHours * 15.0, 229.5, 1e-6);
  EXPECT_NEAR(place.decDeg, 49.5, 1e-6);
}

TEST(RadiantAt, DriftsLinearlyAboutTheMaximumElsewhere) {
  const Shower s = Drifting();
  struct Case {
    double fromMaxDays;  // in days of mean solar motion
    double raDeg, decDeg;
  };
  // Through 0h of right ascension: 359 + 3 is 2 degrees.
  const Case cases[] = {{0.0, 359.0, 10.0}, {3.0, 2.0, 8.5}, {-4.0, 355.0, 12.0}};
  for (const Case& c : cases) {
    const double jd = InstantOfSolarLongitude(100.0 + c.fromMaxDays * kSolarLongitudeDegPerDay, 2026);
    const RadiantPlace place = RadiantAt(s, jd);
    EXPECT_NEAR(place.raHours * 15.0, c.raDeg, 1e-6) << c.fromMaxDays;
    EXPECT_NEAR(place.decDeg, c.decDeg, 1e-6) << c.fromMaxDays;
    EXPECT_GE(place.raHours, 0.0);
    EXPECT_LT(place.raHours, 24.0);
  }
  // Outside the calendar's rows the Perseids drift as well: 20 days after the
  // maximum lies past the last row (151.46).
  const RadiantPlace late = RadiantAt(Get("PER"), InstantOfSolarLongitude(160.0, 2026));
  EXPECT_NEAR(late.raHours * 15.0, 48.0 + 1.46 / 0.9856 * 20.0, 1e-6);
  EXPECT_NEAR(late.decDeg, 58.0 + 0.21 / 0.9856 * 20.0, 1e-6);
}

TEST(RadiantAt, StaysAtItsPlaceWithoutADrift) {
  const Shower& kcg = Get("KCG");
  for (double lambda : {130.0, 144.0, 150.0}) {
    const RadiantPlace place = RadiantAt(kcg, InstantOfSolarLongitude(lambda, 2026));
    EXPECT_NEAR(place.raHours * 15.0, 286.0, 1e-9);
    EXPECT_EQ(place.decDeg, 59.0);
  }
}

TEST(RadiantAt, AntihelionSourceFollowsTheSun) {
  // Ecliptic longitude lambda + 192, latitude 0, to RA and Dec with the J2000
  // obliquity 23.4392911 degrees (IAU 1980; Meeus ch. 13; the program's IAU
  // 2006 value is 0.042 arcseconds smaller, 1.2e-5 degrees):
  // tan(alpha) = sin(l) cos(eps) / cos(l), sin(delta) = sin(eps) sin(l).
  constexpr double kPi = 3.14159265358979323846;
  const double eps = 23.4392911 * kPi / 180.0;
  for (int32_t month : {1, 4, 7, 10}) {
    const double jd = Jd(2026, month, 15, 0, 0);
    const double l = (SolarLongitudeDeg(jd) + 192.0) * kPi / 180.0;
    double ra = std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) * 180.0 / kPi;
    if (ra < 0.0) ra += 360.0;
    const double dec = std::asin(std::sin(eps) * std::sin(l)) * 180.0 / kPi;
    const RadiantPlace place = RadiantAt(Get("ANT"), jd);
    EXPECT_NEAR(place.raHours * 15.0, ra, 1e-4) << month;
    EXPECT_NEAR(place.decDeg, dec, 1e-4) << month;
  }
}

TEST(ZhrAt, FollowsTheProfileScaledToTheIMOMaximum) {
  // Perseids: components 80 (B 0.35) and 23 (B 0.05 rising, 0.092 falling),
  // both peaking at the maximum; the sum scaled to ZHR 100 there.
  const auto perseids = [](double fromMax) {
    const double b2 = fromMax < 0.0 ? 0.05 : 0.092;
    return 100.0 * (80.0 * std::pow(10.0, -0.35 * std::fabs(fromMax)) +
                    23.0 * std::pow(10.0, -b2 * std::fabs(fromMax))) / 103.0;
  };
  for (double fromMax : {-5.0, -1.0, 0.0, 0.5, 3.0}) {
    const double jd = InstantOfSolarLongitude(140.0 + fromMax, 2026);
    const std::optional<double> zhr = ZhrAt(Get("PER"), jd);
    ASSERT_TRUE(zhr.has_value());
    EXPECT_NEAR(*zhr, perseids(fromMax), 1e-6) << fromMax;
  }
  // Geminids: one component, B 0.15 rising, 0.462 falling; ZHR 150.
  const double gemMax = 262.2;
  EXPECT_NEAR(*ZhrAt(Get("GEM"), InstantOfSolarLongitude(gemMax - 2.0, 2026)),
              150.0 * std::pow(10.0, -0.30), 1e-6);
  EXPECT_NEAR(*ZhrAt(Get("GEM"), InstantOfSolarLongitude(gemMax + 1.0, 2026)),
              150.0 * std::pow(10.0, -0.462), 1e-6);
  // Leonids: the base component peaks 0.87 degrees before the main one; the
  // maximum still gives the IMO's 15.
  EXPECT_NEAR(*ZhrAt(Get("LEO"), InstantOfSolarLongitude(235.27, 2026)), 15.0, 1e-7);
}

TEST(ZhrAt, IsUnknownWithoutAProfileOrForVariableShowers) {
  const double jd = Jd(2026, 8, 12, 22, 0);
  EXPECT_FALSE(ZhrAt(Get("ERI"), jd).has_value());  // no profile
  EXPECT_FALSE(ZhrAt(Get("AMO"), Jd(2026, 11, 22, 0, 0)).has_value());  // variable
  EXPECT_EQ(ZhrAt(Get("ANT"), jd), 4.0);  // steady
}

TEST(DaysFromMaximum, CountsFromTheNearestMaximum) {
  struct Case {
    const char* code;
    double jd;
    double days;  // from the calendar's stated peak instant
  };
  const Case cases[] = {
      {"PER", Jd(2026, 8, 12, 22, 0), -4.0 / 24.0},  // peak 08-13 02:00
      {"QUA", Jd(2026, 1, 1, 0, 0), -(2.0 + 21.0 / 24.0)},  // peak 01-03 21:00
      {"QUA", Jd(2025, 12, 30, 21, 0), -4.0},  // the peak of the next year
      {"GEM", Jd(2026, 12, 20, 14, 0), 6.0},  // peak 12-14 14:00
  };
  for (const Case& c : cases) {
    const std::optional<double> days = DaysFromMaximum(Get(c.code), c.jd);
    ASSERT_TRUE(days.has_value()) << c.code;
    EXPECT_NEAR(*days, c.days, 0.02) << c.code;
  }
  EXPECT_FALSE(DaysFromMaximum(Get("ANT"), Jd(2026, 8, 12, 22, 0)).has_value());
}

TEST(MaximumInYear, GivesThisYearsPassage) {
  EXPECT_NEAR(*MaximumInYear(Get("GEM"), 2026), Jd(2026, 12, 14, 14, 0), 0.02);
  EXPECT_NEAR(*MaximumInYear(Get("QUA"), 2026), Jd(2026, 1, 3, 21, 0), 0.02);
  EXPECT_FALSE(MaximumInYear(Get("ANT"), 2026).has_value());
}

TEST(IsActive, IncludesBothEndsAndRunsAcrossTheNewYear) {
  struct Case {
    const char* code;
    double jd;
    bool active;
  };
  const Case cases[] = {
      {"PER", Jd(2026, 7, 17, 0, 0), true},    {"PER", Jd(2026, 7, 16, 23, 59), false},
      {"PER", Jd(2026, 8, 24, 23, 59), true},  {"PER", Jd(2026, 8, 25, 0, 0), false},
      {"QUA", Jd(2026, 12, 28, 0, 0), true},   {"QUA", Jd(2026, 12, 27, 23, 59), false},
      {"QUA", Jd(2027, 1, 1, 0, 0), true},     {"QUA", Jd(2027, 1, 12, 23, 59), true},
      {"QUA", Jd(2027, 1, 13, 0, 0), false},   {"QUA", Jd(2026, 7, 1, 0, 0), false},
      {"ANT", Jd(2026, 9, 10, 12, 0), true},   {"ANT", Jd(2026, 9, 11, 12, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsActive(Get(c.code), c.jd), c.active) << c.code << " " << std::to_string(c.jd);
  }
}

TEST(ActiveShowers, ListsExactlyThoseWhosePeriodHoldsTheDate) {
  // 12 August: the periods of the Antihelion Source (12-10 to 09-10), the
  // Southern delta-Aquariids (07-12 to 08-23), the alpha-Capricornids (07-03
  // to 08-15), the eta-Eridanids (07-31 to 08-19), the Perseids (07-17 to
  // 08-24) and the kappa-Cygnids (08-03 to 08-28) hold it; no other does.
  std::vector<std::string> codes;
  for (const Shower* s : ActiveShowers(BuiltIn(), Jd(2026, 8, 12, 22, 0))) codes.push_back(s->code);
  EXPECT_EQ(codes, (std::vector<std::string>{"ANT", "SDA", "CAP", "ERI", "PER", "KCG"}));
}

}  // namespace
