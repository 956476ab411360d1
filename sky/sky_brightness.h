#pragma once
// Moonlit sky brightness and the naked-eye limiting magnitude.
//
// Krisciunas & Schaefer 1991, "A model of the brightness of moonlight", PASP
// 103, 1033 (V band; brightness B in nanolamberts, angles in degrees), and the
// naked-eye limit from sky brightness used with sky-quality meters after
// Schaefer 1990, PASP 102, 212.

// Where the observer looks when the Moon is up: 50 degrees above the horizon,
// in the azimuth opposite the Moon's. Visual meteor observers centre their
// field well up in the sky and keep the Moon out of it (turning their back
// to it), and 50 degrees is the usual field-centre altitude of the IMO's
// visual method. The point's zenith distance is then 40 degrees at every
// place and instant, and its distance from the Moon is 130 degrees less the
// Moon's altitude, so the limit depends only on the Moon's altitude and
// phase: it is smooth across the map and cheap to tabulate.
inline constexpr double kLookAltitudeDeg = 50.0;

// Extinction coefficient, V magnitudes per airmass, of a good dark site (KS91
// used 0.172 at Mauna Kea; 0.2 is typical of a good site).
inline constexpr double kExtinctionMagPerAirmass = 0.2;

// KS91 eq. 20: the Moon's illuminance outside the atmosphere, from its phase
// angle alpha in degrees (0 at full Moon, |alpha| <= 180):
// 10^(-0.4 (3.84 + 0.026 |alpha| + 4e-9 alpha^4)).
double MoonIlluminance(double phaseAngleDeg);

// KS91 eq. 21: scattering function of the Moon-sky separation rho, degrees:
// 10^5.36 (1.06 + cos^2 rho) + 10^(6.15 - rho / 40). Valid for rho above
// about 10 degrees.
double MoonScattering(double separationDeg);

// KS91 eq. 3: optical path length at zenith distance z (degrees, 0 to 90):
// (1 - 0.96 sin^2 z)^(-1/2); 1 at the zenith, 5 at the horizon.
double OpticalPathLength(double zenithDistanceDeg);

// KS91 eq. 15: moonlight, nanolamberts, at a sky point of zenith distance
// skyZenithDeg, rho degrees from the Moon at zenith distance moonZenithDeg
// (at most 90: the caller decides whether the Moon is up), extinction k:
// f(rho) I* 10^(-0.4 k X(Zm)) (1 - 10^(-0.4 k X(Z))).
double MoonlightNanolamberts(double phaseAngleDeg, double moonZenithDeg, double skyZenithDeg,
                             double separationDeg, double extinction);

// Surface brightness conversions (KS91 appendix): B = 34.08 exp(20.7233 -
// 0.92104 V) nanolamberts for V in mag/arcsec^2, and its inverse.
double NanolambertsFromMagArcsec2(double vMagArcsec2);
double MagArcsec2FromNanolamberts(double nanolamberts);

// Naked-eye limiting magnitude from sky brightness V (mag/arcsec^2), after
// Schaefer 1990: lm = 7.93 - 5 log10(10^(4.316 - V / 5) + 1). Below 7.93 for
// every sky; 6.4 for a dark 21.6.
double LimitingMagnitudeFromSky(double vMagArcsec2);

// Inverse: the sky brightness V at which the limit is lm. lm must be finite
// and below 7.93 (no sky reaches it); otherwise std::invalid_argument.
double SkyFromLimitingMagnitude(double lm);

// The limiting magnitude at the look point (kLookAltitudeDeg, opposite the
// Moon's azimuth) with the Moon up at topocentric altitude moonAltitudeDeg
// (clamped to [0, 90]) and phase angle phaseAngleDeg, for an observer whose
// limit there without the Moon is darkSkyLm (< 7.93): the dark sky of that
// limit plus the moonlight of MoonlightNanolamberts with
// kExtinctionMagPerAirmass, back to a limit.
double MoonlitLimitingMagnitude(double darkSkyLm, double moonAltitudeDeg, double phaseAngleDeg);
