#pragma once
// Reporting of failed commands in the windows.
//
// A command of the windows validates nothing and catches nothing: whatever it
// throws ends it, is shown in one message box, and the program goes on with
// what the command had already changed.

#include <functional>
#include <string>

// Shows message in a modal message box with an error icon and an OK button.
// Its title is the application's default title (its display name, which is
// the executable's name unless the program sets another). Returns when the
// box is closed. Needs a QApplication.
void ShowException(const std::string& message);

// Runs command. An Exception or any other std::exception escaping it is shown
// by ShowException and goes no further; other throws are not caught.
void RunCommand(const std::function<void()>& command);
