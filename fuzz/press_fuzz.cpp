// A whole "Calculate" press with the fault policy in force, on the recording,
// picture and SVG canvases. The input is the four texts (declination, right
// ascension, hours, date) separated by newlines; the first byte picks the
// decimal separator (bit 0) and the canvas. Acceptable: a press that draws, or one of the program's
// exceptions (a conversion error or a floating-point fault).
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculate.h"
#include "exceptions.h"
#include "fuzz_support.h"
#include "image_canvas.h"
#include "picture.h"
#include "recording_canvas.h"
#include "svg_canvas.h"

namespace {

const QImage& CleanMap() {
  static const QImage clean = CleanMapPicture();
  return clean;
}

// Runs the press; the program's own exceptions are acceptable outcomes.
void Press(Canvas& canvas, const CalculateTexts& texts, char separator) {
  try {
    Calculate(canvas, texts, separator);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartOffscreenApplication();
  CleanMap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  std::vector<std::string> texts = fuzz::Split(data + 1, size - 1, '\n');
  texts.resize(4);
  const CalculateTexts press{texts[0], texts[1], texts[2], texts[3]};

  // One canvas per input, chosen by the first byte, so that each run is one
  // press: the recording canvas (the drawing calls), the picture (the pen's
  // rasteriser) or the SVG document (its vector elements).
  switch ((data[0] >> 1) % 3) {
    case 0: {
      RecordingCanvas recording;
      Press(recording, press, separator);
      break;
    }
    case 1: {
      QImage picture = CleanMap();
      ImageCanvas image(&picture);
      Press(image, press, separator);
      break;
    }
    default: {
      SvgCanvas svg;
      Press(svg, press, separator);
      break;
    }
  }
  return 0;
}
