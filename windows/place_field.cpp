/*
 * Adds gazetteer completion and lookup to a form's line edit. The first edit by the user fills the
 * completer once with the larger places, most populous first. Enter, or picking an entry, runs
 * LookUp, which resolves the name and reports through the Found and Message callbacks. An unclear
 * name replaces the list with its candidates and clears namesLoaded_, so the next edit reloads the
 * full list.
 */
#include "place_field.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>
#include <algorithm>
#include <utility>
#include <vector>

#include "place_option.h"
#include "place_query.h"

namespace {

// The places the field completes while typing: those of at least as many
// people as the gazetteer's alternate names are kept for (about 28 000
// places), so that the list stays short to build and to filter.
constexpr uint32_t kCompletedPopulation = 15000;

}  // namespace

PlaceField::PlaceField(QLineEdit* edit, QObject* parent)
    : QObject(parent), edit_(edit), completer_(new QCompleter(this)) {
  // As a child of this field, the completer is deleted with it; the edit stays owned by the form.
  completer_->setObjectName(QStringLiteral("PlaceCompleter"));
  completer_->setModel(new QStringListModel(completer_));
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->setFilterMode(Qt::MatchStartsWith);
  completer_->setMaxVisibleItems(10);
  edit_->setCompleter(completer_);
  // textEdited fires only on user input, not on setText, so the label that LookUp writes does not
  // trigger a reload.
  connect(edit_, &QLineEdit::textEdited, this, [this] { LoadNames(); });
  connect(edit_, &QLineEdit::returnPressed, this, [this] {
    // Enter on a line of the completer's list also completes the field
    // first; the place is then looked up once.
    if (completer_->popup()->isVisible()) return;
    LookUp();
  });
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& text) {
            edit_->setText(text);
            LookUp();
          });
}

void PlaceField::Say(const QString& message) const {
  if (Message) Message(message);
}

void PlaceField::LoadNames() {
  if (namesLoaded_) return;
  // Set before reading, so a gazetteer that fails is not retried on every keystroke.
  namesLoaded_ = true;
  // The larger places, the most populous first, so that a prefix lists
  // Berlin before Berlingen.
  QStringList names;
  try {
    const places::Gazetteer& gazetteer = ProgramGazetteer();
    std::vector<std::pair<uint32_t, uint32_t>> large;  // population, index
    for (uint32_t i = 0; i < gazetteer.size(); ++i) {
      const places::Place place = gazetteer.At(i);
      if (place.population >= kCompletedPopulation) large.emplace_back(place.population, i);
    }
    // Pairs sort in descending order by population, then by index, e.g. (80000, 5) before (20000,
    // 9) before (20000, 2).
    std::sort(large.begin(), large.end(), [](const auto& a, const auto& b) { return a > b; });
    names.reserve(static_cast<qsizetype>(large.size()));
    for (const auto& [population, index] : large) {
      names.push_back(QString::fromStdString(places::PlaceLabel(gazetteer.At(index))));
    }
  } catch (const places::GazetteerError& e) {
    Say(QCoreApplication::translate("PlaceField", "Places cannot be read: %1")
            .arg(QString::fromUtf8(e.what())));
  }
  // Runs after a failure too: the completer then holds the names gathered before the error,
  // possibly none.
  static_cast<QStringListModel*>(completer_->model())->setStringList(names);
}

// Trims the text first, so a field of spaces counts as empty and returns false without a message.
bool PlaceField::LookUp() {
  const QString typed = edit_->text().trimmed();
  if (typed.isEmpty()) return false;
  try {
    const places::Gazetteer& gazetteer = ProgramGazetteer();
    const places::PlaceMatch match = places::FindPlace(gazetteer, typed.toStdString());
    const auto label = [&](uint32_t index) {
      return QString::fromStdString(places::PlaceLabel(gazetteer.At(index)));
    };
    switch (match.kind) {
      case places::PlaceMatch::Kind::kFound: {
        const places::Place place = gazetteer.At(match.place);
        edit_->setText(label(match.place));
        if (Found) Found(place);
        return true;
      }
      case places::PlaceMatch::Kind::kUnclear:
      case places::PlaceMatch::Kind::kNotInQualifier: {
        QStringList candidates;
        for (const uint32_t index : match.candidates) candidates.push_back(label(index));
        Say(QCoreApplication::translate("PlaceField",
                                        "“%1” names several places: choose one from the list.")
                .arg(typed));
        // The completer lists the candidates for this name alone.
        namesLoaded_ = false;
        static_cast<QStringListModel*>(completer_->model())->setStringList(candidates);
        // An empty prefix makes complete() show every candidate instead of filtering by the typed
        // text.
        completer_->setCompletionPrefix(QString());
        completer_->complete();
        return false;
      }
      case places::PlaceMatch::Kind::kUnknown: {
        QStringList nearest;
        for (const uint32_t index : match.candidates) nearest.push_back(label(index));
        Say(QCoreApplication::translate("PlaceField", "No place is called “%1”. Nearest names: %2")
                .arg(typed, nearest.join(QStringLiteral("; "))));
        return false;
      }
      case places::PlaceMatch::Kind::kEmpty:
        return false;
    }
  } catch (const places::GazetteerError& e) {
    Say(QCoreApplication::translate("PlaceField", "Places cannot be read: %1")
            .arg(QString::fromUtf8(e.what())));
  }
  // Reached only after a caught GazetteerError; every switch case returns.
  return false;
}
