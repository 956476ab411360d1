#pragma once
// The options of "skyvane where" read into a WhereRequest through the one
// option reader (options.h): those of the night, the radius and the outputs.

#include <optional>
#include <string>

#include "where.h"

// What "skyvane where" was asked, with the files it is to read and write.
struct WhereOptions {
  WhereRequest request;
  bool json = false;                       // JSON instead of the table
  std::optional<std::string> showersFile;  // --showers
  std::optional<std::string> cloudsFile;   // --clouds
  std::optional<std::string> out;          // --out: the map, .png, .svg or .pdf
};

// Reads argv[0] .. argv[argc - 1], the arguments after "where", checks each
// value against its range; each site's sky is the imported atlas's where an
// atlas is imported. Throws options::UsageError naming the option.
WhereOptions ReadWhereOptions(int argc, const char* const* argv);
