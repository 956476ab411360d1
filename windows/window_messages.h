#pragma once
// The engines' messages as the windows show them: the engines below the
// windows write their reasons in English for the command line; a window
// shows those it knows in the language chosen, and any other as written.

#include <QString>
#include <string>

// "PER is not active on 2026-12-17 (period 07-17 to 08-24)" in the chosen
// language; any other message unchanged.
QString WindowMessage(const std::string& message);
