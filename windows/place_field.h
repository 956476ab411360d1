#pragma once
// A field of a window in which a place is typed by name: completed from the
// gazetteer's larger places (GeoNames, CC BY 4.0) while typing, looked up by
// the rule of typed names (places/place_query.h: FindPlace) on Enter or when
// a name of the list is chosen. The Night window and the Observations
// window share it; each says what a found place fills.

#include <QObject>
#include <QString>
#include <functional>

#include "gazetteer.h"

class QCompleter;
class QLineEdit;

class PlaceField : public QObject {
 public:
  // Completes edit (which stays the form's) with a completer of its own,
  // named "PlaceCompleter", a child of this.
  PlaceField(QLineEdit* edit, QObject* parent);

  // Looks the typed name up. A clear name: the field shows the place's label
  // ("Frankfurt (Oder), Brandenburg, DE") and Found is called; true. A name
  // of several places: the completer lists them and Message says so. An
  // unknown name: Message names the nearest names. An empty field: nothing.
  bool LookUp();

  QCompleter* Completer() const { return completer_; }

  // What a found place fills (the coordinates, the zone, the height).
  std::function<void(const places::Place& place)> Found;
  // A line for the form's message line, in the language chosen.
  std::function<void(const QString& message)> Message;

 private:
  // Fills the completer with the gazetteer's larger places, once (again
  // after it listed the places of one unclear name).
  void LoadNames();
  void Say(const QString& message) const;

  QLineEdit* edit_;
  QCompleter* completer_;
  bool namesLoaded_ = false;
};
