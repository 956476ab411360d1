#include "clear_print.h"

#include "picture.h"
#include "printing.h"

QImage LoadCleanMap() { return LoadPicture(kCleanMapFile); }

void PrintFormImage(const QImage& formImage) {
  PrintStretched(formImage, kPrintRectangle, "Skyvane");
}
