#pragma once
// The "Shower" picker of the main window: a drop-down of the showers active on
// the date picker's date (name and ZHR) and an entry for a radiant typed by
// hand. Picking a shower writes its radiant for the date and hour into the
// right-ascension and declination fields, in the locale's decimal separator;
// a change of the date or the hour rewrites them while a shower is picked;
// typing into either field sets the picker back to the hand-typed entry.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "catalogue.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// The shower file the windows use instead of the user's file at the data
// location (skyvane --showers FILE); empty: that one.
void SetWindowsShowerFile(const std::optional<std::string>& path);
const std::optional<std::string>& WindowsShowerFile();

class ShowerPicker : public QObject {
 public:
  // Works on the given controls, which must outlive it (they share its
  // parent). Fills the list for the date picker's date.
  ShowerPicker(ShowerCatalogue catalogue, QComboBox* box, QDateEdit* date, QLineEdit* hours,
               QLineEdit* rightAscension, QLineEdit* declination, QObject* parent);

  // The text of the hand-typed entry, always the first of the list.
  static QString ByHandText();

  // The code of the picked shower, or empty for the hand-typed entry.
  QString PickedCode() const;

  // The catalogue the list is drawn from.
  const ShowerCatalogue& Catalogue() const { return catalogue_; }

 private:
  // Rebuilds the list for the date and hour, keeping the picked shower if it
  // is still active (and rewriting its radiant), else the hand-typed entry.
  void Refill();
  // Writes the picked shower's radiant for the date and hour; nothing when
  // the hour field does not read as a number.
  void WriteRadiant();
  // The instant of the date picker's date and the hour field (JD UT); the
  // date at 0h when the hour does not read.
  double Instant(bool* hourRead) const;

  ShowerCatalogue catalogue_;
  QComboBox* box_;
  QDateEdit* date_;
  QLineEdit* hours_;
  QLineEdit* rightAscension_;
  QLineEdit* declination_;
  bool refilling_ = false;
};
