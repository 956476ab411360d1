#pragma once
// Printing on the system's default printer through Qt's print support and the
// print service (CUPS).

#include <string>

class QImage;
class QRect;

// Prints image as one page on the default printer, stretched to fill target
// whatever its proportions. target is in the device units of the page (Qt's
// high-resolution printer units: 1200 per inch when printing through CUPS),
// its origin at the top-left corner of the page's printable area; whatever
// lies beyond the page is cut off. jobName titles the job in the queue.
//
// Throws Exception, with nothing printed, when there is no default printer,
// when the job cannot be started or finished, or when the print service
// refuses it (a queue that does not accept jobs, a server that has gone).
void PrintStretched(const QImage& image, const QRect& target, const std::string& jobName);
