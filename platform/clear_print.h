#pragma once
// The "Clear" and "Print" commands of the map window, as functions of their
// inputs. The window only hands them what they need and stores the result.

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

// The clean map that "Clear" reads: a fixed, relative name, looked up in the
// process's current working directory (not beside the program).
inline constexpr char kCleanMapFile[] = "Skyvane.bmp";

// The page rectangle of "Print" in printer units: left 100, top 100, right
// 3500, bottom 2700 (right and bottom exclusive), 3400 by 2600 units.
inline const QRect kPrintRectangle{100, 100, 3400, 2600};

// The installed copies of the clean map, in the order "Clear" tries them:
// the data folder relative to executableDir (an installation moved to another
// prefix; skipped when executableDir is empty), then the data folder of the
// prefix the program was built for.
std::vector<std::string> InstalledCleanMapFiles(const std::string& executableDir);

// "Clear" with its places given: reads localFile when anything of that name
// exists (a bad file is reported, never passed over); otherwise the first of
// installedFiles that exists; when none does, reads localFile, which reports
// it missing. Throws Exception naming the file and the reason; the caller
// keeps its picture then.
QImage LoadCleanMapFrom(const std::string& localFile,
                        const std::vector<std::string>& installedFiles);

// "Clear": kCleanMapFile in the current working directory, else the
// installed copy beside the running program or in its prefix. The picture at
// its own size; throws as LoadCleanMapFrom.
QImage LoadCleanMap();

// "Print": prints formImage, the picture of the window's client area, as one
// page on the default printer, stretched into kPrintRectangle. Throws
// Exception (see PrintStretched) with nothing printed.
void PrintFormImage(const QImage& formImage);
