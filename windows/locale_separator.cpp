#include "locale_separator.h"

#include <QLocale>
#include <QString>

char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7F) {
    return static_cast<char>(point.at(0).unicode());
  }
  return '.';
}
