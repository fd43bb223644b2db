#pragma once

// Start-up, in order: high-DPI handling, the document types, the application object with
// its version data and menu bar, then the About window as the only first window, then the
// event loop. Returns the process's exit status: 0 after a quit, 1 after an unhandled error.
//
// Naming: the start-up routines drop their leading underscore (reserved in C++): _Main is
// Main, _EarlyStartup is EarlyStartup, and so on.
int Main(int& argc, char** argv);

void EarlyStartup(int& argc, char** argv);
void InitFileTypes();
void NewAppInstance(int& argc, char** argv);
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();
// Ends the application object once its event loop has returned.
void EndAppInstance();

// Lets windows reach each other's classes by name.
void registerWindowClasses();
