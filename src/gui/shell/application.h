#pragma once
// Starts the desktop program: creates the application, the settings object and the
// main window, and runs the event loop until the main window closes.
int runTarnVale(int argc, char *argv[]);
