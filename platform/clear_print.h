#pragma once
// The "Clear" and "Print" commands of the map window, as functions of their
// inputs. The window only hands them what they need and stores the result.

#include <QImage>
#include <QRect>

// The clean map that "Clear" reads: a fixed, relative name, looked up in the
// process's current working directory (not beside the program).
inline constexpr char kCleanMapFile[] = "Skyvane.bmp";

// The page rectangle of "Print" in printer units: left 100, top 100, right
// 3500, bottom 2700 (right and bottom exclusive), 3400 by 2600 units.
inline const QRect kPrintRectangle{100, 100, 3400, 2600};

// "Clear": reads kCleanMapFile and returns its picture, at its own size.
// Throws Exception naming the file and the reason when it is missing,
// unreadable or not a bitmap; the caller keeps its picture then.
QImage LoadCleanMap();

// "Print": prints formImage, the picture of the window's client area, as one
// page on the default printer, stretched into kPrintRectangle. Throws
// Exception (see PrintStretched) with nothing printed.
void PrintFormImage(const QImage& formImage);
