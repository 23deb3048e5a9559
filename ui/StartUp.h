#pragma once

// The program's start-up, in its fixed order, split from main() so that the
// tests run the very same sequence.

// Names the application "Strumo", sets its icon, loads Qt's French texts and
// keeps SIGPIPE and SIGXFSZ from killing the program.
void PrepareApplication();

// Creates Form1 (whose FormCreate asks for the output file before anything is
// shown), then the hidden About box, and shows Form1.
void CreateWindows();

// CreateWindows, then the event loop until Form1 is closed. Returns the event
// loop's exit code.
int RunMainWindow();
