#pragma once
// Zenith attraction: the Earth's gravity bends a meteoroid's path so that
// the radiant an observer sees stands nearer the zenith than the geocentric
// (true) radiant. Matters for slow showers only.
// Sources: Gural 2000, WGN 29:4, 134-138 (true -> observed); the
// Schiaparelli form (observed -> true). The two are exact inverses.

// The geocentric speed vg = sqrt(vInf^2 - 123) km/s from a list's speed
// before the atmosphere vInf (the 123 km^2/s^2 is twice the Earth's
// gravitational potential at its surface: the escape speed 11.1 km/s
// squared). nullopt-free: vInf below sqrt(123) gives 0.
double GeocentricSpeedKmS(double vInfKmS);

// True zenith distance z (degrees, 0 to 180) -> observed:
// w = sqrt(vg^2 + 123.06), z_obs = z/2 + asin(vg sin(z/2) / w). vg > 0 km/s.
double ObservedZenithDistanceDeg(double trueZenithDeg, double vgKmS);

// Observed zenith distance (degrees) -> true: v = sqrt(vg^2 + 123.06),
// dz = 2 atan((v - vg) / (v + vg) tan(z_obs / 2)), z = z_obs + dz. vg > 0.
double TrueZenithDistanceDeg(double observedZenithDeg, double vgKmS);

// The observed altitude (degrees) of a radiant whose true (geocentric)
// altitude is trueAltitudeDeg, for a shower of speed vInfKmS. Radiants below
// the horizon are returned as they are (no meteor reaches the observer).
double ObservedRadiantAltitudeDeg(double trueAltitudeDeg, double vInfKmS);
