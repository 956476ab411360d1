# The Debian package: cpack -G DEB in the build folder (or the release preset's
# package preset). Its dependencies on shared libraries come from
# dpkg-shlibdeps; the Qt platform plugins (the windows on X11) and the font
# the map is labelled in are loaded at run time and named here.
set(SKYVANE_PACKAGE_MAINTAINER "The Skyvane team <skyvane@users.noreply.github.com>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME skyvane)
set(CPACK_PACKAGE_VENDOR "The Skyvane team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meteor shower visibility maps")
set(CPACK_PACKAGE_DESCRIPTION
  "Skyvane draws, for a date, an hour of Universal Time and a meteor shower's \
radiant, where on Earth the radiant stands overhead, 30 degrees high and on the \
horizon, with the sub-solar point and the nautical-twilight line. It also has \
command-line map and ephemeris commands.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SKYVANE_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKYVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own texts (the buttons of dialogs) in the language Skyvane speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
