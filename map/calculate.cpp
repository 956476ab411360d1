#include "calculate.h"

#include "calculate_inputs.h"
#include "ephemeris.h"
#include "fp_guard.h"
#include "julian_day.h"
#include "numeric.h"
#include "radiant_drawing.h"
#include "sidereal_time.h"
#include "str_to_float.h"
#include "sun_drawing.h"

void Calculate(Canvas& canvas, const CalculateTexts& texts, char decimalSeparator) {
  FpGuard guard;

  // Inputs, in the order the fields are read.
  const float enteredDecDeg = static_cast<float>(StrToFloat(texts.declination, decimalSeparator));
  const float raDeg = static_cast<float>(
      static_cast<long double>(StrToFloat(texts.rightAscension, decimalSeparator)) *
      numeric::kInv12 * 180.0L);
  const float decDeg = AdjustDeclination(enteredDecDeg);
  const HourMinute time = HourAndMinute(texts.hours, decimalSeparator);
  const DateFields date = ScanDateText(texts.date);

  // The instant.
  double jd = 0.0;
  JulianDay(date.year, date.month, date.day, time.hour, time.minute, &jd);
  const float theta0 = SiderealTime(jd, 0.0f);

  // The Sun alone.
  int32_t selected[BodyCount] = {};
  selected[Sun] = 1;
  EphemerisResults sun;
  ComputeEphemeris(jd, 0.0f, 0.0f, 0.0f, selected, sun);

  DrawRadiantZenithAnd30Line(canvas, decDeg, raDeg, theta0);
  DrawSunAndTwilightLine(canvas, sun.rightAscension[Sun], sun.declination[Sun], theta0);
  DrawEarthGrazersLine(canvas, decDeg, raDeg, theta0);
  FpCheckpoint();
}
