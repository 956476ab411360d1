#include "sky_atlas_path.h"

#include <QStandardPaths>
#include <QString>

std::string SkyAtlasPath() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
          QStringLiteral("/skyvane/sky-atlas.grid"))
      .toStdString();
}
