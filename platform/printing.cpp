/*
 * Prints an image, stretched to fill a target rectangle, on the system's default printer under the
 * given job name. Each way nothing gets printed ends in an Exception naming the printer: no
 * default printer, a job that will not start, a page that fails to finish, or a print service that
 * refuses the job.
 */
#include "printing.h"

#include <cups/cups.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QString>

#include "exceptions.h"
#include "fp_guard.h"

void PrintStretched(const QImage& image, const QRect& target, const std::string& jobName) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) {
    throw Exception("There is no default printer: nothing was printed.");
  }
  const std::string name = defaultPrinter.printerName().toStdString();

  QPrinter printer(defaultPrinter, QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(jobName));
  // With the full page off, the target rectangle is measured from the top-left of the printable
  // area, not the paper's edge.
  printer.setFullPage(false);
  QPainter painter;
  if (!painter.begin(&printer)) {
    FpClear();
    throw Exception("The print job on \"" + name + "\" could not be started: nothing was printed.");
  }
  painter.drawImage(target, image);
  const bool finished = painter.end();
  // Qt's print engine hands the finished page to the print service without
  // looking at its answer; the service's client library keeps that answer.
  const bool submitted = printer.outputFormat() != QPrinter::NativeFormat ||
                         cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  // Runs on every path after the painter began, before any exception below is thrown.
  FpClear();
  if (!finished) {
    throw Exception("The print job on \"" + name + "\" failed: nothing was printed.");
  }
  // This check is reached only when the page itself finished, so the service's refusal is reported
  // separately from a failed page.
  if (!submitted) {
    throw Exception("The printer \"" + name + "\" did not take the job: " + cupsLastErrorString() +
                    " Nothing was printed.");
  }
}
