#pragma once
// The program with its windows.

// Creates the main window into Form1, then the About window, hidden, into
// Form2. Needs a QApplication. Throws what the windows' construction throws.
void CreateForms();

// Creates both windows and shows the main window, activated, with the focus
// on "Calculate": the program's state after start-up.
void StartWindows();

// Deletes both windows and clears Form1 and Form2.
void DestroyForms();

// Runs the program with its windows: creates the application object and the
// two windows, shows the main window and runs the event loop until the main
// window is closed. An Exception during start-up is shown in a message box.
// Returns the exit status, 0.
//
// With SKYVANE_EXIT_AFTER_FIRST_PAINT=1 in the environment the program ends
// right after the main window's first paint (start-up timing).
int RunWindows(int argc, char** argv);
