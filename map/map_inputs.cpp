#include "map_inputs.h"

#include "calculate_inputs.h"
#include "fp_guard.h"
#include "numeric.h"
#include "str_to_float.h"

MapInputs ReadCalculateInputs(const CalculateTexts& texts, char decimalSeparator) {
  MapInputs inputs;
  const float enteredDecDeg = static_cast<float>(StrToFloat(texts.declination, decimalSeparator));
  inputs.raDeg = static_cast<float>(
      static_cast<long double>(StrToFloat(texts.rightAscension, decimalSeparator)) *
      numeric::kInv12 * 180.0L);
  inputs.enteredDecDeg = enteredDecDeg;
  inputs.decDeg = AdjustDeclination(enteredDecDeg);
  const HourMinute time = HourAndMinute(texts.hours, decimalSeparator);
  inputs.hour = time.hour;
  inputs.minute = time.minute;
  const DateFields date = ScanDateText(texts.date);
  inputs.year = date.year;
  inputs.month = date.month;
  inputs.day = date.day;
  FpCheckpoint();
  return inputs;
}

MapInputs MapInputsAt(double raHours, double decDeg, int32_t year, int32_t month, int32_t day,
                      int32_t hour, int32_t minute) {
  MapInputs inputs;
  const float enteredDecDeg = static_cast<float>(decDeg);
  inputs.raDeg =
      static_cast<float>(static_cast<long double>(raHours) * numeric::kInv12 * 180.0L);
  inputs.enteredDecDeg = enteredDecDeg;
  inputs.decDeg = AdjustDeclination(enteredDecDeg);
  inputs.hour = hour;
  inputs.minute = minute;
  inputs.year = year;
  inputs.month = month;
  inputs.day = day;
  FpCheckpoint();
  return inputs;
}

ShowerRateInputs ShowerAt(const MapInputs& inputs, double jdUt) {
  if (inputs.shower && inputs.shower->at) return inputs.shower->at(jdUt);
  constexpr double kTypedZhr = 100.0;
  constexpr double kTypedPopulationIndex = 2.5;
  return ShowerRateInputs{static_cast<double>(inputs.raDeg) / 15.0,
                          static_cast<double>(inputs.enteredDecDeg), kTypedZhr,
                          kTypedPopulationIndex};
}
