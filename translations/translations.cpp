// The catalogues' compiled data comes from lrelease and rcc (see
// CMakeLists.txt); this unit only gives the static library a member of its own.
namespace skyvane_translations {
int Anchor() { return 0; }
}  // namespace skyvane_translations
