#pragma once
// The shower catalogue the program uses: the built-in one (resources/
// showers.csv, embedded as ":/showers.csv"), merged with the user's file,
// which is either named on the command line (--showers FILE) or found at the
// user's data location (the program's QStandardPaths::AppDataLocation,
// ~/.local/share/skyvane/showers.csv unless XDG_DATA_HOME says otherwise).

#include <cstddef>
#include <optional>
#include <string>

#include "catalogue.h"

// The user's own catalogue file at the data location; it need not exist.
std::string UserShowerFilePath();

// The built-in catalogue alone.
ShowerCatalogue BuiltInShowerCatalogue();

// The largest shower file read: far above any real catalogue (the built-in
// one is under 10 kB), far below what would strain the memory.
inline constexpr std::size_t kLargestShowerFileBytes = 4u * 1024u * 1024u;

// Reads a shower file: a regular file of at most kLargestShowerFileBytes,
// opened without blocking (a FIFO, a device or a directory is refused, never
// waited on or read without end). False with the reason otherwise.
bool ReadShowerFile(const std::string& path, std::string* bytes, std::string* reason);

// The one supplier of the catalogue for every command and window: the
// built-in catalogue merged with userFile (a file named by --showers), or,
// when userFile is empty, with the file at UserShowerFilePath() if there is
// one. A named file that cannot be read or does not parse is an error:
// throws ShowerCatalogueError naming the file (and the line and field). A bad
// file at the data location is a warning: *message (if given) gets one line
// naming it and the built-in catalogue is used; else *message stays empty.
ShowerCatalogue ProgramShowerCatalogue(const std::optional<std::string>& userFile,
                                       std::string* message);
