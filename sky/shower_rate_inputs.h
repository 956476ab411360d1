#pragma once
// A meteor shower's numbers at one instant, as the rate model takes them.

struct ShowerRateInputs {
  double raHours;  // radiant right ascension, hours, equinox J2000.0 (as the IMO publishes)
  double decDeg;   // radiant declination, degrees, equinox J2000.0
  double zhr;      // ZHR at the instant; 100 with a hand-typed radiant (rates then read as % of ZHR)
  double r;        // population index (2.5 with a hand-typed radiant)
};

// Throws std::invalid_argument naming the field when a number is not finite
// or out of range: raHours in [0, 24], decDeg in [-90, 90], zhr >= 0, r > 1
// (a population index at or below 1 would make fainter meteors rarer).
void CheckShowerRateInputs(const ShowerRateInputs& shower);
