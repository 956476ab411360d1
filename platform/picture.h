#pragma once
// Pictures of the map: loading a bitmap file and the embedded clean map.

#include <QImage>
#include <string>

// Loads the bitmap file at path (a file name, relative to the current working
// directory, or a Qt resource path such as ":/Skyvane.bmp") as a 24-bit
// picture (QImage::Format_RGB888) of the file's own size. Only Windows
// bitmaps are read: the file must begin with the signature "BM", whatever
// its name. Throws Exception naming the file and the reason when the file
// is missing, cannot be read, or is not a valid bitmap.
QImage LoadPicture(const std::string& path);

// The clean world map (550 x 500, Format_RGB888) embedded in the program,
// the same picture as the file Skyvane.bmp.
QImage CleanMapPicture();
