// The resource library's compiled data comes from rcc (see CMakeLists.txt);
// this unit only gives the static library a member of its own.
namespace skyvane_resources {
int Anchor() { return 0; }
}  // namespace skyvane_resources
