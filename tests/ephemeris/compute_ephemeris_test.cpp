// What one call of ComputeEphemeris writes and what it leaves alone.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <thread>

#include "ephemeris_call.h"

namespace {

using ephemeris_test::EphemerisCall;
constexpr float kMarker = EphemerisCall::kMarker;

// Every output element of `call` is the marker except those named by `written`
// (an output per row: which slots it writes).
struct Written {
  bool place[BodyCount];  // rightAscension, declination
  bool sky[BodyCount];    // altitude, azimuth, magnitude
  bool elongation[BodyCount];
};

void ExpectWrittenExactly(const EphemerisCall& c, const Written& w) {
  for (int32_t i = 0; i < BodyCount; ++i) {
    EXPECT_EQ(c.rightAscension[i] != kMarker, w.place[i]) << "rightAscension " << i;
    EXPECT_EQ(c.declination[i] != kMarker, w.place[i]) << "declination " << i;
    EXPECT_EQ(c.altitude[i] != kMarker, w.sky[i]) << "altitude " << i;
    EXPECT_EQ(c.azimuth[i] != kMarker, w.sky[i]) << "azimuth " << i;
    EXPECT_EQ(c.magnitude[i] != kMarker, w.sky[i]) << "magnitude " << i;
    EXPECT_EQ(c.elongation[i] != kMarker, w.elongation[i]) << "elongation " << i;
  }
}

void ExpectSameOutputs(const EphemerisCall& a, const EphemerisCall& b) {
  for (int32_t i = 0; i < BodyCount; ++i) {
    EXPECT_EQ(a.rightAscension[i], b.rightAscension[i]) << i;
    EXPECT_EQ(a.declination[i], b.declination[i]) << i;
    EXPECT_EQ(a.altitude[i], b.altitude[i]) << i;
    EXPECT_EQ(a.azimuth[i], b.azimuth[i]) << i;
    EXPECT_EQ(a.magnitude[i], b.magnitude[i]) << i;
    EXPECT_EQ(a.apparentDiameter[i], b.apparentDiameter[i]) << i;
    EXPECT_EQ(a.elongation[i], b.elongation[i]) << i;
  }
}

TEST(ComputeEphemeris, NothingSelectedWritesOnlyTheSunsPlaceAndTheDiameters) {
  EphemerisCall c;
  c.Compute(2451545.0);
  Written w{};
  w.place[Sun] = true;
  w.elongation[Sun] = true;
  ExpectWrittenExactly(c, w);
  for (int32_t i = 0; i < BodyCount; ++i) EXPECT_EQ(c.apparentDiameter[i], 0.0f) << i;
  EXPECT_NEAR(c.rightAscension[Sun], 4.9094739, 5e-8);
  EXPECT_NEAR(c.declination[Sun], -0.4020061, 5e-8);
  EXPECT_EQ(c.elongation[Sun], 0.0f);
}

TEST(ComputeEphemeris, TheSunAloneAddsItsSkyPlaceAndMagnitude) {
  EphemerisCall c;
  c.selected[Sun] = 1;
  c.Compute(2451545.0);
  Written w{};
  w.place[Sun] = w.sky[Sun] = w.elongation[Sun] = true;
  ExpectWrittenExactly(c, w);
  EXPECT_EQ(c.magnitude[Sun], -26.5f);
  EXPECT_EQ(c.elongation[Sun], 0.0f);
  for (int32_t i = 0; i < BodyCount; ++i) EXPECT_EQ(c.apparentDiameter[i], 0.0f) << i;
  // Noon at Greenwich on the first of January: the Sun stands low in the south.
  EXPECT_NEAR(c.altitude[Sun], 1.1685, 5e-5);
  EXPECT_NEAR(c.azimuth[Sun], 3.1075, 5e-4);

  // The place does not depend on the flag.
  EphemerisCall unselected;
  unselected.Compute(2451545.0);
  EXPECT_EQ(unselected.rightAscension[Sun], c.rightAscension[Sun]);
  EXPECT_EQ(unselected.declination[Sun], c.declination[Sun]);
}

TEST(ComputeEphemeris, UnselectedBodiesKeepTheCallersValues) {
  EphemerisCall c;
  c.selected[Moon] = 1;
  c.selected[Mars] = 1;
  c.selected[Neptune] = 1;
  c.Compute(2451545.0, 0.7f, 0.2f, 0.0f);
  Written w{};
  w.place[Sun] = w.elongation[Sun] = true;
  for (BodyIndex b : {Moon, Mars, Neptune}) w.place[b] = w.sky[b] = w.elongation[b] = true;
  ExpectWrittenExactly(c, w);
  for (int32_t i = 0; i < BodyCount; ++i) {
    const bool planet = (i == Mars || i == Neptune);
    EXPECT_EQ(c.apparentDiameter[i] > 0.0f, planet) << i;
    if (!planet) {
      EXPECT_EQ(c.apparentDiameter[i], 0.0f) << i;
    }
  }
}

TEST(ComputeEphemeris, EveryBodyButTheSparesPlace) {
  EphemerisCall c;
  c.SelectAll();
  c.Compute(2451545.0, 0.7f, 0.2f, 0.0f);
  Written w{};
  for (int32_t i = 0; i < BodyCount; ++i) w.place[i] = w.sky[i] = w.elongation[i] = true;
  w.place[Spare] = false;
  ExpectWrittenExactly(c, w);
  EXPECT_EQ(c.apparentDiameter[Moon], 0.0f);
  EXPECT_EQ(c.apparentDiameter[Sun], 0.0f);
  EXPECT_EQ(c.apparentDiameter[Spare], 0.0f);
  EXPECT_EQ(c.magnitude[Spare], 10.0f);
}

TEST(ComputeEphemeris, SpareIsSeenWhereTheCallerPutsIt) {
  EphemerisCall c;
  c.SelectAll();
  c.Compute(2451545.0, 0.7f, 0.2f, 0.0f);
  // Put the Spare slot on Mars and compute again: it gets Mars's sky place
  // and elongation, keeps its own magnitude and a zero diameter.
  c.rightAscension[Spare] = c.rightAscension[Mars];
  c.declination[Spare] = c.declination[Mars];
  c.Compute(2451545.0, 0.7f, 0.2f, 0.0f);
  EXPECT_EQ(c.rightAscension[Spare], c.rightAscension[Mars]);
  EXPECT_EQ(c.declination[Spare], c.declination[Mars]);
  EXPECT_EQ(c.altitude[Spare], c.altitude[Mars]);
  EXPECT_EQ(c.azimuth[Spare], c.azimuth[Mars]);
  EXPECT_EQ(c.elongation[Spare], c.elongation[Mars]);
  EXPECT_EQ(c.magnitude[Spare], 10.0f);
  EXPECT_EQ(c.apparentDiameter[Spare], 0.0f);
}

TEST(ComputeEphemeris, ZeroFilledSpareAtTheEquatorGivesValuesWithoutFault) {
  // Declination 0 seen from latitude 0: the azimuth's cosine is exactly 0.
  EphemerisCall c;
  c.Fill(0.0f);
  c.selected[Spare] = 1;
  std::feclearexcept(FE_ALL_EXCEPT);
  c.Compute(2451545.0);
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
  EXPECT_EQ(c.rightAscension[Spare], 0.0f);
  EXPECT_EQ(c.declination[Spare], 0.0f);
  // Sidereal time 18.70 h: right ascension 0 lies 5.3 h east of the meridian,
  // on the celestial equator, hence due east in the arithmetic.
  EXPECT_EQ(c.azimuth[Spare], 1.57079637f);
  EXPECT_NEAR(c.altitude[Spare], 0.182573, 5e-6);
  EXPECT_EQ(c.magnitude[Spare], 10.0f);
}

TEST(ComputeEphemeris, AnyNonzeroFlagSelects) {
  EphemerisCall one;
  one.SelectAll();
  one.Compute(2451545.0, 0.5f, 0.1f, 0.0f);
  for (int32_t flag : {-1, 2, INT32_MIN}) {
    EphemerisCall other;
    for (int32_t& s : other.selected) s = flag;
    other.Compute(2451545.0, 0.5f, 0.1f, 0.0f);
    ExpectSameOutputs(one, other);
  }
}

TEST(ComputeEphemeris, NoFaultAnywhereFrom1900To2100) {
  for (double jd = 2415020.5; jd < 2488070.0; jd += 97.31) {
    EphemerisCall c;
    c.SelectAll();
    c.Fill(0.0f);
    std::feclearexcept(FE_ALL_EXCEPT);
    c.Compute(jd, 0.9f, -2.0f, 5.5f);
    ASSERT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) << "jd " << jd;
    for (int32_t i = 0; i < BodyCount; ++i) {
      ASSERT_TRUE(std::isfinite(c.magnitude[i])) << "jd " << jd << " body " << i;
      ASSERT_GE(c.azimuth[i], 0.0f) << "jd " << jd << " body " << i;
      ASSERT_LE(c.azimuth[i], 6.2831855f) << "jd " << jd << " body " << i;
      ASSERT_LE(std::fabs(c.elongation[i]), 180.0f) << "jd " << jd << " body " << i;
    }
  }
}

TEST(ComputeEphemeris, InstantsWhereAnOrbitIsNoLongerAnEllipseEndInTheInvalidFault) {
  // Far from 1900 the element polynomials give eccentricities of 1 and more:
  // the call returns, the Sun's place is NaN and the invalid-operation flag is
  // raised, which the fault policy turns into EInvalidOp.
  const struct {
    double jd;
    bool all;       // every body selected, or the Sun alone
    bool sunFails;  // the Sun's own orbit is no ellipse
  } cases[] = {{1e9, true, true}, {1e9, false, true}, {-1e9, true, true}, {1.2e8, false, true},
               {6e7, true, false}};
  for (const auto& c : cases) {
    EphemerisCall call;
    if (c.all) call.SelectAll();
    std::feclearexcept(FE_ALL_EXCEPT);
    call.Compute(c.jd);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << "jd " << c.jd;
    EXPECT_EQ(std::isnan(call.rightAscension[Sun]), c.sunFails) << "jd " << c.jd;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ComputeEphemeris, EachBodyComesOutAsWhenSelectedAlone) {
  // The bodies of one call are computed side by side; each must come out to
  // the bit as in a call that selects it alone.
  int32_t compared = 0;
  for (double jd = 2415020.5; jd < 2488070.0; jd += 211.37) {
    EphemerisCall all;
    all.SelectAll();
    all.Compute(jd, -0.6f, 1.2f, -4.0f);
    for (int32_t i = 0; i < BodyCount; ++i) {
      EphemerisCall alone;
      alone.selected[i] = 1;
      alone.Compute(jd, -0.6f, 1.2f, -4.0f);
      ASSERT_EQ(all.rightAscension[i], alone.rightAscension[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.declination[i], alone.declination[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.altitude[i], alone.altitude[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.azimuth[i], alone.azimuth[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.magnitude[i], alone.magnitude[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.apparentDiameter[i], alone.apparentDiameter[i]) << "jd " << jd << " body " << i;
      ASSERT_EQ(all.elongation[i], alone.elongation[i]) << "jd " << jd << " body " << i;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 346 * BodyCount);
}

TEST(ComputeEphemeris, CallsShareNoState) {
  EphemerisCall first;
  first.SelectAll();
  first.Compute(2451545.0, 0.5f, 0.1f, 0.0f);

  // Interleaved and concurrent calls with other instants change nothing.
  EphemerisCall again;
  again.SelectAll();
  EphemerisCall other;
  other.SelectAll();
  std::thread t([&other] {
    for (int32_t k = 0; k < 200; ++k) other.Compute(2440000.5 + k, -0.3f, 2.0f, 3.0f);
  });
  for (int32_t k = 0; k < 200; ++k) again.Compute(2451545.0, 0.5f, 0.1f, 0.0f);
  t.join();
  ExpectSameOutputs(first, again);
}

}  // namespace
