#include "calculate.h"

#include "fp_guard.h"
#include "map_inputs.h"
#include "overlay.h"

void Calculate(Canvas& canvas, const CalculateTexts& texts, char decimalSeparator) {
  FpGuard guard;
  const MapInputs inputs = ReadCalculateInputs(texts, decimalSeparator);
  DrawPress(canvas, inputs);
}

void DrawPress(Canvas& canvas, const MapInputs& inputs) {
  FpGuard guard;
  const PressEpoch epoch = PressEpochOf(inputs);
  DrawPressLines(canvas, inputs, epoch);
}
