#pragma once

// The program's start-up, in its fixed order, split from main() so that the
// tests run the very same sequence.

// Names the application "Strumo", sets its icon and loads Qt's French texts.
void PrepareApplication();

// Creates Form1 (whose FormCreate asks for the output file before anything is
// shown), then the hidden About box, shows Form1 and runs the event loop until
// Form1 is closed. Returns the event loop's exit code.
int RunMainWindow();
