#pragma once
// Where the observation log lives unless the user names another file: one
// database shared by the "log" command and the "Observations" window.

#include <string>

// observations.sqlite in the program's data folder (the generic data
// location plus "skyvane", ~/.local/share/skyvane unless XDG_DATA_HOME says
// otherwise), composed as for the user's shower file whatever the
// executable's name. The file and its folder need not exist.
std::string DefaultObservationDatabasePath();
