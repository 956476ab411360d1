// Local circumstances: the local mean sidereal time, hour angles, altitudes and
// azimuths, and the Moon's parallax in altitude. No refraction.
#include "local_circumstances.h"

#include "ephemeris_work.h"
#include "julian_day.h"
#include "numeric.h"

namespace {
// EquatorialToHorizontal's own pi, in single precision (3.1415927410125732).
constexpr float kEquatorialToHorizontalPi = 3.1415927f;
// Sidereal time at the instant, hours: 6.6973744 + 2400.05111 T + 0.00002586 T^2,
// T in Julian centuries since JD 2451545.0.
constexpr double kSidereal0 = 6.6973744;
constexpr double kSidereal1 = 2400.05111;
constexpr double kSidereal2 = 0.00002586;
constexpr double kJ2000 = 2451545.0;

// EquatorialToHorizontal in three steps, so that several places can go
// through each step together: the altitude from the sines and cosines of
// declination, hour angle and latitude; its cosine; the azimuth.
float HorizontalAltitude(double sinDec, double cosDec, double cosH, double sinLat, double cosLat) {
  const double p = static_cast<double>(static_cast<long double>(sinDec) * sinLat);
  const double q = static_cast<double>(static_cast<long double>(cosDec) * cosLat);
  // Rounding to single precision keeps x within -1..1.
  const float x = static_cast<float>(static_cast<long double>(cosH) * q + p);
  return static_cast<float>(std::asin(static_cast<double>(x)));
}

// cos a is never exactly 0: the single-precision altitude is never pi/2.
double AltitudeCosine(float altitude) { return std::cos(static_cast<double>(altitude)); }

float HorizontalAzimuth(double sinDec, double cosDec, double sinH, double cosH, double sinLat,
                        double cosLat, double cosA) {
  const double sNumerator = static_cast<double>(-static_cast<long double>(cosDec) * sinH);
  const float s = static_cast<float>(sNumerator / static_cast<long double>(cosA));
  const double c1 = static_cast<double>(static_cast<long double>(sinDec) * cosLat);
  const double c2 = static_cast<double>(static_cast<long double>(cosDec) * sinLat);
  const double c3 = static_cast<double>(static_cast<long double>(cosH) * c2);
  const double cNumerator = static_cast<double>(static_cast<long double>(c1) - c3);
  const float c = static_cast<float>(cNumerator / static_cast<long double>(cosA));

  constexpr long double pi = kEquatorialToHorizontalPi;
  long double azimuth = 0.0L;
  if (c == 0.0f) {
    // The quadrant rules would divide by zero. Exactly east or west the sine
    // tells which; with s = 0 as well the place is overhead and north is as
    // good as any direction.
    if (s > 0.0f) {
      azimuth = pi * 0.5L;
    } else if (s < 0.0f) {
      azimuth = 3.0L * pi * 0.5L;
    }
  } else {
    azimuth = std::atan(static_cast<double>(static_cast<long double>(s) / c));
    if (c < 0.0f) {
      azimuth += pi;
    } else if (s < 0.0f) {
      azimuth += 2.0L * pi;
    }
  }
  return static_cast<float>(azimuth);
}

}  // namespace

void EquatorialToHorizontal(float declination, double hourAngle, float latitude, float* altitude,
                            float* azimuth) {
  const double dec = declination;
  const double lat = latitude;
  const double sinDec = std::sin(dec);
  const double cosDec = std::cos(dec);
  const double sinH = std::sin(hourAngle);
  const double cosH = std::cos(hourAngle);
  const double sinLat = std::sin(lat);
  const double cosLat = std::cos(lat);
  const float a = HorizontalAltitude(sinDec, cosDec, cosH, sinLat, cosLat);
  *altitude = a;
  *azimuth = HorizontalAzimuth(sinDec, cosDec, sinH, cosH, sinLat, cosLat, AltitudeCosine(a));
}

namespace ephemeris {

double LocalSiderealHours(double jd, float longitude, float zoneHours) {
  const double t = static_cast<double>((jd - static_cast<long double>(kJ2000)) * numeric::kInv36525);
  const long double tl = t;
  const double s0 =
      static_cast<double>((kSidereal1 * tl + kSidereal0) + kSidereal2 * tl * tl);
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  CalendarDate(jd, &year, &month, &day, &hour, &minute);
  // The clock time enters at the solar rate; the sidereal excess is carried by
  // T, which runs with the instant itself.
  return static_cast<double>(((hour + static_cast<long double>(s0)) + minute * numeric::kInv60) -
                             zoneHours + longitude / kEphemerisPiL * 12.0L);
}

double FoldHours(double hours) {
  // Stepping by 24 is exact for these magnitudes, so the remainder equals the
  // stepwise result; 24 itself stays 24 and the last upward step is one
  // rounded addition, as here.
  if (hours > 24.0) {
    const double r = std::fmod(hours, 24.0);
    return (r == 0.0) ? 24.0 : r;
  }
  if (hours < 0.0) {
    const double r = std::fmod(hours, 24.0);
    return (r == 0.0) ? 0.0 : static_cast<double>(static_cast<long double>(r) + 24.0L);
  }
  return hours;
}

double HourAngle(double theta, float rightAscension) {
  double h = static_cast<double>(static_cast<long double>(theta) - rightAscension);
  if (h < 0.0) h = static_cast<double>(h + 2.0L * kEphemerisPiL);
  return h;
}

float LunarParallaxAltitude(float altitude, double cosAltitude, double moonParallax) {
  return static_cast<float>(altitude - static_cast<long double>(cosAltitude) * moonParallax);
}

void ComputeLocalCircumstances(double jd, float latitude, float longitude, float zoneHours,
                               const int32_t selected[], const float rightAscension[],
                               const float declination[], EphemerisWork& work,
                               float altitude[], float azimuth[]) {
  const double hours = FoldHours(LocalSiderealHours(jd, longitude, zoneHours));
  const double theta = static_cast<double>(hours * numeric::kInv12 * kEphemerisPiL);
  const double sinLat = std::sin(static_cast<double>(latitude));
  const double cosLat = std::cos(static_cast<double>(latitude));
  // Each step over every selected body, so that the library calls of one
  // step are independent of one another.
  int32_t body[BodyCount];
  int32_t count = 0;
  for (int32_t i = 0; i < BodyCount; ++i) {
    if (selected[i] != 0) body[count++] = i;
  }
  double sinH[BodyCount], cosH[BodyCount];
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = body[k];
    const double hourAngle = HourAngle(theta, rightAscension[i]);
    work.sinDeclination[i] = std::sin(static_cast<double>(declination[i]));
    work.cosDeclination[i] = std::cos(static_cast<double>(declination[i]));
    sinH[k] = std::sin(hourAngle);
    cosH[k] = std::cos(hourAngle);
  }
  float a[BodyCount];
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = body[k];
    a[k] = HorizontalAltitude(work.sinDeclination[i], work.cosDeclination[i], cosH[k], sinLat,
                              cosLat);
  }
  double cosA[BodyCount];
  for (int32_t k = 0; k < count; ++k) cosA[k] = AltitudeCosine(a[k]);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = body[k];
    altitude[i] = (i == Moon) ? LunarParallaxAltitude(a[k], cosA[k], work.moonParallax) : a[k];
    azimuth[i] = HorizontalAzimuth(work.sinDeclination[i], work.cosDeclination[i], sinH[k],
                                   cosH[k], sinLat, cosLat, cosA[k]);
  }
}

}  // namespace ephemeris
