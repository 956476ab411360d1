#pragma once
// Pictures of the map: loading a bitmap file and the embedded clean map.

#include <QByteArray>
#include <QImage>
#include <string>

// Loads the bitmap file at path (a file name, relative to the current working
// directory, or a Qt resource path such as ":/Skyvane.bmp") as a 24-bit
// picture (QImage::Format_RGB888) of the file's own size. Only Windows
// bitmaps are read: the file must begin with the signature "BM", whatever
// its name. Throws Exception naming the file and the reason when the file
// is missing, cannot be read, is not a regular file (a FIFO or a device is
// refused without waiting on it), is larger than 256 MB, or is not a valid
// bitmap. Never blocks on the file's kind and never reads without limit.
QImage LoadPicture(const std::string& path);

// The bitmap in bytes, read as LoadPicture reads a file's contents; path names
// it in the messages. Refuses, before taking any pixel memory, a picture with
// a side over 32768 pixels or over 256 MB of pixels, and reports a failed
// allocation as an Exception ("not enough memory for the picture").
QImage DecodeBitmap(const QByteArray& bytes, const std::string& path);

// The clean world map (550 x 500, Format_RGB888) embedded in the program,
// the same picture as the file Skyvane.bmp.
QImage CleanMapPicture();
