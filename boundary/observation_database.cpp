#include "observation_database.h"

#include <QStandardPaths>
#include <QString>

std::string DefaultObservationDatabasePath() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
          "/skyvane/observations.sqlite")
      .toStdString();
}
