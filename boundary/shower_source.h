#pragma once
// The shower catalogue the program uses: the built-in one (resources/
// showers.csv, embedded as ":/showers.csv"), merged with the user's file,
// which is either named on the command line (--showers FILE) or found at the
// user's data location (the program's QStandardPaths::AppDataLocation,
// ~/.local/share/skyvane/showers.csv unless XDG_DATA_HOME says otherwise).

#include <optional>
#include <string>

#include "catalogue.h"

// The user's own catalogue file at the data location; it need not exist.
std::string UserShowerFilePath();

// The built-in catalogue alone.
ShowerCatalogue BuiltInShowerCatalogue();

// The built-in catalogue merged with userFile, or, when userFile is empty,
// with the file at UserShowerFilePath() if there is one. A user file that
// cannot be read or does not parse changes nothing: *message (if given) gets
// one line naming the file (and the line and field), else stays empty. A
// missing file at the data location is not a fault; a missing --showers file
// is.
ShowerCatalogue ProgramShowerCatalogue(const std::optional<std::string>& userFile,
                                       std::string* message);
