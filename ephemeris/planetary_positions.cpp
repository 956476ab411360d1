// Geocentric places of Mercury to Neptune from Keplerian mean elements of
// epoch 1900, referred to the mean ecliptic and equinox of date (each element
// c0 + c1 T + c2 T^2, T in Julian centuries from JD 2415020.0; angles in
// degrees, semi-major axes in AU). No perturbations, light time, aberration or
// nutation.
#include "angles.h"
#include "ephemeris_work.h"

namespace ephemeris {

namespace {

struct Series {
  double c0, c1, c2;
  long double At(long double t) const { return c0 + c1 * t + c2 * t * t; }
};

struct PlanetElements {
  Series meanLongitude;       // L, degrees
  double semiMajorAxis;       // a, AU
  Series eccentricity;        // e
  Series inclination;         // i, degrees
  Series perihelion;          // omega, argument of perihelion, degrees
  Series ascendingNode;       // Omega, longitude of the ascending node, degrees
};

// Indexed by BodyIndex; the rows of the Moon, the Sun and Spare are unused.
constexpr PlanetElements kElements[BodyCount] = {
    {},
    // Mercury
    {{178.179078, 149474.07078, 0.0003011}, 0.3870986, {0.20561421, 0.00002046, -0.00000003},
     {7.002881, 0.0018608, -0.0000183}, {28.753753, 0.3702806, 0.0001208},
     {47.145944, 1.1852083, 0.0001739}},
    // Venus
    {{342.767053, 58519.21191, 0.0003097}, 0.7233316, {0.00682069, -0.00004774, 0.000000091},
     {3.393631, 0.0010058, -0.000001}, {54.384186, 0.5081861, -0.0013864},
     {75.779647, 0.89985, 0.00041}},
    {},
    // Mars
    {{293.737334, 19141.69551, 0.0003107}, 1.5236883, {0.0933129, 0.000092064, -0.000000077},
     {1.850333, -0.000675, 0.0000126}, {285.431761, 1.0697667, 0.0001313},
     {48.786442, 0.7709917, -0.0000014}},
    // Jupiter
    {{238.049257, 3036.301986, 0.0003347}, 5.202561, {0.04833475, 0.00016418, -0.0000004676},
     {1.308736, -0.0056961, 0.0000039}, {273.277558, 0.5994317, 0.00070405},
     {99.443414, 1.01053, 0.00035222}},
    // Saturn
    {{266.564377, 1223.509884, 0.0003245}, 9.554747, {0.05589232, -0.0003455, -0.000000728},
     {2.492519, -0.0039189, -0.00001549}, {338.3078, 1.0852207, 0.00097854},
     {112.790414, 0.8731951, -0.00015218}},
    // Uranus
    {{244.19747, 429.863546, 0.000316}, 19.21814, {0.0463444, -0.00002658, 0.0},
     {0.772464, 0.0006253, 0.0}, {98.071581, 0.985765, 0.0}, {73.477111, 0.4986678, 0.0}},
    // Neptune
    {{84.457994, 219.885914, 0.0003205}, 30.10957, {0.00899704, 0.0, 0.0},
     {1.779242, -0.0095436, 0.0}, {276.045975, 0.3256394, 0.0},
     {130.681389, 1.098935, 0.00024987}},
    {},
};

}  // namespace

EarthPosition ComputeEarthPosition(const EphemerisWork& work) {
  const long double r = work.heliocentricDistance[Sun];
  const long double lambdaEarth = work.eclipticLongitude[Sun] + kEphemerisPiL;
  const long double latitude = work.eclipticLatitude[Sun];
  const long double rCosLat = r * Cos(latitude);
  return EarthPosition{rCosLat * Cos(lambdaEarth), rCosLat * Sin(lambdaEarth), r * Sin(latitude)};
}

long double GeocentricLongitude(long double s, long double c) {
  const long double pi = kEphemerisPiL;
  if (c == 0.0L) {
    // Exactly a quarter or three quarters of a turn: the limits of the rules
    // below as c goes to 0 (the arc tangent of +-infinity).
    return (s > 0.0L) ? pi * 0.5L : 3.0L * pi * 0.5L;
  }
  long double lambda = Atan(s / c);
  if (c < 0.0L) {
    lambda += pi;
  } else if (s <= 0.0L) {
    lambda += 2.0L * pi;
  }
  return lambda;
}

EquatorialPlace PlanetEquatorialPlace(double lambda, double sinLambdaD, double cosLambdaD,
                                      double sinBetaD, long double cosBeta, double tanBetaD,
                                      const EphemerisWork& work) {
  const long double sinLambda = sinLambdaD;
  const long double cosLambda = cosLambdaD;
  const long double sinBeta = sinBetaD;
  const long double tanBeta = tanBetaD;
  const long double pi = kEphemerisPiL;
  // The quadrant follows the longitude; cos of a double longitude is never 0.
  long double alpha = Atan((sinLambda * work.cosObliquity - tanBeta * work.sinObliquity) / cosLambda);
  if (lambda > 3.0L * pi * 0.5L) {
    alpha += 2.0L * pi;
  } else if (lambda > pi * 0.5L) {
    alpha += pi;
  }
  return EquatorialPlace{
      static_cast<float>(alpha),
      static_cast<float>(Asin(sinBeta * work.cosObliquity + cosBeta * work.sinObliquity * sinLambda))};
}

PlanetOrbit ComputePlanetOrbit(int32_t body, double t1900) {
  const PlanetElements& el = kElements[body];
  const long double t = t1900;
  // Mean anomaly in degrees from the unreduced elements.
  const long double meanLongitudeDeg = el.meanLongitude.At(t);
  const long double nodeDeg = el.ascendingNode.At(t);
  const long double meanAnomalyDeg = meanLongitudeDeg - el.perihelion.At(t) - nodeDeg;
  PlanetOrbit orbit;
  orbit.meanAnomaly = NormDegToRad(static_cast<double>(meanAnomalyDeg));
  orbit.meanLongitude = NormDegToRad(static_cast<double>(meanLongitudeDeg));
  orbit.inclination = NormDegToRad(static_cast<double>(el.inclination.At(t)));
  orbit.node = NormDegToRad(static_cast<double>(nodeDeg));
  orbit.eccentricity = static_cast<double>(el.eccentricity.At(t));
  orbit.semiMajorAxis = el.semiMajorAxis;
  return orbit;
}

void ComputePlanetaryPositions(int32_t count, const int32_t body[], const PlanetOrbit orbit[],
                               const double trueAnomaly[], const double radius[],
                               const EarthPosition& earth, EphemerisWork& work,
                               float rightAscension[], float declination[]) {
  const long double pi = kEphemerisPiL;
  const long double twoPi = 2.0L * pi;
  const long double halfPi = pi * 0.5L;
  const long double threeHalfPi = 3.0L * pi * 0.5L;
  // One planet after the other. A library result or a value rounded at a
  // call is a double; an extended intermediate stays long double.
  for (int32_t k = 0; k < count; ++k) {
    const int32_t planet = body[k];
    const double r = radius[k];
    work.heliocentricDistance[planet] = r;

    // Argument of latitude, wrapped once each way into [0, 2*pi].
    long double u = static_cast<long double>(orbit[k].meanLongitude) + trueAnomaly[k] -
                    orbit[k].meanAnomaly - orbit[k].node;
    if (u < 0.0L) u += twoPi;
    if (u > twoPi) u -= twoPi;
    const long double turnAddend = (u >= threeHalfPi) ? 2.0L * pi : (u >= halfPi) ? pi : 0.0L;
    const double sinU = std::sin(static_cast<double>(u));
    const double cosU = std::cos(static_cast<double>(u));
    const double sinI = std::sin(orbit[k].inclination);
    const double cosI = std::cos(orbit[k].inclination);

    // Heliocentric longitude and latitude; l enters only through its sine and
    // cosine and is not reduced. cos u of a double is never 0.
    long double lExtended = orbit[k].node + Atan(static_cast<long double>(sinU) * cosI / cosU);
    if (turnAddend != 0.0L) lExtended += turnAddend;
    const double l = static_cast<double>(lExtended);
    const double b = static_cast<double>(Asin(static_cast<long double>(sinI) * sinU));

    // Heliocentric rectangular ecliptic coordinates of the planet, then
    // geocentric ones, the distance and the geocentric latitude.
    const double sinB = std::sin(b);
    const double cosB = std::cos(b);
    const double sinL = std::sin(l);
    const double cosL = std::cos(l);
    const long double dx = static_cast<long double>(r) * cosB * cosL - earth.x;
    const long double dy = static_cast<long double>(r) * cosB * sinL - earth.y;
    const long double dz = static_cast<long double>(r) * sinB - earth.z;
    const double delta = static_cast<double>(Sqrt(dx * dx + dy * dy + dz * dz));
    work.geocentricDistance[planet] = delta;
    const double beta = std::asin(static_cast<double>(dz / delta));
    work.eclipticLatitude[planet] = beta;

    // Geocentric longitude from its sine and cosine.
    const double sinBeta = std::sin(beta);
    const double cosBeta = std::cos(beta);
    const double tanBeta = std::tan(beta);
    const long double c = cosBeta;
    const double lambda = static_cast<double>(GeocentricLongitude(dy / delta / c, dx / delta / c));
    work.eclipticLongitude[planet] = lambda;

    const EquatorialPlace place = PlanetEquatorialPlace(lambda, std::sin(lambda), std::cos(lambda),
                                                        sinBeta, cosBeta, tanBeta, work);
    rightAscension[planet] = place.rightAscension;
    declination[planet] = place.declination;
  }
}

}  // namespace ephemeris
