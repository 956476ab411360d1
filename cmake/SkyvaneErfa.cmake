# liberfa (Debian's liberfa-dev: the ERFA library of IAU SOFA's routines),
# looked up once for the whole tree. Every library that calls ERFA links the
# one imported target erfa::erfa.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SKYVANE_ERFA REQUIRED IMPORTED_TARGET GLOBAL erfa)
add_library(erfa::erfa ALIAS PkgConfig::SKYVANE_ERFA)
