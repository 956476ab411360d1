#pragma once
// Reporting of failed commands in the windows.
//
// A command of the windows validates nothing and catches nothing: whatever it
// throws ends it, is shown in one message box, and the program goes on with
// what the command had already changed.

#include <functional>
#include <string>

// The text that a message box shows for message: every word (a run without
// blanks) longer than 60 characters keeps its first and last 28 characters
// around an ellipsis, and a text longer than 600 characters keeps its first
// 599 and an ellipsis; so a message of any length fits on the screen.
// Characters are counted as Unicode code points.
std::string ElidedMessage(const std::string& message);

// Shows message, elided by ElidedMessage, in a modal message box with an error icon and an OK button.
// Its title is the application's default title (its display name, which is
// the executable's name unless the program sets another). Returns when the
// box is closed. Needs a QApplication.
void ShowException(const std::string& message);

// Runs command. An Exception or any other std::exception escaping it is shown
// by ShowException and goes no further; other throws are not caught.
void RunCommand(const std::function<void()>& command);
