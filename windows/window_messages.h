#pragma once
// The engines' messages as the windows show them: the engines below the
// windows write their reasons in English for the command line; a window
// shows those it knows in the language chosen, and any other as written.

#include <QString>
#include <string>

// An engine's message in the chosen language: the shower out of season
// ("PER is not active on 2026-12-17 (period 07-17 to 08-24)"), an unknown
// shower code or time zone, the night's, season's and where-to-go's refusals
// of their inputs (sky/, report/), the observation database's faults
// (store/); any other message unchanged.
QString WindowMessage(const std::string& message);
